// The shop panel: its store and coin pages under the tabs, the rows the player has bought away,
// its registration with the item manager while open, and a buy on the title with too few coins
// and with enough, whose item the play scene's badge then counts.
#include <string>
#include <vector>

#include "board/cache_objs_cs.h"
#include "menus/shop_row.h"
#include "menus/skin_panel_support.h"
#include "menus/title/my_title_scene_manager.h"
#include "play/item_manager.h"

namespace {

class ShopPanelTest : public SkinPanelTest {
 protected:
  // A row of a page and the offers its ShopRow sells (none: an item row, with no ShopRow).
  struct Row {
    const char* name;
    std::vector<ShopOffer> offers;
  };
  // The rows most tests use, named for what they sell.
  static std::vector<Row> StoreRows() {
    return {{"Row_Undo", {}},
            {"Row_AdsFree", {ShopOffer::ADS_FREE}},
            {"Row_StarterPack", {ShopOffer::STARTER}},
            {"Row_StarterAds", {ShopOffer::STARTER, ShopOffer::ADS_FREE}}};
  }
  static std::vector<Row> CoinRows() { return {{"Row_Coin100", {}}, {"Row_CoinAds", {ShopOffer::ADS_FREE}}}; }
  void AddRows(qe::GameObject* a_oPage, const std::vector<Row>& a_oRows) {
    for (const Row& row : a_oRows) {
      qe::GameObject* o = Obj(row.name, a_oPage);
      if (!row.offers.empty()) o->addComponent<ShopRow>()->offers = row.offers;
    }
  }
  // The shop: its store and coin tabs (named "Tab_<name>"), and under "ScrollView/Viewport" the
  // two pages with their rows.
  PanelHandler* ShopPanel(const std::vector<Row>& a_oStore = StoreRows(), const std::vector<Row>& a_oCoin = CoinRows(),
                          const char* a_pStoreTab = "Store", const char* a_pCoinTab = "Coin") {
    PanelHandler* panel = Panel("ShopPanel");
    qe::GameObject* o = panel->gameObject();
    o->findPath("TitleBg/Text")->addComponent<CLocalizer>();
    Tab(a_pStoreTab, "TAB_STORE", o);
    Tab(a_pCoinTab, "TAB_COIN", o);
    qe::GameObject* viewport = Obj("Viewport", Obj("ScrollView", o));
    AddRows(Obj("StoreContent", viewport), a_oStore);
    AddRows(Obj("CoinContent", viewport), a_oCoin);
    panel->titleTab.isUseTitleTabs = true;
    panel->titleTab.defaultTab = BtnType::TAB_STORE;
    return panel;
  }
  // A buy button as the store's rows carry it: the price written on its "Text".
  ButtonHandler* BuyButton(qe::GameObject* a_oParent, BtnType a_eGoods, int a_nCount, const std::string& a_oPrice) {
    qe::GameObject* o = Obj("BuyBtn", a_oParent);
    o->setActive(false);
    Obj("ClickZone", o)->addComponent<qe::Button>();
    Label("Text", o)->text = a_oPrice;
    auto* button = o->addComponent<ButtonHandler>();
    button->btn.btnType = BtnType::BTN_BUY_ITM;
    button->btn.goodsType = a_eGoods;
    button->btn.goodsCnt = a_nCount;
    o->setActive(true);
    return button;
  }
  static std::vector<std::string> ShownRows(const qe::GameObject* a_oPage) {
    std::vector<std::string> out;
    for (const auto& row : a_oPage->childHandles())
      if (Shown(row.get())) out.push_back(row->name());
    return out;
  }
  // The title as the root scene, with its own table of named objects.
  void EnterTitle() {
    std::string error;
    ASSERT_TRUE(engine().scenes().loadScene(MyTitleSceneManager::kSceneName, qe::LoadSceneMode::Single, &error))
        << error;
    CacheObjsCs::TableHook() = [](std::string_view a_oScene) -> CacheObjsCs::ObjTable* {
      return a_oScene == MyTitleSceneManager::kSceneName ? &MyTitleSceneManager::objs() : nullptr;
    };
  }
};

TEST_F(ShopPanelTest, TheStorePageHidesTheRowsThePlayerHasBoughtOnEveryOpening) {
  struct Case {
    bool adsFree, starter;
    std::vector<std::string> store, coin;
  };
  const Case cases[] = {
      {false, false, {"Row_Undo", "Row_AdsFree", "Row_StarterPack", "Row_StarterAds"}, {"Row_Coin100", "Row_CoinAds"}},
      {true, false, {"Row_Undo", "Row_StarterPack"}, {"Row_Coin100"}},
      {false, true, {"Row_Undo", "Row_AdsFree"}, {"Row_Coin100", "Row_CoinAds"}},
      {true, true, {"Row_Undo"}, {"Row_Coin100"}},
  };
  PanelHandler* shop = ShopPanel();
  ButtonHandler* open = Button("StoreBtn", BtnType::DEFAULT, nullptr, shop->gameObject());
  ButtonHandler* close = Button("CloseBtn", BtnType::DEFAULT, shop->gameObject());
  qe::GameObject* store = shop->gameObject()->findPath("ScrollView/Viewport/StoreContent");
  qe::GameObject* coin = shop->gameObject()->findPath("ScrollView/Viewport/CoinContent");
  // One shop opened and closed again for every case: each opening reads the flags anew.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.adsFree) + std::to_string(c.starter));
    GData::userData().isBuyAdsFree = c.adsFree;
    GData::userData().isBuyStarter = c.starter;
    ASSERT_TRUE(PressZone(open->gameObject()));
    Frames(1);
    EXPECT_TRUE(Shown(store));
    EXPECT_FALSE(Shown(coin));
    EXPECT_EQ(ShownRows(store), c.store);
    EXPECT_EQ(KeyOf(shop->gameObject(), "TitleBg/Text"), "TAB_STORE");

    ASSERT_TRUE(PressZone(TabButton(shop, "Tab_Coin")));
    EXPECT_FALSE(Shown(store));
    EXPECT_TRUE(Shown(coin));
    EXPECT_EQ(ShownRows(coin), c.coin);
    EXPECT_EQ(KeyOf(shop->gameObject(), "TitleBg/Text"), "TAB_COIN");
    EXPECT_TRUE(Shown(TabButton(shop, "Tab_Store"), "Cover"));
    EXPECT_FALSE(Shown(TabButton(shop, "Tab_Coin"), "Cover"));
    ASSERT_TRUE(PressZone(close->gameObject()));
  }
  // Only the two shop tabs have a page: any other leaves the pages as they are.
  shop->LoadShopPanel(BtnType::TAB_SKIN);
  shop->LoadShopPanel(BtnType::DEFAULT);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_TRUE(coin->findChild("Row_Coin100")->activeSelf());
  EXPECT_FALSE(store->activeSelf());
}

