#!/usr/bin/env python3
"""Writes the gameplay scene "Gameplay" from the compact descriptions below: the city (a grid of
roads with lanes and signalled junctions, blocks of buildings, pavements, parking bays, AI cars
and walkers), the HUD, and the 13 levels with their missions.

    tools/citygen/make_gameplay.py           # writes assets/ (scene, prefabs, materials, sprites)
    tools/citygen/make_gameplay.py --check   # exit status 1 when a checked-in file differs

Everything written is listed in OUTPUTS; the same input always gives the same bytes.
"""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

# ---- The city -------------------------------------------------------------------------------
PITCH = 72          # between two parallel roads' middles
ROADS = 4           # road lines each way: junctions on a 4 x 4 grid, 3 x 3 blocks
HALF_ROAD = 6       # a road is 12 wide: two lanes of 6
LANE = 3            # lane middle from the road's middle
PAVEMENT = 4        # from the road's edge
BAY = 8             # parking bays: their middle from the road's middle, on the pavement
SIGNALLED = [(1, 1), (2, 1), (1, 2), (2, 2), (1, 0), (2, 3), (0, 1), (3, 2)]


def node(i, j):
    return [i * PITCH, 0, j * PITCH]


def node_index(i, j):
    return j * ROADS + i


def along(a, b, t, side=0.0):
    """The point t of the way from junction a to junction b, `side` to the right of that way."""
    pa, pb = node(*a), node(*b)
    dx, dz = pb[0] - pa[0], pb[2] - pa[2]
    length = math.hypot(dx, dz)
    rx, rz = dz / length, -dx / length
    return [round(pa[0] + dx * t + rx * side, 3), 0, round(pa[2] + dz * t + rz * side, 3)]


def yaw(a, b):
    pa, pb = node(*a), node(*b)
    return round(math.degrees(math.atan2(pb[0] - pa[0], pb[2] - pa[2])) % 360, 3)


# ---- Scene-building helpers -----------------------------------------------------------------
MATERIALS = {}


def material(name, color, emission=None, texture=None):
    """A material; `texture` names a picture of tools/art3d (assets/textures) for the 3D view."""
    colors = {"_Color": color}
    if emission is not None:
        colors["_EmissionColor"] = emission
    MATERIALS[name] = {"colors": colors}
    if texture is not None:
        MATERIALS[name]["textures"] = {"_MainTex": texture}
    return name


def renderer(size, mat, center=None, mesh=None):
    """A renderer of a box of `size`; in 3D, `mesh` (assets/meshes, tools/art3d) instead."""
    fields = {"materials": [mat], "boundsSize": size,
              "boundsCenter": center or [0, size[1] / 2, 0]}
    if mesh:
        fields["mesh"] = mesh
    return {"type": "Renderer", "fields": fields}


def glow(size, mat):
    """A flat bright edge under a marker, breathing wider and back once a second."""
    return obj("Glow", components=[renderer(size, mat, center=[0, 0.02, 0]),
                                   {"type": "Pulse", "fields": {"amount": 0.15, "period": 1.0}}])


def box(size, trigger=False, center=None):
    fields = {"size": size}
    if trigger:
        fields["isTrigger"] = True
    if center:
        fields["center"] = center
    return {"type": "BoxCollider", "fields": fields}


def obj(name, position=None, rotation=None, components=None, children=None, **extra):
    o = {}
    if "id" in extra:
        o["id"] = extra.pop("id")
    o["name"] = name
    o.update(extra)
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = [0, rotation, 0] if isinstance(rotation, (int, float)) else rotation
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def ref(i, component=None):
    r = {"ref": i}
    if component:
        r["component"] = component
    return r


# ---- Prefabs --------------------------------------------------------------------------------
BUS_PAINTS = [("Yellow", "#F2C12E"), ("Red", "#D64541"), ("Blue", "#2E6DB4"),
              ("Green", "#3FA34D"), ("White", "#EEEEEE")]
# Per bus of the vehicle selection: top speed, acceleration, steering angle.
BUS_MODELS = [(16, 4.5, 34), (17, 5, 35), (18, 5.5, 35), (19, 6, 36), (20, 6.5, 38)]


