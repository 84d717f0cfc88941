// Touch feedback on a button, through the real pointer path: the fader's tints, the scaler's
// size and the sound player's sounds, for taps and for a finger that slides off before lifting.
#include <string>
#include <vector>

#include "framework/ui/touch/c_touch_fader.h"
#include "framework/ui/touch/c_touch_scaler.h"
#include "framework/ui/touch/c_touch_snd_player.h"
#include "platform/ui/button.h"
#include "popup_test_support.h"

namespace {

using popup_test::ExpectColor;

constexpr qe::Vec2 kOnButton{0, 0};
// The button is 80 high and centred, so it reaches 40 up and down from the middle; 300 is well
// outside it.
constexpr qe::Vec2 kOffButton{0, 300};
constexpr qe::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Two steps beyond the animation's length, so that it has reached its end when the checks run.
constexpr float kAnimation = KDefine::U_DEF_DURATION_ANIMATION + 2 * popup_test::kStep;

class TouchFeedbackTest : public popup_test::UITest {
 protected:
  TouchFeedbackTest() {
    // Sounds are recorded through this handler: the paths land in played in the order they are
    // asked for.
    CTouchSndPlayer::PlayFXSndHandler() = [this](const std::string& path) { played.push_back(path); };
  }

  // A 200 x 80 button in the middle of the screen with a label below it; the component T is
  // added (with its settings) before the button wakes.
  template <class T>
  T* MakeButton(qe::Color a_stColor, const std::function<void(T*)>& a_oSetup = nullptr) {
    button = engine.createObject("Btn", canvas);
    button->setActive(false);
    button->setSizeDelta({200, 80});
    image = button->addComponent<qe::Image>();
    image->color = a_stColor;
    button->addComponent<qe::Button>();
    qe::GameObject* label = engine.createObject("Text", button);
    text = label->addComponent<qe::Text>();
    // The label must not catch the pointer, or a touch could land on it instead of the button.
    text->raycastTarget = false;
    T* component = button->addComponent<T>();
    // An empty function tests false, so a component without a setup keeps its default settings.
    if (a_oSetup) a_oSetup(component);
    button->setActive(true);
    Steps(1);
    return component;
  }
  // The button sees the touch begin, but the finger lifts outside its area.
  void SlideOffAndRelease() {
    Press(kOnButton);
    Move(kOffButton);
    Release(kOffButton);
  }

