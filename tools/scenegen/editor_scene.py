""""10.EditorScene": the stage editor, a designer's tool on the 720 x 1280 portrait screen.

From the top: the title; a header with the stage field between its arrows, the kinds field and
the tile counter; the difficulty read-out strip; the board (ten layers of 8 x 9 cells, built at
run time from the cell template) over a faint grid; the ten layer buttons under it; the edit
and clear buttons, then save, load and play at the bottom; the message boxes over all of it.

Vertical budget at 1280 (from the top): title 8..52, header 56..148, read-out 150..228, board
origin at 222 (its cells span 247..1007, its frame 239..1015), layer strip 1022..1102, edit row
1108..1168, file row 1176..1244. Every control lives in the fixed UI container, whose origin is
the screen's middle, y up; the editor is a desktop tool and needs no notch handling.

Labels are plain English words in the scene: the editor is never shown to players, so its texts
stay out of the string tables.
"""
from scene_tree import image, obj, rect, scene, text

TILE = "Prefabs/Editor/EditorTile"
STOP_CLICK = "Prefabs/Editor/StopClickZone"
LAYER_BUTTON = "Prefabs/Editor/LayerButton"

# The board's geometry, as the board builds it: cell (c, r) of an even layer at
# (53 + 80 c, -65 - 80 r) from the board origin, odd layers a further (40, -40).
PITCH = 80
FIRST_CELL = (53, -65)
ODD_SHIFT = (40, -40)
COLS, ROWS = 8, 9
# Both layers' cells together span x 13 .. 693 and y -25 .. -785 from the origin; the origin
# sits so that this span is centred across the screen, with its top 247 units from the top.
BOARD_ORIGIN = (-353, 418)
LAYER_BUTTON_SIZE = 68  # the layer buttons stand side by side at this pitch: ten fill 680 units
LAYER_ROW_Y = -422
EDIT_ROW_Y = -498
FILE_ROW_Y = -570

WHITE = (1, 1, 1, 1)
SOFT_WHITE = (0.78, 0.82, 0.9, 1)     # captions and hints
INK = (0, 0, 0, 1)                    # entries: the field handler turns them black or red
WORKSPACE = (0.11, 0.14, 0.2, 1)      # calm dark blue-grey behind everything
STRIP = (0.17, 0.21, 0.29, 1)         # the header and read-out strips
FIELD = (0.93, 0.95, 0.98, 1)         # text entry boxes: light, so black and red entries read
# The boxes show a saved file's full path, which wraps where it must: as wide as the screen
# allows, so that a usual path takes two lines.
BOX_W = 660
BOX_TEXT_W = 620
WINDOW = (0.19, 0.23, 0.32, 1)       # message boxes, a step lighter than the strips
WINDOW_EDGE = (0.42, 0.5, 0.66, 1)
WARN = (1, 0.72, 0.3, 1)
LAYER_STRIP = (0.44, 0.5, 0.62, 1)  # behind the layer buttons
SLATE = (0.36, 0.45, 0.62, 1)         # edit actions
CORAL = (0.9, 0.42, 0.42, 1)          # clearing: destroys work
GREEN = (0.3, 0.7, 0.45, 1)           # save
BLUE = (0.3, 0.55, 0.9, 1)            # load
VIOLET = (0.58, 0.44, 0.88, 1)        # test play


