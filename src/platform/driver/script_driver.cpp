#include "platform/driver/script_driver.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/core/component.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/io/safe_file.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace qe {
namespace {

using Json = nlohmann::ordered_json;

struct VerbInfo {
  int minArgs, maxArgs;
  bool restIsOneArg;  // the text after the verb (or after the first argument) is kept whole
};

const std::map<std::string, VerbInfo, std::less<>>& verbs() {
  static const std::map<std::string, VerbInfo, std::less<>> v = {
      {"wait", {1, 1, false}},          {"frames", {1, 1, false}},
      {"tap", {2, 2, false}},           {"press", {2, 2, false}},
      {"move", {2, 2, false}},          {"release", {2, 2, false}},
      {"tapobj", {1, 1, false}},        {"key", {1, 1, false}},
      {"type", {1, 1, true}},           {"shot", {1, 1, false}},
      {"dump", {1, 1, false}},          {"expect-scene", {1, 1, false}},
      {"expect-active", {1, 1, false}}, {"expect-inactive", {1, 1, false}},
      {"expect-text", {2, 2, true}},    {"quit", {0, 0, false}},
      {"autoplay", {1, 2, false}},
  };
  return v;
}

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole text as one number of that type, nothing before or after it.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Caps no real script needs, so a typo (or inf) fails at once instead of running for ever:
// an hour of game time is far beyond any scripted scene, and 3.6 million frames are an hour at
// the shortest fixed step the game takes (1/1000 s). Coordinates may lie off the design area
// (a tap there hits nothing) but within a range that stays exact to a pixel as screen pixels.
constexpr double kMaxWaitSeconds = 3600;
constexpr int64_t kMaxFrames = 3'600'000;
constexpr double kMaxCoordinate = 100'000;
// A stage holds at most ten layers of 72 cells plus two extra tiles, and every tap takes one of
// them off the board: ten thousand taps are far beyond any play, yet end a runaway one.
constexpr int64_t kMaxAutoplayTaps = 10'000;
// The longest the game may stay busy between two taps: a flight takes under a second, the triple
// test half a second, the fly-in one second and a result panel about one more. A stage that is
// still busy after this much real time is stuck (paused, or waiting on a panel nobody closes).
constexpr double kMaxSettleSeconds = 30;
// The longest script read. The scripts we write are a few hundred lines of a few dozen bytes; a
// million lines of taps and waits would run for hours. Anything larger is not a script (a log,
// an image, a device named by mistake) and is refused before it fills the memory.
constexpr size_t kMaxScriptBytes = size_t{16} << 20;
constexpr int kMaxScriptLines = 1'000'000;

// A script line holds one line of text; "\\n" in an expected text stands for a line break.
std::string withLineBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// The keys a script may press: the device back key, the editor's undo, and the two that end and
// correct a text entry.
std::optional<Key> keyNamed(const std::string& name) {
  if (name == "back") return Key::Back;
  if (name == "undo") return Key::Undo;
  if (name == "return") return Key::Return;
  if (name == "backspace") return Key::Backspace;
  return std::nullopt;
}

std::string lineError(const ScriptCommand& c, const std::string& what) {
  return "script line " + std::to_string(c.line) + ": " + what;
}

// The number in argument i of c within [lo, hi]; false with the command, line and range in error.
bool numberArg(const ScriptCommand& c, size_t i, double lo, double hi, const char* what, double& out,
               std::string& error) {
  if (parseWhole(c.args[i], out) && std::isfinite(out) && out >= lo && out <= hi) return true;
  error = lineError(c, fmt::format("{}: expected {} from {} to {}, got \"{}\"", c.verb, what, lo, hi, c.args[i]));
  return false;
}

bool frameCountArg(const ScriptCommand& c, int64_t& out, std::string& error) {
  if (parseWhole(c.args[0], out) && out >= 0 && out <= kMaxFrames) return true;
  error = lineError(
      c, fmt::format("{}: expected a whole number of frames from 0 to {}, got \"{}\"", c.verb, kMaxFrames, c.args[0]));
  return false;
}

// The optional MAX_TAPS of autoplay (kMaxAutoplayTaps when left out).
bool maxTapsArg(const ScriptCommand& c, int64_t& out, std::string& error) {
  out = kMaxAutoplayTaps;
  if (c.args.size() < 2) return true;
  if (parseWhole(c.args[1], out) && out >= 0 && out <= kMaxAutoplayTaps) return true;
  error = lineError(c, fmt::format("autoplay: expected a whole number of taps from 0 to {}, got \"{}\"",
                                   kMaxAutoplayTaps, c.args[1]));
  return false;
}

// The numeric arguments of a command, checked when the script is read so a bad one stops the run
// before it starts.
bool checkNumbers(const ScriptCommand& c, std::string& error) {
  double unused = 0;
  if (c.verb == "wait") return numberArg(c, 0, 0, kMaxWaitSeconds, "seconds", unused, error);
  if (c.verb == "frames") {
    int64_t n = 0;
    return frameCountArg(c, n, error);
  }
  if (c.verb == "tap" || c.verb == "press" || c.verb == "move" || c.verb == "release") {
    return numberArg(c, 0, -kMaxCoordinate, kMaxCoordinate, "a design x", unused, error) &&
           numberArg(c, 1, -kMaxCoordinate, kMaxCoordinate, "a design y", unused, error);
  }
  if (c.verb == "autoplay") {
    int64_t taps = 0;
    return maxTapsArg(c, taps, error);
  }
  return true;
}

std::string phaseName(AutoplayPort::Phase phase) {
  switch (phase) {
    case AutoplayPort::Phase::kBusy:
      return "busy";
    case AutoplayPort::Phase::kReady:
      return "at rest";
    case AutoplayPort::Phase::kWon:
      return "won";
    case AutoplayPort::Phase::kLost:
      return "lost";
    case AutoplayPort::Phase::kNoStage:
      return "no stage in play";
  }
  return "?";
}

// Design pixels to screen pixels.
Vec2 toScreen(Engine& e, float x, float y) { return e.screen().designToScreen({x, y}); }

Json rectJson(Engine& e, const GameObject& o) {
  const Rect r = screenRectOf(o);
  const Vec2 a = e.screen().screenToDesign(r.min());
  const Vec2 b = e.screen().screenToDesign(r.max());
  auto round2 = [](float v) { return std::round(v * 100) / 100; };  // stable text across runs
  return Json::array({round2(a.x), round2(a.y), round2(b.x - a.x), round2(b.y - a.y)});
}

Json objectJson(Engine& e, const GameObject& o) {
  Json j;
  j["name"] = o.name();
  j["active"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  j["rect"] = rectJson(e, o);
  Json comps = Json::array();
  for (auto& c : o.components()) comps.push_back(std::string(c->typeName()));
  j["components"] = comps;
  if (auto* img = o.getComponent<Image>()) {
    Json im;
    im["sprite"] = img->sprite ? Json(img->sprite->path) : Json(nullptr);
    im["color"] = Json::array({img->color.r, img->color.g, img->color.b, img->color.a});
    im["fill"] = img->fillAmount;
    j["image"] = im;
  }
  if (auto* t = o.getComponent<Text>()) j["text"] = t->text;
  Json kids = Json::array();
  for (auto& ch : o.children()) kids.push_back(objectJson(e, *ch));
  j["children"] = kids;
  return j;
}

Json rootsJson(Engine& e, const Scene& s) {
  Json arr = Json::array();
  for (auto& r : s.roots()) arr.push_back(objectJson(e, *r));
  return arr;
}

// A screenshot or dump goes into a folder that is there: a typo in its path fails the run
// instead of leaving new folders where nobody looks for them.
bool folderIsThere(const std::string& path, std::string& error) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || std::filesystem::exists(folder, ec)) return true;
  error = "cannot write " + path + ": there is no folder " + folder.string();
  return false;
}

