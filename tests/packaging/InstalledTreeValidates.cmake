# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into an empty prefix, as a user whose umask lets the
# group write; the desktop entry, the software-centre description and the
# manual page must pass their validators, and GLib's file-type lookup, as
# GNOME's file manager uses it, must know a city file and the program that
# opens it.
include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE ${PREFIX})
expect_success(COMMAND sh -c "umask 002 && exec \"$0\" --install \"$1\" --prefix \"$2\""
                       ${CMAKE_COMMAND} ${BUILD_DIR} ${PREFIX})

foreach(file bin/ZorbelCounter
             share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml
             share/mime/packages/${APP_ID}.xml
             share/icons/hicolor/32x32/apps/${APP_ID}.png
             share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/man/man1/ZorbelCounter.1.gz
             share/licenses/zorbel-counter/GPL-3.0-or-later.txt)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# A distribution's own tools write these; only the Debian package has ours.
if(EXISTS ${PREFIX}/share/doc)
  message(FATAL_ERROR "installed share/doc, which is the distribution's")
endif()

expect_success(COMMAND find ${PREFIX} -type d ! -perm 755 OUTPUT loose)
if(loose)
  message(FATAL_ERROR "folders not 0755:\n${loose}")
endif()
expect_success(COMMAND readelf --dynamic ${PREFIX}/bin/ZorbelCounter OUTPUT dynamic)
if(dynamic MATCHES "RUNPATH|RPATH")
  message(FATAL_ERROR "the installed program has a library search path of its own:\n${dynamic}")
endif()

expect_success(COMMAND desktop-file-validate ${PREFIX}/share/applications/${APP_ID}.desktop OUTPUT hints)
if(hints)
  message(FATAL_ERROR "desktop-file-validate:\n${hints}")
endif()
expect_success(COMMAND appstreamcli validate --pedantic --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
               OUTPUT verdict)
expect_contains("${verdict}" "Validation was successful" "appstreamcli's verdict")
string(REGEX MATCH "[IWEP]: [^\n]*" note "${verdict}")
if(note)
  message(FATAL_ERROR "appstreamcli validate --pedantic:\n${verdict}")
endif()

# In the plain C locale, as man runs in many a terminal.
expect_success(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C MANWIDTH=80
                       man --warnings -l ${PREFIX}/share/man/man1/ZorbelCounter.1.gz
               OUTPUT page ERROR_OUTPUT warnings)
if(warnings)
  message(FATAL_ERROR "man --warnings:\n${warnings}")
endif()
expect_contains("${page}" "--version" "the manual page")

# The desktop's caches over the installed tree alone, then GIO asked as a
# file manager asks it.
# The program must be on the PATH for GIO to offer it.
set(gio_env ${CMAKE_COMMAND} -E env PATH=${PREFIX}/bin:$ENV{PATH} XDG_DATA_DIRS=${PREFIX}/share XDG_DATA_HOME=${PREFIX}/home
            XDG_CONFIG_HOME=${PREFIX}/home XDG_CONFIG_DIRS=${PREFIX}/home)
expect_success(COMMAND ${gio_env} update-mime-database ${PREFIX}/share/mime OUTPUT mime_hints ERROR_OUTPUT mime_warnings)
if(mime_warnings)
  message(FATAL_ERROR "update-mime-database:\n${mime_warnings}")
endif()
expect_success(COMMAND update-desktop-database ${PREFIX}/share/applications)
file(WRITE ${PREFIX}/Ромашка.${CITY_SUFFIX} "{}")
expect_success(COMMAND ${gio_env} gio info --attributes=standard::content-type ${PREFIX}/Ромашка.${CITY_SUFFIX}
               OUTPUT city_type)
expect_contains("${city_type}" "standard::content-type: ${CITY_MIME_TYPE}" "GIO's type of a city file")
expect_success(COMMAND ${gio_env} gio mime ${CITY_MIME_TYPE} OUTPUT handlers)
expect_contains("${handlers}" "Registered applications:\n\t${APP_ID}.desktop" "GIO's programs for a city file")
