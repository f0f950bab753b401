#!/usr/bin/env python3
"""Writes the street session scene, the tutorial session scene and their small templates:

  resources/scenes/SoapBox.scene.json
  resources/scenes/Tutorial.scene.json   (the same street and interface, with the guide)
  resources/scenes/SoapBox/SoapBoxInteractive.scene.json
  resources/scenes/SoapBox/CustomerNumberWidget.scene.json
  resources/scenes/SoapBox/FlyingCoin.scene.json
  resources/materials/Street/{Preacher,Road,Pavement,Building,Building1-3,SoapBoxCrate,Lamp,Sky}.material.json

The interface is laid out for 1280 x 720 with the origin at the screen centre (the
interface camera's half height is 360 units). Run from anywhere:

    python3 tools/soapbox_scene.py [--out DIR]    (DIR stands for resources/, for comparing)
"""

import argparse
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

CONTROLLER = "SceneController"
PREACHER_LAYER = 8  # "MainCharacter": drawn by the preacher camera during a duel

WHITE = "#FFFFFF"
INK = "#1E2A3A"
GOLD = "#FFD84A"
CREAM = "#FFF6E0"
OUTLINE = "#1E1A24"  # the outline of texts that stand on the street itself


# ---- small builders ---------------------------------------------------------------

