# Installs the build into an empty prefix; the desktop entry and the
# software-centre description must pass their validators.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${PREFIX})
expect_success(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

foreach(file bin/ZorbelCounter
             share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/32x32/apps/${APP_ID}.png
             share/icons/hicolor/scalable/apps/${APP_ID}.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

expect_success(COMMAND desktop-file-validate ${PREFIX}/share/applications/${APP_ID}.desktop OUTPUT hints)
if(hints)
  message(FATAL_ERROR "desktop-file-validate:\n${hints}")
endif()
expect_success(COMMAND appstreamcli validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
