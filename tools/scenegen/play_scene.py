""""02.PlayScene": one stage on a 720 x 1280 portrait screen.

From the top: the pause button, the stage label and the coins, with the stage timer and its
stars under them (the top container, which follows the notch); the back board with the board in
the middle; the bar of seven slots and the three item buttons at the bottom (the bottom
container, lifted above a banner when the game shows one); the input cover; the panels.

Vertical budget at 1280 (from the top): top row 0..105, timer 105..195, board 195..945,
bar 950..1060, items 1062..1178, banner 1180..1280. Taller phones get the extra room between the
containers, since the top and bottom containers hold to the screen's edges.
"""
from play_parts import (BLUE, CORAL, GREEN, INK, ORANGE, PANEL_W, SOFT_INK, VIOLET, WHITE, click_zone, close_button,
                        dim, feedback, handler, icon_button, localized, number, panel, pic, ref, resolve_refs,
                        stars_row, stop_click, text_button, toggle_button, window)
from scene_tree import image, obj, rect, scene, text
from play_feel import coin_flight, move_guide, timer_seconds, unlock_note

BOARD_Y = 70          # board centre above the screen centre (1280 / 2 - 570)
BACK_BOARD = (704, 752)
BAR_Y = 177           # bar centre above the bottom edge, before the banner lift
ITEMS_Y = 58
BANNER = 100          # the house banner's strip height
ITEM_ICONS = {"UndoBtn": ("G_Button_RePlay", "TAB_UNDO", "ITM_UNDO"),
              "HintBtn": ("G_Button_Hint", "TAB_HINT", "ITM_HINT"),
              "ShuffleBtn": ("G_Button_Shuffle", "TAB_SHUFFLE", "ITM_SHUFFLE")}
TIMER = {"timerMinute": 3, "starPosPercent": 25, "addTimerPercent": 5, "timerSpeed": 10}
TIMER_W = 440
SPARK = "Prefabs/Play/Spark"


# --- the board -------------------------------------------------------------------------------

def background():
    """The play background, sized and centred by its handler (the container's origin is the
    design area's bottom-left, so (360, 640) is the middle)."""
    return obj("BackImg", [image("Images/Backgrounds/G_Bg_0"), {"BackImgHandler": {}}], r=rect((360, 640), (720, 1280)))


def board():
    back = obj("BackBoardAncr", [{"BackBoardHandler": {}}], [
        pic("BackBoard", "Images/UI/G_BackBoard", (0, BOARD_Y), BACK_BOARD, type="Sliced"),
        obj("BackBoardPos", r=rect((0, BOARD_Y), (0, 0))),
    ], r=rect((0, 0), (0, 0)))
    stage = {"template": "Prefabs/Board/BoardStage", "name": "Board", "rect": {"pos": [0, BOARD_Y]},
             "overrides": {"StageTiles": {"StageTileHandler.invenHandle": ref("Inventory")}}}
    return [back, stage]


# --- the top: pause, stage, coins, timer, gift ---------------------------------------------------

def stage_timer():
    bar = [pic("TmBg", "Images/UI/G_TimerBg", (0, 0), (TIMER_W + 16, 38)),
           pic("TmFg", "Images/UI/G_TimerFgTint", (0, 0), (TIMER_W, 24), (0.45, 0.84, 0.42, 1), type="Filled",
               fillMethod="Horizontal", fillAmount=1)]
    # The stars stand on the bar where their thresholds are: 25 %, 50 % and 75 % of the time.
    p = TIMER["starPosPercent"] / 100
    xs = [(-0.5 + p) * TIMER_W, 0, (0.5 - p) * TIMER_W]
    stars = [obj(n, [image("Images/UI/G_StarOff")], [pic("StarFg", "Images/UI/G_StarOn", (0, 0), (50, 50))],
                 r=rect((x, 6), (50, 50))) for n, x in zip(("StarL", "StarM", "StarR"), xs)]
    return obj("StageTimer", [{"TimerHandler": dict(TIMER)}, {"TimerReadout": {}}],
               [*bar, obj("TmStars", children=stars, r=rect((0, 0), (0, 0))), timer_seconds(TIMER_W)],
               r=rect((360, -150), (TIMER_W, 40)))


