#!/usr/bin/env python3
"""Writes the three training packages: the exercises (`uebungenpaket`), the
training units (`trainingseinheiten_paket.txt`) and the weekly training plans
(`trainingsplan_paket.txt`).

Exercise names and unit names are made as the program makes them: the main
category, a random part of eight capitals (from a generator with a fixed seed)
and, for exercises, the three ratings. Units refer to exercises and plans to
units by these names.

Drawing elements are given as fractions of the drawing box. The pitch kinds put
their lines at fixed fractions:
  ganz     touch and goal lines 0.07..0.93 x 0.05..0.95, goals left and right at
           y 0.5, halfway line x 0.5;
  halb     lines 0.05..0.95 x 0.05..0.9, the goal at the top centre (0.5, 0.05),
           penalty area 0.3..0.7 x 0.05..0.3, halfway line y 0.9;
  viertel  a corner: goal line at the top (y 0.05), the touch line right
           (x 0.95), the goal area 0.01..0.3 x 0.05..0.2 and the penalty area
           0.01..0.62 x 0.05..0.5 open to the left.

usage: make_training.py [output folder]
"""

import os
import random
import sys

import checks
from names import unique_random_part
from records import EMPTY, RecordFile, write_file

SEED = 20240517
NO_CATEGORY = checks.NO_CATEGORY
LABEL = "[Text]"  # the label the editor stores for point elements other than texts


# --- drawing elements ------------------------------------------------------------

def point(kind, colour, x, y, label=LABEL):
    return (kind, colour, x, y, EMPTY, EMPTY, label)


def path(kind, colour, x1, y1, x2, y2):
    return (kind, colour, x1, y1, x2, y2, EMPTY)


def S(colour, x, y):
    return point("Spieler", colour, x, y)


def T(x, y):
    return point("Trainer", "Rot", x, y)


def POLE(x, y):
    return point("Stange", "Rot", x, y)


def CONE(x, y):
    return point("Hütchen", "Orange", x, y)


def MARK(colour, x, y):
    return point("Markierung", colour, x, y)


def FLAG(x, y):
    return point("Fahne", "Gelb", x, y)


def BALL(x, y):
    return point("Ball", "Rot", x, y)


def TXT(x, y, text):
    return point("Text", "Rot", x, y, text)


def GOAL(x, y):
    return point("Tor - gross", "Rot", x, y)


def GOAL2(x, y):
    return point("Tor - gross2", "Rot", x, y)


def MINI(x, y):
    return point("Tor - klein", "Rot", x, y)


def PASS(colour, x1, y1, x2, y2):
    return path("Passweg", colour, x1, y1, x2, y2)


def RUN(colour, x1, y1, x2, y2):
    return path("Laufweg", colour, x1, y1, x2, y2)


def SPRINT(colour, x1, y1, x2, y2):
    return path("Sprint", colour, x1, y1, x2, y2)


def DRIB(colour, x1, y1, x2, y2):
    return path("Dribbling", colour, x1, y1, x2, y2)


def lines(*parts):
    """A description of several lines (stored with CR LF inside the text)."""
    return "\n".join(parts)


# --- exercises -------------------------------------------------------------------
# key: (main category, pitch, (intensity, extent, fun), five categories,
#       description, elements)

EXERCISES = {}


def exercise(key, main, pitch, ratings, categories, description, elements):
    assert key not in EXERCISES
    EXERCISES[key] = dict(main=main, pitch=pitch, ratings=ratings,
                          categories=categories, description=description,
                          elements=elements)


exercise(
    "passquadrat", "Aufwaermen", "halb", (4, 4, 6),
    ["Auflockerung", "Passen", "Technik", "Grundlagenausdauer", "Antizipation"],
    lines(
        "Passquadrat mit Nachlaufen",
        "Aufbau: Vier Hütchen bilden ein Quadrat mit etwa 15 m Seitenlänge. An jedem "
        "Hütchen stehen zwei bis drei Spieler, an Hütchen A liegt der Ball.",
        "Ablauf: Flachpass zum nächsten Hütchen, der Passgeber läuft seinem Ball "
        "hinterher und stellt sich dort hinten an. Nach zwei Minuten die Richtung "
        "wechseln.",
        "Coaching: Mit der Innenseite spielen, offen zum Feld annehmen, den Ball in "
        "den starken Fuß des Mitspielers passen.",
        "Variation: Zwei Bälle gleichzeitig im Umlauf, später nur Direktspiel."),
    [
        CONE(0.3, 0.4), CONE(0.7, 0.4), CONE(0.7, 0.75), CONE(0.3, 0.75),
        S("Blau", 0.26, 0.36), S("Blau", 0.22, 0.36), S("Blau", 0.74, 0.36),
        S("Blau", 0.74, 0.79), S("Blau", 0.26, 0.79), BALL(0.3, 0.44),
        PASS("Blau", 0.28, 0.38, 0.71, 0.38), PASS("Blau", 0.74, 0.41, 0.74, 0.74),
        PASS("Blau", 0.72, 0.79, 0.29, 0.79), PASS("Blau", 0.26, 0.76, 0.26, 0.43),
        RUN("Blau", 0.3, 0.32, 0.68, 0.32), RUN("Blau", 0.79, 0.42, 0.79, 0.72),
        RUN("Blau", 0.7, 0.84, 0.32, 0.84), RUN("Blau", 0.2, 0.76, 0.2, 0.44),
        TXT(0.32, 0.45, "A"), TXT(0.64, 0.45, "B"), TXT(0.64, 0.68, "C"),
        TXT(0.32, 0.68, "D"), T(0.5, 0.58),
    ])

exercise(
    "fahrtspiel", "Ausdauer", "ganz", (7, 8, 3),
    ["Grundlagenausdauer", "Schnelligkeit", "Schnellkraft", "Auflockerung", NO_CATEGORY],
    lines(
        "Fahrtspiel rund um den Platz",
        "Aufbau: Fahnen an den vier Eckpunkten des Spielfelds. Die Mannschaft läuft "
        "in Gruppen zu dritt.",
        "Ablauf: Auf der oberen Seitenlinie Tempolauf mit etwa 80 Prozent, auf den "
        "Torlinien lockerer Trab, auf der unteren Seitenlinie lockeres Laufen. Vier "
        "Runden, dann zwei Minuten Gehpause; drei Durchgänge.",
        "Coaching: Das Tempo bestimmt die Gruppe, niemand lässt abreißen. Auf "
        "aufrechte Haltung und ruhige Atmung achten.",
        "Variation: In der Vorbereitung eine vierte Runde je Durchgang."),
    [
        FLAG(0.08, 0.07), FLAG(0.92, 0.07), FLAG(0.92, 0.95), FLAG(0.08, 0.95),
        TXT(0.14, 0.14, "START"),
        S("Grün", 0.16, 0.25), S("Grün", 0.2, 0.25), S("Grün", 0.24, 0.25),
        SPRINT("Grün", 0.11, 0.1, 0.89, 0.1), RUN("Grün", 0.89, 0.14, 0.89, 0.88),
        RUN("Grün", 0.89, 0.92, 0.11, 0.92), RUN("Grün", 0.11, 0.88, 0.11, 0.14),
        TXT(0.45, 0.13, "Tempo"), TXT(0.8, 0.5, "Trab"), TXT(0.45, 0.86, "locker"),
        T(0.5, 0.5),
    ])

