#include "editor/oz_layer_button_handler.h"

#include <string>

#include "board/g_data.h"
#include "editor/editor_tiles_handler.h"
#include "editor/editor_wiring.h"
#include "editor/oz_layer_buttons.h"
#include "framework/core/c_schedule_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace {

// The frame of the edit layer's button, and the swatch of a layer that has no cell.
constexpr qe::Color kEditMarkColor{1, 0, 1, 1};
constexpr qe::Color kEmptySwatchColor{0.5f, 0.5f, 0.5f, 1};

void SetAlpha(qe::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

void OzLayerButtonHandler::Awake() {
  CComponent::Awake();
  if (!GData::isInitScene()) return;
  FindParts();
  if (qe::GameObject* parent = gameObject()->parent())
    if (auto* buttons = parent->getComponentInParent<OzLayerButtons>()) layerButtonsHandler = buttons;
  if (auto* button = gameObject()->getComponent<qe::Button>()) {
    qe::Handle<OzLayerButtonHandler> self(this);
    button->onClick.addListener([self] {
      if (OzLayerButtonHandler* live = self.get()) live->OnClickBtn();
    });
  }
}

void OzLayerButtonHandler::Start() {
  CComponent::Start();
  if (GData::isInitScene()) CScheduleManager::Instance()->AddComponent(this);
}

// Also at set-up: a button made while its row is still coming alive wakes after it is set up.
void OzLayerButtonHandler::FindParts() {
  if (!bgImg)
    if (qe::GameObject* bg = gameObject()->findChild("TileBg")) bgImg = bg->getComponent<qe::Image>();
  if (!fgImg)
    if (qe::GameObject* fg = gameObject()->findChild("TileFg")) fgImg = fg->getComponent<qe::Image>();
}

void OzLayerButtonHandler::Setup(int layer, qe::Color color) {
  FindParts();
  idx = layer;
  fgActiveColor = color;
  if (qe::GameObject* index = gameObject()->findChild("Index"))
    if (auto* text = index->getComponent<qe::Text>()) text->text = std::to_string(layer + 1);
  SetActiveBtn(false);
}

bool OzLayerButtonHandler::IsEditLayer() const { return idx >= 0 && idx == GData::current_editLayer(); }

void OzLayerButtonHandler::SetActiveBtn(bool a_bIsActive) {
  if (a_bIsActive) {
    SetAlpha(bgImg.get(), 1);
    if (qe::Image* fg = fgImg.get()) fg->color = fgActiveColor;
    isActive = true;
    return;
  }
  // The edit layer's button keeps its look while the layer is empty: it is the one being drawn.
  if (IsEditLayer()) return;
  SetAlpha(bgImg.get(), 0);
  if (qe::Image* fg = fgImg.get()) fg->color = kEmptySwatchColor;
  isActive = false;
}

void OzLayerButtonHandler::SetEnableLayer(int layerIdx, bool a_bIsEnabled) {
  if (OzLayerButtons* buttons = layerButtonsHandler.get())
    if (EditorTilesHandler* board = buttons->editorTilesHandler.get()) board->ChangeVisibleMode(layerIdx, a_bIsEnabled);
  // Showing the edit layer keeps its edit mark; every other shown layer gets a black frame.
  if (qe::Image* bg = bgImg.get(); bg && !(a_bIsEnabled && IsEditLayer()))
    bg->color = qe::Color(0, 0, 0, a_bIsEnabled ? 1.0f : 0.0f);
  isEnabled = a_bIsEnabled;
}

void OzLayerButtonHandler::SetEditMode(bool a_bIsEnabled) {
  if (qe::Image* bg = bgImg.get()) bg->color = a_bIsEnabled ? kEditMarkColor : qe::Color::black();
}

void OzLayerButtonHandler::OnClickBtn() {
  ++click;
  // A click on the first frame (or while time stands) still starts the wait: without it the
  // wait, which only grows while it is above zero, would never reach the single-click time.
  const float step = CScheduleManager::Instance()->DeltaTime();
  waitTime += step > 0 ? step : kMinClickStep;
}

void OzLayerButtonHandler::OnUpdate(float a_fDeltaTime) {
  CComponent::OnUpdate(a_fDeltaTime);
  if (waitTime > 0) waitTime += a_fDeltaTime;
  if (click > 1) {
    OnDoubleClick();
  } else if (click == 1 && waitTime >= kSingleClickShare * clickDelay) {
    OnSingleClick();
  }
}

void OzLayerButtonHandler::ResetClick() {
  click = 0;
  waitTime = 0;
}

void OzLayerButtonHandler::OnSingleClick() {
  OzLayerButtons* buttons = layerButtonsHandler.get();
  if (buttons && isActive) {
    if (IsEditLayer())
      buttons->ChangeEditMode(-1, idx, false);  // ends editing
    else
      SetEnableLayer(idx, !isEnabled);
  } else if (buttons) {
    // An empty layer: it becomes the one to draw on.
    buttons->ChangeEditMode(idx, GData::current_editLayer(), false);
    SetActiveBtn(true);
  }
  ResetClick();
}

void OzLayerButtonHandler::OnDoubleClick() {
  OzLayerButtons* buttons = layerButtonsHandler.get();
  if (buttons && isActive && !IsEditLayer()) {
    if (!isEnabled) SetEnableLayer(idx, true);
    buttons->ChangeEditMode(idx, GData::current_editLayer(), false);
  }
  ResetClick();
}
