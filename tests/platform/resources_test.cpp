/*
 * Writes small files into temporary folders and checks what comes back when they are loaded by
 * name through one or several roots: text, pictures, sounds and templates. A test that loads
 * pictures must hand over a decoder first; most use a fake one that counts its calls in
 * test::g_decodes, a counter shared by the whole test binary. Failed loads come back empty, and
 * lastError() then tells a missing file from a refused path or bad content. The length readers for
 * WAV and Ogg are also called directly, on bytes built in memory by the helpers Wav, OggPage and
 * VorbisId.
 */
#include <gtest/gtest.h>

#include "platform/res/ogg_info.h"
#include "platform/res/resources.h"
#include "platform/res/wav_info.h"
#include "platform/scene/scene_data.h"
#include "platform/sdl/image_codec.h"
#include "scene_test_support.h"

namespace qe {
namespace {

using test::TempDir;

std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The order of precedence, strongest first: an earlier root, then the exact name, then the name
// with an extension added. "Data/Plain" exists both ways in the first root, and the file without
// an extension wins.
TEST(Resources, ResolvesThroughTheRootsInOrder) {
  TempDir a, b;
  a.write("Tables/Both.txt", "from a");
  b.write("Tables/Both.txt", "from b");
  b.write("Tables/OnlyB.csv", "b,csv");
  a.write("Data/Plain", "no extension");
  a.write("Data/Plain.txt", "with extension");
  a.write("Data/Order.json", "json");
  a.write("Data/Order.txt", "txt");
  // A later root's exact name does not beat an earlier root's file with an extension.
  a.write("Data/Shadow.bytes", "a bytes");
  b.write("Data/Shadow", "b plain");
  Resources res({a.path(), b.path()});

  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"Tables/Both", "from a"},      {"Tables/OnlyB", "b,csv"},
      {"Data/Plain", "no extension"}, {"Data/Plain.txt", "with extension"},
      {"Data/Order", "txt"},  // the extensions' order: .txt first
      {"Data/Shadow", "a bytes"},
  };
  for (const Case& c : cases) {
    auto t = res.loadText(c.path);
    // Stops the test here, because the next line dereferences the result and an empty one must not
    // be read.
    ASSERT_TRUE(t) << c.path << ": " << res.lastError();
    EXPECT_EQ(*t, c.expected) << c.path;
  }
  EXPECT_FALSE(res.loadText("Tables/Missing"));
  EXPECT_NE(res.lastError().find("Tables/Missing"), std::string::npos);
  // "Tables" does exist under both roots, so a lookup that asked merely whether the path exists
  // would return the directory.
  EXPECT_FALSE(res.resolve("Tables", {".txt"})) << "a folder is not a resource";
}

TEST(Resources, RefusesPathsLeadingOutOfTheRoots) {
  TempDir outer;
  // A real file just outside the root: if "../secret" were followed and given .txt, it would be
  // found and the test would fail.
  outer.write("secret.txt", "secret");
  outer.write("assets/Tables/a..b.txt", "dots in a name are fine");
  Resources res({outer.file("assets")});

  // "Tables/../../secret" enters a folder before climbing out, and "Tables/.." ends at the root
  // itself, yet both are refused. An absolute path matters because joining one to a root with
  // std::filesystem drops the root.
  for (const char* path : {"../secret", "Tables/../../secret", "..", "/etc/passwd", "", "Tables/.."}) {
    EXPECT_FALSE(res.resolve(path, {".txt"})) << path;
    EXPECT_FALSE(res.loadText(path)) << path;
    // The word tells a refusal from a file that was merely not found; without this check, a path
    // that was followed and led nowhere would pass too.
    EXPECT_NE(res.lastError().find("refused"), std::string::npos) << path << ": " << res.lastError();
    EXPECT_FALSE(res.loadSprite(path)) << path;
    EXPECT_FALSE(res.loadAudio(path)) << path;
    EXPECT_FALSE(res.loadTemplate(path)) << path;
  }
  EXPECT_TRUE(res.loadAllSprites("../assets").empty());
  // Two dots are refused as a whole path component, not inside a name.
  EXPECT_TRUE(res.loadText("Tables/a..b"));
}