exercise(
    "brennball", "Daddeln", "halb", (5, 4, 10),
    ["Fussballfremd", "Auflockerung", "Schnelligkeit", "Antizipation", "Passen"],
    lines(
        "Fußball-Brennball",
        "Aufbau: Drei Laufmale (Hütchen 1 bis 3) und ein Abschlagmal unten in der "
        "Mitte, das Brennmal in der Mitte des Feldes. Zwei Mannschaften: die "
        "Läufer (Rot) und die Feldspieler (Gelb).",
        "Ablauf: Der Läufer schießt den Ball ins Feld und läuft über die Male. Die "
        "Feldspieler holen den Ball und passen ihn zum Brennmal. Wer beim Stoppen am "
        "Brennmal zwischen zwei Malen steht, ist verbrannt. Ein ganzer Lauf bringt "
        "einen Punkt. Nach fünf Verbrannten wird gewechselt.",
        "Coaching: Als Feldspieler früh anbieten und genau passen, als Läufer den "
        "Abschlag flach und platziert spielen.",
        "Variation: Nur Pässe mit dem schwachen Fuß zählen."),
    [
        CONE(0.5, 0.8), CONE(0.15, 0.45), CONE(0.5, 0.2), CONE(0.85, 0.45),
        TXT(0.1, 0.45, "1"), TXT(0.45, 0.17, "2"), TXT(0.9, 0.45, "3"),
        MARK("Rot", 0.5, 0.5), TXT(0.53, 0.52, "Brennmal"),
        S("Rot", 0.46, 0.84), S("Rot", 0.4, 0.87), S("Rot", 0.34, 0.87),
        BALL(0.54, 0.8),
        S("Gelb", 0.3, 0.3), S("Gelb", 0.7, 0.3), S("Gelb", 0.35, 0.62),
        S("Gelb", 0.65, 0.64), S("Gelb", 0.5, 0.38),
        PASS("Rot", 0.52, 0.78, 0.69, 0.34), PASS("Gelb", 0.69, 0.32, 0.52, 0.48),
        RUN("Rot", 0.47, 0.8, 0.18, 0.48), RUN("Rot", 0.17, 0.42, 0.47, 0.22),
        RUN("Rot", 0.53, 0.22, 0.83, 0.42), RUN("Rot", 0.83, 0.48, 0.55, 0.78),
    ])

exercise(
    "flanke", "Flanken", "viertel", (6, 5, 7),
    ["Flanken", "Kopfball", "Abschluss", "Technik", "Schnelligkeit"],
    lines(
        "Flanke nach Tempodribbling auf dem Flügel",
        "Aufbau: Der Flügelspieler startet an der Seitenlinie etwa 35 m vor dem Tor, "
        "eine Stange steht als passiver Gegenspieler. Zwei Angreifer warten zentral "
        "vor dem Strafraum, der Torwart im Tor.",
        "Ablauf: Tempodribbling an der Stange vorbei bis zur Grundlinie, Flanke in "
        "den Strafraum. Angreifer A läuft zum ersten Pfosten, Angreifer B in den "
        "Rückraum zum zweiten Pfosten.",
        "Coaching: Flanke vor der Grundlinie schlagen, nicht auf den Torwart. Die "
        "Angreifer starten erst, wenn der Flügelspieler den Kopf hebt.",
        "Variation: Ein Verteidiger kommt dazu, dann zwei gegen eins im Strafraum."),
    [
        GOAL2(0.13, 0.11), S("Gelb", 0.13, 0.15),
        CONE(0.9, 0.78), S("Blau", 0.86, 0.72), BALL(0.88, 0.68),
        POLE(0.84, 0.46),
        DRIB("Blau", 0.87, 0.66, 0.88, 0.24), PASS("Blau", 0.86, 0.21, 0.2, 0.26),
        S("Blau", 0.45, 0.62), S("Blau", 0.2, 0.6),
        RUN("Blau", 0.45, 0.58, 0.26, 0.3), SPRINT("Blau", 0.2, 0.56, 0.1, 0.24),
        TXT(0.48, 0.64, "A"), TXT(0.23, 0.62, "B"),
    ])

exercise(
    "viererkette", "Formationen", "ganz", (5, 6, 4),
    ["Taktik", "Antizipation", "Zweikampf", "Passen", "Abschlussspiel"],
    lines(
        "Viererkette verschiebt ballorientiert",
        "Aufbau: Die Viererkette (Blau) steht vor dem eigenen Tor, vier Angreifer "
        "(Rot) verteilen sich über die Breite des Feldes, der Trainer gibt die Bälle.",
        "Ablauf: Die Angreifer passen sich den Ball zu, ohne anzugreifen. Die Kette "
        "verschiebt mit jedem Pass zur Ballseite, der ballnahe Verteidiger attackiert, "
        "die anderen sichern nach innen ab. Auf Zuruf des Trainers greifen die "
        "Angreifer an und spielen auf das Tor.",
        "Coaching: Abstand zwischen den Verteidigern höchstens 10 bis 15 m, ballferne "
        "Außenverteidiger rücken ein. Kommunikation in der Kette.",
        "Variation: Ein Sechser vor der Kette dazu."),
    [
        MINI(0.1, 0.52), S("Gelb", 0.14, 0.5),
        S("Blau", 0.26, 0.22), S("Blau", 0.24, 0.41), S("Blau", 0.24, 0.6),
        S("Blau", 0.26, 0.79),
        RUN("Blau", 0.26, 0.19, 0.3, 0.12), RUN("Blau", 0.24, 0.38, 0.26, 0.27),
        RUN("Blau", 0.24, 0.57, 0.25, 0.45), RUN("Blau", 0.26, 0.76, 0.25, 0.63),
        S("Rot", 0.46, 0.14), BALL(0.48, 0.18), S("Rot", 0.5, 0.4),
        S("Rot", 0.46, 0.68), S("Rot", 0.5, 0.86),
        PASS("Rot", 0.5, 0.37, 0.47, 0.2),
        MARK("Orange", 0.36, 0.33), MARK("Orange", 0.36, 0.5), MARK("Orange", 0.36, 0.67),
        TXT(0.3, 0.07, "Ballseite"), T(0.5, 0.97),
    ])

