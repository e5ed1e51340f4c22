# Any bytes as a registration or login reply to the account service.
ml_fuzz_target(account_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/account_reply_fuzz.cpp
  DEPS kx7_lobby)
# The recording transport of the tests.
target_include_directories(account_reply PRIVATE ${CMAKE_SOURCE_DIR}/tests)
