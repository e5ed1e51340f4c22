# Any bytes as a registration or login reply to the account service.
ml_fuzz_target(account_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/account_reply_fuzz.cpp
  DEPS kx7_lobby)