exercise(
    "rondo", "Gruppen", "halb", (6, 5, 8),
    ["Passen", "Technik", "Antizipation", "Zweikampf", "Auflockerung"],
    lines(
        "4 gegen 2 im Rondo",
        "Aufbau: Ein Feld von 12 x 12 m. Vier Spieler (Blau) an den Seiten, zwei "
        "Spieler (Rot) in der Mitte.",
        "Ablauf: Die Außenspieler halten den Ball mit höchstens zwei Kontakten in den "
        "eigenen Reihen. Erobert ein Mittelspieler den Ball, wechselt er mit dem "
        "Spieler, der den Fehler gemacht hat. Zehn Pässe in Folge geben einen Punkt.",
        "Coaching: Immer zwei Anspielstationen schaffen, Pässe zwischen den beiden "
        "Verteidigern hindurch spielen. Die Verteidiger laufen gemeinsam an und "
        "schneiden Passwege ab.",
        "Variation: Nur ein Kontakt; Feld verkleinern."),
    [
        CONE(0.3, 0.35), CONE(0.7, 0.35), CONE(0.7, 0.75), CONE(0.3, 0.75),
        S("Blau", 0.5, 0.31), S("Blau", 0.74, 0.55), S("Blau", 0.5, 0.79),
        S("Blau", 0.26, 0.55), BALL(0.53, 0.33),
        S("Rot", 0.45, 0.5), S("Rot", 0.57, 0.61),
        PASS("Blau", 0.52, 0.33, 0.72, 0.52), PASS("Blau", 0.72, 0.58, 0.53, 0.77),
        PASS("Blau", 0.48, 0.77, 0.28, 0.58),
        SPRINT("Rot", 0.45, 0.53, 0.33, 0.58), RUN("Rot", 0.57, 0.58, 0.66, 0.5),
    ])

exercise(
    "kopfballduell", "Kopfball", "halb", (5, 4, 7),
    ["Kopfball", "Schnellkraft", "Technik", "Zweikampf", "Abschluss"],
    lines(
        "Kopfballduell auf Minitore",
        "Aufbau: Zwei Stationen mit je einem Minitor, 6 m davor die Kopfball-Linie. "
        "Je ein Werfer, ein Kopfballspieler und ein Torhüter pro Station.",
        "Ablauf: Der Werfer wirft den Ball aus 5 m auf Kopfhöhe, der Spieler köpft "
        "aus dem Stand oder nach kurzem Anlauf auf das Tor. Nach zehn Versuchen "
        "rotieren die Aufgaben.",
        "Coaching: Augen offen, mit der Stirn köpfen, den Oberkörper wie einen Bogen "
        "spannen. Den Ball nach unten drücken.",
        "Variation: Ein Gegenspieler springt mit hoch; Kopfball aus dem Sprung."),
    [
        MINI(0.3, 0.2), MINI(0.7, 0.2), S("Gelb", 0.3, 0.25), S("Gelb", 0.7, 0.25),
        CONE(0.15, 0.38), CONE(0.85, 0.38), TXT(0.39, 0.31, "Kopfball-Linie"),
        S("Blau", 0.3, 0.42), S("Blau", 0.7, 0.42),
        S("Orange", 0.3, 0.6), S("Orange", 0.7, 0.6),
        BALL(0.34, 0.58), BALL(0.74, 0.58),
        PASS("Orange", 0.3, 0.56, 0.3, 0.46), PASS("Orange", 0.7, 0.56, 0.7, 0.46),
        PASS("Blau", 0.3, 0.38, 0.26, 0.22), PASS("Blau", 0.7, 0.38, 0.74, 0.22),
    ])

exercise(
    "stangenwald", "Normal", "halb", (5, 5, 7),
    ["Technik", "Schnelligkeit", "Abschluss", "Torwart", "Auflockerung"],
    lines(
        "Dribbelparcours durch den Stangenwald mit Abschluss",
        "Aufbau: Fünf Stangen im Zickzack vor dem Strafraum, Startlinie an der "
        "Mittellinie, ein Torwart im großen Tor.",
        "Ablauf: Der Spieler dribbelt im Slalom durch die Stangen und schließt vor "
        "dem Strafraum mit einem Torschuss ab. Danach holt er seinen Ball und stellt "
        "sich wieder an.",
        "Coaching: Enge Ballführung mit Innen- und Außenseite, vor dem Schuss den "
        "Kopf heben und das Tor anschauen.",
        "Variation: Auf Zeit gegen einen Partner im Parallelparcours."),
    [
        GOAL(0.5, 0.08), S("Gelb", 0.5, 0.12),
        POLE(0.5, 0.75), POLE(0.44, 0.67), POLE(0.56, 0.59), POLE(0.44, 0.51),
        POLE(0.56, 0.43),
        CONE(0.44, 0.86), CONE(0.56, 0.86), TXT(0.6, 0.86, "START"),
        S("Blau", 0.5, 0.86), S("Blau", 0.5, 0.93), BALL(0.53, 0.83),
        DRIB("Blau", 0.51, 0.82, 0.41, 0.7), DRIB("Blau", 0.41, 0.7, 0.58, 0.55),
        DRIB("Blau", 0.58, 0.55, 0.5, 0.38),
        PASS("Blau", 0.5, 0.36, 0.45, 0.08),
    ])

exercise(
    "y_passform", "Passen", "halb", (5, 6, 6),
    ["Passen", "Technik", "Antizipation", "Schnelligkeit", "Taktik"],
    lines(
        "Y-Passform mit Doppelpass",
        "Aufbau: Vier Hütchen in Y-Form: A unten, B in der Mitte, C und D oben links "
        "und rechts, jeweils etwa 15 m auseinander. An A stehen die Spieler mit Ball.",
        "Ablauf: A passt zu B und läuft an, B legt direkt in den Lauf zurück "
        "(Doppelpass), A spielt den langen Ball nach C und rückt auf die Position B. "
        "B startet nach C, C nimmt den Ball mit und dribbelt außen zurück zu A. "
        "Danach dieselbe Folge über D.",
        "Coaching: Scharfe, flache Pässe; vor der Ballannahme schulterblicken; beim "
        "Doppelpass in den Lauf des Mitspielers ablegen.",
        "Variation: B dreht mit dem Ball auf und spielt selbst nach C."),
    [
        CONE(0.5, 0.82), CONE(0.5, 0.6), CONE(0.3, 0.4), CONE(0.7, 0.4),
        TXT(0.54, 0.82, "A"), TXT(0.54, 0.6, "B"), TXT(0.34, 0.4, "C"), TXT(0.74, 0.4, "D"),
        S("Blau", 0.5, 0.87), S("Blau", 0.5, 0.93), BALL(0.47, 0.85),
        S("Blau", 0.5, 0.65), S("Blau", 0.3, 0.34), S("Blau", 0.7, 0.34),
        PASS("Blau", 0.5, 0.8, 0.5, 0.69), PASS("Blau", 0.52, 0.66, 0.57, 0.74),
        PASS("Blau", 0.57, 0.74, 0.32, 0.42),
        RUN("Blau", 0.53, 0.84, 0.57, 0.77), RUN("Blau", 0.47, 0.61, 0.35, 0.45),
        DRIB("Blau", 0.26, 0.4, 0.23, 0.8), DRIB("Blau", 0.23, 0.82, 0.44, 0.9),
        T(0.8, 0.7),
    ])

