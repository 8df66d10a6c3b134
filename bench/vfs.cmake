# Opening archive members against liblzma's raw decoder and memcpy.
quillmoor_benchmark(vfs_bench ${CMAKE_CURRENT_LIST_DIR}/vfsBench.cpp)
target_link_libraries(vfs_bench PRIVATE qm_platform)
