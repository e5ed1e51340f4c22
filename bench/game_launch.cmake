ml_bench(game_launch_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_launch_bench.cpp
  DEPS kx7_lobby devserver_lib GTest::gtest)
target_compile_definitions(game_launch_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(game_launch_bench assets)
