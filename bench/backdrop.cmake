ml_bench(backdrop_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/backdrop_bench.cpp
  DEPS kx7_lobby platform_gpu PkgConfig::GLES)
target_compile_definitions(backdrop_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(backdrop_bench assets)
