// What the board and the bar show and play beyond the rules: a covered tile's shake, the
// combo of clears, the sparks of a clear, the warning at six, the loss, the shuffle's turn, and
// the sound of each. Played through the real pointer path on the play board, with the bar's
// effects as the play scene has them and a sound device that remembers what it was told to play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/fx/shuffle_flip.h"
#include "board/play_status.h"
#include "framework/sound/c_snd_manager.h"
#include "framework/sound/game_sounds.h"
#include "platform/audio/audio.h"
#include "platform/audio/silent_backend.h"
#include "play/fx/bar_fx.h"
#include "play/fx/clear_combo.h"
#include "play/fx/picture_colour.h"
#include "play_board_support.h"

namespace {

std::vector<int> Cells(int count, int from = 0) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + i);
  return out;
}

// Remembers the path of every clip the device is told to start.
class PlayedSounds : public qe::SilentBackend {
 public:
  explicit PlayedSounds(std::shared_ptr<std::vector<std::string>> played) : played_(std::move(played)) {}
  bool start(int voice, const qe::AudioClipPtr& clip, float volume, bool loop) override {
    if (clip) played_->push_back(clip->path);
    return SilentBackend::start(voice, clip, volume, loop);
  }

 private:
  std::shared_ptr<std::vector<std::string>> played_;
};

class FeelPlay : public PlayBoardTest {
 protected:
  void SetUp() override {
    PlayBoardTest::SetUp();
    // Every sound of the table as a file (the silent device never decodes it), so each play
    // reaches the device.
    std::vector<std::string_view> paths(GameSounds::kClearSteps.begin(), GameSounds::kClearSteps.end());
    for (std::string_view path :
         {GameSounds::kTilePick, GameSounds::kTileLand, GameSounds::kBlocked, GameSounds::kBarWarning,
          GameSounds::kHint, GameSounds::kShuffle, GameSounds::kUndo, GameSounds::kLose})
      paths.push_back(path);
    for (std::string_view path : paths) {
      const std::filesystem::path file = sounds_.path() / (std::string(path) + ".wav");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << "RIFF";
    }
    engine().resources().addRoot(sounds_.path().string());
    engine().audio().setBackend(std::make_unique<PlayedSounds>(played_));

    // The bar's effect parts as the play scene has them, then the effects themselves.
    qe::GameObject* bar = bar_->gameObject();
    barImage_ = bar->findChild(InventoryHandler::kInvenImgName)->addComponent<qe::Image>();
    glow_ = engine().createObject(std::string(BarFx::kGlowName), bar)->addComponent<qe::Image>();
    engine().createObject(std::string(BarFx::kBurstLayerName), bar);
    dim_ = engine().createObject(std::string(BarFx::kDimName), bar)->addComponent<qe::Image>();
    fx_ = bar->addComponent<BarFx>();
  }

  int Plays(std::string_view path) const {
    return static_cast<int>(std::count(played_->begin(), played_->end(), std::string(path)));
  }
  // Taps the cells one after another, a frame apart, without waiting for them to land.
  void TapQuickly(int depth, const std::vector<int>& cells) {
    for (int cell : cells) Tap(depth, cell);
  }

  TempDir sounds_;
  std::shared_ptr<std::vector<std::string>> played_ = std::make_shared<std::vector<std::string>>();
  BarFx* fx_ = nullptr;
  qe::Image* barImage_ = nullptr;
  qe::Image* glow_ = nullptr;
  qe::Image* dim_ = nullptr;
};

TEST(ClearComboSteps, RiseWithinTheWindowStopAtTheLastAndStartOverAfterAPause) {
  ClearCombo combo(5);
  struct Clear {
    double at;
    size_t step;
  };
  const Clear clears[] = {
      {10.0, 0}, {11.5, 1}, {13.5, 2},  // exactly the window after the one before: still a run
      {14.0, 3}, {14.5, 4}, {15.0, 4},  // the last step repeats
      {17.1, 0}, {18.0, 1},             // a pause longer than the window starts over
  };
  for (const Clear& c : clears) EXPECT_EQ(combo.Next(c.at), c.step) << "clear at " << c.at;
}

