# Any bytes as the slot game's configuration document, read into its models.
ml_fuzz_target(slot_game_config
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/slot_game_config_fuzz.cpp
  DEPS vuvizodizav_base)
