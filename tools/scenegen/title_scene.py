""""01.TitleScene": the hub between stages, on a 720 x 1280 portrait screen.

From the top: settings and like on the left, the coins and the gift box on the right (the top
container, which follows the notch); the logo, the open stage and the start and list buttons in
the middle; the shop and the skins at the bottom; the panels over all of it. The panels are the
play scene's: the same window, ribbon, buttons and notice panel.
"""
from play_parts import (BLUE, CORAL, GREEN, INK, ORANGE, PANEL_W, SOFT_INK, VIOLET, WHITE, click_zone, close_button,
                        feedback, handler, icon_button, localized, number, panel, pic, ref, resolve_refs,
                        stop_click, text_button, toggle_button, window)
from play_scene import coin_counter, corner, desc, empty_panel, tutorial_panel, view
from scene_tree import image, obj, rect, scene

SKIN_CELL = "Prefabs/Title/SkinCell"
# The skin grid: 4 rows of 3 cells 150 x 216 with these gaps; the grid's top-left cell centre.
SKIN_GAP = (12, 10)
SKIN_ORIGIN = (-162, 282)
# Items the shop sells for coins: a single item costs what the little shop asks (100); larger
# packs give a discount of 10 % and 20 %, so a pack of five stays below two continues (400).
PACKS = ((1, 100), (3, 270), (5, 400))
SHOP_ITEMS = (("Undo", "ITM_UNDO", "G_Button_RePlay"), ("Hint", "ITM_HINT", "G_Button_Hint"),
              ("Shuffle", "ITM_SHUFFLE", "G_Button_Shuffle"))


# --- the screen ----------------------------------------------------------------------------------

def open_stage():
    """The player's open stage under a localised caption; the number follows the record."""
    return obj("OpenStage", [image("Images/UI/G_Pill", type="Sliced")], [
        localized("Caption", "TXT_OPEN_STAGE", (-62, 2), (150, 44), 26, WHITE, bold=True, min_font=16),
        obj("StageText", [{"Text": {"text": "1-1", "fontSize": 36, "color": [1, 1, 1, 1], "raycastTarget": False,
                                    "bestFit": True, "minFontSize": 20, "bold": True}},
                          {"TextAutoUpdate": {"updateDataType": "DATA_OPEN_CHAPTER_AND_LEVEL",
                                              "separatorType": "DEFAULT"}}], r=rect((72, 2), (110, 48))),
    ], r=rect((0, 20), (300, 66)))


def labelled_icon(name, key, icon, pos, panel_name=None, btn_type=None, face="Images/UI/G_RoundBtn", **fields):
    """A round button with its name under it."""
    b = icon_button(name, icon, pos, 112, face=face, btn_type=btn_type, panel=panel_name, **fields)
    b["children"].append(localized("Text", key, (0, -80), (170, 40), 26, INK, bold=True, min_font=16))
    return b


def top_ui():
    return obj("TopUI", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        icon_button("SetupBtn", "Images/UI/G_IconSetup", (66, -62), 92, panel="SettingPanel"),
        icon_button("LikeBtn", "Images/UI/G_IconLike", (170, -62), 92, btn_type="BTN_LIKE"),
        coin_counter((604, -62)),
        obj("TitleGiftBtn", [image("Images/UI/White", (1, 1, 1, 0)), handler(panel="GiftPanel"), *feedback()], [
            pic("OnGiftImg", "Images/UI/G_GiftBox", (0, 0), (84, 84)), click_zone((84, 84))],
            r=rect((664, -158), (84, 84))),
    ], r=rect((0, 0), (0, 0)))


def background():
    """The title's background, grown by its handler to cover a screen longer or wider than the
    design (a phone taller than 9:16); its container's origin is the design area's bottom-left."""
    return obj("Bg", [image("Images/Backgrounds/G_Bg_0"), {"BackImgHandler": {}}], r=rect((360, 640), (720, 1280)))


def middle():
    return [obj("TitleUI", [
        {"CacheObjsCs": {"isCacheSelf": False}}], [
        obj("Logo", [image("Images/UI/Logo")], r=rect((0, 270), (654, 100))),
        localized("TitleText", "TXT_PRODUCT_NAME", (0, 165), (600, 60), 40, INK, bold=True),
        open_stage(),
        text_button("StartBtn", "BTN_START", (0, -120), (440, 128), GREEN, "BTN_TITLE_START", font=44,
                    icon="Images/UI/G_IconPlay"),
        text_button("ListBtn", "BTN_LEVELS", (0, -270), (440, 104), BLUE, "BTN_GO_LIST", font=36,
                    icon="Images/UI/G_IconList"),
    ], r=rect((0, 0), (0, 0)))]


