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

#include "framework/log/log_func.h"
#include "framework/tables/text_resource.h"

template <class T>
class CScriptableObj {
 public:
  virtual ~CScriptableObj() = default;

  // Remembers the path and loads the asset.
  static T& Create(std::string_view a_oFilepath) {
    m_oFilepath = std::string(a_oFilepath);
    return Instance();
  }

  // The asset, loaded from its path on first use.
  static T& Instance() {
    if (!m_tInstance) {
      m_tInstance = std::make_unique<T>();
      Load(*m_tInstance);
    }
    return *m_tInstance;
  }

  static const std::string& Filepath() { return m_oFilepath; }
  static bool IsRuntime() { return m_bIsRuntime; }
  // Drops the loaded asset (the next Instance() reads it again); for tests and tools.
  static void Release() { m_tInstance.reset(); }

 private:
  static void Load(T& asset) {
    auto text = text_resource::Load(m_oFilepath);
    text_resource::Release(m_oFilepath);  // the asset keeps its fields, not the text
    std::string error;
    if (!text) {
      ShowLogError("Error: {0} file not found", m_oFilepath);
    } else if (!asset.FromJson(*text, &error)) {
      ShowLogError("Error: {0} {1}", m_oFilepath, error);
      asset = T();
    }
    asset.OnLoaded();
  }

  static inline std::unique_ptr<T> m_tInstance;
  static inline std::string m_oFilepath;
  static inline bool m_bIsRuntime = false;
};
