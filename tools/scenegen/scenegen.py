#!/usr/bin/env python3
"""Writes the start-up and game scenes and the screen-wide UI templates as scene data.

Every scene carries the same fixed object tree (the scene controller on "SceneManager", the UI
branch under "UIRoot", the object branch under "Base", the cameras and the light); this tool
keeps those trees identical and lets each scene add only what is its own. Run it after changing
a scene here; the output under assets/ is committed:

    tools/scenegen/scenegen.py            # writes the files
    tools/scenegen/scenegen.py --check    # exits 1 when a committed file differs
    tools/scenegen/scenegen.py --layout DIR [--show NAME,NAME...]

--layout writes a copy of assets/ into DIR (never under assets/) whose scenes keep only the
engine's and the framework's own component types, so a layout can be drawn before every game
component exists: `quenlode --headless --assets DIR --scene 02.PlayScene --script S` with `shot`.
--show also activates the objects so named there (panels, notice views, tutorial pages).
"""
import copy
import json
import pathlib
import shutil
import sys

import editor_scene as editor_module
import list_scene as list_module
import store_card as store_card_module
import title_scene as title_module
from list_scene import chapter_button, level_button, list_scene
from play_scene import play_scene, spark
from title_scene import skin_cell, title_scene
from scene_tree import BLUE, ROOT, image, label, obj, rect, scene, text

# Types a layout copy keeps: the engine's, the framework's and the start-up's, and the board's
# present pieces. Everything else is a game component still being written.
LAYOUT_TYPES = {"Image", "Text", "Canvas", "Camera", "Light", "SpriteRenderer", "Button", "Toggle", "InputField",
                "AudioSource", "CLocalizer", "UiSafeArea", "AgreePopupCs", "CAgreePopup", "TilePoolHandler",
                "StageTileHandler", "MySubInitScene", "CSubSplashSceneManager", "CSubStartSceneManager",
                "MySubSetupScene", "CSubAgreeSceneManager", "CSubIntroSceneManager", "CSubLoadingSceneManager",
                "MyTitleSceneManager", "MyPlaySceneManager", "MyLoadingSceneManager"}
# Scenes whose grids are built at run time get sample copies of their cells in a layout copy.
LAYOUT_SAMPLES = {"Scenes/01.TitleScene": title_module.layout_samples, "Scenes/03.ListScene": list_module.layout_samples,
                  "Scenes/10.EditorScene": editor_module.layout_samples}
# A scene controller not written yet is stood in for by the title's in a layout copy, so that the
# scene still starts through the start-up chain and its containers follow the screen's edges.
LAYOUT_CONTROLLER = "MyTitleSceneManager"
# Fields of kept types that their components do not read yet.
LAYOUT_DROP_FIELDS = {"StageTileHandler.invenHandle"}


def gauge(pos):
    """A bar whose "GuageFg" fills from the left (the start and loading scenes)."""
    return obj("Guage", [image("Images/UI/GaugeBg")], [
        obj("GuageFg", [image("Images/UI/GaugeFg", type="Filled", fillMethod="Horizontal", fillAmount=0)],
            r=rect((0, 0), (480, 36))),
    ], r=rect(pos, (480, 36)))


# The logo's place on every start-up screen and on the title (FixUIs, from the centre): it stays
# put from the first frame to the title.
LOGO_POS = (0, 270)


def logo(pos=LOGO_POS):
    return obj("Logo", [image("Images/UI/Logo")], r=rect(pos, (654, 100)))


def splash_look(*extra):
    """The splash's blue and its logo; the start-up scenes before and after the splash show the
    same, so the first frame the window shows is already the splash."""
    return [obj("Bg", [image("Images/UI/White", BLUE)], r=rect((0, 0), (2000, 3000))), logo(), *extra]


def check_button(name, s, pos, width=560):
    """A tick box with its label; "BtnBg" is the tick shown when agreed."""
    return obj(name, [image("Images/UI/White", (1, 1, 1, 0), True), {"Button": {"transition": "None"}}], [
        obj("Box", [image("Images/UI/CheckBox")], r=rect((-width / 2 + 36, 0), (56, 56))),
        obj("BtnBg", [image("Images/UI/CheckMark")], r=rect((-width / 2 + 36, 2), (56, 56))),
        label("Text", s, (36, 0), (width - 90, 64), 28, (0.15, 0.2, 0.35, 1), align="MiddleLeft"),
    ], r=rect(pos, (width, 72)))


