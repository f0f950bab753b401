# Shared build settings and the small functions every folder uses.

add_library(zantho_options INTERFACE)
target_compile_options(zantho_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_include_directories(zantho_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
# GCC 12's optimiser reports overlapping or overflowing copies inside its own std::string
# concatenation ("x" + std::string(...)) at -O2; the reports point into libstdc++ and are
# false, so they are silenced there only. Debug builds, which run the sanitizers, keep them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(zantho_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overflow>)
endif()
if(ZANTHO_SANITIZE)
  target_compile_options(zantho_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zantho_options INTERFACE -fsanitize=address,undefined)
endif()

# zantho_library(NAME DEPS a b c): a static library of every .cpp in the calling folder.
function(zantho_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zantho_options ${ARG_DEPS})
endfunction()

# zantho_test(NAME DEPS a b c): one test program of every .cpp in the calling folder, registered with CTest.
# Its main (tests/support) adds tests/resources as a second resource root.
function(zantho_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zantho_options ${ARG_DEPS} zantho_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZANTHO_RESOURCES=${CMAKE_SOURCE_DIR}/resources")
endfunction()

# zantho_bench(NAME DEPS a b c): one Google Benchmark program of every .cpp in the calling folder.
function(zantho_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zantho_options ${ARG_DEPS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
