# Any bytes as the win-line sheet's frame table.
ml_fuzz_target(winline_sheet SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/winline_sheet_fuzz.cpp
  DEPS kx7_winlines3d)
