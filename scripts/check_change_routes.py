#!/usr/bin/env python3
"""Fails when a change is sent another way than the change road, or the gateway does not know it.

    python3 scripts/check_change_routes.py             # this tree
    ... --root DIR                                      # another tree (the check's broken sample)

The sandbox gateway lists the routes that change state once, in
tools/gateway/SandboxChangingRoutes.cpp. The app names a change only as a `QNChangeRoute`
literal (`QNChangeRoute{"ec/order/deliveryOrder"}`, `static constexpr QNChangeRoute kSave{"..."}`),
which only QNChangeRequest::post can send. So, over every .h and .cpp of src/:
  - a string literal that is a listed change route, written any other way, is a change that can
    go out as a plain request: refused;
  - a QNChangeRoute literal the gateway does not list is a change the gateway would not do once
    per request id: refused.
Paths are compared as the gateway keys them: without a "/zodud" or "/manageapp" host prefix and
without leading slashes. No allow-list.
"""
import os
import re
import sys

from source_text import without_comments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if '--root' in sys.argv[1:]:
    ROOT = os.path.abspath(sys.argv[sys.argv.index('--root') + 1])
SRC = os.path.join(ROOT, 'src')
LIST = os.path.join(ROOT, 'tools', 'gateway', 'SandboxChangingRoutes.cpp')

STRING_RE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# The literal's opening quote right after `QNChangeRoute{` / `QNChangeRoute(` / `QNChangeRoute name{`.
ROUTE_RE = re.compile(r'\bQNChangeRoute\s*(?:[A-Za-z_][A-Za-z0-9_]*\s*)?(?:\{|\(|=\s*QNChangeRoute\s*[{(])\s*"')


def normalised(key):
    for prefix in ('/zodud/', '/manageapp/'):
        if key.startswith(prefix):
            key = key[len(prefix) - 1:]
    return key.lstrip('/')


def listed_routes():
    with open(LIST, encoding='utf-8') as f:
        text = without_comments(f.read())
    body = text.split('all()', 1)[-1]
    return {normalised(m.group(1)) for m in re.finditer(r'QStringLiteral\("([^"]+)"\)', body)}


def main():
    if not os.path.isfile(LIST):
        print('check_change_routes: no gateway list at %s' % LIST)
        return 1
    listed = listed_routes()
    if not listed:
        print('check_change_routes: the gateway lists no change route')
        return 1
    problems = []
    marked_count = 0
    for folder, _, names in os.walk(SRC):
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                text = without_comments(f.read())
            marked = {m.end() - 1 for m in ROUTE_RE.finditer(text)}
            for m in STRING_RE.finditer(text):
                key = normalised(m.group(1))
                line = text.count('\n', 0, m.start()) + 1
                where = '%s:%d' % (os.path.relpath(path, ROOT), line)
                if m.start() in marked:
                    marked_count += 1
                    if key not in listed:
                        problems.append('%s: "%s" is sent as a change, but the sandbox gateway does not list '
                                        'it in tools/gateway/SandboxChangingRoutes.cpp' % (where, m.group(1)))
                elif key in listed:
                    problems.append('%s: the change route "%s" is written as a plain text; name it as a '
                                    'QNChangeRoute and send it through QNChangeRequest (ECChangeRequest, '
                                    'the services\' change forms)' % (where, m.group(1)))
    if problems:
        print('\n'.join(problems))
        print('check_change_routes: %d problem(s)' % len(problems))
        return 1
    print('check_change_routes: %d change route(s) named, all through the change road and listed by the gateway'
          % marked_count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
