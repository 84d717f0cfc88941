#pragma once
// The game's consent scene: the consent popup of the object "AgreePopup", in the language of
// the player's country: the scene switches the game's texts to that language when created.
#include "framework/scene/c_agree_scene_manager.h"

class CSubAgreeSceneManager : public CAgreeSceneManager {
 public:
  std::string_view typeName() const override { return "CSubAgreeSceneManager"; }
  qe::Color ClearColor() const override { return qe::Color::black(); }
  std::pair<std::string, int> UICanvasSortingOrderInfo() const override { return {"TopUI", 1}; }
  void Awake() override;
  void ShowAgreePopup(const std::string& a_oServiceString, const std::string& a_oPersonalString) override;
  void OnCloseAgreePopup() override;
};
