#include "platform/sdl/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/fonts.h"

namespace qe::sdl {
namespace {

// Beyond this a surface is more memory than any label on a phone screen needs.
constexpr int kMaxSurfaceSide = 8192;

struct Glyph {
  char32_t cp;
  int begin, end;  // bytes in the cleaned text
  bool emoji;
  float advance;
};

// Decodes UTF-8, replacing every malformed sequence with U+FFFD so that what reaches
// SDL_ttf is always valid. `clean` receives the repaired text the glyphs point into.
std::vector<Glyph> decode(const std::string& s, std::string& clean) {
  std::vector<Glyph> out;
  clean.clear();
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b0 : len == 2 ? b0 & 0x1F : len == 3 ? b0 & 0x0F : b0 & 0x07;
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      ok = (b >> 6) == 2;
      cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= kMinForLength[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    const int begin = static_cast<int>(clean.size());
    if (ok) {
      clean.append(s, i, len);
      i += len;
    } else {
      clean += "\xEF\xBF\xBD";
      cp = 0xFFFD;
      i += 1;
    }
    out.push_back({cp, begin, static_cast<int>(clean.size()), false, 0});
  }
  return out;
}

// Joiners, variation selectors, skin tones and tags belong to the emoji before them.
bool joinsPrevious(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F) || cp == 0x20E3;
}

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

class Layout {
 public:
  Layout(TTF_Font* main, TTF_Font* emoji, const std::string& text, const TextStyle& style)
      : main_(main), emoji_(emoji), style_(style) {
    glyphs_ = decode(text, clean_);
    emojiScale_ = emoji_ ? float(TTF_FontHeight(main_)) / float(std::max(1, TTF_FontHeight(emoji_))) : 1;
    for (size_t i = 0; i < glyphs_.size(); ++i) {
      Glyph& g = glyphs_[i];
      if (g.cp == '\n' || g.cp == '\r') continue;
      if (i > 0 && joinsPrevious(g.cp))
        g.emoji = glyphs_[i - 1].emoji;
      else
        g.emoji = emoji_ && !TTF_GlyphIsProvided32(main_, g.cp) && TTF_GlyphIsProvided32(emoji_, g.cp);
      hasEmoji_ = hasEmoji_ || g.emoji;
      g.advance = width(static_cast<int>(i), static_cast<int>(i) + 1);
    }
  }

  bool hasEmoji() const { return hasEmoji_; }

  // Lines as glyph ranges: paragraphs split at line breaks, then wrapped.
  std::vector<std::pair<int, int>> lines() const {
    std::vector<std::pair<int, int>> out;
    const int n = static_cast<int>(glyphs_.size());
    int p = 0;
    while (p <= n) {
      int e = p;
      while (e < n && glyphs_[e].cp != '\n') ++e;
      int trimmedEnd = e;
      if (trimmedEnd > p && glyphs_[trimmedEnd - 1].cp == '\r') --trimmedEnd;  // "\r\n"
      wrap(p, trimmedEnd, out);
      p = e + 1;
    }
    return out;
  }

  // The true width of a range as SDL_ttf shapes it, run by run.
  float width(int a, int b) const {
    float w = 0;
    forRuns(a, b, [&](TTF_Font* f, bool emoji, const std::string& s) {
      int tw = 0, th = 0;
      if (TTF_SizeUTF8(f, s.c_str(), &tw, &th) == 0) w += emoji ? tw * emojiScale_ : float(tw);
    });
    return w;
  }

  // One line drawn into a new surface (null when empty).
  SDL_Surface* renderLine(int a, int b, int height) const {
    const int w = std::min(kMaxSurfaceSide, static_cast<int>(std::ceil(width(a, b))));
    if (w <= 0) return nullptr;
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, w, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!line) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color ink = hasEmoji_ ? SDL_Color{style_.color.r, style_.color.g, style_.color.b, 255} : white;
    int x = 0;
    forRuns(a, b, [&](TTF_Font* f, bool emoji, const std::string& s) {
      SDL_Surface* run = TTF_RenderUTF8_Blended(f, s.c_str(), emoji ? white : ink);
      if (!run) return;
      SDL_Rect at{x, 0, run->w, std::min(run->h, height)};
      if (emoji) {
        // Emoji come as one large bitmap size: scale the run down to the line.
        at.w = std::max(1, static_cast<int>(std::lround(run->w * emojiScale_)));
        at.h = std::max(1, std::min(height, static_cast<int>(std::lround(run->h * emojiScale_))));
        if (SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
          SDL_Surface* src = run->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? run
                                 : SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
          if (src && SDL_SoftStretchLinear(src, nullptr, scaled, nullptr) == 0) blit(scaled, line, at);
          if (src && src != run) SDL_FreeSurface(src);
          SDL_FreeSurface(scaled);
        }
      } else {
        blit(run, line, at);
      }
      x += at.w;
      SDL_FreeSurface(run);
    });
    return line;
  }

 private:
  // Greedy wrapping by words; a word wider than the line is cut between letters. Spaces that
  // end a line take no room and those that would start the next are dropped.
  void wrap(int a, int b, std::vector<std::pair<int, int>>& out) const {
    const float limit = float(style_.wrapWidth);
    if (style_.wrapWidth <= 0 || a >= b) {
      out.emplace_back(a, b);
      return;
    }
    int start = a;
    while (start < b) {
      float lineW = 0, pendingSpace = 0;
      int end = start, i = start;
      while (i < b) {
        int wordEnd = i;
        float wordW = 0;
        while (wordEnd < b && !isSpace(glyphs_[wordEnd].cp)) wordW += glyphs_[wordEnd++].advance;
        if (end > start && lineW + pendingSpace + wordW > limit) break;
        if (end == start && wordW > limit) {  // cut a long word, keeping at least one letter
          int c = i + 1;
          float w = glyphs_[i].advance;
          while (c < wordEnd && w + glyphs_[c].advance <= limit) w += glyphs_[c++].advance;
          end = c;
          break;
        }
        lineW += pendingSpace + wordW;
        pendingSpace = 0;
        end = wordEnd;
        i = wordEnd;
        while (i < b && isSpace(glyphs_[i].cp)) pendingSpace += glyphs_[i++].advance;
      }
      out.emplace_back(start, end);
      start = end;
      while (start < b && isSpace(glyphs_[start].cp)) ++start;
    }
  }

