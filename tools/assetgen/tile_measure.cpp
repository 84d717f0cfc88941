// quenlode-tilemeasure [--min D] [--closest K] [--pick N] [--set DIR LETTER] [PICTURE.png...]
//
// How far apart the pictures of one tile set are at the size a phone shows them, for a player with
// full colour vision, in greyscale, and under the three colour-blindnesses. A player has to tell two
// tiles apart at a glance, so each picture is laid on the tile's face and shrunk to a few cells; two
// pictures are as far apart as the mean colour difference (CIELAB ΔE) of their cells.
//
// --set DIR LETTER measures the 23 pictures DIR/TileSet_<LETTER>00.png to 22. Prints the least distance of each view
// and the pair it belongs to (and the K closest pairs of the colour-blind views with --closest). With --min D it exits
// 1 when any view's least distance is under D, so that a test can keep a set that reads well from losing that. With
// --pick N it chooses, from more candidates, the N that are farthest apart (how set A was chosen): it drops, one at a
// time, a picture of the closest pair, measured in each view against that view's median pair distance so that no view's
// scale outweighs the others.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A tile is 95 design pixels of a 720-wide screen, so on a phone of 360 points it is about 47
// points, and its picture (66 of 96 pixels) about 32. At arm's length a glance resolves a
// picture into roughly a dozen details across, so 12 cells it is.
constexpr int kCells = 12;
// The tile face the pictures sit on (the cream top of Block_A).
constexpr std::array<float, 3> kFace = {1.0f, 0.98f, 0.92f};

using Rgb = std::array<float, 3>;
using Matrix = std::array<Rgb, 3>;

