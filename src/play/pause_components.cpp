#include "play/pause_components.h"

#include "board/g_data.h"
#include "framework/tables/localizer.h"
#include "platform/core/game_object.h"
#include "platform/scene/field_reader.h"

namespace {
constexpr std::string_view kEditorLabelKey = "BTN_EDITOR";
}  // namespace

void PauseHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  if (qe::GameObject* skip = gameObject()->findDescendant("SkipBtn")) skip->setActive(false);
  // The stage editor's save is offered only while a designer test-plays a stage.
  if (qe::GameObject* save = gameObject()->findDescendant("SaveStageBtn")) save->setActive(GData::isTestPlay());
  // In a test play the home button leads back to the editor, and says so.
  if (GData::isTestPlay())
    if (qe::GameObject* home = gameObject()->findDescendant("MainBtn"))
      if (auto* label = home->getComponentInChildren<CLocalizer>(true)) {
        label->SetKey(std::string(kEditorLabelKey));
        label->ResetLocalize();
      }
}

void TopPauseButtons::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  for (const auto& handle : gameObject()->childHandles())
    if (qe::GameObject* child = handle.get()) child->setActive(child->name() == "PausePlayBtn");
}

void CheatStars::readFields(const qe::FieldReader& a_oFields) { a_oFields.read("isCheatOn", isCheatOn); }

void CheatStars::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  if (qe::GameObject* on = gameObject()->findDescendant("StarCheatOn")) on->setActive(isCheatOn);
  if (qe::GameObject* off = gameObject()->findDescendant("StarCheatOff")) off->setActive(!isCheatOn);
}