// Which rows hide, what a row's price button buys and which page a tab opens follow the scene's
// fields, not the objects' names: here the store tab is named "Coin" and the coin tab "Store",
// and the rows' names say nothing or the wrong thing.
TEST_F(ShopPanelTest, RowsAndTabsFollowTheirFieldsNotTheirNames) {
  struct Case {
    bool adsFree, starter;
    std::vector<std::string> store, coin;
  };
  const Case cases[] = {
      {false, false, {"Row_Gift", "Row_Ads", "Row_Quiet", "Row_Starter"}, {"Row_Bundle"}},
      {true, false, {"Row_Gift", "Row_Ads", "Row_Starter"}, {}},
      {false, true, {"Row_Quiet", "Row_Starter"}, {}},
  };
  PanelHandler* shop = ShopPanel({{"Row_Gift", {ShopOffer::STARTER}},
                                  {"Row_Ads", {ShopOffer::STARTER}},
                                  {"Row_Quiet", {ShopOffer::ADS_FREE}},
                                  {"Row_Starter", {}}},
                                 {{"Row_Bundle", {ShopOffer::ADS_FREE, ShopOffer::STARTER}}}, "Coin", "Store");
  ButtonHandler* open = Button("StoreBtn", BtnType::DEFAULT, nullptr, shop->gameObject());
  ButtonHandler* close = Button("CloseBtn", BtnType::DEFAULT, shop->gameObject());
  qe::GameObject* store = shop->gameObject()->findPath("ScrollView/Viewport/StoreContent");
  qe::GameObject* coin = shop->gameObject()->findPath("ScrollView/Viewport/CoinContent");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.adsFree) + std::to_string(c.starter));
    GData::userData().isBuyAdsFree = c.adsFree;
    GData::userData().isBuyStarter = c.starter;
    ASSERT_TRUE(PressZone(open->gameObject()));
    Frames(1);
    EXPECT_EQ(ShownRows(store), c.store);
    ASSERT_TRUE(PressZone(TabButton(shop, "Tab_Store")));  // the coin tab
    EXPECT_TRUE(Shown(coin));
    EXPECT_FALSE(Shown(store));
    EXPECT_EQ(ShownRows(coin), c.coin);
    EXPECT_EQ(KeyOf(shop->gameObject(), "TitleBg/Text"), "TAB_COIN");
    ASSERT_TRUE(PressZone(close->gameObject()));
  }
  // A price button buys the first offer of the row it sits in, whatever the row is called.
  const std::pair<const char*, ShopOffer> buys[] = {{"StoreContent/Row_Ads", ShopOffer::STARTER},
                                                    {"StoreContent/Row_Quiet", ShopOffer::ADS_FREE},
                                                    {"StoreContent/Row_Starter", ShopOffer::DEFAULT},
                                                    {"CoinContent/Row_Bundle", ShopOffer::ADS_FREE}};
  for (const auto& [row, offer] : buys) {
    qe::GameObject* price = Obj("PriceBtn", shop->gameObject()->findPath(std::string("ScrollView/Viewport/") + row));
    EXPECT_EQ(ShopPurchase::OfferOf(price), offer) << row;
  }
}

