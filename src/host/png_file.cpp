/*
 * Writes and reads RGB pictures through libpng's simplified API, whose png_image struct has to be
 * zeroed and given its version before use.
 */
#include "host/png_file.h"

#include <png.h>

#include <cstring>

namespace px {

bool WritePng(const std::string& path, const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  // libpng is given no buffer length, so the size must match exactly: 320 x 200 needs 192000
  // bytes. The cast keeps the product out of int.
  if (image.rgb.size() != static_cast<size_t>(image.width) * image.height * 3) return false;
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  info.width = static_cast<png_uint_32>(image.width);
  info.height = static_cast<png_uint_32>(image.height);
  info.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&info, path.c_str(), 0, image.rgb.data(), 0, nullptr);
  png_image_free(&info);
  return ok != 0;
}

bool ReadPng(const std::string& path, RgbImage& image) {
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&info, path.c_str()) == 0) return false;
  info.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(info));
  // With no background colour given, transparent pixels are blended onto the zeroed buffer and
  // turn black. On failure image keeps its old contents.
  if (png_image_finish_read(&info, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&info);
    return false;
  }
  image.width = static_cast<int>(info.width);
  image.height = static_cast<int>(info.height);
  image.rgb = std::move(pixels);
  return true;
}

}  // namespace px
