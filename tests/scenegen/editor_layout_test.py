#!/usr/bin/env python3
"""The editor scene as the scene generator writes it: the objects the editor's components look
up by name are where they look, the references lead to the objects meant, the board's cells (as
the board lays them out at run time) sit on the board's frame, and no two controls overlap, so a
press reaches the control under it and nothing else."""
import itertools
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "scenegen"))

import editor_scene as ed  # noqa: E402

UI_ROOT = "UIRoot/Canvas/FixUIs"
DESIGN = (720, 1280)

# (path under the UI root, component it carries or None, looked up by name from the scene root)
CONTRACT = [
    ("Title", "Text", False),
    ("StageLevel", "OzStageLevel", True),
    ("StageLevel/LArrowBtn", "Button", True),
    ("StageLevel/StageInput", "InputFieldHandler", True),
    ("StageLevel/StageInput/Text", "Text", False),
    ("StageLevel/StageInput/Placeholder", "Text", False),
    ("StageLevel/RArrowBtn", "Button", True),
    ("TileTypeInput", "InputFieldHandler", True),
    ("TileTypeInput/Text", "Text", False),
    ("TileTypeInput/Placeholder", "Text", False),
    ("Controls/TileCount", "OzTileCount", True),
    ("Controls/TileCount/Num", "Text", False),
    ("Controls/SLPButtons", "OzSlpButtons", True),
    ("Controls/SLPButtons/SaveBtn", "Button", True),
    ("Controls/SLPButtons/LoadBtn", "Button", True),
    ("Controls/SLPButtons/PlayBtn", "Button", True),
    ("Difficulty", "StageDifficultyReadout", True),
    ("Difficulty/ReadoutTxt", "Text", False),
    ("EditorTiles", "EditorTilesHandler", True),
    ("LayerButtons", "OzLayerButtons", True),
    ("LayerButtons/InitPosObj", None, False),
    ("EditButtons/CopyBtn", "Button", True),
    ("EditButtons/PasteBtn", "Button", True),
    ("EditButtons/UndoBtn", "Button", True),
    ("ClearButtons", "OzClearButton", True),
    ("ClearButtons/ClearLayerBtn", "Button", True),
    ("ClearButtons/ClearStageBtn", "Button", True),
    ("SaveBox", None, True),
    ("SaveBox/MessageTxt", "Text", False),
    ("SaveBox/WarnTxt", "Text", False),
    ("SaveBox/CloseBtn", "CloseButtonHandler", False),
    ("LoadFailBox", None, True),
    ("LoadFailBox/MessageTxt", "Text", False),
    ("LoadFailBox/CloseBtn", "CloseButtonHandler", False),
    ("NoticePopup", "ZtNoticePopup", True),
    ("NoticePopup/SuccessSaveFile", None, False),
    ("NoticePopup/SuccessSaveFile/MessageTxt", "Text", False),
]

# Reference fields and the object each must lead to.
REFERENCES = [
    ("EditorTiles", "EditorTilesHandler", "loadFailObj", "LoadFailBox"),
    ("Controls/SLPButtons", "OzSlpButtons", "saveOkObj", "SaveBox"),
    ("Controls/SLPButtons", "OzSlpButtons", "loadFailObj", "LoadFailBox"),
    ("Controls/SLPButtons", "OzSlpButtons", "noticePopup", "NoticePopup"),
    ("SaveBox/CloseBtn", "CloseButtonHandler", "closeObj", "SaveBox"),
    ("LoadFailBox/CloseBtn", "CloseButtonHandler", "closeObj", "LoadFailBox"),
    ("NoticePopup/SuccessSaveFile/CloseBtn", "CloseButtonHandler", "closeObj", "NoticePopup/SuccessSaveFile"),
    ("StageLevel/StageInput", "InputField", "textComponent", "StageLevel/StageInput/Text"),
    ("StageLevel/StageInput", "InputField", "placeholder", "StageLevel/StageInput/Placeholder"),
    ("TileTypeInput", "InputField", "textComponent", "TileTypeInput/Text"),
    ("TileTypeInput", "InputField", "placeholder", "TileTypeInput/Placeholder"),
]


def find_path(tops, path):
    """The object at a "/" path, taking the first child of each name as the engine does."""
    nodes = tops
    found = None
    for name in path.split("/"):
        found = next((n for n in nodes if n["name"] == name), None)
        if found is None:
            return None
        nodes = found.get("children", [])
    return found


def first_named(tops, name):
    """The first object of that name, depth first, as a look-up from the scene root finds it."""
    for n in tops:
        if n["name"] == name:
            return n
        hit = first_named(n.get("children", []), name)
        if hit is not None:
            return hit
    return None


def component(node, type_name):
    return next((c[type_name] for c in node.get("components", []) if type_name in c), None)


def placed(node, origin=(0, 0), inside_box=False, out=None):
    """Every object with a rectangle as (object, centre, size, under an inactive box), the centre
    in the UI root's frame (its middle, y up). Only centred anchors are used in the editor's
    tree, so a centre is the sum of the anchored positions down to it."""
    out = [] if out is None else out
    r = node.get("rect")
    centre = origin
    if r is not None:
        assert "anchorMin" not in r and "pivot" not in r, node["name"]
        centre = (origin[0] + r["pos"][0], origin[1] + r["pos"][1])
        out.append((node, centre, tuple(r["size"]), inside_box))
    hidden = inside_box or node.get("active", True) is False
    for c in node.get("children", []):
        placed(c, centre, hidden, out)
    return out


