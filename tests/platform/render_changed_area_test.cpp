// The part of the screen where two frames can differ, from their draw lists: every command that
// differs counts with its old and its new place; a new clear, size or command count is the whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/changed_area.h"

namespace {

using qe::DrawCommand;
using qe::DrawList;

// One axis-aligned quad per (x, y, size), a text label where asked.
struct Quad {
  float x, y, size;
};

DrawList Frame(std::initializer_list<Quad> quads, const std::string& text = "", qe::Rect textBox = {}) {
  DrawList l;
  l.width = 720;
  l.height = 1280;
  DrawCommand clear;
  clear.kind = DrawCommand::Kind::Clear;
  l.commands.push_back(clear);
  for (const Quad& q : quads) {
    DrawCommand c;
    c.firstIndex = static_cast<int>(l.indices.size());
    const int base = static_cast<int>(l.vertices.size());
    l.vertices.push_back({{q.x, q.y}, {0, 0}});
    l.vertices.push_back({{q.x + q.size, q.y}, {1, 0}});
    l.vertices.push_back({{q.x + q.size, q.y + q.size}, {1, 1}});
    l.vertices.push_back({{q.x, q.y + q.size}, {0, 1}});
    for (int i : {0, 1, 2, 0, 2, 3}) l.indices.push_back(base + i);
    c.indexCount = 6;
    l.commands.push_back(c);
  }
  if (!text.empty()) {
    qe::TextDraw t;
    t.text = text;
    t.rect = t.clip = textBox;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.textIndex = 0;
    l.texts.push_back(t);
    l.commands.push_back(c);
  }
  return l;
}

TEST(ChangedArea, BoundsOfWhatMovedBothWhereItWasAndWhereItIs) {
  qe::Rect area;
  // One of two quads moves right: from x 100 to 140, 50 high, 2 pixels of margin around.
  ASSERT_TRUE(qe::changedArea(Frame({{100, 200, 50}, {400, 600, 50}}), Frame({{140, 200, 50}, {400, 600, 50}}), area));
  EXPECT_EQ(area, (qe::Rect{98, 198, 94, 54}));
  // Nothing differs: nothing to paint.
  ASSERT_TRUE(qe::changedArea(Frame({{100, 200, 50}}), Frame({{100, 200, 50}}), area));
  EXPECT_EQ(area.w * area.h, 0);
  // A new text in the same box: the box.
  ASSERT_TRUE(qe::changedArea(Frame({}, "12", {10, 20, 100, 40}), Frame({}, "11", {10, 20, 100, 40}), area));
  EXPECT_EQ(area, (qe::Rect{8, 18, 104, 44}));
  // A quad at the edge: held to the screen.
  ASSERT_TRUE(qe::changedArea(Frame({{-30, -30, 50}}), Frame({{-20, -30, 50}}), area));
  EXPECT_EQ(area, (qe::Rect{0, 0, 32, 22}));
}

TEST(ChangedArea, AnotherSizeCountOrClearIsTheWholeScreen) {
  qe::Rect area;
  DrawList smaller = Frame({{100, 200, 50}});
  smaller.width = 540;
  EXPECT_FALSE(qe::changedArea(Frame({{100, 200, 50}}), smaller, area));
  EXPECT_FALSE(qe::changedArea(Frame({{100, 200, 50}}), Frame({{100, 200, 50}, {300, 200, 50}}), area));
  DrawList red = Frame({{100, 200, 50}});
  red.commands[0].color = qe::Color(1, 0, 0);
  EXPECT_FALSE(qe::changedArea(Frame({{100, 200, 50}}), red, area));
}

}  // namespace
