# Any bytes as the reply body of the game server's transport.
ml_fuzz_target(transport_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/transport_reply_fuzz.cpp
  DEPS vuvizodizav_base)
target_include_directories(transport_reply PRIVATE ${CMAKE_SOURCE_DIR}/tests)
