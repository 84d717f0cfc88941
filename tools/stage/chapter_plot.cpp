/*
 * Paints a chapter's series into a fixed-size RGB image with a small built-in font.
 * DrawChapterPlot maps stage indices and shares to pixels through two lambdas that every later
 * step uses. Painting runs from back to front: title and grid, bars, lines with their markers,
 * axes, stage names, legend. Later steps overwrite earlier pixels, so their order decides what
 * stays visible.
 */
#include "chapter_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int kWidth = 1000, kHeight = 560;
// These leave a plot area of 740 by 450 pixels: 1000 - 70 - 190 and 560 - 50 - 60. The wide right
// margin holds the legend.
constexpr int kLeft = 70, kRight = 190, kTop = 50, kBottom = 60;  // margins around the plot area
// A 5 x 7 glyph therefore covers 10 by 14 pixels; the offsets of 7 and the 14-pixel legend
// swatches below rely on that height.
constexpr int kScale = 2;                                         // font pixels per glyph dot
constexpr uint32_t kBackground = 0xFFFFFF, kAxis = 0x202020, kGrid = 0xDDDDDD, kText = 0x202020;

// A 5 x 7 font of the characters the plot writes, one string per row, '#' for a dot.
const std::map<char, std::array<const char*, 7>>& Font() {
  // Built on the first call and shared by all later ones.
  static const std::map<char, std::array<const char*, 7>> font{
      {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
      {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
      {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
      {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
      {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
      {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
      {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
      {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
      {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
      {'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
      {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
      {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
      {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
      {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
      {'a', {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"}},
      {'b', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### "}},
      {'c', {"     ", "     ", " ### ", "#    ", "#    ", "#   #", " ### "}},
      {'d', {"    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"}},
      {'e', {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "}},
      {'f', {"  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "}},
      {'g', {"     ", " ####", "#   #", "#   #", " ####", "    #", " ### "}},
      {'h', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
      {'i', {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'l', {" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'m', {"     ", "     ", "## # ", "# # #", "# # #", "#   #", "#   #"}},
      {'n', {"     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
      {'o', {"     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},
      {'p', {"     ", "     ", "#### ", "#   #", "#### ", "#    ", "#    "}},
      {'r', {"     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "}},
      {'s', {"     ", "     ", " ####", "#    ", " ### ", "    #", "#### "}},
      {'t', {" #   ", " #   ", "###  ", " #   ", " #   ", " #  #", "  ## "}},
      {'u', {"     ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"}},
      {'v', {"     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "}},
      {'w', {"     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "}},
      {'y', {"     ", "     ", "#   #", "#   #", " ####", "    #", " ### "}},
      {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
  };
  return font;
}

// Each character takes six dots, five for the glyph and one for the gap, so "100%" is 4 * 6 * 2 =
// 48 pixels wide. The gap after the last character is counted too.
int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * 6 * kScale; }

// Characters the font lacks are left as a gap.
void DrawText(RgbImage& image, int x, int y, const std::string& text, uint32_t colour) {
  for (char ch : text) {
    if (const auto it = Font().find(ch); it != Font().end()) {
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
          if (it->second[row][col] == '#') image.FillRect(x + col * kScale, y + row * kScale, kScale, kScale, colour);
    }
    // Advancing outside the lookup is what keeps the gap for a missing character and makes the
    // drawn width agree with TextWidth.
    x += 6 * kScale;
  }
}

}  // namespace

// Values and stage names are matched by index. The slot width comes from the names alone, so a
// series must not have more values than there are names, or its points run into the legend margin.
RgbImage DrawChapterPlot(const std::string& title, const std::vector<std::string>& stageNames,
                         const std::vector<PlotSeries>& series) {
  RgbImage image(kWidth, kHeight, kBackground);
  const int plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // At least one slot, so an empty chapter does not divide by zero below.
  const int count = std::max<int>(static_cast<int>(stageNames.size()), 1);
  const double step = static_cast<double>(plotW) / count;
  // Centre of a stage's slot. With 20 stages a slot is 37 pixels wide, so stage 0 lies at 70 +
  // round(18.5) = 89.
  auto xOf = [&](int i) { return kLeft + static_cast<int>(std::lround(step * (i + 0.5))); };
  // Image rows grow downwards, so the height is subtracted from the bottom edge: 0.5 gives 50 +
  // 450 - 225 = 275. Values outside 0..1 are held at the edge of the plot.
  auto yOf = [&](double v) { return kTop + plotH - static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * plotH)); };

  DrawText(image, kLeft, 14, title, kText);
  for (int pct = 0; pct <= 100; pct += 25) {
    const int y = yOf(pct / 100.0);
    image.Line(kLeft, y, kLeft + plotW, y, kGrid);
    const std::string label = std::to_string(pct) + "%";
    // Right-aligned to end 8 pixels left of the axis, and raised by half a glyph to centre on the
    // grid line.
    DrawText(image, kLeft - 8 - TextWidth(label), y - 7, label, kText);
  }
  // Bars get their own pass, so they stay behind the lines wherever they stand in the list.
  // Several bar series share the same slots, a later one painting over an earlier one.
  for (const PlotSeries& s : series) {
    if (!s.asBars) continue;
    // Bars fill 60 % of a slot, 22 of 37 pixels with 20 stages, and keep at least 2 pixels when
    // slots get very narrow.
    const int barW = std::max(2, static_cast<int>(step * 0.6));
    for (size_t i = 0; i < s.values.size(); ++i) {
      // The clamp in yOf would turn a missing value into 0, so it has to be skipped before the
      // mapping.
      if (s.values[i] < 0) continue;
      const int top = yOf(s.values[i]);
      image.FillRect(xOf(static_cast<int>(i)) - barW / 2, top, barW, kTop + plotH - top, s.colour);
    }
  }
  // Lines drawn first are drawn thicker, so a line under another one still shows at its edges.
  int linesAfter =
      static_cast<int>(std::count_if(series.begin(), series.end(), [](const PlotSeries& s) { return !s.asBars; }));
  for (const PlotSeries& s : series) {
    if (s.asBars) continue;
    // The decrement comes first, so three lines get thicknesses 6, 4 and 2, and the last one drawn
    // is always 2.
    const int thickness = 2 + 2 * --linesAfter;
    // -1 means there is no previous point to join. Real positions start right of the left margin,
    // so none can equal it.
    int lastX = -1, lastY = -1;
    for (size_t i = 0; i < s.values.size(); ++i) {
      if (s.values[i] < 0) {
        // Breaks the line, so the points on either side of a missing value are not joined across
        // the gap.
        lastX = -1;
        continue;
      }
      const int x = xOf(static_cast<int>(i)), y = yOf(s.values[i]);
      if (lastX >= 0) image.Line(lastX, lastY, x, y, s.colour, thickness);
      // The square marker is centred on the point: thickness 2 gives 9 pixels, from x - 4 to x +
      // 4. It also keeps a value with no neighbours visible, as no line reaches it.
      image.FillRect(x - thickness / 2 - 3, y - thickness / 2 - 3, thickness + 7, thickness + 7, s.colour);
      lastX = x;
      lastY = y;
    }
  }
  // Drawn after the series, so bars and lines do not hide the axes.
  image.Line(kLeft, kTop, kLeft, kTop + plotH, kAxis, 2);
  image.Line(kLeft, kTop + plotH, kLeft + plotW, kTop + plotH, kAxis, 2);
  for (size_t i = 0; i < stageNames.size(); ++i) {
    const int x = xOf(static_cast<int>(i));
    // Every stage gets its tick, even when its name is left out below.
    image.Line(x, kTop + plotH, x, kTop + plotH + 5, kAxis);
    // Every stage when they fit, else every other one.
    if (count <= 24 || i % 2 == 0)
      DrawText(image, x - TextWidth(stageNames[i]) / 2, kTop + plotH + 12, stageNames[i], kText);
  }
  int legendY = kTop + 10;
  for (const PlotSeries& s : series) {
    // Entries follow the order of the series, bars included. Text starts at x = 856, which leaves
    // 144 pixels, room for 12 characters of a name.
    image.FillRect(kWidth - kRight + 20, legendY, 18, 14, s.colour);
    DrawText(image, kWidth - kRight + 46, legendY, s.name, kText);
    legendY += 28;
  }
  return image;
}