def coin_counter(pos, fields=None):
    return obj("GameCoin", [{"ZoGameCoin": fields or {}}], [
        pic("CoinBg", "Images/UI/G_Pill", (0, 0), (196, 64), type="Sliced"),
        pic("CoinImg", "Images/UI/G_Coin", (-78, 2), (58, 58)),
        number("CoinTxt", "0", (18, 2), (128, 46), 30, WHITE),
    ], r=rect(pos, (196, 64)))


def gift_box(pos):
    return obj("GiftBoxBtn", [{"GiftHandler": {"waitTime": 4, "aniDuration": 1}}, {"StageTopPlay": {}},
                              *feedback()], [
        pic("OnGiftImg", "Images/UI/G_GiftBox", (0, 0), (84, 84)),
        click_zone((84, 84)),
        stop_click((84, 84), "Images/UI/G_RoundShade", icon=False),
    ], r=rect(pos, (84, 84)))


def top_ui():
    stage = obj("StageBg", [image("Images/UI/G_Pill", type="Sliced")], [
        obj("StageText", [{"Text": {"text": "1-1", "fontSize": 38, "color": [1, 1, 1, 1], "raycastTarget": False,
                                    "bestFit": True, "minFontSize": 22, "bold": True}},
                          {"TextAutoUpdate": {"updateDataType": "DATA_CURRENT_CHAPTER_AND_LEVEL",
                                              "separatorType": "DEFAULT"}}], r=rect((0, 2), (170, 52))),
    ], r=rect((360, -62), (200, 66)))
    return obj("TopUI", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        icon_button("PauseBtn", "Images/UI/G_IconPause", (66, -62), 92, panel="PausePanel"),
        # The gift box hangs beside the timer, clear of the board's frame below it (194 from the top).
        stage, coin_counter((604, -62), {"coinFlight": ref("CoinFlight")}), stage_timer(), gift_box((664, -150)),
    ], r=rect((0, 0), (0, 0)))


# --- the bottom: the bar and the items -----------------------------------------------------------

def inventory():
    refs = {"tilePoolHandle": ref("TilePool"), "stageHandle": ref("StageTiles"), "timerHandle": ref("StageTimer")}
    return obj("Inventory", [{"InventoryHandler": refs}, {"BarFx": {"sparkTemplate": SPARK}}], [
        # 114 high, a pixel low: clear of the board's frame above (946) and the items below (1064).
        pic("InvenImg", "Images/UI/G_InvenBar", (0, -1), (624, 114)),
        # The last slot's glow while the bar holds six (its handler shows it): under the tiles.
        pic("WarnGlow", "Images/UI/G_Cell", (240, 4), (96, 96), (1, 0.55, 0.3, 1), active=False, type="Sliced"),
        # Slot i is at (i * 80, 0): slot 0 sits three pitches left of the bar's middle.
        obj("InitPosition", r=rect((-240, 4), (0, 0))),
        # The sparks of a clear fly over the tiles; the loss dims the bar and its tiles.
        obj("ClearFx", r=rect((0, 0), (0, 0))),
        pic("BarDim", "Images/UI/G_InvenBar", (0, -1), (624, 114), (0.05, 0.07, 0.14, 0), active=False),
    ], r=rect((360, BAR_Y), (624, 118)))


def spark():
    """One spark of a clear's burst, tinted by the code with the cleared picture's colour."""
    return {"object": obj("Spark", [image("Images/UI/G_Dot")], r=rect((0, 0), (20, 20)))}


def item_button(name, x):
    icon, key, btn_type = ITEM_ICONS[name]
    size = 116
    return obj(name, [image("Images/UI/G_ItemBtn"), handler(btn_type, stageHandle=ref("StageTiles")), *feedback()], [
        pic("Icon", icon, (0, 14), (66, 66)),
        localized("BtnText", key, (0, -36), (104, 28), 22, INK, min_font=14, bold=True),
        click_zone((size, size)),
        obj("NumBg", [image("Images/UI/G_BadgeRed")], [number("Text", "0", (0, 2), (40, 32), 24)],
            r=rect((44, 44), (46, 46))),
        obj("FreeBg", [image("Images/UI/G_BadgeGreen", type="Sliced")], [
            localized("Text", "BTN_FREE", (0, 2), (60, 28), 20, WHITE, min_font=12, bold=True)],
            r=rect((40, 46), (72, 38)), active=False),
        stop_click((size, size)),
    ], r=rect((x, ITEMS_Y), (size, size)))


