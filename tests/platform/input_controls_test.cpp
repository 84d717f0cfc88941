// Buttons, toggles and input fields driven through the real pointer path of the event system.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine.h"
#include "platform/input/event_system.h"
#include "platform/scene/field_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace {

using qe::Color;
using qe::GameObject;
using qe::Vec2;

// Each step(0) then moves time on by a sixtieth of a second, so tests can count fades in frames:
// 0.1 s is six steps.
qe::EngineConfig fixedStep() {
  qe::EngineConfig cfg;
  cfg.fixedDt = 1.f / 60;
  return cfg;
}

void expectColor(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Shared ground for the control tests: an engine with a fixed step, a canvas, and helpers that
// queue input and then step the engine. Input only takes effect in a step, so a test that queues
// events itself has to step before it checks anything.
class ControlsTest : public ::testing::Test {
 protected:
  qe::Engine e{fixedStep()};
  GameObject* canvas = nullptr;

  void SetUp() override {
    canvas = e.createObject("Canvas");
    canvas->addComponent<qe::Canvas>();
  }
  // An object with an image at `pos` canvas units from the screen's centre.
  GameObject* imageObject(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject* o = e.createObject(name, parent ? parent : canvas);
    // The rectangle is 200 by 80, so controls placed 300 units apart do not overlap and a tap
    // reaches just one of them.
    o->layout().sizeDelta = {200, 80};
    o->layout().anchoredPosition = pos;
    o->addComponent<qe::Image>();
    return o;
  }
  template <class T>
  T* control(const std::string& name, Vec2 pos = {}) {
    T* c = imageObject(name, pos)->addComponent<T>();
    // One step lets the new component start before the test sends it input.
    e.step(0);  // started
    return c;
  }
  // Turns canvas units from the centre into screen pixels. The centre is at (360, 640) and screen
  // y runs downwards, so canvas (0, 300) becomes (360, 340).
  static Vec2 at(Vec2 canvasPos) { return {360 + canvasPos.x, 640 - canvasPos.y}; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.step(0);
  }
  // Press and release are queued together and handled in order within a single step, so a tap
  // costs one frame.
  void tap(Vec2 canvasPos) {
    e.events().queuePointerDown(at(canvasPos));
    e.events().queuePointerUp(at(canvasPos));
    e.step(0);
  }
  void type(const std::string& text) {
    e.events().queueText(text);
    e.step(0);
  }
  void key(qe::Key k) {
    e.events().queueKey(k);
    e.step(0);
  }
};

// --- buttons and the tint

TEST_F(ControlsTest, ButtonTintsWhilePressedAndClicksOnRelease) {
  auto* button = control<qe::Button>("Ok");
  auto* img = button->gameObject()->getComponent<qe::Image>();
  // Red and green differ so that the test can tell a tint multiplied into the base from one that
  // replaces it.
  img->color = {1, 0.5f, 0.5f, 1};  // the scene's colour is the base of the tint
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  e.time().setTimeScale(0);  // the tint fades on real time: a paused game still answers

  e.events().queuePointerDown(at({0, 0}));
  e.step(0);
  EXPECT_EQ(button->state(), qe::Selectable::State::Pressed);
  // Half-way through the 0.1 s fade the colour lies between normal and pressed.
  steps(2);
  // The press took one step and these are two more, so 0.05 s of the fade has passed and red
  // should be near 0.89, between 1 and 0.78.
  EXPECT_GT(img->color.r, 0.78f);
  EXPECT_LT(img->color.r, 1.0f);
  steps(6);
  // The pressed tint of 0.78 multiplies each colour channel of the base: 1 gives 0.78 and 0.5
  // gives 0.39, while alpha stays 1.
  expectColor(img->color, {0.78f, 0.39f, 0.39f, 1});
  EXPECT_EQ(clicks, 0);

  e.events().queuePointerUp(at({0, 0}));
  steps(8);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->state(), qe::Selectable::State::Normal);
  expectColor(img->color, {1, 0.5f, 0.5f, 1});

  // Sliding off while pressed shows it unpressed; coming back presses it again.
  e.events().queuePointerDown(at({0, 0}));
  // Canvas (0, 300) is well outside the button, whose edge is 40 units above its centre.
  e.events().queuePointerMove(at({0, 300}));
  steps(8);
  EXPECT_EQ(button->state(), qe::Selectable::State::Normal);
  e.events().queuePointerMove(at({5, 0}));
  steps(8);
  EXPECT_EQ(button->state(), qe::Selectable::State::Pressed);
  e.events().queuePointerUp(at({5, 0}));
  steps(8);
  // Leaving and returning does not cancel the press, so releasing over the button counts as a
  // second click.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ColourSetFromOutsideBecomesTheBase) {
  auto* button = control<qe::Button>("Ok");
  auto* img = button->gameObject()->getComponent<qe::Image>();
  e.events().queuePointerDown(at({0, 0}));
  // Ten steps outlast the six-step fade, so the image holds the full pressed tint when the game
  // changes its colour.
  steps(10);
  img->color = {0, 0, 1, 1};  // the game recolours the pressed button
  e.events().queuePointerUp(at({0, 0}));
  steps(10);
  // The release fades back to the untinted base. White here would mean the button had restored the
  // colour it remembered from before the change.
  expectColor(img->color, {0, 0, 1, 1});
}

