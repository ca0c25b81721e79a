/*
 * Compiles the stb_image implementation privately into this one unit, for PNG and JPEG held in
 * memory, and forwards a few plain functions to it.
 */
#include "engine/platform/detail/stb_image_api.h"

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace engine::detail {

bool StbImageInfo(const unsigned char* data, int len, int* w, int* h, int* channels) {
  return stbi_info_from_memory(data, len, w, h, channels) != 0;
}

unsigned char* StbImageLoadRgba(const unsigned char* data, int len, int* w, int* h) {
  int channels = 0;
  // The final 4 asks for four channels whatever the source has, so the source's own count is
  // dropped.
  return stbi_load_from_memory(data, len, w, h, &channels, 4);
}

void StbImageFree(unsigned char* pixels) { stbi_image_free(pixels); }

const char* StbImageFailureReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown";
}

}  // namespace engine::detail
