# The probe the bench preloads into the built client.
add_library(bench_client_probe MODULE ${CMAKE_CURRENT_SOURCE_DIR}/client_probe.cpp)
target_link_libraries(bench_client_probe PRIVATE PkgConfig::SDL2 PkgConfig::GLES ${CMAKE_DL_LIBS})
ml_bench(bench_idle
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/idle_bench.cpp
  DEPS devserver_lib platform_runtime platform_gpu)
target_compile_definitions(bench_idle PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets"
  ML_MOBILE_LOBBY="$<TARGET_FILE:mobile-lobby>"
  ML_CLIENT_PROBE="$<TARGET_FILE:bench_client_probe>")
add_dependencies(bench_idle mobile-lobby bench_client_probe assets)
