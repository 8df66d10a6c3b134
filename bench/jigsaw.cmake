# A jigsaw frame while a piece is dragged over the whole picture, against one full-screen copy.
quillmoor_benchmark(jigsawBench ${CMAKE_CURRENT_LIST_DIR}/jigsawBench.cpp)
target_link_libraries(jigsawBench PRIVATE qm_game gfcore)
