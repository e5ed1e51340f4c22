ml_bench(framework_bench
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/framework/FrameworkBench.cpp
  DEPS platform_inject platform_tween)
