#!/usr/bin/env python3
"""Writes the two braid salon samples, scenes/level2.json and scenes/level3.json.

The salons share one layout: twelve styles with two spots per group and placeholder sprites,
three brushes under one parent, the colour grids and layer buttons, the decoration bar and grids,
the slots and the level-up panel. Run it from anywhere after changing the layout:
    python3 scenes/tools/braid_salons.py
"""
import json
import os

STYLES = 12
BRAIDS = {
    "level2": [2, 1, 1, 1, 1, 1, 1, 3, 3, 2, 1, 1],
    "level3": [1] * STYLES,
}
# The panel's buttons: replay, next, hub.
BUTTONS = {
    "level2": ("GoTolevel2", "GoTolevel3", "GoToSelection"),
    "level3": ("GoTolevel3", "GoTolevel4", "GoToSelection"),
}
LAYERS = 3
COLOUR_GROUPS = 2
DEC_SLOTS = 9
UI_SLOTS = 4  # slots 1..4 are UI images, 5..9 sprites
ITEMS = 2
AWAY = [19.56, 3.27, 0]


def rect(w, h, rgba):
    return {"color": rgba, "size": [int(w * 100), int(h * 100)]}


def sprite(w, h, rgba, order=10, enabled=True):
    part = {"type": "SpriteView", "sprite": rect(w, h, rgba), "sortingOrder": order}
    if not enabled:
        part["enabled"] = False
    return part


def ui(w, h, rgba, *extra):
    return [{"type": "UiRect", "size": [w, h]}, {"type": "UiImage", "sprite": rect(w, h, rgba)}, *extra]


def call(ctrl, method):
    return {"target": "controller", "part": ctrl, "method": method}


def button(name, pos, w, rgba, listeners, active=True, children=None):
    o = {"name": name, "position": pos,
         "parts": ui(w, w, rgba, {"type": "UiButton", "onClick": listeners})}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def spot(name, pos):
    return {"name": name, "position": pos, "tag": "mask", "active": False,
            "parts": [{"type": "MaskShape", "sprite": rect(0.7, 0.7, [1, 1, 1, 1]), "enabled": False},
                      {"type": "HitCircle", "radius": 0.35, "enabled": False}]}


def spots(name, y):
    return {"name": name, "children": [spot("spot0", [-0.8, y, 0]), spot("spot1", [0.8, y, 0])]}


def sound(name, length, loop=False):
    return {"name": name, "parts": [{"type": "SoundSource", "clip": {"name": name, "length": length, "loop": loop}}]}


def effect(name, duration):
    return {"name": name, "parts": [{"type": "EffectEmitter", "loop": False, "duration": duration}]}


def styles(braids):
    out = []
    for i in range(STYLES):
        shade = 0.3 + 0.05 * i
        out.append({"name": f"style{i}", "active": False,
                    "parts": [sprite(3, 3.5, [shade, 0.2, 0.15, 1], 12)],
                    "children": [{"name": f"braid{k}", "active": False,
                                  "position": [-0.9 + 0.9 * k, -1.2, 0],
                                  "parts": [sprite(0.4, 1.5, [shade, 0.25, 0.2, 1], 13)]}
                                 for k in range(braids[i])]})
    return out


def colours():
    out = []
    for i in range(STYLES):
        out.append({"name": f"style{i}", "active": False,
                    "parts": [sprite(3, 3.5, [1, 1, 1, 1], 18, enabled=False)],
                    "children": [{"name": "layer1", "active": False, "parts": [sprite(3, 1, [1, 1, 1, 1], 19, False)]},
                                 {"name": "layer2", "active": False, "parts": [sprite(3, 1, [1, 1, 1, 1], 19, False)]},
                                 spots("spots0", 1.2), spots("spots1", 0.2), spots("spots2", -0.8)]})
    return out


def brush(ctrl, n):
    return {"name": f"brush{n}", "position": AWAY,
            "parts": [sprite(0.5, 1.4, [0.9, 0.5 + 0.1 * n, 0.6, 1], 60),
                      {"type": "HitBox", "size": [0.6, 1.4], "enabled": False},
                      {"type": "PhysicsBody2D", "simulated": False},
                      {"type": f"{ctrl}DragTool"},
                      {"type": "ScaleHelper2", "FinalScale": [1.1, 1.1, 1], "loopType": 2, "time": 0.5,
                       "enabled": False}],
            "children": [{"name": f"brushCollider{n}",
                          "parts": [{"type": "HitBox", "size": [0.4, 0.4], "enabled": False},
                                    {"type": f"{ctrl}Collider"}]}]}


