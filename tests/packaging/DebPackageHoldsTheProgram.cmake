# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, looks inside it and lets lintian judge it.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${OUT})
expect_success(COMMAND ${CPACK} -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD_DIR})
file(GLOB packages ${OUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

expect_success(COMMAND dpkg-deb --contents ${packages} OUTPUT contents)
foreach(file ./usr/bin/ZorbelCounter
             ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
             ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
             ./usr/share/man/man1/ZorbelCounter.1.gz
             ./usr/share/doc/zorbel-counter/copyright
             ./usr/share/doc/zorbel-counter/changelog.gz)
  expect_contains("${contents}" "${file}" "the package")
endforeach()

expect_success(COMMAND dpkg-deb --field ${packages} Version Depends OUTPUT fields)
expect_contains("${fields}" "Version: ${VERSION}" "the package's fields")
foreach(dependency libqt6widgets6 libc6 qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core)
  expect_contains("${fields}" "${dependency}" "the package's dependencies")
endforeach()

# Informational tags aside, lintian must have nothing to say.
expect_success(COMMAND lintian --fail-on error,warning ${packages} OUTPUT tags)
string(REGEX MATCH "[EW]: [^\n]*" complaint "${tags}")
if(complaint)
  message(FATAL_ERROR "lintian:\n${tags}")
endif()