TEST_F(ShopPanelTest, AnOpenShopIsTheItemManagersAndItsCloseForgetsIt) {
  PanelHandler* shop = ShopPanel();
  ButtonHandler* open = Button("StoreBtn", BtnType::DEFAULT, nullptr, shop->gameObject());
  ButtonHandler* close = Button("CloseBtn", BtnType::DEFAULT, shop->gameObject());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(ItemManager::tempPanelHandler());
    ASSERT_TRUE(PressZone(open->gameObject()));
    EXPECT_EQ(ItemManager::tempPanelHandler().get(), shop->gameObject());
    EXPECT_TRUE(OnStack(shop->gameObject()));
    ASSERT_TRUE(PressZone(close->gameObject()));
    EXPECT_FALSE(Shown(shop->gameObject()));
    EXPECT_FALSE(OnStack(shop->gameObject()));
  }
  EXPECT_FALSE(ItemManager::tempPanelHandler());
}

TEST_F(ShopPanelTest, ABuyOnTheTitleTakesThePriceOrShowsTheTitlesEmptyCoinsNotice) {
  struct Case {
    int coins;
    BtnType goods;
    const char* price;
    bool bought;
  };
  const Case cases[] = {
      {49, BtnType::ITM_HINT, "50", false},
      {50, BtnType::ITM_HINT, "50", true},
      {500, BtnType::ITM_COIN, "50", false},    // coins are no item to buy
      {500, BtnType::ITM_HINT, "FREE", false},  // no price written, and not marked free
  };
  EnterTitle();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " " + c.price);
    PanelHandler* empty = Panel("EmptyPanel");
    // The title's own panel; the play scene's table knows none.
    MyPlaySceneManager::objs().erase("EmptyPanel");
    MyTitleSceneManager::objs()["EmptyPanel"] = empty->gameObject();
    PanelHandler* shop = ShopPanel();
    PanelHandler::SetActivePanel(shop->gameObject(), true);
    UserData& user = GData::userData();
    user.gameGolds = c.coins;
    user.itemCnt_hint = 2;
    ButtonHandler* buy =
        BuyButton(shop->gameObject()->findPath("ScrollView/Viewport/StoreContent/Row_Undo"), c.goods, 3, c.price);
    ASSERT_TRUE(PressZone(buy->gameObject()));
    EXPECT_EQ(user.gameGolds, c.bought ? c.coins - 50 : c.coins);
    EXPECT_EQ(user.itemCnt_hint, c.bought ? 5 : 2);
    EXPECT_EQ(Shown(empty->gameObject()), !c.bought);
    if (!c.bought) {
      EXPECT_EQ(KeyOf(empty->gameObject(), "TitleBg/Text"), "TAB_NOTICE");
      EXPECT_EQ(KeyOf(empty->gameObject(), "NoticeTxt"), "DESC_GOLD_EMPTY");
    }
    engine().destroy(shop->gameObject());
    engine().destroy(empty->gameObject());
    Frames(1);
  }
}

TEST_F(ShopPanelTest, AnItemBoughtOnTheTitleIsCountedOnThePlaySceneBadge) {
  EnterTitle();
  UserData& user = GData::userData();
  user.gameGolds = 300;
  user.openLevel = 7;  // every item open
  user.isOpenShuffle = true;
  user.itemCnt_shuffle = 4;
  PanelHandler* shop = ShopPanel();
  PanelHandler::SetActivePanel(shop->gameObject(), true);
  ButtonHandler* buy = BuyButton(shop->gameObject()->findPath("ScrollView/Viewport/StoreContent/Row_Undo"),
                                 BtnType::ITM_SHUFFLE, 5, "120");
  ASSERT_TRUE(PressZone(buy->gameObject()));
  EXPECT_EQ(user.gameGolds, 180);

  std::string error;
  ASSERT_TRUE(
      engine().scenes().loadScene(std::string(MyPlaySceneManager::kSceneName), qe::LoadSceneMode::Single, &error))
      << error;
  ButtonHandler* shuffle = Button("ShuffleBtn", BtnType::DEFAULT);
  EXPECT_EQ(shuffle->gameObject()->findPath("NumBg/Text")->getComponent<qe::Text>()->text, "9");
}

}  // namespace