def bottom_ui():
    return obj("BottomUI", [{"BottomUiHandler": {"isUseBanner": True, "bannerHeight": BANNER}},
                            {"CacheObjsCs": {"isCacheSelf": False}}], [
        inventory(), item_button("UndoBtn", 200), item_button("HintBtn", 360), item_button("ShuffleBtn", 520),
        unlock_note(BAR_Y),
    ], r=rect((0, 0), (0, 0)))


def game_cover():
    """Blocks input while the layers fly in; transparent (its handler and the fly-in set it)."""
    return obj("GameCover", [{"GameCoverHandler": {}}], [
        obj("CoverImg", [image("Images/UI/White", (1, 1, 1, 0), True)], r=rect((0, 0), (720, 1280))),
    ], r=rect((0, 0), (720, 1280)))


# --- panels --------------------------------------------------------------------------------------

def corner(h):
    return (PANEL_W / 2 - 26, h / 2 - 26)


def pause_panel():
    h = 780
    return panel("PausePanel", [{"PanelHandler": {"kind": "pause"}}, {"PauseHandler": {}}], [
        window(h, "TAB_STOP", [
            obj("PauseBtns", [{"TopPauseButtons": {}}], [
                text_button("PausePlayBtn", "BTN_CONTINUE", (0, 0), (420, 100), GREEN, "BTN_CONTINUE", "PausePanel",
                            icon="Images/UI/G_IconPlay"),
            ], r=rect((0, 190), (0, 0))),
            text_button("RestartBtn", "BTN_RESTART", (0, 70), (420, 100), BLUE, panel="PausePanel",
                        icon="Images/UI/G_IconRestart"),
            text_button("MainBtn", "BTN_MAIN", (0, -50), (420, 100), CORAL, panel="PausePanel",
                        icon="Images/UI/G_IconHome"),
            toggle_button("BgmBtn", "BTN_BGM", (-160, -190), "Images/UI/G_IconMusicOn", "Images/UI/G_IconMusicOff",
                          "PausePanel"),
            toggle_button("FxBtn", "BTN_SOUND", (0, -190), "Images/UI/G_IconSoundOn", "Images/UI/G_IconSoundOff",
                          "PausePanel"),
            toggle_button("VibBtn", "BTN_VIBRATE", (160, -190), "Images/UI/G_IconVibOn", "Images/UI/G_IconVibOff",
                          "PausePanel"),
            close_button("PausePanel", corner(h)),
        ]),
        # A tester's shortcut to the win; its handler hides it at once in a normal game.
        text_button("SkipBtn", "BTN_SKIP", (0, -480), (300, 80), SOFT_INK, "BTN_SKIP_FOR_TEST", "PausePanel", font=28),
        # The stage editor's save, shown by the pause handler only in a test play: under the item
        # buttons, clear of the window and of the dimmed bar.
        text_button("SaveStageBtn", "BTN_SAVE_STAGE", (0, -570), (300, 80), GREEN, "BTN_SAVE", "NoticePanel",
                    font=28, active=False),
    ])


def win_panel():
    h = 790
    gauge = obj("RewardGuage", [image("Images/UI/GaugeBg"), {"ZtRewardGuage": {}}], [
        pic("RGuageFg", "Images/UI/GaugeFg", (0, 0), (440, 36), type="Filled", fillMethod="Horizontal", fillAmount=0),
        number("Text", "0/20", (0, 1), (200, 30), 22),
        pic("Chest", "Images/UI/G_GiftBox", (250, 4), (64, 64)),
        localized("Desc", "DESC_REWARD_GUAGE", (0, 46), (480, 36), 22, SOFT_INK),
    ], r=rect((-16, 0), (440, 36)))
    return obj("WinPanel", [{"PanelHandler": {"kind": "win"}}], [dim(), window(h, "TAB_VICTORY", [
        obj("ResultStars", children=stars_row(0, 100, 140, 26), r=rect((0, 225), (0, 0))),
        localized("RsrtText", "RSRT_WIN", (0, 140), (500, 56), 36, INK, bold=True),
        gauge,
        text_button("NextBtn", "BTN_NEXT", (0, -110), (420, 104), GREEN, "BTN_NEXT", "WinPanel",
                    icon="Images/UI/G_IconPlay"),
        text_button("RestartBtn", "BTN_RESTART", (-112, -240), (212, 92), BLUE, panel="WinPanel", font=28),
        text_button("MainBtn", "BTN_MAIN", (112, -240), (212, 92), CORAL, panel="WinPanel", font=28),
        close_button("WinPanel", corner(h)),
    ])], r=rect((0, 0), (720, 1280)), active=False)


