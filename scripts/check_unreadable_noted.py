#!/usr/bin/env python3
"""Fails when a list's load tells that it could not read an answer, and leaves its page free to
show the empty state under the message.

    python3 scripts/check_unreadable_noted.py               # this tree
    ... --root DIR                                          # another tree (the check's broken sample)
    ... --root DIR --expect-marked                          # passes when exactly the sample's lines
                                                            # marked "// refused" are refused

A list page shows "暂无数据" when a load ends without rows, unless its view model noted the answer
as one it could not read (QNBaseViewModel::noteUnreadableAnswer): then the page's message stands
alone, as no empty state can say there is nothing where there is something the app could not
read. Over every .h and .cpp under src/, with comments blanked, each `loadDatas(bool ...)` body,
and each function that takes a list's `QNBaseViewModel::ErrorBlock errorBlock` (a helper that
loads its page), is read:
  - a branch of an answer handler that calls the error block because the answer was judged
    unreadable (its condition, or the statement before its `if`, call QNModelShape or a
    `readable…`/`…Readable` function, or the branch tells a message before the call) must note
    the answer first, in that branch;
  - a failure handler (a lambda taking a `PZNetworkError`) that calls the error block must hand
    the error to noteUnreadableAnswer(error), which notes the answers the engine itself refused
    (too large, no JSON in them).
The error block's call is refused (file:line). No allow-list.
"""
import re
import sys

from source_text import check_args, run_source_check, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)

# A list's load: `loadDatas(bool ...)`, or a helper that loads a page for one (its parameters hold
# the list's `QNBaseViewModel::ErrorBlock errorBlock`).
LOAD_RE = re.compile(r'(?:::loadDatas\s*\(\s*bool\b[^)]*|\b\w+\s*\([^;{}()]*\bQNBaseViewModel::ErrorBlock\s+errorBlock\s*)\)\s*(?:const\s*)?\{')
TOLD_RE = re.compile(r'\b(?:showSVPWithType|makeToastWithMessage|makeToast|\w*[Tt]oast)\s*\(')
FAILURE_RE = re.compile(r'\[[^\]]*\]\s*\([^()]*\bPZNetworkError\b[^()]*\)\s*(?:mutable\s*)?\{')
CALL_RE = re.compile(r'\berrorBlock\s*\(')
JUDGED_RE = re.compile(r'\bQNModelShape\s*::|\b\w*[Rr]eadable\w*\s*\(')
NOTE_RE = re.compile(r'\bnoteUnreadableAnswer\s*\(')


def block_end(text, open_brace):
    """The index just past the brace that closes the one at `open_brace`."""
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def enclosing_open(text, start, at):
    """The index of the innermost '{' in text[start:at] still open at `at`."""
    stack = []
    for i in range(start, at):
        if text[i] == '{':
            stack.append(i)
        elif text[i] == '}' and stack:
            stack.pop()
    return stack[-1] if stack else start


def branch_condition(text, start, brace):
    """The condition of the `if` whose block opens at `brace`, with the statement before the `if`;
    empty when the brace opens no such block."""
    i = brace - 1
    while i > start and text[i].isspace():
        i -= 1
    if text[i] != ')':
        return ''
    depth = 0
    while i > start:
        if text[i] == ')':
            depth += 1
        elif text[i] == '(':
            depth -= 1
            if depth == 0:
                break
        i -= 1
    keyword = text[max(start, i - 8):i].rstrip()
    if not keyword.endswith('if'):
        return ''
    if_at = i - (len(text[max(start, i - 8):i]) - len(keyword)) - 2
    boundary = max(text.rfind(c, start, if_at) for c in ';{}')
    before = max(text.rfind(c, start, boundary) for c in ';{}') if boundary > start else start
    return text[before + 1:brace]


def findings(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        text = without_comments(f.read())
    found = []
    for load in LOAD_RE.finditer(text):
        body_start = load.end() - 1
        body_end = block_end(text, body_start)
        failures = [(m.end() - 1, block_end(text, m.end() - 1)) for m in FAILURE_RE.finditer(text, body_start, body_end)]
        for call in CALL_RE.finditer(text, body_start, body_end):
            at = call.start()
            # The call inside `errorBlock && ...`, `if (errorBlock)` and the capture list are no calls.
            failure = next(((s, e) for s, e in failures if s < at < e), None)
            line = text.count('\n', 0, at) + 1
            if failure:
                if not NOTE_RE.search(text, failure[0], at):
                    found.append((line, 'a failed load\'s error block without noteUnreadableAnswer(error)'))
                continue
            # In the answer handler: the branch that calls the error block, when its condition,
            # or the statement before it (`const bool ok = readable(...);`), judges the answer.
            branch = enclosing_open(text, body_start + 1, at)
            judged = branch_condition(text, body_start, branch)
            told = TOLD_RE.search(text, branch, at) and judged
            if (JUDGED_RE.search(judged) or told) and not NOTE_RE.search(text, branch, at):
                found.append((line, 'an answer told unreadable without noteUnreadableAnswer()'))
    return found


def main():
    return run_source_check('check_unreadable_noted', ROOT, EXPECT_MARKED, ('.h', '.cpp'), findings,
                            ('%d list load(s) end on an answer they could not read without noting it: '
                             'the page would show its empty state under the message'),
                            '%d source(s), every list load notes the answers it could not read',
                            describe=lambda what: what)


if __name__ == '__main__':
    sys.exit(main())
