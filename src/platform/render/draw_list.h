#pragma once
// The frame as a list of draw commands in screen pixels (origin top-left, y down), built from
// the engine's scenes without SDL. The SDL renderer paints it; tests read it directly, and the
// input side reuses the same object-to-screen maths for hit tests.
//
// Order: every active, enabled camera by increasing depth clears (when it clears with a solid
// colour) and draws what its culling mask sees: root canvases bound to it, world-space canvases
// and world sprites, sorted by sorting order, then scene load order, then tree order. Screen
// overlay canvases come last, over everything. With no camera at all everything is drawn
// through a default camera at the origin after a black clear.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/res/sprite.h"
#include "platform/ui/graphic.h"

namespace qe {

class Engine;
class Screen;

struct DrawVertex {
  Vec2 position;  // screen pixels
  Vec2 uv;        // texture coordinates, v = 0 at the picture's top row

  bool operator==(const DrawVertex&) const = default;
};

struct TextDraw {
  std::string text;  // UTF-8
  std::string font;  // as the label names it; empty: the default font
  bool bold = false;
  float pixelSize = 0;  // em size in screen pixels
  float lineSpacing = 1;
  Color color;
  Rect rect;           // the label's box in screen pixels before rotation
  float rotation = 0;  // degrees, clockwise on screen, about the box's centre
  Text::Align alignment = Text::Align::MiddleCenter;
  bool wrap = true;  // wrap at the box's width
  // Nothing of the letters is drawn outside this, in the same unrotated frame as `rect`: the
  // label's own box.
  Rect clip;
  // Above 0 (and below pixelSize): the text shrinks to the largest size from pixelSize down to
  // this that fits the box.
  float minPixelSize = 0;

  bool operator==(const TextDraw&) const = default;
};

struct DrawCommand {
  enum class Kind { Clear, Triangles, Text };
  Kind kind = Kind::Triangles;
  int objectId = 0;    // instance id of the object drawn (0 for clears)
  Color color;         // clear colour, or the tint of triangles and text
  SpritePtr sprite;    // triangles: the picture; null draws plain colour
  int firstIndex = 0;  // triangles: a range of DrawList::indices
  int indexCount = 0;
  int textIndex = -1;  // text: index into DrawList::texts

  bool operator==(const DrawCommand&) const = default;  // pictures by identity: they never change
};

struct DrawList {
  int width = 0, height = 0;  // the screen the commands are for
  std::vector<DrawCommand> commands;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<TextDraw> texts;

  // Equal lists paint equal pictures.
  bool operator==(const DrawList&) const = default;

  void clear();
  const TextDraw& text(const DrawCommand& c) const { return texts[c.textIndex]; }
  // The vertices of a triangles command, three per triangle.
  std::vector<DrawVertex> triangles(const DrawCommand& c) const;
};

// Fills `out` (reusing its storage) with this frame's commands.
void buildDrawList(Engine& engine, DrawList& out);

// Every enabled graphic of an active object in the order the frame draws them, back to front,
// including those that draw nothing (transparent, empty, zero-sized): what hit testing walks
// from the end. A graphic of a world canvas seen by two cameras is listed twice. The pointers
// are for use at once, before anything is created or destroyed.
void graphicsInDrawOrder(Engine& engine, std::vector<const Graphic*>& out);

// The matrix taking an object's local space to screen pixels, through the canvas or camera
// that draws it.
Affine screenMatrixOf(Engine& engine, const GameObject& object);
Affine screenMatrixOf(const GameObject& object);
// The axis-aligned bounds of an object's rectangle in screen pixels (origin top-left); for a
// world sprite its picture, for anything else a zero-sized rect at its position.
Rect screenRectOf(Engine& engine, const GameObject& object);
Rect screenRectOf(const GameObject& object);

}  // namespace qe
