"""People of the street: full figures in their poses, portraits and kind icons.

Figures are drawn front-on (or from the back when walking away) on a 128 x 256 canvas with the
feet at the bottom. Kinds are told apart at a glance: age by hair colour and posture (white or
grey hair, a lean on a cane, a stoop), sex by clothing (trousers against skirts and dresses).
"""

from svgkit import (INK, CREAM, WHITE, RED, BLUE, BLUE_DARK, GREEN, GREEN_DARK, ORANGE, PINK, PURPLE,
                    PURPLE_DARK, TEAL, YELLOW, GOLD, WOOD, WOOD_DARK, GREY, SKIN, HAIR_WHITE, HAIR_GREY,
                    HAIR_BROWN, HAIR_BLACK, HAIR_BLONDE, Svg, rect, circle, ellipse, path, polygon, line,
                    outlined_line, group, shadow_ellipse, star_points)

CX = 64
GROUND = 246
HEAD_R = 21

# Body measures per age: head centre, shoulders, hips, feet, lean (degrees, whole body about the feet).
AGES = {
    "old": dict(head=58, shoulder=82, hip=146, feet=238, lean=4.0),
    "adult": dict(head=40, shoulder=64, hip=136, feet=238, lean=0.0),
    "young": dict(head=52, shoulder=76, hip=142, feet=238, lean=0.0),
}

KINDS = {
    "OldMan": dict(sex="m", age="old", skin=SKIN[1], hair=HAIR_WHITE, hair_style="bald", top="#8A9A6E",
                   bottom="#6B5B4E", shoes=WOOD_DARK, extras=("cane", "moustache")),
    "OldWoman": dict(sex="f", age="old", skin=SKIN[0], hair=HAIR_GREY, hair_style="bun", top="#B5739D",
                     bottom="#6E5A8A", skirt="long", shoes=WOOD_DARK, extras=("glasses", "shawl", "stoop")),
    "AdultMan": dict(sex="m", age="adult", skin=SKIN[1], hair=HAIR_BROWN, hair_style="side", top=BLUE_DARK,
                     bottom="#3E4A61", shoes=HAIR_BLACK, extras=("tie",)),
    "AdultWoman": dict(sex="f", age="adult", skin=SKIN[0], hair=HAIR_BLACK, hair_style="bob", top=TEAL,
                       bottom="#33415C", skirt="knee", shoes=RED, extras=("necklace",)),
    "YoungMan": dict(sex="m", age="young", skin=SKIN[2], hair=HAIR_BLACK, hair_style="cap", top=GREEN,
                     bottom=BLUE, shoes=WHITE, extras=("hoodie",)),
    "YoungWoman": dict(sex="f", age="young", skin=SKIN[0], hair=HAIR_BLONDE, hair_style="ponytail", top=PINK,
                       bottom=YELLOW, skirt="short", shoes=WHITE, extras=()),
    "PoliceMen": dict(sex="m", age="adult", skin=SKIN[1], hair=HAIR_BLACK, hair_style="police", top="#2B3A67",
                      bottom="#22305A", shoes=HAIR_BLACK, extras=("badge",)),
    "Preacher": dict(sex="m", age="adult", skin=SKIN[0], hair=HAIR_BROWN, hair_style="side", top=PURPLE,
                     bottom=PURPLE_DARK, shoes=HAIR_BLACK, extras=("coat", "book")),
    "Master": dict(sex="m", age="old", skin=SKIN[1], hair=HAIR_WHITE, hair_style="bald", top=ORANGE,
                   bottom="#C2702E", shoes=WOOD_DARK, extras=("beard", "coat")),
    "Follower": dict(sex="f", age="young", skin=SKIN[1], hair=HAIR_BROWN, hair_style="bob", top=PURPLE,
                     bottom=PURPLE_DARK, skirt="knee", shoes=HAIR_BLACK, extras=("scarf",)),
    "Passerby": dict(sex="m", age="adult", skin=SKIN[0], hair=HAIR_BLACK, hair_style="side", top=GREY,
                     bottom="#5A5566", shoes=HAIR_BLACK, extras=()),
    # A passer-by turned to stone: one grey figure whatever the kind was.
    "Stone": dict(sex="m", age="adult", skin="#B8B4BE", hair="#9C98A4", hair_style="side", top="#A9A5B0",
                  bottom="#8E8A96", shoes="#77737F", extras=()),
}

