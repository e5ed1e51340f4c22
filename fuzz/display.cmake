# Any bytes as an XML or JSON frame table (on a 256x256 texture of the recording painter), and
# as a PNG picture.
ml_fuzz_target(atlas_xml SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/atlas_xml_fuzz.cpp DEPS platform_display)
ml_fuzz_target(atlas_json SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/atlas_json_fuzz.cpp DEPS platform_display)
ml_fuzz_target(png_decode SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/png_decode_fuzz.cpp DEPS platform_gpu)