TEST_F(ControlsTest, NonInteractableButtonRefusesClicks) {
  auto* button = control<qe::Button>("Ok");
  auto* img = button->gameObject()->getComponent<qe::Image>();
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  button->setInteractable(false);
  steps(10);
  // The disabled tint also halves alpha, and on a white image the tint shows unchanged.
  expectColor(img->color, {0.78f, 0.78f, 0.78f, 0.5f});
  tap({0, 0});
  // A press from code obeys the same rule as a tap and reports the refusal through its result.
  EXPECT_FALSE(button->press());
  EXPECT_EQ(clicks, 0);

  button->setInteractable(true);
  steps(10);
  expectColor(img->color, Color::white());
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // An inactive button cannot be pressed from code either.
  button->gameObject()->setActive(false);
  EXPECT_FALSE(button->press());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TintsTheTargetGraphicOnAChild) {
  // The root has no image of its own, so the child is the only thing here for the pointer to hit.
  GameObject* root = e.createObject("Ok", canvas);
  root->layout().sizeDelta = {200, 80};
  auto* button = root->addComponent<qe::Button>();
  GameObject* face = imageObject("Face", {0, 0}, root);
  button->targetGraphic = face->getComponent<qe::Image>();
  steps(1);
  e.events().queuePointerDown(at({0, 0}));  // hits the child image, bubbles to the button
  steps(10);
  expectColor(face->getComponent<qe::Image>()->color, {0.78f, 0.78f, 0.78f, 1});
}

TEST_F(ControlsTest, ListenersCanBeRemovedEvenWhileRunning) {
  auto* button = control<qe::Button>("Ok");
  std::vector<std::string> calls;
  // The id is known only once addListener returns, so the listener captures this variable by
  // reference and reads it when the click comes.
  int selfId = 0;
  const int a = button->onClick.addListener([&] { calls.push_back("a"); });
  selfId = button->onClick.addListener([&] {
    calls.push_back("once");
    button->onClick.removeListener(selfId);
  });
  button->onClick.addListener([&] { calls.push_back("c"); });
  tap({0, 0});
  tap({0, 0});
  // The first tap still reaches "c" although the listener before it removed itself in the middle
  // of the call; the second tap no longer runs "once".
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "c", "a", "c"}));
  button->onClick.removeListener(a);
  calls.clear();
  tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
  button->onClick.removeAllListeners();
  tap({0, 0});
  // The one entry is left from the tap before; with no listeners the last tap adds nothing.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ControlsTest, ButtonDestroyedByItsOwnClickIsSafe) {
  auto* button = control<qe::Button>("Ok");
  int clicks = 0;
  button->onClick.addListener([&] {
    ++clicks;
    e.destroy(button->gameObject());
  });
  tap({0, 0});
  steps(2);
  // The button is gone by now, so this tap finds no target and the count stays at one.
  tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(e.find("Ok"), nullptr);

  // Freed at once, as when the click loads another scene; the later listener still runs.
  auto* other = control<qe::Button>("Other");
  bool laterRan = false;
  other->onClick.addListener([&] {
    e.destroy(other->gameObject());
    // Flushing frees the button while its own onClick is still calling listeners, so the event
    // must not depend on the button staying alive. The listener below touches only a local of the
    // test for the same reason.
    e.flushDestroyed();
  });
  other->onClick.addListener([&] { laterRan = true; });
  tap({0, 0});
  EXPECT_TRUE(laterRan);
  EXPECT_EQ(e.find("Other"), nullptr);
}

// --- toggles