def link_button(name, s, pos):
    return obj(name, [image("Images/UI/White", (1, 1, 1, 0), True), {"Button": {}}],
               [label("Text", s, (0, 0), (260, 48), 24, (0.2, 0.4, 0.85, 1))], r=rect(pos, (260, 52)))


def text_box(name, pos, size, font=15):
    """A pale box holding a consent text. Labels cut what does not fit, so the text shrinks a
    little when one language's text runs longer than the box."""
    return obj(name, [image("Images/UI/White", (0.93, 0.95, 0.98, 1))], [
        obj("ContentText", [text("", font, (0.2, 0.25, 0.35, 1), "UpperLeft", bestFit=True, minFontSize=font - 3)],
            r=rect((0, 0), (size[0] - 30, size[1] - 12))),
    ], r=rect(pos, size))


def agree_popup():
    panel = [image("Images/UI/ConsentPanel", (1, 1, 1, 1), True)]
    title = (0.12, 0.18, 0.35, 1)
    hint = (0.4, 0.45, 0.55, 1)
    kor = obj("AgreeKor", panel, [
        label("Title", "시작하기 전에", (0, 470), (560, 60), 40, title),
        text_box("ServiceBox", (0, 255), (580, 320)),
        check_button("ServiceAgreeBtn", "서비스 이용약관에 동의합니다", (0, 55)),
        link_button("ServiceLinkBtn", "이용약관 보기", (170, 5)),
        text_box("PolicyBox", (0, -185), (580, 320)),
        check_button("PolicyAgreeBtn", "개인정보 처리방침에 동의합니다", (0, -385)),
        link_button("PolicyLinkBtn", "개인정보 처리방침 보기", (170, -435)),
        label("Hint", "두 항목에 모두 동의하면 시작합니다.", (0, -490), (560, 40), 22, hint),
    ], r=rect((0, 0), (640, 1040)))
    gdpr = obj("AgreeGDPR", panel, [
        label("Title", "Before you play", (0, 470), (560, 60), 40, title),
        text_box("SummaryBox", (0, 110), (580, 660), 14),
        check_button("AgreeBtn", "I agree to the Terms and the Privacy Policy", (0, -290)),
        link_button("ServiceLinkBtn", "Terms of Service", (-140, -370)),
        link_button("PolicyLinkBtn", "Privacy Policy", (140, -370)),
        label("Hint", "Tick the box to start.", (0, -450), (560, 40), 22, hint),
    ], r=rect((0, 0), (640, 1040)), active=False)
    return obj("AgreePopup", [{"AgreePopupCs": {}}], active=False, children=[
        # Over the whole canvas, however tall, or grown around a layout kept clear of the insets.
        obj("Dim", [image("Images/UI/White", (0, 0, 0, 0.6), True)], r=rect((0, 0), (2000, 3000))),
        kor, gdpr,
    ], r=rect((0, 0), (720, 1280)))


def loading_text():
    """The start screen's "Loading...": hidden until the language's table is loaded (its text key
    lives in the language tables only), so that it never shows a key or the wrong language."""
    o = label("LoadingText", "", (0, -480), (500, 48), 26, (0.85, 0.9, 1, 1), key="TXT_LOADING")
    o["active"] = False
    return o


def screen_ui(name, root, order):
    """A screen-wide overlay UI that survives scene changes."""
    return {"object": obj(name, [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": order}}], [
        obj(root, r=rect((0, 0), (0, 0))),
    ], layer=5, r={})}


