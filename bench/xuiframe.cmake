# A headless frame of the engine's walks (update, invalidate, render) against one full-screen copy.
quillmoor_benchmark(xuiFrameBench ${CMAKE_CURRENT_LIST_DIR}/xuiFrameBench.cpp)
target_link_libraries(xuiFrameBench PRIVATE qm_xui gfcore)
