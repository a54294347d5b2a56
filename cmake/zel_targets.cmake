# The two kinds of target every source folder makes.

# zel_library(NAME SOURCES file... LINKS library...): the folder's static
# library, with the folder on its users' include path.
function(zel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# zel_programs(NAMES program... LINKS library...): programs of the suite, each
# built from its main file PROGRAM.cpp in the folder.
function(zel_programs)
  cmake_parse_arguments(ARG "" "" "NAMES;LINKS" ${ARGN})
  foreach(program ${ARG_NAMES})
    add_executable(${program} ${program}.cpp)
    target_link_libraries(${program} PRIVATE ${ARG_LINKS})
  endforeach()
endfunction()
