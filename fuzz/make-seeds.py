#!/usr/bin/env python3
"""Writes the seeds of fuzz/corpus/ made from the shipped data and from the
tests' tricky fixtures: invisible characters, a Ctrl-Z byte, NUL bytes, the
bidirectional override U+202E, numbers past 32 bits, and the exclusions that
tell too many kinds of ions apart, in small form.

    fuzz/make-seeds.py [DATA_DIR [CORPUS_DIR]]

Each target reads its input as it is split there: the loaders take the bytes
of one file; the exercise target takes the bytes of both catalogues, then
exclusion rules and typed answers from the front (FuzzedDataProvider's
ConsumeRandomLengthString, where a backslash and one more byte end a text)
and its choices from the back (one byte each, the last byte first); the judge
target takes its choices from the back and the answer from what is left. The
seeds written here are named data-* and fixture-*; the other seeds of the
corpus are kept as they are.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
CORPUS = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "fuzz", "corpus")

# The exercise target's longest catalogue and its longest arbitrary rules.
MOST_CATALOGUE_BYTES = 2048
MOST_RULES_BYTES = 256

BIDI_OVERRIDE = "\u202e".encode()
INVISIBLE = ["\u00ad", "\u200b", "\u200d", "\u2060", "\ufe0f", "\ufeff", "\U000e0100", "\u3164"]
CTRL_Z = b"\x1a"
NUL = b"\x00"


def shipped(name):
    with open(os.path.join(DATA, name), "rb") as file:
        return file.read()


def row(symbol, name, charge, hydrogens=b""):
    """A catalogue line: Symbol from column 1, Name from 11, charge from 26, hydrogens from 31."""
    line = symbol.ljust(10) + name.ljust(15) + charge
    return line.ljust(30) + hydrogens if hydrogens else line


def text(*lines):
    return b"".join(line + b"\n" for line in lines)


def front(data):
    """A text as ConsumeRandomLengthString reads it back: backslashes doubled,
    then a backslash and one more byte that end it."""
    return data.replace(b"\\", b"\\\\") + b"\\\n"


def back(*choices):
    """Choices as the provider takes them from the end: the first one last."""
    return bytes(reversed(choices))


def data_lines(data, most):
    """The first lines of a file, whole, within most bytes."""
    kept = b""
    for line in data.splitlines(keepends=True):
        if len(kept) + len(line) > most:
            break
        kept += line
    return kept


def rule_lines(data, most):
    """The rules of an exclusions file without its comments, within most bytes."""
    rules = [line for line in data.splitlines(keepends=True) if line.strip() and not line.startswith(b"#")]
    return data_lines(b"".join(rules), most)


# Positive ion catalogues: what the shipped file holds, and lines that trip a
# reader up, each in a catalogue that is sound around it.
POSITIVE_HEADER = b"* M Metals"
POSITIVE_FIXTURES = {
    "bidi-override": text(POSITIVE_HEADER, row(b"Na", b"sod" + BIDI_OVERRIDE + b"ium", b"+1"),
                          row(b"K" + BIDI_OVERRIDE, b"potassium", b"+1")),
    "invisible": text(POSITIVE_HEADER, *[row(b"L" + bytes([ord("a") + i]), b"lith" + c.encode() + b"ium", b"+1")
                                         for i, c in enumerate(INVISIBLE)]),
    "ctrl-z": text(POSITIVE_HEADER, row(b"Na", b"sodium", b"+1"), row(b"Fe", b"iron", b"+2" + CTRL_Z + b"+3"))
    + CTRL_Z + b"this line is never read\n",
    "nul": text(POSITIVE_HEADER, row(b"Na", b"sodium", b"+" + NUL + b"2"), row(b"K" + NUL, b"pota" + NUL + b"ssium", b"+1")),
    "huge-charge": text(POSITIVE_HEADER, row(b"Na", b"sodium", b"+2147483648"),
                        row(b"Fe", b"iron", b"+99999999999+3")),
    "crlf-bom": b"\xef\xbb\xbf" + text(POSITIVE_HEADER, row(b"Na", b"sodium", b"+1")).replace(b"\n", b"\r\n"),
    "cr-only": text(b"* H Hydrogen", row(b"H", b"hydrogen", b"+1"), POSITIVE_HEADER,
                    row(b"Cu", b"copper", b"+1+2")).replace(b"\n", b"\r"),
}

NEGATIVE_HEADER = b"* A Named by stem"
NEGATIVE_FIXTURES = {
    "bidi-override": text(NEGATIVE_HEADER, row(b"Cl", b"chlor_" + BIDI_OVERRIDE + b"ine", b"-1"),
                          b"* B Whole names", row(b"SO4" + BIDI_OVERRIDE, b"sulfate", b"-2", b"1")),
    "invisible": text(b"* B Whole names", *[row(b"N" + bytes([ord("a") + i]) + b"3", b"nit" + c.encode() + b"rate", b"-1")
                                            for i, c in enumerate(INVISIBLE)]),
    "ctrl-z": text(NEGATIVE_HEADER, row(b"Cl", b"chlor_ine", b"-1" + CTRL_Z), row(b"O", b"ox_ygen", b"-2")),
    "nul": text(NEGATIVE_HEADER, row(b"Cl", b"chlor_ine", b"-" + NUL), b"* B" + NUL + b" Whole names",
                row(b"PO4", b"phosphate", b"-3", NUL)),
    "huge-numbers": text(b"* B Whole names", row(b"SO4", b"sulfate", b"-2147483649"),
                         row(b"PO4", b"phosphate", b"-3", b"99999999999")),
}


def many_kinds(count):
    """The exclusions that tell every ion apart, in small form: count positive
    and count negative ions, all pairs kept out but one each, as the fixture of
    too many kinds of ions does with 66,000 a side."""
    positive = [b"P" + bytes([ord("a") + i]) for i in range(count)]
    negative = [b"N" + bytes([ord("a") + i]) for i in range(count)]
    positive_ions = text(b"* M Kinds", *[row(s, b"pion", b"+1") for s in positive])
    negative_ions = text(b"* A Kinds", *[row(s, b"n_ide", b"-1") for s in negative])
    rules = text(b"never * with *", *[b"allow " + p + b" with " + n for p, n in zip(positive, negative)])
    return positive_ions, negative_ions, rules


EXCLUSIONS_FIXTURES = {
    # The symbols of the exclusions target's own catalogues.
    "bidi-override": text(b"never Na" + BIDI_OVERRIDE + b" with Cl", b"allow Fe+3 with SO4" + BIDI_OVERRIDE),
    "ctrl-z": text(b"never Fe+2 with *", b"allow * with Cl" + CTRL_Z + b"never * with *"),
    "nul": text(b"never Na" + NUL + b" with Cl", b"allow H with PO4" + NUL + b"2"),
    "huge-numbers": text(b"never Fe+2147483648 with Cl", b"allow Hg2+2 with PO4 99999999999",
                         b"never * with HPO3 -1"),
    "invisible": text(*[b"never N" + c.encode() + b"a with Cl" for c in INVISIBLE]),
}

NAMES_FIXTURES = {
    "bidi-override": text(b"name NH3 ammo" + BIDI_OVERRIDE + b"nia", b"accept ion Fe fer" + BIDI_OVERRIDE + b"rum"),
    "ctrl-z": text(b"name NH3 ammonia" + CTRL_Z, b"hide H2O2 perhydroxic acid"),
    "nul": text(b"name NH3 ammo" + NUL + b"nia", b"acc" + NUL + b"ept CuSO4 blue vitriol"),
    "invisible": text(*[b"accept Na3N sodium" + c.encode() + b" nitride" for c in INVISIBLE]),
    "huge-numbers": text(b"name Fe99999999999N iron nitride", b"accept Na2147483648N sodium nitride"),
}

# What learners type: the shipped data's compounds, and the tricky forms.
ANSWERS = [
    b"sodium chloride", b"iron(III) sulfate", b"Fe2(SO4)3", b"NaHCO3", b"sodium hydrogen carbonate",
    b"copper(II) hydroxide", b"mercury(I) chloride", b"Hg2Cl2", b"hydrochloric acid", b"ammonium phosphate",
    b"sod" + BIDI_OVERRIDE + b"ium chloride", b"Na" + NUL + b"Cl", b"iron(III)" + "\u200b".encode() + b" chloride",
    b"sodium" + "\u00a0".encode() + b"chloride", CTRL_Z + b"NaCl", b"Na99999999999Cl", b"Fe2147483648(SO4)3",
    "Sr(NO\u2083)\u2082".encode(), b"SODIUM CHLORIDE", b"sodium chlorine",
]


# Answers that miss a compound of the teaching ions by a little, in the mode
# they are typed in: (answers, name mode, positive ion, negative ion, charge),
# by their indexes in tests/exercise/teaching_ions.h.
NEAR_MISSES = [
    ([b"iron sulfate", b"iron(II) sulfate", b"iron(III) sulphate", b"iron(3) sulfate", b"ferric sulfate",
      b"iron(III) sulfite", b"iron (III) sulfate", b"Iron(III) Sulfate", b"iron(iii) sulfate", b"iron(III)sulfate"],
     True, 8, 10, 1),
    ([b"Fe2(SO4)3", b"Fe2SO43", b"Fe3(SO4)2", b"FeSO4", "Fe2(SO4)\u2083".encode(), b"fe2(so4)3", b"Fe2(S04)3",
      b"(SO4)3Fe2"], False, 8, 10, 1),
    ([b"sodium hydrogencarbonate", b"sodium bicarbonate", b"sodium carbonate", b"sodium hydrogen carbonate"],
     True, 1, 15, 0),
    ([b"NaHCO3", b"NaCO3H", b"Na2CO3"], False, 1, 15, 0),
    ([b"hydrochloric acid", b"hydrogen chloride", b"chloric acid"], True, 0, 0, 0),
    ([b"mercury(I) chloride", b"mercury(II) chloride", b"dimercury dichloride"], True, 15, 0, 0),
    ([b"Hg2Cl2", b"HgCl"], False, 15, 0, 0),
    ([b"ammonium phosphate", b"triammonium phosphate"], True, 14, 16, 0),
    ([b"(NH4)3PO4", b"NH43PO4", b"NH4PO4"], False, 14, 16, 0),
    ([b"lead(IV) oxide", b"lead dioxide", b"lead(II) oxide"], True, 13, 3, 1),
    ([b"PbO2", b"Pb2O4"], False, 13, 3, 1),
]


def exercise_seed(positive_ions, negative_ions, rules, answers, choices):
    """The exercise target's input: both catalogues and the rules, then the
    typed answers in the order the choices take them, and the choices."""
    assert len(positive_ions) <= MOST_CATALOGUE_BYTES and len(negative_ions) <= MOST_CATALOGUE_BYTES
    assert len(rules) <= MOST_RULES_BYTES
    head = front(positive_ions) + front(negative_ions) + front(rules) + b"".join(front(a) for a in answers)
    return head + back(*choices)


# The exercise's steps (exercise_fuzzer.cpp): 0 name mode, 1 formula mode,
# 2 a new setting, 3 the right answer, 4 a typed answer, 5 the right answer
# and a blank, 6 practice, 7 the exercise to its end with right answers.
# Before them: arbitrary rules (an even byte), the seed (4 bytes) and the
# setting (an odd byte, then 1 to 40).
def steps(seed, questions, typed):
    start = [0, seed & 0xFF, (seed >> 8) & 0xFF, 0, 0, 1, questions - 1]
    walk = [3, 4, 5, 4, 3, 7, 6, 4, 7, 1, 4, 3, 4, 7, 6, 7, 0, 2, 1, 9, 4, 7]
    assert walk.count(4) == typed
    return start + walk


def judge_seed(answer, name_mode, positive_index, negative_index, charge_index=0, hydrogens_index=0):
    """The judge target's input: the answer, then its choices from the back:
    no renamed ion, the mode, the pair, the charge and the hydrogen count."""
    return answer + back(0, 1 if name_mode else 0, positive_index, negative_index, charge_index, hydrogens_index)


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data)


def main():
    anions, cations = shipped("anions.txt"), shipped("cations.txt")
    exclusions, names = shipped("exclusions.txt"), shipped("names.txt")
    kinds_positive, kinds_negative, kinds_rules = many_kinds(12)

    write("positive_ions", "data-anions.txt", anions)
    write("negative_ions", "data-cations.txt", cations)
    write("exclusions", "data-exclusions.txt", exclusions)
    write("names", "data-names.txt", names)
    for name, data in POSITIVE_FIXTURES.items():
        write("positive_ions", "fixture-" + name, data)
    write("positive_ions", "fixture-many-kinds", kinds_positive)
    for name, data in NEGATIVE_FIXTURES.items():
        write("negative_ions", "fixture-" + name, data)
    write("negative_ions", "fixture-many-kinds", kinds_negative)
    for name, data in EXCLUSIONS_FIXTURES.items():
        write("exclusions", "fixture-" + name, data)
    for name, data in NAMES_FIXTURES.items():
        write("names", "fixture-" + name, data)

    # The exercise on the shipped catalogues with the first of their rules,
    # and on each catalogue fixture beside the other shipped catalogue.
    shipped_rules = rule_lines(exclusions, MOST_RULES_BYTES)
    typed = [ANSWERS[i] for i in (0, 10, 11, 12, 15, 17)]
    write("exercise", "data-shipped", exercise_seed(anions, cations, shipped_rules, typed, steps(2024, 12, 6)))
    write("exercise", "data-shipped-no-rules", exercise_seed(anions, cations, b"", typed[::-1], steps(7, 40, 6)))
    for name, data in POSITIVE_FIXTURES.items():
        write("exercise", "fixture-anions-" + name,
              exercise_seed(data, data_lines(cations, MOST_CATALOGUE_BYTES), b"", typed, steps(1, 10, 6)))
    for name, data in NEGATIVE_FIXTURES.items():
        write("exercise", "fixture-cations-" + name,
              exercise_seed(anions, data, b"", typed, steps(3, 10, 6)))
    write("exercise", "fixture-many-kinds",
          exercise_seed(kinds_positive, kinds_negative, kinds_rules, typed, steps(5, 20, 6)))

    # The judge on the teaching ions (tests/exercise/teaching_ions.h): each
    # answer asked of a pair it may be meant for, in the mode it is typed in.
    pairs = [(1, 0), (8, 10), (8, 10), (1, 14), (1, 15), (9, 6), (15, 0), (15, 0), (0, 0), (14, 16)]
    for i, answer in enumerate(ANSWERS):
        positive_index, negative_index = pairs[i % len(pairs)]
        name_mode = not any(c.isdigit() for c in answer.decode("utf-8", "replace")) and answer[:2] != b"Na"
        write("judge", "fixture-%02d" % i,
              judge_seed(answer, name_mode, positive_index, negative_index, 1 if i % 3 == 1 else 0))
    number = 0
    for answers, name_mode, positive_index, negative_index, charge_index in NEAR_MISSES:
        for answer in answers:
            write("judge", "data-near-miss-%02d" % number,
                  judge_seed(answer, name_mode, positive_index, negative_index, charge_index))
            number += 1


if __name__ == "__main__":
    main()