  template <class F>
  void forRuns(int a, int b, F&& f) const {
    int i = a;
    while (i < b) {
      while (i < b && glyphs_[i].cp == '\r') ++i;
      if (i >= b) break;
      const bool emoji = glyphs_[i].emoji;
      int j = i;
      while (j < b && glyphs_[j].emoji == emoji && glyphs_[j].cp != '\r') ++j;
      f(emoji ? emoji_ : main_, emoji, clean_.substr(glyphs_[i].begin, glyphs_[j - 1].end - glyphs_[i].begin));
      i = j;
    }
  }

  static void blit(SDL_Surface* src, SDL_Surface* dst, SDL_Rect at) {
    // Runs sit side by side: copy them as they are rather than blending onto transparency,
    // which would darken the letters' soft edges.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_Rect srcRect{0, 0, at.w, at.h};
    SDL_BlitSurface(src, &srcRect, dst, &at);
  }

  TTF_Font* main_;
  TTF_Font* emoji_;
  const TextStyle& style_;
  std::string clean_;
  std::vector<Glyph> glyphs_;
  float emojiScale_ = 1;
  bool hasEmoji_ = false;
};

}  // namespace

namespace {

// The vertical metrics of a block of lines, as rasterizeText stacks them.
struct Block {
  int lineHeight = 1;
  int step = 1;   // from one line's top to the next
  int count = 0;  // lines kept: a block taller than a surface may be is cut
  int height() const { return count > 0 ? (count - 1) * step + lineHeight : 0; }
};

Block stack(TTF_Font* main, const TextStyle& style, size_t lines) {
  Block b;
  b.lineHeight = std::max(1, TTF_FontHeight(main));
  const float spacing = std::isfinite(style.lineSpacing) ? std::clamp(style.lineSpacing, 0.0f, 10.0f) : 1.0f;
  b.step = static_cast<int>(std::lround(TTF_FontLineSkip(main) * spacing));
  while (size_t(b.count) < lines && (b.count > 0 ? b.count * b.step : 0) + b.lineHeight <= kMaxSurfaceSide) ++b.count;
  return b;
}

// Lays the text out in its font and stacks its lines, then hands both to `use`; an empty text,
// a size below one pixel or a missing font give `empty`.
template <class T, class Use>
T withLayout(FontLibrary& fonts, const std::string& utf8, const TextStyle& style, T empty, Use use) {
  if (utf8.empty() || style.pixelSize < 1) return empty;
  TTF_Font* main = fonts.font(style.font, style.bold, style.pixelSize);
  if (!main) return empty;
  Layout layout(main, fonts.emoji(), utf8, style);
  const auto lines = layout.lines();
  return use(layout, lines, stack(main, style, lines.size()));
}

}  // namespace

TextExtent measureText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style) {
  return withLayout(fonts, utf8, style, TextExtent{}, [](Layout& layout, const auto& lines, const Block& block) {
    TextExtent out;
    for (int i = 0; i < block.count; ++i) {
      const int w =
          std::min(kMaxSurfaceSide, static_cast<int>(std::ceil(layout.width(lines[i].first, lines[i].second))));
      out.width = std::max(out.width, w);
    }
    out.height = out.width > 0 ? block.height() : 0;
    return out;
  });
}

int fitPixelSize(FontLibrary& fonts, const std::string& utf8, TextStyle style, float boxWidth, float boxHeight,
                 int minPixelSize) {
  const int largest = style.pixelSize;
  const int smallest = std::clamp(minPixelSize, 1, std::max(1, largest));
  auto fits = [&](int size) {
    style.pixelSize = size;
    const TextExtent e = measureText(fonts, utf8, style);
    return e.width <= boxWidth && e.height <= boxHeight;
  };
  if (largest <= smallest || fits(largest)) return largest;
  // Bigger letters take more room, so the sizes that fit are those up to some size: find the
  // largest by halving the range between one that fits and one that does not.
  if (!fits(smallest)) return smallest;
  int lo = smallest, hi = largest;  // fits(lo), !fits(hi)
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

RasterText rasterizeText(FontLibrary& fonts, const std::string& utf8, const TextStyle& style) {
  return withLayout(fonts, utf8, style, RasterText{}, [&style](Layout& layout, const auto& lines, const Block& block) {
    RasterText out;
    const int lineHeight = block.lineHeight, step = block.step, count = block.count;

    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (int i = 0; i < count; ++i) {
      SDL_Surface* s = layout.renderLine(lines[i].first, lines[i].second, lineHeight);
      rendered.push_back(s);
      if (s) width = std::max(width, s->w);
    }
    const int height = block.height();
    if (width > 0 && height > 0)
      out.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < count; ++i) {
      SDL_Surface* s = rendered[i];
      if (!s) continue;
      if (out.surface) {
        const int x = style.align == 1 ? (width - s->w) / 2 : style.align == 2 ? width - s->w : 0;
        SDL_Rect at{x, i * step, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, i > 0 && step < lineHeight ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, out.surface, &at);
      }
      SDL_FreeSurface(s);
    }
    out.colorBaked = layout.hasEmoji();
    return out;
  });
}

}  // namespace qe::sdl
