ml_bench(bench_idle
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/idle_bench.cpp
  DEPS kx7_lobby)
target_compile_definitions(bench_idle PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(bench_idle assets)
