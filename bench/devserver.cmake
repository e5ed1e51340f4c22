ml_bench(bench_devserver
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/devserver_bench.cpp
  DEPS devserver_lib CURL::libcurl)
