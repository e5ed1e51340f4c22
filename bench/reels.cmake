ml_bench(reels_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/reels_bench.cpp
  DEPS vuvizodizav_base GTest::gtest PkgConfig::GLES)
target_compile_definitions(reels_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(reels_bench assets)
