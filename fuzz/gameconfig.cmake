# Any bytes as the game configuration text of a GetConfig reply.
ml_fuzz_target(game_config
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/game_config_fuzz.cpp
  DEPS vuvizodizav_base)