TEST(Resources, TextIsReadAsStoredAndLosesItsByteOrderMark) {
  TempDir a;
  // A hex escape runs on through every hex digit after it. These strings work because h, l and n
  // are not hex digits; a text starting with a to f would need a split literal.
  a.write("Tables/Bom.txt", "\xEF\xBB\xBFh\xC3\xA9llo\n");
  a.write("Tables/Plain.bytes", "\xEF\xBBno mark");
  Resources res({a.path()});

  auto bytes = res.loadBytes("Tables/Bom");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(text(*bytes), "\xEF\xBB\xBFh\xC3\xA9llo\n");
  EXPECT_EQ(res.loadText("Tables/Bom"), "h\xC3\xA9llo\n");
  EXPECT_EQ(res.loadText("Tables/Plain"), "\xEF\xBBno mark") << "half a mark is text";
}

TEST(Resources, SpritesAreDecodedOnceAndCachedWhileHeld) {
  TempDir a;
  a.write("Images/TileSets/A_00.png", "PNG 3x2");
  a.write("Images/Broken.png", "garbage");
  Resources res({a.path()});

  // The file exists, but no decoder is set yet. The failure is not remembered: the same name loads
  // below once there is a decoder.
  EXPECT_FALSE(res.loadSprite("Images/TileSets/A_00"));
  EXPECT_NE(res.lastError().find("decoder"), std::string::npos) << res.lastError();

  res.setImageDecoder(test::fakeDecode);
  // Other tests may have decoded pictures already in this process, so the count starts from zero
  // here.
  test::g_decodes = 0;
  SpritePtr s = res.loadSprite("Images/TileSets/A_00");
  ASSERT_TRUE(s) << res.lastError();
  EXPECT_EQ(s->name, "A_00");
  EXPECT_EQ(s->path, "Images/TileSets/A_00");
  EXPECT_EQ(s->width, 3);
  EXPECT_EQ(s->height, 2);
  ASSERT_TRUE(s->pixels);
  // Four bytes for each pixel, rows without padding: 3 x 2 x 4 = 24.
  EXPECT_EQ(s->pixels->rgba.size(), 3u * 2 * 4);
  EXPECT_EQ(res.loadSprite("Images/TileSets/A_00"), s);
  EXPECT_EQ(test::g_decodes, 1);

  EXPECT_FALSE(res.loadSprite("Images/Broken"));
  EXPECT_NE(res.lastError().find("not a picture"), std::string::npos) << res.lastError();
  EXPECT_FALSE(res.loadSprite("Images/Missing"));
  EXPECT_NE(res.lastError().find("Images/Missing"), std::string::npos) << res.lastError();

  // Held elsewhere: kept. Let go: dropped, and the next load decodes again.
  const int decodes = test::g_decodes;
  res.unloadUnused();
  EXPECT_EQ(res.loadSprite("Images/TileSets/A_00"), s);
  const Sprite* before = s.get();
  // The reference must go before unloadUnused(), or the sprite would count as held and stay
  // cached.
  s.reset();
  res.unloadUnused();
  SpritePtr again = res.loadSprite("Images/TileSets/A_00");
  ASSERT_TRUE(again);
  // The count proves the second decode. Comparing addresses could not, as a new sprite may be
  // given the memory of the freed one.
  EXPECT_EQ(test::g_decodes, decodes + 1);
  (void)before;
}

