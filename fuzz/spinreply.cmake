# Any bytes as a play reply of the slot game, read into its models and the reels.
ml_fuzz_target(spin_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spin_reply_fuzz.cpp
  DEPS vuvizodizav_base)
target_include_directories(spin_reply PRIVATE ${CMAKE_SOURCE_DIR}/tests)
