# Any bytes as a player-info reply and as the login's player info.
ml_fuzz_target(player_info_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/player_info_reply_fuzz.cpp
  DEPS kx7_lobby)
# The recording transport of the tests.
target_include_directories(player_info_reply PRIVATE ${CMAKE_SOURCE_DIR}/tests)
