# The demo's map and scene screens with their HUD, frame by frame, against one full-screen copy;
# and a level's scene documents loading, against the fade that hides them.
quillmoor_benchmark(gameScreensBench ${CMAKE_CURRENT_LIST_DIR}/gameScreensBench.cpp)
target_link_libraries(gameScreensBench PRIVATE qm_app gfcore)
target_compile_definitions(gameScreensBench PRIVATE QUILLMOOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(gameScreensBench demo_data)
