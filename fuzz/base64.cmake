ml_fuzz_target(base64 SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/base64_fuzz.cpp DEPS kx7_utils)
