#!/usr/bin/env python3
"""Writes every sprite of the game as SVG into resources/sprites/.

A sprite name maps to resources/sprites/<name>.svg; a "/" in a name is a folder. Street
figures have one picture per animation state ("Street/OldMan_Walking_down"), which the window
draws in place of "Street/OldMan" while that state plays. The output is the same on every run;
SVGs that the catalogue no longer names are removed.

    python3 tools/art/make_sprites.py [--out DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import crosspromo  # noqa: E402
import bookshelf  # noqa: E402
import icons  # noqa: E402
import logo  # noqa: E402
import people  # noqa: E402
import room  # noqa: E402
import skills  # noqa: E402
import ui  # noqa: E402
from svgkit import CREAM, GOLD, GREEN, PURPLE, PURPLE_DARK, RED, RED_DARK, BLUE, BLUE_DARK, ORANGE  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIGURE_STATES = ("Walking_down", "Walking_up", "Stay", "Agree")
EMOJI = ("Happy", "Sad", "Normal", "Love", "Angry", "Surprised")
BONUS_ICONS = ("AddFollowers", "AddMoney", "TrafficTicket", "AddTime")
GUIDES = ("Arrow_Pessenger", "Arrow_Strategy", "Arrow_Collect", "StartEnterDuelSignal", "HoldOption")
SYMBOLS = ("Money", "Follower", "Clock", "Pause", "Play", "Settings", "Calendar", "Dictionary", "Upload",
           "Achievement", "Lock", "Check", "Question", "Sound", "Store", "Share", "Trade", "Heart", "Star", "Religion")
TRAVEL = ("Walk", "Bus", "Train", "Home", "Cafe", "Hotel")
STORES = ("GooglePlay", "AppStore", "WindowsStore", "WebGLStore")
FURNITURE = ("Bed", "BookShelf", "Computer", "Wardrobe", "Niche", "Notebook", "Trader", "Door", "Highlight")


def table_keys(name):
    """First cells of a packaged table below its header row."""
    with open(os.path.join(REPO, "resources", name + ".tsv"), encoding="utf-8") as table:
        rows = [line.split("\t")[0].strip() for line in table.read().splitlines()[1:]]
    return [key for key in rows if key]


def catalogue():
    sprites = {}

    # Street figures: the plain texture and one picture per animation state.
    for kind in people.STREET_KINDS + ("Preacher", "Stone"):
        sprites[f"Street/{kind}"] = people.street_sprite(kind, "Stay")
        for state in FIGURE_STATES:
            sprites[f"Street/{kind}_{state}"] = people.street_sprite(kind, state)
    # The passers-by's further outfits, in the same poses.
    for kind, outfits in people.OUTFITS.items():
        for index in range(1, len(outfits) + 1):
            name = people.outfit_name(kind, index)
            sprites[f"Street/{name}"] = people.street_sprite(name, "Stay")
            for state in FIGURE_STATES:
                sprites[f"Street/{name}_{state}"] = people.street_sprite(name, state)
    for index in range(3):
        sprites[f"Street/Preacher_Agree{index}"] = people.preacher_sprite(index)
    # A follower lost in zeal, as the consultation shows it, in its walks and its nod.
    sprites["Street/Monster"] = people.monster_sprite("Stay")
    for state in ("WalkLeft", "WalkRight", "Agree"):
        sprites[f"Street/Monster_{state}"] = people.monster_sprite(state)
    # The questionnaire's two speakers, close up.
    for kind in ("Preacher", "YoungWoman"):
        sprites[f"Figures/{kind}"] = people.close_figure(kind, "Stay")
    sprites["Street/SoapBoxCrate"] = room.crate_texture()
    sprites["Street/Road"] = room.road_texture()
    sprites["Street/Pavement"] = room.pavement_texture()
    sprites["Street/Building"] = room.building_texture()
    for index in (1, 2, 3):
        sprites[f"Street/Building{index}"] = room.building_texture(index)
    sprites["Street/Lamp"] = room.lamp_texture()
    sprites["Street/Sky"] = room.sky_texture()
    # Face textures of the passers-by's face material: calm, and smiling once won over.
    for kind in people.STREET_KINDS:
        sprites[f"Street/{kind}Face"] = people.face_texture(kind, False)
        sprites[f"Street/{kind}Smile"] = people.face_texture(kind, True)

    # Portraits of everyone, and the kind icons named after the kinds.
    for kind in people.PORTRAIT_BACKDROPS:
        sprites[f"Portraits/{kind}"] = people.portrait(kind)
    for kind in people.STREET_KINDS:
        sprites[kind] = people.kind_icon(kind)

    # Effects over the street, and the coin.
    sprites["Effects/Heart"] = icons.heart_effect()
    sprites["Effects/Crow"] = icons.crow_effect()
    sprites["Effects/Surprise"] = icons.surprise_effect()
    sprites["Effects/Flames"] = icons.flames_effect()
    sprites["Effects/Stars"] = icons.stars_effect()
    sprites["Effects/Skull"] = icons.skull_effect()
    sprites["Coin"] = icons.coin()

    for mood in EMOJI:
        sprites[f"emoji_{mood}"] = icons.emoji(mood)
    for char in icons.DIGIT_STROKES:
        sprites[char] = icons.digit(char)
    # Bonus icons over a passer-by, by the bonus they give.
    for name in BONUS_ICONS:
        sprites[f"Interactive/{name}"] = icons.bonus_icon(name)
    sprites["UI/BonusBubble"] = ui.bonus_bubble()
    for name in GUIDES:
        sprites[name] = icons.guide(name)
    for name in SYMBOLS:
        sprites[f"UI/Icon{name}"] = icons.symbol_icon(name)
    for name in TRAVEL:
        sprites[f"UI/Icon{name}"] = icons.travel_icon(name)
    sprites["UI/CalanderBadge"] = icons.symbol_icon("Calendar")
    for level in (2, 3, 4):
        sprites[f"ReligionLevelSprite_{level}"] = icons.religion_level(level)
    sprites["Electricity"] = icons.electricity()

    # Interface pieces.
    sprites["UI/PanelRound"] = ui.panel()
    sprites["UI/PanelInset"] = ui.inset_panel()
    sprites["UI/PanelDark"] = ui.dark_panel()
    sprites["UI/DialogFrame"] = ui.panel(edge=GOLD)
    sprites["UI/MessageBar"] = ui.message_bar()
    sprites["UI/TapHint"] = ui.tap_hint()
    sprites["UI/CounterPanel"] = ui.message_bar()
    sprites["UI/LoadingSpinner"] = ui.spinner()
    sprites["UI/GameLogo"] = logo.game_logo()
    for colour in ui.BUTTON_COLOURS:
        sprites[f"UI/Button{colour}"] = ui.button(colour, "Normal")
        sprites[f"UI/Button{colour}_Pressed"] = ui.button(colour, "Pressed")
    sprites["UI/ButtonDisabled"] = ui.button("Blue", "Disabled")
    sprites["UI/ButtonHelp"] = ui.round_button(ORANGE, ui.question_symbol())
    sprites["UI/ButtonPause"] = ui.round_button(BLUE, ui.pause_symbol())
    sprites["UI/ButtonReplay"] = ui.round_button(PURPLE, ui.replay_symbol())
    sprites["UI/OptionButton"] = ui.option_card()
    sprites["UI/OptionTray"] = ui.dark_panel()
    sprites["UI/SingleAnswerTrack"] = ui.track()
    sprites["UI/SlideHandle"] = ui.white_square()
    sprites["UI/DuelHeader"] = ui.panel(fill="#7A2E3A", edge=GOLD)
    sprites["UI/DuelBackdrop"] = ui.duel_backdrop()
    sprites["UI/DuelOffer"] = ui.button("Red", "Normal")
    sprites["UI/PreacherRing"] = ui.spotlight_ring()
    sprites["UI/HeaderBar"] = ui.header_bar()
    sprites["UI/Back"] = ui.round_button(BLUE, ui.back_symbol())
    sprites["UI/Close"] = ui.round_button(RED, ui.cross_symbol())
    sprites["UI/Confirm"] = ui.round_button(GREEN, ui.check_symbol())
    sprites["UI/ArrowLeft"] = ui.round_button(ORANGE, ui.arrow_symbol("left"))
    sprites["UI/ArrowRight"] = ui.round_button(ORANGE, ui.arrow_symbol("right"))
    sprites["UI/CancelButton"] = ui.button("Red", "Normal")
    sprites["UI/ButtonDelete"] = ui.round_button(RED, ui.trash_symbol())
    sprites["UI/ConfirmPanel"] = ui.warning_panel()
    sprites["UI/IconWarning"] = ui.warning_sign()
    for store in STORES:
        sprites[f"UI/Badge{store}"] = ui.store_badge(ui.store_symbol(store))
    sprites["UI/StartButton"] = ui.button("Green", "Normal", 256, 96)
    sprites["UI/StoreButton"] = ui.button("Purple", "Normal")
    sprites["UI/ProgressBack"] = ui.progress_back()
    sprites["UI/ProgressFill"] = ui.progress_fill()
    sprites["UI/ProgressFillGold"] = ui.progress_fill(GOLD)
    sprites["UI/ProgressFillPurple"] = ui.progress_fill(PURPLE)
    sprites["UI/SliderThumb"] = ui.slider_thumb()
    sprites["UI/ToggleOn"] = ui.toggle(True)
    sprites["UI/ToggleOff"] = ui.toggle(False)
    sprites["UI/Checkmark"] = ui.checkmark()
    sprites["UI/Tab"] = ui.tab(False)
    sprites["UI/Tab_Select"] = ui.tab(True)
    sprites["UI/MoneyBackground"] = ui.pill(icons.coin_symbol(64, 64, 30))
    sprites["UI/TimeBackground"] = ui.pill(icons.clock_symbol(64, 64, 30))
    sprites["UI/FollowerBackground"] = ui.pill(icons.person_symbol(PURPLE, 64, 62, 0.9))
    sprites["UI/Shade"] = ui.block_sprite()
    sprites["UI/White"] = ui.white_square()
    sprites["UI/Frame"] = ui.frame()
    sprites["UI/Divider"] = ui.divider()
    sprites["DialogBubble1Left"] = ui.dialog_bubble("Left")
    sprites["DialogBubble1Right"] = ui.dialog_bubble("Right")
    sprites["Banners/Ribbon"] = ui.ribbon(RED, RED_DARK)
    sprites["Banners/Victory"] = ui.ribbon(GOLD, "#C98F1E", stars=3)
    sprites["Banners/Duel"] = ui.ribbon(ORANGE, "#C77A2A", stars=1)
    sprites["Banners/LevelUp"] = ui.ribbon(PURPLE, PURPLE_DARK, stars=2)
    sprites["Banners/Skill"] = ui.ribbon(BLUE, BLUE_DARK)
    sprites["Banners/Success"] = ui.ribbon(GREEN, "#3E8E46", stars=1)
    sprites["SkillBanner"] = ui.row_banner(False)
    sprites["SkillBanner_Select"] = ui.row_banner(True)
    # The study list's rows at the desk.
    sprites["CourseBanner"] = ui.row_banner(False)
    sprites["CourseBanner_Select"] = ui.row_banner(True)
    # The session's skill button, its name plate and the banner that announces a skill.
    for folder in ("UI", "SoapBox"):
        sprites[f"{folder}/SkillBanner"] = ui.sliced_banner(PURPLE, PURPLE_DARK)
    sprites["UI/SkillButtonRound"] = skills.skill_button(False)
    sprites["SoapBox/SkillButton"] = skills.skill_button(False)
    sprites["UI/SkillButtonActive"] = skills.skill_button(True)
    sprites["SoapBox/SkillButtonActive"] = skills.skill_button(True)
    sprites["UI/SkillNamePlate"] = ui.message_bar()
    sprites["SoapBox/SkillNameBackground"] = ui.message_bar()

    # The room and what is in it.
    for name in room.ROOM_ITEMS:
        sprites[name] = room.room_item(name)
    sprites["Wardrobe_open"] = room.open_wardrobe_door()
    for name in FURNITURE:
        sprites[f"Room/{name}"] = room.furniture(name)
    sprites["ForbiddenMark"] = room.furniture("ForbiddenMark")
    for index in range(1, len(bookshelf.SHELF_BOOK_COLOURS) + 1):
        sprites[f"Room/ShelfBook{index}"] = bookshelf.shelf_book(index)
    sprites["Room/ShelfTrophy"] = bookshelf.shelf_trophy()
    for key in table_keys("StudySetting"):
        sprites[f"Study/{key}"] = room.study_item(key)
    for key in table_keys("SkillSetting"):
        sprites[f"Skills/{key}"] = skills.skill_icon(key)

    # Cross-promotion pieces.
    sprites["ShockElephant"] = icons.elephant()
    sprites["Bard"] = icons.bard()
    sprites["Bun"] = icons.bun()
    sprites["Emerald"] = icons.emerald()
    sprites["CrossPromo/Rope"] = crosspromo.rope()

    # Whole-screen pictures.
    sprites["Backgrounds/Street"] = room.street_background()
    sprites["Backgrounds/Room"] = room.room_background()
    sprites["Backgrounds/Cafe"] = room.cafe_background()
    sprites["Backgrounds/Hotel"] = room.hotel_background()
    sprites["Backgrounds/Title"] = room.title_background()
    sprites["Backgrounds/Closed"] = room.closed_background()
    sprites["Backgrounds/TugOfWar"] = crosspromo.tug_of_war_background()
    sprites["UI/TitleBackgroundStreet"] = room.dusk_street_background()
    sprites["UI/TitlePreacherOnSoapbox"] = people.preacher_on_soapbox(room.soapbox_crate_shapes())
    sprites["UI/DownloadBackground"] = room.download_background()
    sprites["UI/SplashBackground"] = room.splash_background()
    return sprites


def write_all(out_dir):
    sprites = catalogue()
    written = set()
    total = 0
    for name, svg in sorted(sprites.items()):
        target = os.path.join(out_dir, name + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = svg.text()
        with open(target, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
        written.add(os.path.normpath(target))
        total += len(text.encode("utf-8"))
    removed = 0
    for folder, _, files in os.walk(out_dir):
        for file in files:
            full = os.path.normpath(os.path.join(folder, file))
            if file.endswith(".svg") and full not in written:
                os.remove(full)
                removed += 1
    print(f"{len(sprites)} sprites, {total / 1024:.0f} KiB, {removed} stale removed, in {out_dir}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "resources", "sprites"))
    args = parser.parse_args()
    write_all(args.out)


if __name__ == "__main__":
    main()
