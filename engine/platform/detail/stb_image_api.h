#pragma once
// Internal to engine/platform (and its tests): the few stb_image calls we use, so that the
// header-only library is compiled once, limited to PNG and JPEG.

namespace engine::detail {

bool StbImageInfo(const unsigned char* data, int len, int* w, int* h, int* channels);
/// RGBA pixels, top row first; free with StbImageFree.
unsigned char* StbImageLoadRgba(const unsigned char* data, int len, int* w, int* h);
void StbImageFree(unsigned char* pixels);
const char* StbImageFailureReason();

}  // namespace engine::detail
