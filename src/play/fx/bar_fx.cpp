/*
 * Turns what happens in the bar into sounds and pictures. update watches the count of free slots
 * and acts only when it changes, which drives the warning and takes the loss away again. The
 * static hooks find the BarFx on the bar object they are given, so the caller needs no reference
 * to it. A loss is shown once: ShowLoss sets m_bIsLossShown, and HideLoss clears it when update
 * sees a free slot.
 */
#include "play/fx/bar_fx.h"

#include "board/fx/play_sound.h"
#include "board/fx/wobble.h"
#include "board/g_tile.h"
#include "board/inventory_port.h"
#include "board/tile_handler.h"
#include "framework/sound/game_sounds.h"
#include "platform/engine.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/graphic.h"

namespace {

BarFx* FxOf(qe::GameObject* bar) { return bar ? bar->getComponent<BarFx>() : nullptr; }

qe::Image* ImageOf(qe::GameObject* object) { return object ? object->getComponent<qe::Image>() : nullptr; }

// Three equal tiles side by side: a test still to come clears them and frees the bar.
bool HoldsTriple(const std::vector<TileInstancePtr>& list) {
  // Written as i + 2 < size because size - 2 would wrap round for a list of fewer than two tiles.
  for (size_t i = 0; i + 2 < list.size(); ++i) {
    if (!GTile::IsValidTileInstance(list[i]) || !GTile::IsValidTileInstance(list[i + 1]) ||
        !GTile::IsValidTileInstance(list[i + 2]))
      continue;
    // Pictures are equal when they are the same sprite object, not when they merely look alike.
    const qe::SpritePtr picture = list[i]->tile_handle->GetTileImg();
    if (list[i + 1]->tile_handle->GetTileImg() == picture && list[i + 2]->tile_handle->GetTileImg() == picture)
      return true;
  }
  return false;
}

}  // namespace

BarFx::BarFx() : m_oCombo(GameSounds::kClearSteps.size()) {}

void BarFx::readFields(const qe::FieldReader& fields) { fields.read("sparkTemplate", sparkTemplate); }

void BarFx::awake() {
  qe::GameObject* self = gameObject();
  m_oBar = self->getComponent<InventoryPort>();
  m_oWarning.Setup(ImageOf(self->findDescendant(kBarImageName)), ImageOf(self->findDescendant(kGlowName)));
  m_oBurst.Setup(self->findDescendant(kBurstLayerName), sparkTemplate, this);
  m_oDim = self->findDescendant(kDimName);
  if (qe::GameObject* dim = m_oDim.get()) dim->setActive(false);
}

InventoryPort* BarFx::Bar() {
  // Looked up again while the handle is empty, so a bar that was not there in awake is still
  // found.
  if (!m_oBar) m_oBar = gameObject()->getComponent<InventoryPort>();
  return m_oBar.get();
}

void BarFx::update() {
  InventoryPort* bar = Bar();
  if (!bar) return;
  const int free = bar->GetEmptySlotCnt();
  if (free == m_nLastFree) return;
  // Six of seven: the warning, its sound once as the bar gets there.
  const bool isWarning = free <= 1;
  // Going from 2 free slots to 1 plays the sound; 1 to 0 and 0 to 1 do not. The starting value of
  // -1 keeps the first update silent even if the bar is nearly full.
  if (isWarning && m_nLastFree > 1) board_fx::PlaySound(GameSounds::kBarWarning);
  m_oWarning.Show(isWarning, free == 1, this);
  if (free > 0) HideLoss();
  m_nLastFree = free;
}

void BarFx::OnTriple(qe::GameObject* a_oBar) {
  if (BarFx* fx = FxOf(a_oBar)) {
    fx->PlayClearSound();
    return;
  }
  board_fx::PlaySound(GameSounds::kClearSteps.front());
}

void BarFx::PlayClearSound() {
  // Without an engine the time stands at 0, so every clear after the first counts as quick.
  const double now = qe::Engine::exists() ? qe::Engine::get().time().time() : 0.0;
  board_fx::PlaySound(GameSounds::kClearSteps[m_oCombo.Next(now)]);
}

void BarFx::OnPop(qe::GameObject* a_oBar, const std::vector<TileInstancePtr>& a_oTiles) {
  BarFx* fx = FxOf(a_oBar);
  if (!fx) return;
  int variant = 0;
  for (const TileInstancePtr& tile : a_oTiles) {
    if (!GTile::IsValidTileInstance(tile)) continue;
    const qe::Color colour = VividColour(fx->m_oColours.Of(tile->tile_handle->GetTileImg()));
    fx->m_oBurst.Burst(tile->tile_obj->position(), colour, variant++);
  }
}

void BarFx::OnFullBar(qe::GameObject* a_oBar, const std::vector<TileInstancePtr>& a_oList) {
  BarFx* fx = FxOf(a_oBar);
  // Several tiles' tests can find the same full bar; the flag lets only the first of them show the
  // loss.
  if (!fx || fx->m_bIsLossShown || HoldsTriple(a_oList)) return;
  fx->ShowLoss();
}

void BarFx::ShowLoss() {
  m_bIsLossShown = true;
  board_fx::PlaySound(GameSounds::kLose);
  if (!qe::Engine::exists()) return;
  qe::TweenManager& tweens = qe::Engine::get().tweens();
  qe::GameObject* self = gameObject();
  // Finishes a shake still running before the rest position is read; otherwise a shifted position
  // would become the new rest and the bar would stay off its place.
  m_oShake.kill(true);
  const qe::Vec2 rest = self->layout().anchoredPosition;
  qe::Handle<qe::GameObject> bar(self);
  m_oShake =
      tweens
          .value(
              self, [] { return 0.0f; },
              [bar, rest](float p) {
                if (qe::GameObject* o = bar.get())
                  o->layout().anchoredPosition = {rest.x + board_fx::Wobble(p, kShakePixels, kShakeSwings), rest.y};
              },
              1.0f, kShakeSeconds)
          .owner(this);
  if (qe::GameObject* dim = m_oDim.get()) {
    qe::Image* shade = ImageOf(dim);
    // Made clear before it is switched on, so the dim does not flash at its old alpha.
    if (shade) shade->color.a = 0;
    dim->setActive(true);
    if (shade) m_oDimFade = tweens.fade(shade, kDimAlpha, kDimSeconds).ease(qe::Ease::OutQuad).owner(this);
  }
}

void BarFx::HideLoss() {
  if (!m_bIsLossShown) return;
  m_bIsLossShown = false;
  m_oShake.kill(true);  // back at rest
  // The fade may stop halfway, since ShowLoss sets the alpha back to 0 before the next one.
  m_oDimFade.kill();
  if (qe::GameObject* dim = m_oDim.get()) dim->setActive(false);
}