# More outfits per passer-by kind, so that a crowd of one kind is not one person many times:
# outfit 0 is the kind's own look above, each further one changes its clothes (and the hair
# where age allows), keeping what tells the kind at a glance (age by hair and posture, sex by
# trousers or skirt).
OUTFITS = {
    "OldMan": [dict(top="#6E7FA8", bottom="#4E4A44", shoes=HAIR_BLACK),
               dict(top="#B0785A", bottom="#5B5F6B", hair=HAIR_GREY)],
    "OldWoman": [dict(top="#7FA37A", bottom="#5A4E6E", hair=HAIR_WHITE),
                 dict(top="#D9A441", bottom="#7A4E5A")],
    "AdultMan": [dict(top="#8C3B3B", bottom="#2F3440", hair=HAIR_BLACK),
                 dict(top="#4F7F5A", bottom="#6B5B4E", shoes=WOOD_DARK, hair=HAIR_BLONDE)],
    "AdultWoman": [dict(top="#C2574A", bottom="#2E3A4F", hair=HAIR_BROWN, shoes=HAIR_BLACK),
                   dict(top="#E2C04A", bottom="#5E4B7A", hair="#C0552E")],
    "YoungMan": [dict(top=RED, bottom="#3E4A61", hair=HAIR_BROWN),
                 dict(top=YELLOW, bottom="#2E2A33", shoes=RED)],
    "YoungWoman": [dict(top=TEAL, bottom=PURPLE, hair=HAIR_BLACK),
                   dict(top=ORANGE, bottom=BLUE_DARK, hair=HAIR_BROWN, shoes=PINK)],
}


def outfit_name(kind, index):
    """The figure name of a kind's outfit: the kind itself for outfit 0."""
    return kind if index == 0 else f"{kind}Outfit{index}"


for _kind, _outfits in OUTFITS.items():
    for _index, _changes in enumerate(_outfits, start=1):
        KINDS[outfit_name(_kind, _index)] = dict(KINDS[_kind], **_changes)

STREET_KINDS = ("OldMan", "OldWoman", "AdultMan", "AdultWoman", "YoungMan", "YoungWoman", "PoliceMen")
PORTRAIT_BACKDROPS = {
    "OldMan": "#E7DCC4", "OldWoman": "#EBD3E1", "AdultMan": "#CFE0F2", "AdultWoman": "#CDEDEA",
    "YoungMan": "#D6EFD3", "YoungWoman": "#FBE0EA", "PoliceMen": "#D3D8EA", "Preacher": "#E2D7F3",
    "Master": "#FBE3C5", "Follower": "#E6DBF6", "Passerby": "#E4E3E8", "Stone": "#D9D7E0",
}