TEST(Resources, APicturesBorderComesFromTheFileBesideIt) {
  TempDir a, b;
  a.write("Images/Plain.png", "PNG 40x20");
  a.write("Images/Panel.png", "PNG 40x20");
  a.write("Images/Panel.png.json", R"({"border": [10, 5, 12, 3]})");
  // The settings are looked for next to the picture that was found, not through the roots again.
  b.write("Images/Elsewhere.png.json", R"({"border": [1, 1, 1, 1]})");  // no picture of its own
  a.write("Images/Elsewhere.png", "PNG 40x20");
  Resources res({a.path(), b.path()});
  res.setImageDecoder(test::fakeDecode);
  SpritePtr plain = res.loadSprite("Images/Plain"), panel = res.loadSprite("Images/Panel");
  ASSERT_TRUE(plain && panel) << res.lastError();
  EXPECT_TRUE(plain->border.empty());
  EXPECT_EQ(panel->border, (SpriteBorder{10, 5, 12, 3}));
  SpritePtr elsewhere = res.loadSprite("Images/Elsewhere");
  ASSERT_TRUE(elsewhere) << res.lastError();
  EXPECT_TRUE(elsewhere->border.empty()) << "settings in another root belong to another picture";

  // Broken settings fail the picture's load, naming the settings file and the fault.
  struct Case {
    // The borders on opposite sides are added and compared with the picture's size: 30 + 11 = 41
    // exceeds a width of 40, and 10 + 11 = 21 a height of 20. The last case holds the largest
    // signed 64-bit number twice, whose plain sum would overflow and might seem to fit.
    const char* json;
    const char* message;
  } cases[] = {
      {"{\"border\": [1, 2, 3", "expected a JSON object"},
      {"[1, 2, 3, 4]", "expected a JSON object"},
      {R"({"border": [1, 2, 3, 4], "pivot": [0, 0]})", "unknown key \"pivot\""},
      {R"({"border": [1, 2, 3]})", "expected [left, top, right, bottom]"},
      {R"({"border": [1, -2, 3, 4]})", "whole numbers"},
      {R"({"border": [1, 2.5, 3, 4]})", "whole numbers"},
      {R"({"border": [30, 0, 11, 0]})", "does not fit a picture of 40 x 20"},
      {R"({"border": [0, 10, 0, 11]})", "does not fit"},
      {R"({"border": [0, 9223372036854775807, 0, 9223372036854775807]})", "does not fit"},
  };
  // Numbers the pictures Bad0, Bad1 and so on, so that no case meets files or cached results of an
  // earlier one.
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Images/Bad" + std::to_string(n++);
    a.write(name + ".png", "PNG 40x20");
    a.write(name + ".png.json", c.json);
    EXPECT_FALSE(res.loadSprite(name)) << c.json;
    EXPECT_NE(res.lastError().find(name + ".png.json: "), std::string::npos) << res.lastError();
    EXPECT_NE(res.lastError().find(c.message), std::string::npos) << c.json << ": " << res.lastError();
  }
}

TEST(Resources, DecodesRealPngsThroughSdl) {
  TempDir a;
  PixelData px;
  px.width = 2;
  px.height = 1;
  // An opaque red pixel and a half transparent blue one. Blue must come back as 255 beside alpha
  // 128; premultiplied colour would give about 128.
  px.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
  std::filesystem::create_directories(a.file("Images"));
  std::string err;
  ASSERT_TRUE(sdl::savePng(px, a.file("Images/Pair.png"), err)) << err;
  Resources res({a.path()});
  res.setImageDecoder(sdl::decodeImage);

  SpritePtr s = res.loadSprite("Images/Pair");
  ASSERT_TRUE(s) << res.lastError();
  EXPECT_EQ(s->width, 2);
  EXPECT_EQ(s->height, 1);
  EXPECT_EQ(s->pixels->rgba, px.rgba);
}

TEST(Resources, FolderListingIsOrdinalOverAllRoots) {
  TempDir a, b;
  a.write("Images/Set/b.png", "PNG 1x1");
  a.write("Images/Set/A_2.png", "PNG 1x1");
  a.write("Images/Set/A_10.png", "PNG 1x1");
  a.write("Images/Set/notes.txt", "not a picture file");
  a.write("Images/Set/Sub/deep.png", "PNG 1x1");
  a.write("Images/Set/bad.png", "garbage");
  b.write("Images/Set/b.png", "PNG 9x9");  // the first root has its own b
  b.write("Images/Set/B.png", "PNG 1x1");
  b.write("Images/Set/a.png", "PNG 1x1");
  Resources res({a.path(), b.path()});
  res.setImageDecoder(test::fakeDecode);

  auto sprites = res.loadAllSprites("Images/Set");
  std::vector<std::string> names;
  for (auto& s : sprites) names.push_back(s->name);
  // Names sort by character code: capitals before small letters, and "A_10" before "A_2" because
  // '1' is less than '2'. The text file, the subfolder's picture and the broken picture are left
  // out without failing the rest.
  EXPECT_EQ(names, (std::vector<std::string>{"A_10", "A_2", "B", "a", "b"}));
  ASSERT_EQ(sprites.size(), 5u);
  EXPECT_EQ(sprites[4]->width, 1) << "b comes from the first root";
  EXPECT_EQ(sprites[0]->path, "Images/Set/A_10");
  EXPECT_EQ(res.loadSprite("Images/Set/A_10"), sprites[0]) << "listed sprites are cached";
  EXPECT_EQ(res.loadAllSprites("Images/Set/")[0], sprites[0]);
  EXPECT_TRUE(res.loadAllSprites("Images/Nothing").empty());
}