def bottom_ui():
    return obj("BottomUI", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        labelled_icon("StoreBtn", "BTN_STORE", "Images/UI/G_IconShop", (220, 150), "ShopPanel",
                      face="Images/UI/G_RoundBtnCoral"),
        labelled_icon("SkinBtn", "BTN_SKIN", "Images/UI/G_IconSkin", (500, 150), "SkinPanel",
                      face="Images/UI/G_RoundBtnCoral"),
    ], r=rect((0, 0), (0, 0)))


# --- settings --------------------------------------------------------------------------------------

def setting_row(name, key, icon, y, btn_type=None, panel_name="SettingPanel", color=BLUE):
    return text_button(name, key, (0, y), (420, 88), color, btn_type, panel_name, icon=icon, font=30)


def setting_panel():
    h = 1000
    return panel("SettingPanel", [{"PanelHandler": {}}], [window(h, "TAB_SETTING", [
        toggle_button("BgmBtn", "BTN_BGM", (-160, 300), "Images/UI/G_IconMusicOn", "Images/UI/G_IconMusicOff",
                      "SettingPanel"),
        toggle_button("FxBtn", "BTN_SOUND", (0, 300), "Images/UI/G_IconSoundOn", "Images/UI/G_IconSoundOff",
                      "SettingPanel"),
        toggle_button("VibBtn", "BTN_VIBRATE", (160, 300), "Images/UI/G_IconVibOn", "Images/UI/G_IconVibOff",
                      "SettingPanel"),
        # The language views are notices: the language button opens them over the settings.
        setting_row("LanguageBtn", "BTN_LANGUAGE", "Images/UI/G_IconGlobeW", 130, "BTN_LANGUAGE", "NoticePanel"),
        setting_row("TutorialBtn", "BTN_TUTORIAL", "Images/UI/G_IconBookW", 30, panel_name="TutorialPanel"),
        # These leave the game for a while; the settings stay open for the player's return.
        setting_row("SupportBtn", "BTN_SUPPORT", "Images/UI/G_IconMailW", -70, "BTN_SUPPORT", None),
        setting_row("RateBtn", "BTN_RATE", "Images/UI/G_IconRateW", -170, "BTN_RATE_OK", None, GREEN),
        setting_row("MoreGamesBtn", "BTN_MORE_GAMES", "Images/UI/G_IconGamesW", -270, "BTN_MORE_GAMES", None,
                    VIOLET),
        localized("Version", "TXT_THANKS", (0, -380), (480, 40), 24, SOFT_INK),
        close_button("SettingPanel", corner(h)),
    ])])


# --- tabs, shop and skins --------------------------------------------------------------------------

def tab(kind, key, x, panel_name, width=240):
    """A title tab "Tab_<kind>": the face, its localised name and the "Cover" shown while it is
    not the chosen one; its button's type (TAB_<KIND>) makes it the panel's tab of that kind."""
    size = (width, 80)
    return obj(f"Tab_{kind}", [image("Images/UI/G_Tab", type="Sliced"),
                               handler(f"TAB_{kind.upper()}", clickHandlerObj=ref(panel_name)), *feedback()], [
        click_zone(size),
        localized("Text", key, (0, 0), (width - 30, 50), 30, INK, bold=True, min_font=18),
        obj("Cover", [image("Images/UI/G_Tab", (0.55, 0.6, 0.72, 0.55), type="Sliced")], r=rect((0, 0), size)),
    ], r=rect((x, 0), size))


def tabs(panel_name, specs, y):
    return obj("Tabs", children=[tab(k, key, x, panel_name) for k, key, x in specs], r=rect((0, y), (0, 0)))


def item_card(item, btn_type, icon, count, price, x, y):
    """One offer of items for coins: the picture, "x3" and the buy button with its price."""
    buy = obj("BuyBtn", [image("Images/UI/Button", ORANGE, type="Sliced"),
                         handler("BTN_BUY_ITM", goodsType=btn_type, goodsCnt=count), *feedback()], [
        click_zone((150, 64)),
        pic("Coin", "Images/UI/G_Coin", (-44, 3), (38, 38)),
        number("Text", str(price), (18, 3), (84, 40), 28),
        stop_click((150, 64), icon=False),
    ], r=rect((0, -62), (150, 64)))
    return obj(f"Row_{item}{count}", [image("Images/UI/G_Cell", type="Sliced")], [
        pic("Icon", icon, (-10, 40), (80, 80)),
        number("Cnt", f"x{count}", (52, -2), (64, 34), 26, INK),
        buy,
    ], r=rect((x, y), (176, 214)))


