# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the Windows program, unpacks the .zip and looks at the .exe in it:
# stripped, carrying its icon and version record, and needing no DLL beyond
# those every Windows has.
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/Expect.cmake)

file(REMOVE_RECURSE ${OUT})
expect_success(COMMAND ${CPACK} -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR})
set(name ZorbelCounter-${VERSION}-win64)
if(NSIS AND NOT EXISTS ${OUT}/${name}.exe)
  message(FATAL_ERROR "no installer ${name}.exe in ${OUT}")
endif()

expect_success(COMMAND ${CMAKE_COMMAND} -E tar tf ${OUT}/${name}.zip OUTPUT contents)
foreach(file ${name}/ZorbelCounter.exe ${name}/ReadMe.txt ${name}/COPYING.txt)
  expect_contains("${contents}" "${file}" "the .zip")
endforeach()
expect_success(COMMAND ${CMAKE_COMMAND} -E tar xf ${OUT}/${name}.zip WORKING_DIRECTORY ${OUT})
set(exe ${OUT}/${name}/ZorbelCounter.exe)

expect_success(COMMAND ${OBJDUMP} --section-headers ${exe} OUTPUT sections)
expect_contains("${sections}" ".rsrc" "the .exe's sections")
if(sections MATCHES "\\.debug_")
  message(FATAL_ERROR "the .exe is not stripped:\n${sections}")
endif()

expect_success(COMMAND ${OBJDUMP} --private-headers ${exe} OUTPUT headers)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
foreach(import ${imports})
  string(REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(kernel32|user32|gdi32|shell32|shlwapi|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|netapi32|userenv|wtsapi32|shcore|setupapi|d2d1|d3d9|d3d11|dxgi|dwrite|authz|rpcrt4|mpr|uiautomationcore|msvcrt|api-ms-win-[a-z0-9-]+)\\.dll$")
    message(FATAL_ERROR "the .exe needs ${dll}, which Windows does not have:\n${imports}")
  endif()
endforeach()
