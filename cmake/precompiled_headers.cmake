# Parsing the standard headers is over half the cost of an average source file, so Clang does it once.
#
# CMake's own target_precompile_headers writes the build folder's path into the result, which keeps ccache from
# sharing objects between checkouts. These are made of system headers alone and come out the same everywhere.

set(BW_STANDARD_HEADERS algorithm array cmath coroutine cstdint deque functional map memory optional set span
                        stdexcept string string_view unordered_map unordered_set utility vector)

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(BW_PRECOMPILE OFF)
endif()

# The compiler wants a main file, and one of ours would leave its path in the result.
find_file(BW_PRECOMPILE_ROOT assert.h REQUIRED)

# Makes <name>.pch of HEADERS, with the project's flags followed by FLAGS.
function(bw_precompile name)
  if(NOT BW_PRECOMPILE)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;FLAGS")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  get_directory_property(options COMPILE_OPTIONS)
  list(TRANSFORM arg_HEADERS PREPEND "--include=")
  add_custom_command(
    OUTPUT ${name}.pch
    COMMAND "${CMAKE_CXX_COMPILER}" -std=c++${CMAKE_CXX_STANDARD} ${flags} ${options} ${arg_FLAGS} ${arg_HEADERS}
            -fpch-instantiate-templates -MD -MF ${name}.pch.d -x c++-header "${BW_PRECOMPILE_ROOT}" -o ${name}.pch
    DEPENDS "${CMAKE_CXX_COMPILER}"
    DEPFILE ${name}.pch.d
    COMMENT "Precompiling the ${name} headers"
    VERBATIM)
  add_custom_target(${name}_pch DEPENDS ${name}.pch)
endfunction()

function(bw_use_precompiled target name)
  if(NOT BW_PRECOMPILE)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/${name}.pch")
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
  add_dependencies(${target} ${name}_pch)
endfunction()

bw_precompile(standard HEADERS ${BW_STANDARD_HEADERS})
