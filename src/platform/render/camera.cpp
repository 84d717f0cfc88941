/*
 * Fills the settings of cameras, lights and world sprites by field name from the FieldReader
 * handed to each.
 */
#include "platform/render/camera.h"

#include "platform/scene/field_reader.h"

namespace qe {

void Camera::readFields(const FieldReader& f) {
  f.read("orthographicSize", orthographicSize);
  f.read("depth", depth);
  f.read("backgroundColor", backgroundColor);
  // An unknown name is reported and leaves clearFlags as it was.
  if (auto c = f.getString("clearFlags")) {
    if (*c == "SolidColor")
      clearFlags = ClearFlags::SolidColor;
    else if (*c == "Nothing")
      clearFlags = ClearFlags::Nothing;
    else
      f.error("clearFlags: unknown clear flags \"" + *c + "\"");
  }
  // The cast turns -1 into a mask with every bit set, so all layers.
  if (auto m = f.getInt("cullingMask")) cullingMask = static_cast<unsigned>(*m);
}

void Light::readFields(const FieldReader& f) {
  f.read("directional", directional);
  f.read("shadows", shadows);
}

void SpriteRenderer::readFields(const FieldReader& f) {
  // Without this field the current sprite is kept.
  if (f.has("sprite")) sprite = f.getSprite("sprite");
  f.read("color", color);
  f.read("sortingOrder", sortingOrder);
}

}  // namespace qe
