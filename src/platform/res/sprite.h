#pragma once
// Decoded pictures and sounds as resources hand them out. Shared and immutable once loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qe {

struct PixelData {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom, straight alpha
};

// How far in from each edge of a picture its corners reach, in pixels of the picture. An image
// drawn sliced keeps these margins at their size and stretches only what lies between them.
struct SpriteBorder {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;  // file name without folder and extension
  std::string path;  // resource path without extension, e.g. "Images/TileSets/A_00"
  int width = 0;
  int height = 0;
  SpriteBorder border;  // from the picture's sidecar file (see res/sprite_meta.h); none by default
  std::shared_ptr<const PixelData> pixels;
};
using SpritePtr = std::shared_ptr<const Sprite>;

struct AudioClip {
  std::string name;
  std::string path;
  std::vector<uint8_t> bytes;  // the encoded file (WAV or OGG), decoded by the audio backend
  float lengthSeconds = 0;     // known for WAV; 0 when unknown
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qe
