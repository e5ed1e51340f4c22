# Any bytes as a game's sound configuration, read by a sound manager under a host context.
ml_fuzz_target(sound_config
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sound_config_fuzz.cpp
  DEPS kx7_sound)