TEST_F(ControlsTest, ToggleFlipsAndShowsItsCheckmark) {
  GameObject* box = imageObject("Sound", {0, 0});
  GameObject* check = imageObject("Check", {0, 0}, box);
  auto* toggle = box->addComponent<qe::Toggle>();
  toggle->graphic = check->getComponent<qe::Image>();
  std::vector<bool> changes;
  toggle->onValueChanged.addListener([&](bool on) { changes.push_back(on); });
  steps(1);
  // No field was set, so this is the state a toggle starts in, and its check mark is visible to
  // match.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->getComponent<qe::Image>()->enabled());

  tap({0, 0});  // hits the check mark, bubbles to the toggle
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->getComponent<qe::Image>()->enabled());
  tap({0, 0});  // the hidden check mark is no target: the box behind it takes the tap
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));

  toggle->setIsOn(true);  // no change, no call
  // Leaves out the listeners but still updates the check mark, so the picture cannot drift from
  // the state.
  toggle->setIsOnWithoutNotify(false);
  EXPECT_FALSE(check->getComponent<qe::Image>()->enabled());
  toggle->setInteractable(false);
  tap({0, 0});
  EXPECT_FALSE(toggle->isOn());
  // Still the two changes made by taps: neither the call with an equal value, nor the silent one,
  // nor the refused tap was reported.
  EXPECT_EQ(changes.size(), 2u);
}

// --- input fields

class InputFieldTest : public ControlsTest {
 protected:
  qe::InputField* field = nullptr;
  qe::Text* label = nullptr;
  qe::Text* placeholder = nullptr;
  // What onValueChanged and onEndEdit reported, in order, so tests can check how often each was
  // called as well as with what text.
  std::vector<std::string> changes, ends;

  void SetUp() override {
    // The base set-up makes the canvas that imageObject uses as its default parent, so it has to
    // run first.
    ControlsTest::SetUp();
    GameObject* o = imageObject("StageInput", {0, 0});
    field = o->addComponent<qe::InputField>();
    GameObject* text = e.createObject("Text", o);
    label = text->addComponent<qe::Text>();
    GameObject* hint = e.createObject("Placeholder", o);
    placeholder = hint->addComponent<qe::Text>();
    field->textComponent = label;
    field->placeholder = placeholder;
    field->onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.addListener([&](const std::string& s) { ends.push_back(s); });
    // Starts the field with its label and placeholder already connected.
    steps(1);
  }
};

TEST_F(InputFieldTest, TypingNeedsAClickFirst) {
  // Text that arrives while no field is focused is dropped, not kept for the next one to be
  // clicked.
  type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());
  tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(e.events().selected(), field->gameObject());
  EXPECT_TRUE(e.events().textInputActive());
  type("ab");
  type("c");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(label->text, "abc");
  EXPECT_FALSE(placeholder->enabled());
  // Each piece of text makes one call, carrying the whole text so far and not just the new part.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
}

TEST_F(InputFieldTest, BackspaceTakesWholeCodePoints) {
  tap({0, 0});
  // Each Hangul syllable takes three bytes in UTF-8, so removing a single byte would leave a
  // broken character behind.
  type("a한글");
  key(qe::Key::Backspace);
  EXPECT_EQ(field->text(), "a한");
  key(qe::Key::Backspace);
  key(qe::Key::Backspace);
  key(qe::Key::Backspace);  // nothing left: no change, no call
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"a한글", "a한", "a", ""}));
  // Keys and text apply in the order they came within a frame.
  e.events().queueText("xy");
  e.events().queueKey(qe::Key::Backspace);
  e.events().queueText("z");
  // All three events fall into one frame: "xy" loses its y and then gains z. Taking the text
  // before the keys would give "xy" instead.
  e.step(0);
  EXPECT_EQ(field->text(), "xz");
}

TEST_F(InputFieldTest, ReplaceOnEditTakesTheOldTextAsSelected) {
  field->replaceOnEdit = true;
  field->setTextWithoutNotify("1-1");
  struct Case {
    const char* what;
    std::vector<const char*> typed;  // "\b" is Backspace
    const char* result;
  };
  const Case cases[] = {
      {"typing replaces the old text, then appends", {"13", "-2"}, "13-2"},
      {"a first Backspace clears it, a second has nothing left", {"\b", "\b", "4"}, "4"},
      {"Return alone keeps it", {}, "1-1"},
  };
  // Each case sets the old text again and ends with Return, so the next tap begins a fresh edit
  // with that text as selected.
  for (const Case& c : cases) {
    field->setTextWithoutNotify("1-1");
    tap({0, 0});
    // The entry is made a std::string because comparing two const char* would compare addresses,
    // not characters.
    for (const char* t : c.typed) std::string(t) == "\b" ? key(qe::Key::Backspace) : type(t);
    key(qe::Key::Return);
    EXPECT_EQ(field->text(), c.result) << c.what;
  }
  // Without the option an edit appends to what is there.
  field->replaceOnEdit = false;
  field->setTextWithoutNotify("1-1");
  tap({0, 0});
  type("3");
  EXPECT_EQ(field->text(), "1-13");
}