// Colour-blindness simulation in linear RGB, full severity (Machado, Oliveira and Fernandes, 2009).
constexpr Matrix kProtan = {
    {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeutan = {
    {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritan = {
    {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};

enum class View { Colour, Grey, Protan, Deutan, Tritan };
constexpr std::array<View, 5> kViews = {View::Colour, View::Grey, View::Protan, View::Deutan, View::Tritan};
const char* viewName(View v) {
  switch (v) {
    case View::Colour:
      return "colour";
    case View::Grey:
      return "greyscale";
    case View::Protan:
      return "protanopia";
    case View::Deutan:
      return "deuteranopia";
    case View::Tritan:
      return "tritanopia";
  }
  return "?";
}

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Linear sRGB (D65) to CIELAB.
Rgb linearToLab(Rgb c) {
  const float x = (0.4124f * c[0] + 0.3576f * c[1] + 0.1805f * c[2]) / 0.95047f;
  const float y = 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
  const float z = (0.0193f * c[0] + 0.1192f * c[1] + 0.9505f * c[2]) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Rgb apply(const Matrix& m, Rgb c) {
  Rgb r{};
  for (int i = 0; i < 3; ++i) r[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0f, 1.0f);
  return r;
}

// One picture as the player sees it in one view: kCells x kCells cells in CIELAB.
using Cells = std::vector<Rgb>;

struct Picture {
  std::string name;
  std::array<Cells, kViews.size()> views;
};

bool load(const std::filesystem::path& path, Picture& out) {
  SDL_Surface* raw = IMG_Load(path.string().c_str());
  if (!raw) {
    std::fprintf(stderr, "tilemeasure: cannot read %s: %s\n", path.string().c_str(), IMG_GetError());
    return false;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.name = path.stem().string();
  // Box-filter the picture, laid on the face, into cells (in linear light, as the eye mixes it).
  std::vector<Rgb> cells(kCells * kCells, Rgb{0, 0, 0});
  std::vector<int> counts(kCells * kCells, 0);
  const auto* px = static_cast<const Uint8*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = px + y * s->pitch + x * 4;
      const float a = p[3] / 255.0f;
      const int cell = (y * kCells / s->h) * kCells + x * kCells / s->w;
      for (int i = 0; i < 3; ++i) cells[cell][i] += toLinear(p[i] / 255.0f * a + kFace[i] * (1 - a));
      ++counts[cell];
    }
  SDL_FreeSurface(s);
  for (int i = 0; i < kCells * kCells; ++i)
    for (float& c : cells[i]) c /= float(std::max(counts[i], 1));
  for (size_t v = 0; v < kViews.size(); ++v) {
    Cells& lab = out.views[v];
    lab.reserve(cells.size());
    for (const Rgb& c : cells) {
      switch (kViews[v]) {
        case View::Colour:
          lab.push_back(linearToLab(c));
          break;
        case View::Grey:
          lab.push_back({linearToLab(c)[0], 0, 0});
          break;
        case View::Protan:
          lab.push_back(linearToLab(apply(kProtan, c)));
          break;
        case View::Deutan:
          lab.push_back(linearToLab(apply(kDeutan, c)));
          break;
        case View::Tritan:
          lab.push_back(linearToLab(apply(kTritan, c)));
          break;
      }
    }
  }
  return true;
}

float distance(const Cells& a, const Cells& b) {
  float sum = 0;
  for (size_t i = 0; i < a.size(); ++i)
    sum += std::sqrt((a[i][0] - b[i][0]) * (a[i][0] - b[i][0]) + (a[i][1] - b[i][1]) * (a[i][1] - b[i][1]) +
                     (a[i][2] - b[i][2]) * (a[i][2] - b[i][2]));
  return sum / float(a.size());
}

struct Pair {
  float d;
  size_t a, b;
};

// Every view's pair distances divided by the view's median: a worst pair over all views.
std::vector<std::vector<float>> scaledWorst(const std::vector<Picture>& pictures) {
  const size_t n = pictures.size();
  std::vector<std::vector<float>> worst(n, std::vector<float>(n, 1e9f));
  for (size_t v = 0; v < kViews.size(); ++v) {
    std::vector<float> all;
    std::vector<std::vector<float>> d(n, std::vector<float>(n, 0));
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b)
        all.push_back(d[a][b] = d[b][a] = distance(pictures[a].views[v], pictures[b].views[v]));
    std::nth_element(all.begin(), all.begin() + all.size() / 2, all.end());
    const float median = std::max(all[all.size() / 2], 1e-6f);
    for (size_t a = 0; a < n; ++a)
      for (size_t b = 0; b < n; ++b)
        if (a != b) worst[a][b] = std::min(worst[a][b], d[a][b] / median);
  }
  return worst;
}

// Drops pictures until `keep` remain: of the closest pair, the one whose next-closest is closer.
std::vector<size_t> pick(const std::vector<Picture>& pictures, size_t keep) {
  const auto worst = scaledWorst(pictures);
  std::vector<size_t> left(pictures.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  auto nearest = [&](size_t a, size_t skip) {
    float best = 1e9f;
    for (size_t b : left)
      if (b != a && b != skip) best = std::min(best, worst[a][b]);
    return best;
  };
  while (left.size() > keep) {
    size_t ia = 0, ib = 1;
    for (size_t i = 0; i < left.size(); ++i)
      for (size_t j = i + 1; j < left.size(); ++j)
        if (worst[left[i]][left[j]] < worst[left[ia]][left[ib]]) ia = i, ib = j;
    const size_t a = left[ia], b = left[ib];
    left.erase(left.begin() + long(nearest(a, b) < nearest(b, a) ? ia : ib));
  }
  return left;
}

}  // namespace

int main(int argc, char** argv) {
  float minimum = -1;
  int closest = 0;
  size_t keep = 0;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--min" && i + 1 < argc) {
      minimum = std::strtof(argv[++i], nullptr);
    } else if (arg == "--set" && i + 2 < argc) {
      const std::filesystem::path dir = argv[++i];
      const std::string letter = argv[++i];
      for (int k = 0; k < 23; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "TileSet_%s%02d.png", letter.c_str(), k);
        files.push_back(dir / name);
      }
    } else if (arg == "--pick" && i + 1 < argc) {
      keep = size_t(std::atoi(argv[++i]));
    } else if (arg == "--closest" && i + 1 < argc) {
      closest = std::atoi(argv[++i]);
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.size() < 2) {
    std::fprintf(
        stderr, "usage: quenlode-tilemeasure [--min D] [--closest K] [--pick N] [--set DIR LETTER] [PICTURE.png...]\n");
    return 2;
  }
  std::vector<Picture> pictures(files.size());
  for (size_t i = 0; i < files.size(); ++i)
    if (!load(files[i], pictures[i])) return 2;
  if (keep >= 2 && keep < pictures.size()) {
    std::vector<Picture> kept;
    for (size_t i : pick(pictures, keep)) kept.push_back(pictures[i]);
    pictures = std::move(kept);
    std::printf("picked:");
    for (const Picture& p : pictures) std::printf(" %s", p.name.c_str());
    std::printf("\n");
  }

  bool tooClose = false;
  for (size_t v = 0; v < kViews.size(); ++v) {
    std::vector<Pair> pairs;
    for (size_t a = 0; a < pictures.size(); ++a)
      for (size_t b = a + 1; b < pictures.size(); ++b)
        pairs.push_back({distance(pictures[a].views[v], pictures[b].views[v]), a, b});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.d < y.d; });
    const Pair& least = pairs.front();
    std::printf("%-13s least %6.2f  %s ~ %s\n", viewName(kViews[v]), least.d, pictures[least.a].name.c_str(),
                pictures[least.b].name.c_str());
    for (int k = 1; k < closest && k < int(pairs.size()); ++k)
      std::printf("%-13s       %6.2f  %s ~ %s\n", "", pairs[k].d, pictures[pairs[k].a].name.c_str(),
                  pictures[pairs[k].b].name.c_str());
    if (minimum >= 0 && least.d < minimum) tooClose = true;
  }
  if (tooClose) std::printf("tilemeasure: some pictures are closer than %.2f\n", minimum);
  return tooClose ? 1 : 0;
}
