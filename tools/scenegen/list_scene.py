""""03.ListScene": the chapters as pages of six, and a chapter's twenty levels in "ListPanel".

From the top: the way back to the title, the screen's name and the stars of the page (the top
container); the chapter grid of 3 x 2 with its pager under it; the level panel over all of it.
Chapter buttons show the skin their chapter opens; level buttons their stars. Labels whose words
the lists rewrite ("Level 3", "- 3 -", "0/60") carry no language of their own.
"""
from play_parts import (INK, WHITE, click_zone, close_button, feedback, handler, icon_button, localized, number,
                        panel, pic, resolve_refs, stop_click, window)
from play_scene import corner
from scene_tree import image, obj, rect, scene

CHAPTER_BTN = "Prefabs/List/ChapterBtn"
LEVEL_BTN = "Prefabs/List/LevelBtn"
# Chapters: 3 x 2 a page (six, so the skins of chapters 3 and 6 fall on the first page).
CHAPTER_SIZE, CHAPTER_GAP, CHAPTER_GRID = (200, 300), (20, 30), (3, 2)
# Levels: 4 x 5 = the chapter's twenty.
LEVEL_SIZE, LEVEL_GAP, LEVEL_GRID = (112, 136), (18, 20), (4, 5)


def grid_origin(size, gap, grid):
    """The top-left cell's centre that centres the whole grid on its parent."""
    w = grid[0] * size[0] + (grid[0] - 1) * gap[0]
    h = grid[1] * size[1] + (grid[1] - 1) * gap[1]
    return (-w / 2 + size[0] / 2, h / 2 - size[1] / 2)


def list_buttons(list_type, size, gap, grid, template):
    fields = {"listType": list_type, "widthCount": grid[0], "heightCount": grid[1], "widthBlank": gap[0],
              "heightBlank": gap[1], "listBtn": template}
    return obj("ListButtons", [{"ListButtonsHandler": fields}], [
        obj("InitPos", r=rect(grid_origin(size, gap, grid), (0, 0)))], r=rect((0, 0), (0, 0)))


def locked_shade(size, radius_sprite="Images/UI/G_BtnShade"):
    """The locked look laid over a button's face: a dark veil with the lock."""
    return [pic("Shade", radius_sprite, (0, 0), size, type="Sliced"), pic("Lock", "Images/UI/G_IconLock", (0, 0), (52, 62))]


def chapter_button(with_stars=True):
    """A chapter card; the simpler pager's cards (with_stars False) show no stars: that pager
    writes none."""
    w, h = CHAPTER_SIZE
    skin = obj("SkinUI", children=[
        pic("ImgOn", "Images/OtherUIs/UI_Skin_Empty", (0, 0), (96, 170), preserveAspect=True),
        obj("ImgOff", children=locked_shade((150, 190)), r=rect((0, 0), (150, 190)), active=False),
    ], r=rect((0, 0), (150, 190)))
    stars = obj("StarBg", [image("Images/UI/G_Pill", type="Sliced")], [
        pic("Star", "Images/UI/G_StarOn", (-52, 2), (34, 34)),
        number("StarTxt", "0/60", (16, 2), (100, 34), 24),
    ], r=rect((0, -118), (170, 44)))
    return {"object": obj("ChapterBtn", [image("Images/UI/G_ChapterOn", type="Sliced"),
                                         handler("BTN_CHAPTER_LIST"), {"MyButtonUx": {}}], [
        number("LvTxt", "Level 1", (0, 116), (180, 44), 30, INK),
        skin, *([stars] if with_stars else []),
        click_zone(CHAPTER_SIZE),
        stop_click(CHAPTER_SIZE, icon=False),
    ], r=rect((0, 0), (w, h)))}


def level_button():
    w, h = LEVEL_SIZE
    face = obj("BtnBg", children=[
        pic("ImgOn", "Images/UI/G_LevelOn", (0, 0), (w, w), type="Sliced"),
        obj("ImgOff", [image("Images/UI/G_LevelOff", type="Sliced")], [
            # The lock sits in the corner so that the level's number stays readable.
            pic("Lock", "Images/UI/G_IconLock", (36, -34), (30, 36))], r=rect((0, 0), (w, w)), active=False),
    ], r=rect((0, 12), (w, w)))
    stars = obj("Stars", children=[
        obj(f"Star{i + 1}", [image("Images/UI/G_StarOff")], [pic("StarFg", "Images/UI/G_StarOn", (0, 0), (36, 36))],
            r=rect(((i - 1) * 34, 4 if i == 1 else 0), (36, 36))) for i in range(3)
    ], r=rect((0, -52), (0, 0)))
    # "Current": the ring the list lays around the player's open stage, the one the start button plays.
    current = pic("Current", "Images/UI/G_FrameSelect", (0, 12), (w + 14, w + 14), type="Sliced", active=False)
    return {"object": obj("LevelBtn", [image("Images/UI/White", (1, 1, 1, 0)), handler("BTN_LEVEL_LIST"),
                                       {"MyButtonUx": {}}], [
        face,
        current,
        number("LvTxt", "1", (0, 16), (90, 60), 44),
        stars,
        click_zone(LEVEL_SIZE),
        obj("StopClick", [image("Images/UI/White", (1, 1, 1, 0), True)], r=rect((0, 0), LEVEL_SIZE), active=False),
    ], r=rect((0, 0), (w, h)))}