TEST_F(FeelPlay, QuickClearsRiseInPitchAndAPauseStartsOver) {
  Play({Cells(9)}, {{0, 0, 0, 1, 1, 1, 2, 2, 2}});
  TapQuickly(0, {0, 1, 2});
  Settle();
  TapQuickly(0, {3, 4, 5});
  Settle();
  StepSeconds(ClearCombo::kWindowSeconds + 0.5f);
  TapQuickly(0, {6, 7, 8});
  Settle();
  std::vector<std::string> clears;
  for (const std::string& path : *played_)
    if (std::find(GameSounds::kClearSteps.begin(), GameSounds::kClearSteps.end(), path) !=
        GameSounds::kClearSteps.end())
      clears.push_back(path);
  const std::vector<std::string> expected{std::string(GameSounds::kClearSteps[0]),
                                          std::string(GameSounds::kClearSteps[1]),
                                          std::string(GameSounds::kClearSteps[0])};
  EXPECT_EQ(clears, expected);
}

TEST_F(FeelPlay, OnlyACoveredTileOnTheBoardAnswersATapWithAShake) {
  // (1, 0) covers cells 0, 1, 9 and 10 of layer 0; (0, 18) is free.
  Play({{0, 1, 9, 10, 18}, {0}}, {{0, 0, 1, 1, 2}, {2}});
  ASSERT_TRUE(At(0, 0).IsBlind());

  // The covered tile's visible corner.
  const qe::Vec2 corner = ScreenOf(Slot(0, 0)) + qe::Vec2{-35, -35};
  ASSERT_EQ(engine().events().raycast(corner), At(0, 0).stopClick.get());
  engine().events().queuePointerDown(corner);
  Step();
  engine().events().queuePointerUp(corner);
  Step();
  EXPECT_TRUE(At(0, 0).shake.IsShaking());
  StepSeconds(0.05f);
  EXPECT_NE(Slot(0, 0)->tile_obj->localRotation(), 0.0f) << "it swings";
  EXPECT_EQ(Plays(GameSounds::kBlocked), 1);
  StepSeconds(board_fx::TileShake::kSeconds);
  EXPECT_FALSE(At(0, 0).shake.IsShaking());
  EXPECT_EQ(Slot(0, 0)->tile_obj->localRotation(), 0.0f) << "back upright exactly";
  EXPECT_TRUE(OnBoard(0, 0));
  EXPECT_EQ(Slot(0, 0)->tile_obj->localPosition(),
            qe::Vec3(GTile::GetTileLocalPosFromIdx(0, 0).x, GTile::GetTileLocalPosFromIdx(0, 0).y, 0));

  // A free tile is taken as ever, without a shake or the blocked sound; a tap on the board
  // beside every tile answers nothing.
  TileHandler& free = At(0, 18);
  Tap(0, 18);
  EXPECT_FALSE(free.shake.IsShaking());
  engine().events().queuePointerDown({40, 40});
  engine().events().queuePointerUp({40, 40});
  Step();
  Settle();
  EXPECT_FALSE(OnBoard(0, 18));
  EXPECT_EQ(Plays(GameSounds::kBlocked), 1);
  EXPECT_EQ(Plays(GameSounds::kTilePick), 1) << "the press of the free tile";
}

TEST_F(FeelPlay, ATileLandsWithASoundOnceButTheBarClosingUpIsQuiet) {
  Play({Cells(6)}, {{1, 1, 2, 3, 1, 4}});
  TapQuickly(0, {0, 1});
  Settle();
  TapQuickly(0, {2, 3});
  Settle();
  EXPECT_EQ(Plays(GameSounds::kTileLand), 4);
  // The third goes in after its pair, pushing the other two along; the triple clears and they
  // slide back: only the third's landing is heard.
  TapAndSettle(0, 4);
  EXPECT_EQ(bar_->inven_list.size(), 2u);
  EXPECT_EQ(Plays(GameSounds::kTileLand), 5);
}

