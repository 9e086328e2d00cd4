# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the Windows resources with the MinGW resource compiler, then
# decompiles them to check the icon, the manifest and the version record it
# stored.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

find_program(WINDRES x86_64-w64-mingw32-windres REQUIRED)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
expect_success(COMMAND ${WINDRES} --input-format rc --output-format res --input ${RC} --output ${OUT}/ZorbelCounter.res)
expect_success(COMMAND ${WINDRES} --input-format res --output-format rc --input ${OUT}/ZorbelCounter.res
                       --output ${OUT}/decompiled.rc)
file(READ ${OUT}/decompiled.rc decompiled)

string(REPLACE "." ", " version_words ${VERSION})
foreach(expected "\"MAINICON\" 14 /* RT_GROUP_ICON */"
                 "FILEVERSION ${version_words}"
                 "PRODUCTVERSION ${version_words}"
                 "VALUE \"ProductName\", \"Zorbel-Counter\""
                 "VALUE \"ProductVersion\", \"${VERSION}\""
                 "VALUE \"Translation\", 0x419, 1251"
                 "LANGUAGE 25, 1"
                 "VALUE \"LegalCopyright\", L\"\\251 2026 The Zorbel-Counter authors. GPL-3.0-or-later\""
                 "1 24 /* RT_MANIFEST */"
                 # "счётчик": Cyrillic survives only when read as UTF-8
                 "\\x0441\\x0447\\x0451\\x0442\\x0447\\x0438\\x043a")
  expect_contains("${decompiled}" "${expected}" "the compiled resources")
endforeach()