exercise(
    "auslaufen", "Regeneration", "ganz", (2, 4, 6),
    ["Grundlagenausdauer", "Auflockerung", "Fussballfremd", NO_CATEGORY, NO_CATEGORY],
    lines(
        "Auslaufen und Dehnen an vier Stationen",
        "Aufbau: Vier Markierungen um den Mittelkreis als Dehnstationen.",
        "Ablauf: Zehn Minuten lockerer Trab um das Spielfeld, danach an jeder "
        "Station zwei Minuten Dehnen: 1 Waden, 2 Oberschenkel vorne, 3 Oberschenkel "
        "hinten, 4 Hüftbeuger und Leiste. Zum Schluss locker ausschütteln.",
        "Coaching: Nur lockerer Trab, Gespräche sind erwünscht. Beim Dehnen ruhig "
        "atmen und nicht wippen.",
        "Variation: Am Tag nach dem Spiel statt des Trabs 15 Minuten Radfahren."),
    [
        RUN("Grün", 0.2, 0.1, 0.8, 0.1), RUN("Grün", 0.88, 0.18, 0.88, 0.82),
        RUN("Grün", 0.8, 0.9, 0.2, 0.9), RUN("Grün", 0.12, 0.82, 0.12, 0.18),
        MARK("Grün", 0.35, 0.32), MARK("Grün", 0.65, 0.32), MARK("Grün", 0.65, 0.68),
        MARK("Grün", 0.35, 0.68),
        TXT(0.31, 0.27, "1"), TXT(0.69, 0.27, "2"), TXT(0.69, 0.74, "3"),
        TXT(0.31, 0.74, "4"),
        S("Grün", 0.39, 0.36), S("Grün", 0.61, 0.36), S("Grün", 0.61, 0.64),
        S("Grün", 0.39, 0.64), TXT(0.44, 0.14, "locker"), T(0.5, 0.5),
    ])

exercise(
    "spiel_8_8", "Spiel", "ganz", (8, 7, 9),
    ["Abschlussspiel", "Taktik", "Zweikampf", "Passen", "Abschluss"],
    lines(
        "Abschlussspiel 8 gegen 8 mit Torhütern",
        "Aufbau: Auf dem ganzen Platz oder verkürzt zwischen den Strafräumen, zwei "
        "Mannschaften zu sieben Feldspielern und je einem Torhüter.",
        "Ablauf: Freies Spiel über 2 x 12 Minuten. Ein Tor nach einem Angriff über "
        "den Flügel zählt doppelt.",
        "Coaching: Das Thema der Woche aufgreifen und nur dazu korrigieren. Nach "
        "Ballverlust sofort umschalten.",
        "Variation: Höchstens drei Kontakte; beide Mannschaften mit Pflicht zum "
        "Angriffspressing."),
    [
        MINI(0.1, 0.52), MINI(0.9, 0.52), S("Gelb", 0.15, 0.5), S("Orange", 0.85, 0.5),
        S("Blau", 0.25, 0.25), S("Blau", 0.25, 0.5), S("Blau", 0.25, 0.75),
        S("Blau", 0.4, 0.2), S("Blau", 0.4, 0.45), S("Blau", 0.4, 0.7),
        S("Blau", 0.55, 0.42),
        S("Rot", 0.75, 0.25), S("Rot", 0.75, 0.5), S("Rot", 0.75, 0.75),
        S("Rot", 0.6, 0.3), S("Rot", 0.6, 0.55), S("Rot", 0.6, 0.8),
        S("Rot", 0.47, 0.6),
        BALL(0.5, 0.5), TXT(0.46, 0.08, "8:8"), T(0.5, 0.98),
    ])

exercise(
    "farbsignal", "Sprint", "halb", (8, 3, 8),
    ["Schnelligkeit", "Schnellkraft", "Antizipation", "Auflockerung", NO_CATEGORY],
    lines(
        "Reaktionssprint auf Farbsignal",
        "Aufbau: Fünf farbige Markierungen im Abstand von 8 bis 12 m um eine "
        "Startzone, in der drei Spieler stehen.",
        "Ablauf: Der Trainer ruft eine Farbe, die Spieler sprinten zur Markierung "
        "dieser Farbe und zurück in die Startzone. Wer zuletzt ankommt, macht fünf "
        "Kniebeugen. Sechs bis acht Sprints, dann eine Minute Pause.",
        "Coaching: Aus dem Fußballstand starten, die ersten Schritte kurz und "
        "schnell. Volle Erholung zwischen den Sprints.",
        "Variation: Der Trainer zeigt die Farbe nur mit einer Karte."),
    [
        MARK("Rot", 0.2, 0.3), MARK("Blau", 0.8, 0.3), MARK("Gelb", 0.2, 0.8),
        MARK("Grün", 0.8, 0.8), MARK("Orange", 0.5, 0.22),
        S("Blau", 0.45, 0.6), S("Blau", 0.5, 0.6), S("Blau", 0.55, 0.6),
        SPRINT("Blau", 0.45, 0.56, 0.22, 0.33), SPRINT("Blau", 0.55, 0.56, 0.78, 0.33),
        SPRINT("Blau", 0.45, 0.64, 0.22, 0.77), SPRINT("Blau", 0.55, 0.64, 0.78, 0.77),
        SPRINT("Blau", 0.5, 0.56, 0.5, 0.26),
        T(0.5, 0.47), TXT(0.55, 0.45, "Signal"),
    ])

exercise(
    "freistoss", "Standards", "halb", (4, 4, 7),
    ["Standards", "Freistoss", "Abschluss", "Taktik", "Technik"],
    lines(
        "Freistoßvariante mit Querpass",
        "Aufbau: Freistoß zentral etwa 20 m vor dem Tor, eine Mauer aus vier "
        "Spielern (Rot), ein Torwart. Spieler A am Ball, Spieler B seitlich versetzt, "
        "Spieler C am Strafraumrand.",
        "Ablauf: A täuscht den Schuss an und legt quer auf B, der direkt an der "
        "Mauer vorbei auf das Tor schießt. A und C laufen auf den Abpraller.",
        "Coaching: Der Querpass kommt flach und leicht in den Lauf, B schießt mit "
        "dem Vollspann. Die Variante vorher ansagen und immer gleich ausführen.",
        "Variation: B täuscht ebenfalls an, C erhält den Ball in den Lauf."),
    [
        GOAL(0.5, 0.08), S("Gelb", 0.5, 0.11),
        S("Rot", 0.4, 0.31), S("Rot", 0.43, 0.31), S("Rot", 0.46, 0.31),
        S("Rot", 0.49, 0.31),
        BALL(0.45, 0.42), S("Blau", 0.42, 0.47), S("Blau", 0.56, 0.47),
        S("Blau", 0.67, 0.37),
        TXT(0.35, 0.48, "A"), TXT(0.6, 0.48, "B"), TXT(0.71, 0.35, "C"),
        PASS("Blau", 0.46, 0.43, 0.55, 0.43), PASS("Blau", 0.56, 0.42, 0.54, 0.08),
        RUN("Blau", 0.41, 0.45, 0.37, 0.2), RUN("Blau", 0.66, 0.34, 0.58, 0.18),
    ])

