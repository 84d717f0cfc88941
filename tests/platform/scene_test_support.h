#pragma once
// Shared by the resource and scene-file tests: a temporary assets folder, a stand-in picture
// decoder and a small component that records what it saw when it woke up.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/engine.h"
#include "platform/res/resources.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"
#include "support/temp_dir.h"

namespace qe::test {

// The tests' one temporary folder class (support/temp_dir.h).
using ::TempDir;

// Stands in for PNG decoding: a file "PNG <w>x<h>" becomes a w x h picture, anything else fails.
inline int g_decodes = 0;
inline std::shared_ptr<PixelData> fakeDecode(const std::vector<uint8_t>& bytes, std::string& error) {
  ++g_decodes;
  int w = 0, h = 0;
  const std::string text(bytes.begin(), bytes.end());
  if (std::sscanf(text.c_str(), "PNG %dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
    error = "fake decoder: not a picture";
    return nullptr;
  }
  auto p = std::make_shared<PixelData>();
  p->width = w;
  p->height = h;
  p->rgba.assign(size_t(w) * h * 4, 255);
  return p;
}

// Records what it sees: its references, and in awake whether they were already resolved.
class Probe : public Component {
 public:
  std::string_view typeName() const override { return "Probe"; }

  std::string label;
  AudioClipPtr clip;
  Handle<GameObject> target;
  Handle<GameObject> camera;

  bool awoken = false;
  bool targetSetAtAwake = false;
  std::string targetTextAtAwake;
  bool lastFoundAtAwake = false;
  static inline int awakes = 0;

  void readFields(const FieldReader& f) override {
    f.read("label", label);
    if (f.has("clip")) clip = f.getAudio("clip");
  }
  void resolveReferences(const FieldReader& f) override {
    if (f.has("target")) target = f.getObject("target");
    if (f.has("camera")) camera = f.getObject("camera");
  }
  void awake() override {
    ++awakes;
    awoken = true;
    targetSetAtAwake = target.alive();
    if (target)
      if (auto* t = target->getComponent<Text>()) targetTextAtAwake = t->text;
    lastFoundAtAwake = Engine::get().find("Last") != nullptr;
  }
};

inline EngineConfig configFor(const std::filesystem::path& assetsDir, const TempDir& data) {
  EngineConfig c;
  c.assetsDir = assetsDir.string();
  c.dataDir = data.file("data");
  return c;
}

}  // namespace qe::test
