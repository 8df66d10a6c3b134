# One second of mixed output with 16 voices against a plain copy of the same samples.
quillmoor_benchmark(audio_bench ${CMAKE_CURRENT_LIST_DIR}/audioMixerBench.cpp)
target_link_libraries(audio_bench PRIVATE qm_platform)
