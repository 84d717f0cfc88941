#pragma once
// Things the UI draws: images and text labels. Both are hit-test targets unless told otherwise.
#include <string>

#include "platform/core/component.h"
#include "platform/core/fields_seen.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"

namespace qe {

class Canvas;

class Graphic : public Component {
 public:
  Graphic() { drawsPicture(); }
  Color color = Color::white();
  bool raycastTarget = true;
  // The canvas that draws this graphic: the nearest one at or above its object.
  Canvas* canvas() const;
  void readFields(const FieldReader& f) override;
};

class Image : public Graphic {
 public:
  // Simple stretches the whole picture over the rect; Sliced keeps the corners of the
  // picture's border at their size in canvas units (one unit per pixel), stretches the edges
  // along their length and the centre both ways (a picture without a border draws as Simple);
  // Filled shows part of the picture by the fill settings.
  enum class Type { Simple, Filled, Sliced };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  std::string_view typeName() const override { return "Image"; }

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin =
      0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;  // not for a sliced picture with a border
  bool fillCenter = true;       // Sliced: false leaves the middle out (a frame)
  // Sets the object's size to the picture's size in pixels.
  void setNativeSize();
  void readFields(const FieldReader& f) override;
  bool paintFieldsChanged() override {
    return seen_.update(color, sprite, type, fillMethod, fillOrigin, fillAmount, fillClockwise, preserveAspect,
                        fillCenter);
  }

 private:
  FieldsSeen<Color, SpritePtr, Type, FillMethod, int, float, bool, bool, bool> seen_;
};

class Text : public Graphic {
 public:
  enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  std::string_view typeName() const override { return "Text"; }

  std::string text;
  float fontSize = 32;  // canvas units
  std::string font;     // resource or file name; empty: the default (Korean and Latin) font
  Align alignment = Align::MiddleCenter;
  bool wrap = true;  // wrap at the rectangle's width
  bool bold = false;
  float lineSpacing = 1;
  // Letters never reach outside the rectangle. With bestFit a text too large for it is drawn at
  // the largest size from fontSize down to minFontSize that fits (wrapped as usual); one that
  // does not fit even at minFontSize is cut at the rectangle's edges.
  bool bestFit = false;
  float minFontSize = 10;  // canvas units
  void readFields(const FieldReader& f) override;
  bool paintFieldsChanged() override {
    return seen_.update(color, text, fontSize, font, alignment, wrap, bold, lineSpacing, bestFit, minFontSize);
  }

 private:
  FieldsSeen<Color, std::string, float, std::string, Align, bool, bool, float, bool, float> seen_;
};

}  // namespace qe
