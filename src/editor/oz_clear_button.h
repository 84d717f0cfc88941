#pragma once
// The two clear buttons: the edit layer, or the whole stage (record included).
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

class EditorTilesHandler;

class OzClearButton : public CComponent {
 public:
  std::string_view typeName() const override { return "OzClearButton"; }

  qe::Handle<EditorTilesHandler> editorTilesHandler;

  void OnClearLayer();
  void OnClearStage();

  void Awake() override;
};
