#pragma once
// A small PNG writer of our own for the report's plot: 8-bit RGB, no filtering, the image data
// in stored (uncompressed) deflate blocks. The files are larger than a compressing writer's,
// which does not matter for a plot a designer opens now and then.
#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row from the top, three bytes a pixel

  RgbImage(int w, int h, uint32_t background);
  void Set(int x, int y, uint32_t rgb);  // ignores points outside
  void FillRect(int x, int y, int w, int h, uint32_t rgb);
  void Line(int x0, int y0, int x1, int y1, uint32_t rgb, int thickness = 1);
};

std::vector<uint8_t> EncodePng(const RgbImage& image);
bool WritePng(const std::string& path, const RgbImage& image);