bool writeFile(const std::string& path, const std::string& text, std::string& error) {
  const io::WriteResult written = io::writeFile(path, text);
  if (!written) error = written.error;
  return written.ok;
}

}  // namespace

bool ScriptDriver::parse(const std::string& text, std::string& error) {
  commands_.clear();
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    if (++lineNo > kMaxScriptLines) {
      error = fmt::format("script line {}: expected at most {} lines, got more", lineNo, kMaxScriptLines);
      return false;
    }
    std::string line = raw;
    // Editors may put a UTF-8 byte-order mark in front of the first line; it is no part of it.
    if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    if (const size_t hash = line.find('#');
        hash != std::string::npos && line.rfind("type", 0) != 0 && line.rfind("expect-text", 0) != 0)
      line = line.substr(0, hash);
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand c;
    c.line = lineNo;
    const size_t sp = line.find_first_of(" \t");
    c.verb = line.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
    auto it = verbs().find(c.verb);
    if (it == verbs().end()) {
      error = lineError(c, "unknown command \"" + c.verb + "\"");
      return false;
    }
    const VerbInfo& info = it->second;
    if (info.restIsOneArg && info.maxArgs == 1) {
      if (!rest.empty()) c.args.push_back(rest);
    } else if (info.restIsOneArg) {
      const size_t s2 = rest.find_first_of(" \t");
      if (!rest.empty()) c.args.push_back(rest.substr(0, s2));
      if (s2 != std::string::npos) c.args.push_back(trim(rest.substr(s2)));
    } else {
      std::istringstream words(rest);
      for (std::string w; words >> w;) c.args.push_back(w);
    }
    if (int(c.args.size()) < info.minArgs || int(c.args.size()) > info.maxArgs) {
      error = lineError(c, "\"" + c.verb + "\" takes " + std::to_string(info.minArgs) +
                               (info.maxArgs != info.minArgs ? " to " + std::to_string(info.maxArgs) : "") +
                               " argument(s)");
      return false;
    }
    if (!checkNumbers(c, error)) return false;
    if (c.verb == "autoplay" && autoplay_ && !autoplay_->knowsPolicy(c.args[0])) {
      error = lineError(c, "autoplay: expected a player (" + autoplay_->policies() + "), got \"" + c.args[0] + "\"");
      return false;
    }
    commands_.push_back(std::move(c));
  }
  return true;
}

