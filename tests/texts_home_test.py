#!/usr/bin/env python3
"""Japanese text lives in texts/ alone: no other product source holds any outside its comments.

Scans the product folders' C++, HTML and JavaScript, leaves out comments, and reports every
kana or kanji left, but in font family names (such as IPAゴシック), which name fonts, not
texts. Installed files are not scanned: data/, and the page's web manifest, which the browser
reads as it is. Exits 1 on any finding.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PRODUCT = ["arith", "catalogue", "lanes", "search", "stats", "play", "cli", "ui", "web"]
SUFFIXES = {".cpp", ".h", ".html", ".js"}
JAPANESE = re.compile(r"[\u3000-\u30ff\u4e00-\u9fff\uff61-\uff9f]")
FONT_NAME = re.compile(r"[^\"',]*ゴシック[^\"',]*")


def code_of_c_like(text):
    """The text with // and /* */ comments blanked out, strings and template literals kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c in "\"'`":
            j = i + 1
            while j < n and text[j] != c and not (c != "`" and text[j] == "\n"):
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def code_of_html(text):
    """The page with HTML comments left out, its scripts and styles without their comments."""
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    parts = re.split(r"(<script\b.*?</script>|<style\b.*?</style>)", text, flags=re.S | re.I)
    return "".join(code_of_c_like(p) if p.lower().startswith(("<script", "<style")) else p for p in parts)


def findings(path):
    text = path.read_text(encoding="utf-8")
    code = code_of_html(text) if path.suffix == ".html" else code_of_c_like(text)
    for number, line in enumerate(code.splitlines(), 1):
        left = FONT_NAME.sub("", line)
        if JAPANESE.search(left):
            yield number, line.strip()


def main():
    found = 0
    for folder in PRODUCT:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in SUFFIXES and path.is_file():
                for number, line in findings(path):
                    found += 1
                    print(f"{path.relative_to(ROOT)}: code line {number}: {line}")
    if found:
        print(f"{found} lines of Japanese outside texts/: move them there and use them by name.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
