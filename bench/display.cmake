ml_bench(display_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/display_bench.cpp
  DEPS platform_display platform_runtime PkgConfig::GLES)
