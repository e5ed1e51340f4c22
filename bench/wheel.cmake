ml_bench(wheel_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/wheel_bench.cpp
  DEPS kx7_lobby box2d::box2d)
target_compile_definitions(wheel_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(wheel_bench assets)