def girl(braids):
    slots = []
    for n in range(1, DEC_SLOTS + 1):
        pos = [-1.5 + 0.375 * (n - 1), 2.2 if n <= UI_SLOTS else -2.0, 0]
        if n <= UI_SLOTS:
            parts = [{"type": "UiRect", "size": [0.5, 0.5]},
                     {"type": "UiImage", "sprite": None, "enabled": False, "raycastTarget": False}]
        else:
            parts = [{"type": "SpriteView", "sprite": None, "sortingOrder": 40, "enabled": False}]
        slots.append({"name": f"dec{n}", "position": pos, "parts": parts})
    return {"name": "girl", "position": [0, -1, 0], "parts": [sprite(3, 6, [1, 0.85, 0.75, 1], 5)],
            "children": [{"name": "head", "position": [0, 2, 0], "children": [
                {"name": "lowerStyle", "parts": [sprite(3, 3.5, [0.35, 0.2, 0.1, 1], 11)],
                 "children": [{"name": f"braid{k}", "active": False, "position": [-0.9 + 0.9 * k, -1.2, 0],
                               "parts": [sprite(0.4, 1.5, [0.35, 0.2, 0.1, 1], 12)]} for k in range(3)] +
                [{"name": "extra", "active": False, "position": [0, 1.5, 0],
                  "parts": [sprite(1, 0.5, [0.35, 0.2, 0.1, 1], 12)]}]},
                {"name": "lowerStyle2", "parts": [sprite(3, 3.5, [1, 1, 1, 1], 17, False)],
                 "children": [{"name": "layer1", "parts": [sprite(3, 1, [1, 1, 1, 1], 18, False)]},
                              {"name": "layer2", "parts": [sprite(3, 1, [1, 1, 1, 1], 18, False)]}]},
                {"name": "styles", "children": styles(braids)},
                {"name": "colours", "children": colours()},
                {"name": "styleSpots", "children": [spots(f"style{i}", 0.5) for i in range(STYLES)]},
                {"name": "braidSpots", "children": [spots(f"style{i}", -0.5) for i in range(STYLES)]},
                {"name": "hairDec", "position": [0.7, 1.7, 0],
                 "parts": [{"type": "SpriteView", "sprite": None, "sortingOrder": 41, "enabled": False}]},
                {"name": "decorations", "children": slots}]}]}