bool ScriptDriver::load(const std::string& path, std::string& error) {
  // Plain reads of at most one byte past the cap: a device (/dev/zero) or a pipe that never
  // ends must be refused, not read until memory runs out.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot read script " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = "cannot read script " + path + ": it is a device or a folder, not a script file";
    return false;
  }
  std::string text;
  char buffer[64 * 1024];
  bool failed = false;
  while (text.size() <= kMaxScriptBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  const int why = errno;
  ::close(fd);
  if (failed) {
    error = "cannot read script " + path + ": " + std::strerror(why);
    return false;
  }
  if (text.size() > kMaxScriptBytes) {
    error = fmt::format("cannot read script {}: it is larger than {} MB", path, kMaxScriptBytes >> 20);
    return false;
  }
  return parse(text, error);
}

int ScriptDriver::run(Engine& engine, const FrameFn& frame, std::string& error) {
  for (const ScriptCommand& c : commands_) {
    bool quit = false;
    if (!execute(engine, frame, c, error, quit)) return 1;
    if (quit || engine.quitRequested()) break;
  }
  return 0;
}

std::string ScriptDriver::dumpJson(Engine& engine) {
  Json j;
  j["frame"] = engine.time().frameCount();
  j["time"] = std::round(engine.time().realtimeSinceStartup() * 1e4) / 1e4;
  Scene* active = engine.scenes().activeScene();
  j["rootScene"] = active ? active->name() : "";
  j["timeScale"] = engine.time().timeScale();
  Json scenes = Json::array();
  for (size_t i = 0; i < engine.scenes().sceneCount(); ++i) {
    Scene* s = engine.scenes().sceneAt(i);
    scenes.push_back({{"name", s->name()}, {"objects", rootsJson(engine, *s)}});
  }
  j["scenes"] = scenes;
  j["persistent"] = rootsJson(engine, *engine.scenes().persistentScene());
  return j.dump(1) + "\n";
}