TEST_F(FeelPlay, EachItemPlaysItsOwnSound) {
  Play({Cells(12)}, {{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}});
  TapAndSettle(0, 0);
  ASSERT_TRUE(stage_->UndoOneTile(true, false, 1));
  Settle();
  const int starts = Plays(GameSounds::kStageStart);
  const int clicks = Plays(GameSounds::kButton);
  ASSERT_TRUE(stage_->HintOneMatch(true, 1));
  Settle();
  ASSERT_TRUE(stage_->ShuffleStage(true, 1));
  Settle();
  EXPECT_EQ(Plays(GameSounds::kUndo), 1);
  EXPECT_EQ(Plays(GameSounds::kHint), 1);
  EXPECT_EQ(Plays(GameSounds::kShuffle), 1);
  EXPECT_EQ(Plays(GameSounds::kStageStart), starts) << "the shuffle no longer plays the stage start";
  EXPECT_EQ(Plays(GameSounds::kButton), clicks) << "nor the hint the button's click";
}

TEST_F(FeelPlay, TheWarningComesAtSixAndGoesWhenTheCountDrops) {
  Play({Cells(8)}, {{0, 1, 2, 3, 4, 5, 6, 7}});
  const qe::Color restColour = barImage_->color;
  TapQuickly(0, {0, 1, 2, 3, 4});
  Settle();
  EXPECT_FALSE(fx_->IsWarning()) << "five of seven";
  TapAndSettle(0, 5);
  EXPECT_TRUE(fx_->IsWarning());
  EXPECT_TRUE(fx_->IsGlowing());
  EXPECT_TRUE(glow_->gameObject()->activeSelf());
  bool pulsed = false;
  for (int i = 0; i < 60; ++i, Step()) pulsed = pulsed || barImage_->color != restColour;
  EXPECT_TRUE(pulsed) << "the bar pulses";
  EXPECT_EQ(Plays(GameSounds::kBarWarning), 1);

  ASSERT_TRUE(stage_->UndoOneTile(true, false, 1));
  Step();
  EXPECT_FALSE(fx_->IsWarning()) << "five again";
  EXPECT_FALSE(glow_->gameObject()->activeSelf());
  EXPECT_EQ(barImage_->color, restColour);
  Settle();
  TapAndSettle(0, 5);
  EXPECT_TRUE(fx_->IsWarning());
  EXPECT_EQ(Plays(GameSounds::kBarWarning), 2) << "once each time the bar gets to six";
  EXPECT_FALSE(fx_->IsLossShown());
}

TEST_F(FeelPlay, ALostBarShakesOnceAndDimsUntilAContinueMakesRoom) {
  Play({Cells(9)}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}});
  const qe::Vec2 rest = bar_->gameObject()->layout().anchoredPosition;
  TapQuickly(0, {0, 1, 2, 3, 4, 5, 6});
  // The seventh tile's test finds no triple: the loss is certain from there.
  ASSERT_TRUE(StepUntil([this] { return fx_->IsLossShown(); }));
  EXPECT_FALSE(fx_->IsGlowing()) << "no slot is free";
  EXPECT_EQ(Plays(GameSounds::kLose), 1);
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    Step();
    widest = std::max(widest, std::abs(bar_->gameObject()->layout().anchoredPosition.x - rest.x));
  }
  EXPECT_GT(widest, 1.0f) << "it shook";
  EXPECT_EQ(bar_->gameObject()->layout().anchoredPosition, rest) << "and stands where it stood";
  EXPECT_TRUE(dim_->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(dim_->color.a, BarFx::kDimAlpha);
  ASSERT_TRUE(StepUntil([] { return GData::isPlayerLose(); }));
  EXPECT_EQ(Plays(GameSounds::kLose), 1) << "once for the loss";

  PlayStatus::BeginContinue();
  stage_->Undo4Tiles();
  PlayStatus::TakeLoss();
  StepSeconds(0.2f);  // the continue's undos start a moment after it
  Settle();
  EXPECT_EQ(bar_->inven_list.size(), 3u);
  EXPECT_FALSE(fx_->IsLossShown());
  EXPECT_FALSE(dim_->gameObject()->activeSelf());
}