def lose_panel():
    h = 780
    price = [pic("Coin", "Images/UI/G_Coin", (118, 3), (46, 46)), number("Text", "200", (176, 3), (70, 40), 30)]
    coin = text_button("ContinueBtn_Coin", "BTN_CONTINUE", (0, 40), (460, 108), ORANGE, "BTN_RE_CONTINUE_COIN",
                       "LosePanel", extra=price)
    coin["children"][1]["rect"] = rect((-50, 3), (300, 80))  # the label leaves the right for the price
    return obj("LosePanel", [{"PanelHandler": {"kind": "lose"}}], [dim(), window(h, "TAB_FAIL", [
        pic("LoseImg", "Images/UI/G_InvenFull", (0, 255), (300, 84)),
        localized("RsrtText", "RSRT_LOSE", (0, 175), (500, 52), 34, INK, bold=True),
        localized("Desc", "DESC_CONTINUE", (0, 120), (500, 44), 24, SOFT_INK),
        coin,
        # Why the coin continue is held back, shown only while it is (the first try of a new
        # level, with an ad to watch instead).
        localized("CoinLaterTxt", "DESC_CONTINUE_COIN_LATER", (0, -36), (480, 34), 22, SOFT_INK),
        text_button("ContinueBtn_Movie", "BTN_CONTINUE_AD", (0, -112), (460, 108), VIOLET, "BTN_RE_CONTINUE_ADS",
                    "LosePanel", icon="Images/UI/G_IconAd"),
        text_button("RestartBtn", "BTN_RESTART", (-112, -250), (212, 92), BLUE, panel="LosePanel", font=28),
        text_button("MainBtn", "BTN_MAIN", (112, -250), (212, 92), CORAL, panel="LosePanel", font=28),
    ])], r=rect((0, 0), (720, 1280)), active=False)


def stat_row(name, key, value, y):
    """One count of the test-play statistics: its caption, and the number that the panel writes
    as the last word of the value ("0", "0 %")."""
    return [localized(name + "Caption", key, (-110, y), (260, 56), 32, SOFT_INK, align="MiddleLeft"),
            obj(name, [text(value, 40, INK, "MiddleRight", bold=True, bestFit=True, minFontSize=24),
                       {"TextHandler": {}}], r=rect((130, y), (200, 56)))]


def editor_panel():
    """The end of a test play of the stage editor, in place of the win and lose panels: how the
    stage went ("WinTxt" or "LoseTxt"), the plays and wins counted in this run, a save of the
    stage, a retry and the way back to the editor."""
    h = 720
    won = localized("WinTxt", "RSRT_WIN", (0, 220), (500, 56), 36, INK, bold=True)
    lost = localized("LoseTxt", "RSRT_LOSE", (0, 220), (500, 56), 36, INK, bold=True)
    lost["active"] = False
    return obj("EditorPanel", [{"EditorPanel": {}}], [dim(), window(h, "TAB_TEST_PLAY", [
        won, lost,
        pic("StatsBg", "Images/UI/G_Cell", (0, 65), (520, 230), type="Sliced"),
        *stat_row("TotalPlay", "TXT_TOTAL_PLAY", "0", 135),
        *stat_row("TotalWin", "TXT_TOTAL_WIN", "0", 65),
        *stat_row("TotalRating", "TXT_TOTAL_RATING", "0 %", -5),
        text_button("SaveBtn", "BTN_SAVE_STAGE", (0, -125), (420, 100), GREEN),
        text_button("RestartBtn", "BTN_RESTART", (-112, -250), (212, 92), BLUE, panel="EditorPanel", font=28),
        text_button("EditorBtn", "BTN_EDITOR", (112, -250), (212, 92), CORAL, font=28),
    ])], r=rect((0, 0), (720, 1280)), active=False)


