# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the Windows program, unpacks the .zip and looks at what is in it:
# the .exe stripped, with its icon, manifest and version record, needing no
# DLL beyond those every Windows has; the texts with Windows' line ends; the
# notices of what the .exe holds and of nothing else. The installer beside it
# is a 64-bit program too.
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/WindowsResources.cmake)

file(REMOVE_RECURSE ${OUT})
expect_success(COMMAND ${CPACK} -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR})
if(NSIS)
  if(NOT EXISTS ${OUT}/${NAME}.exe)
    message(FATAL_ERROR "no installer ${NAME}.exe in ${OUT}")
  endif()
  expect_success(COMMAND ${OBJDUMP} --file-headers ${OUT}/${NAME}.exe OUTPUT installer)
  expect_contains("${installer}" "file format pei-x86-64" "the installer's headers")
  expect_success(COMMAND ${WINDRES} --input ${OUT}/${NAME}.exe --output-format rc OUTPUT installer_resources)
  foreach(expected "BLOCK \"041904e3\"" "VALUE \"ProductVersion\", \"${VERSION}\"" "${ZORBEL_LEGAL_COPYRIGHT}")
    expect_contains("${installer_resources}" "${expected}" "the installer's version record")
  endforeach()
endif()

expect_success(COMMAND ${CMAKE_COMMAND} -E tar tf ${OUT}/${NAME}.zip OUTPUT contents)
foreach(file ${NAME}/ZorbelCounter.exe ${NAME}/ReadMe.txt ${NAME}/COPYING.txt
             ${NAME}/licenses/Qt/LGPL-3.0-only.txt ${NAME}/licenses/Qt/src/3rdparty/libpng/LICENSE)
  expect_contains("${contents}" "${file}" "the .zip")
endforeach()
string(REGEX MATCHALL "licenses/Qt/[^\n]*(xcb|cocoa|android|wasm|dbus|vulkan|freetype|harfbuzz|md4c|wintab)[^\n]*" unbuilt "${contents}")
if(unbuilt)
  message(FATAL_ERROR "the .zip carries notices of parts that are not built:\n${unbuilt}")
endif()
expect_success(COMMAND ${CMAKE_COMMAND} -E tar xf ${OUT}/${NAME}.zip WORKING_DIRECTORY ${OUT})

# As bytes: reading text, CMake drops the carriage returns.
foreach(text ReadMe.txt COPYING.txt)
  file(READ ${OUT}/${NAME}/${text} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  string(REPLACE "0d 0a " "" bare "${bytes}")
  if(bare MATCHES "0a ")
    message(FATAL_ERROR "${text} has lines that do not end in CR LF")
  endif()
endforeach()
file(READ ${OUT}/${NAME}/ReadMe.txt readme)
expect_contains("${readme}" "Лицензия" "ReadMe.txt")
expect_contains("${readme}" "Licence" "ReadMe.txt")

set(exe ${OUT}/${NAME}/ZorbelCounter.exe)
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
  if(NOT dll MATCHES "^(kernel32|user32|gdi32|shell32|shlwapi|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|netapi32|userenv|wtsapi32|shcore|setupapi|d2d1|d3d9|d3d11|d3d12|dxgi|dwrite|authz|rpcrt4|mpr|uiautomationcore|msvcrt|api-ms-win-[a-z0-9-]+)\\.dll$")
    message(FATAL_ERROR "the .exe needs ${dll}, which Windows does not have:\n${imports}")
  endif()
endforeach()
# No link time in the header, so that two builds give the same bytes.
expect_contains("${headers}" "Time/Date		Thu Jan  1 00:00:00 1970" "the .exe's headers")

# The resources as Windows reads them, all tagged Russian.
expect_success(COMMAND ${WINDRES} --input ${exe} --output-format rc OUTPUT resources)
expect_program_resources("${resources}" ${VERSION} "the .exe's resources")
string(REGEX MATCHALL "LANGUAGE [0-9]+, [0-9]+" languages "${resources}")
list(REMOVE_DUPLICATES languages)
if(NOT languages STREQUAL "LANGUAGE 25, 1")
  message(FATAL_ERROR "resources tagged ${languages}, not only Russian (LANGUAGE 25, 1)")
endif()
# The manifest is kept as plain UTF-8 text.
file(STRINGS ${exe} manifest REGEX "supportedOS|dpiAwareness|requestedExecutionLevel")
foreach(expected "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" ">PerMonitorV2, PerMonitor<" "level=\"asInvoker\"")
  expect_contains("${manifest}" "${expected}" "the embedded manifest")
endforeach()
# Its Qt needs Windows 10's libraries: no older Windows is claimed.
if(manifest MATCHES "35138b9a|4a2f28e3|1f676c76")
  message(FATAL_ERROR "the manifest claims a Windows older than 10:\n${manifest}")
endif()

# A guard against growth: what a player downloads stays within its budget.
file(SIZE ${exe} exe_size)
if(exe_size GREATER EXE_BUDGET)
  message(FATAL_ERROR "ZorbelCounter.exe is ${exe_size} bytes, over its budget of ${EXE_BUDGET}")
endif()
if(NSIS)
  file(SIZE ${OUT}/${NAME}.exe installer_size)
  if(installer_size GREATER INSTALLER_BUDGET)
    message(FATAL_ERROR "the installer is ${installer_size} bytes, over its budget of ${INSTALLER_BUDGET}")
  endif()
endif()
