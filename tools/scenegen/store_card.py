"""Prefabs/Services/StoreCard: the desktop store's confirmation card, the stand-in for a phone's
payment sheet. A full-screen overlay above the game's canvases (the ad cards' order), taking every
touch while it is up: the product's picture, name, goods and price, the plain note that nothing
is charged, and cancel and buy. The code writes the product's texts; the rest is localised."""
from play_parts import GREEN, INK, SOFT_INK, WHITE, localized
from scene_tree import image, obj, rect, text

GREY = (0.55, 0.59, 0.68, 1)
FULL = ((0, 0), (1, 1))


def card_button(name, key, x, color):
    return obj(name, [image("Images/UI/Button", color, True, type="Sliced"), {"Button": {}}], [
        localized("Text", key, (0, 3), (200, 60), 32, WHITE, bold=True, min_font=18),
    ], r=rect((x, -300), (240, 96)))


def store_card():
    def label(name, pos, size, font, color=INK, bold=False):
        fields = {"bestFit": True, "minFontSize": max(12, font * 3 // 5)}
        if bold:
            fields["bold"] = True
        return obj(name, [text("", font, color, **fields)], r=rect(pos, size))

    panel = obj("Panel", children=[
        obj("BG", [image("Images/UI/Panel", (1, 0.98, 0.93, 1), type="Sliced")], r=rect((0, 0), (0, 0), FULL)),
        obj("Badge", [image("Images/UI/Button", (0.36, 0.41, 0.52, 1), type="Sliced")], [
            localized("Text", "TXT_TEST_STORE", (0, 2), (210, 40), 24, WHITE, bold=True, min_font=14),
        ], r=rect((24, -24), (230, 50), ((0, 1), (0, 1)), (0, 1))),
        obj("Icon", [image("Images/UI/G_GiftBox")], r=rect((0, 235), (150, 150))),
        label("TitleText", (0, 115), (560, 64), 42, bold=True),
        label("DetailText", (0, 25), (540, 100), 28, SOFT_INK),
        label("PriceText", (0, -70), (320, 64), 46, INK, bold=True),
        localized("NoteText", "DESC_TEST_STORE", (0, -170), (540, 90), 24, SOFT_INK, min_font=16),
        card_button("CancelBtn", "BTN_CANCEL", -140, GREY),
        card_button("BuyBtn", "BTN_BUY", 140, GREEN),
    ], r=rect((0, 0), (620, 780)))
    return {"object": obj("StoreCard", [
        {"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 100}},
        {"CStoreCard": {"titleText": "Panel/TitleText", "detailText": "Panel/DetailText",
                        "priceText": "Panel/PriceText", "icon": "Panel/Icon", "buyBtn": "Panel/BuyBtn",
                        "cancelBtn": "Panel/CancelBtn"}},
    ], [
        obj("Blocker", [image("Images/UI/White", (0.05, 0.07, 0.14, 0.85), True)], r=rect((0, 0), (0, 0), FULL)),
        panel,
    ], r={}, layer=5)}
