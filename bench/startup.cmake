ml_bench(bench_startup
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp
  DEPS vuvizodizav_base devserver_lib)
target_compile_definitions(bench_startup PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(bench_startup assets)
