# Loading a 2000-element document through the engine's reader against Expat alone.
quillmoor_benchmark(documentLoadBench ${CMAKE_CURRENT_LIST_DIR}/documentLoadBench.cpp)
target_link_libraries(documentLoadBench PRIVATE qm_xui PkgConfig::EXPAT)