  qe::GameObject* button = nullptr;
  qe::Image* image = nullptr;
  qe::Text* text = nullptr;
  std::vector<std::string> played;
};

TEST_F(TouchFeedbackTest, FaderTintsHeldAndDisabledElements) {
  struct Case {
    const char* what;
    qe::Color origin;
    bool isDisable;  // disable the fader rather than hold the button
    qe::Color expected;
  };
  // The expected tint is the origin colour times grey, channel by channel: red 1, 0, 0 gives 0.5,
  // 0, 0, and alpha 1 stays 1.
  const Case cases[] = {
      {"white held", {1, 1, 1, 1}, false, kGrey},
      {"red held", {1, 0, 0, 1}, false, {0.5f, 0, 0, 1}},
      {"white disabled", {1, 1, 1, 1}, true, kGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTouchFader* fader = MakeButton<CTouchFader>(c.origin);
    EXPECT_EQ(button->getComponent<qe::Button>()->transition, qe::Selectable::Transition::None)
        << "the button's own tint gives way";
    if (c.isDisable)
      fader->setEnabled(false);
    else
      Press(kOnButton);
    StepSeconds(kAnimation);
    ExpectColor(image->color, c.expected);
    // Disabling the fader also makes the button non-interactable, and enabling it gives that back;
    // the held case ends with a release instead.
    if (c.isDisable) {
      EXPECT_FALSE(button->getComponent<qe::Button>()->interactable());
      fader->setEnabled(true);
      EXPECT_TRUE(button->getComponent<qe::Button>()->interactable());
    } else {
      Release(kOnButton);
    }
    StepSeconds(kAnimation);
    ExpectColor(image->color, c.origin);
    // Each case builds its own button in the same place, so the old one is removed before the next
    // is made.
    engine.destroy(button);
    Steps(1);
  }
}

TEST_F(TouchFeedbackTest, NonRecursiveFaderTintsOnlyTheFirstGraphic) {
  CTouchFader* fader = MakeButton<CTouchFader>(qe::Color::white());
  // The image on the button is the first graphic; the label's text on the child counts only once
  // the fader is recursive, which gives 2.
  EXPECT_EQ(fader->NumGraphics(), 1u);
  Press(kOnButton);
  StepSeconds(kAnimation);
  ExpectColor(image->color, kGrey);
  ExpectColor(text->color, qe::Color::white());
  Release(kOnButton);
  engine.destroy(button);
  Steps(1);

  fader = MakeButton<CTouchFader>(qe::Color::white(), [](CTouchFader* f) { f->SetRecursive(true); });
  EXPECT_EQ(fader->NumGraphics(), 2u);
  Press(kOnButton);
  StepSeconds(kAnimation);
  ExpectColor(image->color, kGrey);
  ExpectColor(text->color, kGrey);
}

TEST_F(TouchFeedbackTest, FaderFollowsAFingerThatSlidesOffAndBack) {
  MakeButton<CTouchFader>(qe::Color::white(), [](CTouchFader* f) { f->SetIsIgnoreAnimation(true); });
  Press(kOnButton);
  ExpectColor(image->color, kGrey);  // at once when animations are ignored
  // Leaving the button restores the colour though the finger is still down, and coming back tints
  // it again without a new press.
  Move(kOffButton);
  ExpectColor(image->color, qe::Color::white());
  Move(kOnButton);
  ExpectColor(image->color, kGrey);
  Release(kOnButton);
  ExpectColor(image->color, qe::Color::white());
}

TEST_F(TouchFeedbackTest, ScalerGrowsWhileHeldAndShrinksWhenTheFingerLeaves) {
  CTouchScaler* scaler = MakeButton<CTouchScaler>(qe::Color::white());
  Press(kOnButton);
  EXPECT_LT(button->localScale().x, 1.05f) << "animated, not at once";
  StepSeconds(kAnimation);
  EXPECT_FLOAT_EQ(button->localScale().x, 1.05f);
  EXPECT_FLOAT_EQ(button->localScale().y, 1.05f);
  Move(kOffButton);
  StepSeconds(kAnimation);
  EXPECT_FLOAT_EQ(button->localScale().x, 1) << "back to the origin scale as the finger leaves";
  // The scale is already back at 1, so the release outside must leave it there and only end the
  // touch.
  Release(kOffButton);
  StepSeconds(kAnimation);
  EXPECT_FLOAT_EQ(button->localScale().x, 1);
  EXPECT_FALSE(scaler->IsTouch());

  scaler->SetIsIgnoreAnimation(true);
  Press(kOnButton);
  EXPECT_FLOAT_EQ(button->localScale().x, 1.05f) << "at once when animations are ignored";
  Release(kOnButton);
  EXPECT_FLOAT_EQ(button->localScale().x, 1);
}

TEST_F(TouchFeedbackTest, ScalerAnimatesWhileTheGameClockIsStopped) {
  MakeButton<CTouchScaler>(qe::Color::white());
  // A time scale of 0 stops scaled game time, so the scaler can reach 1.05 only if its animation
  // runs on unscaled time.
  engine.time().setTimeScale(0);
  Press(kOnButton);
  StepSeconds(kAnimation);
  EXPECT_FLOAT_EQ(button->localScale().x, 1.05f);
}

TEST_F(TouchFeedbackTest, SoundPlayerPlaysTheReleaseOnlyOverTheElement) {
  MakeButton<CTouchSndPlayer>(qe::Color::white());
  Tap(kOnButton);
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/Global/G_TouchBegan", "Sounds/Global/G_TouchEnded"}));

  played.clear();
  SlideOffAndRelease();
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/Global/G_TouchBegan"}));
}

TEST_F(TouchFeedbackTest, SoundPlayerSkipsEmptyPaths) {
  MakeButton<CTouchSndPlayer>(qe::Color::white(), [](CTouchSndPlayer* p) {
    // The empty began path adds nothing to played, not even an empty string, so the custom ended
    // sound is the one entry.
    p->SetTouchBeganSndFilepath("");
    p->SetTouchEndedSndFilepath("Sounds/Custom");
  });
  Tap(kOnButton);
  EXPECT_EQ(played, (std::vector<std::string>{"Sounds/Custom"}));
}

}  // namespace