def label(name, s, pos, size, font=24, color=WHITE, align=None, bold=False, min_font=None):
    fields = {"bestFit": True, "minFontSize": min_font or max(10, font * 2 // 3)}
    if bold:
        fields["bold"] = True
    return obj(name, [text(s, font, color, align, **fields)], r=rect(pos, size))


def panel_pic(name, sprite, pos, size, color=WHITE, raycast=False, sliced=False):
    extra = {"type": "Sliced"} if sliced else {}
    return obj(name, [image(sprite, color, raycast, **extra)], r=rect(pos, size))


def button(name, s, pos, size, color, font=26, interactable=True):
    """An engine button on a tinted face with its label "Text"; the component that acts on it
    finds it by name and listens to it in code."""
    fields = {} if interactable else {"interactable": False}
    return obj(name, [image("Images/UI/Button", color, True, type="Sliced"), {"Button": fields}], [
        label("Text", s, (0, 3), (size[0] - 16, size[1] - 16), font, WHITE, bold=True),
    ], r=rect(pos, size))


def arrow_button(name, sprite, pos):
    """A stage arrow: a round slate face with a white chevron."""
    return obj(name, [image("Images/UI/Button", SLATE, True, type="Sliced"), {"Button": {}}], [
        panel_pic("Icon", sprite, (0, 2), (34, 34)),
    ], r=rect(pos, (56, 56)))


def input_field(name, path, value, hint, pos, size, limit):
    """A text entry: the light box, the entry "Text" and the grey "Placeholder" shown while it
    is empty. `path` is where the scene puts the field (references are scene paths). A click
    takes the old entry as selected: the designer types the new one straight away."""
    field = {"textComponent": path + "/Text", "placeholder": path + "/Placeholder", "text": value,
             "characterLimit": limit, "replaceOnEdit": True}
    return obj(name, [image("Images/UI/Button", FIELD, True, type="Sliced"), {"InputField": field},
                      {"InputFieldHandler": {}}], [
        label("Text", value, (0, 2), (size[0] - 20, size[1] - 12), 28, INK, bold=True),
        label("Placeholder", hint, (0, 2), (size[0] - 20, size[1] - 12), 24, (0.55, 0.58, 0.65, 1)),
    ], r=rect(pos, size))


# --- the header --------------------------------------------------------------------------------

def header(ui):
    y = 640 - 110  # the fields' middle, 110 from the top
    cap_y = 640 - 72
    stage = obj("StageLevel", [{"OzStageLevel": {}}], [
        label("Caption", "Stage", (0, cap_y - y), (200, 28), 20, SOFT_WHITE),
        arrow_button("LArrowBtn", "Images/Editor/ArrowL", (-100, 0)),
        input_field("StageInput", ui + "/StageLevel/StageInput", "1-1", "c-l", (0, 0), (132, 60), 8),
        arrow_button("RArrowBtn", "Images/Editor/ArrowR", (100, 0)),
    ], r=rect((-200, y), (0, 0)))
    kinds = [label("TileTypeCaption", "Kinds", (60, cap_y), (140, 28), 20, SOFT_WHITE),
             # Room for the field's own "Error", which it shows in place of a refused entry.
             input_field("TileTypeInput", ui + "/TileTypeInput", "", "1-23", (60, y), (104, 60), 5)]
    return [panel_pic("HeaderBg", "Images/UI/White", (0, 640 - 102), (720, 92), STRIP), stage, *kinds]


def tile_count():
    y = 640 - 110
    return obj("TileCount", [{"OzTileCount": {}}], [
        label("Caption", "Tiles", (0, 38), (140, 28), 20, SOFT_WHITE),
        label("Num", "0", (0, 0), (140, 56), 44, (1, 0, 0, 1), bold=True),
    ], r=rect((240, y), (140, 60)))


def difficulty():
    y = 640 - 189
    return obj("Difficulty", [image("Images/UI/Panel", STRIP, type="Sliced"), {"StageDifficultyReadout": {}}], [
        label("ReadoutTxt", "Tiles 0\nPick a layer below, then drag on the board to draw", (0, 0), (660, 72), 20, WHITE,
              align="MiddleLeft", min_font=14),
    ], r=rect((0, y), (704, 78)))


# --- the board and the layer buttons -----------------------------------------------------------

def board(ui):
    # The frame behind the board spans both layers' cells with a margin of 8.
    x0, x1 = FIRST_CELL[0] - PITCH / 2, FIRST_CELL[0] + ODD_SHIFT[0] + (COLS - 0.5) * PITCH
    y0, y1 = FIRST_CELL[1] + PITCH / 2, FIRST_CELL[1] + ODD_SHIFT[1] - (ROWS - 0.5) * PITCH
    centre = (BOARD_ORIGIN[0] + (x0 + x1) / 2, BOARD_ORIGIN[1] + (y0 + y1) / 2)
    frame = panel_pic("BoardFrame", "Images/Editor/BoardGrid", centre, (x1 - x0 + 16, y0 - y1 + 16))
    tiles = obj("EditorTiles", [{"EditorTilesHandler": {"tileTemplate": TILE, "stopClickTemplate": STOP_CLICK,
                                                        "loadFailObj": ui + "/LoadFailBox"}}],
                r=rect(BOARD_ORIGIN, (0, 0)))
    return [frame, tiles]


def layer_buttons():
    """The row of ten layer buttons on a lighter strip, so both frame colours (black for a shown
    layer, magenta for the edit layer) stand out."""
    first_x = -LAYER_BUTTON_SIZE * 9 / 2
    strip = panel_pic("LayerStrip", "Images/UI/Panel", (0, LAYER_ROW_Y), (704, 80), LAYER_STRIP, sliced=True)
    return strip, obj("LayerButtons", [{"OzLayerButtons": {"buttonTemplate": LAYER_BUTTON}}], [
        obj("InitPosObj", r=rect((first_x, 0), (0, 0))),
    ], r=rect((0, LAYER_ROW_Y), (0, 0)))


# --- the action rows ---------------------------------------------------------------------------

def row_x(n, width, gap):
    """The centres of n buttons of this width side by side, centred on the screen."""
    step = width + gap
    return [(i - (n - 1) / 2) * step for i in range(n)]


def edit_rows(ui):
    xs = row_x(5, 128, 10)
    size = (128, 60)
    edit = obj("EditButtons", children=[
        button("CopyBtn", "Copy", (xs[0], EDIT_ROW_Y), size, SLATE, 24),
        button("PasteBtn", "Paste", (xs[1], EDIT_ROW_Y), size, SLATE, 24),
        button("UndoBtn", "Undo", (xs[2], EDIT_ROW_Y), size, SLATE, 24),
    ], r=rect((0, 0), (0, 0)))
    clear = obj("ClearButtons", [{"OzClearButton": {}}], [
        button("ClearLayerBtn", "Clear layer", (xs[3], EDIT_ROW_Y), size, CORAL, 22),
        button("ClearStageBtn", "Clear stage", (xs[4], EDIT_ROW_Y), size, CORAL, 22),
    ], r=rect((0, 0), (0, 0)))
    fx = row_x(3, 216, 16)
    fsize = (216, 68)
    slp = obj("SLPButtons", [{"OzSlpButtons": {"saveOkObj": ui + "/SaveBox", "loadFailObj": ui + "/LoadFailBox",
                                               "noticePopup": ui + "/NoticePopup"}}], [
        button("SaveBtn", "Save", (fx[0], FILE_ROW_Y), fsize, GREEN, 30),
        button("LoadBtn", "Load", (fx[1], FILE_ROW_Y), fsize, BLUE, 30),
        # Nothing to play until the count is a positive multiple of three; the counter opens it.
        button("PlayBtn", "Play", (fx[2], FILE_ROW_Y), fsize, VIOLET, 30, interactable=False),
    ], r=rect((0, 0), (0, 0)))
    return edit, clear, slp


# --- message boxes -----------------------------------------------------------------------------

def dim():
    """Darkens the editor behind a box and takes the presses meant for the board."""
    return panel_pic("Dim", "Images/UI/White", (0, 0), (2400, 3200), (0.03, 0.05, 0.1, 0.6), raycast=True)


def close_button(ui, target, y):
    return obj("CloseBtn", [image("Images/UI/Button", BLUE, True, type="Sliced"), {"Button": {}},
                            {"CloseButtonHandler": {"closeObj": ui + "/" + target}}], [
        label("Text", "Close", (0, 3), (180, 44), 26, WHITE, bold=True),
    ], r=rect((0, y), (200, 60)))


def message_box(ui, name, heading, height, texts, path=None):
    """A centred window over a dim with a heading, its texts and a close button, hidden until
    shown."""
    path = path or name
    top = height / 2
    return obj(name, children=[
        dim(),
        panel_pic("Window", "Images/UI/Panel", (0, 0), (BOX_W + 4, height + 4), WINDOW_EDGE, sliced=True),
        panel_pic("WindowFace", "Images/UI/Panel", (0, 0), (BOX_W, height), WINDOW, sliced=True),
        label("Heading", heading, (0, top - 38), (BOX_TEXT_W, 44), 30, WHITE, bold=True),
        panel_pic("Rule", "Images/UI/White", (0, top - 68), (BOX_TEXT_W, 2), WINDOW_EDGE),
        *texts,
        close_button(ui, path, -height / 2 + 50),
    ], r=rect((0, 0), (720, 1280)), active=False)


def save_box(ui):
    return message_box(ui, "SaveBox", "Saved", 380, [
        label("MessageTxt", "", (0, 26), (BOX_TEXT_W, 150), 20, WHITE, min_font=14),
        label("WarnTxt", "", (0, -76), (BOX_TEXT_W, 40), 24, WARN, bold=True),
    ])


def load_fail_box(ui):
    return message_box(ui, "LoadFailBox", "Cannot load", 320, [
        label("MessageTxt", "", (0, 6), (BOX_TEXT_W, 120), 24, WHITE, min_font=14),
    ])


def notice_popup(ui):
    notice = message_box(ui, "SuccessSaveFile", "Saved", 340, [
        label("MessageTxt", "", (0, 6), (BOX_TEXT_W, 140), 20, WHITE, min_font=14),
    ], path="NoticePopup/SuccessSaveFile")
    return obj("NoticePopup", [{"ZtNoticePopup": {}}], [notice], r=rect((0, 0), (720, 1280)))


def editor_scene():
    ui = "UIRoot/Canvas/FixUIs"
    edit, clear, slp = edit_rows(ui)
    controls = obj("Controls", children=[tile_count(), slp], r=rect((0, 0), (0, 0)))
    return scene("MyEditorSceneManager", fix_ui=[
        panel_pic("Bg", "Images/UI/White", (0, 0), (2000, 3000), WORKSPACE),
        label("Title", "Stage editor", (-170, 640 - 30), (340, 44), 30, WHITE, align="MiddleLeft", bold=True),
        label("Hint", "Drag to paint or erase  ·  Ctrl+Z undoes", (170, 640 - 30), (340, 40), 18, SOFT_WHITE,
              align="MiddleRight", min_font=12),
        *header(ui),
        controls,
        difficulty(),
        *board(ui),
        *layer_buttons(),
        edit,
        clear,
        save_box(ui),
        load_fail_box(ui),
        notice_popup(ui),
    ])


# --- templates ---------------------------------------------------------------------------------

def editor_tile():
    """One cell: the square pattern takes the press (shown only while its layer is edited), the
    face above it is white so the board tints it with its layer's colour (hidden while off)."""
    return {"object": obj("EditorTile", [{"TileEdHandler": {}}], [
        panel_pic("TileBg", "Images/Editor/CellPattern", (0, 0), (PITCH, PITCH), raycast=True),
        panel_pic("TileFg", "Images/Editor/TileFace", (0, 0), (PITCH - 8, PITCH - 8), (1, 1, 1, 0)),
        label("Index", "", (0, 0), (PITCH - 12, 36), 22, WHITE, bold=True),
    ], r=rect((0, 0), (PITCH, PITCH)))}


def stop_click_zone():
    """Covers one layer's 8 x 9 cells while another layer is edited; a light veil says so."""
    size = (COLS * PITCH, ROWS * PITCH)
    return {"object": obj("StopClickZone", [image("Images/UI/White", (1, 1, 1, 0.03), True)], r=rect((0, 0), size))}


def layer_button():
    s = LAYER_BUTTON_SIZE
    return {"object": obj("LayerButton", [{"OzLayerButtonHandler": {}}, {"Button": {"transition": "None"}}], [
        panel_pic("TileBg", "Images/Editor/LayerFrame", (0, 0), (s, s), (0, 0, 0, 0), raycast=True),
        panel_pic("TileFg", "Images/Editor/LayerSwatch", (0, 0), (50, 50), (0.5, 0.5, 0.5, 1)),
        panel_pic("IndexBg", "Images/Editor/Badge", (0, 0), (32, 32), (0.05, 0.07, 0.12, 0.55)),
        label("Index", "", (0, 1), (30, 26), 20, WHITE, bold=True, min_font=14),
    ], r=rect((0, 0), (s, s)))}


def files():
    return {
        "Scenes/10.EditorScene": editor_scene(),
        TILE: editor_tile(),
        STOP_CLICK: stop_click_zone(),
        LAYER_BUTTON: layer_button(),
    }


def layout_samples(tree):
    """Two layers of cells and the ten layer buttons where the board and the row put them, for a
    layout copy: layer 0 plain, layer 1 being edited."""
    def walk(o):
        if o["name"] == "EditorTiles":
            o["children"] = [sample_layer(0), sample_layer(1)]
        if o["name"] == "InitPosObj":
            o["children"] = [{"template": LAYER_BUTTON, "name": f"Layer{i}",
                              "rect": {"pos": [i * LAYER_BUTTON_SIZE, 0]},
                              "overrides": {"TileFg": {"Image.color": SAMPLE_COLORS[i] if i < 2 else GREY},
                                            "TileBg": {"Image.color": SAMPLE_FRAMES.get(i, [0, 0, 0, 0])},
                                            "Index": {"Text.text": str(i + 1)}}} for i in range(10)]
        for c in o.get("children", []):
            walk(c)

    def texts(o):
        for c in o.get("children", []):
            if c["name"] in SAMPLE_TEXTS:
                c["components"][0]["Text"]["text"] = SAMPLE_TEXTS[c["name"]]
            texts(c)

    for top in tree["objects"]:
        walk(top)
        texts(top)


# What the boxes say when shown, for a layout copy.
SAMPLE_TEXTS = {
    "MessageTxt": "스테이지를 저장했습니다.\n/home/designer/.local/share/Quenlode/Save/Stage/Chapter_1/Stage_1.1.txt",
    "WarnTxt": "Warn: Tile not matched -> 2",
}
GREY = [0.5, 0.5, 0.5, 1]  # an empty layer's swatch
SAMPLE_FRAMES = {0: [0, 0, 0, 1], 1: [1, 0, 1, 1]}  # layer 0 shown, layer 1 edited


# The layer tints, for layout samples only (the scene controller fills the real ones).
SAMPLE_COLORS = [[r / 255, g / 255, b / 255, 1] for r, g, b in (
    (255, 0, 0), (255, 94, 0), (255, 187, 0), (255, 228, 0), (171, 242, 0),
    (31, 218, 17), (0, 216, 255), (0, 85, 255), (9, 0, 255), (102, 0, 255))]


def sample_layer(layer):
    """A few cells of one layer switched on in a diamond, the way a designer starts a stage."""
    dx, dy = (ODD_SHIFT if layer % 2 else (0, 0))
    cells = []
    for c in range(COLS):
        for r in range(ROWS):
            on = abs(c - 3.5) + abs(r - 4) <= 3.5 - layer
            if not on and layer == 0:
                continue
            color = list(SAMPLE_COLORS[layer][:3]) + [0.6 if on else 0]
            over = {"TileFg": {"Image.color": color}, "Index": {"Text.text": str(c * ROWS + r) if on and layer else ""}}
            if layer == 0:
                over["TileBg"] = {"Image.color": [1, 1, 1, 0]}
            cells.append({"template": TILE, "name": f"Cell{c * ROWS + r}",
                          "rect": {"pos": [FIRST_CELL[0] + dx + PITCH * c, FIRST_CELL[1] + dy - PITCH * r]},
                          "overrides": over})
    return obj(f"Layer_{layer}", children=cells, r=rect((0, 0), (0, 0)))