def offer_row(name, offer, key, desc_key, price_key, icon, y):
    """An offer for real money: its price button buys it through the store (on the desktop the
    stand-in store's card, which charges nothing); its ShopRow says which offer it is."""
    return obj(name, [image("Images/UI/G_Cell", type="Sliced"), {"ShopRow": {"offers": [offer]}}], [
        pic("Icon", icon, (-210, 0), (96, 96)),
        localized("Title", key, (-10, 34), (300, 44), 30, INK, align="MiddleLeft", bold=True),
        localized("Desc", desc_key, (-10, -16), (300, 60), 22, SOFT_INK, align="MiddleLeft"),
        obj("PriceBtn", [image("Images/UI/Button", VIOLET, type="Sliced"), handler("BTN_BUY_PRODUCT"), *feedback()], [
            click_zone((130, 64)),
            localized("Text", price_key, (0, 3), (116, 44), 26, WHITE, bold=True, min_font=16),
        ], r=rect((200, 0), (130, 64))),
    ], r=rect((0, y), (560, 150)))


def shop_panel():
    h = 1000
    store = obj("StoreContent", children=[
        item_card(item, t, icon, count, price, (j - 1) * 186, 228 - i * 228)
        for i, (item, t, icon) in enumerate(SHOP_ITEMS) for j, (count, price) in enumerate(PACKS)
    ], r=rect((0, 0), (0, 0)))
    coins = obj("CoinContent", children=[
        offer_row("Row_Starter", "starter", "TXT_STARTER", "DESC_STARTER", "TXT_PRICE_STARTER",
                  "Images/UI/G_GiftBox", 190),
        offer_row("Row_Ads", "ads_free", "TXT_NO_ADS", "DESC_NO_ADS", "TXT_PRICE_NO_ADS", "Images/UI/G_IconNoAds", 20),
    ], r=rect((0, 0), (0, 0)), active=False)
    # Shown on the coin page once every offer there is owned, so the page is never a blank one.
    all_owned = localized("AllOwnedTxt", "DESC_ALL_OFFERS_OWNED", (0, 190), (520, 120), 30, SOFT_INK)
    all_owned["active"] = False
    scroll = obj("ScrollView", children=[obj("Viewport", children=[store, coins], r=rect((0, 0), (580, 700))),
                                         all_owned],
                 r=rect((0, -40), (580, 700)))
    # The shop finds its pages as its own child "ScrollView/Viewport": beside the window, over it.
    shop = {"kind": "shop", "isUseTitleTabs": True, "defaultTab": "TAB_STORE"}
    return panel("ShopPanel", [{"PanelHandler": shop}], [
        window(h, "TAB_STORE", [
            tabs("ShopPanel", (("Store", "TAB_STORE", -125), ("Coin", "TAB_COIN", 125)), 380),
            close_button("ShopPanel", corner(h)),
        ]),
        scroll,
    ])


def skin_panel():
    h = 1100
    fields = {"isUseTitleTabs": True, "defaultTab": "TAB_SKIN", "isUseSkinUI": True,
              "uiHorizonBlank": SKIN_GAP[0], "uiVerticalBlank": SKIN_GAP[1], "uiTemplate": SKIN_CELL,
              "initPosObj": ref("InitPosObj")}
    # The cells find their panel as the nearest object above them whose name holds "Panel", so the
    # grid's anchor sits beside the window ("Panel") rather than inside it.
    return panel("SkinPanel", [{"PanelHandler": fields}, {"SkinUiHandler": {}}], [
        window(h, "TAB_SKIN", [
            tabs("SkinPanel", (("Skin", "TAB_SKIN", -125), ("Tile", "TAB_TILE", 125)), 440),
            close_button("SkinPanel", corner(h)),
        ]),
        obj("InitPosObj", r=rect(SKIN_ORIGIN, (0, 0))),
    ])


