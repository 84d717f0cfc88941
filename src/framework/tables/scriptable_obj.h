#pragma once
// Configuration assets: one object per concern, read once from a JSON text resource by its path
// and kept for the run. T provides
//   bool FromJson(std::string_view text, std::string* error);   // the asset's fields
//   void OnLoaded();                                             // its own set-up after a load
// A resource that is missing or does not read is logged and leaves the asset with its built-in
// defaults, so the game can still start.
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/static_state.h"
#include "framework/log/log_func.h"
#include "framework/tables/text_resource.h"

template <class T>
class CScriptableObj {
 public:
  virtual ~CScriptableObj() = default;

  // The loaded asset and its path: game-wide state, which the one reset drops (the next
  // Instance() reads the asset again).
  struct State {
    std::unique_ptr<T> instance;
    std::string filepath;
    bool operator==(const State&) const = default;
  };

  // Remembers the path and loads the asset.
  static T& Create(std::string_view a_oFilepath) {
    Stored().filepath = std::string(a_oFilepath);
    return Instance();
  }

  // The asset, loaded from its path on first use.
  static T& Instance() {
    State& s = Stored();
    if (!s.instance) {
      s.instance = std::make_unique<T>();
      Load(*s.instance);
    }
    return *s.instance;
  }

  static const std::string& Filepath() { return Stored().filepath; }

 private:
  static State& Stored() { return CStaticState<State>::Get(); }

  static void Load(T& asset) {
    const std::string path = Stored().filepath;
    auto text = text_resource::Load(path);
    text_resource::Release(path);  // the asset keeps its fields, not the text
    std::string error;
    if (!text) {
      ShowLogError("Error: {0} file not found", path);
    } else if (!asset.FromJson(*text, &error)) {
      ShowLogError("Error: {0} {1}", path, error);
      asset = T();
    }
    asset.OnLoaded();
  }
};