exercise(
    "pressingfalle", "Taktik", "ganz", (7, 6, 5),
    ["Taktik", "Antizipation", "Zweikampf", "Schnelligkeit", "Abschlussspiel"],
    lines(
        "Pressing-Falle an der Seitenlinie",
        "Aufbau: Der Gegner (Rot) baut mit Torwart, zwei Innenverteidigern, zwei "
        "Außenverteidigern und einem Sechser von hinten auf. Die eigene Mannschaft "
        "(Blau) steht mit Stürmer, Flügelspieler und zentralem Mittelfeldspieler "
        "davor.",
        "Ablauf: Der Stürmer läuft den Innenverteidiger so an, dass nur der Pass "
        "auf den Außenverteidiger bleibt. Dieser Pass ist das Signal: Flügelspieler "
        "und Stürmer sprinten auf den Außenverteidiger, der Mittelfeldspieler "
        "schließt den Weg nach innen. Nach Ballgewinn schneller Abschluss.",
        "Coaching: Bogen laufen, nicht gerade auf den Ball. Alle rücken gemeinsam "
        "nach, die Seitenlinie ist der zusätzliche Verteidiger.",
        "Variation: Der Gegner darf einen Rückpass auf den Torwart spielen."),
    [
        MINI(0.9, 0.52), S("Gelb", 0.86, 0.5),
        S("Rot", 0.8, 0.35), S("Rot", 0.8, 0.65), S("Rot", 0.72, 0.15),
        S("Rot", 0.72, 0.85), S("Rot", 0.66, 0.5), BALL(0.77, 0.37),
        PASS("Rot", 0.79, 0.32, 0.73, 0.19),
        S("Blau", 0.6, 0.42), S("Blau", 0.58, 0.12), S("Blau", 0.52, 0.48),
        SPRINT("Blau", 0.62, 0.39, 0.75, 0.24), SPRINT("Blau", 0.6, 0.1, 0.69, 0.13),
        RUN("Blau", 0.54, 0.45, 0.64, 0.3),
        MARK("Orange", 0.62, 0.07), MARK("Orange", 0.8, 0.07), MARK("Orange", 0.62, 0.26),
        MARK("Orange", 0.8, 0.26), TXT(0.65, 0.2, "Falle"), T(0.4, 0.97),
    ])

exercise(
    "hütchentore", "Technik", "halb", (4, 5, 7),
    ["Technik", "Auflockerung", "Antizipation", "Schnelligkeit", "Passen"],
    lines(
        "Ballkontrolle und Richtungswechsel in Hütchentoren",
        "Aufbau: Drei Hütchentore von 2 m Breite in einem Feld von 30 x 30 m. Jeder "
        "Spieler hat einen Ball.",
        "Ablauf: Die Spieler dribbeln frei durch das Feld und durch möglichst viele "
        "Tore. Nach jedem Tor folgt eine Finte und ein Richtungswechsel. Auf Pfiff "
        "die Technik wechseln: Innenseite, Außenseite, Sohle, schwacher Fuß.",
        "Coaching: Der Ball bleibt nah am Fuß, der Blick geht nach vorne. Nach der "
        "Finte explosiv antreten.",
        "Variation: Jedes Tor darf nur einmal nacheinander durchlaufen werden; "
        "in Paaren mit Pass durch das Tor."),
    [
        CONE(0.3, 0.3), CONE(0.36, 0.3), CONE(0.6, 0.45), CONE(0.66, 0.45),
        CONE(0.35, 0.65), CONE(0.41, 0.65),
        TXT(0.28, 0.24, "1"), TXT(0.7, 0.4, "2"), TXT(0.33, 0.71, "3"),
        S("Orange", 0.2, 0.42), S("Orange", 0.8, 0.6), S("Grün", 0.22, 0.78),
        S("Grün", 0.75, 0.22),
        BALL(0.23, 0.38), BALL(0.77, 0.57), BALL(0.25, 0.75), BALL(0.72, 0.25),
        DRIB("Orange", 0.23, 0.36, 0.33, 0.28), DRIB("Orange", 0.78, 0.56, 0.63, 0.47),
        DRIB("Grün", 0.25, 0.73, 0.38, 0.66), DRIB("Grün", 0.73, 0.27, 0.64, 0.42),
    ])

exercise(
    "ablage", "Torschuss", "halb", (6, 6, 8),
    ["Abschluss", "Technik", "Passen", "Torwart", "Schnellkraft"],
    lines(
        "Torschuss nach Ablage aus dem Zentrum",
        "Aufbau: Ein Ablagespieler steht zentral etwa 20 m vor dem Tor. Die Schützen "
        "stehen mit Bällen links und rechts an der Mittellinie, ein Torwart im Tor.",
        "Ablauf: Der Schütze passt zum Ablagespieler, läuft an und bekommt den Ball "
        "aufgelegt. Direkter Torschuss vor der Strafraumlinie. Die Seiten wechseln "
        "sich ab.",
        "Coaching: Die Ablage kommt in den Lauf, nicht in die Füße. Der Schütze "
        "trifft den Ball mit dem Vollspann, das Standbein neben dem Ball.",
        "Variation: Der Ablagespieler lässt prallen oder dreht selbst auf."),
    [
        GOAL(0.5, 0.08), S("Gelb", 0.5, 0.12),
        S("Orange", 0.5, 0.44),
        S("Blau", 0.3, 0.72), S("Blau", 0.27, 0.78), S("Blau", 0.7, 0.72),
        S("Blau", 0.73, 0.78), BALL(0.34, 0.7), BALL(0.36, 0.74), BALL(0.66, 0.7),
        PASS("Blau", 0.32, 0.69, 0.48, 0.47), PASS("Orange", 0.5, 0.41, 0.42, 0.36),
        RUN("Blau", 0.3, 0.68, 0.41, 0.4), PASS("Blau", 0.42, 0.34, 0.46, 0.08),
        CONE(0.35, 0.32), CONE(0.65, 0.32), TXT(0.68, 0.27, "16 m"), T(0.82, 0.5),
    ])

exercise(
    "torwart_reaktion", "Torwart", "halb", (8, 5, 6),
    ["Torwart", "Schnellkraft", "Antizipation", "Technik", "Schnelligkeit"],
    lines(
        "Torwart: Reaktion auf Flachschüsse",
        "Aufbau: Ein Tor, zwei Torhüter im Wechsel. Der Trainer schießt aus 11 bis "
        "14 m, die Bälle liegen in einer Reihe bereit.",
        "Ablauf: Der Torwart steht in der Grundstellung in der Tormitte. Der "
        "Trainer schießt flach abwechselnd links und rechts ins Eck, der Torwart "
        "taucht ab, steht sofort auf und geht zurück in die Mitte. Serien zu sechs "
        "Bällen, dann wechseln.",
        "Coaching: Gewicht auf den Fußballen, Hände vor dem Körper. Den Ball mit "
        "beiden Händen sichern oder zur Seite abwehren, nie in die Mitte.",
        "Variation: Vor jedem Schuss eine Rolle vorwärts oder ein Sidestep um ein "
        "Hütchen."),
    [
        GOAL2(0.5, 0.13), S("Gelb", 0.5, 0.17), TXT(0.54, 0.2, "TW"),
        S("Orange", 0.8, 0.2),
        CONE(0.35, 0.4), CONE(0.65, 0.4),
        BALL(0.43, 0.5), BALL(0.47, 0.5), BALL(0.51, 0.5), BALL(0.55, 0.5),
        T(0.5, 0.44),
        PASS("Rot", 0.49, 0.41, 0.4, 0.17), PASS("Rot", 0.51, 0.41, 0.6, 0.17),
        SPRINT("Gelb", 0.48, 0.2, 0.41, 0.22), RUN("Gelb", 0.43, 0.24, 0.5, 0.22),
    ])

