#pragma once
// An orthographic camera 12.8 world units high, and a light (kept only because scenes carry
// one; the game draws without lights).
#include "platform/core/component.h"
#include "platform/core/fields_seen.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {

class Camera : public Component {
 public:
  Camera() { drawsPicture(); }
  enum class ClearFlags { SolidColor, Nothing };
  std::string_view typeName() const override { return "Camera"; }

  float orthographicSize = 6.4f;  // half the view height in world units
  float depth = 0;                // cameras draw from low to high depth
  Color backgroundColor = Color::black();
  ClearFlags clearFlags = ClearFlags::SolidColor;
  unsigned cullingMask = ~0u;  // bit per object layer
  float nearClip = 0.1f, farClip = 5000;
  bool paintFieldsChanged() override {
    return seen_.update(orthographicSize, depth, backgroundColor, clearFlags, cullingMask);
  }

  void readFields(const FieldReader& f) override;

 private:
  FieldsSeen<float, float, Color, ClearFlags, unsigned> seen_;
};

class Light : public Component {
 public:
  std::string_view typeName() const override { return "Light"; }
  bool directional = true;
  bool shadows = false;
  void readFields(const FieldReader& f) override;
};

// A picture in world space (not in a canvas), sized by its pixels at 100 pixels per unit.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() { drawsPicture(); }
  std::string_view typeName() const override { return "SpriteRenderer"; }
  SpritePtr sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  static constexpr float kPixelsPerUnit = 100;
  void readFields(const FieldReader& f) override;
  bool paintFieldsChanged() override { return seen_.update(sprite, color, sortingOrder); }

 private:
  FieldsSeen<SpritePtr, Color, int> seen_;
};

}  // namespace qe
