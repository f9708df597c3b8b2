# How folders become libraries and programs.

# Sets `result` to the .cpp files under the given folders, as paths from the project's root.
function(bw_find_sources result)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of every source in FOLDERS but main.cpp and those that match EXCEPT. ABOVE names what it
# and its users build on, USES what it keeps to itself, and INCLUDE the root of its #include paths.
function(bw_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT;INCLUDE" "FOLDERS;ABOVE;USES")
  bw_find_sources(sources ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()

  add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PUBLIC ${arg_ABOVE} PRIVATE ${arg_USES})
  target_include_directories(${name} PUBLIC src ${arg_INCLUDE})
  # Third-party libraries bring macros that change what the standard headers declare.
  if(NOT arg_USES)
    bw_use_precompiled(${name} standard)
  endif()
endfunction()

function(bw_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BW_PROGRAM_DIR}")
endfunction()

# Makes an #include that points up the layers fail the build of `target` and of all that links it.
function(bw_check_layers target)
  add_custom_target(check_layers COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers" COMMENT "Checking layers")
  add_dependencies(${target} check_layers)
endfunction()
