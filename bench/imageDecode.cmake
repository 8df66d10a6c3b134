# Decoding a 1024 x 768 PNG and JPEG through decodeImage against libpng and TurboJPEG alone.
quillmoor_benchmark(imageDecodeBench ${CMAKE_CURRENT_LIST_DIR}/imageDecodeBench.cpp)
target_link_libraries(imageDecodeBench PRIVATE gfcore PkgConfig::PNG PkgConfig::TURBOJPEG)
