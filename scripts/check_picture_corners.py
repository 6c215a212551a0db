#!/usr/bin/env python3
"""Fails when a widget that shows a picture takes its round corners from a style sheet.

    python3 scripts/check_picture_corners.py            # this tree
    ... --root DIR                                      # another tree (the check's broken sample)
    ... --root DIR --expect-marked                      # passes when exactly the sample's lines
                                                        # marked "// refused" are refused

A style sheet's "border-radius" rounds the sheet's own background at most: it cuts no pixmap, no
image and no child, so a picture drawn over it keeps its square corners. A picture's rounded
corners come from the image view's own radius (PZImageView::setCornerRadius, antialiased) or
from the house's box (QNRoundedBox with its clip). Over every .cpp under src/, with comments
blanked, a widget is taken to show a picture over its whole bounds when the same source makes or
declares it a PZImageView, stretches a label's pixmap over it (setScaledContents(true)), gives it
an image (setImage), or hands it to one of the image loaders' qn_/ec_ setters as the first
argument (a small icon centred in a label or on a button is no such picture); a style sheet set
on such a widget with a border-radius other than 0 is refused. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, run_source_check, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)

NAME = r'[A-Za-z_]\w*(?:(?:->|\.)[A-Za-z_]\w*)*'
MADE_RE = re.compile(r'(' + NAME + r')\s*=\s*new\s+PZImageView\b')
MEMBER_RE = re.compile(r'[:,]\s*(' + NAME + r')\s*[({]\s*new\s+PZImageView\b')
GIVEN_RE = re.compile(r'(' + NAME + r')\s*(?:->|\.)\s*(?:setImage\s*\(|setScaledContents\s*\(\s*true)')
DECLARED_RE = re.compile(r'\bPZImageView\s*\*\s*(' + NAME + r')\s*[=;]')
LOADED_RE = re.compile(r'\b(?:qn|ec)_set\w*\s*\(\s*(' + NAME + r')\s*,')
SHEET_RE = re.compile(r'(' + NAME + r')\s*(?:->|\.)\s*setStyleSheet\s*\(')
RADIUS_RE = re.compile(r'border(?:-(?:top|bottom)-(?:left|right))?-radius\s*:\s*(?:%\d+|[^;{}"]*?[1-9])', re.IGNORECASE)


def statement(text, start):
    """The text from `start` to the end of its statement (the first ";" outside parentheses)."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"' and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            continue
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        elif c == ';' and depth <= 0:
            return text[start:i]
        i += 1
    return text[start:]


def findings(path):
    if not path.endswith('.cpp'):
        return []
    with open(path, encoding='utf-8', errors='replace') as f:
        text = without_comments(f.read())
    pictures = set()
    for regex in (MADE_RE, MEMBER_RE, DECLARED_RE, GIVEN_RE, LOADED_RE):
        pictures.update(m.group(1) for m in regex.finditer(text))
    found = []
    for m in SHEET_RE.finditer(text):
        if m.group(1) not in pictures:
            continue
        if RADIUS_RE.search(statement(text, m.end())):
            found.append((text.count('\n', 0, m.start()) + 1,
                          'a style-sheet radius on "%s", which shows a picture' % m.group(1)))
    return found


def main():
    return run_source_check('check_picture_corners', ROOT, EXPECT_MARKED, ('.cpp',), findings,
                            ('%d picture(s) rounded by a style sheet, which cuts no picture: use '
                             'PZImageView::setCornerRadius or QNRoundedBox with its clip'),
                            '%d source(s), no picture takes its corners from a style sheet')


if __name__ == '__main__':
    sys.exit(main())
