# One test program for each folder of tests/ (tests/field becomes field_tests) and one fuzzer for each file
# of tests/fuzz. The targets `tests` and `fuzzers` build them all.

find_package(GTest REQUIRED)
include(GoogleTest)

bw_library(bw_test_support FOLDERS tests/support INCLUDE tests ABOVE bw_harness GTest::gmock USES PkgConfig::Httplib)
target_compile_definitions(bw_test_support PRIVATE BW_SANDBOX_PROGRAM="$<TARGET_FILE:sandbox>")
add_dependencies(bw_test_support sandbox)

# The two lowest layers are tested without building the game; they use only tests/support's plain headers.
set(base_links bw_base)
set(platform_links bw_desktop PkgConfig::Httplib)
foreach(folder tools journeys drive levels gallery bench)
  set(${folder}_links bw_test_support bw_drive bw_levels bw_gallery bw_bench)
endforeach()

bw_find_sources(folders tests)
list(TRANSFORM folders REPLACE "^tests/([^/]+)/.*" "\\1")
list(REMOVE_DUPLICATES folders)
list(REMOVE_ITEM folders support fuzz fixtures)

# Optimising a test's own code takes far longer than it ever saves.
set(test_flags -O0)
bw_precompile(testing HEADERS ${BW_STANDARD_HEADERS} gmock/gmock.h FLAGS ${test_flags} -DGTEST_HAS_PTHREAD=1)

add_custom_target(tests)
foreach(folder IN LISTS folders)
  if(NOT DEFINED ${folder}_links)
    set(${folder}_links bw_test_support)
  endif()
  bw_find_sources(sources tests/${folder})
  add_executable(${folder}_tests EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${folder}_tests PRIVATE tests)
  target_link_libraries(${folder}_tests PRIVATE ${${folder}_links} GTest::gmock GTest::gtest_main)
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_compile_options(${folder}_tests PRIVATE ${test_flags})
  bw_use_precompiled(${folder}_tests testing)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES LABELS ${folder}
                       # The paintings that the tests' games keep stay in the build, out of the player's cache.
                       ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/cache")
  add_dependencies(tests ${folder}_tests)
endforeach()

if(BW_FUZZ)
  add_custom_target(fuzzers)
  bw_find_sources(sources tests/fuzz)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    add_executable(${name} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name} PRIVATE bw_harness)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzzers")
    add_dependencies(fuzzers ${name})
  endforeach()
endif()