def _shade(colour, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    return f"#{min(r, 255):02X}{min(g, 255):02X}{min(b, 255):02X}"


# ---------------------------------------------------------------------------------------------
# Heads

def _hair_back(kind, hy, facing_front):
    """Hair that lies behind the head (long styles)."""
    k = KINDS[kind]
    hair, style = k["hair"], k["hair_style"]
    out = []
    if style == "bob":
        out.append(path(f"M{CX - 25} {hy + 22} C{CX - 30} {hy - 2} {CX - 26} {hy - 26} {CX} {hy - 26} "
                        f"C{CX + 26} {hy - 26} {CX + 30} {hy - 2} {CX + 25} {hy + 22} Z",
                        fill=hair, stroke=INK, width=3))
    elif style == "ponytail":
        if facing_front:
            tail = (f"M{CX + 18} {hy - 14} C{CX + 36} {hy - 8} {CX + 34} {hy + 22} {CX + 24} {hy + 34} "
                    f"C{CX + 20} {hy + 20} {CX + 16} {hy + 2} {CX + 14} {hy - 10} Z")
        else:
            tail = (f"M{CX - 7} {hy - 6} C{CX - 12} {hy + 14} {CX - 8} {hy + 30} {CX} {hy + 38} "
                    f"C{CX + 8} {hy + 30} {CX + 12} {hy + 14} {CX + 7} {hy - 6} Z")
        out.append(path(tail, fill=hair, stroke=INK, width=3))
        if not facing_front:
            out.append(rect(CX - 8, hy - 8, 16, 6, PINK, 3, stroke=INK, width=2))
    elif style == "bun":
        out.append(circle(CX, hy - HEAD_R - 4, 10, hair, stroke=INK, width=3))
    return out


def _hair_front(kind, hy):
    k = KINDS[kind]
    hair, style = k["hair"], k["hair_style"]
    r = HEAD_R + 1
    if style == "bald":
        # White tufts at the sides only: the bald crown reads as old at any size.
        return [ellipse(CX - r + 2, hy - 2, 6, 10, hair, stroke=INK, width=2.5),
                ellipse(CX + r - 2, hy - 2, 6, 10, hair, stroke=INK, width=2.5)]
    if style == "police":
        return [path(f"M{CX - r - 2} {hy - 6} C{CX - r} {hy - 30} {CX + r} {hy - 30} {CX + r + 2} {hy - 6} Z",
                     fill="#2B3A67", stroke=INK, width=3),
                rect(CX - r - 4, hy - 9, 2 * r + 8, 7, HAIR_BLACK, 3, stroke=INK, width=2.5),
                circle(CX, hy - 17, 4.5, GOLD, stroke=INK, width=2)]
    if style == "cap":
        return [path(f"M{CX - r} {hy - 2} A{r} {r} 0 0 1 {CX + r} {hy - 2} Z", fill=ORANGE, stroke=INK, width=3),
                path(f"M{CX - 4} {hy - 4} L{CX + r + 14} {hy - 4} C{CX + r + 14} {hy + 2} {CX + r} {hy + 3} {CX - 4} {hy + 1} Z",
                     fill=_shade(ORANGE, 0.8), stroke=INK, width=3),
                path(f"M{CX - r + 1} {hy + 2} L{CX - r + 6} {hy - 3} L{CX - r + 3} {hy + 8}", fill=HAIR_BLACK,
                     stroke=INK, width=2)]
    fringe = {
        "side": f"C{CX + r - 2} {hy - 8} {CX + 4} {hy - 16} {CX - 8} {hy - 8} C{CX - 14} {hy - 4} {CX - r + 2} {hy} {CX - r} {hy + 2}",
        "bob": f"C{CX + r - 4} {hy - 6} {CX + 8} {hy - 10} {CX} {hy - 8} C{CX - 8} {hy - 10} {CX - r + 4} {hy - 6} {CX - r} {hy + 4}",
        "bun": f"C{CX + r - 6} {hy - 12} {CX + 6} {hy - 14} {CX} {hy - 12} C{CX - 6} {hy - 14} {CX - r + 6} {hy - 12} {CX - r} {hy}",
        "ponytail": f"C{CX + r - 4} {hy - 10} {CX + 10} {hy - 6} {CX + 2} {hy - 12} C{CX - 6} {hy - 6} {CX - r + 4} {hy - 6} {CX - r} {hy + 2}",
    }[style]
    end = {"side": hy + 2, "bob": hy + 4, "bun": hy, "ponytail": hy + 2}[style]
    return [path(f"M{CX - r} {end} A{r} {r} 0 0 1 {CX + r} {end} {fringe} Z", fill=hair, stroke=INK, width=3)]


def _face(kind, hy, mood):
    k = KINDS[kind]
    out = []
    eye_y = hy + 2
    if mood == "happy":
        for dx in (-8, 8):
            out.append(path(f"M{CX + dx - 4} {eye_y + 1} Q{CX + dx} {eye_y - 5} {CX + dx + 4} {eye_y + 1}",
                            stroke=INK, width=2.5))
        out.append(path(f"M{CX - 8} {hy + 9} Q{CX} {hy + 20} {CX + 8} {hy + 9} Z", fill=RED, stroke=INK, width=2.5))
    else:
        for dx in (-8, 8):
            out.append(ellipse(CX + dx, eye_y, 2.6, 3.4, INK))
            out.append(circle(CX + dx + 0.9, eye_y - 1.2, 0.9, WHITE))
        if mood == "neutral":
            out.append(line([(CX - 5, hy + 12), (CX + 5, hy + 12)], INK, 2.5))
        else:
            out.append(path(f"M{CX - 6} {hy + 10} Q{CX} {hy + 15} {CX + 6} {hy + 10}", stroke=INK, width=2.5))
    out.append(circle(CX - 13, hy + 9, 3.6, PINK, opacity=0.55))
    out.append(circle(CX + 13, hy + 9, 3.6, PINK, opacity=0.55))
    extras = k["extras"]
    if k["age"] == "old":
        out.append(path(f"M{CX - 17} {hy - 4} Q{CX - 14} {hy - 6} {CX - 12} {hy - 4}", stroke=INK, width=1.5))
        out.append(path(f"M{CX + 12} {hy - 4} Q{CX + 14} {hy - 6} {CX + 17} {hy - 4}", stroke=INK, width=1.5))
    if "glasses" in extras:
        out += [circle(CX - 8, eye_y, 6, "none", stroke=INK, width=2), circle(CX + 8, eye_y, 6, "none", stroke=INK, width=2),
                line([(CX - 2, eye_y), (CX + 2, eye_y)], INK, 2)]
    if "moustache" in extras:
        out.append(path(f"M{CX} {hy + 8} C{CX - 4} {hy + 5} {CX - 12} {hy + 7} {CX - 13} {hy + 12} "
                        f"C{CX - 8} {hy + 10} {CX - 3} {hy + 11} {CX} {hy + 9} "
                        f"C{CX + 3} {hy + 11} {CX + 8} {hy + 10} {CX + 13} {hy + 12} "
                        f"C{CX + 12} {hy + 7} {CX + 4} {hy + 5} {CX} {hy + 8} Z", fill=k["hair"], stroke=INK, width=1.5))
    if "beard" in extras:
        out.append(path(f"M{CX - 17} {hy + 6} C{CX - 16} {hy + 30} {CX - 6} {hy + 42} {CX} {hy + 46} "
                        f"C{CX + 6} {hy + 42} {CX + 16} {hy + 30} {CX + 17} {hy + 6} "
                        f"C{CX + 10} {hy + 16} {CX - 10} {hy + 16} {CX - 17} {hy + 6} Z",
                        fill=k["hair"], stroke=INK, width=2.5))
        out.append(path(f"M{CX - 6} {hy + 13} Q{CX} {hy + 17} {CX + 6} {hy + 13}", stroke=INK, width=2))
    return out


def head(kind, hy, facing_front=True, mood="smile"):
    k = KINDS[kind]
    out = _hair_back(kind, hy, facing_front) if facing_front or k["hair_style"] == "bob" else []
    out.append(rect(CX - 6, hy + 14, 12, 14, k["skin"], 3, stroke=INK, width=2.5))  # neck
    out.append(circle(CX, hy, HEAD_R, k["skin"], stroke=INK, width=3))
    if facing_front:
        out += _hair_front(kind, hy)
        out += _face(kind, hy, mood)
    else:
        out += _back_of_head(kind, hy)
    return out


def _back_of_head(kind, hy):
    k = KINDS[kind]
    hair, style = k["hair"], k["hair_style"]
    r = HEAD_R + 1
    if style == "bald":
        return [path(f"M{CX - r} {hy + 2} Q{CX} {hy + 12} {CX + r} {hy + 2} L{CX + r - 3} {hy + 12} "
                     f"Q{CX} {hy + 22} {CX - r + 3} {hy + 12} Z", fill=hair, stroke=INK, width=2.5)]
    out = [circle(CX, hy, r, hair, stroke=INK, width=3)]
    if style in ("police", "cap"):
        colour = "#2B3A67" if style == "police" else ORANGE
        out += [path(f"M{CX - r - 1} {hy - 1} A{r + 1} {r + 1} 0 0 1 {CX + r + 1} {hy - 1} Z", fill=colour,
                     stroke=INK, width=3),
                rect(CX - r - 2, hy - 4, 2 * r + 4, 6, _shade(colour, 0.8), 3, stroke=INK, width=2)]
    elif style in ("ponytail", "bun"):
        out += _hair_back(kind, hy, False)
    else:
        out.append(path(f"M{CX - 6} {hy - r + 4} Q{CX + 2} {hy - 8} {CX + 8} {hy - r + 6}", stroke=_shade(hair, 0.7),
                        width=2))
    return out


# ---------------------------------------------------------------------------------------------
# Bodies

def _limb_points(kind, pose):
    """Hand and foot places for a pose, relative to the body measures."""
    k = KINDS[kind]
    a = AGES[k["age"]]
    sw = 24 if k["sex"] == "m" else 20
    sy, hip, feet = a["shoulder"], a["hip"], a["feet"]
    left_sh, right_sh = (CX - sw + 3, sy + 8), (CX + sw - 3, sy + 8)
    hands = {
        "Stay": [(CX - sw - 6, hip + 4), (CX + sw + 6, hip + 4)],
        "Walking_down": [(CX - sw - 10, hip - 2), (CX + sw + 2, hip - 14)],
        "Walking_up": [(CX - sw - 2, hip - 12), (CX + sw + 10, hip)],
        "Agree": [(CX - sw - 18, sy - 26), (CX + sw + 18, sy - 26)],
    }[pose]
    stride = pose in ("Walking_down", "Walking_up")
    lift = -10 if stride else 0
    feet_at = [(CX - 10 - (4 if stride else 0), feet + lift), (CX + 10 + (2 if stride else 0), feet)]
    if pose == "Walking_up":
        feet_at = [(CX - 10, feet), (CX + 12, feet - 10)]
    return sw, (left_sh, right_sh), hands, feet_at


def _legs(kind, hip, feet_at, waist):
    k = KINDS[kind]
    out = []
    skirt = k.get("skirt")
    colour = k["skin"] if skirt in ("knee", "short") else k["bottom"]
    if skirt == "long":
        colour = k["bottom"]
    width = 10 if skirt in ("knee", "short") else 17
    for fx, fy in feet_at:
        hx = CX + (-9 if fx < CX else 9)
        out += outlined_line([(hx, hip - 4), (fx, fy - 8)], colour, width)
    for fx, fy in feet_at:
        out.append(ellipse(fx + (-3 if fx < CX else 3), fy - 2, 11, 6, k["shoes"], stroke=INK, width=2.5))
    if skirt:
        length = {"short": 34, "knee": 58, "long": 86}[skirt]
        flare = {"short": 26, "knee": 28, "long": 30}[skirt]
        bottom = hip - 10 + length
        out.append(path(f"M{CX - waist} {hip - 12} L{CX + waist} {hip - 12} L{CX + flare} {bottom} "
                        f"Q{CX} {bottom + 6} {CX - flare} {bottom} Z", fill=k["bottom"], stroke=INK, width=3))
        if skirt == "short":
            for dx in (-12, 0, 12):
                out.append(line([(CX + dx * 0.6, hip - 8), (CX + dx, bottom - 2)], _shade(k["bottom"], 0.8), 2))
    else:
        out.append(path(f"M{CX - waist} {hip - 14} L{CX + waist} {hip - 14} L{CX + waist + 1} {hip + 6} "
                        f"L{CX - waist - 1} {hip + 6} Z", fill=k["bottom"], stroke=INK, width=3))
    return out


def _torso(kind, sy, hip, sw, front):
    k = KINDS[kind]
    extras = k["extras"]
    waist = sw - 5
    bottom = hip - 8
    if "coat" in extras:
        bottom = hip + 40
    out = [path(f"M{CX - sw} {sy + 14} Q{CX - sw} {sy} {CX - sw + 12} {sy} L{CX + sw - 12} {sy} "
                f"Q{CX + sw} {sy} {CX + sw} {sy + 14} L{CX + waist + (6 if 'coat' in extras else 0)} {bottom} "
                f"L{CX - waist - (6 if 'coat' in extras else 0)} {bottom} Z", fill=k["top"], stroke=INK, width=3)]
    if "stoop" in extras:
        # A rounded back rises behind the shoulders.
        out.insert(0, path(f"M{CX - sw + 2} {sy + 6} Q{CX} {sy - 14} {CX + sw - 2} {sy + 6} Z",
                           fill=k["top"], stroke=INK, width=3))
    if not front:
        out.append(line([(CX, sy + 6), (CX, bottom - 6)], _shade(k["top"], 0.8), 2.5))
        return out
    if "tie" in extras:
        out += [polygon([(CX - 9, sy), (CX + 9, sy), (CX, sy + 16)], WHITE, stroke=INK, width=2),
                polygon([(CX - 3, sy + 6), (CX + 3, sy + 6), (CX + 5, sy + 40), (CX, sy + 46), (CX - 5, sy + 40)],
                        RED, stroke=INK, width=2),
                line([(CX - 9, sy + 2), (CX - 3, sy + 50)], _shade(k["top"], 0.75), 2.5),
                line([(CX + 9, sy + 2), (CX + 3, sy + 50)], _shade(k["top"], 0.75), 2.5)]
    if "hoodie" in extras:
        out += [path(f"M{CX - 14} {sy + 2} Q{CX} {sy + 16} {CX + 14} {sy + 2}", stroke=_shade(k["top"], 0.7), width=4),
                line([(CX - 5, sy + 10), (CX - 6, sy + 30)], WHITE, 2), line([(CX + 5, sy + 10), (CX + 6, sy + 30)], WHITE, 2),
                rect(CX - 13, sy + 42, 26, 14, _shade(k["top"], 0.85), 5, stroke=INK, width=2)]
    if "necklace" in extras:
        out += [path(f"M{CX - 9} {sy + 1} Q{CX} {sy + 14} {CX + 9} {sy + 1}", stroke=GOLD, width=2),
                circle(CX, sy + 10, 3, GOLD, stroke=INK, width=1.5)]
    if "shawl" in extras:
        out.append(path(f"M{CX - sw} {sy + 10} Q{CX} {sy + 34} {CX + sw} {sy + 10} L{CX + sw - 4} {sy + 2} "
                        f"Q{CX} {sy + 18} {CX - sw + 4} {sy + 2} Z", fill="#E9D8A6", stroke=INK, width=2.5))
    if "scarf" in extras:
        out += [path(f"M{CX - 14} {sy + 2} Q{CX} {sy + 12} {CX + 14} {sy + 2} L{CX + 14} {sy + 9} "
                     f"Q{CX} {sy + 19} {CX - 14} {sy + 9} Z", fill=YELLOW, stroke=INK, width=2.5),
                rect(CX + 4, sy + 10, 8, 22, YELLOW, 3, stroke=INK, width=2.5)]
    if "badge" in extras:
        out += [polygon(star_points(CX - 11, sy + 22, 7, 3), GOLD, stroke=INK, width=1.5),
                line([(CX, sy + 2), (CX, bottom - 4)], _shade(k["top"], 0.7), 2),
                rect(CX - sw + 1, hip - 16, 2 * sw - 2, 7, HAIR_BLACK, 2, stroke=INK, width=2)]
    if "coat" in extras:
        out += [path(f"M{CX - 10} {sy} L{CX} {sy + 22} L{CX + 10} {sy}", fill=WHITE, stroke=INK, width=2.5),
                line([(CX, sy + 22), (CX, bottom - 3)], _shade(k["top"], 0.7), 2.5)]
        out += [circle(CX + 5, sy + 34 + 14 * i, 2.4, GOLD, stroke=INK, width=1) for i in range(4)]
    return out


def _arms(kind, shoulders, hands, sleeve):
    k = KINDS[kind]
    out = []
    for (sx, sy), (hx, hy) in zip(shoulders, hands):
        elbow = ((sx + hx) / 2 + (-4 if hx < CX else 4), (sy + hy) / 2)
        out += outlined_line([(sx, sy), elbow, (hx, hy)], sleeve, 11)
        out.append(circle(hx, hy, 6.5, k["skin"], stroke=INK, width=2.5))
    return out


def _prop(kind, pose, hands, feet_at):
    k = KINDS[kind]
    extras = k["extras"]
    out = []
    if "cane" in extras and pose != "Agree":
        hx, hy = hands[1]
        fy = max(f[1] for f in feet_at)
        out += outlined_line([(hx + 2, hy - 4), (hx + 6, fy)], WOOD, 5)
        out.append(path(f"M{hx - 8} {hy - 2} Q{hx - 6} {hy - 12} {hx + 2} {hy - 6}", stroke=WOOD_DARK, width=5))
    if "shawl" in extras and pose != "Agree":
        hx, hy = hands[0]
        out += [path(f"M{hx - 4} {hy - 2} Q{hx + 2} {hy - 16} {hx + 8} {hy - 2}", stroke=INK, width=2.5),
                rect(hx - 9, hy - 2, 20, 18, "#9C6B4A", 5, stroke=INK, width=2.5)]
    if "book" in extras and pose in ("Stay", "Walking_down"):
        hx, hy = hands[0]
        out += [rect(hx - 12, hy - 16, 20, 26, RED, 3, stroke=INK, width=2.5),
                polygon(star_points(hx - 2, hy - 3, 6, 2.6), GOLD)]
    return out


def figure(kind, pose, lean_extra=0.0):
    """The whole person in a pose: "Stay", "Walking_down", "Walking_up" or "Agree"."""
    k = KINDS[kind]
    a = AGES[k["age"]]
    front = pose != "Walking_up"
    sw, shoulders, hands, feet_at = _limb_points(kind, pose)
    mood = "happy" if pose == "Agree" else "smile"
    body = []
    if not front:
        body += _arms(kind, shoulders, hands, k["top"])
    body += _legs(kind, a["hip"], feet_at, sw - 5)
    body += _torso(kind, a["shoulder"], a["hip"], sw, front)
    body += head(kind, a["head"], front, mood)
    if front:
        body += _arms(kind, shoulders, hands, k["top"])
        body += _prop(kind, pose, hands, feet_at)
    lean = a["lean"] + lean_extra
    transform = f"rotate({lean:.1f} {CX} {GROUND})" if lean else None
    return [shadow_ellipse(CX, GROUND - 4, 34, 7), group(body, transform)]


def street_sprite(kind, pose=None):
    svg = Svg(128, 256)
    svg.add(figure(kind, pose or "Stay"))
    return svg


def close_figure(kind, pose, scale=1.5):
    """A street figure drawn larger, for scenes that show a speaker close up: the same drawing,
    so the person is the one met in the street, but sharp at the size shown."""
    svg = Svg(round(128 * scale), round(256 * scale))
    svg.add(group(figure(kind, pose), f"scale({scale})"))
    return svg


# ---------------------------------------------------------------------------------------------
# The preacher's own gestures

def _preacher_gesture(index):
    k = KINDS["Preacher"]
    a = AGES["adult"]
    sw, shoulders, _, feet_at = _limb_points("Preacher", "Stay")
    sy, hip = a["shoulder"], a["hip"]
    hands = [
        [(CX - sw - 6, hip + 4), (CX + sw + 8, sy - 40)],          # one hand up: a point made
        [(CX - sw - 30, sy + 4), (CX + sw + 30, sy + 4)],          # arms open to the crowd
        [(CX - sw - 16, sy - 30), (CX + sw + 16, sy - 30)],        # both hands up: cheering
    ][index]
    body = _legs("Preacher", hip, feet_at, sw - 5)
    body += _torso("Preacher", sy, hip, sw, True)
    body += head("Preacher", a["head"], True, "happy" if index == 2 else "smile")
    body += _arms("Preacher", shoulders, hands, k["top"])
    if index == 0:
        hx, hy = hands[1]
        body += outlined_line([(hx, hy), (hx, hy - 12)], k["skin"], 4)
    if index != 1:
        body += _prop("Preacher", "Stay", hands, feet_at)
    return [shadow_ellipse(CX, GROUND - 4, 34, 7), group(body)]


def preacher_sprite(index):
    svg = Svg(128, 256)
    svg.add(_preacher_gesture(index))
    return svg


# ---------------------------------------------------------------------------------------------
# Portraits and icons

def portrait(kind, size=256, mood="smile"):
    """Head and shoulders in a rounded frame in the kind's colour; the frame is drawn last so the
    shoulders end cleanly at its bottom edge."""
    svg = Svg(size, size)
    s = size / 256.0
    inset, radius = 4 * s, 40 * s
    svg.add(rect(inset, inset, size - 2 * inset, size - 2 * inset, PORTRAIT_BACKDROPS[kind], radius))
    svg.add(circle(128 * s, 236 * s, 110 * s, WHITE, opacity=0.35))
    k = KINDS[kind]
    a = AGES[k["age"]]
    sw = _limb_points(kind, "Stay")[0]
    bust = _torso(kind, a["shoulder"], a["hip"], sw, True)
    bust += head(kind, a["head"], True, mood)
    scale = 3.0 * s
    tx, ty = 128 * s - CX * scale, 104 * s - a["head"] * scale
    svg.add(group(bust, f"translate({tx:.1f} {ty:.1f}) scale({scale:.2f})"))
    svg.add(rect(inset, inset, size - 2 * inset, size - 2 * inset, "none", radius, stroke=INK, width=8 * s))
    return svg


def kind_icon(kind):
    return portrait(kind, 128)


def face_texture(kind, smiling):
    """The face material's picture: the head alone, calm or smiling."""
    svg = Svg(128, 128)
    hy = AGES[KINDS[kind]["age"]]["head"]
    svg.add(group(head(kind, hy, True, "happy" if smiling else "smile"), f"translate(0 {64 - hy}) translate(64 64) scale(2.2) translate(-64 -64)"))
    return svg


def preacher_on_soapbox(crate):
    """The title picture: the preacher on his crate, arms open to the street."""
    svg = Svg(300, 420)
    svg.add(group(crate, "translate(30 300) scale(1.25 0.95)"))
    svg.add(group(_preacher_gesture(1), "translate(70 26) scale(1.25)"))
    return svg


# ---------------------------------------------------------------------------------------------
# A follower lost in zeal: the consultation shows it as a horned shadow of itself

MONSTER_LEANS = {"Stay": 0.0, "Agree": 0.0, "WalkLeft": -8.0, "WalkRight": 8.0}


def monster_figure(pose):
    """Hooded, horned and glowing-eyed, in the outlines and shading of the street figures; the
    walks lean it towards where it goes, the nod lowers the head."""
    lean = MONSTER_LEANS.get(pose, 0.0)
    nod = 6 if pose == "Agree" else 0
    robe = "#4B2E63"
    robe_dark = _shade(robe, 0.72)
    body = [
        # Tail behind the robe.
        path(f"M{CX + 20} 214 C{CX + 52} 206 {CX + 58} 178 {CX + 46} 160", stroke=INK, width=9),
        path(f"M{CX + 20} 214 C{CX + 52} 206 {CX + 58} 178 {CX + 46} 160", stroke=robe_dark, width=5),
        polygon([(CX + 38, 160), (CX + 54, 150), (CX + 52, 168)], RED, stroke=INK, width=3),
        # Robe from the shoulders to the ground, its hem ragged.
        path(f"M{CX - 26} 110 L{CX - 40} 236 L{CX - 24} 228 L{CX - 10} 240 L{CX + 4} 228 L{CX + 18} 240 "
             f"L{CX + 30} 228 L{CX + 40} 236 L{CX + 26} 110 Z", fill=robe, stroke=INK, width=4),
        path(f"M{CX} 116 L{CX - 4} 232", stroke=robe_dark, width=4),
        # Claws out of the sleeves.
        circle(CX - 34, 176, 9, "#7C5A96", stroke=INK, width=3),
        circle(CX + 34, 176, 9, "#7C5A96", stroke=INK, width=3),
    ]
    hy = 84 + nod
    hood = [
        polygon([(CX - 20, hy - 14), (CX - 36, hy - 46), (CX - 10, hy - 24)], "#E8E0D0", stroke=INK, width=3),
        polygon([(CX + 20, hy - 14), (CX + 36, hy - 46), (CX + 10, hy - 24)], "#E8E0D0", stroke=INK, width=3),
        circle(CX, hy, HEAD_R + 6, robe, stroke=INK, width=4),
        ellipse(CX, hy + 4, HEAD_R - 2, HEAD_R - 6, "#1E1428"),
        ellipse(CX - 8, hy + 2, 5, 3, "#FF4D3D"),
        ellipse(CX + 8, hy + 2, 5, 3, "#FF4D3D"),
        path(f"M{CX - 7} {hy + 12} Q{CX} {hy + 16} {CX + 7} {hy + 12}", stroke="#FF4D3D", width=2),
    ]
    figure_group = group(body + hood, f"rotate({lean:g} {CX} {GROUND})")
    return [shadow_ellipse(CX, GROUND - 4, 38, 8), figure_group]


def monster_sprite(pose="Stay"):
    svg = Svg(128, 256)
    svg.add(monster_figure(pose))
    return svg