TEST_F(FeelPlay, AFullBarThatStillHoldsATripleIsNoLoss) {
  // The sixth tile's test finds the bar full, but the seventh completes a triple its own test
  // clears: nothing tells of a loss.
  Play({Cells(9)}, {{0, 0, 1, 2, 3, 4, 0, 5, 6}});
  TapQuickly(0, {0, 1, 2, 3, 4});
  Settle();
  // The sixth lands first (its test comes first), the seventh a third of a second later.
  Tap(0, 5);
  Step(20);
  Tap(0, 6);
  Settle();
  EXPECT_EQ(bar_->inven_list.size(), 4u);
  EXPECT_FALSE(GData::isPlayerLose());
  EXPECT_EQ(Plays(GameSounds::kLose), 0);
  EXPECT_FALSE(dim_->gameObject()->activeSelf());
}

TEST_F(FeelPlay, ClearSparksComeFromThePoolInThePicturesColourAndGoBack) {
  Play({Cells(6)}, {{0, 0, 0, 1, 1, 1}});
  const size_t pool = fx_->Burst().IdleSparks();
  ASSERT_EQ(pool, static_cast<size_t>(ClearBurst::kPrewarm));
  const qe::Color colour = VividColour(AveragePictureColour(*Pic(0)));
  ASSERT_NE(colour, qe::Color::white()) << "a tile picture has a colour of its own";

  TapQuickly(0, {0, 1, 2});
  ASSERT_TRUE(StepUntil([this] { return fx_->Burst().SparksInTheAir() > 0; }));
  EXPECT_EQ(fx_->Burst().SparksInTheAir(), static_cast<size_t>(3 * ClearBurst::kSparksPerTile));
  EXPECT_EQ(fx_->Burst().IdleSparks(), pool - 3 * ClearBurst::kSparksPerTile);
  std::vector<qe::Image*> sparks;
  bar_->gameObject()->findChild(BarFx::kBurstLayerName)->getComponentsInChildren(sparks, false);
  ASSERT_EQ(sparks.size(), static_cast<size_t>(3 * ClearBurst::kSparksPerTile));
  for (const qe::Image* spark : sparks) {
    EXPECT_EQ(spark->color.r, colour.r);
    EXPECT_EQ(spark->color.g, colour.g);
    EXPECT_EQ(spark->color.b, colour.b);
  }
  StepSeconds(ClearBurst::kSeconds + 0.1f);
  EXPECT_EQ(fx_->Burst().SparksInTheAir(), 0u);
  EXPECT_EQ(fx_->Burst().IdleSparks(), pool) << "every spark went back";

  // The second clear takes the same sparks again: the pool makes none.
  TapQuickly(0, {3, 4, 5});
  Settle();
  StepSeconds(ClearBurst::kSeconds + 0.1f);
  EXPECT_EQ(fx_->Burst().IdleSparks(), pool);
  EXPECT_EQ(fx_->Colours().CachedCount(), 2u) << "one colour per picture, worked out once";
}

