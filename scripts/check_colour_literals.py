#!/usr/bin/env python3
"""Fails when a view or controller source spells a colour itself instead of naming it.

    python3 scripts/check_colour_literals.py            # this tree
    ... --root DIR                                       # another tree (the check's broken sample)
    ... --list                                           # print every finding, count per module
    ... --root DIR --expect-marked                       # passes when exactly the sample's lines
                                                         # marked "// refused" are refused

Colours belong in the modules' style headers (`<Module>Style.h`, or a folder's `...Style.h`) and
the colour map, where one change reaches every page. Over every .h and .cpp under a View/ or
Controller/ folder of src/, the style headers aside, and with comments blanked, it refuses:
  - a string literal holding a "#RGB", "#RRGGBB" or "#AARRGGBB" colour anywhere in it (style
    sheets included);
  - a string literal that is a bare 6- or 8-digit hex colour ("333333", "FFB0254D"), as the hex
    helpers (QNHexColor::colorWithHexString, UIColor_PZ::shex, the style headers' hex()) read it;
  - a `QColor(r, g, b)` / `QColor(r, g, b, a)` (also `QColor{...}` and `QColor name(...)`) whose
    red, green and blue are integer or hex number literals.
A 6- or 8-digit hex text compared with `==`/`!=` (or as a QLatin1String/QStringLiteral operand of
one) is a code or an id read from an answer, and one read as a number (`ECDecimal::fromString`,
`toInt`...) is an amount: neither is a colour, both are left alone. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, sample_verdict, scan, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)
LIST = '--list' in sys.argv[1:]
SRC = os.path.join(ROOT, 'src')

STRING_RE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
HASH_RE = re.compile(r'#(?:[0-9A-Fa-f]{8}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})(?![0-9A-Za-z_])')
BARE_RE = re.compile(r'[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?')
NUM = r'\s*(?:0[xX][0-9A-Fa-f]+|\d+)[uU]?\s*'
# Red, green and blue as number literals; the alpha, if any, may be worked out (a dimming mask).
QCOLOR_RE = re.compile(r'\bQColor(?:\s+[A-Za-z_][A-Za-z0-9_]*)?\s*[({]' + NUM + ',' + NUM + ',' + NUM + '[,)}]')
# A literal (possibly wrapped in QLatin1String(...) / QStringLiteral(...)) next to == or !=.
WRAP = r'(?:\b(?:QLatin1String|QStringLiteral|QString|QLatin1StringView|u)\s*\(\s*)?'
COMPARED_BEFORE_RE = re.compile(r'[!=]=\s*' + WRAP + r'$')
COMPARED_AFTER_RE = re.compile(r'^\s*\)?\s*[!=]=')
# A literal read as a number ("100000" yuan) is an amount, not a colour.
NUMBER_READ_RE = re.compile(r'\b(?:fromString|fromText|fromCents|toInt|toLongLong|toDouble|parse\w*)\s*\(\s*' + WRAP + r'$')
VIEW_PATH_RE = re.compile(r'(^|/)(View|Controller)/')


def not_a_colour(text, m):
    line_start = text.rfind('\n', 0, m.start()) + 1
    line_end = text.find('\n', m.end())
    line_end = len(text) if line_end < 0 else line_end
    before = text[line_start:m.start()]
    return bool(COMPARED_BEFORE_RE.search(before) or NUMBER_READ_RE.search(before)
                or COMPARED_AFTER_RE.match(text[m.end():line_end]))


def findings(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = without_comments(f.read())
    found = []
    for m in STRING_RE.finditer(text):
        body = m.group(1)
        if HASH_RE.search(body):
            found.append((m.start(), 'a "#..." colour in "%s"' % body))
        elif BARE_RE.fullmatch(body) and not not_a_colour(text, m):
            found.append((m.start(), 'the bare hex colour "%s"' % body))
    for m in QCOLOR_RE.finditer(text):
        call = re.sub(r'\s+', ' ', m.group(0))
        found.append((m.start(), 'the number colour %s' % (call + ' ...' if call.endswith(',') else call)))
    return [(text.count('\n', 0, pos) + 1, what) for pos, what in sorted(found)]


def module_of(rel):
    parts = rel.split('/')
    return parts[1] if len(parts) > 2 else parts[0]


def main():
    if not os.path.isdir(SRC):
        print('check_colour_literals: no src/ under %s' % ROOT)
        return 1
    found = scan(ROOT, ('.h', '.cpp'), findings,
                 wanted=lambda rel: not rel.endswith('Style.h') and bool(VIEW_PATH_RE.search(rel)))
    problems, scanned = found.problems, found.scanned
    per_module = {}
    for rel, _ in found.found_at:
        per_module[module_of(rel)] = per_module.get(module_of(rel), 0) + 1
    if EXPECT_MARKED:
        return sample_verdict('check_colour_literals', found.found_at, found.marked_at)
    if problems:
        print('\n'.join(problems))
        if LIST:
            for module in sorted(per_module):
                print('  %-40s %d' % (module, per_module[module]))
        print('check_colour_literals: %d colour(s) spelled in views and controllers; name them in the '
              'module\'s style header (a "...Style.h" beside the views) or use a colour-map id' % len(problems))
        return 1
    print('check_colour_literals: %d view and controller source(s), no colour spelled outside the style headers'
          % scanned)
    return 0


if __name__ == '__main__':
    sys.exit(main())
