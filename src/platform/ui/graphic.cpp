/*
 * Fills graphics, images and labels from a FieldReader and finds the canvas a graphic belongs to.
 * Image and Text run the shared Graphic reader first, then read their own settings. Enum settings
 * arrive as exact, case-sensitive names; an unknown one is reported and the member keeps the value
 * it had.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/field_reader.h"
#include "platform/ui/canvas.h"

namespace qe {

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->getComponentInParent<Canvas>() : nullptr; }

void Graphic::readFields(const FieldReader& f) {
  f.read("color", color);
  f.read("raycastTarget", raycastTarget);
}

void Image::setNativeSize() {
  // Without a sprite or an object the size stays as it is.
  if (sprite && gameObject()) gameObject()->setSizeDelta({float(sprite->width), float(sprite->height)});
}

void Image::readFields(const FieldReader& f) {
  Graphic::readFields(f);
  if (f.has("sprite")) sprite = f.getSprite("sprite");
  if (auto t = f.getString("type")) {
    if (*t == "Simple")
      type = Type::Simple;
    else if (*t == "Filled")
      type = Type::Filled;
    else if (*t == "Sliced")
      type = Type::Sliced;
    else
      f.error("type: unknown image type \"" + *t + "\"");
  }
  if (auto m = f.getString("fillMethod")) {
    if (*m == "Horizontal")
      fillMethod = FillMethod::Horizontal;
    else if (*m == "Vertical")
      fillMethod = FillMethod::Vertical;
    else if (*m == "Radial360")
      fillMethod = FillMethod::Radial360;
    else
      f.error("fillMethod: unknown fill method \"" + *m + "\"");
  }
  f.read("fillOrigin", fillOrigin);
  f.read("fillAmount", fillAmount);
  f.read("fillClockwise", fillClockwise);
  f.read("preserveAspect", preserveAspect);
  f.read("fillCenter", fillCenter);
  // A one-time request, not kept as a member. It is acted on last because the size comes from the
  // sprite read above: a 64 x 32 picture gives a size delta of 64 by 32.
  bool nativeSize = false;
  f.read("nativeSize", nativeSize);
  if (nativeSize) setNativeSize();
}

void Text::readFields(const FieldReader& f) {
  Graphic::readFields(f);
  f.read("text", text);
  f.read("fontSize", fontSize);
  f.read("font", font);
  f.read("wrap", wrap);
  f.read("bold", bold);
  f.read("lineSpacing", lineSpacing);
  f.read("bestFit", bestFit);
  f.read("minFontSize", minFontSize);
  if (auto a = f.getString("alignment")) {
    // The order must match Align, since the index is cast straight to it: "MiddleCenter" is at
    // index 4, the value of Align::MiddleCenter.
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    bool found = false;
    for (int i = 0; i < 9; ++i)
      if (*a == names[i]) {
        alignment = static_cast<Align>(i);
        found = true;
      }
    if (!found) f.error("alignment: unknown alignment \"" + *a + "\"");
  }
}

}  // namespace qe