TEST(PictureColour, TheAverageOfThePixelsThatShowWeightedByAlpha) {
  struct Case {
    const char* name;
    std::vector<uint8_t> rgba;  // two pixels
    qe::Color expected;
  };
  const Case cases[] = {
      {"a see-through pixel is left out", {255, 0, 0, 255, 0, 0, 255, 10}, {1, 0, 0, 1}},
      {"a half-shown pixel counts half",
       {255, 255, 255, 128, 0, 0, 0, 255},
       {128.f / 383, 128.f / 383, 128.f / 383, 1}},
      {"nothing shows: white", {9, 9, 9, 0, 9, 9, 9, 0}, qe::Color::white()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qe::Sprite picture;
    auto pixels = std::make_shared<qe::PixelData>();
    pixels->width = 2;
    pixels->height = 1;
    pixels->rgba = c.rgba;
    picture.pixels = pixels;
    const qe::Color got = AveragePictureColour(picture);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_EQ(got.a, 1.0f);
  }
  // A spark takes the hue at full brightness.
  const qe::Color vivid = VividColour({0.4f, 0.2f, 0.1f, 1});
  EXPECT_FLOAT_EQ(vivid.r, 1.0f);
  EXPECT_FLOAT_EQ(vivid.g, 0.5f);
  EXPECT_FLOAT_EQ(vivid.b, 0.25f);
  EXPECT_EQ(VividColour({0, 0, 0, 1}), qe::Color(0, 0, 0, 1));
}

TEST_F(FeelPlay, AShuffleTurnsTheTilesAndSettlesEachAtItsPlaceAndScale) {
  Play({Cells(30), Cells(20, 40), Cells(10)}, {});
  const std::vector<std::pair<int, int>> cells = GTile::GetTileIdx1D(stage_->tileLayers);
  std::map<qe::SpritePtr, int> before;
  std::vector<qe::SpritePtr> shownBefore;
  for (const auto& [d, c] : cells) {
    ++before[At(d, c).GetTileImg()];
    shownBefore.push_back(At(d, c).GetTileImg());
  }
  ASSERT_TRUE(stage_->ShuffleStage(true, 1));

  // Until a tile stands edge-on its face shows the picture it had; the pictures moved at once.
  std::map<qe::SpritePtr, int> after;
  for (size_t i = 0; i < cells.size(); ++i) {
    TileHandler& tile = At(cells[i].first, cells[i].second);
    ++after[tile.GetTileImg()];
    if (tile.IsHidden()) continue;
    EXPECT_TRUE(tile.flip.IsPlaying());
    EXPECT_EQ(tile.flip.ShownPicture(), shownBefore[i]);
    EXPECT_EQ(tile.tileImg->color.a, 0.0f) << "the new picture is not seen through the old one";
  }
  EXPECT_EQ(after, before);
  bool edgeOn = false;
  for (int i = 0; i < 30 && !edgeOn; ++i) {
    Step();
    for (const auto& [d, c] : cells) edgeOn = edgeOn || Slot(d, c)->tile_obj->localScale().x < 0.3f;
  }
  EXPECT_TRUE(edgeOn) << "the tiles turn edge-on";

  StepSeconds(board_fx::TileFlip::kSeconds + 8 * board_fx::kShuffleWaveStep);
  for (const auto& [d, c] : cells) {
    SCOPED_TRACE(testing::Message() << d << ":" << c);
    const TileHandler& tile = At(d, c);
    EXPECT_FALSE(tile.flip.IsPlaying());
    EXPECT_EQ(tile.flip.ShownPicture(), nullptr);
    EXPECT_FALSE(tile.flipFace->gameObject()->activeSelf());
    EXPECT_EQ(tile.tileImg->color.a, 1.0f);
    const qe::Vec2 home = GTile::GetTileLocalPosFromIdx(c, d);
    EXPECT_EQ(Slot(d, c)->tile_obj->localPosition(), qe::Vec3(home.x, home.y, 0));
    EXPECT_EQ(Slot(d, c)->tile_obj->localScale(), qe::Vec3(1, 1, 1));
  }
}

TEST_F(FeelPlay, APressDuringTheTurnTakesTheTileAsEver) {
  Play({Cells(6)}, {{0, 1, 2, 0, 1, 2}});
  ASSERT_TRUE(stage_->ShuffleStage(true, 1));
  StepSeconds(0.1f);
  const qe::SpritePtr picture = At(0, 0).GetTileImg();
  TapAndSettle(0, 0);
  ASSERT_EQ(bar_->inven_list.size(), 1u);
  const TileHandler& taken = *bar_->inven_list[0]->tile_handle;
  EXPECT_EQ(taken.GetTileImg(), picture);
  EXPECT_FALSE(taken.flipFace->gameObject()->activeSelf()) << "the bar shows the tile's own picture";
  EXPECT_EQ(taken.tileImg->color.a, 1.0f);
  EXPECT_EQ(taken.gameObject()->localScale(), qe::Vec3(1, 1, 1));
}

}  // namespace