def prefabs():
    material("CityBusGlass", "#26323A")
    paints = []
    for name, color in BUS_PAINTS:
        paints.append(obj("Paint" + name, active=name == "Yellow", id="paint" + name,
                          components=[renderer([2.5, 3, 10], material("CityBus" + name, color),
                                                  mesh="BusBody")]))
    bus = obj("CityBus", tag="Vehicle", id="root", components=[
        {"type": "Rigidbody"},
        box([2.5, 3, 10], center=[0, 1.5, 0]),
        {"type": "Vehicle", "fields": {"seat": ref("seat"), "exitPoint": ref("exit"),
                                       "topSpeed": 18, "acceleration": 5, "wheelBase": 6}},
        {"type": "PlayerThings"},
        {"type": "LeveVehicles"},
        {"type": "ChosenBus", "fields": {"models": [
            {"paint": ref("paint" + name), "topSpeed": s, "acceleration": a, "maxSteerAngle": st}
            for (name, _), (s, a, st) in zip(BUS_PAINTS, BUS_MODELS)]}},
        {"type": "ChangeBusMaterial"}],
        children=[obj("Body", children=[obj("Seat", [0.8, 1.2, 3.5], tag="car", id="seat"),
                                        obj("Windows", components=[
                                            renderer([2.6, 1, 9], "CityBusGlass", [0, 2.2, 0],
                                                     mesh="BusWindows")]),
                                        *paints]),
                  obj("Door", [1.9, 0, 2.5], id="exit")])
    taxi = obj("CityTaxi", tag="Vehicle", components=[
        {"type": "Rigidbody"},
        box([2, 1.6, 4.5], center=[0, 0.8, 0]),
        {"type": "Vehicle", "fields": {"seat": ref("seat"), "exitPoint": ref("exit"),
                                       "topSpeed": 20, "acceleration": 7, "wheelBase": 2.8,
                                       "maxSteerAngle": 38}},
        {"type": "PlayerThings"},
        {"type": "LeveVehicles"}],
        children=[obj("Body", children=[obj("Seat", [-0.4, 0.8, 0.3], tag="car", id="seat")],
                      components=[renderer([2, 1.6, 4.5], material("CityTaxi", "#F5D300"),
                                           mesh="Taxi")]),
                  obj("Door", [1.6, 0, 0.3], id="exit")])
    car_colors = [("Grey", "#8A8F94"), ("Navy", "#2B3A67"), ("Maroon", "#7B2D26"),
                  ("Silver", "#C0C5CA")]
    for name, color in car_colors:
        material("CityCar" + name, color)
    ai_car = obj("CityAICar", tag="Vehicle", id="root", components=[
        {"type": "Rigidbody"},
        box([2, 1.6, 4.5], center=[0, 0.8, 0]),
        {"type": "Vehicle", "fields": {"topSpeed": 11, "acceleration": 4, "wheelBase": 2.8}},
        {"type": "AICar", "fields": {"cruise": 8, "laneOffset": LANE}},
        {"type": "DestroySceneObject", "fields": {
            "clearDistance": 400, "myRoot": ref("root"),
            "myBody": ref("body", "Renderer"), "vehicle": True}}],
        children=[obj("Body", id="body",
                      components=[renderer([2, 1.6, 4.5], "CityCarGrey", mesh="Car")])])
    material("CityWalker", "#C98B5B")
    walker = obj("CityWalker", id="root", components=[
        {"type": "Rigidbody", "fields": {"isKinematic": True}},
        box([0.6, 1.8, 0.6], center=[0, 0.9, 0]),
        {"type": "AudioSource"},
        {"type": "PedestrianController", "fields": {"deathSounds": []}},
        {"type": "AIWalker", "fields": {"speed": 1.4}},
        {"type": "DestroySceneObject", "fields": {
            "clearDistance": 400, "myRoot": ref("root"),
            "myBody": ref("body", "Renderer"), "human": True}}],
        children=[obj("Body", id="body", components=[renderer([0.6, 1.8, 0.6], "CityWalker",
                                                              mesh="Figure")])])
    material("CityEnemy", "#7A1F1F")
    enemy = obj("CityEnemy", components=[
        box([0.8, 1.8, 0.8], center=[0, 0.9, 0]),
        {"type": "AudioSource"},
        {"type": "PedestrianController", "fields": {"deathSounds": []}},
        renderer([0.8, 1.8, 0.8], "CityEnemy", mesh="Figure")])
    # Checkpoints and parking areas stand out in both views: a bright edge round them that
    # breathes (Pulse), and a checkpoint is a gate with a post at each end.
    material("CityCheckpoint", "#33C3F0")
    material("CityCheckpointGlow", "#B8F0FF", emission="#66D9FF")
    checkpoint = obj("CityCheckpoint", tag="tagCheckpoint", components=[
        box([2 * HALF_ROAD, 4, 3], trigger=True, center=[0, 2, 0]),
        renderer([2 * HALF_ROAD, 0.1, 3], "CityCheckpoint")], children=[
        glow([2 * HALF_ROAD + 1, 0.06, 4], "CityCheckpointGlow"),
        obj("PostLeft", [-HALF_ROAD, 0, 0], components=[renderer([0.4, 5, 0.4], "CityCheckpoint")]),
        obj("PostRight", [HALF_ROAD, 0, 0], components=[renderer([0.4, 5, 0.4],
                                                                 "CityCheckpoint")])])
    material("CityParking", "#4CD964")
    material("CityParkingGlow", "#C8FFD8", emission="#7CFF9E")
    marker = obj("CityParkingMarker", [0, -50, 0], children=[obj("Area", tag="tagParking", components=[
        box([14, 4, 14], trigger=True, center=[0, 2, 0]),
        renderer([14, 0.1, 14], "CityParking")], children=[glow([15, 0.06, 15], "CityParkingGlow")])])
    return {"CityBus": bus, "CityTaxi": taxi, "CityAICar": ai_car, "CityWalker": walker,
            "CityEnemy": enemy, "CityCheckpoint": checkpoint, "CityParkingMarker": marker}


