ml_bench(bench_lobby_start
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lobby_start_bench.cpp
  DEPS devserver_lib)
target_compile_definitions(bench_lobby_start PRIVATE
  ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets" ML_MOBILE_LOBBY="$<TARGET_FILE:mobile-lobby>")
add_dependencies(bench_lobby_start mobile-lobby)
