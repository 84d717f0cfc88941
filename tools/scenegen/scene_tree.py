"""The building blocks of scene data: objects, UI rectangles, images, labels and the fixed tree
every scene shares. Used by scenegen.py and the scene modules beside it."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
BLUE = [0.16, 0.3, 0.58, 1]


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None):
    r = {"pos": list(pos), "size": list(size)}
    if anchor:
        r["anchorMin"], r["anchorMax"] = list(anchor[0]), list(anchor[1])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def obj(name, components=(), children=(), r=None, active=True, layer=None, position=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = list(position)
    if r is not None:
        o["rect"] = r
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite="Images/UI/White", color=(1, 1, 1, 1), raycast=False, **extra):
    fields = {"sprite": sprite, "color": list(color), "raycastTarget": raycast}
    fields.update(extra)
    return {"Image": fields}


def text(s, size=32, color=(1, 1, 1, 1), align=None, **extra):
    fields = {"text": s, "fontSize": size, "color": list(color), "raycastTarget": False}
    if align:
        fields["alignment"] = align
    fields.update(extra)
    return {"Text": fields}


def label(name, s, pos, size, font=32, color=(1, 1, 1, 1), key=None, align=None):
    comps = [text(s, font, color, align)]
    if key:
        comps.append({"CLocalizer": {"m_oKey": key}})
    return obj(name, comps, r=rect(pos, size))


def button(name, s, pos, size=(300, 96), color=(1, 1, 1, 1), font=32, text_color=(0.15, 0.2, 0.35, 1), key=None):
    return obj(name, [image("Images/UI/Button", color, True), {"Button": {}}],
               [label("Text", s, (0, 4), (size[0] - 20, size[1] - 10), font, text_color, key)], r=rect(pos, size))


def container(name, children=()):
    return obj(name, children=children, r=rect((0, 0), (0, 0)))


def scene(controller, ui=(), fix_ui=(), popup_ui=(), objs=(), top_ui=(), bottom_ui=(), over_ui=()):
    """The fixed tree with a scene's own objects in its containers; `over_ui` are objects placed
    directly on the canvas between the bottom container and the popups (an input cover)."""
    return {"objects": [
        obj("SceneManager", [{controller: {}}]),
        obj("UIRoot", children=[
            obj("UI Camera", [{"Camera": {"depth": 50, "clearFlags": "Nothing"}}], position=(0, 0, -5)),
            obj("Canvas", [{"Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "Base/Main Camera"}}],
                layer=5, r={}, children=[
                    container("UIs", ui), obj("FixUIs", children=fix_ui, r=rect((0, 0), (720, 1280))),
                    container("LeftUIs"), container("RightUIs"), container("TopUIs", top_ui),
                    container("BottomUIs", bottom_ui), *over_ui, container("PopupUIs", popup_ui),
                    container("TopmostUIs")]),
        ]),
        obj("Base", children=[
            obj("Main Camera", [{"Camera": {"depth": -50}}], position=(0, 0, -5)),
            obj("ObjRoot", children=[
                obj("Objs", children=objs), obj("FixObjs"), obj("LeftObjs"), obj("RightObjs"),
                obj("TopObjs"), obj("BottomObjs")]),
        ]),
        obj("Directional Light", [{"Light": {}}]),
    ]}