def canvas(ctrl):
    replay, nxt, home = BUTTONS[ctrl]
    style_buttons = [button(str(i), [-11 + 2 * i, 0, 0], 1.5, [0.3 + 0.05 * i, 0.2, 0.15, 1],
                            [call(ctrl, "styleSelect")]) for i in range(STYLES)]
    hair_grids = [{"name": f"grid{i}", "position": [30, 1, 0],
                   "children": [button(str(a), [0, 1.2 - 1.4 * a, 0], 1.2, [0.8, 0.3 + 0.3 * a, 0.5, 1],
                                       [call(ctrl, "colorBtnsGridCome")]) for a in range(COLOUR_GROUPS)]}
                  for i in range(STYLES)]
    layer_groups = [{"name": f"group{a}", "children": [
        button(str(k), [0, 0, 0], 1.0, [0.9, 0.9, 0.9, 1], [call(ctrl, "colorSelect")], active=False,
               children=[{"name": "picture", "parts": ui(0.8, 0.8, [0.8 - 0.3 * a, 0.2 + 0.2 * k, 0.6, 1])}])
        for k in range(LAYERS)]} for a in range(COLOUR_GROUPS)]
    anchors = [{"name": f"pos{k + 1}", "position": [0, 2 - 1.5 * k, 0]} for k in range(LAYERS)]
    categories = [button(str(g), [0, 3.6 - 0.8 * g, 0], 0.7, [0.9, 0.8 - 0.05 * g, 0.5, 1],
                         [call(ctrl, "decgridIn1")]) for g in range(DEC_SLOTS + 1)]
    dec_grids = [{"name": f"grid{g}", "position": [-19, 1, 0],
                  "children": [button(str(i), [0, 1.3 - 1.4 * i, 0], 1.0, [0.6 + 0.1 * i, 0.4, 0.8 - 0.05 * g, 1],
                                      [call(ctrl, f"changeDec{g + 1}")]) for i in range(ITEMS)]}
                 for g in range(DEC_SLOTS)]
    dec_grids.append({"name": f"grid{DEC_SLOTS}", "position": [-19, 1, 0],
                      "children": [button(f"acc{i}", [0, 1.3 - 1.4 * i, 0], 1.0, [0.95, 0.3 + 0.4 * i, 0.5, 1],
                                          [call(ctrl, "changeHairAccessory")]) for i in range(ITEMS)]})
    # The decoration's tick closes the stage where the salon has a timeline; the panel follows.
    dec_tick = [call(ctrl, "tickPress1")] if ctrl == "level2" else []
    dec_tick.append(call(ctrl, "levelUpCal"))
    return {"name": "Canvas", "parts": [{"type": "UiCanvas", "sortingOrder": 100}], "children": [
        {"name": "statusSlider", "position": [0, 7.2, 0], "active": False,
         "parts": [{"type": "UiRect", "size": [6, 0.4]}, {"type": "UiSlider", "min": 0, "max": 1}]},
        {"name": "coins", "position": [11.5, 7.2, 0], "children": [
            {"name": "coin", "position": [-1, 0, 0],
             "parts": ui(0.8, 0.8, [1, 0.85, 0.1, 1],
                         {"type": "ClipPlayer", "clips": [{"name": "coinSpin", "length": 0.5}], "clip": "coinSpin"})},
            {"name": "TotalCoins", "position": [0.5, 0, 0],
             "parts": [{"type": "UiRect", "size": [2, 0.8]}, {"type": "UiText", "text": "0"}]}]},
        button("soundBtn", [-12.5, 7.2, 0], 1.2, [0.2, 0.8, 0.2, 1], [call(ctrl, "SoundSwitch")]),
        {"name": "gridTool", "position": [0, -6.5, 0], "active": False,
         "parts": [{"type": "UiRect", "size": [26, 2]}],
         "children": [{"name": "content", "children": style_buttons},
                      {"name": "sb", "position": [0, -1.2, 0],
                       "parts": [{"type": "UiRect", "size": [26, 0.2]}, {"type": "UiScrollbar", "value": 1}]}]},
        {"name": "hairGrids", "children": hair_grids},
        {"name": "colorBtnsGrid", "position": [-30, 1, 0], "children": layer_groups + anchors},
        button("tickBtn", [12.5, 1, 0], 1.2, [0.2, 0.9, 0.4, 1],
               [call(ctrl, "tickColorPress"), call(ctrl, "decGridCome")], active=False),
        button("tickBtnDec", [12.5, 3.5, 0], 1.2, [0.2, 0.9, 0.4, 1], dec_tick, active=False),
        {"name": "gridBtns", "position": [-22, 1, 0], "children": categories},
        {"name": "decGrids", "children": dec_grids},
        {"name": "levelUp", "active": False, "parts": ui(10, 8, [0.3, 0.2, 0.5, 1]), "children": [
            button("replay", [-3, -2, 0], 1.2, [0.9, 0.9, 0.2, 1], [call(ctrl, replay)]),
            button("next", [0, -2, 0], 1.2, [0.2, 0.9, 0.2, 1], [call(ctrl, nxt)]),
            button("home", [3, -2, 0], 1.2, [0.2, 0.6, 0.9, 1], [call(ctrl, home)]),
            button("more", [0, 2.5, 0], 1.0, [0.9, 0.5, 0.2, 1], [call(ctrl, "MoreGame")])]}]}