// A RIFF/WAVE file: "fmt " then "data", with optional chunks before the data.
struct Wav {
  uint32_t byteRate = 88200;  // 44100 Hz, 16-bit mono
  // What the header claims, kept apart from actualData, the bytes really there, so that a case can
  // make the two disagree.
  uint32_t declaredData = 88200;
  uint32_t actualData = 88200;
  bool fmt = true;
  std::string before;  // raw chunks between fmt and data
  size_t cutAt = std::string::npos;

  // Lowest byte first, as RIFF stores numbers, whatever the byte order of the machine.
  static std::string u32(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
  }
  static std::string u16(uint16_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
  // The sizes are written before the cut, so a shortened file still claims its full length.
  std::vector<uint8_t> bytes() const {
    std::string body = "WAVE";
    if (fmt) body += "fmt " + u32(16) + u16(1) + u16(1) + u32(44100) + u32(byteRate) + u16(2) + u16(16);
    body += before + "data" + u32(declaredData) + std::string(actualData, '\0');
    std::string all = "RIFF" + u32(uint32_t(body.size())) + body;
    if (cutAt < all.size()) all.resize(cutAt);
    return {all.begin(), all.end()};
  }
};

// The length is the smaller of declared and present data, divided by the byte rate: 88200 declared
// but 44100 present at 88200 a second gives 0.5. A cut at 24 leaves four bytes of the fmt chunk's
// content, short of the byte rate. With the huge chunk, a 32-bit position would wrap and step
// backwards.
TEST(Resources, WavLengthComesFromTheHeader) {
  struct Case {
    const char* name;
    Wav wav;
    float seconds;
  } cases[] = {
      {"one second", {}, 1.0f},
      {"stereo half second", {.byteRate = 176400}, 0.5f},
      {"odd chunk before the data is padded", {.before = "LIST" + Wav::u32(3) + "abc" + std::string(1, '\0')}, 1.0f},
      {"data cut short", {.actualData = 44100}, 0.5f},
      {"streamed size", {.declaredData = 0xFFFFFFFF, .actualData = 22050}, 0.25f},
      {"no fmt chunk", {.fmt = false}, 0},
      {"zero byte rate", {.byteRate = 0}, 0},
      {"cut inside fmt", {.cutAt = 24}, 0},
      {"huge chunk size", {.before = "LIST" + Wav::u32(0xFFFFFFF0)}, 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(wavLengthSeconds(c.wav.bytes()), c.seconds) << c.name;
  // The explicit 12 keeps the zero bytes; built from the bare literal, the string would end at the
  // first of them.
  for (std::string junk :
       {std::string(), std::string("RIFF"), std::string("RIFF\x04\0\0\0WAVX", 12), std::string("OggS and more bytes")})
    EXPECT_EQ(wavLengthSeconds({junk.begin(), junk.end()}), 0) << junk;
}

// Ogg pages as an encoder lays them out: the first holds the Vorbis identification header with
// the sample rate; the granule position of the last page that ends a packet counts the samples.
std::string OggPage(uint64_t granule, const std::string& payload) {
  // Builds a 28-byte header with a single segment, whose length is one byte. The payload must stay
  // below 255 bytes, since a segment of 255 means that the packet goes on.
  std::string p = "OggS";
  p += std::string(1, '\0') + std::string(1, '\0');
  for (int i = 0; i < 8; ++i) p += char(granule >> (8 * i));
  p += std::string(12, '\0');  // serial, sequence, checksum: not read
  p += char(1);
  p += char(payload.size());
  return p + payload;
}

// The rate sits at bytes 12 to 15 of the packet, lowest byte first, after the type, the name, the
// version and the channel count.
std::string VorbisId(uint32_t rate) {
  std::string id = std::string(1, '\1') + "vorbis" + std::string(4, '\0') + std::string(1, '\1');
  for (int i = 0; i < 4; ++i) id += char(rate >> (8 * i));
  return id + std::string(13, '\0');
}

// Seconds are the granule position divided by the rate: 22050 / 44100 = 0.5. A position of all
// ones means that no packet ends on the page, so the page before it counts. The page cut to 20
// bytes still holds its position of 44100, which would give 1.0 if an incomplete page were used.
// The cut at 35 keeps the name "vorbis" but loses the rate.
TEST(Resources, OggLengthComesFromTheLastPage) {
  const std::string id = OggPage(0, VorbisId(44100));
  const std::string audio = OggPage(22050, std::string(40, 'a'));
  struct Case {
    const char* name;
    std::string bytes;
    float seconds;
  } cases[] = {
      {"half a second", id + audio, 0.5f},
      {"the last page ends no packet", id + audio + OggPage(~uint64_t(0), "b"), 0.5f},
      {"at 22.05 kHz", OggPage(0, VorbisId(22050)) + audio, 1.0f},
      {"the last page cut short", id + audio + OggPage(44100, "c").substr(0, 20), 0.5f},
      {"headers only", id, 0},
      {"rate zero", OggPage(0, VorbisId(0)) + audio, 0},
      {"not Vorbis", OggPage(0, "OpusHead" + std::string(20, '\0')) + audio, 0},
      {"cut inside the identification", id.substr(0, 35), 0},
      {"a WAV", std::string("RIFF\x04\0\0\0WAVE", 12), 0},
      {"nothing", "", 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(oggLengthSeconds({c.bytes.begin(), c.bytes.end()}), c.seconds) << c.name;
}

TEST(Resources, AudioClipsCarryTheirBytesAndLength) {
  TempDir a;
  // The header still declares 88200 bytes, so the half second expected below comes from the data
  // present.
  const auto wav = Wav{.actualData = 44100}.bytes();
  a.write("Sounds/Touch.wav", std::string(wav.begin(), wav.end()));
  a.write("Sounds/Music.ogg", "OggS...");
  Resources res({a.path()});

  AudioClipPtr touch = res.loadAudio("Sounds/Touch");
  ASSERT_TRUE(touch) << res.lastError();
  EXPECT_EQ(touch->name, "Touch");
  EXPECT_EQ(touch->bytes, wav);
  EXPECT_FLOAT_EQ(touch->lengthSeconds, 0.5f);
  EXPECT_EQ(res.loadAudio("Sounds/Touch"), touch);
  AudioClipPtr music = res.loadAudio("Sounds/Music");
  ASSERT_TRUE(music);
  // An unreadable length does not fail the load: the clip is returned with a length of 0.
  EXPECT_EQ(music->lengthSeconds, 0);
  EXPECT_FALSE(res.loadAudio("Sounds/None"));
}

TEST(Resources, TemplatesAreParsedAndCached) {
  TempDir a;
  a.write("Templates/Box.json", R"({"object": {"name": "Box", "children": [{"name": "Lid"}]}})");
  a.write("Templates/Broken.json", R"({"object": {"name": "Box", "childs": []}})");
  a.write("Scenes/NotATemplate.json", R"({"objects": []})");
  Resources res({a.path()});

  auto box = res.loadTemplate("Templates/Box");
  ASSERT_TRUE(box) << res.lastError();
  EXPECT_EQ(box->root.props.name, "Box");
  ASSERT_EQ(box->root.children.size(), 1u);
  // The template keeps the full path on disk with its extension, unlike a sprite's path, which is
  // the resource name.
  EXPECT_EQ(box->file, a.file("Templates/Box.json"));
  EXPECT_EQ(res.loadTemplate("Templates/Box"), box);

  std::string err;
  // One string serves all three failures without being cleared; each check looks for different
  // text, so it passes only if the call wrote its own message.
  EXPECT_FALSE(res.loadTemplate("Templates/Broken", &err));
  EXPECT_NE(err.find(a.file("Templates/Broken.json") + ": Box: unknown key \"childs\""), std::string::npos) << err;
  EXPECT_FALSE(res.loadTemplate("Scenes/NotATemplate", &err));
  EXPECT_NE(err.find("a scene file"), std::string::npos) << err;
  EXPECT_FALSE(res.loadTemplate("Templates/None", &err));
  EXPECT_NE(err.find("Templates/None"), std::string::npos) << err;
}

}  // namespace
}  // namespace qe
