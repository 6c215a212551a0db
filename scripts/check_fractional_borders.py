#!/usr/bin/env python3
"""Fails when a style sheet gives a border a fractional width.

    python3 scripts/check_fractional_borders.py            # this tree
    ... --root DIR                                          # another tree (the check's broken sample)
    ... --root DIR --expect-marked                          # passes when exactly the sample's lines
                                                            # marked "// refused" are refused

Qt draws a style sheet's "border: 0.5px" (or "border-top: 0.5px", "border-width: 1.5px") a whole
logical pixel wide, two device pixels at a device pixel ratio of 2, so a design's half-point
line comes out twice as thick. Such lines and borders go through QNLine, QNRoundedBox or
QNButton::setBorder, which draw them at their width. Over every .h, .cpp, .qss and .css under
src/, with comments blanked, it refuses a string literal in which a border, border side or
border width is given a number with a fraction in px ("border-radius" is a radius, not a line,
and is let through). No allow-list.
"""
import os
import re
import sys

from source_text import check_args, sample_verdict, scan, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)
SRC = os.path.join(ROOT, 'src')

STRING_RE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# border, border-top/right/bottom/left, border-width, border-<side>-width: then anything up to
# the declaration's end holding a fractional px length.
BORDER_RE = re.compile(r'\bborder(?:-(?:top|right|bottom|left))?(?:-width)?\s*:\s*[^;{}]*?(?<![\w.])\d*\.\d+\s*px',
                       re.IGNORECASE)


def findings(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    if path.endswith(('.qss', '.css')):
        bodies = [(0, re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S))]
    else:
        text = without_comments(text)
        bodies = [(m.start(), m.group(1)) for m in STRING_RE.finditer(text)]
    found = []
    for start, body in bodies:
        for m in BORDER_RE.finditer(body):
            found.append((text.count('\n', 0, start + m.start()) + 1, m.group(0)))
    return found


def main():
    if not os.path.isdir(SRC):
        print('check_fractional_borders: no src/ under %s' % ROOT)
        return 1
    found = scan(ROOT, ('.h', '.cpp', '.qss', '.css'), findings, lambda what: 'a fractional style-sheet border "%s"' % what)
    problems, scanned = found.problems, found.scanned
    if EXPECT_MARKED:
        return sample_verdict('check_fractional_borders', found.found_at, found.marked_at)
    if problems:
        print('\n'.join(sorted(set(problems))))
        print('check_fractional_borders: %d fractional border width(s) in style sheets; Qt draws them a whole '
              'pixel: draw the line with QNLine, QNRoundedBox or QNButton::setBorder' % len(set(problems)))
        return 1
    print('check_fractional_borders: %d source(s), no style sheet gives a border a fractional width' % scanned)
    return 0


if __name__ == '__main__':
    sys.exit(main())