def files():
    out = {}
    sc = "Scenes/"
    out[sc + "00.InitScene"] = scene("MySubInitScene", fix_ui=splash_look())
    out[sc + "01.SplashScene"] = scene("CSubSplashSceneManager", fix_ui=splash_look())
    out[sc + "01.StartScene"] = scene("CSubStartSceneManager", fix_ui=splash_look(gauge((0, -420)), loading_text()))
    out[sc + "00.SetupScene"] = scene("MySubSetupScene")
    out[sc + "01.AgreeScene"] = scene("CSubAgreeSceneManager", fix_ui=[agree_popup()])
    out[sc + "01.IntroScene"] = scene("CSubIntroSceneManager")
    out[sc + "01.LoadingScene"] = scene("CSubLoadingSceneManager", fix_ui=splash_look(gauge((0, -420))))
    out[sc + "04.GameLoadingScene"] = scene("MyLoadingSceneManager", fix_ui=splash_look(gauge((0, -420))))
    out[sc + "01.TitleScene"] = title_scene()
    out[sc + "02.PlayScene"] = play_scene()
    out["Prefabs/Play/Spark"] = spark()
    out[sc + "03.ListScene"] = list_scene()
    out["Prefabs/Title/SkinCell"] = skin_cell()
    out["Prefabs/List/ChapterBtn"] = chapter_button()
    # The simpler chapter pager's own template path.
    out["Prefabs/Lst_ChapterBtn"] = chapter_button(with_stars=False)
    out[sc + "ChapterPager"] = list_module.chapter_pager_scene()
    out["Prefabs/List/LevelBtn"] = level_button()
    out["Prefabs/InitScene/IS_ScreenBlindUI"] = screen_ui("BlindUI", "ScreenBlindUIs", 3)
    out["Prefabs/InitScene/IS_ScreenBlindImg"] = {"object": obj("BlindImg", [image()], r=rect((0, 0), (100, 100)))}
    out["Prefabs/SetupScene/SS_ScreenPopupUI"] = screen_ui("PopupUI", "ScreenPopupUIs", 0)
    out["Prefabs/SetupScene/SS_ScreenTopmostUI"] = screen_ui("TopmostUI", "ScreenTopmostUIs", 1)
    out["Prefabs/SetupScene/SS_ScreenAbsoluteUI"] = screen_ui("AbsoluteUI", "ScreenAbsoluteUIs", 2)
    out["Prefabs/SetupScene/SS_TimerManager"] = {"object": obj("TimerManager")}
    out["Prefabs/Services/StoreCard"] = store_card_module.store_card()
    out.update(editor_module.files())
    return out


def layout_only(o):
    """The object tree without the component types that do not exist yet (a copy)."""
    o = copy.deepcopy(o)

    def strip(node):
        comps = [c for c in node.get("components", []) if next(iter(c)) in LAYOUT_TYPES]
        for c in comps:
            t, fields = next(iter(c.items()))
            for f in [f for f in fields if f"{t}.{f}" in LAYOUT_DROP_FIELDS]:
                del fields[f]
        if "components" in node:
            node["components"] = comps
        for changes in node.get("overrides", {}).values():
            for k in [k for k in changes if k in LAYOUT_DROP_FIELDS or
                      ("." in k and k.split(".")[0] not in LAYOUT_TYPES)]:
                del changes[k]
        for c in node.get("children", []):
            strip(c)

    tops = o.get("objects", [o.get("object")] if "object" in o else [])
    if tops and tops[0]["name"] == "SceneManager":
        controller = next(iter(tops[0]["components"][0]))
        if controller not in LAYOUT_TYPES:
            tops[0]["components"] = [{LAYOUT_CONTROLLER: {}}]
    for top in tops:
        strip(top)
    return o


def show_objects(o, names):
    def walk(node):
        if node.get("name") in names:
            node.pop("active", None)
        for c in node.get("children", []):
            walk(c)

    for top in o.get("objects", []):
        walk(top)


def write_layout(out_dir, names):
    out_dir = pathlib.Path(out_dir).resolve()
    if out_dir == ROOT or ROOT in out_dir.parents:
        print("scenegen: the layout copy must not go under assets/")
        return 2
    if out_dir.exists():
        shutil.rmtree(out_dir)
    shutil.copytree(ROOT, out_dir)
    for path, data in files().items():
        data = layout_only(data)
        if path in LAYOUT_SAMPLES:
            LAYOUT_SAMPLES[path](data)
        show_objects(data, names)
        target = out_dir / (path + ".json")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    return 0


def main():
    if "--layout" in sys.argv:
        i = sys.argv.index("--layout")
        names = set()
        if "--show" in sys.argv:
            names = set(sys.argv[sys.argv.index("--show") + 1].split(","))
        return write_layout(sys.argv[i + 1], names)
    check = "--check" in sys.argv
    bad = 0
    for path, data in files().items():
        target = ROOT / (path + ".json")
        text_out = json.dumps(data, ensure_ascii=False, indent=1) + "\n"
        if check:
            if not target.exists() or target.read_text(encoding="utf-8") != text_out:
                print(f"{target} differs from scenegen.py")
                bad = 1
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text_out, encoding="utf-8")
    return bad


if __name__ == "__main__":
    sys.exit(main())
