ml_bench(bench_spin
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spin_bench.cpp
  DEPS vuvizodizav_base)