# ---- City -----------------------------------------------------------------------------------
def city():
    material("CityAsphalt", "#3B3B3E", texture="RoadLanes")
    material("CityJunction", "#444448")
    material("CityPavement", "#B8B2A7", texture="Pavement")
    material("CityBay", "#5B6B7A", texture="DepotBay")
    material("CityGrass", "#5C8A4C", texture="Grass")
    building_colors = ["#C9A27E", "#A7B8C6", "#D9C7A6", "#9FA99A", "#C4A4A4", "#B6B0C9"]
    for k, color in enumerate(building_colors):
        material("CityBuilding%d" % k, color, texture="Facade%d" % (k % 3))
    span = (ROADS - 1) * PITCH
    roads = []
    for k in range(ROADS):
        roads.append(obj("RoadX%d" % k, [span / 2, 0, k * PITCH],
                         components=[renderer([span + 2 * HALF_ROAD, 0.05, 2 * HALF_ROAD],
                                              "CityAsphalt")]))
        roads.append(obj("RoadZ%d" % k, [k * PITCH, 0, span / 2],
                         components=[renderer([2 * HALF_ROAD, 0.05, span + 2 * HALF_ROAD],
                                              "CityAsphalt")]))
    blocks = []
    inner = PITCH - 2 * HALF_ROAD              # a block from road edge to road edge
    building = inner - 2 * PAVEMENT - 4        # pavement, then a strip of front gardens
    for j in range(ROADS - 1):
        for i in range(ROADS - 1):
            cx, cz = i * PITCH + PITCH / 2, j * PITCH + PITCH / 2
            k = j * (ROADS - 1) + i
            height = 12 + (k * 7) % 19
            parts = [obj("Pavement", [0, 0, 0],
                         components=[renderer([inner, 0.15, inner], "CityPavement")])]
            if (i, j) == (1, 1):
                # The middle block is the bus depot's yard: low walls round painted bays.
                for n, (wx, wz, sx, sz) in enumerate([(0, building / 2, building, 1),
                                                      (0, -building / 2, building, 1),
                                                      (building / 2, 0, 1, building),
                                                      (-building / 2, 0, 1, building)]):
                    parts.append(obj("Wall%d" % n, [wx, 0, wz], components=[
                        box([sx, 2, sz], center=[0, 1, 0]),
                        renderer([sx, 2, sz], "CityBuilding%d" % (k % 6))]))
                for n in range(5):
                    parts.append(obj("Bay%d" % n, [-16 + 8 * n, 0.2, 0], components=[
                        renderer([3.5, 0.02, 11], "CityBay")]))
            else:
                parts.append(obj("Building", [0, 0, 0], components=[
                    box([building, height, building], center=[0, height / 2, 0]),
                    renderer([building, height, building], "CityBuilding%d" % (k % 6))]))
            blocks.append(obj("Block%d%d" % (i, j), [cx, 0, cz], children=parts))
    # Parking bays along the kerbs where the levels put their vehicles and parking points.
    ground = obj("Ground", [span / 2, 0, span / 2], components=[
        renderer([1200, 0.02, 1200], "CityGrass", [0, -0.02, 0])])
    return [ground] + roads + junction_markings(), blocks


def junction_markings():
    """Each junction's square, and on each road into it a zebra crossing and a stop line on the
    incoming lane (seen only in 3D: no colliders)."""
    material("CityCrossing", "#FFFFFF", texture="Crossing")
    material("CityLine", "#F2F2F2")
    width = 2 * HALF_ROAD
    marks = []
    for j in range(ROADS):
        for i in range(ROADS):
            x, _, z = node(i, j)
            parts = [obj("Square", components=[renderer([width, 0.06, width], "CityJunction")])]
            # (direction into the road, the incoming lane's side): traffic keeps to the right.
            for name, (dx, dz), ok in (("S", (0, -1), j > 0), ("N", (0, 1), j + 1 < ROADS),
                                       ("W", (-1, 0), i > 0), ("E", (1, 0), i + 1 < ROADS)):
                if not ok:
                    continue
                across = [width, 0.07, 3] if dx == 0 else [3, 0.07, width]
                d = HALF_ROAD + 2
                parts.append(obj("Crossing" + name, [dx * d, 0, dz * d],
                                 components=[renderer(across, "CityCrossing")]))
                s = HALF_ROAD + 4
                line = [HALF_ROAD, 0.07, 0.4] if dx == 0 else [0.4, 0.07, HALF_ROAD]
                # Traffic comes in heading (-dx, -dz): its lane lies to the right of that.
                side = [-dz * LANE, 0, dx * LANE]
                parts.append(obj("StopLine" + name, [dx * s + side[0], 0, dz * s + side[2]],
                                 components=[renderer(line, "CityLine")]))
            marks.append(obj("Junction%d%d" % (i, j), [x, 0, z], children=parts))
    return marks


def junctions():
    material("CityPole", "#3A3D40")
    nodes = [node(i, j) for j in range(ROADS) for i in range(ROADS)]
    links = []
    for j in range(ROADS):
        for i in range(ROADS):
            if i + 1 < ROADS:
                links.append({"from": node_index(i, j), "to": node_index(i + 1, j)})
            if j + 1 < ROADS:
                links.append({"from": node_index(i, j), "to": node_index(i, j + 1)})
    signals = []
    for (i, j) in SIGNALLED:
        x, _, z = node(i, j)
        name = "Signal%d%d" % (i, j)
        lamps = {}
        for lamp, on in (("Red", "#FF2A1A"), ("Yellow", "#FFC21A"), ("Green", "#2AFF5A")):
            lamps[lamp] = material("%s%s" % (name, lamp), on, "#202020")
        stop = HALF_ROAD + 1
        # North- and southbound go on green, east- and westbound on red.
        approaches = [("FromSouth", [x + LANE, 0, z - stop], 0, "green"),
                      ("FromNorth", [x - LANE, 0, z + stop], 180, "green"),
                      ("FromWest", [x - stop, 0, z - LANE], 90, "red"),
                      ("FromEast", [x + stop, 0, z + LANE], 270, "red")]
        children = []
        for label, position, rotation, phase in approaches:
            children.append(obj("Stop" + label, position, rotation, id="%s%s" % (name, label),
                                components=[{"type": "TrafficStop",
                                             "fields": {"open": phase == "green"}}]))
        lamp_objects = [obj("Lamp" + lamp, [x + HALF_ROAD + 1.5, 6 - n, z - HALF_ROAD - 1.5],
                            components=[renderer([0.6, 0.6, 0.6], mat)])
                        for n, (lamp, mat) in enumerate(lamps.items())]
        lamp_objects.append(obj("Pole", [x + HALF_ROAD + 1.5, 0, z - HALF_ROAD - 1.5],
                                components=[renderer([0.25, 3.6, 0.25], "CityPole")]))
        signals.append(obj(name, [0, 0, 0], components=[{"type": "SignalController", "fields": {
            "redMat": lamps["Red"], "redMatColorOn": "#FF2A1A", "redMatColorOff": "#202020",
            "yellowMat": lamps["Yellow"], "yellowMatColorOn": "#FFC21A",
            "yellowMatColorOff": "#202020",
            "greenMat": lamps["Green"], "greenMatColorOn": "#2AFF5A",
            "greenMatColorOff": "#202020",
            # Green 10 s (and the first 10 s), red 8 s, yellow 2 s, for the north-south street.
            "redLightTime": 10, "yellowLightTime": 8, "greenLightTime": 2,
            "greenStops": [ref("%s%s" % (name, a[0])) for a in approaches if a[3] == "green"],
            "redStops": [ref("%s%s" % (name, a[0])) for a in approaches if a[3] == "red"]}}],
                           children=children + lamp_objects))
    return nodes, links, signals


