# One library target per module folder; sources are picked up by glob so that adding a file
# needs no edit here.
function(ml_module target dir)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  # Sub-folders that are modules of their own.
  foreach(x ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/src/${dir}/${x}/")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE})
endfunction()

# A GoogleTest binary from every *.cpp under the given test folders.
function(ml_test_binary target)
  cmake_parse_arguments(T "" "TIMEOUT" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND sources ${s})
  endforeach()
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
  target_compile_definitions(${target} PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
  # The test entry point gives every test its own storage and application folders.
  target_link_libraries(${target} PRIVATE ${T_DEPS} platform_runtime GTest::gtest GTest::gmock)
  add_dependencies(${target} assets)
  if(T_TIMEOUT)
    # Its own limit wins over the preset's default.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${T_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
