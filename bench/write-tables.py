#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the table of bench/README.md's latest figures from the summaries of
several runs of bench/run-benchmarks.sh (build-bench/summary.txt, copied
aside after each run), between the lines <!-- figures: begin --> and
<!-- figures: end -->.

Usage: bench/write-tables.py MACHINE SUMMARY...
MACHINE is the line that describes the machine and its load, written above
the table."""

import pathlib
import re
import sys

README = pathlib.Path(__file__).resolve().parent / "README.md"
BEGIN = "<!-- figures: begin -->"
END = "<!-- figures: end -->"


def read_summary(path):
    """The rows of one summary: (figure, value, absolute figures, target, result)."""
    rows = []
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        fields = re.split(r"\s{2,}", line.strip())
        if len(fields) < 3:
            continue
        what, value = fields[0], fields[1]
        if fields[-1] == "(no target)":
            rows.append((what, value, " ".join(fields[2:-1]), "", ""))
        elif fields[-1] in ("PASS", "MISS") and fields[-2].startswith("target "):
            target = fields[-2].removeprefix("target ").replace("<=", "at most")
            rows.append((what, value, " ".join(fields[2:-2]), target, fields[-1]))
    if not rows:
        sys.exit(f"write-tables.py: {path} holds no figure")
    return rows


def table(summaries):
    runs = [read_summary(path) for path in summaries]
    order = [row[0] for row in runs[0]]
    by_run = [{row[0]: row for row in rows} for rows in runs]
    lines = [
        "| Figure | " + " | ".join(f"Run {n}" for n in range(1, len(runs) + 1))
        + " | Figures of the last run | Target | Met |",
        "|---|" + "---|" * len(runs) + "---|---|---|",
    ]
    for what in order:
        cells = [rows[what][1] if what in rows else "-" for rows in by_run]
        last = by_run[-1].get(what, runs[0][order.index(what)])
        target = last[3]
        if target:
            met = sum(1 for rows in by_run if what in rows and rows[what][4] == "PASS")
            result = f"{met} of {len(runs)}"
        else:
            result = ""
        lines.append(f"| {what} | " + " | ".join(cells) + f" | {last[2]} | {target} | {result} |")
    return "\n".join(lines)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    machine, summaries = sys.argv[1], sys.argv[2:]
    text = README.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        sys.exit(f"write-tables.py: {README} lacks {BEGIN} and {END}")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    body = f"{machine}\n\n{table(summaries)}\n"
    README.write_text(f"{head}{BEGIN}\n{body}{END}{tail}", encoding="utf-8")


if __name__ == "__main__":
    main()
