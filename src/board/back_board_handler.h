#pragma once
// Places the back board on its marker and gives the board its frame: the board's local zero
// lies at the back board's top-left corner and its centre in the middle of the back board.
// It must run before the board controller sets up (it comes first in the scene).
#include "platform/core/component.h"
#include "platform/core/handle.h"

class BackBoardHandler : public qe::Component {
 public:
  static constexpr const char* kBackBoardName = "BackBoard";
  static constexpr const char* kBoardPosName = "BackBoardPos";

  std::string_view typeName() const override { return "BackBoardHandler"; }

  qe::Handle<qe::GameObject> backBoard_rect;
  qe::Handle<qe::GameObject> boardPos_rect;

  void awake() override;
};
