"""What the source checks share: C++ source text with its comments blanked, the walk over a
tree's sources, and the verdict on a check's broken sample."""

import os
import re
import sys


def check_args(script):
    """The tree a check reads (this one, or the one after "--root") and whether it is asked to
    judge a broken sample ("--expect-marked"), from the command line of `script` (its __file__)."""
    args = sys.argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    if '--root' in args:
        root = os.path.abspath(args[args.index('--root') + 1])
    return root, '--expect-marked' in args


def without_comments(text):
    """The text with // and /* */ comments blanked (string literals kept, lines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def marked_lines(path, rel):
    """The (rel, line) of every line of `path` that ends in a "refused" mark."""
    marked = set()
    with open(path, encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            if line.rstrip().endswith(('// refused', '/* refused */')):
                marked.add((rel, number))
    return marked


def sample_verdict(check, found_at, marked_at):
    """0 when the sample's marked lines, and only they, were refused; prints what differs."""
    for rel, line in sorted(marked_at - found_at):
        print('%s:%d: marked "refused" but let through' % (rel, line))
    for rel, line in sorted(found_at - marked_at):
        print('%s:%d: refused but not marked "refused"' % (rel, line))
    if not marked_at or found_at != marked_at:
        print('%s: the sample is not refused line for line' % check)
        return 1
    print('%s: the sample\'s %d marked line(s) refused, nothing else' % (check, len(marked_at)))
    return 0


class Scan:
    """What a walk over a tree's sources found: the faults as "path:line: what", the places
    refused and marked, and how many sources were read."""

    def __init__(self):
        self.problems = []
        self.found_at = set()
        self.marked_at = set()
        self.scanned = 0


def scan(root, extensions, findings, describe=lambda what: what, wanted=lambda rel: True):
    """Runs `findings(path)` ((line, what) pairs) over every source under root/src whose name
    ends in one of `extensions` and whose path from src/ `wanted` takes, in a stable order."""
    result = Scan()
    src = os.path.join(root, 'src')
    for folder, dirs, names in os.walk(src):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith(extensions):
                continue
            path = os.path.join(folder, name)
            if not wanted(os.path.relpath(path, src).replace(os.sep, '/')):
                continue
            rel = os.path.relpath(path, root).replace(os.sep, '/')
            result.scanned += 1
            result.marked_at |= marked_lines(path, rel)
            for line, what in findings(path):
                result.found_at.add((rel, line))
                result.problems.append('%s:%d: %s' % (rel, line, describe(what)))
    return result


def run_source_check(check, root, expect_marked, extensions, findings, refusal, passing,
                     describe=lambda what: what, distinct=False):
    """The whole run of a check over root/src: the sample's verdict with --expect-marked, else
    every fault and a last line `refusal % count` (1), or `passing % sources` (0)."""
    if not os.path.isdir(os.path.join(root, 'src')):
        print('%s: no src/ under %s' % (check, root))
        return 1
    found = scan(root, extensions, findings, describe)
    if expect_marked:
        return sample_verdict(check, found.found_at, found.marked_at)
    problems = sorted(set(found.problems)) if distinct else found.problems
    if problems:
        print('\n'.join(problems))
        print('%s: %s' % (check, refusal % len(problems)))
        return 1
    print('%s: %s' % (check, passing % found.scanned))
    return 0