def pager():
    def arrow(name, icon, x):
        return obj(name, [image("Images/UI/G_RoundBtn"), *feedback()], [
            pic("Icon", icon, (0, 3), (52, 52)), click_zone((96, 96))], r=rect((x, 0), (96, 96)))

    return obj("ArrowButtons", [{"ArrowButtons": {}}], [
        arrow("PrevBtn", "Images/UI/G_IconArrowL", -200),
        # The pager hides its page text when there is only one page, so the text stands alone.
        number("Text", "1/1", (0, 2), (200, 50), 36, INK),
        arrow("NextBtn", "Images/UI/G_IconArrowR", 200),
    ], r=rect((0, -400), (0, 0)))


def top_ui():
    counter = obj("StarCounter", [image("Images/UI/G_Pill", type="Sliced"), {"StarCounterHandler": {}}], [
        # The counter rewrites the second word; the first is a star that needs no language.
        number("StarTxt", "\u2605 0/0", (0, 2), (190, 46), 30, (1.0, 0.86, 0.3, 1)),
    ], r=rect((590, -62), (220, 66)))
    return obj("TopUI", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        icon_button("BackBtn", "Images/UI/G_IconHome", (66, -62), 92, face="Images/UI/G_RoundBtnCoral",
                    btn_type="BTN_GO_TITLE"),
        localized("ScreenTitle", "TXT_CHAPTERS", (300, -62), (260, 60), 40, INK, bold=True, min_font=22),
        counter,
    ], r=rect((0, 0), (0, 0)))


def chapter_list():
    return obj("ChapterList", [{"CacheObjsCs": {"isCacheSelf": False}}], [
        list_buttons("LST_CHAPTER_BTN", CHAPTER_SIZE, CHAPTER_GAP, CHAPTER_GRID, CHAPTER_BTN),
        pager(),
    ], r=rect((0, 40), (0, 0)))


def list_panel():
    h = 1040
    win = window(h, "TAB_NOTICE", [
        obj("LevelList", children=[list_buttons("LST_LEVEL_BTN", LEVEL_SIZE, LEVEL_GAP, LEVEL_GRID, LEVEL_BTN)],
            r=rect((0, -20), (0, 0))),
        close_button("ListPanel", corner(h)),
    ], width=640)
    # The title is "- {chapter} -": the panel replaces its second word with the chapter's number.
    title = win["children"][0]["children"][0]
    title["components"] = [{"Text": {"text": "- 1 -", "fontSize": 40, "color": list(WHITE), "raycastTarget": False,
                                     "bold": True}}]
    return panel("ListPanel", [{"PanelHandler": {}}], [win])


def second_pager():
    """The simpler chapter pager: a grid of plain chapter buttons ("ChapterBtns", made from
    "Prefabs/Lst_ChapterBtn") with its arrows and page text ("ArrowButtons"), under "ListPosAncr"."""
    fields = {"chapterCnt": 12, "widthCount": CHAPTER_GRID[0], "heightCount": CHAPTER_GRID[1],
              "widthBlank": CHAPTER_GAP[0], "heightBlank": CHAPTER_GAP[1]}
    grid = obj("ChapterBtns", [{"ChapterBtns": fields}], [
        obj("InitPos", r=rect(grid_origin(CHAPTER_SIZE, CHAPTER_GAP, CHAPTER_GRID), (0, 0)))], r=rect((0, 0), (0, 0)))
    arrows = pager()
    del arrows["components"]  # the arrows belong to "ListPosAncr" here, not to a list of their own
    return obj("ListPosAncr", [{"ListPosAncr": {}}], [grid, arrows], r=rect((0, 40), (0, 0)))


def chapter_pager_scene():
    """A scene of the second pager alone, to see it work (`--scene ChapterPager`)."""
    tree = scene("MyListSceneManager", fix_ui=[
        obj("Bg", [image("Images/Backgrounds/G_Bg_0")], r=rect((0, 0), (720, 1280))), second_pager()])
    return resolve_refs(tree)


def list_scene():
    # The background stretches over the whole canvas (FixUIs is the canvas's size): a tall screen
    # or a layout shrunk clear of the insets leaves no bare edge.
    tree = scene("MyListSceneManager", fix_ui=[
        obj("Bg", [image("Images/Backgrounds/G_Bg_0")], r=rect((0, 0), (0, 0), anchor=((0, 0), (1, 1)))),
        chapter_list()],
        top_ui=[top_ui()],
        popup_ui=[obj("PopupAnchor", [{"CacheObjsCs": {"isCacheSelf": False}}], [list_panel()],
                      r=rect((360, 640), (0, 0)))],
        objs=[obj("KeyManager", [{"KeyManager": {}}])])
    return resolve_refs(tree)


def grid_samples(size, gap, grid, template, count):
    """Copies of a list button where the list would place them: a layout copy shows the grid
    that the list builds at run time."""
    return [{"template": template, "name": f"Sample{k}",
             "rect": {"pos": [(size[0] + gap[0]) * (k % grid[0]), -(size[1] + gap[1]) * (k // grid[0])]}}
            for k in range(count)]


def layout_samples(tree):
    def walk(o, in_panel):
        if o["name"] == "InitPos":
            if in_panel:
                o["children"] = grid_samples(LEVEL_SIZE, LEVEL_GAP, LEVEL_GRID, LEVEL_BTN, 20)
            else:
                o["children"] = grid_samples(CHAPTER_SIZE, CHAPTER_GAP, CHAPTER_GRID, CHAPTER_BTN, 6)
        for c in o.get("children", []):
            walk(c, in_panel or o["name"] == "ListPanel")

    for top in tree["objects"]:
        walk(top, False)
