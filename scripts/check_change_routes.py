#!/usr/bin/env python3
"""Fails when a change is sent another way than the change road, or the gateway does not know it.

    python3 scripts/check_change_routes.py                     # this tree
    ... --root DIR --expect-marked                              # the check's broken sample

The sandbox gateway lists the routes that change state once, in
tools/gateway/SandboxChangingRoutes.cpp. The app names a change only as a `QNChangeRoute`
literal (`QNChangeRoute{"ec/order/deliveryOrder"}`, `static constexpr QNChangeRoute kSave{"..."}`),
which only QNChangeRequest::post can send. So, over every .h and .cpp of src/:
  - a string literal that is a listed change route, written any other way, is a change that can
    go out as a plain request: refused;
  - a QNChangeRoute literal the gateway does not list is a change the gateway would not do once
    per request id: refused.
The list itself is held against the gateway's services, so a change nobody listed is found too:
a service that keeps state (its `changesState()` answers true, or a mutex of its own guards what
it holds between requests) names its routes in its own .h
and .cpp (as literals, or as one API-name prefix and a QStringList of names after it); each of
those routes is either listed as a change or listed by unchanging() in the same file (the reads
of such services, and the session's own routes that no request id makes once). A route listed
as neither, or as both, is refused.
Paths are compared as the gateway keys them: without a "/zodud" or "/manageapp" host prefix and
without leading slashes. No allow-list.

With --expect-marked the tree is a broken sample: it passes when exactly its lines marked
"// refused" are refused.
"""
import os
import re
import sys

from source_text import check_args, marked_lines, sample_verdict, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)
SRC = os.path.join(ROOT, 'src')
GATEWAY = os.path.join(ROOT, 'tools', 'gateway')
LIST = os.path.join(GATEWAY, 'SandboxChangingRoutes.cpp')

STRING_RE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# The literal's opening quote right after `QNChangeRoute{` / `QNChangeRoute(` / `QNChangeRoute name{`.
ROUTE_RE = re.compile(r'\bQNChangeRoute\s*(?:[A-Za-z_][A-Za-z0-9_]*\s*)?(?:\{|\(|=\s*QNChangeRoute\s*[{(])\s*"')
# How the gateway's services write a route: a path of two to four segments, or an API name
# "Host.service.method".
PATH_RE = re.compile(r'^/?(?:zodud/|manageapp/)?[a-z][A-Za-z0-9]*(?:/[A-Za-z][A-Za-z0-9]*){1,3}$')
# (an API name's host starts with a capital: "VAVIrezorir.", "ZODud.", "App."; a date format
# "yyyy.MM.dd" is none)
API_RE = re.compile(r'^[A-Z][A-Za-z0-9]*\.[A-Za-z][A-Za-z0-9]*\.[A-Za-z][A-Za-z0-9]*$')
API_PREFIX_RE = re.compile(r'^[A-Z][A-Za-z0-9]*\.[A-Za-z][A-Za-z0-9]*\.$')
NAME_LIST_RE = re.compile(r'\bQStringList\s+[A-Za-z_][A-Za-z0-9_]*\s*\{([^}]*)\}')
# A service keeps state when it says an answer may change the state file, or when it guards
# members of its own with a mutex (what it holds in memory between requests).
STATEFUL_RE = re.compile(r'\bchangesState\s*\(\s*\)\s*const\s*override\s*\{\s*return\s+true\s*;'
                         r'|\bmutable\s+std::(?:recursive_)?mutex\s+m_|\bstd::(?:recursive_)?mutex\s+m_')
# Content types look like paths; they are no route.
MEDIA_TYPE_RE = re.compile(r'^(?:application|text|image|video|audio|multipart|font)/')


def normalised(key):
    for prefix in ('/zodud/', '/manageapp/'):
        if key.startswith(prefix):
            key = key[len(prefix) - 1:]
    return key.lstrip('/')


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def listed_routes():
    """{normalised key: (list name, line)} of each list of SandboxChangingRoutes.cpp."""
    with open(LIST, encoding='utf-8') as f:
        text = without_comments(f.read())
    lists = {}
    for m in re.finditer(r'const\s+QStringList\s*&\s*([A-Za-z]+)\s*\(\s*\)\s*\{(.*?)\n\}', text, re.S):
        name = m.group(1)
        for each in re.finditer(r'QStringLiteral\("([^"]+)"\)', m.group(2)):
            lists.setdefault(name, {})[normalised(each.group(1))] = line_of(text, m.start(2) + each.start())
    return lists


