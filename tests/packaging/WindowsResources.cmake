# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# What the program's Windows resources hold, as windres decompiles them: read
# from the compiled resources and from the packed .exe alike.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

# The copyright line of a version record, the program's or its installer's,
# as windres writes it: the sign as an escape. COPYRIGHT is the build's.
string(REPLACE "©" "\\251" ZORBEL_LEGAL_COPYRIGHT "${COPYRIGHT}")
set(ZORBEL_LEGAL_COPYRIGHT "VALUE \"LegalCopyright\", L\"${ZORBEL_LEGAL_COPYRIGHT}\"")

# expect_program_resources(DECOMPILED VERSION WHAT): the icon, the manifest,
# and the version record in Russian, with its copyright.
function(expect_program_resources decompiled version what)
  string(REPLACE "." ", " version_words ${version})
  foreach(expected "\"MAINICON\" 14 /* RT_GROUP_ICON */"
                   "1 24 /* RT_MANIFEST */"
                   "FILEVERSION ${version_words}"
                   "PRODUCTVERSION ${version_words}"
                   "VALUE \"ProductName\", \"Zorbel-Counter\""
                   "VALUE \"ProductVersion\", \"${version}\""
                   "VALUE \"Translation\", 0x419, 1251"
                   "LANGUAGE 25, 1"
                   "${ZORBEL_LEGAL_COPYRIGHT}"
                   # "счётчик": Cyrillic survives only when read as UTF-8
                   "\\x0441\\x0447\\x0451\\x0442\\x0447\\x0438\\x043a")
    expect_contains("${decompiled}" "${expected}" "${what}")
  endforeach()
endfunction()
