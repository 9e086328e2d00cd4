# SPDX-FileCopyrightText: 2026 The Zorbel-Counter authors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the tests are declared, included once by tests/CMakeLists.txt: the
# functions that add them, the private desktops they run on, and the designed
# facts that the tests' scripts read. Every test carries a label by what it
# needs, so that a packager can pick:
#   unit           nothing: no display, no tool
#   widgets        Qt's offscreen platform (the windows platform under Wine)
#   desktop        an X server with a window manager (tests/desktop)
#   accessibility  the accessibility bus and Python's bindings of it
#   packaging      the packaging tools: CPack, lintian, AppStream, man, windres
#   windows        the build for Windows, run under Wine
include_guard(GLOBAL)

find_package(Qt6 REQUIRED COMPONENTS Test)

# Built for Windows on Linux, the tests run under Wine on a desktop of their
# own with the platform a player has, one at a time since they share its
# focus. Elsewhere widget tests run offscreen; without a display they would
# abort.
if(CMAKE_CROSSCOMPILING AND WIN32 AND CMAKE_HOST_UNIX)
  set(ZORBEL_TEST_PLATFORM windows)
  set(ZORBEL_TEST_PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine_desktop TIMEOUT 300)
else()
  set(ZORBEL_TEST_PLATFORM offscreen)
  set(ZORBEL_TEST_PROPERTIES)
endif()

set(ZORBEL_DESKTOP_SCRIPTS ${PROJECT_SOURCE_DIR}/tests/desktop)
set(ZORBEL_DESKTOP_STATES ${PROJECT_BINARY_DIR}/tests/desktop)

# zorbel_label(TEST LABEL...) adds windows in that build.
function(zorbel_label test)
  set(labels ${ARGN})
  if(ZORBEL_TEST_PLATFORM STREQUAL "windows")
    list(APPEND labels windows)
  endif()
  set_tests_properties(${test} PROPERTIES LABELS "${labels}")
endfunction()

# zorbel_missing_tools(VAR TOOL...): VAR lists the tools not on the PATH.
function(zorbel_missing_tools var)
  set(missing)
  foreach(tool ${ARGN})
    string(MAKE_C_IDENTIFIER "ZORBEL_TOOL_${tool}" cached)
    find_program(${cached} ${tool})
    if(NOT ${cached})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  set(${var} ${missing} PARENT_SCOPE)
endfunction()

# zorbel_skip_test(NAME REASON LABEL...): in place of a test whose tools are
# missing, one that reports itself skipped and why.
function(zorbel_skip_test name reason)
  message(STATUS "${name} will be skipped: ${reason}")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
  zorbel_label(${name} ${ARGN})
endfunction()