bool ScriptDriver::execute(Engine& e, const FrameFn& frame, const ScriptCommand& c, std::string& error, bool& quit) {
  auto point = [&](Vec2& p) {
    double x = 0, y = 0;
    if (!numberArg(c, 0, -kMaxCoordinate, kMaxCoordinate, "a design x", x, error) ||
        !numberArg(c, 1, -kMaxCoordinate, kMaxCoordinate, "a design y", y, error))
      return false;
    p = toScreen(e, float(x), float(y));
    return true;
  };
  auto object = [&](const std::string& path) -> GameObject* { return e.findPath(path); };
  auto tapAt = [&](Vec2 p) {
    // Press and release on consecutive frames, as a finger does.
    e.events().queuePointerDown(p);
    frame();
    e.events().queuePointerUp(p);
    frame();
  };

  const std::string& v = c.verb;
  if (v == "wait") {
    double s = 0;
    if (!numberArg(c, 0, 0, kMaxWaitSeconds, "seconds", s, error)) return false;
    const double until = e.time().realtimeSinceStartup() + s;
    // Whole frames until that much real time has passed.
    while (e.time().realtimeSinceStartup() + 1e-6 < until && !e.quitRequested()) frame();
  } else if (v == "frames") {
    int64_t n = 0;
    if (!frameCountArg(c, n, error)) return false;
    for (int64_t i = 0; i < n && !e.quitRequested(); ++i) frame();
  } else if (v == "tap" || v == "press" || v == "move" || v == "release") {
    Vec2 p;
    if (!point(p)) return false;
    if (v == "tap") {
      tapAt(p);
    } else {
      if (v == "press") e.events().queuePointerDown(p);
      if (v == "move") e.events().queuePointerMove(p);
      if (v == "release") e.events().queuePointerUp(p);
      frame();
    }
  } else if (v == "tapobj") {
    GameObject* o = object(c.args[0]);
    if (!o) {
      error = lineError(c, "expected object " + c.args[0] + ", got nothing");
      return false;
    }
    if (!o->activeInHierarchy()) {
      error = lineError(c, "expected " + c.args[0] + " active, got inactive");
      return false;
    }
    tapAt(screenRectOf(*o).center());
  } else if (v == "key") {
    const std::optional<Key> key = keyNamed(c.args[0]);
    if (!key) {
      error = lineError(c, "expected key back, undo, return or backspace, got \"" + c.args[0] + "\"");
      return false;
    }
    e.events().queueKey(*key);
    frame();
  } else if (v == "type") {
    e.events().queueText(c.args.empty() ? "" : c.args[0]);
    frame();
  } else if (v == "shot") {
    Renderer* r = e.renderer();
    if (!r) {
      error = lineError(c, "expected a renderer for the screenshot, got none");
      return false;
    }
    r->render(e);
    std::string err;
    if (!folderIsThere(c.args[0], err) || !r->saveScreenshot(c.args[0], err)) {
      error = lineError(c, "expected to write " + c.args[0] + ", got: " + err);
      return false;
    }
  } else if (v == "dump") {
    std::string err;
    if (!folderIsThere(c.args[0], err) || !writeFile(c.args[0], dumpJson(e), err)) {
      error = lineError(c, "expected to write " + c.args[0] + ", got: " + err);
      return false;
    }
  } else if (v == "expect-scene") {
    Scene* s = e.scenes().activeScene();
    const std::string got = s ? s->name() : "(none)";
    if (got != c.args[0]) {
      error = lineError(c, "expected scene " + c.args[0] + ", got " + got);
      return false;
    }
  } else if (v == "expect-active" || v == "expect-inactive") {
    const bool want = v == "expect-active";
    GameObject* o = object(c.args[0]);
    const std::string got = !o ? "missing" : o->activeInHierarchy() ? "active" : "inactive";
    if (!o || o->activeInHierarchy() != want) {
      error = lineError(c, "expected " + c.args[0] + (want ? " active" : " inactive") + ", got " + got);
      return false;
    }
  } else if (v == "expect-text") {
    GameObject* o = object(c.args[0]);
    const Text* t = o ? o->getComponentInChildren<Text>(true) : nullptr;
    const std::string want = withLineBreaks(c.args.size() > 1 ? c.args[1] : "");
    if (!t || t->text != want) {
      error = lineError(c, "expected text \"" + want + "\" at " + c.args[0] + ", got " +
                               (!o   ? "no object"
                                : !t ? "no text"
                                     : "\"" + t->text + "\""));
      return false;
    }
  } else if (v == "autoplay") {
    int64_t maxTaps = 0;
    if (!maxTapsArg(c, maxTaps, error)) return false;
    AutoplayResult played;
    std::string why;
    if (!autoplay(e, frame, c.args[0], static_cast<int>(maxTaps), played, why)) {
      error = lineError(c, why);
      return false;
    }
  } else if (v == "quit") {
    quit = true;
  }
  return true;
}

