#pragma once
// The values of some public fields as they were when last looked at, for components whose
// fields feed the picture (colours, pictures, texts) and are written directly by the game:
// comparing them once a frame is what tells the drawer that something changed, so writers
// need not report it.
//
//   FieldsSeen<Color, SpritePtr> seen_;
//   bool paintFieldsChanged() override { return seen_.update(color, sprite); }
#include <optional>
#include <tuple>

namespace qe {

template <class... T>
class FieldsSeen {
 public:
  // True the first time and whenever a value differs from the one given last; keeps the new ones.
  bool update(const T&... now) {
    if (seen_ && *seen_ == std::tie(now...)) return false;
    seen_.emplace(now...);
    return true;
  }

 private:
  std::optional<std::tuple<T...>> seen_;
};

}  // namespace qe
