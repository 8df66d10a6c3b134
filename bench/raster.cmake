# The software rasteriser against memcpy and SDL2's own blitter.
quillmoor_benchmark(gfRasterBench ${CMAKE_CURRENT_LIST_DIR}/gfRasterBench.cpp)
target_link_libraries(gfRasterBench PRIVATE gfcore PkgConfig::SDL2)
