#!/usr/bin/env python3
"""Fails when a class moc reads has members or itself behind a build-type conditional.

    python3 scripts/check_moc_conditionals.py          # this tree (src/ and tests/)
    ... --root DIR                                      # another tree (the check's broken sample)

moc is not given the compiler's flags, so it never sees NDEBUG (nor QT_NO_DEBUG, which follows
it): a slot, signal or invokable behind `#ifndef NDEBUG` gets its meta-object code in a release
build too, where the member is gone, and the build with -DNDEBUG fails. So, in every .h and .cpp
holding Q_OBJECT or Q_GADGET, a preprocessor conditional that tests NDEBUG or QT_NO_DEBUG is
refused in a class body and around a class; inside a function body it is fine (moc does not look
there: the function exists in both builds and only its body differs). No allow-list.
"""
import os
import re
import sys

from source_text import without_comments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if '--root' in sys.argv[1:]:
    ROOT = os.path.abspath(sys.argv[sys.argv.index('--root') + 1])

CONDITIONAL_RE = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(NDEBUG|QT_NO_DEBUG)\b')
META_RE = re.compile(r'\b(Q_OBJECT|Q_GADGET)\b')
CLASS_RE = re.compile(r'\b(class|struct|union)\b')
NAMESPACE_RE = re.compile(r'\bnamespace\b|\bextern\s+"C"')


def without_strings(text):
    """Literals blanked (lines kept), so their braces count for nothing."""
    return re.sub(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', lambda m: ' ' * len(m.group(0)), text)


def findings(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    if 'NDEBUG' not in raw and 'QT_NO_DEBUG' not in raw:
        return []
    text = without_strings(without_comments(raw))
    if not META_RE.search(text):
        return []
    found = []
    scopes = []        # 'class', 'namespace' or 'body' per open brace
    preamble = ''      # the text since the last ';', '{' or '}': what an opening brace belongs to
    open_at = None     # (line, scopes) of a conditional at class or namespace scope, until its #endif
    depth = 0          # nesting of conditionals inside that one
    for number, line in enumerate(text.split('\n'), 1):
        stripped = line.strip()
        if stripped.startswith('#'):
            if open_at is not None:
                if re.match(r'#\s*if', stripped):
                    depth += 1
                elif re.match(r'#\s*endif', stripped):
                    if depth == 0:
                        open_at = None
                    else:
                        depth -= 1
            elif CONDITIONAL_RE.match(line) and 'body' not in scopes:
                if scopes and scopes[-1] == 'class':
                    found.append((number, 'a class member'))
                else:
                    open_at = number
                    depth = 0
            continue
        if open_at is not None and META_RE.search(line):
            found.append((open_at, 'a class'))
            open_at = None
        for c in line:
            if c == '{':
                if NAMESPACE_RE.search(preamble):
                    scopes.append('namespace')
                elif CLASS_RE.search(preamble) and '(' not in preamble and '=' not in preamble:
                    scopes.append('class')
                else:
                    scopes.append('body')
                preamble = ''
            elif c == '}':
                if scopes:
                    scopes.pop()
                preamble = ''
            elif c == ';':
                preamble = ''
            else:
                preamble += c
        preamble += ' '
    return found


def main():
    refused = []
    for top in ('src', 'tests'):
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs[:] = sorted(d for d in dirs if os.path.join(folder, d) != os.path.join(ROOT, 'tests', 'fixtures'))
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                for number, what in findings(path):
                    refused.append(f'  {os.path.relpath(path, ROOT)}:{number}: NDEBUG tested around {what} '
                                   '(moc does not see it; test it inside the function body)')
    if refused:
        print('Build-type conditionals moc cannot follow:\n' + '\n'.join(refused))
        return 1
    print('No class moc reads changes with the build type')
    return 0


if __name__ == '__main__':
    sys.exit(main())
