#pragma once
// PNG files of RGB images (8 bits a channel), written to look at a screen and read back by tests.

#include <cstdint>
#include <string>
#include <vector>

namespace px {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows from the top
};

// Returns false when the image is malformed or the file cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);
// Returns false when the file is missing or not a readable PNG; any PNG is converted to RGB.
bool ReadPng(const std::string& path, RgbImage& image);

}  // namespace px