exercise(
    "kraftzirkel", "Vorbereitung", "ganz", (9, 7, 4),
    ["Maximalkraft", "Schnellkraft", "Grundlagenausdauer", "Fussballfremd", NO_CATEGORY],
    lines(
        "Kraftzirkel mit sechs Stationen",
        "Aufbau: Sechs Stationen im Kreis, an jeder Station zwei Spieler.",
        "Ablauf: 45 Sekunden Belastung, 15 Sekunden Wechsel. 1 Skippings über "
        "Hütchen, 2 Seitsprünge über die Stange, 3 Liegestütze, 4 Ball über Kopf "
        "werfen und fangen, 5 Ausfallschritte bis zur Fahne, 6 Sit-ups. Zwei bis drei "
        "Durchgänge mit drei Minuten Pause.",
        "Coaching: Saubere Ausführung vor Tempo. Rumpf anspannen, nicht ins Hohlkreuz "
        "fallen.",
        "Variation: In der Saison nur ein Durchgang als Ergänzung."),
    [
        CONE(0.25, 0.27), POLE(0.5, 0.22), MARK("Rot", 0.75, 0.27),
        BALL(0.75, 0.75), FLAG(0.5, 0.82), MARK("Blau", 0.25, 0.75),
        TXT(0.2, 0.2, "1"), TXT(0.45, 0.15, "2"), TXT(0.8, 0.2, "3"),
        TXT(0.8, 0.8, "4"), TXT(0.45, 0.88, "5"), TXT(0.2, 0.8, "6"),
        S("Grün", 0.29, 0.3), S("Grün", 0.54, 0.26), S("Grün", 0.71, 0.31),
        S("Grün", 0.71, 0.72), S("Grün", 0.54, 0.76), S("Grün", 0.29, 0.71),
        RUN("Grün", 0.31, 0.25, 0.45, 0.21), RUN("Grün", 0.56, 0.21, 0.7, 0.25),
        RUN("Grün", 0.78, 0.33, 0.78, 0.68), RUN("Grün", 0.7, 0.78, 0.56, 0.81),
        RUN("Grün", 0.45, 0.81, 0.31, 0.78), RUN("Grün", 0.22, 0.68, 0.22, 0.33),
        T(0.5, 0.5), TXT(0.4, 0.36, "45 s / 15 s"),
    ])

exercise(
    "wendestaffel", "Willenskraft", "halb", (9, 5, 6),
    ["Straftraining", "Schnelligkeit", "Grundlagenausdauer", "Maximalkraft", "Schnellkraft"],
    lines(
        "Wendestaffel mit Strafrunde",
        "Aufbau: Zwei Mannschaften hinter der Startlinie, die Wendefahnen 30 m "
        "entfernt.",
        "Ablauf: Der erste Läufer sprintet um seine Fahne zurück und schlägt beim "
        "Nächsten ab. Die Verlierermannschaft läuft eine Strafrunde um das halbe "
        "Spielfeld. Fünf Durchgänge, beim dritten rückwärts, beim vierten mit Ball.",
        "Coaching: Die eigene Mannschaft feuert an. Auch mit Rückstand bis zur "
        "Linie voll durchziehen.",
        "Variation: Vor dem Start fünf Liegestütze, Start aus der Bauchlage."),
    [
        FLAG(0.35, 0.25), FLAG(0.65, 0.25), CONE(0.28, 0.74), CONE(0.72, 0.74),
        TXT(0.44, 0.72, "START"),
        S("Rot", 0.35, 0.79), S("Rot", 0.35, 0.84), S("Rot", 0.35, 0.89),
        S("Blau", 0.65, 0.79), S("Blau", 0.65, 0.84), S("Blau", 0.65, 0.89),
        SPRINT("Rot", 0.33, 0.74, 0.33, 0.29), SPRINT("Rot", 0.37, 0.29, 0.37, 0.74),
        SPRINT("Blau", 0.63, 0.74, 0.63, 0.29), SPRINT("Blau", 0.67, 0.29, 0.67, 0.74),
        RUN("Rot", 0.1, 0.85, 0.1, 0.12), RUN("Rot", 0.12, 0.09, 0.88, 0.09),
        RUN("Rot", 0.9, 0.12, 0.9, 0.85),
        TXT(0.12, 0.5, "Strafrunde"), T(0.5, 0.6),
    ])

exercise(
    "eins_gegen_eins", "Zweikampf", "viertel", (9, 5, 8),
    ["Zweikampf", "Schnelligkeit", "Technik", "Antizipation", "Abschluss"],
    lines(
        "1 gegen 1 auf zwei Minitore",
        "Aufbau: Ein Feld von 15 x 20 m mit einem Minitor an jeder Stirnseite. Die "
        "Angreifer (Blau) stehen unten, die Verteidiger (Rot) oben, der Trainer mit "
        "den Bällen an der Seite.",
        "Ablauf: Der Trainer spielt den Ball in die Mitte. Der Angreifer nimmt an "
        "und versucht, das obere Minitor zu treffen; der Verteidiger startet "
        "gleichzeitig. Erobert der Verteidiger den Ball, kontert er auf das untere "
        "Tor. Höchstens 20 Sekunden.",
        "Coaching: Angreifer: mit Tempo auf den Gegner zu, Finte und Antritt. "
        "Verteidiger: seitlich stellen, auf den Ball schauen, nicht springen.",
        "Variation: Der Trainer passt hoch oder in den Rücken des Angreifers."),
    [
        CONE(0.35, 0.25), CONE(0.75, 0.25), CONE(0.35, 0.75), CONE(0.75, 0.75),
        MINI(0.55, 0.27), MINI(0.55, 0.77),
        S("Rot", 0.55, 0.33), S("Rot", 0.27, 0.3), S("Rot", 0.23, 0.3),
        S("Blau", 0.52, 0.66), S("Blau", 0.3, 0.83), S("Blau", 0.26, 0.83),
        T(0.85, 0.5), BALL(0.87, 0.55),
        PASS("Rot", 0.83, 0.5, 0.58, 0.5),
        DRIB("Blau", 0.57, 0.48, 0.5, 0.32), SPRINT("Rot", 0.55, 0.36, 0.55, 0.45),
    ])

