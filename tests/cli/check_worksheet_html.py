#!/usr/bin/env python3
"""Parses the HTML worksheet of saltwise-cli back with Python's own HTML parser
and checks that catalogue texts and the title arrive as text, never as markup,
and that the key starts a page of its own.

Usage: check_worksheet_html.py SALTWISE_CLI
"""
import html.parser
import subprocess
import sys
import tempfile
from pathlib import Path

TITLE = "<script>alert(1)</script> & \"Class\" 'B'\x1b"
POSITIVE_ION_NAME = "<b>na&amp;"  # a catalogue name that looks like markup
ALLOWED = {"html", "head", "meta", "title", "style", "body", "section", "h1", "h2",
           "p", "span", "ol", "li", "sub"}


class Sheet(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags = []          # (tag, attrs) in order
        self.stack = []
        self.title = ""
        self.style = ""
        self.sections = []      # class of each section, in order
        self.items = {}         # section class -> list of item texts
        self.texts = []         # every text outside style, title

    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, dict(attrs)))
        if tag not in ("meta",):
            self.stack.append((tag, dict(attrs)))
        if tag == "section":
            self.sections.append(dict(attrs).get("class"))
        if tag == "li":
            self.items.setdefault(self.sections[-1], []).append("")

    def handle_endtag(self, tag):
        assert self.stack and self.stack[-1][0] == tag, f"</{tag}> closes {self.stack[-1:]}"
        self.stack.pop()

    def handle_data(self, data):
        inside = [t for t, _ in self.stack]
        if "title" in inside:
            self.title += data
        elif "style" in inside:
            self.style += data
        else:
            self.texts.append(data)
            if "li" in inside:
                self.items[self.sections[-1]][-1] += data


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "anions.txt").write_text(
            "* M metals\n"
            f"Na        {POSITIVE_ION_NAME:<15}+1\n"
            "Fe        iron           +2+3\n")
        Path(folder, "cations.txt").write_text(
            "* A stem ions\n"
            "Cl        chlor_ine      -1\n"
            "* B other ions\n"
            "SO4       sulfate        -2\n")
        run = subprocess.run([program, "worksheet", "--dir", folder, "--format", "html",
                              "--mode", "mixed", "--questions", "4", "--seed", "5",
                              "--title", TITLE], capture_output=True, check=False)
    assert run.returncode == 0, run.stderr
    page = run.stdout.decode("utf-8")
    sheet = Sheet()
    sheet.feed(page)
    sheet.close()

    assert page.startswith("<!DOCTYPE html>"), page[:40]
    assert not sheet.stack, f"unclosed: {sheet.stack}"
    tags = {tag for tag, _ in sheet.tags}
    assert tags <= ALLOWED, f"unexpected tags: {tags - ALLOWED}"
    for tag, attrs in sheet.tags:
        for name in attrs:
            assert name in ("class", "lang", "charset", "aria-hidden"), f"<{tag} {name}=...>"
    expected_title = TITLE.replace("\x1b", "\ufffd")
    assert sheet.title == expected_title, repr(sheet.title)
    assert expected_title in sheet.texts, sheet.texts[:5]
    assert any(POSITIVE_ION_NAME in text for text in sheet.texts), "the catalogue name is lost"
    assert "\x1b" not in page

    assert sheet.sections == ["sheet", "key"], sheet.sections
    assert "@page" in sheet.style
    rules = {rule.split("{")[0].strip(): rule.split("{")[1] for rule in sheet.style.split("}")
             if "{" in rule}
    assert "page-break-before: always" in rules[".key"], rules.get(".key")
    assert "break-before: page" in rules[".key"], rules.get(".key")
    questions, key = sheet.items["sheet"], sheet.items["key"]
    assert len(questions) == 4 and len(key) == 4, (questions, key)
    for number, (question, answer) in enumerate(zip(questions, key), start=1):
        assert question.startswith(f"{number}. "), question
        assert answer.startswith(f"{number}. "), answer
    print("worksheet HTML: escaped, well nested, key on its own page")


if __name__ == "__main__":
    main()
