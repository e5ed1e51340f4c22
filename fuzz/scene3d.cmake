ml_fuzz_target(gltf_loader SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/gltf_loader_fuzz.cpp
  DEPS platform_scene3d)

# Regenerates the seeds in fuzz/corpus/gltf_loader; not built by default.
add_executable(gltf_seed_writer EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/gltf_seed_writer.cpp)
target_include_directories(gltf_seed_writer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(gltf_seed_writer PRIVATE glm::glm nlohmann_json::nlohmann_json)

ml_fuzz_target(sprite_sheet_table SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/sprite_sheet_table_fuzz.cpp
  DEPS platform_scene3d)
