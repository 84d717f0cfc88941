/*
 * Draws into an RGB byte buffer and turns that buffer into a PNG. Drawing funnels through
 * RgbImage::Set, down to the constructor's background fill, so clipping lives in that one place.
 * EncodePng builds the complete file in memory: it puts a filter byte before each row, passes the
 * rows through ZlibStored and frames the result with Chunk. WritePng then saves those bytes in one
 * write.
 */
#include "png_writer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace {

// The inversions on entry and exit cancel between calls, so passing an earlier result as crc
// continues that checksum over more data. The table is built once, on the first call.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the CRC covers the type and the data but not the
  // length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each) and its Adler-32.
std::vector<uint8_t> ZlibStored(const std::vector<uint8_t>& raw) {
  constexpr size_t kBlock = 65535;
  std::vector<uint8_t> out{0x78, 0x01};
  size_t pos = 0;
  // The body runs at least once, so empty input still yields the final block a deflate stream must
  // end with. 70000 bytes give blocks of 65535 and 4465, and only the second is marked last.
  do {
    const size_t n = std::min(kBlock, raw.size() - pos);
    const bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(n & 0xFF));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(~n & 0xFF));
    out.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<ptrdiff_t>(pos), raw.begin() + static_cast<ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    // Reducing at every byte keeps both sums below 65521, so each fits the 16 bits it gets in the
    // trailer.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(out, (b << 16) | a);
  return out;
}

}  // namespace

RgbImage::RgbImage(int w, int h, uint32_t background) : width(w), height(h), pixels(size_t(w) * h * 3) {
  FillRect(0, 0, w, h, background);
}

void RgbImage::Set(int x, int y, uint32_t rgb) {
  // Must come before the index is computed: x = -1 would otherwise address the last pixel of the
  // row above.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &pixels[(size_t(y) * width + x) * 3];
  p[0] = static_cast<uint8_t>(rgb >> 16);
  p[1] = static_cast<uint8_t>(rgb >> 8);
  p[2] = static_cast<uint8_t>(rgb);
}

void RgbImage::FillRect(int x, int y, int w, int h, uint32_t rgb) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, rgb);
}

// Integer Bresenham: err tracks the distance from the ideal line. From (0,0) to (3,1), err starts
// at 2 and the points are (0,0), (1,0), (2,1), (3,1). Both ends are drawn.
void RgbImage::Line(int x0, int y0, int x1, int y1, uint32_t rgb, int thickness) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  const int r = thickness / 2;
  for (;;) {
    FillRect(x0 - r, y0 - r, thickness, thickness, rgb);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use this one value, taken before err changes, so a single pass can step in x and
    // y together for a diagonal move.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

std::vector<uint8_t> EncodePng(const RgbImage& image) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.width));
  PutU32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter choice, no interlace
  Chunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  // The extra byte per row is the filter type, so a 2 by 2 image takes 14 bytes.
  raw.reserve((size_t(image.width) * 3 + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(size_t(y) * image.width * 3);
    raw.insert(raw.end(), row, row + image.width * 3);
  }
  Chunk(out, "IDAT", ZlibStored(raw));
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  const std::vector<uint8_t> bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed, so that also comes back as false.
  return static_cast<bool>(file);
}