exercise(
    "spielverlagerung", "Passen", "ganz", (6, 7, 6),
    ["Passen", "Taktik", "Technik", "Antizipation", "Abschlussspiel"],
    lines(
        "Spielverlagerung über drei Zonen",
        "Aufbau: Das Feld ist in drei Zonen geteilt. In den äußeren Zonen je zwei "
        "Spieler (Blau) gegen einen Verteidiger (Rot), in der Mitte ein neutraler "
        "Spieler (Orange).",
        "Ablauf: Nach zwei Pässen in der eigenen Zone wird der Ball über den "
        "neutralen Spieler oder direkt mit einem langen Ball in die andere "
        "Außenzone verlagert. Jede gelungene Verlagerung ist ein Punkt.",
        "Coaching: Die Verlagerung vorbereiten, solange der Gegner noch auf der "
        "Ballseite steht. Lange Bälle halbhoch und mit Spann.",
        "Variation: Ein zweiter Verteidiger in der Zielzone."),
    [
        MARK("Gelb", 0.36, 0.1), MARK("Gelb", 0.36, 0.9), MARK("Gelb", 0.64, 0.1),
        MARK("Gelb", 0.64, 0.9),
        TXT(0.16, 0.08, "Zone 1"), TXT(0.45, 0.08, "Zone 2"), TXT(0.74, 0.08, "Zone 3"),
        S("Blau", 0.2, 0.3), S("Blau", 0.25, 0.65), S("Orange", 0.5, 0.5),
        S("Blau", 0.8, 0.35), S("Blau", 0.75, 0.7), S("Rot", 0.3, 0.45),
        S("Rot", 0.7, 0.52), BALL(0.23, 0.27),
        PASS("Blau", 0.21, 0.33, 0.25, 0.61), PASS("Blau", 0.27, 0.62, 0.48, 0.52),
        PASS("Orange", 0.52, 0.48, 0.79, 0.38), SPRINT("Rot", 0.7, 0.49, 0.77, 0.41),
    ])

exercise(
    "drehung", "Torschuss", "viertel", (6, 5, 8),
    ["Abschluss", "Technik", "Schnellkraft", "Torwart", "Zweikampf"],
    lines(
        "Schuss aus der Drehung im Strafraum",
        "Aufbau: Der Stürmer steht mit dem Rücken zum Tor am Strafraum, dahinter "
        "eine Stange als Gegenspieler. Ein Zuspieler (Orange) mit Bällen 20 m "
        "entfernt, ein Torwart im Tor.",
        "Ablauf: Flaches Zuspiel auf den Stürmer, der mit dem ersten Kontakt an der "
        "Stange vorbei aufdreht und mit dem zweiten Kontakt auf das Tor schießt.",
        "Coaching: Vor dem Zuspiel schulterblicken, den Ball mit der Außenseite "
        "mitnehmen. Der Torschuss flach ins lange Eck.",
        "Variation: Ein aktiver Verteidiger statt der Stange."),
    [
        GOAL2(0.13, 0.11), S("Gelb", 0.13, 0.15),
        S("Blau", 0.3, 0.38), POLE(0.28, 0.31), CONE(0.45, 0.3),
        S("Orange", 0.55, 0.7), BALL(0.58, 0.73), BALL(0.61, 0.75),
        S("Blau", 0.42, 0.58), S("Blau", 0.46, 0.58),
        PASS("Orange", 0.53, 0.67, 0.32, 0.42), DRIB("Blau", 0.33, 0.38, 0.39, 0.28),
        PASS("Blau", 0.37, 0.26, 0.2, 0.08),
    ])

exercise(
    "koordinationsleiter", "Aufwaermen", "halb", (5, 4, 6),
    ["Auflockerung", "Schnelligkeit", "Technik", "Schnellkraft", NO_CATEGORY],
    lines(
        "Koordinationsleiter mit Antritt und Ballannahme",
        "Aufbau: Eine Koordinationsleiter aus fünf Markierungen, 10 m danach ein "
        "Hütchen, daneben der Trainer mit Bällen.",
        "Ablauf: Die Spieler laufen die Leiter mit wechselnden Schrittfolgen "
        "(ein Kontakt je Feld, zwei Kontakte, seitwärts), sprinten zum Hütchen und "
        "bekommen dort einen Pass vom Trainer, den sie direkt zurückspielen. Locker "
        "zurücktraben.",
        "Coaching: Kurze, schnelle Schritte auf dem Fußballen, Arme arbeiten mit. "
        "Nach der Leiter explosiv antreten.",
        "Variation: Ball nach der Annahme ins Minitor schießen."),
    [
        MARK("Rot", 0.2, 0.8), MARK("Rot", 0.2, 0.72), MARK("Rot", 0.2, 0.64),
        MARK("Rot", 0.2, 0.56), MARK("Rot", 0.2, 0.48),
        S("Grün", 0.2, 0.87), S("Grün", 0.24, 0.87), S("Grün", 0.28, 0.87),
        SPRINT("Grün", 0.22, 0.44, 0.58, 0.31), CONE(0.62, 0.29),
        T(0.75, 0.22), BALL(0.78, 0.26),
        PASS("Rot", 0.73, 0.25, 0.64, 0.31), PASS("Grün", 0.63, 0.26, 0.73, 0.2),
        RUN("Grün", 0.62, 0.35, 0.32, 0.85),
    ])

exercise(
    "vier_minitore", "Spiel", "halb", (8, 6, 10),
    ["Abschlussspiel", "Zweikampf", "Passen", "Abschluss", "Antizipation"],
    lines(
        "4 gegen 4 auf vier Minitore",
        "Aufbau: Ein Feld von 30 x 25 m, an jeder Grundlinie zwei Minitore. Zwei "
        "Mannschaften zu vier Spielern, weitere Bälle beim Trainer.",
        "Ablauf: Jede Mannschaft verteidigt zwei Tore und greift die beiden anderen "
        "an. Vier Minuten Spiel, zwei Minuten Pause, vier Durchgänge.",
        "Coaching: Schnell auf das freie Tor verlagern, nach Ballverlust sofort "
        "gegen den Ball arbeiten.",
        "Variation: Ein Tor zählt nur, wenn zuvor alle Spieler einer Mannschaft in "
        "der gegnerischen Hälfte waren."),
    [
        CONE(0.15, 0.2), CONE(0.85, 0.2), CONE(0.15, 0.8), CONE(0.85, 0.8),
        MINI(0.32, 0.22), MINI(0.68, 0.22), MINI(0.32, 0.82), MINI(0.68, 0.82),
        S("Orange", 0.3, 0.6), S("Orange", 0.5, 0.67), S("Orange", 0.72, 0.6),
        S("Orange", 0.5, 0.47),
        S("Gelb", 0.3, 0.36), S("Gelb", 0.7, 0.4), S("Gelb", 0.45, 0.3),
        S("Gelb", 0.6, 0.53),
        BALL(0.53, 0.64), PASS("Orange", 0.52, 0.63, 0.7, 0.58),
        DRIB("Orange", 0.72, 0.56, 0.76, 0.32), PASS("Orange", 0.75, 0.3, 0.69, 0.22),
        TXT(0.46, 0.12, "4:4"), T(0.92, 0.5),
    ])


# --- training units --------------------------------------------------------------
# (unit category, five exercise keys)

