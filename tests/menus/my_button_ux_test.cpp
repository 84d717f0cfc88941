// Press feedback on a button through the real pointer path: every image of the button tinted
// over its own scene colour while hovered and held, and the touch sound on a press.
#include <gtest/gtest.h>

#include <string>

#include "board/fx_sound_handler.h"
#include "menus/menu_components.h"
#include "menus/my_button_ux.h"
#include "platform/input/event_system.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "play/play_test_support.h"

namespace {

// A sound handler that counts the plays it is asked for instead of playing them.
class CountingFxSound : public FxSoundHandler {
 public:
  void PlayFx() override { ++plays; }
  int plays = 0;
};

constexpr qe::Color kOwn{1.0f, 0.5f, 0.25f, 1};  // the back image's scene colour
constexpr qe::Color kIcon{0.8f, 0.8f, 0.8f, 0.5f};

class MyButtonUxTest : public PlayEngineTest {
 protected:
  MyButtonUxTest() {
    qe::registerEngineComponents();
    RegisterMenuComponents();
    InstallMenuHooks();
    canvas = engine.createObject("Canvas");
    canvas->addComponent<qe::Canvas>();
  }

  // A 200 x 80 button in the middle of the screen, an icon image below it.
  MyButtonUx* MakeButton(bool a_bIsWithSound) {
    qe::GameObject* button = engine.createObject("PauseBtn", canvas);
    button->setActive(false);
    button->setSizeDelta({200, 80});
    back = button->addComponent<qe::Image>();
    back->color = kOwn;
    btn = button->addComponent<qe::Button>();
    icon = engine.createObject("Icon", button)->addComponent<qe::Image>();
    icon->color = kIcon;
    icon->raycastTarget = false;
    if (a_bIsWithSound) sound = button->addComponent<CountingFxSound>();
    MyButtonUx* ux = button->addComponent<MyButtonUx>();
    button->setActive(true);
    Steps(1);
    return ux;
  }
  static qe::Vec2 Screen(qe::Vec2 a_stCanvas) { return {360 + a_stCanvas.x, 640 - a_stCanvas.y}; }
  void Pointer(void (qe::EventSystem::*a_pQueue)(qe::Vec2), qe::Vec2 a_stAt) {
    (engine.events().*a_pQueue)(Screen(a_stAt));
    Steps(1);
  }
  void ExpectTint(const qe::Color& a_stTint, const char* a_oWhat) {
    SCOPED_TRACE(a_oWhat);
    for (auto [image, own] : {std::pair{back, kOwn}, std::pair{icon, kIcon}}) {
      const qe::Color want = own * a_stTint;
      EXPECT_NEAR(image->color.r, want.r, 1e-5f);
      EXPECT_NEAR(image->color.g, want.g, 1e-5f);
      EXPECT_NEAR(image->color.b, want.b, 1e-5f);
      EXPECT_NEAR(image->color.a, want.a, 1e-5f);
    }
  }

  qe::GameObject* canvas = nullptr;
  qe::Image* back = nullptr;
  qe::Image* icon = nullptr;
  qe::Button* btn = nullptr;
  CountingFxSound* sound = nullptr;
};

constexpr qe::Vec2 kOn{0, 0};
constexpr qe::Vec2 kOff{0, 400};

TEST_F(MyButtonUxTest, DefaultColoursAreTheButtonShades) {
  const MyButtonUx ux;
  const qe::Color want[] = {{1, 1, 1, 1},
                            {245 / 255.f, 245 / 255.f, 245 / 255.f, 1},
                            {200 / 255.f, 200 / 255.f, 200 / 255.f, 1},
                            {200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f}};
  const qe::Color have[] = {ux.normalColor, ux.highlightedColor, ux.pressedColor, ux.disabledColor};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(have[i], want[i]) << i;
}

TEST_F(MyButtonUxTest, HoverPressReleaseAndLeave) {
  MyButtonUx* ux = MakeButton(true);
  ASSERT_EQ(ux->targetImg.size(), 2u);
  EXPECT_EQ(btn->transition, qe::Selectable::Transition::None) << "the button's own tint gives way";
  // A finger enters as it presses: the hover shade, at once replaced by the held one.
  ux->OnPointerEnter();
  ExpectTint(ux->highlightedColor, "hovered");
  ux->OnPointerExit();
  ExpectTint({1, 1, 1, 1}, "left");
  Pointer(&qe::EventSystem::queuePointerDown, kOn);
  ExpectTint(ux->pressedColor, "held");
  EXPECT_TRUE(ux->isPressed);
  EXPECT_EQ(sound->plays, 1);
  Pointer(&qe::EventSystem::queuePointerMove, kOff);
  ExpectTint({1, 1, 1, 1}, "slid off while held");
  Pointer(&qe::EventSystem::queuePointerMove, kOn);
  ExpectTint(ux->pressedColor, "back over it while held");
  Pointer(&qe::EventSystem::queuePointerUp, kOn);
  ExpectTint({1, 1, 1, 1}, "let go");
  EXPECT_FALSE(ux->isPressed);
  EXPECT_EQ(sound->plays, 1) << "one press, one sound";
}

TEST_F(MyButtonUxTest, PressWithoutASoundHandlerIsSilentFeedback) {
  MyButtonUx* ux = MakeButton(false);
  EXPECT_FALSE(ux->fxSoundHandler);
  ux->OnPointerDown();
  ExpectTint(ux->pressedColor, "held");
  ux->OnPointerUp();
  ExpectTint({1, 1, 1, 1}, "let go");
}

}  // namespace
