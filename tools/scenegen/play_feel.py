"""The play scene's little moments: the timer's seconds, the coins that fly to the counter, the
guide of the first move and the note of a newly unlocked item. None of them takes a touch: every
picture here is drawn with hit testing off."""
from play_parts import ORANGE, WHITE, number, pic, ref
from scene_tree import image, obj, rect

DIM = (0.08, 0.1, 0.2, 0.22)     # a little: the board stays readable around the guided tile
GLOW = (1.0, 0.82, 0.3, 1)      # the gold of the coins and stars
FLY_COINS = 5                   # as many as the counter's climb counts (CoinCountUp::kCoins)


def timer_seconds(timer_w):
    """The time left, in a pill left of the timer bar (clear of the pause button above it)."""
    return obj("TmTime", [image("Images/UI/G_Pill", type="Sliced")], [
        number("TmText", "3:00", (0, 1), (92, 40), 28, WHITE),
    ], r=rect((-timer_w / 2 - 64, 0), (108, 50)))


def coin_flight():
    """The coins of a climb, hidden until they fly from the reward panel's coin to the counter."""
    coins = [pic(f"FlyCoin{i + 1}", "Images/UI/G_Coin", (0, 0), (56, 56), active=False) for i in range(FLY_COINS)]
    return obj("CoinFlight", [{"CoinFlight": {"sourceObj": ref("RwCoin")}}], coins, r=rect((0, 0), (0, 0)))


def move_guide():
    """The first move: four strips dim the board around one tile, and a hand points at it."""
    dims = [obj(n, [image("Images/UI/White", DIM)], r=rect((0, 0), (0, 0)), active=False)
            for n in ("DimTop", "DimBottom", "DimLeft", "DimRight")]
    hand = pic("Hand", "Images/UI/G_Hand", (0, 0), (110, 110), active=False)
    return obj("MoveGuide", [{"FirstMoveGuide": {}}], [*dims, hand], r=rect((0, 0), (720, 1280)))


# A 90-high note centred 107 above the bar's centre lies on the lower edge of the board's frame,
# clear of the bar (whose top is 57 above its centre), where a player looks while the tile flies.
NOTE_ABOVE_BAR = 107


def unlock_note(bar_y):
    """The glow round a newly unlocked item button, and the note between the board and the bar that
    names it: over the bar it hid the first tiles a player sends there."""
    glow = pic("Glow", "Images/UI/G_Glow", (0, 0), (168, 168), GLOW, active=False)
    note = obj("Note", [image("Images/UI/Button", ORANGE, type="Sliced")], [
        obj("Text", [{"Text": {"text": "", "fontSize": 28, "color": list(WHITE), "raycastTarget": False,
                               "bestFit": True, "minFontSize": 16, "bold": True}},
                     {"CLocalizer": {"m_oKey": "DESC_UNLOCK_UNDO"}}], r=rect((0, 4), (560, 70))),
    ], r=rect((360, bar_y + NOTE_ABOVE_BAR), (600, 90)), active=False)
    return obj("UnlockNote", [{"ItemUnlockNotice": {}}], [glow, note], r=rect((0, 0), (0, 0)))