def service_routes(path):
    """(line, key) of every route a state-keeping service's source names, read from its .h and
    .cpp; empty when the header's service keeps no state."""
    with open(path, encoding='utf-8', errors='replace') as f:
        header = without_comments(f.read())
    if not STATEFUL_RE.search(header):
        return []
    found = []
    sources = [(path, header)]
    cpp = path[:-2] + '.cpp'
    if os.path.isfile(cpp):
        with open(cpp, encoding='utf-8', errors='replace') as f:
            sources.append((cpp, without_comments(f.read())))
    for source, text in sources:
        prefixes = []
        for m in STRING_RE.finditer(text):
            value = m.group(1)
            if MEDIA_TYPE_RE.match(value):
                continue
            if PATH_RE.match(value) or API_RE.match(value):
                found.append((source, line_of(text, m.start()), normalised(value)))
            elif API_PREFIX_RE.match(value):
                prefixes.append(value)
        # One API-name prefix and the names that follow it ("Host.service." + {"method", ...}).
        if len(set(prefixes)) == 1:
            for block in NAME_LIST_RE.finditer(text):
                for m in STRING_RE.finditer(block.group(1)):
                    if re.match(r'^[a-z][A-Za-z0-9]*$', m.group(1)):
                        found.append((source, line_of(text, block.start(1) + m.start()), prefixes[0] + m.group(1)))
    return found


def gateway_problems(lists):
    """(path, line, what) of every route of a state-keeping service the lists do not classify."""
    changes = set(lists.get('all', {})) | set(lists.get('ofAccount', {}))
    unchanging = lists.get('unchanging', {})
    problems = []
    for key, line in sorted(unchanging.items()):
        if key in changes:
            problems.append((LIST, line, '"%s" is listed both as a change and as unchanging' % key))
    for folder, dirs, names in os.walk(GATEWAY):
        dirs[:] = sorted(d for d in dirs if d != 'tests')
        for name in sorted(names):
            if not name.endswith('.h'):
                continue
            for source, line, key in service_routes(os.path.join(folder, name)):
                if key not in changes and key not in unchanging:
                    problems.append((source, line, '"%s" is a route of a service that keeps state, listed neither as a '
                                     'change nor as unchanging in tools/gateway/SandboxChangingRoutes.cpp' % key))
    return problems


def app_problems(listed):
    problems = []
    marked_count = 0
    for folder, dirs, names in os.walk(SRC):
        dirs.sort()
        for name in sorted(names):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                text = without_comments(f.read())
            marked = {m.end() - 1 for m in ROUTE_RE.finditer(text)}
            for m in STRING_RE.finditer(text):
                key = normalised(m.group(1))
                line = line_of(text, m.start())
                if m.start() in marked:
                    marked_count += 1
                    if key not in listed:
                        problems.append((path, line, '"%s" is sent as a change, but the sandbox gateway does not '
                                         'list it in tools/gateway/SandboxChangingRoutes.cpp' % m.group(1)))
                elif key in listed:
                    problems.append((path, line, 'the change route "%s" is written as a plain text; name it as a '
                                     'QNChangeRoute and send it through QNChangeRequest (ECChangeRequest, the '
                                     'services\' change forms)' % m.group(1)))
    return problems, marked_count


def main():
    if not os.path.isfile(LIST):
        print('check_change_routes: no gateway list at %s' % LIST)
        return 1
    lists = listed_routes()
    listed = set(lists.get('all', {})) | set(lists.get('ofAccount', {}))
    if not listed:
        print('check_change_routes: the gateway lists no change route')
        return 1
    problems, marked_count = app_problems(listed)
    problems += gateway_problems(lists)
    found_at = set()
    for path, line, what in problems:
        rel = os.path.relpath(path, ROOT).replace(os.sep, '/')
        found_at.add((rel, line))
        print('%s:%d: %s' % (rel, line, what))
    if EXPECT_MARKED:
        marked_at = set()
        for top in (SRC, GATEWAY):
            for folder, _, names in os.walk(top):
                for name in names:
                    if name.endswith(('.h', '.cpp')):
                        path = os.path.join(folder, name)
                        marked_at |= marked_lines(path, os.path.relpath(path, ROOT).replace(os.sep, '/'))
        return sample_verdict('check_change_routes', found_at, marked_at)
    if problems:
        print('check_change_routes: %d problem(s)' % len(problems))
        return 1
    print('check_change_routes: %d change route(s) named, all through the change road and listed by the gateway; '
          'every route of the gateway\'s state-keeping services classified' % marked_count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