def reward_cell(name, icon, pos, size=120, active=True):
    return obj(name, [image("Images/UI/G_Cell", type="Sliced")], [
        pic("Icon", icon, (0, 12), (size * 0.55, size * 0.55)),
        number("Text", "0", (0, -size / 2 + 22), (size - 16, 34), 26, INK),
    ], r=rect(pos, (size, size)), active=active)


def reward_panel():
    h = 720
    return panel("RewardPanel", [{"PanelHandler": {}}, {"RewardGetButtons": {}}], [window(h, "TAB_REWARD", [
        obj("RewardAncr", [{"RewardHandler": {}}], [
            reward_cell("RwCoin", "Images/UI/G_Coin", (0, 0), 170),
            reward_cell("RwUndo", "G_Button_RePlay", (-130, -150), active=False),
            reward_cell("RwHint", "G_Button_Hint", (0, -150), active=False),
            reward_cell("RwShuffle", "G_Button_Shuffle", (130, -150), active=False),
        ], r=rect((0, 130), (0, 0))),
        # The reward panel switches these two with their "BtnText" hidden: their labels are named
        # apart, so the player always reads what each one does.
        text_button("GetAdsBtn", "BTN_GET_DOUBLE", (0, -120), (440, 104), VIOLET, "BTN_GET_REWARD_SHOW_AD",
                    "RewardPanel", icon="Images/UI/G_IconAd", label="Label"),
        text_button("GetBtn", "BTN_GET", (0, -250), (440, 96), GREEN, "BTN_GET_REWARD", "RewardPanel",
                    label="Label"),
    ])])


def view(name, components, children):
    return obj(name, components, children, r=rect((0, 0), (0, 0)), active=False)


def desc(key, y, h=150):
    return localized("Desc", key, (0, y), (500, h), 32, INK, min_font=20)


def notice_panel():
    h = 640
    buy = text_button("BuyBtn", "BTN_BUY", (0, -150), (400, 104), ORANGE, extra=[
        pic("Coin", "Images/UI/G_Coin", (100, 3), (44, 44)), number("Text", "100", (154, 3), (70, 40), 30)])
    buy["children"][1]["rect"] = rect((-50, 3), (240, 78))  # the label leaves the right for the price
    views = obj("FrontType", children=[
        view("LittleShopFunc", [{"LittleShop": {}}], [
            obj("ItemImage", [image("Images/UI/G_ItemBtn")], [pic("ItemFg", "G_Button_RePlay", (0, 6), (96, 96))],
                r=rect((0, 110), (150, 150))),
            desc("DESC_LITTLE_SHOP", -15, 70),
            buy,
        ]),
        view("NoticeAdsFunc", [], [
            pic("AdImg", "Images/UI/G_IconAdBig", (0, 120), (130, 110)),
            desc("NOTICE_ADS", -10, 110),
            text_button("AdsOkBtn", "BTN_WATCH_AD", (0, -150), (400, 104), VIOLET, "BTN_ADS_OK", "NoticePanel",
                        icon="Images/UI/G_IconAd"),
        ]),
        view("LikeFunc", [], [
            pic("HeartImg", "Images/UI/G_Heart", (0, 115), (120, 110)),
            desc("DESC_LIKE", -10, 110),
            text_button("RateBtn", "BTN_RATE", (0, -150), (400, 104), GREEN, "BTN_RATE_OK", "NoticePanel"),
        ]),
        view("UnlockFunc", [], [
            obj("SkinFrame", [image("Images/UI/G_Cell", type="Sliced")], [
                pic("SkinUiBgImg", "Images/Backgrounds/G_Bg_0", (0, 0), (150, 230), preserveAspect=True)],
                r=rect((0, 95), (180, 250))),
            desc("DESC_UNLOCK_SKIN", -70, 50),
            text_button("ApplyBtn", "BTN_APPLY", (0, -160), (400, 96), GREEN, "BTN_SKIN_UNLOCK", "NoticePanel"),
        ]),
        # Where the stage editor's save went: the code writes "[Save path]" and the path here.
        view("SaveFunc", [], [
            number("Text", "", (0, 40), (520, 200), 26, INK, bold=False),
            text_button("OkBtn", "BTN_OK", (0, -150), (360, 96), GREEN, "BTN_CLOSE", "NoticePanel"),
        ]),
        view("NoticeComingSoon", [], [
            pic("SoonImg", "Images/UI/G_StarOn", (0, 110), (110, 110)),
            desc("DESC_COMING_SOON", -10, 110),
            text_button("OkBtn", "BTN_OK", (0, -150), (360, 96), GREEN, "BTN_CLOSE", "NoticePanel"),
        ]),
    ], r=rect((0, -30), (0, 0)))
    return panel("NoticePanel", [{"NoticePanel": {"isUseFrontPanel": True, "frontObj": ref("FrontType")}}], [
        window(h, "TAB_NOTICE", [views, close_button("NoticePanel", corner(h))])])


