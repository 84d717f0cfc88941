// An item's unlock note: announced by the item button the first time the item opens (once per
// item, also after the record has been written and read back as on the next start), shown when
// the board is in view, one note at a time in the order the items opened, then gone.
#include <string>
#include <vector>

#include "play/item_unlock_notice.h"
#include "play/play_components.h"
#include "play/play_scene_support.h"
#include "player/user_data_codec.h"

namespace {

class ItemUnlockNoticeTest : public PlaySceneTest {
 protected:
  // The item buttons as a scene start sets them up, then taken away again.
  void LoadButtons() {
    std::vector<qe::GameObject*> made;
    for (std::string_view name : ItemUnlockNotice::kButtons)
      made.push_back(Button(std::string(name), BtnType::DEFAULT)->gameObject());
    for (qe::GameObject* o : made) engine().destroy(o);
    Frames(1);
  }
  // The next start: the record written and read back, and every game-wide state fresh.
  void Restart() {
    const std::string saved = user_data_codec::ToJsonText(&GData::userData());
    static_state::ResetAll();
    InstallMenuHooks();
    GData::isInitScene() = true;
    GData::userData() = *user_data_codec::FromJsonText(saved).data;
  }
  // "UnlockNote" as the scene has it: the glow and the note with its localised line.
  ItemUnlockNotice* MakeNotice() {
    qe::GameObject* o = Obj("UnlockNote", nullptr, true);
    o->setActive(false);
    Obj("Glow", o)->addComponent<qe::Image>();
    qe::GameObject* note = Obj("Note", o);
    note->addComponent<qe::Image>();
    qe::GameObject* line = Obj("Text", note);
    line->addComponent<qe::Text>();
    line->addComponent<CLocalizer>();
    auto* notice = o->addComponent<ItemUnlockNotice>();
    o->setActive(true);
    Frames(1);
    return notice;
  }
  static std::vector<int> Pending() {
    const auto& q = ItemUnlockNotice::Queue();
    return {q.pending.begin(), q.pending.begin() + q.pendingCnt};
  }
};

TEST_F(ItemUnlockNoticeTest, EachItemIsAnnouncedOnceAcrossRestarts) {
  struct Step {
    int openLevel;
    std::vector<int> announced;  // 0 undo, 1 hint, 2 shuffle
  };
  // Undo at 3; at 4 nothing new; hint at 5; a jump to 9 opens shuffle only; 9 again nothing.
  const Step steps[] = {{2, {}}, {3, {0}}, {4, {}}, {5, {1}}, {9, {2}}, {9, {}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "open level " << s.openLevel);
    GData::userData().openLevel = s.openLevel;
    LoadButtons();
    EXPECT_EQ(Pending(), s.announced);
    // Loading the scene again in the same run announces nothing more.
    LoadButtons();
    EXPECT_EQ(Pending(), s.announced);
    Restart();
  }
  // Three items opening at once queue in their order, each once.
  GData::userData().openLevel = 7;
  GData::userData().isOpenUndo = GData::userData().isOpenHint = GData::userData().isOpenShuffle = false;
  LoadButtons();
  ItemUnlockNotice::Announce(1);
  EXPECT_EQ(Pending(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ItemUnlockNoticeTest, NotesShowOneAtATimeOnlyWithTheBoardInView) {
  GData::userData().openLevel = 5;
  LoadButtons();  // undo and hint open together
  Panel("TutorialPanel")->gameObject()->setActive(true);
  ItemUnlockNotice* notice = MakeNotice();
  qe::GameObject* note = notice->gameObject()->findChild("Note");
  Frames(30);
  EXPECT_EQ(notice->ShowingItem(), -1) << "behind the tutorial page";
  EXPECT_FALSE(note->activeSelf());
  MyPlaySceneManager::GetObj("TutorialPanel")->setActive(false);
  Frames(2);
  EXPECT_EQ(notice->ShowingItem(), 0);
  EXPECT_TRUE(note->activeSelf());
  EXPECT_EQ(KeyOf(note, "Text"), "DESC_UNLOCK_UNDO");
  EXPECT_EQ(Pending(), std::vector<int>{1});
  const int noteFrames =
      static_cast<int>((2 * ItemUnlockNotice::kPopSeconds + ItemUnlockNotice::kHoldSeconds) * 60) + 2;
  Frames(noteFrames);
  EXPECT_EQ(notice->ShowingItem(), 1);
  EXPECT_EQ(KeyOf(note, "Text"), "DESC_UNLOCK_HINT");
  Frames(noteFrames);
  EXPECT_EQ(notice->ShowingItem(), -1);
  EXPECT_FALSE(note->activeSelf());
  EXPECT_FALSE(notice->gameObject()->findChild("Glow")->activeSelf());
  EXPECT_EQ(ItemUnlockNotice::Queue().shownCnt, 2);
}

}  // namespace
