ml_bench(lobby_frame_bench SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lobby_frame_bench.cpp
  DEPS kx7_lobby platform_gpu PkgConfig::GLES)
target_compile_definitions(lobby_frame_bench PRIVATE ML_ASSETS_DIR="${CMAKE_BINARY_DIR}/assets")
add_dependencies(lobby_frame_bench assets)
