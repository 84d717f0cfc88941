// An exception thrown on the main thread by one step of the running game: its exception record
// reaches the log file before anything else happens, only the step that threw is lost, and the
// player plays on.
#include <fstream>
#include <stdexcept>

#include "framework/core/c_schedule_manager.h"
#include "framework/core/func.h"
#include "framework/log/log_manager.h"
#include "platform/ui/graphic.h"
#include "whole_game_play_support.h"

namespace {

// Throws from the step it is told to, and counts how often each step ran.
struct Thrower : CComponent {
  enum class Step { UPDATE, FRAME_LOOP_UPDATE };
  Step throwIn = Step::UPDATE;
  int updates = 0, loopUpdates = 0;
  std::string_view typeName() const override { return "Thrower"; }
  void update() override {
    ++updates;
    if (throwIn == Step::UPDATE) throw std::runtime_error("update went wrong");
  }
  void OnUpdate(float) override {
    ++loopUpdates;
    if (throwIn == Step::FRAME_LOOP_UPDATE) throw std::runtime_error("OnUpdate went wrong");
  }
};

class ExceptionCarryOnTest : public WholeGamePlayTest {
 protected:
  std::string LogFile() {
    const CLogManager* log = CLogManager::InstanceOrNull();
    if (!log) return "<no log manager>";
    std::ifstream in(log->Filepath());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The record as the log file holds it, without its time.
  static std::string Record(const std::string& a_oCondition, const std::string& a_oWhere) {
    return "]\nLogType: Exception\nCondition: std::runtime_error: " + a_oCondition + "\nStackTrace:\n" + a_oWhere +
           "\n==============================\n\n";
  }
  // The player goes on: a free tile taken lands in the bar.
  void ExpectThePlayGoesOn() {
    ASSERT_FALSE(FreeTiles().empty());
    const size_t held = Bar()->inven_list.size();
    TapTile(FreeTiles().front());
    game.Seconds(0.2f);
    EXPECT_EQ(Bar()->inven_list.size(), held + 1);
  }
};

TEST_F(ExceptionCarryOnTest, AComponentWhoseStepThrowsIsLoggedAndLeftOutWhileTheGameGoesOn) {
  StartAt(2);
  struct Case {
    Thrower::Step step;
    std::string record;
  };
  const Case cases[] = {
      {Thrower::Step::UPDATE, Record("update went wrong", "Update of Thrower on Thrower")},
      {Thrower::Step::FRAME_LOOP_UPDATE, Record("OnUpdate went wrong", "OnUpdate of Thrower on Thrower")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    auto* thrower = game.engine().createObject("Thrower")->addComponent<Thrower>();
    thrower->throwIn = c.step;
    CScheduleManager::Instance()->AddComponent(thrower);
    game.Step(5);
    EXPECT_NE(LogFile().find(c.record), std::string::npos) << LogFile();
    // Once: the broken step is not called again, and nothing else of it is lost.
    if (c.step == Thrower::Step::UPDATE) {
      EXPECT_EQ(thrower->updates, 1);
      EXPECT_GE(thrower->loopUpdates, 3);
    } else {
      EXPECT_EQ(thrower->loopUpdates, 1);
      EXPECT_GE(thrower->updates, 3);
    }
    ExpectThePlayGoesOn();
    game.engine().destroy(thrower->gameObject());
  }
}

TEST_F(ExceptionCarryOnTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
  StartAt(2);
  int after = 0, delayedAfter = 0;
  CScheduleManager::Instance()->AddCallback("Bad", [] { throw std::runtime_error("late callback went wrong"); });
  CScheduleManager::Instance()->AddCallback("Good", [&] { ++after; });
  // Delayed calls of one owner: one throws, the next one of the same owner still comes.
  StageTileHandler* owner = Stage();
  Func::LateCallFunc(owner, 0.1f, [](CComponent*) { throw std::runtime_error("delayed call went wrong"); });
  Func::LateCallFunc(owner, 0.2f, [&](CComponent*) { ++delayedAfter; });
  game.Seconds(0.5f);
  EXPECT_EQ(after, 1) << "in the same late phase";
  EXPECT_EQ(delayedAfter, 1);
  const std::string log = LogFile();
  EXPECT_NE(log.find(Record("late callback went wrong", "the late callback \"Bad\" of CScheduleManager")),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(Record("delayed call went wrong",
                            "a stepwise task of StageTileHandler on " + owner->gameObject()->path())),
            std::string::npos)
      << log;
  ExpectThePlayGoesOn();
}

// A press whose handler throws is lost, and only that press: the next tap on a tile plays.
struct ThrowOnPress : CComponent {
  int presses = 0;
  std::string_view typeName() const override { return "ThrowOnPress"; }
  unsigned pointerEvents() const override { return static_cast<unsigned>(qe::PointerEventKind::kPointerDown); }
  void onPointerEvent(qe::PointerEventKind, qe::PointerEventData&) override {
    ++presses;
    throw std::runtime_error("press went wrong");
  }
};

TEST_F(ExceptionCarryOnTest, APointerHandlerThatThrowsLosesOnlyItsEvent) {
  StartAt(2);
  qe::GameObject* button = game.engine().createObject("BadButton", game.engine().findPath("UIRoot/Canvas"));
  button->makeRect();
  button->setSizeDelta({100, 100});
  button->addComponent<qe::Image>();
  auto* handler = button->addComponent<ThrowOnPress>();
  game.TapObj(*button);
  EXPECT_EQ(handler->presses, 1);
  const std::string log = LogFile();
  EXPECT_NE(log.find(Record("press went wrong", "a pointer event of ThrowOnPress on " + button->path())),
            std::string::npos)
      << log;
  game.engine().destroy(button);
  game.Step();
  ExpectThePlayGoesOn();
}

}  // namespace