UNITS = [
    ("Passen", ["passquadrat", "y_passform", "spielverlagerung", "rondo", "spiel_8_8"]),
    ("Torschuss", ["koordinationsleiter", "hütchentore", "ablage", "drehung", "vier_minitore"]),
    ("Kondition", ["passquadrat", "fahrtspiel", "wendestaffel", "kraftzirkel", "auslaufen"]),
    ("Taktik", ["passquadrat", "viererkette", "pressingfalle", "rondo", "spiel_8_8"]),
    ("Zweikampf", ["koordinationsleiter", "eins_gegen_eins", "kopfballduell", "stangenwald",
                   "vier_minitore"]),
    ("Standards", ["passquadrat", "flanke", "freistoss", "kopfballduell", "spiel_8_8"]),
    ("Spass", ["brennball", "farbsignal", "hütchentore", "vier_minitore", "auslaufen"]),
    ("Torwart", ["koordinationsleiter", "torwart_reaktion", "ablage", "flanke", "vier_minitore"]),
    ("Sprint", ["koordinationsleiter", "farbsignal", "wendestaffel", "stangenwald",
                "eins_gegen_eins"]),
    ("Vorbereitung", ["fahrtspiel", "kraftzirkel", "y_passform", "spiel_8_8", "auslaufen"]),
]


# --- weekly plans ----------------------------------------------------------------
# (name, colour, units a week, [one list of unit categories a week]); each
# category names the unit of that category above.

PLANS = [
    ("Sommervorbereitung", "Rot", 3, [
        ["Kondition", "Vorbereitung", "Passen"],
        ["Kondition", "Torschuss", "Spass"],
        ["Vorbereitung", "Zweikampf", "Taktik"],
        ["Sprint", "Standards", "Taktik"],
        ["Passen", "Torwart", "Taktik"],
        ["Sprint", "Standards", "Spass"],
    ]),
    ("Wintervorbereitung", "Blau", 2, [
        ["Kondition", "Spass"],
        ["Vorbereitung", "Passen"],
        ["Sprint", "Zweikampf"],
        ["Taktik", "Torschuss"],
    ]),
    ("Saisonbegleitend", "Grün", 2, [
        ["Passen", "Taktik"],
        ["Torschuss", "Standards"],
        ["Zweikampf", "Spass"],
        ["Torwart", "Taktik"],
        ["Passen", "Standards"],
        ["Sprint", "Torschuss"],
        ["Zweikampf", "Taktik"],
        ["Spass", "Standards"],
    ]),
]


def build(seed=SEED):
    """Returns the three record files and the names given."""
    rng = random.Random(seed)
    taken = set()

    exercise_names = {}
    ex_rec = RecordFile()
    ex_rec.line(len(EXERCISES))
    for key, ex in EXERCISES.items():
        ratings = ex["ratings"]
        name = (ex["main"] + unique_random_part(rng, taken)
                + "".join(f"_{r}" for r in ratings))
        exercise_names[key] = name
        ex_rec.line(name)
        ex_rec.line(*ex["categories"])
        ex_rec.line(*ratings)
        ex_rec.line(ex["description"])
        ex_rec.line(ex["pitch"])
        ex_rec.line(len(ex["elements"]))
        for element in ex["elements"]:
            ex_rec.line(*element)

    unit_names = {}
    unit_rec = RecordFile()
    unit_rec.line(len(UNITS))
    for category, _keys in UNITS:
        assert category not in unit_names, "one unit a category, so plans can name them"
        unit_names[category] = category + "_" + unique_random_part(rng, taken)
        unit_rec.line(unit_names[category], category)
    for _category, keys in UNITS:
        for key in keys:
            unit_rec.line(exercise_names[key])

    plan_rec = RecordFile()
    plan_rec.line(len(PLANS))
    for name, _colour, per_week, weeks in PLANS:
        plan_rec.line(name, str(len(weeks)), str(per_week))
    for _name, colour, per_week, weeks in PLANS:
        plan_rec.line(str(len(weeks)), str(per_week), colour)
        for w in range(8):
            for u in range(7):
                week = weeks[w] if w < len(weeks) else []
                if u < len(week):
                    plan_rec.line(week[u], unit_names[week[u]])
                else:
                    plan_rec.line("", "")  # an empty slot: two empty texts
    return ex_rec, unit_rec, plan_rec, exercise_names, unit_names


def check_coverage(exercises):
    """The shipped exercises show every main category, category word, element
    kind, colour and pitch kind at least once."""
    mains = {name.split("_")[0] for name in exercises}
    assert mains == set(checks.MAIN_CATEGORIES), sorted(set(checks.MAIN_CATEGORIES) - mains)
    words = {c for ex in exercises.values() for c in ex["categories"]} - {NO_CATEGORY}
    assert words == set(checks.KATEGORISIERUNG), sorted(set(checks.KATEGORISIERUNG) - words)
    kinds = {e[0] for ex in exercises.values() for e in ex["elements"]}
    assert kinds == set(checks.POINT_KINDS + checks.PATH_KINDS), kinds
    colours = {e[1] for ex in exercises.values() for e in ex["elements"]
               if e[0] in ("Spieler", "Markierung")}
    assert colours == set(checks.COLOURS), colours
    pitches = {ex["pitch"] for ex in exercises.values()}
    assert pitches == set(checks.PITCHES), pitches
    # Text elements show every label form: number circle, start box, short box, plain.
    labels = [e[6] for ex in exercises.values() for e in ex["elements"] if e[0] == "Text"]
    assert any(l.isdigit() and len(l) <= 3 for l in labels)
    assert "START" in labels
    assert any(not l.isdigit() and l != "START" and len(l) <= 3 for l in labels)
    assert any(len(l) > 3 and l != "START" for l in labels)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "shipped")
    ex_rec, unit_rec, plan_rec, exercise_names, unit_names = build()
    ex_path = os.path.join(out, "uebungenpaket")
    unit_path = os.path.join(out, "trainingseinheiten_paket.txt")
    plan_path = os.path.join(out, "trainingsplan_paket.txt")
    write_file(ex_path, ex_rec)
    write_file(unit_path, unit_rec)
    write_file(plan_path, plan_rec)

    exercises = checks.check_exercises(ex_path)
    assert list(exercises) == list(exercise_names.values())
    check_coverage(exercises)
    units = checks.check_units(unit_path, exercises)
    assert [u[0] for u in units] == list(unit_names.values())
    for (_n, _c, names), (_cat, keys) in zip(units, UNITS):
        assert names == [exercise_names[k] for k in keys]
    plans = checks.check_plans(plan_path, units)
    assert [p[0] for p in plans] == [p[0] for p in PLANS]
    for plan, (_name, _colour, per_week, weeks) in zip(plans, PLANS):
        filled = sum(1 for c, _ in plan[4] if c)
        assert filled == sum(len(w) for w in weeks) == len(weeks) * per_week
    print(f"{ex_path}: {len(exercises)} exercises; {unit_path}: {len(units)} units; "
          f"{plan_path}: {len(plans)} plans")


if __name__ == "__main__":
    main(sys.argv)
