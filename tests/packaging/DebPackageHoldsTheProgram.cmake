# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice a second apart, which must give the same
# bytes, and again with a umask that lets the group write, whose contents
# must be the same. Then looks inside it and lets lintian judge it.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

function(pack out umask)
  file(REMOVE_RECURSE ${out})
  # Without the builder's SOURCE_DATE_EPOCH, as a plain cpack runs.
  expect_success(COMMAND sh -c "umask ${umask} && exec \"$0\" -E env --unset=SOURCE_DATE_EPOCH \"$1\" -G DEB -B \"$2\""
                         ${CMAKE_COMMAND} ${CPACK} ${out} WORKING_DIRECTORY ${BUILD_DIR})
  file(GLOB packages ${out}/*.deb)
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package, found: ${packages}")
  endif()
  set(packages ${packages} PARENT_SCOPE)
endfunction()

function(expect_same_bytes left right what)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${left} ${right} RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND sh -c "cmp -l \"$0\" \"$1\" | head -20" ${left} ${right} OUTPUT_VARIABLE bytes)
    message(FATAL_ERROR "${what} differ:\n${bytes}")
  endif()
endfunction()

pack(${OUT}/first 022)
set(first ${packages})
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
pack(${OUT}/again 022)
expect_same_bytes(${first} ${packages} "two packs of one build")

# The ar wrapper's member modes follow the umask; the two archives inside
# must not.
pack(${OUT}/group-writable 002)
foreach(part fsys ctrl)
  foreach(deb first packages)
    expect_success(COMMAND sh -c "dpkg-deb --${part}-tarfile \"$0\" > \"$0.${part}.tar\"" ${${deb}})
  endforeach()
  expect_same_bytes(${first}.${part}.tar ${packages}.${part}.tar "the ${part} archives of packs under umasks 022 and 002")
endforeach()

expect_success(COMMAND dpkg-deb --contents ${packages} OUTPUT contents)
foreach(file ./usr/bin/ZorbelCounter
             ./usr/share/applications/${APP_ID}.desktop
             ./usr/share/metainfo/${APP_ID}.metainfo.xml
             ./usr/share/mime/packages/${APP_ID}.xml
             ./usr/share/icons/hicolor/32x32/apps/${APP_ID}.png
             ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
             ./usr/share/man/man1/ZorbelCounter.1.gz
             ./usr/share/doc/zorbel-counter/copyright
             ./usr/share/doc/zorbel-counter/changelog.gz)
  expect_contains("${contents}" "${file}" "the package")
endforeach()
string(REGEX MATCHALL "\nd[^ ]*" folder_modes "\n${contents}")
list(REMOVE_DUPLICATES folder_modes)
if(NOT folder_modes STREQUAL "\ndrwxr-xr-x")
  message(FATAL_ERROR "the package's folders are not all 0755:\n${contents}")
endif()
# The copyright file says the licence; lintian would call a second copy extra.
if(contents MATCHES "/licenses/")
  message(FATAL_ERROR "the package carries the plain install's licence file:\n${contents}")
endif()

expect_success(COMMAND dpkg-deb --field ${packages} Version Depends OUTPUT fields)
expect_contains("${fields}" "Version: ${VERSION}" "the package's fields")
foreach(dependency libqt6widgets6 libc6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 fonts-dejavu-core)
  expect_contains("${fields}" "${dependency}" "the package's dependencies")
endforeach()

# Informational tags aside, lintian must have nothing to say.
expect_success(COMMAND lintian --fail-on error,warning ${packages} OUTPUT tags)
string(REGEX MATCH "[EW]: [^\n]*" complaint "${tags}")
if(complaint)
  message(FATAL_ERROR "lintian:\n${tags}")
endif()