# zorbel_add_test(NAME SOURCES source... LIBRARIES lib... [LABEL label]):
# unit unless told.
function(zorbel_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test test_support ${arg_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  # A program the test starts keeps its settings apart from the player's.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=${ZORBEL_TEST_PLATFORM};XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/tests/config" ${ZORBEL_TEST_PROPERTIES})
  if(NOT arg_LABEL)
    set(arg_LABEL unit)
  endif()
  zorbel_label(${name} ${arg_LABEL})
endfunction()

# The private desktops (tests/desktop): a real X server with a window manager,
# and the accessibility bus. Each is started once for the tests that need it
# and stopped after them, also when one fails. What start-desktop runs and
# what the tests ask the window manager with; scripts/setup --test installs
# them.
zorbel_missing_tools(missing Xvfb openbox dbus-run-session dbus-send xrandr xprop xdotool xwininfo)
if(missing)
  list(JOIN missing ", " missing)
  set(ZORBEL_DESKTOP_MISSING "the private desktop needs ${missing}")
endif()

# GTK's file chooser in Qt's place, as Debian's qt6-gtk-platformtheme gives it.
if(NOT EXISTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platformthemes/libqgtk3.so")
  set(ZORBEL_GTK_THEME_MISSING "needs qt6-gtk-platformtheme (scripts/setup installs it)")
endif()

# zorbel_add_desktop(NAME WINDOW_MANAGER MONITOR...): the CTest fixture NAME,
# a desktop of the window manager and the monitors (WIDTHxHEIGHT+LEFT+TOP),
# as start-desktop names them. Sets ZORBEL_<NAME>_MISSING where the window
# manager is missing.
function(zorbel_add_desktop name window_manager)
  # A Wayland compositor brings XWayland up as the X server.
  if(window_manager STREQUAL "mutter_wayland")
    set(tools mutter Xwayland)
  elseif(window_manager STREQUAL "kwin_wayland")
    set(tools kwin_wayland Xwayland)
  else()
    set(tools ${window_manager})
  endif()
  zorbel_missing_tools(missing ${tools})
  if(missing)
    list(JOIN missing ", " missing)
    set(ZORBEL_${name}_MISSING "needs ${missing} (scripts/setup --test installs it)" PARENT_SCOPE)
    return()
  endif()
  if(ZORBEL_DESKTOP_MISSING)
    return()
  endif()
  set(state ${ZORBEL_DESKTOP_STATES}/${name}.state)
  add_test(NAME start_${name} COMMAND ${ZORBEL_DESKTOP_SCRIPTS}/start-desktop ${state} ${window_manager} ${ARGN})
  add_test(NAME stop_${name} COMMAND ${ZORBEL_DESKTOP_SCRIPTS}/stop-desktop ${state})
  set_tests_properties(start_${name} PROPERTIES FIXTURES_SETUP ${name})
  set_tests_properties(stop_${name} PROPERTIES FIXTURES_CLEANUP ${name})
  zorbel_label(start_${name} desktop)
  zorbel_label(stop_${name} desktop)
endfunction()

# zorbel_add_desktop_test(NAME DESKTOP COMMAND...): runs the command on the
# desktop, alone there, since windows and focus are shared. Labelled desktop.
function(zorbel_add_desktop_test name desktop)
  if(ZORBEL_DESKTOP_MISSING OR ZORBEL_${desktop}_MISSING)
    zorbel_skip_test(${name} "${ZORBEL_DESKTOP_MISSING}${ZORBEL_${desktop}_MISSING}" desktop)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${ZORBEL_DESKTOP_SCRIPTS}/in-desktop ${ZORBEL_DESKTOP_STATES}/${desktop}.state ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${desktop} RESOURCE_LOCK ${desktop})
  zorbel_label(${name} desktop)
endfunction()

# The test desktop's two monitors side by side, each WIDTHxHEIGHT+LEFT+TOP:
# start-desktop starts them, and TwoMonitors.h gives them to the tests that
# place windows on them.
set(ZORBEL_LEFT_MONITOR 1024x768+0+0)
set(ZORBEL_RIGHT_MONITOR 1280x1024+1024+0)
foreach(monitor LEFT RIGHT)
  string(REGEX MATCH "^([0-9]+)x([0-9]+)\\+([0-9]+)\\+([0-9]+)$" matched "${ZORBEL_${monitor}_MONITOR}")
  set(${monitor}_MONITOR_RECT "${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/tests/support/TwoMonitors.h.in ${PROJECT_BINARY_DIR}/tests/support/TwoMonitors.h @ONLY)

# Every desktop the tests use, declared here so that no test depends on the
# order in which the folders are read.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  zorbel_add_desktop(desktop openbox ${ZORBEL_LEFT_MONITOR} ${ZORBEL_RIGHT_MONITOR})
  # A small screen, on which the refusal box must still keep its text on one line.
  zorbel_add_desktop(small_desktop openbox 832x624+0+0)
  # Other window managers, each with its own ideas of frames, focus and
  # minimising. xfwm4 learns the monitors through GTK, which skips a monitor
  # without an output of its own, as the second one here is: one monitor.
  zorbel_add_desktop(xfwm4_desktop xfwm4 1280x1024+0+0)
  zorbel_add_desktop(metacity_desktop metacity ${ZORBEL_LEFT_MONITOR} ${ZORBEL_RIGHT_MONITOR})
  # icewm, fluxbox, and GNOME's and Plasma's own managers on X11 and on
  # Wayland through XWayland, on one monitor: mutter and KWin, like xfwm4,
  # take monitors only from outputs, and as headless compositors lay out
  # virtual monitors in an order of their own (mutter) or of one size (KWin).
  foreach(window_manager icewm fluxbox mutter kwin_x11 mutter_wayland kwin_wayland)
    zorbel_add_desktop(${window_manager}_desktop ${window_manager} 1280x1024+0+0)
  endforeach()
  # A desktop that no other screen reader has used, for Orca.
  zorbel_add_desktop(orca_desktop openbox 1280x1024+0+0)
  # One where the program is started and ended again and again.
  zorbel_add_desktop(files_desktop openbox 1280x1024+0+0)
endif()

# The designed windows for the tests' scripts: the forms' layouts a line each,
#   NAME|CAPTION|LEFT TOP WIDTH HEIGHT
# the main window's title, and its controls a line each, each place within
# the window or the control it lies in,
#   NAME|PARENT|LEFT TOP WIDTH HEIGHT
set(lines "")
foreach(layout IN LISTS ZORBEL_FORM_LAYOUTS)
  string(REPLACE "|" ";" fields "${layout}")
  list(GET fields 0 name)
  list(GET fields 2 caption)
  list(GET fields 3 frame)
  string(APPEND lines "${name}|${caption}|${frame}\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/form-layouts CONTENT "${lines}" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/main-window-title CONTENT "${ZORBEL_MAIN_WINDOW_TITLE}\n" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/spoken-name CONTENT "${ZORBEL_SPOKEN_NAME}\n" @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/settings-name CONTENT "${ZORBEL_SETTINGS_NAME}\n" @ONLY)
set(lines "")
foreach(control IN LISTS ZORBEL_MAIN_WINDOW_CONTROLS)
  string(REPLACE "|" ";" fields "${control}")
  list(GET fields 0 name)
  list(GET fields 1 role)
  list(GET fields 3 place)
  set(parent MForm)
  if(role STREQUAL "BranchButton")
    set(parent GroupBox1)
  endif()
  string(APPEND lines "${name}|${parent}|${place}\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests/main-window-controls CONTENT "${lines}" @ONLY)