def block_loop(i, j):
    """The junctions round block (i, j), clockwise seen from above: right turns only."""
    return [node(i, j + 1), node(i + 1, j + 1), node(i + 1, j), node(i, j)]


def traffic():
    cars = []
    colors = ["Grey", "Navy", "Maroon", "Silver"]
    n = 0
    for j in range(ROADS - 1):
        for i in range(ROADS - 1):
            loop = block_loop(i, j)
            for start in ((0, 0.35), (2, 0.6)) if (i + j) % 2 == 0 else ((1, 0.5),):
                a, b = loop[start[0]], loop[(start[0] + 1) % 4]
                ai, bi = (a[0] // PITCH, a[2] // PITCH), (b[0] // PITCH, b[2] // PITCH)
                cars.append({"prefab": "CityAICar", "name": "AICar%02d" % n,
                             "position": along(ai, bi, start[1], LANE),
                             "rotation": [0, yaw(ai, bi), 0],
                             "overrides": [
                                 {"path": "", "components": [{"type": "AICar", "fields": {
                                     "route": [[p[0], 0, p[2]] for p in loop],
                                     "cruise": 7 + (n % 3)}}]},
                                 {"path": "Body", "components": [{"type": "Renderer", "fields": {
                                     "materials": ["CityCar" + colors[n % 4]]}}]}]})
                n += 1
    walkers = []
    m = 0
    edge = HALF_ROAD + PAVEMENT / 2
    for j in range(ROADS - 1):
        for i in range(ROADS - 1):
            x0, z0 = i * PITCH + edge, j * PITCH + edge
            x1, z1 = (i + 1) * PITCH - edge, (j + 1) * PITCH - edge
            if i + 1 < ROADS - 1 and j % 2 == 0:
                # Round this block and the next, crossing the street between them twice.
                x1 = (i + 2) * PITCH - edge
            route = [[x0, 0, z0], [x0, 0, z1], [x1, 0, z1], [x1, 0, z0]]
            for k in range(2):
                start = route[(k * 2) % 4]
                walkers.append({"prefab": "CityWalker", "name": "Walker%02d" % m,
                                "position": start,
                                "overrides": [{"path": "", "components": [{
                                    "type": "AIWalker", "fields": {
                                        "route": route[(k * 2) % 4:] + route[:(k * 2) % 4],
                                        "speed": round(1.2 + 0.1 * (m % 4), 2)}}]}]})
                m += 1
    return cars, walkers


# ---- HUD ------------------------------------------------------------------------------------
def rect(x, y, w, h):
    return {"type": "RectTransform", "fields": {"anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def text(value="", size=28, color=None):
    fields = {"text": value, "fontSize": size}
    if color:
        fields["color"] = color
    return {"type": "Text", "fields": fields}


WHITE = "#FFFFFF"


def panel():
    return {"type": "Image", "fields": {"sprite": "Panel"}}


def labelled(name, id, y, label):
    """A row of the result panel: the label on the left, the number (filled in by code) right."""
    return [obj(name + "Label", components=[rect(-130, y, 300, 44), text(label, 24, WHITE)]),
            obj(name, id=id, components=[rect(150, y, 240, 44), text("", 28, "#FFE070")])]


def button(method, sprite=None):
    comps = []
    if sprite:
        comps.append({"type": "Image", "fields": {"sprite": sprite}})
    comps.append({"type": "Button", "fields": {"onClick": [
        {"target": ref("hud", "UIManager"), "method": method}]}})
    return comps


# The HUD at 1280 x 720 keeps clear of what the adverts cover while they are up: the two banners
# along the top (640 x 100 each) with the objective and loading panels, and the native rectangle
# (600 x 500, bottom left) and cross-promotion banner (640 x 100, bottom centre) with the result
# panel, which therefore stands on the right.
def hud():
    return obj("HUD", id="hud", components=[
        {"type": "UIManager", "fields": {
            "mainpanel": ref("main"), "ObjectivePanel": ref("objective"),
            "LoadingPanel": ref("loading"), "GamePlayPanel": ref("gameplay"),
            "FPStest": False, "FPSPanel": ref("fps"),
            "titleText": ref("title"), "objectiveReward": ref("reward"),
            "totalTimeText": ref("timeLeft"), "totalCash": ref("cash"),
            "msgText": ref("message"), "doubleRewardText": ref("bonus"),
            "commonBtn": ref("common"), "homeBtn": ref("home"), "watchVideoBtn": ref("video"),
            "nextBtnSprite": "HudNext", "resumeBtnSprite": "HudResume",
            "retryBtnSprite": "HudRetry"}},
        {"type": "ObjConvo", "fields": {"user": ref("user"), "boss": ref("boss")}},
        {"type": "HudGuide", "fields": {"objectiveLine": ref("objectiveLine", "Text"),
                                        "prompt": ref("prompt", "Text"),
                                        "doorMarker": ref("doorMarker")}},
        {"type": "Speedometer", "fields": {"readout": ref("speedText", "Text"),
                                           "panel": ref("speedometer")}}],
        children=[
            obj("GamePlayPanel", id="gameplay", components=[rect(0, 0, 1280, 720)], children=[
                obj("Clock", components=[rect(0, 320, 200, 60)], children=[
                    obj("ClockText", components=[rect(0, 0, 200, 60), text("0", 40)])]),
                obj("PauseBtn", components=[rect(580, 300, 80, 80)] + button(
                    "BTNclickGamePause", "HudPause")),
                obj("ObjectiveLine", components=[rect(-390, 310, 480, 56), panel()], children=[
                    obj("Text", id="objectiveLine",
                        components=[rect(0, 0, 460, 56), text("", 24, WHITE)])]),
                obj("Prompt", id="prompt",
                    components=[rect(0, -220, 600, 50), text("", 30, "#FFDD00")]),
                obj("Speedometer", id="speedometer", components=[rect(520, -290, 220, 100),
                                                                 panel()], children=[
                    obj("Text", id="speedText",
                        components=[rect(0, 0, 200, 100), text("", 26, WHITE)])]),
                obj("GaugeFrame", components=[rect(0, -300, 312, 42), panel()]),
                obj("ParkingGauge", id="gauge", components=[
                    rect(0, -300, 300, 30),
                    {"type": "Image", "fields": {"sprite": "HudGauge", "fillAmount": 0}}]),
                obj("ParkingLabel", components=[rect(0, -262, 300, 30),
                                                text("PARKING", 22, WHITE)])]),
            obj("ObjectivePanel", id="objective", components=[rect(0, 0, 900, 400), panel()],
                children=[
                obj("Box", components=[rect(0, 40, 520, 220)], children=[
                    obj("ObjectiveText", components=[rect(0, 0, 520, 220),
                                                     text("", 28, WHITE)])]),
                obj("User", id="user", components=[rect(-360, 20, 150, 150),
                                                   {"type": "Image",
                                                    "fields": {"sprite": "HudDriver"}}]),
                obj("Boss", id="boss", components=[rect(360, 20, 150, 150),
                                                   {"type": "Image",
                                                    "fields": {"sprite": "HudBoss"}}]),
                obj("CloseBtn", components=[rect(0, -140, 200, 70)] + button(
                    "ExitObjectivePanel", "HudResume"))]),
            obj("MainPanel", id="main", components=[rect(300, -5, 640, 510), panel()], children=[
                obj("Title", id="title", components=[rect(0, 205, 600, 64), text("", 44, WHITE)]),
                obj("Message", id="message", components=[rect(0, 140, 600, 60),
                                                         text("", 24, WHITE)]),
                *labelled("Reward", "reward", 80, "REWARD"),
                *labelled("TimeLeft", "timeLeft", 30, "TIME LEFT"),
                *labelled("Cash", "cash", -20, "CASH"),
                *labelled("Bonus", "bonus", -70, "VIDEO BONUS"),
                obj("CommonBtn", id="common", components=[
                    rect(200, -180, 140, 100), {"type": "Image", "fields": {"sprite": "HudNext"}},
                    {"type": "Button"}]),
                obj("HomeBtn", id="home", components=[
                    rect(-200, -180, 140, 100), {"type": "Image", "fields": {"sprite": "HudHome"}},
                    {"type": "Button"}]),
                obj("VideoBtn", id="video", components=[
                    rect(0, -180, 140, 100), {"type": "Image", "fields": {"sprite": "HudVideo"}},
                    {"type": "Button"}])]),
            obj("LoadingPanel", id="loading", components=[rect(0, 0, 1280, 720), panel()],
                children=[
                obj("LoadingText", components=[rect(0, 0, 600, 80),
                                               text("LOADING...", 40, WHITE)])]),
            obj("FPSPanel", id="fps", components=[rect(-560, 320, 160, 40), {"type": "fps3"}])])


# ---- Levels ---------------------------------------------------------------------------------
# A place on the roads: (junction a, junction b, how far along, which side): side "lane" is the
# right-hand lane of the way from a to b, "bay" the parking bay on its kerb, "middle" the road's
# middle.
SIDES = {"lane": LANE, "bay": BAY, "middle": 0, "kerb": BAY + 2.5}


def place(placement):
    a, b, t, side = placement
    return along(a, b, t, SIDES[side])


def mission(name, vehicle, checkpoints, parking, objectives=(), cutscene=None, start=None,
            extras=0):
    return dict(name=name, vehicle=vehicle, checkpoints=checkpoints, parking=parking,
                objectives=list(objectives), cutscene=cutscene, start=start, extras=extras)


V = lambda kind, a, b, t: (kind, (a, b, t, "bay"))  # a vehicle waiting in a bay

LEVELS = [
    dict(name="First day", objective="Welcome to the city! Pick up your bus and do the rounds.",
         missions=[mission("Round the depot", V("bus", (0, 0), (0, 1), 0.3),
                           [((0, 0), (0, 1), 0.75, "lane"), ((0, 1), (1, 1), 0.5, "lane")],
                           ((1, 1), (1, 2), 0.5, "bay"),
                           objectives=["Get in the bus at the kerb.",
                                       "Follow the arrow through the checkpoints."])]),
    dict(name="Morning rush", time=150, objective="The morning rush: be quick!",
         missions=[mission("Rush", V("bus", (1, 0), (2, 0), 0.3),
                           [((2, 0), (2, 1), 0.5, "lane"), ((2, 1), (2, 2), 0.5, "lane")],
                           ((2, 2), (1, 2), 0.5, "bay"))]),
    dict(name="Taxi swap", end_cutscene=4,
         missions=[mission("Bus to the stand", V("bus", (0, 1), (0, 2), 0.25),
                           [((0, 2), (1, 2), 0.5, "lane")], ((1, 2), (1, 3), 0.4, "bay"),
                           objectives=["Drive the bus to the taxi stand."],
                           cutscene=(3, False)),
                   mission("Taxi home", V("taxi", (1, 2), (1, 3), 0.75),
                           [((1, 3), (2, 3), 0.5, "lane")], ((2, 3), (2, 2), 0.5, "bay"),
                           objectives=["Now take the taxi back."], cutscene=(2, True))]),
    dict(name="Clean streets", kill=[((0, 1), (1, 1), 0.6, "middle"),
                                     ((1, 1), (2, 1), 0.6, "middle"),
                                     ((2, 1), (2, 2), 0.6, "middle")],
         objective="Gang members block the streets. Run them down!",
         missions=[mission("Hunt", V("bus", (0, 0), (1, 0), 0.3),
                           [((1, 0), (1, 1), 0.5, "lane")], ((1, 1), (1, 2), 0.5, "bay"))]),
    dict(name="School run", time=160,
         missions=[mission("Children", V("bus", (3, 0), (3, 1), 0.3),
                           [((3, 1), (2, 1), 0.5, "lane"), ((2, 1), (2, 2), 0.5, "lane"),
                            ((2, 2), (3, 2), 0.5, "lane")],
                           ((3, 2), (3, 3), 0.5, "bay"),
                           objectives=["The school is waiting.", "Mind the crossings!"],
                           cutscene=(3, False))]),
    dict(name="Three buses",
         missions=[mission("Red", V("bus", (0, 3), (1, 3), 0.3),
                           [((1, 3), (1, 2), 0.5, "lane")], ((1, 2), (2, 2), 0.35, "bay"),
                           objectives=["Move the first bus to the yard."], extras=2),
                   mission("Blue", V("taxi", (1, 2), (2, 2), 0.65),
                           [((2, 2), (2, 1), 0.5, "lane")], ((2, 1), (1, 1), 0.35, "bay"),
                           objectives=["Now the second one."], cutscene=(2, True)),
                   mission("Green", V("bus", (2, 1), (1, 1), 0.7),
                           [((1, 1), (1, 0), 0.5, "lane")], ((1, 0), (2, 0), 0.5, "bay"),
                           objectives=["And the last one."])]),
    dict(name="Express", time=120, end_cutscene=3,
         missions=[mission("Express", V("bus", (0, 2), (0, 3), 0.3),
                           [((0, 3), (1, 3), 0.5, "lane"), ((1, 3), (2, 3), 0.5, "lane")],
                           ((2, 3), (3, 3), 0.5, "bay"))]),
    dict(name="Night shift", objective="Night shift: the streets are quiet, or are they?",
         missions=[mission("Night", V("bus", (3, 3), (3, 2), 0.3),
                           [((3, 2), (3, 1), 0.5, "lane"), ((3, 1), (2, 1), 0.5, "lane"),
                            ((2, 1), (2, 0), 0.5, "lane")],
                           ((2, 0), (1, 0), 0.5, "bay"),
                           objectives=["Last round of the night."])]),
    dict(name="Gang war", kill=[((2, 2), (2, 3), 0.5, "middle"),
                                ((2, 3), (1, 3), 0.5, "middle"),
                                ((1, 3), (1, 2), 0.6, "middle"),
                                ((1, 2), (0, 2), 0.5, "middle")],
         time=200, objective="Four of them this time. Go!",
         missions=[mission("War", V("bus", (2, 1), (2, 2), 0.3),
                           [((2, 2), (3, 2), 0.5, "lane")], ((3, 2), (3, 3), 0.5, "bay"),
                           cutscene=(2, False))]),
    dict(name="Airport transfer", time=170,
         missions=[mission("Transfer", V("bus", (1, 0), (0, 0), 0.3),
                           [((0, 0), (0, 1), 0.5, "lane"), ((0, 1), (0, 2), 0.5, "lane"),
                            ((0, 2), (0, 3), 0.5, "lane"), ((0, 3), (1, 3), 0.5, "lane")],
                           ((1, 3), (2, 3), 0.5, "bay"))]),
    dict(name="Swap and back", end_cutscene=3,
         missions=[mission("Taxi first", V("taxi", (3, 1), (3, 2), 0.3),
                           [((3, 2), (2, 2), 0.5, "lane")], ((2, 2), (2, 3), 0.35, "bay"),
                           objectives=["Take the taxi to the bus."]),
                   mission("Bus after", V("bus", (2, 2), (2, 3), 0.7),
                           [((2, 3), (1, 3), 0.5, "lane")], ((1, 3), (1, 2), 0.5, "bay"),
                           objectives=["Bring the bus in."], cutscene=(2, True))]),
    dict(name="Grand tour", time=260, objective="The grand tour of the city.",
         missions=[mission("Tour", V("bus", (0, 0), (0, 1), 0.3),
                           [((0, 1), (1, 1), 0.5, "lane"), ((1, 1), (1, 2), 0.5, "lane"),
                            ((1, 2), (2, 2), 0.5, "lane"), ((2, 2), (2, 1), 0.5, "lane"),
                            ((2, 1), (3, 1), 0.5, "lane")],
                           ((3, 1), (3, 0), 0.5, "bay"),
                           objectives=["A long way today.", "Enjoy the ride."])]),
    dict(name="Last stop", end_cutscene=5,
         objective="Your last shift. Make it count.",
         missions=[mission("Depot", V("bus", (3, 0), (2, 0), 0.3),
                           [((2, 0), (2, 1), 0.5, "lane")], ((2, 1), (2, 2), 0.4, "bay"),
                           cutscene=(3, False)),
                   mission("Home", V("taxi", (2, 1), (2, 2), 0.7),
                           [((2, 2), (1, 2), 0.5, "lane"), ((1, 2), (1, 3), 0.5, "lane")],
                           ((1, 3), (0, 3), 0.5, "bay"),
                           objectives=["Take the taxi home."])]),
]


def vehicle_object(level_id, k, kind, placement):
    a, b, t, _ = placement
    position = place(placement)
    prefab = "CityBus" if kind == "bus" else "CityTaxi"
    return {"prefab": prefab, "id": "%sv%d" % (level_id, k), "name": "%s%d" % (
        "Bus" if kind == "bus" else "Taxi", k), "position": position,
            "rotation": [0, yaw(a, b), 0]}


def level(index, data):
    lid = "l%d" % index
    children = []
    things = []
    vehicles = []
    for k, m in enumerate(data["missions"]):
        kind, placement = m["vehicle"]
        vehicles.append(vehicle_object(lid, k, kind, placement))
        a, b, t, _ = placement
        door = along(a, b, t - 0.06, SIDES["kerb"])
        start_children = [obj("ExtraPlace%d" % e, [0, 0, 6 + 2 * e]) for e in range(m["extras"])]
        if k == 0:
            children.append(obj("Start", door, yaw(a, b), id=lid + "start", children=start_children))
        checkpoints = []
        for c, cp in enumerate(m["checkpoints"]):
            checkpoints.append({"prefab": "CityCheckpoint", "name": "CP%d" % (c + 1),
                                "position": place(cp), "rotation": [0, yaw(cp[0], cp[1]), 0],
                                **({"active": False} if c > 0 else {})})
        hidden = {"active": False} if k > 0 else {}
        children.append(obj("Checkpoints%d" % k, id="%scps%d" % (lid, k), children=checkpoints,
                            **hidden))
        pa, pb, _, _ = m["parking"]
        children.append(obj("Parking%d" % k, place(m["parking"]), yaw(pa, pb), id="%spark%d" % (lid, k)))
        cut = m["cutscene"]
        children.append(obj("Cutscene%d" % k, active=False, id="%scut%d" % (lid, k), children=[
            obj("Caption", components=[rect(0, 250, 900, 80),
                                       text("%s: %s" % (data["name"], m["name"]), 40)])]))
        thing = {"Name": m["name"], "Player": ref("driver"),
                 "ParkingPoint": ref("%spark%d" % (lid, k)),
                 "Prntcheckpoints": ref("%scps%d" % (lid, k)),
                 "Cutscene": ref("%scut%d" % (lid, k))}
        if k == 0:
            thing["StartingPoint"] = ref(lid + "start")
        if m["objectives"]:
            thing["useObjBefore"] = True
            thing["Objectives"] = m["objectives"]
        if cut:
            thing["useCutscene"] = True
            thing["CutsCenetime"] = cut[0]
            thing["playCutscenelast"] = cut[1]
        if m["extras"]:
            thing["useMoveExtrathings"] = True
            thing["extrathings"] = [ref("%scone%d" % (lid, e)) for e in range(m["extras"])]
            for e in range(m["extras"]):
                children.append(obj("Cone%d" % e, [0, 0, 0], id="%scone%d" % (lid, e),
                                    components=[renderer([0.5, 0.8, 0.5], "CityCone")]))
        things.append(thing)
    children.extend(vehicles)
    children.append({"prefab": "CityParkingMarker", "id": lid + "marker", "name": "Marker"})
    fields = {"levelthing": things, "ParkingSprite": ref(lid + "marker"),
              "Vname": [ref(v["id"]) for v in vehicles],
              "CVehicle": [ref(v["id"]) for v in vehicles]}
    if "kill" in data:
        fields["KillEnemy"] = True
        fields["Enemies"] = [ref("%senemy%d" % (lid, e)) for e in range(len(data["kill"]))]
        for e, spot in enumerate(data["kill"]):
            children.append({"prefab": "CityEnemy", "id": "%senemy%d" % (lid, e),
                             "name": "Enemy%d" % (e + 1), "position": place(spot)})
    if index == 0:
        fields["useUpperStands"] = True
        fields["UpperStand"] = ref(lid + "stand")
        children.append(obj("UpperStand", [PITCH * 1.5, 20, PITCH * 1.5], id=lid + "stand"))
    if data.get("end_cutscene"):
        children.append(obj("EndCutscene", active=False, id=lid + "end", children=[
            obj("Caption", components=[rect(0, 250, 900, 80),
                                       text("%s: well done!" % data["name"], 40)])]))
    root = obj("Level%d" % (index + 1), id=lid, active=False,
               components=[{"type": "Level", "fields": fields}], children=children)
    record = {"Name": data["name"], "level": ref(lid)}
    if data.get("time"):
        record["useTime"] = True
        record["time"] = data["time"]
    if data.get("objective"):
        record["useObjective"] = True
        record["Objective"] = data["objective"]
    if data.get("end_cutscene"):
        record["HaveCutscene"] = True
        record["Cutscene"] = ref(lid + "end")
        record["CutsceneTime"] = data["end_cutscene"]
        record["PlayOnLast"] = True
    return root, record


def scene():
    material("CityCone", "#FF7F00")
    roads, blocks = city()
    nodes, links, signals = junctions()
    cars, walkers = traffic()
    levels = [level(i, data) for i, data in enumerate(LEVELS)]
    objects = [
        obj("GameController", components=[{"type": "GameController",
                                           "fields": {"driver": ref("driver")}}]),
        obj("Driver", [0, 0, -20], id="driver", components=[
            {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.4,
                                                                          "center": [0, 0.9, 0]}},
            {"type": "Driver", "fields": {"punchCollider": ref("punch")}},
            {"type": "DisableCOl", "fields": {"PunchCOllider": ref("punch", "SphereCollider")}},
            renderer([0.6, 1.8, 0.6], material("CityDriver", "#1F6FEB"), mesh="Figure")],
            children=[obj("Punch", [0, 1, 0.8], tag="punch", id="punch", components=[
                {"type": "SphereCollider", "enabled": False,
                 "fields": {"isTrigger": True, "radius": 1}}])]),
        # The player's camera: the chase camera of the vehicle kit. It also decides which far AI
        # objects stay: those it sees are not cleared away.
        obj("MainCamera", [0, 6, -30], components=[
            {"type": "Camera", "fields": {"fieldOfView": 60, "nearClipPlane": 0.3,
                                          "farClipPlane": 400}},
            {"type": "ChaseCamera"}]),
        obj("Traffic", components=[
            {"type": "AITrafficManager", "fields": {"player": ref("driver"),
                                                    "livePedestrians": len(walkers),
                                                    "liveVehicles": len(cars)}},
            {"type": "RoadGraph", "fields": {"nodes": nodes, "links": links}}]),
        hud(),
        obj("Arrow", [0, 6, 0], components=[{"type": "ArrowLookAt"},
                                            renderer([1, 0.3, 2], material("CityArrow",
                                                                           "#FFDD00"))]),
        obj("GamePlayManager", components=[
            {"type": "GamePlayManager", "fields": {"mUImanager": ref("hud", "UIManager"),
                                                   "mLevelthings": ref("levels", "LevelManager"),
                                                   "ParkingImage": ref("gauge")}},
            {"type": "LevelAutopilot"}]),
        obj("LevelManager", id="levels", components=[{"type": "LevelManager", "fields": {
            "LevelData": [record for _, record in levels]}}]),
        obj("City", children=roads + blocks),
        obj("Signals", children=signals),
        drive_sounds(),
        obj("DoorMarker", id="doorMarker", active=False, components=[
            {"type": "Renderer", "fields": {"materials": [material("CityDoorMarker", "#FFDD00",
                                                                   emission="#FFC400")],
                                            "boundsSize": [1.6, 0.1, 1.6],
                                            "boundsCenter": [0, 0.05, 0], "shape": "Round"}},
            {"type": "Pulse", "fields": {"amount": 0.3, "period": 0.8}}]),
    # The traffic stands at the top of the hierarchy: it moves every step, and a parent would make
    # each of its world positions dearer.
    ] + cars + walkers + [root for root, _ in levels]
    return {"objects": objects}


def drive_sounds():
    """The drive's sound sources, one a sound, and the component that plays them."""
    def source(name, id, clip, loop=False):
        fields = {"clip": clip}
        if loop:
            fields["loop"] = True
        return obj(name, id=id, components=[{"type": "AudioSource", "fields": fields}])
    return obj("DriveSounds", id="driveSounds", components=[{"type": "DriveSounds", "fields": {
        "engineSound": ref("engineSound", "AudioSource"), "horn": ref("horn", "AudioSource"),
        "impact": ref("impact", "AudioSource"),
        "reverseBeeper": ref("reverseBeeper", "AudioSource"),
        "door": ref("door", "AudioSource"), "footsteps": ref("footsteps", "AudioSource"),
        "impactClips": ["ImpactLightSFX", "ImpactMediumSFX", "ImpactHeavySFX"]}}],
        children=[source("Engine", "engineSound", "EngineLoopSFX", loop=True),
                  source("Horn", "horn", "HornSFX"),
                  source("Impact", "impact", "ImpactLightSFX"),
                  source("ReverseBeeper", "reverseBeeper", "ReverseBeeperSFX", loop=True),
                  source("Door", "door", "DoorSFX"),
                  source("Footsteps", "footsteps", "FootstepsSFX", loop=True)])


# ---- Sprites: small flat icons, drawn here -------------------------------------------------
def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon(background, glyph):
    def pixel(x, y):
        u, v = (x - 31.5) / 32, (y - 31.5) / 32
        if u * u + v * v > 1:
            return (0, 0, 0, 0)
        return (255, 255, 255, 255) if glyph(u, v) else background + (255,)
    return png(64, 64, pixel)


SPRITES = {
    "HudNext": icon((46, 160, 67), lambda u, v: -0.35 < u < 0.45 and abs(v) < 0.5 - (u + 0.35) * 0.62),
    "HudResume": icon((46, 109, 180), lambda u, v: -0.3 < u < 0.45 and abs(v) < 0.45 - (u + 0.3) * 0.6),
    "HudRetry": icon((214, 69, 65), lambda u, v: 0.3 < u * u + v * v < 0.45 and not (u > 0 and v < 0)),
    "HudPause": icon((80, 80, 90), lambda u, v: abs(v) < 0.45 and 0.12 < abs(u) < 0.32),
    "HudHome": icon((80, 80, 90), lambda u, v: (abs(u) < 0.35 and -0.05 < v < 0.45) or
                    (v <= -0.05 and abs(u) < 0.5 + v)),
    "HudVideo": icon((242, 193, 46), lambda u, v: abs(v) < 0.3 and -0.45 < u < 0.2 or
                     (0.2 <= u < 0.5 and abs(v) < (u - 0.2) * 1.2)),
    "HudGauge": png(8, 8, lambda x, y: (76, 217, 100, 255)),
    "HudDriver": icon((31, 111, 235), lambda u, v: u * u + (v + 0.25) ** 2 < 0.08 or
                      (v > 0.2 and abs(u) < 0.55 - (v - 0.2))),
    "HudBoss": icon((122, 31, 31), lambda u, v: u * u + (v + 0.25) ** 2 < 0.08 or
                    (v > 0.2 and abs(u) < 0.55 - (v - 0.2))),
}


def dump(value):
    return json.dumps(value, indent=1, sort_keys=False) + "\n"


def outputs():
    files = {}
    for name, prefab in prefabs().items():
        files["prefabs/%s.json" % name] = dump(prefab).encode()
    files["scenes/Gameplay.json"] = dump(scene()).encode()
    for name, data in sorted(MATERIALS.items()):
        files["materials/%s.json" % name] = dump(data).encode()
    for name, data in SPRITES.items():
        files["sprites/%s.png" % name] = data
    return files


def main(argv):
    check = "--check" in argv
    stale = []
    for relative, content in outputs().items():
        path = ASSETS / relative
        if check:
            if not path.exists() or path.read_bytes() != content:
                stale.append(relative)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
    if stale:
        print("make_gameplay: out of date (run tools/citygen/make_gameplay.py): " +
              ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
