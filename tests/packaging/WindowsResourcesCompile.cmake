# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the Windows resources with the MinGW resource compiler, then
# decompiles them to check the icon, the manifest and the version record it
# stored.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
expect_success(COMMAND ${WINDRES} --input-format rc --output-format res --input ${RC} --output ${OUT}/ZorbelCounter.res)
expect_success(COMMAND ${WINDRES} --input-format res --output-format rc --input ${OUT}/ZorbelCounter.res
                       --output ${OUT}/decompiled.rc)
file(READ ${OUT}/decompiled.rc decompiled)

expect_program_resources("${decompiled}" ${VERSION} "the compiled resources")
