# Drawing a three-line caption against blitting the same glyphs directly.
quillmoor_benchmark(xuiTextBench ${CMAKE_CURRENT_LIST_DIR}/xuiTextBench.cpp)
target_link_libraries(xuiTextBench PRIVATE qm_xui gfcore)
