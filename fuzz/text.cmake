# Any bytes as a bitmap-font glyph table (and as text laid out with the built-in font). The text
# sources are compiled in so that the target does not wait on the rest of the display library.
ml_fuzz_target(bitmap_font
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bitmap_font_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/display/text/BitmapFont.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/display/text/Glyph.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/display/text/MiniFont.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/display/text/TextLayout.cpp
    ${CMAKE_SOURCE_DIR}/src/platform/display/text/Utf8.cpp
  DEPS pugixml::static)
target_include_directories(bitmap_font PRIVATE ${CMAKE_SOURCE_DIR}/src)