def skin_cell():
    """One skin: the preview, the chosen and plain frames, the lock label with the stage that
    opens it, and the click zone (shown only while the skin is open)."""
    size = (150, 216)
    lock = obj("L_Level", [image("Images/UI/G_Pill", type="Sliced")], [
        pic("Lock", "Images/UI/G_IconLock", (-36, 2), (30, 36)),
        number("Stage", "3-1", (14, 2), (70, 34), 24),
    ], r=rect((0, 0), (124, 50)))
    return {"object": obj("SkinCell", [image("Images/UI/G_Cell", type="Sliced"), handler("BTN_SKIN_UI"),
                                       {"MyButtonUx": {}}], [
        pic("BgImg", "Images/OtherUIs/UI_Skin_Empty", (0, 0), (108, 192)),
        pic("F_Select", "Images/UI/G_FrameSelect", (0, 0), size, type="Sliced"),
        pic("F_Normal", "Images/UI/G_FrameNormal", (0, 0), size, type="Sliced", active=False),
        lock,
        obj("L_Solo", [image("Images/UI/G_Pill", type="Sliced")], [
            localized("Text", "TXT_LOCKED", (0, 2), (110, 34), 22, WHITE, min_font=12)],
            r=rect((0, -70), (124, 44)), active=False),
        click_zone(size),
    ], r=rect((0, 0), size))}


# --- notices -----------------------------------------------------------------------------------------

def language_button(name, key, btn_type, y):
    # "Selected": the tick the choice shows on the language now shown.
    tick = pic("Selected", "Images/UI/CheckMark", (160, 3), (56, 56), active=False)
    return text_button(name, key, (0, y), (400, 96), BLUE, btn_type, "NoticePanel", font=34, extra=[tick])


def notice_panel():
    """The notice views of the title: the like and rating question, the exit question and the
    language choice (a front view the language button asks for by name)."""
    h = 640
    views = obj("FrontType", children=[
        view("LikeFunc", [], [
            pic("HeartImg", "Images/UI/G_Heart", (0, 115), (120, 110)),
            desc("DESC_LIKE", -10, 110),
            text_button("RateBtn", "BTN_RATE", (0, -150), (400, 104), GREEN, "BTN_RATE_OK", "NoticePanel"),
        ]),
        view("ExitGameFunc", [], [
            desc("DESC_EXIT", 60, 150),
            text_button("ExitBtn", "BTN_EXIT", (-112, -150), (212, 96), CORAL, "BTN_EXIT", "NoticePanel"),
            text_button("StayBtn", "BTN_CANCEL", (112, -150), (212, 96), GREEN, "BTN_CLOSE", "NoticePanel"),
        ]),
        view("LanguageFunc", [], [
            pic("Globe", "Images/UI/G_IconGlobe", (0, 140), (90, 90)),
            language_button("KoreanBtn", "TXT_LANGUAGE_KO", "LAN_KO", 20),
            language_button("EnglishBtn", "TXT_LANGUAGE_EN", "LAN_EN", -100),
        ]),
    ], r=rect((0, -30), (0, 0)))
    return panel("NoticePanel", [{"NoticePanel": {"isUseFrontPanel": True, "frontObj": ref("FrontType")}}], [
        window(h, "TAB_NOTICE", [views, close_button("NoticePanel", corner(h))])])


def gift_panel():
    """What the gift box on the title holds: it fills as stages are won, and is opened in play."""
    h = 600
    return panel("GiftPanel", [{"PanelHandler": {}}], [window(h, "TAB_GIFT", [
        pic("GiftImg", "Images/UI/G_GiftBox", (0, 110), (140, 140)),
        desc("DESC_TITLE_GIFT", -30, 110),
        text_button("OkBtn", "BTN_OK", (0, -190), (340, 96), GREEN, "BTN_CLOSE", "GiftPanel"),
        close_button("GiftPanel", corner(h)),
    ])])


def popups():
    return obj("TitlePopups", [{"PopupHandler": {}}, {"CacheObjsCs": {"isCacheSelf": False}}], [
        setting_panel(), shop_panel(), skin_panel(), gift_panel(), tutorial_panel(), empty_panel(), notice_panel(),
    ], r=rect((360, 640), (0, 0)))


def title_scene():
    tree = scene("MyTitleSceneManager", ui=[background()], fix_ui=middle(), top_ui=[top_ui()], bottom_ui=[bottom_ui()],
                 popup_ui=[popups()], objs=[obj("KeyManager", [{"KeyManager": {}}])])
    # One broadcaster over the whole UI keeps hidden panels in the chosen language too.
    canvas = tree["objects"][1]["children"][1]
    canvas["components"].append({"LocalBroadCaster": {}})
    return resolve_refs(tree)


def layout_samples(tree):
    """Twelve skin cells where the skin panel puts them, for a layout copy."""
    def walk(o):
        if o["name"] == "InitPosObj":
            o["children"] = [{"template": SKIN_CELL, "name": f"Sample{k}",
                              "rect": {"pos": [(150 + SKIN_GAP[0]) * (k % 3), -(216 + SKIN_GAP[1]) * (k // 3)]}}
                             for k in range(12)]
        for c in o.get("children", []):
            walk(c)

    for top in tree["objects"]:
        walk(top)
