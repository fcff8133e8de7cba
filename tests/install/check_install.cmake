# Installs the build into a fresh prefix and checks what lands where: the programs in bin/, the
# data files in share/pixtor/ (the same bytes as built), the manual pages, Pixtor's desktop entry
# and icons, and nothing else. Then runs the installed Viewcon from another directory.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DDATA_DIR=... -DMAKE_SAMPLE=... -DWITH_PIXTOR=0|1
#         -DWITH_ICONS=0|1 -DWITH_DISPLAY_MODULE=0|1 -P check_install.cmake

foreach(var BUILD_DIR PREFIX DATA_DIR MAKE_SAMPLE WITH_PIXTOR WITH_ICONS WITH_DISPLAY_MODULE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected bin/viewcon share/pixtor/px.fnt share/pixtor/px.hlp share/pixtor/latrus3.fnt
    share/man/man1/viewcon.1)
if(WITH_PIXTOR)
  list(APPEND expected bin/pixtor share/man/man1/pixtor.1 share/applications/pixtor.desktop)
endif()
if(WITH_ICONS)
  list(APPEND expected share/icons/hicolor/48x48/apps/pixtor.png
       share/icons/hicolor/96x96/apps/pixtor.png)
endif()
if(WITH_DISPLAY_MODULE)
  list(APPEND expected lib/pixtor/px_sdl_display.so)
endif()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "installed:\n  ${got}\nexpected:\n  ${want}")
endif()

foreach(name px.fnt px.hlp latrus3.fnt)
  file(SHA256 ${DATA_DIR}/${name} built)
  file(SHA256 ${PREFIX}/share/pixtor/${name} copy)
  if(NOT built STREQUAL copy)
    message(FATAL_ERROR "share/pixtor/${name} differs from the built ${name}")
  endif()
endforeach()

if(WITH_PIXTOR)
  file(READ ${PREFIX}/share/applications/pixtor.desktop entry)
  foreach(line "[Desktop Entry]" "Type=Application" "Exec=pixtor %f" "Icon=pixtor")
    string(FIND "${entry}" "${line}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "pixtor.desktop lacks the line ${line}")
    endif()
  endforeach()
endif()

# The manual pages format without a warning, where groff is there to say so.
find_program(GROFF groff)
if(GROFF)
  foreach(page viewcon pixtor)
    if(EXISTS ${PREFIX}/share/man/man1/${page}.1)
      execute_process(COMMAND ${GROFF} -man -ww -z ${PREFIX}/share/man/man1/${page}.1
                      RESULT_VARIABLE status ERROR_VARIABLE warnings)
      if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${page}.1 does not format cleanly:\n${warnings}")
      endif()
    endif()
  endforeach()
endif()

# The installed Viewcon runs from anywhere: without arguments it prints its usage and ends with 0.
set(elsewhere ${PREFIX}-cwd)
file(REMOVE_RECURSE ${elsewhere})
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${PREFIX}/bin/viewcon WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(FIND "${output}" " Viewcon ver. 5.0 for view and convert image files" at)
if(NOT status EQUAL 0 OR at LESS 0)
  message(FATAL_ERROR "the installed viewcon did not run (status ${status}):\n${output}${errors}")
endif()

# And it shows a picture in a window (SDL's dummy video driver stands in for a display) until a
# line arrives on standard input: its display backend is found from the prefix too.
execute_process(COMMAND ${MAKE_SAMPLE} ${elsewhere}/sample.bmp RESULT_VARIABLE status)
file(WRITE ${elsewhere}/enter.txt "\n")
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${PREFIX}/bin/viewcon sample.bmp WORKING_DIRECTORY ${elsewhere}
                INPUT_FILE ${elsewhere}/enter.txt TIMEOUT 60
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
string(FIND "${output}" "Thank for your co-operation!" at)
if(NOT status EQUAL 0 OR at LESS 0)
  message(FATAL_ERROR "the installed viewcon did not show a picture (status ${status}):\n"
                      "${output}${errors}")
endif()
file(REMOVE_RECURSE ${elsewhere} ${PREFIX})