std::string ScriptDriver::busyReasonOf(AutoplayPort::Phase phase) const {
  if (phase != AutoplayPort::Phase::kBusy || !autoplay_) return "";
  const std::string reason = autoplay_->busyReason();
  return reason.empty() ? "" : " (" + reason + ")";
}

AutoplayPort::Phase ScriptDriver::settle(Engine& e, const FrameFn& frame) {
  const double until = e.time().realtimeSinceStartup() + kMaxSettleSeconds;
  AutoplayPort::Phase phase = autoplay_->phase();
  while ((phase == AutoplayPort::Phase::kBusy || phase == AutoplayPort::Phase::kNoStage) &&
         e.time().realtimeSinceStartup() < until && !e.quitRequested()) {
    frame();
    phase = autoplay_->phase();
  }
  return phase;
}

bool ScriptDriver::autoplay(Engine& e, const FrameFn& frame, std::string_view policy, int maxTaps,
                            AutoplayResult& result, std::string& error) {
  using Phase = AutoplayPort::Phase;
  result = {};
  if (!autoplay_) {
    error = "autoplay: expected a game to play, got none";
    return false;
  }
  if (!autoplay_->knowsPolicy(policy)) {
    error = fmt::format("autoplay: expected a player ({}), got \"{}\"", autoplay_->policies(), policy);
    return false;
  }
  Phase phase = settle(e, frame);
  if (phase == Phase::kWon || phase == Phase::kLost) {
    result.end = phase;  // over already: nothing to play
    return true;
  }
  if (phase != Phase::kReady) {
    error = "autoplay: expected a stage at rest to play, got " + phaseName(phase) + busyReasonOf(phase);
    return false;
  }
  if (!autoplay_->begin(policy, error)) return false;
  const double start = e.time().time();
  while (true) {
    phase = settle(e, frame);
    if (phase == Phase::kWon || phase == Phase::kLost) break;
    if (phase != Phase::kReady) {
      error = fmt::format("autoplay: after {} taps expected the stage at rest or over, got {}{}", result.taps,
                          phaseName(phase), busyReasonOf(phase));
      return false;
    }
    if (result.taps >= maxTaps) break;
    const std::optional<AutoplayPort::Choice> choice = autoplay_->choose();
    if (!choice) {
      error = fmt::format("autoplay: after {} taps expected a free tile, got none", result.taps);
      return false;
    }
    const int before = autoplay_->tilesOnBoard();
    // Press and release on consecutive frames at the tile's centre, as a finger does.
    const Vec2 at = toScreen(e, choice->at.x, choice->at.y);
    e.events().queuePointerDown(at);
    frame();
    e.events().queuePointerUp(at);
    frame();
    ++result.taps;
    if (autoplay_->tilesOnBoard() == before) {
      error = fmt::format("autoplay: expected tap {} on tile {} at ({:.0f}, {:.0f}) to take it, got nothing taken",
                          result.taps, choice->tile, choice->at.x, choice->at.y);
      return false;
    }
  }
  result.end = phase;
  result.seconds = e.time().time() - start;
  return true;
}

}  // namespace qe
