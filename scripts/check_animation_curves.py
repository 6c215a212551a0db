#!/usr/bin/env python3
"""Fails when a hand-made animation runs on Qt's default curve.

    python3 scripts/check_animation_curves.py            # this tree
    ... --root DIR                                       # another tree (the check's broken sample)
    ... --root DIR --expect-marked                       # passes when exactly the sample's lines
                                                         # marked "// refused" are refused

A QPropertyAnimation or QVariantAnimation moves linearly unless told otherwise, while the
platform's view animations ease in and out. Every one made under src/ must set its curve
(`setEasingCurve`, on the variable it was made into): QNEasing's / PZAnimationClock's ease,
or QEasingCurve::Linear where the motion is even on purpose (a turning spinner, a layer
animation of default timing), said in a comment above the animation's set-up.
An animation made with no name to set a curve on is refused too. Over every .h and .cpp under src/, with comments blanked. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, run_source_check, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)

KIND = r'Q(?:Property|Variant)Animation'
# "x = new QVariantAnimation(", "auto *x = new ...", "m_a = new ...", "hud->m_turn = new ...".
ASSIGNED_RE = re.compile(r'([A-Za-z_][\w]*(?:(?:->|\.)[A-Za-z_]\w*)*)\s*=\s*new\s+' + KIND + r'\s*[({]')
# A member made in a constructor's list: "m_slide(new QVariantAnimation(this))".
INIT_RE = re.compile(r'[:,]\s*([A-Za-z_]\w*)\s*[({]\s*new\s+' + KIND + r'\s*[({]')
# "QVariantAnimation x(" or "QVariantAnimation x{" as an object of its own.
OBJECT_RE = re.compile(r'\b' + KIND + r'\s+([A-Za-z_]\w*)\s*[({;]')
STRING_RE = re.compile(r'"(?:[^"\\\n]|\\.)*"')
ANY_NEW_RE = re.compile(r'\bnew\s+' + KIND + r'\s*[({]')


def source(path):
    """The code of `path` with comments and the insides of string literals blanked."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = without_comments(f.read())
    return STRING_RE.sub(lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)


LINEAR_RE = re.compile(r'setEasingCurve\s*\(\s*QEasingCurve::Linear\b')


def unexplained_linear(path):
    """Lines that set the linear curve with no comment above the animation's set-up: the
    statements on the same animation just before it, its making included."""
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    bare = without_comments(raw).split('\n')
    lines = raw.split('\n')
    found = []
    for number, line in enumerate(bare):
        m = LINEAR_RE.search(line)
        if not m:
            continue
        var = re.match(r'\s*([\w>.-]+?)\s*(?:->|\.)\s*setEasingCurve', line)
        first = number
        if var:
            name = re.escape(var.group(1))
            while first > 0 and re.match(r'\s*(?:auto\s*\*\s*)?' + name + r'\b', bare[first - 1]):
                first -= 1
        above = first - 1
        said = above >= 0 and not bare[above].strip() and lines[above].strip().startswith(('//', '/*', '*'))
        if not said:
            found.append((number + 1, 'the linear curve with no reason said'))
    return found


def findings(path):
    text = source(path)
    # A member object declared in a header gets its curve in its class's source.
    both = text
    if path.endswith('.h') and os.path.exists(path[:-2] + '.cpp'):
        both = text + '\n' + source(path[:-2] + '.cpp')
    found = []
    named = set()
    for m in ASSIGNED_RE.finditer(text):
        var = m.group(1)
        named.add(m.end())
        if not re.search(re.escape(var) + r'\s*->\s*setEasingCurve\s*\(', text):
            found.append((m.start(), 'the animation "%s" sets no curve' % var))
    for m in INIT_RE.finditer(text):
        var = m.group(1)
        named.add(m.end())
        if not re.search(r'\b' + re.escape(var) + r'\s*->\s*setEasingCurve\s*\(', text):
            found.append((m.start(), 'the animation "%s" sets no curve' % var))
    for m in OBJECT_RE.finditer(text):
        var = m.group(1)
        if not re.search(r'\b' + re.escape(var) + r'\s*\.\s*setEasingCurve\s*\(', both):
            found.append((m.start(), 'the animation "%s" sets no curve' % var))
    for m in ANY_NEW_RE.finditer(text):
        if m.end() not in named:
            found.append((m.start(), 'an animation made with no name to set its curve on'))
    return sorted([(text.count('\n', 0, pos) + 1, what) for pos, what in found] + unexplained_linear(path))


def main():
    return run_source_check('check_animation_curves', ROOT, EXPECT_MARKED, ('.h', '.cpp'), findings,
                            ('%d animation(s) on Qt\'s linear default; set the ease '
                             '(PZAnimationClock::easeInOut(), QNEasing) or QEasingCurve::Linear with the reason'),
                            '%d source(s), every hand-made animation sets its curve')


if __name__ == '__main__':
    sys.exit(main())
