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
and is let through). A sheet is judged as it is put together: a literal holding a border's value
alone ("0.5px solid %1", put into "border: %3" later) is refused, and so is a border width left
to a placeholder ("border: %1px solid") that an arg() of the same expression fills with a number
with a fraction. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, run_source_check, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)

STRING_RE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# border, border-top/right/bottom/left, border-width, border-<side>-width: then anything up to
# the declaration's end holding a fractional px length.
BORDER_RE = re.compile(r'\bborder(?:-(?:top|right|bottom|left))?(?:-width)?\s*:\s*[^;{}]*?(?<![\w.])\d*\.\d+\s*px',
                       re.IGNORECASE)


# A border's value on its own, to be put into a sheet: a fractional px width and a line style.
VALUE_RE = re.compile(r'(?<![\w.])\d*\.\d+\s*px\s+(?:solid|dashed|dotted|double|groove|ridge|inset|outset)\b',
                      re.IGNORECASE)
# A border width left to a placeholder: "border: %1px", "border-top-width:%2 px".
PLACEHOLDER_RE = re.compile(r'\bborder(?:-(?:top|right|bottom|left))?(?:-width)?\s*:\s*[^;{}]*?%(\d+)\s*px',
                            re.IGNORECASE)
FRACTION_RE = re.compile(r'^\s*-?\d*\.\d+\s*$')


def arg_values(text, pos):
    """The arguments of the arg() calls chained after the literal ending at `pos` (past a closing
    QStringLiteral parenthesis), in the order they fill the placeholders."""
    i, n = pos, len(text)
    while i < n and text[i] in ' \t\n)':
        if text[i] == ')':
            i += 1
            break
        i += 1
    values = []
    while True:
        m = re.compile(r'\s*\.\s*arg\s*\(').match(text, i)
        if not m:
            return values
        i = m.end()
        depth, start, current = 0, i, []
        while i < n:
            c = text[i]
            if c == '"':
                j = i + 1
                while j < n and text[j] != '"' and text[j] != '\n':
                    j += 2 if text[j] == '\\' else 1
                i = j + 1
                continue
            if c in '([{':
                depth += 1
            elif c in ')]}':
                if depth == 0:
                    current.append(text[start:i])
                    i += 1
                    break
                depth -= 1
            elif c == ',' and depth == 0:
                current.append(text[start:i])
                start = i + 1
            i += 1
        values.extend(current)


def findings(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = f.read()
    if path.endswith(('.qss', '.css')):
        bodies = [(0, re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S))]
    else:
        text = without_comments(text)
        bodies = [(m.start(), m.group(1)) for m in STRING_RE.finditer(text)]
    found = []
    code = not path.endswith(('.qss', '.css'))
    for start, body in bodies:
        for m in BORDER_RE.finditer(body):
            found.append((text.count('\n', 0, start + m.start()) + 1, m.group(0)))
        if not code:
            continue
        for m in VALUE_RE.finditer(body):
            found.append((text.count('\n', 0, start + m.start()) + 1, m.group(0)))
        holes = PLACEHOLDER_RE.findall(body)
        if holes:
            numbers = sorted({int(h) for h in re.findall(r'%(\d+)', body)})
            values = arg_values(text, start + len(body) + 2)
            filled = dict(zip(numbers, values))
            for hole in holes:
                value = filled.get(int(hole), '')
                if FRACTION_RE.match(value):
                    found.append((text.count('\n', 0, start) + 1, 'border width %%%s filled with %s' % (hole, value.strip())))
    return found


def main():
    return run_source_check('check_fractional_borders', ROOT, EXPECT_MARKED, ('.h', '.cpp', '.qss', '.css'), findings,
                            ('%d fractional border width(s) in style sheets; Qt draws them a whole '
                             'pixel: draw the line with QNLine, QNRoundedBox or QNButton::setBorder'),
                            '%d source(s), no style sheet gives a border a fractional width',
                            describe=lambda what: 'a fractional style-sheet border "%s"' % what, distinct=True)


if __name__ == '__main__':
    sys.exit(main())