def empty_panel():
    h = 500
    return panel("EmptyPanel", [{"PanelHandler": {}}], [window(h, "TAB_NOTICE", [
        localized("NoticeTxt", "DESC_GOLD_EMPTY", (0, 20), (500, 150), 32, INK, min_font=20),
        text_button("OkBtn", "BTN_OK", (0, -150), (340, 96), GREEN, "BTN_CLOSE", "EmptyPanel"),
        close_button("EmptyPanel", corner(h)),
    ])])


def tutorial_page(n, pages=4):
    dots = [pic(f"Dot{i + 1}", "Images/UI/G_Dot", ((i - (pages - 1) / 2) * 30, 0), (18, 18),
                color=(0.98, 0.6, 0.3, 1) if i == n - 1 else (0.8, 0.82, 0.88, 1)) for i in range(pages)]
    return obj(f"Tutorial_{n}", children=[
        pic("Illust", f"Images/UI/G_Tuto_{n}", (0, 165), (500, 312)),
        localized("Desc", f"DESC_TUTORIAL{n}", (0, -65), (520, 120), 30, INK, min_font=18),
        obj("Dots", children=dots, r=rect((0, -150), (0, 0))),
        # The arrows read the page number from the page two levels up, so they sit in "Buttons".
        obj("Buttons", children=[
            icon_button("PrevBtn", "Images/UI/G_IconArrowL", (-210, 0), 88, btn_type="BTN_TUTORIAL_PREV",
                        panel="TutorialPanel"),
            text_button("CloseBtn", "BTN_OK", (0, 0), (240, 92), GREEN, panel="TutorialPanel"),
            icon_button("NextBtn", "Images/UI/G_IconArrowR", (210, 0), 88, btn_type="BTN_TUTORIAL_NEXT",
                        panel="TutorialPanel"),
        ], r=rect((0, -245), (0, 0))),
    ], r=rect((0, 0), (0, 0)), active=n == 1)


def tutorial_panel():
    h = 760
    return panel("TutorialPanel", [{"PanelHandler": {}}], [window(h, "TAB_TUTORIAL", [
        obj("TutorialFront", [{"ZoTutorialFront": {}}], [tutorial_page(n) for n in range(1, 5)],
            r=rect((0, -25), (0, 0))),
    ], width=640)])


def popups():
    results = obj("ResultAncr", [{"ResultHandler": {"timerHandle": ref("StageTimer"), "winPanel": ref("WinPanel"),
                                                   "losePanel": ref("LosePanel")}},
                                 {"CacheObjsCs": {"isCacheSelf": False}}],
                  [win_panel(), lose_panel(), editor_panel()], r=rect((0, 0), (0, 0)))
    return obj("PlayPopups", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        results, reward_panel(), pause_panel(), empty_panel(), notice_panel(), tutorial_panel(), coin_flight(),
    ], r=rect((360, 640), (0, 0)))


def play_scene():
    tree = scene("MyPlaySceneManager", ui=[background()], fix_ui=board(), top_ui=[top_ui()],
                 bottom_ui=[bottom_ui()], over_ui=[game_cover(), move_guide()], popup_ui=[popups()],
                 objs=[obj("KeyManager", [{"KeyManager": {}}])])
    return resolve_refs(tree, template_children=[("Board", "StageTiles"), ("Board", "TilePool")])
