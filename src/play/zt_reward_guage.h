#pragma once
// The chapter reward gauge in the win panel ("RewardGuage"): how many levels of the chapter hold
// a star, out of 20. A full gauge pays the chapter reward, once per chapter and only in order.
#include "framework/core/c_component.h"
#include "platform/core/handle.h"

namespace qe {
class Image;
class Text;
}  // namespace qe

class ZtRewardGuage : public CComponent {
 public:
  std::string_view typeName() const override { return "ZtRewardGuage"; }

  // The coins of a chapter whose every level holds a star.
  static constexpr int kChapterRewardCoins = 200;

  // Finds the label "Text" and the fill "RGuageFg"; safe to call again.
  void SetupGuage();
  bool IsSetup() const { return m_bIsSetup; }
  // "{value}/{max}" and the fill; a full gauge of the chapter next in line for its reward opens
  // "RewardPanel" with the chapter's coins.
  void UpdateCurrentGuage(int a_nCurrentGuage, int a_nMaxGuage);
  // The gauge is full.
  bool IsGoalInReward() const { return m_fFill >= 1.0f; }

  void Awake() override;

 private:
  bool m_bIsSetup = false;
  float m_fFill = 0;
  qe::Handle<qe::Text> m_oText;
  qe::Handle<qe::Image> m_oFill;
};