TEST_F(InputFieldTest, CharacterLimitCountsCodePoints) {
  field->characterLimit = 3;
  tap({0, 0});
  type("가나");
  // Two of three places are taken, so only the first of these syllables fits. The result is three
  // code points but nine bytes.
  type("다라마");
  EXPECT_EQ(field->text(), "가나다");
  type("x");
  // The refused x leaves the text as it was and so causes no call.
  EXPECT_EQ(changes, (std::vector<std::string>{"가나", "가나다"}));
  field->setText("abcdef");
  EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, OutsideTextIsCleanedUp) {
  tap({0, 0});
  // Line breaks and tabs are dropped without a space in their place.
  type("a\nb\tc");
  EXPECT_EQ(field->text(), "abc");
  // Neither byte can begin a UTF-8 character, and each becomes a replacement character of its own.
  type(std::string("\xff\xfe", 2));  // not UTF-8
  EXPECT_EQ(field->text(), "abc\uFFFD\uFFFD");
  // The first two bytes of a three-byte character, with the last one absent, become a single
  // replacement character.
  field->setText(std::string("\xe2\x82", 2));  // cut short
  EXPECT_EQ(field->text(), "\uFFFD");
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnce) {
  tap({0, 0});
  type("12");
  key(qe::Key::Return);
  // The first Return has already closed the edit and cleared the selection, so this one has
  // nothing to end.
  key(qe::Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(e.events().selected(), nullptr);
  EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
  type("3");  // no longer editing
  EXPECT_EQ(field->text(), "12");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditOnce) {
  tap({0, 0});
  tap({0, 0});  // on the field itself: the edit goes on
  EXPECT_TRUE(field->isFocused());
  type("7");
  tap({0, 400});  // empty screen
  tap({0, 400});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"7"}));

  // A press on a button ends the edit before the button's click runs.
  auto* ok = control<qe::Button>("Ok", {0, -300});
  std::string seen;
  // The edit that ended with "7" is the first entry, so a second one must be there by the time the
  // click runs.
  ok->onClick.addListener([&] { seen = ends.size() == 2 ? "ended" : "editing"; });
  tap({0, 0});
  tap({0, -300});
  EXPECT_EQ(seen, "ended");
}

TEST_F(InputFieldTest, SwitchingOffEndsTheEditAndDestroyingEndsItQuietly) {
  tap({0, 0});
  type("9");
  // Switching the object off counts as an ordinary end of the edit: listeners get the text and the
  // selection is cleared.
  field->gameObject()->setActive(false);
  EXPECT_EQ(ends, (std::vector<std::string>{"9"}));
  EXPECT_EQ(e.events().selected(), nullptr);

  field->gameObject()->setActive(true);
  tap({0, 0});
  EXPECT_TRUE(field->isFocused());
  e.destroy(field->gameObject());
  steps(1);
  // Still only the "9" from before: destroying a focused field clears the selection without
  // calling onEndEdit.
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(e.events().selected(), nullptr);
  type("x");  // nobody left to take it
}

TEST_F(InputFieldTest, EndEditListenerMayFreeTheField) {
  // Runs after the fixture's own listener, which has stored the text by the time the field is
  // freed.
  field->onEndEdit.addListener([&](const std::string&) {
    e.destroy(field->gameObject());
    e.flushDestroyed();
  });
  tap({0, 0});
  e.events().queueText("4");
  e.events().queueKey(qe::Key::Return);
  // These two events are already queued in the same frame when Return frees the field, so the rest
  // of the queue has to cope with the focused field being gone.
  e.events().queueText("5");
  e.events().queueKey(qe::Key::Backspace);
  e.step(0);
  EXPECT_EQ(ends, (std::vector<std::string>{"4"}));
  EXPECT_EQ(e.find("StageInput"), nullptr);
  EXPECT_EQ(e.events().selected(), nullptr);
}

TEST_F(InputFieldTest, NotInteractableRefusesTheEdit) {
  field->setInteractable(false);
  tap({0, 0});
  EXPECT_FALSE(field->isFocused());
  field->setInteractable(true);
  tap({0, 0});
  type("5");
  // Making the field non-interactable ends the edit with its text reported, just as Return would.
  field->setInteractable(false);  // mid-edit: the edit ends
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"5"}));
}

// --- scene fields

// Field values as a scene file would hold them, with the reported errors kept.
class FakeFields : public qe::FieldReader {
 public:
  using Value = std::variant<bool, float, std::string, std::vector<float>, GameObject*>;
  std::map<std::string, Value, std::less<>> values;
  // Mutable because the reading methods are const and still have to record errors.
  mutable std::vector<std::string> errors;