def bounds(centre, size):
    return (centre[0] - size[0] / 2, centre[1] - size[1] / 2, centre[0] + size[0] / 2, centre[1] + size[1] / 2)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def within(inner, outer):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def takes_presses(node):
    image = component(node, "Image")
    return (image and image.get("raycastTarget")) or component(node, "Button") is not None \
        or component(node, "InputField") is not None


class EditorScene(unittest.TestCase):
    def setUp(self):
        files = ed.files()
        self.tops = files["Scenes/10.EditorScene"]["objects"]
        self.ui = find_path(self.tops, UI_ROOT)
        self.templates = {k: v["object"] for k, v in files.items() if k.startswith("Prefabs/")}

    def test_named_objects_are_where_their_components_look(self):
        for path, type_name, from_root in CONTRACT:
            with self.subTest(path=path):
                node = find_path(self.ui["children"], path)
                self.assertIsNotNone(node)
                if type_name:
                    self.assertIsNotNone(component(node, type_name))
                if from_root:
                    self.assertIs(first_named(self.tops, path.split("/")[-1]), node)

    def test_references_lead_to_their_objects(self):
        for path, type_name, field, target in REFERENCES:
            with self.subTest(path=path, field=field):
                value = component(find_path(self.ui["children"], path), type_name)[field]
                self.assertIs(find_path(self.tops, value), find_path(self.ui["children"], target))

    def test_boxes_start_hidden_and_play_starts_locked(self):
        for path in ("SaveBox", "LoadFailBox", "NoticePopup/SuccessSaveFile"):
            self.assertIs(find_path(self.ui["children"], path).get("active"), False, path)
        play = find_path(self.ui["children"], "Controls/SLPButtons/PlayBtn")
        self.assertIs(component(play, "Button").get("interactable"), False)

    def test_every_cell_of_every_layer_lies_on_the_board_frame(self):
        frame = find_path(self.ui["children"], "BoardFrame")
        frame_box = bounds(frame["rect"]["pos"], frame["rect"]["size"])
        screen = bounds((0, 0), DESIGN)
        self.assertTrue(within(frame_box, screen))
        origin = find_path(self.ui["children"], "EditorTiles")["rect"]["pos"]
        cell = self.templates[ed.TILE]["rect"]["size"]
        for layer, c, r in itertools.product(range(10), range(ed.COLS), range(ed.ROWS)):
            dx, dy = ed.ODD_SHIFT if layer % 2 else (0, 0)
            centre = (origin[0] + ed.FIRST_CELL[0] + dx + ed.PITCH * c,
                      origin[1] + ed.FIRST_CELL[1] + dy - ed.PITCH * r)
            self.assertTrue(within(bounds(centre, cell), frame_box), (layer, c, r))

    def test_a_press_on_the_board_hits_one_cell(self):
        # A cell's hit area is exactly the pitch: cells of one layer neither overlap nor leave gaps
        # a stroke could fall through; the face and the number let presses through to it.
        tile = self.templates[ed.TILE]
        self.assertEqual(tile["rect"]["size"], [ed.PITCH, ed.PITCH])
        parts = {c["name"]: c for c in tile["children"]}
        self.assertTrue(component(parts["TileBg"], "Image")["raycastTarget"])
        self.assertEqual(parts["TileBg"]["rect"]["size"], [ed.PITCH, ed.PITCH])
        self.assertFalse(component(parts["TileFg"], "Image")["raycastTarget"])
        self.assertFalse(component(parts["Index"], "Text")["raycastTarget"])
        # The blocker, placed as the board places it, covers exactly one layer's cells.
        blocker = self.templates[ed.STOP_CLICK]["rect"]["size"]
        self.assertEqual(blocker, [ed.COLS * ed.PITCH, ed.ROWS * ed.PITCH])

    def test_controls_lie_on_screen_and_apart(self):
        screen = bounds((0, 0), DESIGN)
        rects = placed({"name": "UI", "children": self.ui["children"]})
        controls = [(n["name"], bounds(c, s)) for n, c, s, hidden in rects
                    if not hidden and takes_presses(n) and n["name"] != "Bg"]
        # The board takes presses over its frame once its cells exist; the layer buttons along
        # the row they are made in.
        frame = find_path(self.ui["children"], "BoardFrame")["rect"]
        controls.append(("board", bounds(frame["pos"], frame["size"])))
        row = find_path(self.ui["children"], "LayerButtons")["rect"]["pos"]
        first = find_path(self.ui["children"], "LayerButtons/InitPosObj")["rect"]["pos"]
        size = self.templates[ed.LAYER_BUTTON]["rect"]["size"]
        for i in range(10):
            controls.append((f"layer button {i}", bounds((row[0] + first[0] + i * size[0], row[1] + first[1]), size)))
        for name, box in controls:
            self.assertTrue(within(box, screen), name)
        for (a, box_a), (b, box_b) in itertools.combinations(controls, 2):
            self.assertFalse(overlap(box_a, box_b), f"{a} overlaps {b}")

    def test_box_controls_lie_on_their_windows(self):
        for path in ("SaveBox", "LoadFailBox", "NoticePopup/SuccessSaveFile"):
            box = find_path(self.ui["children"], path)
            window = next(c for c in box["children"] if c["name"] == "WindowFace")["rect"]
            window_box = bounds(window["pos"], window["size"])
            for child in box["children"]:
                if child["name"] in ("Dim", "Window", "WindowFace"):
                    continue
                with self.subTest(box=path, child=child["name"]):
                    self.assertTrue(within(bounds(child["rect"]["pos"], child["rect"]["size"]), window_box))


if __name__ == "__main__":
    unittest.main()
