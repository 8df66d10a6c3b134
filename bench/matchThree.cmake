# A match-three frame during a cascade with blasts, over a demo board, against one full-screen copy.
quillmoor_benchmark(matchThreeBench ${CMAKE_CURRENT_LIST_DIR}/matchThreeBench.cpp)
target_link_libraries(matchThreeBench PRIVATE qm_app gfcore)
target_compile_definitions(matchThreeBench PRIVATE QUILLMOOR_BINARY_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(matchThreeBench demo_data)