  bool has(std::string_view k) const override { return values.find(k) != values.end(); }
  template <class T>
  std::optional<T> get(std::string_view k) const {
    // A missing key is a quiet nullopt, while a value of another type gives nullopt and an error
    // as well.
    auto it = values.find(k);
    if (it == values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    errors.push_back(std::string(k) + ": wrong type");
    return std::nullopt;
  }
  std::optional<float> getFloat(std::string_view k) const override { return get<float>(k); }
  // Numbers are held as float, so an integer is read as one and cut towards zero: 2.0 becomes 2.
  std::optional<int> getInt(std::string_view k) const override {
    auto f = get<float>(k);
    return f ? std::optional<int>(static_cast<int>(*f)) : std::nullopt;
  }
  std::optional<bool> getBool(std::string_view k) const override { return get<bool>(k); }
  std::optional<std::string> getString(std::string_view k) const override { return get<std::string>(k); }
  std::optional<std::vector<float>> getFloats(std::string_view k) const override { return get<std::vector<float>>(k); }
  std::optional<std::vector<std::string>> getStrings(std::string_view) const override { return std::nullopt; }
  qe::SpritePtr getSprite(std::string_view) const override { return nullptr; }
  qe::AudioClipPtr getAudio(std::string_view) const override { return nullptr; }
  // A missing key is reported here too, so a component with an optional reference has to ask has()
  // before calling this.
  GameObject* getObject(std::string_view k) const override {
    auto o = get<GameObject*>(k);
    if (!o || !*o) errors.push_back(std::string(k) + ": leads nowhere");
    return o ? *o : nullptr;
  }
  std::vector<GameObject*> getObjects(std::string_view) const override { return {}; }
  void error(const std::string& message) const override { errors.push_back(message); }
};

TEST_F(ControlsTest, ControlsReadTheirSceneFields) {
  GameObject* o = imageObject("Ok", {0, 0});
  GameObject* face = imageObject("Face", {0, 0}, o);
  GameObject* empty = e.createObject("Empty", canvas);
  auto* button = o->addComponent<qe::Button>();
  FakeFields f;
  f.values = {{"interactable", false},
              {"pressedColor", std::vector<float>{0.5f, 0.5f, 0.5f}},
              {"disabledColor", std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}},
              {"fadeDuration", 0.0f},
              {"targetGraphic", face}};
  // Plain values are read first and references to other objects resolved in a second call; a
  // component is complete only after both.
  button->readFields(f);
  button->resolveReferences(f);
  EXPECT_TRUE(f.errors.empty());
  EXPECT_FALSE(button->interactable());
  // Three numbers are enough for a colour, and alpha is then 1.
  expectColor(button->pressedColor, {0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(button->targetGraphic.get(), face->getComponent<qe::Image>());
  steps(1);
  // With a fade duration of 0 the disabled tint is there after one step. It goes to the target
  // graphic, so the button's own image stays white.
  expectColor(face->getComponent<qe::Image>()->color, {0.1f, 0.2f, 0.3f, 0.4f});
  expectColor(o->getComponent<qe::Image>()->color, Color::white());

  auto* field = imageObject("Field", {0, 200})->addComponent<qe::InputField>();
  FakeFields g;
  g.values = {{"text", std::string("1-2")},
              {"characterLimit", 2.0f},
              {"replaceOnEdit", true},
              {"textComponent", empty},  // no text there: reported
              {"transition", std::string("Sparkle")}};
  field->readFields(g);
  field->resolveReferences(g);
  // The limit of 2 applies to text from the scene as well, cutting "1-2" to "1-".
  EXPECT_EQ(field->text(), "1-");
  EXPECT_TRUE(field->replaceOnEdit);
  // An unknown name or an unusable reference is reported and the remaining fields are still read.
  // The message gives the object's path so that the scene can be corrected.
  EXPECT_EQ(g.errors, (std::vector<std::string>{"transition: unknown transition \"Sparkle\"",
                                                "textComponent: \"Canvas/Empty\" has no text"}));

  auto* toggle = imageObject("Toggle", {0, -200})->addComponent<qe::Toggle>();
  FakeFields t;
  t.values = {{"isOn", false}, {"graphic", face}};
  toggle->readFields(t);
  toggle->resolveReferences(t);
  EXPECT_FALSE(toggle->isOn());
  // Loading an off state hides the check mark without any tap or change by code.
  EXPECT_FALSE(face->getComponent<qe::Image>()->enabled());
}

}  // namespace