def obj(name, pos=None, children=None, components=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    if pos is not None and any(pos):
        o["position"] = list(pos)
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(name, w, h, depth, color=None, kind=None, alpha=None, **extra):
    c = {"type": "Sprite", "m_SpriteName": name, "m_Width": w, "m_Height": h, "m_Depth": depth}
    if kind:
        c["m_Type"] = kind
    if color:
        c["m_Color"] = color
    if alpha is not None:
        c["m_Alpha"] = alpha
    c.update(extra)
    return c


def label(w, h, depth, size, text=None, color=None, align=None, overflow=None, outline=None, min_size=None):
    """A label; `outline` gives it an outline of that colour, `min_size` is how small a
    ShrinkContent label may print."""
    c = {"type": "Label", "m_Width": w, "m_Height": h, "m_Depth": depth, "m_FontSize": size}
    if text is not None:
        c["m_Text"] = text
    if color:
        c["m_Color"] = color
    if align:
        c["m_Alignment"] = align
    if overflow:
        c["m_Overflow"] = overflow
    if min_size:
        c["m_MinFontSize"] = min_size
    if outline:
        c["m_Effect"] = "Outline"
        c["m_EffectColor"] = outline
    return c


def key(k):
    return {"type": "LocalizeLabel", "m_Key": k}


def click(method, target=CONTROLLER, argument=None):
    b = {"target": target, "method": method}
    if argument is not None:
        b["argument"] = argument
    return {"type": "Button", "onClick": [b]}


def slide(hidden, shown, duration=0.35):
    """A slide tween: forward brings the object in (From hidden, To shown)."""
    return {"type": "TweenPosition", "enabled": False, "m_From": list(hidden), "m_To": list(shown),
            "m_Duration": duration, "m_Curve": "EaseOut"}


def fade(frm, to, duration, delay=None):
    c = {"type": "TweenAlpha", "enabled": False, "m_From": frm, "m_To": to, "m_Duration": duration}
    if delay:
        c["m_Delay"] = delay
    return c


def box(name, pos, size, mat, rotation=None):
    o = obj(name, pos, components=[
        {"type": "MeshRenderer", "m_Materials": [mat]},
        {"type": "BoxCollider", "m_Size": list(size), "m_Center": [0, size[1] / 2, 0]},
    ])
    if rotation:
        o["rotation"] = rotation
    return o


# ---- the street ---------------------------------------------------------------------

BUILDING_LOOKS = 4  # wall colours of the house fronts (tools/art/room.py building_texture)


def building_material(index):
    index %= BUILDING_LOOKS
    return "Street/Building" if index == 0 else "Street/Building%d" % index


def world():
    standing = [[-2.6, 0, -5.4], [-1.3, 0, -5.0], [0.0, 0, -4.8], [1.3, 0, -5.0], [2.6, 0, -5.4],
                [-1.9, 0, -4.3], [0.7, 0, -4.2], [2.0, 0, -4.4]]
    patrol = [[-4.4, 0, -2.6], [-1.5, 0, -1.2], [1.5, 0, -1.8], [4.4, 0, -0.8], [2.0, 0, -3.0], [-2.5, 0, -3.2]]
    # The street's far side: house fronts in one row, shoulder to shoulder, thin enough that
    # no side wall shows. The near sides run back along the pavement, their fronts turned
    # to the street. The middle house comes last so that it lies over its neighbours' edges.
    buildings = []
    for i, x in sorted(enumerate([-10.4, -5.2, 0, 5.2, 10.4]), key=lambda ix: -abs(ix[1])):
        buildings.append(box("Building%d" % i, [x, 0, -12.5], [5.2, 6 + 2 * (i % 3), 0.1],
                             building_material(i)))
    for i, (x, turn) in enumerate([(-10.5, 90), (10.5, -90)]):
        buildings.append(box("StreetSide%d" % i, [x, 0, -9.5], [6, 7, 0.1], building_material(i + 1),
                             rotation=[0, turn, 0]))
    # Lamps stand as pictures, a lamp post with its lantern, not as boxes.
    lamps = [obj("Lamp%d" % i, [x, 0, -8.5], scale=[1, 1.75, 1],
                 components=[{"type": "MeshRenderer", "m_Materials": ["Street/Lamp"]}])
             for i, x in enumerate([-4.5, 4.5])]
    # Behind the duel's close-up: a clean backdrop, drawn first while the world camera shows
    # the partner alone.
    duel_backdrop = obj("DuelBackdrop", active=False, components=[
        {"type": "Camera", "m_Orthographic": True, "m_OrthographicSize": 360, "m_Depth": -1,
         "m_CullingMask": 0}], children=[
        obj("Picture", components=[sprite("UI/DuelBackdrop", 1280, 720, 0)])])
    audio = obj("Audio", children=[
        obj("Press", components=[{"type": "AudioSource", "m_Clip": "press", "m_ClipLength": 0.2}]),
        obj("Collect", components=[{"type": "AudioSource", "m_Clip": "collect", "m_ClipLength": 0.6}]),
        obj("Pause", components=[{"type": "AudioSource", "m_Clip": "pause", "m_ClipLength": 0.2}]),
        obj("Up", components=[{"type": "AudioSource", "m_Clip": "up", "m_ClipLength": 0.4}]),
        obj("Down", components=[{"type": "AudioSource", "m_Clip": "down", "m_ClipLength": 0.4}]),
        obj("Flame", components=[{"type": "AudioSource", "m_Clip": "flame", "m_ClipLength": 1.0}]),
        obj("Music", components=[{"type": "AudioSource", "m_Clip": "SoapBox/StreetMusic", "m_ClipLength": 30,
                                  "m_Loop": True, "m_PlayOnAwake": True, "m_Volume": 0.5}]),
    ])
    return obj("World", children=[
        obj("WorldCamera", [0, 4.6, 3.6], rotation=[20, 180, 0], components=[
            {"type": "Camera", "m_FieldOfView": 50, "m_FarClip": 100},
            {"type": "CameraAnimation", "m_PosVectorFromTarget": [0, 2.2, 3.2], "m_LookAtShift": [0, 1.4, 0]},
        ]),
        obj("PreacherCamera", [0, 2.2, -4.2], active=False, rotation=[6, 180, 0], components=[
            {"type": "Camera", "m_FieldOfView": 40, "m_Depth": 0.5, "m_CullingMask": 1 << PREACHER_LAYER,
             "m_Rect": [0.02, 0.3, 0.3, 0.45]},
        ]),
        obj("Ground", children=[
            box("Sky", [0, 0, -24], [80, 40, 0.5], "Street/Sky"),
            box("Road", [0, -0.05, 2.0], [30, 0.05, 6], "Street/Road"),
            box("Pavement", [0, -0.05, -6.8], [30, 0.05, 11.6], "Street/Pavement"),  # up to the house fronts
        ] + buildings + lamps),
        box("SoapBoxCrate", [0, 0, -7], [1.3, 0.5, 1.0], "Street/SoapBoxCrate"),
        obj("Preacher", [0, 0.5, -7], layer=PREACHER_LAYER, components=[
            {"type": "Animator", "m_DefaultState": "Stay", "m_States": [
                {"Name": "Stay", "Length": 2.0, "Loop": True},
                {"Name": "Agree0", "Length": 1.0},
                {"Name": "Agree1", "Length": 1.0},
                {"Name": "Agree2", "Length": 1.0},
            ]},
            {"type": "BoxCollider", "m_Size": [0.8, 1.9, 0.8], "m_Center": [0, 0.95, 0]},
        ], children=[
            obj("Body", layer=PREACHER_LAYER, components=[
                {"type": "SkinnedMeshRenderer", "m_Materials": ["Street/Preacher"]}]),
        ]),
        duel_backdrop,
        obj("StandingSpots", children=[obj("Spot%d" % i, p) for i, p in enumerate(standing)]),
        obj("PatrolPoints", children=[obj("Point%d" % i, p) for i, p in enumerate(patrol)]),
        obj("CustomerSample", active=False, components=[{"type": "SoapBoxCustomerAI"}]),
        obj("Customers"),
        obj("Effects"),
        audio,
    ])


# ---- the interface ------------------------------------------------------------------

def header(tutorial):
    """The top bar: the clock on the left, help and pause on the right; the message line
    sits in the middle of it. Below the bar on the right the follower and money counters.
    The tutorial has no pause: its script runs on, and leaving it half-way is no way in."""
    pause = [] if tutorial else [
        obj("PauseButton", [580, 0, 0], components=[sprite("UI/ButtonPause", 56, 56, 21), click("TryPause")])]
    return obj("Header", [0, 322, 0], components=[slide([0, 440, 0], [0, 322, 0])], children=[
        obj("Bar", components=[sprite("UI/HeaderBar", 1280, 76, 20, kind="Sliced")]),
        obj("TimeIcon", [-600, 0, 0], components=[sprite("UI/IconClock", 52, 52, 21)]),
        obj("TimeLabel", [-530, 0, 0], components=[label(90, 56, 22, 40, "70", GOLD)]),
        obj("HelpButton", [490, 0, 0], components=[sprite("UI/ButtonHelp", 52, 52, 21),
                                                   click("TryShowInstructionPanel")]),
    ] + pause + [
        obj("Counters", [470, -66, 0], components=[sprite("UI/CounterPanel", 300, 54, 20, kind="Sliced")]),
        obj("FansIcon", [350, -66, 0], components=[sprite("UI/IconFollower", 44, 44, 21)]),
        obj("FansNumber", [410, -66, 0], components=[label(70, 46, 22, 32, "0", WHITE, "Left")]),
        obj("MoneyIcon", [470, -66, 0], components=[sprite("UI/IconMoney", 44, 44, 21)]),
        obj("MoneyNumber", [550, -66, 0], components=[label(110, 46, 22, 32, "0", GOLD, "Left")]),
        obj("CalanderActivityNormalUI", [-600, -70, 0], components=[
            sprite("UI/CalanderBadge", 60, 60, 21), {"type": "Button"}]),
    ])


def duel_header():
    return obj("DuelHeader", [0, 440, 0], components=[slide([0, 440, 0], [0, 296, 0])], children=[
        obj("Background", components=[sprite("UI/DuelHeader", 520, 120, 20, kind="Sliced")]),
        obj("Title", [0, 30, 0], components=[label(460, 40, 22, 28, color=GOLD), key("SoapBox.Duel.Title")]),
        # "19.00": the seconds end and the hundredths begin a little clear of the point, and
        # the three stand on one line.
        obj("Seconds", [-55, -18, 0], components=[label(90, 64, 22, 56, "19", WHITE, "Right")]),
        obj("Dot", [0, -24, 0], components=[label(20, 40, 22, 36, ".", WHITE)]),
        obj("Hundredths", [45, -26, 0], components=[label(70, 44, 22, 34, "00", CREAM, "Left")]),
    ])


def option_bank():
    emojis = [obj("EmojiOnCustomer%d" % i, active=False, components=[sprite("emoji_Normal", 72, 72, 60)])
              for i in range(6)]
    sample = obj("PlayerOptionButtonSample", active=False, components=[
        sprite("UI/OptionButton", 360, 116, 31, kind="Sliced"),
        {"type": "Button"},
        {"type": "PlayerOptionOnPress"},
    ], children=[obj("Label", components=[label(330, 96, 32, 24, color=INK, overflow="ShrinkContent", min_size=17)])])
    single = obj("SingleAnswerController", [0, 110, 0], active=False, children=[
        obj("Track", components=[sprite("UI/SingleAnswerTrack", 760, 64, 30, kind="Sliced", alpha=0.85)]),
        obj("Parent", components=[sprite("UI/SlideHandle", 760, 64, 31, alpha=0.01),
                                  {"type": "SoapBoxSingleAnswerSlider"}]),
        obj("HintLeft", [-250, 0, 0], components=[label(240, 40, 32, 22, color=CREAM),
                                                  key("SoapBox.SingleAnswer.SlideLeft")]),
        obj("HintRight", [250, 0, 0], components=[label(240, 40, 32, 22, color=CREAM),
                                                  key("SoapBox.SingleAnswer.SlideRight")]),
    ])
    return obj("PlayerOptionBankParent", [0, -272, 0], children=[
        sample,
        obj("PlayerOptionScrollView", [0, -260, 0], components=[slide([0, -260, 0], [0, 0, 0], 0.5)], children=[
            obj("Tray", components=[sprite("UI/OptionTray", 1240, 150, 29, kind="Sliced", alpha=0.9)]),
            obj("Grid", components=[
                {"type": "Grid", "m_CellWidth": 390, "m_CellHeight": 130, "m_Pivot": "Center"}]),
            single,
        ]),
    ] + emojis)


def skill_zone():
    return obj("SkillButtonZone", [760, -120, 0], components=[
        {"type": "Panel", "m_Depth": 33}, slide([760, -120, 0], [548, -120, 0]),
        {"type": "SkillButtonController"}], children=[
        obj("Background", [0, -78, 0], components=[sprite("UI/SkillNamePlate", 170, 40, 33, kind="Sliced")],
            children=[obj("SkillNameLabel", components=[label(160, 34, 34, 20, color=CREAM)])]),
        # The track the charge fills: the whole button, dimmed, under the filling wedge.
        obj("Track", components=[sprite("UI/SkillButtonRound", 120, 120, 32, color="#3A3446", alpha=0.75)]),
        obj("SkillButton", components=[
            sprite("UI/SkillButtonRound", 120, 120, 33, kind="Filled", m_FillDirection="Radial360"),
            click("TryPressSkillButton"),
            {"type": "TweenRotation", "enabled": False, "m_From": [0, 0, -12], "m_To": [0, 0, 12],
             "m_Duration": 0.15, "m_Style": "PingPong"},
        ], children=[
            obj("RedButton", active=False, components=[sprite("UI/SkillButtonActive", 120, 120, 34)]),
            obj("Label", components=[label(110, 40, 35, 22, color=WHITE, outline=OUTLINE)]),
        ]),
    ])


def skill_banner():
    return obj("SkillAnimationZone", [0, 80, 0], components=[
        {"type": "Panel", "m_Alpha": 0, "m_Depth": 45}, fade(0, 1, 0.3),
        {"type": "SkillAnimationController"}], children=[
        obj("Background", components=[sprite("UI/SkillBanner", 1000, 170, 45, kind="Sliced"),
                                      {"type": "TweenPosition", "enabled": False, "m_From": [-1300, 0, 0],
                                       "m_To": [0, 0, 0], "m_Duration": 0.35, "m_Curve": "EaseOut"}],
            children=[
                obj("SkillName", [0, 30, 0], components=[label(900, 64, 46, 52, color=GOLD)]),
                obj("SkillCall", [0, -40, 0], components=[label(900, 44, 46, 28, color=WHITE)]),
            ]),
    ])


def pause_panel():
    return obj("PausePanel", components=[{"type": "Panel", "m_Alpha": 0, "m_Depth": 70}, fade(0, 1, 0.25)],
               children=[
        obj("Shade", components=[sprite("UI/Shade", 1280, 720, 70, color="#000000", alpha=0.55)]),
        obj("Window", components=[sprite("UI/PanelRound", 520, 360, 71, kind="Sliced")], children=[
            obj("Title", [0, 120, 0], components=[label(440, 60, 72, 44, color=INK), key("SoapBox.Pause.Title")]),
            obj("ResumeButton", [0, 10, 0], components=[sprite("UI/ButtonGreen", 300, 84, 72, kind="Sliced"),
                                                        click("TryPause")],
                children=[obj("Label", components=[label(280, 60, 73, 32, color=WHITE),
                                                   key("SoapBox.Pause.Resume")])]),
            obj("RoomButton", [0, -100, 0], components=[sprite("UI/ButtonBlue", 300, 84, 72, kind="Sliced"),
                                                        click("TryGoRoom")],
                children=[obj("Label", components=[label(280, 60, 73, 32, color=WHITE),
                                                   key("SoapBox.Pause.Leave")])]),
        ]),
    ])


def introduction_panel():
    return obj("IntroductionPanel", components=[{"type": "Panel", "m_Alpha": 0, "m_Depth": 80}, fade(0, 1, 0.4)],
               children=[
        obj("Shade", components=[sprite("UI/Shade", 1280, 720, 80, color="#000000", alpha=0.5)]),
        obj("Window", components=[sprite("UI/PanelRound", 900, 580, 81, kind="Sliced")], children=[
            obj("Title", [0, 230, 0], components=[label(800, 60, 82, 42, color=INK),
                                                  key("SoapBox.Introduction.Title")]),
            obj("Body", [0, 50, 0], components=[label(800, 280, 82, 28, color=INK, align="Left",
                                                      overflow="ResizeHeight"),
                                                key("SoapBox.Introduction.Body")]),
            # Said once, here: the dark figures are passers-by not reached yet, not a fault.
            obj("Silhouettes", [0, -130, 0], components=[label(800, 64, 82, 24, color="#5A4A6A", align="Left",
                                                                               overflow="ShrinkContent", min_size=19),
                                                         key("SoapBox.Introduction.Silhouettes")]),
            obj("CloseButton", [0, -230, 0], components=[
                sprite("UI/ButtonGreen", 260, 80, 82, kind="Sliced"),
                {"type": "Button", "onClick": [{"target": "UIRoot/IntroductionPanel", "method": "PlayReverse"}]}],
                children=[obj("Label", components=[label(240, 56, 83, 30, color=WHITE),
                                                   key("SoapBox.Introduction.Close")])]),
        ]),
    ])


def activity_panel():
    return obj("ActivityPanel", [-330, 150, 0], children=[
        obj("ActivityDescriptionMenu", active=False, children=[
            obj("Background", components=[sprite("UI/PanelRound", 520, 190, 65, kind="Sliced")]),
            obj("ActivityTitle", [0, 55, 0], components=[label(480, 44, 66, 30, color=INK)]),
            obj("ActivityDescription", [0, -25, 0], components=[label(480, 110, 66, 22, color=INK,
                                                                      align="Left", overflow="ResizeHeight")]),
        ]),
    ])


def replay_block_panel():
    """Covers a played-back picture: nothing under it takes taps; its close button leads
    back to the room. Transparent, and so out of the way, during a session."""
    return obj("ReplayBlockPanel", components=[{"type": "Panel", "m_Alpha": 0, "m_Depth": 90}], children=[
        obj("Shade", components=[sprite("UI/Shade", 1280, 720, 90, color="#000000", alpha=0.01), {"type": "Button"}]),
        obj("CloseButton", [520, 200, 0], components=[sprite("UI/ButtonBlue", 200, 72, 91, kind="Sliced"),
                                                      {"type": "Button"}],
            children=[obj("Label", components=[label(180, 52, 92, 28, color=WHITE), key("Common.Close")])]),
    ])


GUIDE_PICTURES = [  # name, position, size: each points at what its step is about
    ("Arrow_Pessenger", [215, 95, 0], 80),       # the far pavement, where the first passer-by comes
    ("Arrow_Strategy", [590, -272, 0], 100),     # the option row, from its right end
    ("Arrow_Collect", [0, -140, 0], 100),        # down onto the option row
    ("StartEnterDuelSignal", [-410, 190, 0], 110),  # beside the guide: the sign to look for
    ("HoldOption", [-590, -272, 0], 100),        # the option row, from its left end
]


def guide_panel():
    """The tutorial's guide: a text box under the header that is pressed to go on, and the
    pictures of the steps. It stays clear of the option row and the duel offer, which are
    pressed while it shows."""
    pictures = [obj(name, pos, components=[sprite(name, size, size, 62)]) for name, pos, size in GUIDE_PICTURES]
    return obj("GuidePanel", components=[{"type": "Panel", "m_Alpha": 0, "m_Depth": 60}, fade(0, 1, 0.25),
                                         {"type": "PanelHelper"}], children=[
        obj("Box", [0, 186, 0], components=[sprite("UI/PanelRound", 640, 104, 60, kind="Sliced"), click("TryPressGuide")],
            children=[
                obj("Description", [0, 8, 0], components=[label(600, 72, 61, 24, color=INK)]),
                obj("Hint", [236, -32, 0], components=[label(120, 24, 61, 18, color="#6A5A3A", align="Right"),
                                                      key("Common.Continue")]),
            ]),
    ] + pictures)


def hold_guide_panel():
    """How to hold an option: over the option row, taking no taps."""
    return obj("HoldOptionGuidePanel", [0, -150, 0], components=[
        {"type": "Panel", "m_Alpha": 0, "m_Depth": 58}, fade(0, 1, 0.25), {"type": "PanelHelper"}], children=[
        obj("Background", components=[sprite("UI/PanelDark", 520, 64, 58, kind="Sliced", alpha=0.85)]),
        obj("Picture", [-220, 0, 0], components=[sprite("HoldOption", 60, 60, 59)]),
        obj("Label", [30, 0, 0], components=[label(420, 52, 59, 24, color=CREAM, overflow="ShrinkContent", min_size=18),
                                             key("Tutorial.HoldOptionGuide")]),
    ])


def ui(tutorial=False):
    duel_offer = "TryPressStartEnterDuel_InTutorial" if tutorial else "TryPressStartEnterDuel"
    guide = [hold_guide_panel(), guide_panel()] if tutorial else []
    return obj("UIRoot", components=[
        {"type": "Camera", "m_Orthographic": True, "m_OrthographicSize": 360, "m_Depth": 1},
    ], children=[
        obj("CustomerWidgets"),
        # The last seconds, big, to the left of the preacher (who stands in the middle) and
        # above the passers-by's bubbles.
        obj("CountDownNumber", [-420, 140, 0], components=[
            label(300, 170, 40, 150, "", "#FF5A4A", outline=OUTLINE),
            {"type": "TweenScale", "enabled": False, "m_From": [1.8, 1.8, 1.8], "m_To": [1, 1, 1],
             "m_Duration": 0.4, "m_Curve": "EaseOut"},
            fade(1, 0, 0.6, 0.35),
        ]),
        header(tutorial),
        duel_header(),
        {"template": "SoapBox/MessageQueue", "name": "MessageQueueParent"},
        option_bank(),
        skill_zone(),
        skill_banner(),
        obj("EnterDuelDialog", active=False, components=[
            sprite("UI/DuelOffer", 230, 96, 36, kind="Sliced"), click(duel_offer)], children=[
            obj("Label", [0, 4, 0], components=[label(210, 60, 37, 26, color=WHITE), key("SoapBox.Duel.Offer")]),
        ]),
        obj("PreacherRing", [-420, 20, 0], active=False, components=[sprite("UI/PreacherRing", 400, 340, 19)]),
        {"template": "SoapBox/CustomerDialog", "name": "CustomerDialog"},
        obj("CoinEffects"),
        obj("ReplayPanel", [-525, 252, 0], components=[sprite("UI/ButtonReplay", 56, 56, 21),
                                                       click("TryTakeReplayInfo")]),
        activity_panel(),
    ] + guide + [
        {"template": "SoapBox/VictoryPanel", "name": "VictoryPanel"},
        pause_panel(),
        introduction_panel(),
        replay_block_panel(),
    ])


# ---- templates ----------------------------------------------------------------------

def interactive_template():
    return obj("SoapBoxInteractive", active=False, components=[
        sprite("UI/BonusBubble", 64, 64, 26), {"type": "Button"}, {"type": "SoapBoxInteractiveHelper"},
        {"type": "TweenScale", "m_From": [0.9, 0.9, 0.9], "m_To": [1.1, 1.1, 1.1], "m_Duration": 0.6,
         "m_Style": "PingPong"},
    ], children=[obj("Icon", components=[sprite("Interactive/AddMoney", 52, 52, 27)])])


def number_widget_template():
    return obj("CustomerNumberWidget", children=[
        obj("Value", [0, 20, 0], components=[
            label(200, 44, 24, 32, "", WHITE, outline=OUTLINE),
            {"type": "TweenPosition", "enabled": False, "m_From": [0, 20, 0], "m_To": [0, 60, 0],
             "m_Duration": 0.8, "m_Curve": "EaseOut"},
            fade(1, 0, 0.5, 0.6),
        ]),
    ])


def coin_template():
    return obj("FlyingCoin", active=False, components=[
        sprite("UI/IconMoney", 44, 44, 62),
        {"type": "LocalPositionMoveTo", "m_TargetPosition": [470, 256, 0], "m_Speed": 6,
         "m_CheckDistance": 12},
    ])


def write(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def controller(kind, **fields):
    c = {"type": kind, "m_UIRoot": "UIRoot", "m_WorldRoot": "World", "m_StoneMaterialBody": "Street/StoneBody",
         "m_StoneMaterialFace": "Street/StoneFace"}
    c.update(fields)
    return obj(CONTROLLER, components=[c])


def main():
    parser = argparse.ArgumentParser(description="Writes the street session scenes and their templates.")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "resources",
                        help="the folder that stands for resources/ (default: the repository's)")
    out = parser.parse_args().out
    scenes = out / "scenes"
    materials = out / "materials" / "Street"

    write(scenes / "SoapBox.scene.json", {"objects": [controller("SoapBoxSceneManager"), world(), ui()]})
    # The tutorial's script starts at its first message (1).
    write(scenes / "Tutorial.scene.json", {"objects": [
        controller("SoapBoxSceneManager_Tutorial", m_GuidePanel="UIRoot/GuidePanel",
                   m_HoldOptionGuidePanel="UIRoot/HoldOptionGuidePanel", m_State=1),
        world(), ui(tutorial=True)]})
    write(scenes / "SoapBox" / "SoapBoxInteractive.scene.json", {"objects": [interactive_template()]})
    write(scenes / "SoapBox" / "CustomerNumberWidget.scene.json", {"objects": [number_widget_template()]})
    write(scenes / "SoapBox" / "FlyingCoin.scene.json", {"objects": [coin_template()]})
    for name, color in [("Preacher", WHITE), ("Road", "#5A5F66"), ("Pavement", "#B8AFA0"),
                        ("SoapBoxCrate", "#A0703C"), ("Lamp", WHITE), ("Sky", "#9FD3F0")] + [
                        (building_material(i)[len("Street/"):], WHITE) for i in range(BUILDING_LOOKS)]:
        write(materials / (name + ".material.json"),
              {"colors": {"_MainColor": color}, "textures": {"_MainTex": "Street/" + name}})


if __name__ == "__main__":
    main()
