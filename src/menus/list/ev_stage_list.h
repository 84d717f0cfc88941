#pragma once
// The progress label of the list scene: "Stage 3-7" keeps its first word and follows the
// player's open chapter and level, rewritten only when they change.
#include <string_view>

#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Text;
}

class EvStageList : public CComponent {
 public:
  std::string_view typeName() const override { return "EvStageList"; }

  int openChapter = -1;  // the progress last shown
  int openLevel = -1;
  qe::Handle<qe::Text> listTxt;  // "Text" under the child "TxtAnchor"

  // Rewrites the label when the progress moved since it was last shown.
  void Refresh();

  void Awake() override;
  void Start() override;
  void OnUpdate(float a_fDeltaTime) override;
};
