# px_room(NAME DEPS...): the static library of one room, from every .cpp in its folder.
function(px_room name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(px_${name} STATIC ${sources})
    target_include_directories(px_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(px_${name} PUBLIC ${ARGN})
  else()
    # A room whose code is not written yet still takes part in the link lines.
    add_library(px_${name} INTERFACE)
    target_include_directories(px_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(px_${name} INTERFACE ${ARGN})
  endif()
endfunction()
