#pragma once
// An orthographic camera 12.8 world units high, and a light (kept only because scenes carry
// one; the game draws without lights).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {

class Camera : public Component {
 public:
  enum class ClearFlags { SolidColor, Nothing };
  std::string_view typeName() const override { return "Camera"; }

  float orthographicSize = 6.4f;  // half the view height in world units
  float depth = 0;                // cameras draw from low to high depth
  Color backgroundColor = Color::black();
  ClearFlags clearFlags = ClearFlags::SolidColor;
  unsigned cullingMask = ~0u;  // bit per object layer
  float nearClip = 0.1f, farClip = 5000;

  void readFields(const FieldReader& f) override;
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
  std::string_view typeName() const override { return "SpriteRenderer"; }
  SpritePtr sprite;
  Color color = Color::white();
  int sortingOrder = 0;
  static constexpr float kPixelsPerUnit = 100;
  void readFields(const FieldReader& f) override;
};

}  // namespace qe
