# The web build (emcmake, the web preset): the rooms of Pixtor, the browser host and the page.
# The shipped data files are made by the generators of a native build (fontgen, helpgen);
# PIXTOR_WEB_DATA_DIR names the folder they are in.
set(PIXTOR_WEB_DATA_DIR "${PROJECT_SOURCE_DIR}/build/default/assets" CACHE PATH
    "The folder of a native build's generated px.fnt, px.hlp and latrus3.fnt")
foreach(name px.fnt px.hlp latrus3.fnt)
  if(NOT EXISTS ${PIXTOR_WEB_DATA_DIR}/${name})
    message(FATAL_ERROR "${PIXTOR_WEB_DATA_DIR}/${name} is missing: build the native data files "
            "first (cmake --preset default && cmake --build build/default --target px_data_files)")
  endif()
endforeach()

add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/libcxx_compat.h")

add_subdirectory(src/files)
add_subdirectory(src/host)
add_subdirectory(src/screen)
add_subdirectory(src/fonts)
add_subdirectory(src/toolkit)
add_subdirectory(src/settings)
add_subdirectory(src/shell)
add_subdirectory(src/editing)
add_subdirectory(apps/pixtor_web)
