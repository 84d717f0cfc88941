#pragma once
// The engine's demo scene: small components that show pictures, text, a button with a sound,
// a tween and a stepwise task working together.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace qe {
class Button;
class Text;
class AudioSource;
}  // namespace qe

namespace quenlode {

// Breathes its object's scale in and out for ever (a tween).
class DemoPulse : public qe::Component {
 public:
  std::string_view typeName() const override { return "DemoPulse"; }
  float scale = 1.06f;
  float period = 0.8f;
  void start() override;
  void readFields(const qe::FieldReader& f) override;
};

// Waits, then changes a label (a stepwise task).
class DemoCountdown : public qe::Component {
 public:
  std::string_view typeName() const override { return "DemoCountdown"; }
  float delay = 1.5f;
  std::string doneText;
  qe::Handle<qe::Text> label;
  void start() override;
  void readFields(const qe::FieldReader& f) override;
  void resolveReferences(const qe::FieldReader& f) override;

 private:
  qe::Task run();
};

// Counts taps on a button, shows the count and plays a sound.
class DemoTapCounter : public qe::Component {
 public:
  std::string_view typeName() const override { return "DemoTapCounter"; }
  std::string format = "Taps: {0}";
  qe::Handle<qe::Button> button;
  qe::Handle<qe::Text> label;
  qe::Handle<qe::AudioSource> sound;
  void start() override;
  void readFields(const qe::FieldReader& f) override;
  void resolveReferences(const qe::FieldReader& f) override;
  int taps() const { return taps_; }

 private:
  int taps_ = 0;
};

void RegisterDemoComponents();

}  // namespace quenlode
