"""Pieces the play scene is built from: buttons wired the way the button handler expects, panels
with their dim, window and title, and object references written by name.

A reference is written as ref("Name") and resolved to the object's path once the whole scene
exists (resolve_refs), so a piece need not know where it ends up; ref(".") is the object itself.
"""
from scene_tree import image, obj, rect, text

INK = (0.2, 0.24, 0.38, 1)        # text on light faces
SOFT_INK = (0.36, 0.4, 0.52, 1)   # secondary text
WHITE = (1, 1, 1, 1)
GREEN = (0.36, 0.76, 0.45, 1)     # go on, confirm
BLUE = (0.33, 0.6, 0.95, 1)       # neutral action
ORANGE = (1.0, 0.64, 0.26, 1)     # coins, rewards
VIOLET = (0.6, 0.45, 0.9, 1)      # watch an ad
CORAL = (0.96, 0.45, 0.45, 1)     # leave, give up
PANEL_W = 600


def ref(name):
    return "@" + name


def localized(name, key, pos, size, font=32, color=INK, align=None, min_font=None, bold=False):
    """A label whose text comes from the string table; it shrinks to fit the longer language."""
    fields = {"text": "", "fontSize": font, "color": list(color), "raycastTarget": False, "bestFit": True,
              "minFontSize": min_font or max(12, font * 3 // 5)}
    if align:
        fields["alignment"] = align
    if bold:
        fields["bold"] = True
    return obj(name, [{"Text": fields}, {"CLocalizer": {"m_oKey": key}}], r=rect(pos, size))


def number(name, s, pos, size, font=28, color=WHITE, align=None, bold=True):
    """A label showing a number or a stage the code writes; never localised."""
    return obj(name, [text(s, font, color, align, bestFit=True, minFontSize=max(10, font // 2), bold=bold)],
               r=rect(pos, size))


def pic(name, sprite, pos, size, color=WHITE, active=True, **extra):
    return obj(name, [image(sprite, color, **extra)], r=rect(pos, size), active=active)


def click_zone(size):
    """The part of a button that takes the click: transparent, hit-tested, with the engine button."""
    return obj("ClickZone", [image("Images/UI/White", (1, 1, 1, 0), True), {"Button": {}}], r=rect((0, 0), size))


def stop_click(size, sprite="Images/UI/G_BtnShade", icon=True):
    """Shown instead of the click zone while the button is disabled; swallows the press."""
    kids = [pic("Lock", "Images/UI/G_IconLock", (0, 4), (44, 52))] if icon else []
    return obj("StopClick", [image(sprite, (1, 1, 1, 1), True, type="Sliced")], kids, r=rect((0, 0), size),
               active=False)


def handler(btn_type=None, panel=None, **more):
    fields = {}
    if btn_type:
        fields["btnType"] = btn_type
    if panel:
        fields["panelObj"] = ref(panel)
    fields.update(more)
    return {"ButtonHandler": fields}


def feedback():
    """Press feedback and the press sound of a button."""
    return [{"FxSoundHandler": {"soundPath": "Sounds/Interface Accept"}}, {"MyButtonUx": {"fxSoundHandler": ref(".")}}]


def text_button(name, key, pos, size=(360, 96), color=GREEN, btn_type=None, panel=None, icon=None, font=34,
                extra=(), active=True, label="BtnText", **fields):
    """A coloured pill with a localised label ("BtnText") and, when given, an icon on its left.
    A button whose owner switches it with its "BtnText" hidden names its label otherwise."""
    w, h = size
    kids = [click_zone(size)]
    label_x, label_w = 0, w - 40
    if icon:
        kids.append(pic("Icon", icon, (-w / 2 + 20 + h * 0.32, 3), (h * 0.56, h * 0.56)))
        label_x, label_w = h * 0.3, w - h * 0.6 - 40
    kids.append(localized(label, key, (label_x, 3), (label_w, h - 26), font, WHITE, bold=True))
    kids.extend(extra)
    kids.append(stop_click(size, icon=False))
    return obj(name, [image("Images/UI/Button", color, False, type="Sliced"), handler(btn_type, panel, **fields),
                      *feedback()], kids, r=rect(pos, size), active=active)


def icon_button(name, icon, pos, size=96, face="Images/UI/G_RoundBtn", btn_type=None, panel=None, extra=(),
                active=True, **fields):
    kids = [pic("Icon", icon, (0, 3), (size * 0.55, size * 0.55)), click_zone((size, size)), *extra]
    return obj(name, [image(face), handler(btn_type, panel, **fields), *feedback()], kids,
               r=rect(pos, (size, size)), active=active)


def close_button(panel, pos):
    """The round cross in a window's top-right corner; the button handler types it by its name."""
    return icon_button("CloseBtn", "Images/UI/G_IconClose", pos, 76, face="Images/UI/G_RoundBtnCoral", panel=panel)


def toggle_button(name, key, pos, on_icon, off_icon, panel):
    """A settings switch: the button shows "BtnFgOn" or "BtnFgOff" by the stored setting."""
    return obj(name, [image("Images/UI/G_RoundBtn"), handler(panel=panel), *feedback()], [
        pic("BtnFgOn", on_icon, (0, 4), (64, 64)),
        pic("BtnFgOff", off_icon, (0, 4), (64, 64), active=False),
        click_zone((112, 112)),
        localized("Text", key, (0, -84), (150, 40), 24, INK),
    ], r=rect(pos, (112, 112)))


def window(height, title_key, children, width=PANEL_W, y=0):
    """The visible window of a panel: the frame, the title ribbon "TitleBg" with its "Text"."""
    return obj("Panel", [image("Images/UI/G_Panel", WHITE, True, type="Sliced")], [
        obj("TitleBg", [image("Images/UI/G_Ribbon", WHITE, type="Sliced")], [
            localized("Text", title_key, (0, 6), (360, 60), 38, WHITE, bold=True, min_font=22),
        ], r=rect((0, height / 2 - 8), (440, 96))),
        *children,
    ], r=rect((0, y), (width, height)))


def dim():
    return obj("Dim", [image("Images/UI/White", (0.05, 0.08, 0.16, 0.6), True)], r=rect((0, 0), (2400, 3200)))


def panel(name, components, children, active=False):
    """A full-screen panel: the dim behind, then its window and whatever else it holds."""
    return obj(name, components, [dim(), *children], r=rect((0, 0), (720, 1280)), active=active)


def stars_row(y, size=64, gap=84, lift=14):
    """Three stars in an arc; each star's lit face is its child "StarFg"."""
    kids = []
    for i, n in enumerate(("StarL", "StarM", "StarR")):
        s = size * (1.25 if i == 1 else 1)
        kids.append(obj(n, [image("Images/UI/G_StarOff")], [pic("StarFg", "Images/UI/G_StarOn", (0, 0), (s, s))],
                        r=rect(((i - 1) * gap, lift if i == 1 else 0), (s, s))))
    return kids


def resolve_refs(tree, template_children=()):
    """Replaces every "@Name" field value by the path of the one object so named (scene-level).
    `template_children` are (instance name, child name) pairs: objects a template brings in, which
    the scene data does not list."""
    paths = {}

    def walk(o, prefix):
        path = prefix + o["name"]
        paths.setdefault(o["name"], []).append(path)
        for c in o.get("children", []):
            walk(c, path + "/")

    for top in tree["objects"]:
        walk(top, "")
    for parent, child in template_children:
        paths.setdefault(child, []).extend(p + "/" + child for p in paths.get(parent, []))

    def resolve(v, path):
        if v == "@.":
            return path
        found = paths.get(v[1:], [])
        if len(found) != 1:
            raise SystemExit(f"scenegen: reference {v} at {path} matches {len(found)} objects")
        return found[0]

    def fix(o, prefix):
        path = prefix + o["name"]
        for comp in o.get("components", []):
            for fields in comp.values():
                for k, v in fields.items():
                    if isinstance(v, str) and v.startswith("@"):
                        fields[k] = resolve(v, path)
        for changes in o.get("overrides", {}).values():
            for k, v in changes.items():
                if isinstance(v, str) and v.startswith("@"):
                    changes[k] = resolve(v, path)
        for c in o.get("children", []):
            fix(c, path + "/")

    for top in tree["objects"]:
        fix(top, "")
    return tree
