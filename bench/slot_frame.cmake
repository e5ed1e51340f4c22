ml_bench(slot_frame_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/slot_frame_bench.cpp
  DEPS vuvizodizav_base devserver_lib GTest::gtest)
target_compile_definitions(slot_frame_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(slot_frame_bench assets)