def controller(ctrl):
    def per_style(group):
        return [f"girl/head/{group}/style{i}" for i in range(STYLES)]

    fields = {
        "type": ctrl,
        "upperStyle": per_style("styles"),
        "styleMasks": per_style("styleSpots"),
        "braidMasks": per_style("braidSpots"),
        "upperStyle2": per_style("colours"),
        "hairGrids": [f"Canvas/hairGrids/grid{i}" for i in range(STYLES)],
        "lowerStyle": "girl/head/lowerStyle",
        "lowerStyle2": "girl/head/lowerStyle2",
        "brush1": "brushes/brush1", "brush2": "brushes/brush2", "brush3": "brushes/brush3",
        "coinsSound": "sounds/coinsSound", "clickSound": "sounds/clickSound",
        "completion": "sounds/completion", "combSound": "sounds/combSound", "rubSound": "sounds/rubSound",
        "explosion": "effects/explosion", "magicShine": "effects/magicShine",
        "TotalCoins": "Canvas/coins/TotalCoins", "statusSlider": "Canvas/statusSlider",
        "sb": "Canvas/gridTool/sb", "coin": "Canvas/coins/coin", "handIndi": "handIndi",
        "gridTool": "Canvas/gridTool", "hairDec": "girl/head/hairDec",
        "colorBtnsGrid": "Canvas/colorBtnsGrid", "tickBtn": "Canvas/tickBtn",
        "gridPos1": "gridPos1", "gridPos2": "gridPos2",
        "SoundOn": rect(0.64, 0.64, [0.2, 0.8, 0.2, 1]), "SoundOff": rect(0.64, 0.64, [0.8, 0.2, 0.2, 1]),
        "Colorbutton2": [f"Canvas/colorBtnsGrid/group{a}/{k}" for a in range(COLOUR_GROUPS) for k in range(LAYERS)],
        "pos1": "Canvas/colorBtnsGrid/pos1", "pos2": "Canvas/colorBtnsGrid/pos2",
        "pos3": "Canvas/colorBtnsGrid/pos3",
        "gridBtns": "Canvas/gridBtns",
        "decGrids": [f"Canvas/decGrids/grid{g}" for g in range(DEC_SLOTS + 1)],
        "tickBtnDec": "Canvas/tickBtnDec",
    }
    for n in range(1, DEC_SLOTS + 1):
        fields[f"decSprites{n}"] = [rect(0.5, 0.5, [0.5 + 0.05 * n, 0.3 + 0.4 * i, 0.7, 1]) for i in range(ITEMS)]
    for n in range(1, DEC_SLOTS + 1):
        fields[f"dec{n}"] = f"girl/head/decorations/dec{n}"
    fields.update({"decApplySound": "sounds/decApplySound", "congratzSound": "sounds/congratzSound",
                   "levelUpSound": "sounds/levelUpSound", "explosion1": "effects/explosion1",
                   "levelUp": "Canvas/levelUp"})
    return {"name": "controller", "parts": [fields]}


def scene(ctrl):
    g = girl(BRAIDS[ctrl])
    return {"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
         "parts": [{"type": "ViewCamera", "orthographicSize": 8}]},
        controller(ctrl),
        {"name": "sounds", "parts": [{"type": "SoundsManagerr", "rubSound": "sounds/rubSound",
                                      "CoinSound": "sounds/coinsSound"}],
         "children": [sound("coinsSound", 0.5), sound("clickSound", 0.2), sound("completion", 1.0),
                      sound("combSound", 1.0, True), sound("rubSound", 1.0, True), sound("congratzSound", 1.5),
                      sound("levelUpSound", 1.5), sound("decApplySound", 0.5)]},
        {"name": "effects", "children": [effect("magicShine", 0.5), effect("explosion", 1.0),
                                         effect("explosion1", 1.5)]},
        canvas(ctrl),
        {"name": "gridPos1", "position": [-12, 1, 0]},
        {"name": "gridPos2", "position": [-6, 1, 0]},
        {"name": "background", "position": [0, 0, 1], "parts": [sprite(28, 16, [0.95, 0.8, 0.9, 1], 0)]},
        g,
        {"name": "brushes", "position": [0, -3, 0], "children": [brush(ctrl, n) for n in (1, 2, 3)]},
        {"name": "handIndi", "active": False, "parts": [sprite(0.6, 0.9, [1, 0.85, 0.7, 1], 90)]},
    ]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for ctrl in BRAIDS:
        with open(os.path.join(here, "..", f"{ctrl}.json"), "w") as f:
            # One top-level object a line.
            lines = [json.dumps(o) for o in scene(ctrl)["objects"]]
            f.write('{"objects": [\n' + ",\n".join(lines) + "\n]}\n")


if __name__ == "__main__":
    main()
