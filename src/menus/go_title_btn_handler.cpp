/*
 * Loads the title scene, in place of the current one, when the first button found on or under its
 * object is clicked. Awake binds the click only when GData::isInitScene holds, through a handle
 * that is checked first.
 */
#include "menus/go_title_btn_handler.h"

#include <string>

#include "board/g_data.h"
#include "framework/scene/c_scene_loader.h"
#include "framework/tables/k_define.h"
#include "platform/ui/button.h"

void GoTitleBtnHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  qe::Button* button = gameObject()->getComponentInChildren<qe::Button>(true);
  if (!button) return;
  qe::Handle<GoTitleBtnHandler> self(this);
  button->onClick.addListener([self] {
    if (GoTitleBtnHandler* live = self.get()) live->OnClickGoTitle();
  });
}

void GoTitleBtnHandler::OnClickGoTitle() {
  CSceneLoader::Instance()->LoadScene(std::string(KDefine::G_SCENE_NAME_TITLE), false, false, false, kTransitionSeconds,
                                      qe::LoadSceneMode::Single);
}
