/*
 * Small components driven by scene data: readFields takes plain values, resolveReferences turns
 * named objects into handles, and start puts both to work. Handles are tested at each use, so a
 * missing target skips its effect.
 */
#include "app/demo/demo_components.h"

#include <fmt/format.h>

#include "board/g_data.h"
#include "board/stage_tile_handler.h"
#include "platform/anim/tween.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace quenlode {

void DemoPulse::start() {
  qe::Engine::get()
      .tweens()
      .scale(gameObject(), {scale, scale, 1}, period / 2)
      .ease(qe::Ease::InOutSine)
      .loops(-1, qe::LoopType::Yoyo)
      .owner(this);
}

void DemoPulse::readFields(const qe::FieldReader& f) {
  f.read("scale", scale);
  f.read("period", period);
}

void DemoCountdown::start() { startTask(run()); }

// The label is looked up after the wait, since it may be gone by then.
qe::Task DemoCountdown::run() {
  co_await qe::Wait(delay);
  if (qe::Text* t = label.get()) t->text = doneText;
}

void DemoCountdown::readFields(const qe::FieldReader& f) {
  f.read("delay", delay);
  f.read("doneText", doneText);
}

void DemoCountdown::resolveReferences(const qe::FieldReader& f) {
  label = f.getComponentRef<qe::Text>("label", "Text");
  if (!f.has("label")) f.error("label: expected an object with a Text");
}

void DemoTapCounter::start() {
  if (qe::Button* b = button.get()) {
    // The listener holds a handle instead of a bare this, because the button may outlive the
    // counter.
    qe::Handle<DemoTapCounter> self(this);
    b->onClick.addListener([self] {
      DemoTapCounter* me = self.get();
      if (!me) return;
      ++me->taps_;
      if (qe::Text* t = me->label.get()) t->text = fmt::format(fmt::runtime(me->format), me->taps_);
      if (qe::AudioSource* s = me->sound.get()) s->play();
    });
  }
}

void DemoTapCounter::readFields(const qe::FieldReader& f) { f.read("format", format); }

// Only the button is required; without a label or sound, taps are still counted.
void DemoTapCounter::resolveReferences(const qe::FieldReader& f) {
  button = f.getComponentRef<qe::Button>("button", "Button");
  label = f.getComponentRef<qe::Text>("label", "Text");
  sound = f.getComponentRef<qe::AudioSource>("sound", "AudioSource");
  if (!f.has("button")) f.error("button: expected an object with a Button");
}

void BoardPreview::awake() {
  // The board's components set themselves up only in a scene entered through the start-up;
  // the preview stands in for it.
  GData::isInitScene() = true;
}

// Runs after awake has set the flag; without a StageTiles object carrying a StageTileHandler, no
// stage is loaded.
void BoardPreview::start() {
  qe::GameObject* tiles = qe::Engine::get().find("StageTiles");
  if (auto* stage = tiles ? tiles->getComponent<StageTileHandler>() : nullptr) stage->LoadStage(chapter, level, false);
}

void BoardPreview::readFields(const qe::FieldReader& f) {
  f.read("chapter", chapter);
  f.read("level", level);
}

void RegisterDemoComponents() {
  qe::ComponentRegistry::add<BoardPreview>("BoardPreview");
  qe::ComponentRegistry::add<DemoPulse>("DemoPulse");
  qe::ComponentRegistry::add<DemoCountdown>("DemoCountdown");
  qe::ComponentRegistry::add<DemoTapCounter>("DemoTapCounter");
}

}  // namespace quenlode
