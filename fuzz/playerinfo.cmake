# Any bytes as a player-info reply and as the login's player info.
ml_fuzz_target(player_info_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/player_info_reply_fuzz.cpp
  DEPS kx7_lobby)
