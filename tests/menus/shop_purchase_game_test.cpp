// The shop's offers for real money in the whole game, tapped as a player taps them: the store's
// card, what each answer of the store gives or leaves alone, the save right after a purchase,
// a double tap, and the next start of the game reading the purchases back from the record.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "board/g_action.h"
#include "board/g_data.h"
#include "framework/tables/localizer.h"
#include "menus/shop_purchase.h"
#include "player/user_data_file.h"
#include "services/ads/c_ads_manager.h"
#include "services/store/c_store_manager.h"
#include "support/game_session.h"

namespace {

constexpr const char* kStarterRow = "Row_Starter";
constexpr const char* kAdsRow = "Row_Ads";

std::string FileBytes(const std::filesystem::path& a_oPath) {
  std::ifstream in(a_oPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShopPurchaseGameTest : public ::testing::Test {
 protected:
  // A fresh run of the game (the one before it ends first), over the folder given, else a new one.
  GameSession& NewGame(const std::filesystem::path& a_oDataFrom = {}) {
    game_.reset();
    game_ = std::make_unique<GameSession>();
    if (!a_oDataFrom.empty()) {
      std::filesystem::copy(
          a_oDataFrom, game_->dataDir(),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    } else {
      // A returning player at level 1-7 (interstitials are on from the sixth stage).
      const std::filesystem::path dir = game_->dataDir() / "Save/User";
      std::filesystem::create_directories(dir);
      std::filesystem::copy_file(std::string(QUENLODE_SOURCE_DIR) + "/tests/scripts/data/UserData_level7.txt",
                                 dir / "UserData.txt");
    }
    return *game_;
  }
  GameSession& game() { return *game_; }
  qe::GameObject* Find(const std::string& a_oPath) { return game_->engine().findPath(a_oPath); }
  void TapPath(const std::string& a_oPath) {
    qe::GameObject* o = Find(a_oPath);
    ASSERT_TRUE(o) << a_oPath;
    game_->TapObj(*o);
  }

  // The start-up chain, then the title.
  void OpenTitle() {
    ASSERT_TRUE(game_->Open("00.InitScene"));
    ASSERT_TRUE(game_->StepUntil([&] { return game_->RootScene() == "01.TitleScene"; }));
    game_->Seconds(0.5f);
  }
  qe::GameObject* Shop() { return Find("ShopPanel"); }
  qe::GameObject* Row(const char* a_pRow) {
    return Shop()->findPath(std::string("ScrollView/Viewport/CoinContent/") + a_pRow);
  }
  // The shop opened on its coin page, where the money rows are.
  void OpenCoinPage() {
    TapPath("StoreBtn/ClickZone");
    game_->Seconds(0.3f);
    TapPath("ShopPanel/Panel/Tabs/Tab_Coin/ClickZone");
    game_->Seconds(0.3f);
    ASSERT_TRUE(Row(kStarterRow)->activeInHierarchy() || Row(kAdsRow)->activeInHierarchy());
  }
  // The coin page's note that every offer there is owned.
  bool AllOwnedNoteShown() {
    qe::GameObject* note = Shop()->findPath("ScrollView/AllOwnedTxt");
    return note && note->activeInHierarchy();
  }
  void TapPrice(const char* a_pRow) { game_->TapObj(*Row(a_pRow)->findPath("PriceBtn/ClickZone")); }
  // The text key the scene's notice shows, or empty while it is hidden.
  std::string Notice() {
    qe::GameObject* empty = Find("EmptyPanel");
    if (!empty || !empty->activeInHierarchy()) return "";
    auto* localizer = empty->findDescendant("NoticeTxt")->getComponent<CLocalizer>();
    return localizer ? localizer->Key() : "?";
  }
  std::filesystem::path SaveFile() { return game_->dataDir() / "Save/User/UserData.txt"; }

 private:
  std::unique_ptr<GameSession> game_;
};

// A confirmed purchase gives the offer's goods and flag once, hides its row, thanks the player,
// and is in the save file before anything else happens.
TEST_F(ShopPurchaseGameTest, AnApprovedPurchaseGivesItsGoodsAndFlagAndIsSavedAtOnce) {
  struct Case {
    const char* row;
    const char* otherRow;
    int coins, items;
    bool starter, adsFree;
  } const cases[] = {
      {kStarterRow, kAdsRow, ShopPurchase::kStarterCoins, ShopPurchase::kStarterItemCnt, true, false},
      {kAdsRow, kStarterRow, 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    GameSession& session = NewGame();
    OpenTitle();
    OpenCoinPage();
    const UserData before = GData::userData();
    TapPrice(c.row);
    CStoreCard* card = CStoreManager::ShownCard();
    ASSERT_TRUE(card) << "the store's card is up";
    EXPECT_EQ(GData::userData().gameGolds, before.gameGolds) << "nothing is given before the player confirms";
    session.TapObj(*card->BuyBtn());
    session.Step();
    EXPECT_FALSE(CStoreManager::ShownCard());

    const UserData& user = GData::userData();
    EXPECT_EQ(user.gameGolds, before.gameGolds + c.coins);
    EXPECT_EQ(user.itemCnt_undo, before.itemCnt_undo + c.items);
    EXPECT_EQ(user.itemCnt_hint, before.itemCnt_hint + c.items);
    EXPECT_EQ(user.itemCnt_shuffle, before.itemCnt_shuffle + c.items);
    EXPECT_EQ(user.isBuyStarter, c.starter);
    EXPECT_EQ(user.isBuyAdsFree, c.adsFree);
    EXPECT_FALSE(Row(c.row)->activeSelf());
    EXPECT_TRUE(Row(c.otherRow)->activeSelf());
    EXPECT_FALSE(AllOwnedNoteShown()) << "an offer is still there to buy";
    EXPECT_EQ(Notice(), "DESC_PURCHASE_DONE");

    const user_save::LoadResult saved = user_save::LoadGameData(GData::savePath());
    ASSERT_EQ(saved.status, user_save::LoadResult::Status::LOADED);
    EXPECT_EQ(saved.data->gameGolds, user.gameGolds);
    EXPECT_EQ(saved.data->itemCnt_hint, user.itemCnt_hint);
    EXPECT_EQ(saved.data->isBuyStarter, c.starter);
    EXPECT_EQ(saved.data->isBuyAdsFree, c.adsFree);
    // Owned now: the offer is never sold or given again.
    EXPECT_FALSE(ShopPurchase::Buy(ShopPurchase::OfferOf(Row(c.row)), Shop()));
    EXPECT_FALSE(ShopPurchase::Grant(ShopPurchase::OfferOf(Row(c.row))));
    EXPECT_EQ(GData::userData().gameGolds, before.gameGolds + c.coins);
  }
}

// A declined or failed purchase, or one the player cancels, leaves the record and its file as
// they were; the store's refusals say so, the player's own cancel says nothing. Off a phone
// there is no store at all.
TEST_F(ShopPurchaseGameTest, ADeclinedFailedOrCancelledPurchaseChangesNothing) {
  struct Case {
    const char* name;
    EStoreMode mode;
    EServicePlatform platform;
    bool card;            // the store shows its card
    const char* pressed;  // the card's button the player presses
    const char* notice;
  } const cases[] = {
      {"declined", EStoreMode::DECLINE, EServicePlatform::PHONE, true, "BuyBtn", "DESC_PURCHASE_DECLINED"},
      {"unreachable", EStoreMode::FAIL, EServicePlatform::PHONE, false, nullptr, "DESC_PURCHASE_FAILED"},
      {"cancelled", EStoreMode::APPROVE, EServicePlatform::PHONE, true, "CancelBtn", ""},
      {"no store", EStoreMode::APPROVE, EServicePlatform::DESKTOP, false, nullptr, "DESC_PURCHASE_FAILED"},
  };
  for (const Case& c : cases) {
    for (const char* row : {kStarterRow, kAdsRow}) {
      SCOPED_TRACE(std::string(c.name) + " " + row);
      GameSession& session = NewGame();
      OpenTitle();
      CServiceSettings::Get().m_eStoreMode = c.mode;
      CServiceSettings::Get().m_ePlatform = c.platform;
      OpenCoinPage();
      const UserData before = GData::userData();
      const std::string file = FileBytes(SaveFile());
      TapPrice(row);
      CStoreCard* card = CStoreManager::ShownCard();
      ASSERT_EQ(card != nullptr, c.card);
      if (card) {
        session.TapObj(*card->gameObject()->findPath(std::string("Panel/") + c.pressed));
        session.Step();
      }
      EXPECT_FALSE(CStoreManager::IsPurchasing());
      EXPECT_EQ(GData::userData(), before);
      EXPECT_EQ(FileBytes(SaveFile()), file);
      EXPECT_TRUE(Row(row)->activeInHierarchy());
      EXPECT_EQ(Notice(), c.notice);
    }
  }
}

// The second tap of a double tap lands on the card, and a second request while it is up is
// refused: one card, one purchase, the goods once.
TEST_F(ShopPurchaseGameTest, ADoubleTapChargesOnce) {
  GameSession& game = NewGame();
  OpenTitle();
  OpenCoinPage();
  const int coins = GData::userData().gameGolds;
  const qe::Vec2 price = game.CentreOf(*Row(kStarterRow)->findPath("PriceBtn/ClickZone"));
  game.Tap(price);
  CStoreCard* card = CStoreManager::ShownCard();
  ASSERT_TRUE(card);
  game.Tap(price);
  EXPECT_EQ(CStoreManager::ShownCard(), card);
  EXPECT_FALSE(ShopPurchase::Buy(ShopOffer::STARTER, Shop())) << "one purchase at a time";
  EXPECT_FALSE(ShopPurchase::Buy(ShopOffer::ADS_FREE, Shop()));

  const qe::Vec2 buy = game.CentreOf(*card->BuyBtn());
  game.Tap(buy);
  game.Tap(buy);
  game.Step();
  EXPECT_EQ(GData::userData().gameGolds, coins + ShopPurchase::kStarterCoins);
  EXPECT_TRUE(GData::userData().isBuyStarter);
  EXPECT_FALSE(GData::userData().isBuyAdsFree);
  EXPECT_FALSE(CStoreManager::ShownCard());
}

// Both offers bought, then the game killed (no save point after the purchases): the next start
// reads them back from the record. The rows stay hidden and no interstitial is asked for where
// one is due, though one is loaded.
TEST_F(ShopPurchaseGameTest, TheNextStartRestoresThePurchasesFromTheRecord) {
  TempDir kept;
  GameSession& first = NewGame();
  OpenTitle();
  OpenCoinPage();
  for (const char* row : {kStarterRow, kAdsRow}) {
    TapPrice(row);
    ASSERT_TRUE(CStoreManager::ShownCard()) << row;
    first.TapObj(*CStoreManager::ShownCard()->BuyBtn());
    first.Step();
    TapPath("EmptyPanel/Panel/OkBtn/ClickZone");
    first.Seconds(0.3f);
  }
  // Nothing is left to buy: the page says so instead of standing empty.
  EXPECT_TRUE(AllOwnedNoteShown());
  // The kill: the folder as it stands now, before the game saves at any later point.
  std::filesystem::copy(first.dataDir(), kept.path(), std::filesystem::copy_options::recursive);

  GameSession& game = NewGame(kept.path());
  OpenTitle();
  EXPECT_TRUE(GData::userData().isBuyStarter);
  EXPECT_TRUE(GData::userData().isBuyAdsFree);
  EXPECT_EQ(GData::userData().gameGolds, 300 + ShopPurchase::kStarterCoins);
  TapPath("StoreBtn/ClickZone");
  game.Seconds(0.3f);
  TapPath("ShopPanel/Panel/Tabs/Tab_Coin/ClickZone");
  game.Seconds(0.3f);
  EXPECT_FALSE(Row(kStarterRow)->activeInHierarchy());
  EXPECT_FALSE(Row(kAdsRow)->activeInHierarchy());
  EXPECT_TRUE(AllOwnedNoteShown());
  TapPath("ShopPanel/Panel/Tabs/Tab_Store/ClickZone");
  game.Seconds(0.3f);
  EXPECT_FALSE(AllOwnedNoteShown()) << "the note belongs to the coin page";
  TapPath("ShopPanel/Panel/CloseBtn/ClickZone");
  game.Seconds(0.3f);

  // Stage 1-7 from the title; the pause makes the restart a turn for an interstitial.
  GData::userData().watchTutorial = 3;
  TapPath("StartBtn/ClickZone");
  ASSERT_TRUE(game.StepUntil([&] { return game.RootScene() == "02.PlayScene"; }));
  ASSERT_TRUE(game.StepUntil([] { return CAdsManager::Instance()->IsLoadFullscreenAds(EAdsType::IRON_SOURCE); }));
  game.Seconds(2);
  EXPECT_TRUE(GData::userData().isFrontAdsOn);
  const int shown = GData::userData().adsFrontViewCnt;
  TapPath("PauseBtn/ClickZone");
  game.Seconds(0.5f);
  ASSERT_TRUE(GAction::IS_GAME_OVER());
  TapPath("PausePanel/Panel/RestartBtn/ClickZone");
  game.Seconds(1);
  EXPECT_EQ(GData::userData().adsFrontViewCnt, shown);
  EXPECT_FALSE(Find("HouseAdCard"));
}

}  // namespace
