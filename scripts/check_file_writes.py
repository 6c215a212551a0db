#!/usr/bin/env python3
"""Fails when a source writes a file another way than the house writer, platform::KeptFile.

    python3 scripts/check_file_writes.py                # this tree
    ... --root DIR                                       # another tree (the check's broken sample)
    ... --root DIR --expect-marked                       # passes when exactly the sample's lines
                                                         # marked "// refused" are refused

A file the app keeps is written whole or not at all, and a write that cannot finish is seen:
platform::KeptFile (src/Platform/KeptFile.*) flushes and checks before it renames, where Qt's
QSaveFile::commit() answers true after its buffered flush failed and moves the cut file over the
old one. So, over every .h and .cpp under src/ but the house writer's own, with comments
blanked, it refuses:
  - QSaveFile and QTemporaryFile (any use but the #include);
  - a device opened for writing (`x.open(...WriteOnly...)`, ReadWrite, Append, Truncate,
    NewOnly) unless `x` is declared a QBuffer in the same source;
  - std::ofstream / std::fstream, fopen/fdopen/freopen with a mode that writes, POSIX open()
    with a writing flag, creat(), ::write(), pwrite(), writev(), fwrite();
  - QFile::copy();
  - QSettings (its sync() cuts a file as QSaveFile does; QNUserDefaults reads and writes the
    INI text itself) and QNetworkDiskCache;
  - a QImage/QPixmap saved to a path (`img.save(path)`), a QImageWriter on a path.
A QTextStream, QDataStream or QXmlStreamWriter writes through the device it is on, so the
device's opening for writing is what is refused.
A genuine exception (a pipe, a device, a writer that reads back what it wrote) says why on its
line or the line above, in a comment "// own write: <why>" of a few words. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, run_source_check, without_comments

ROOT, EXPECT_MARKED = check_args(__file__)
SRC = os.path.join(ROOT, 'src')
HOUSE = ('Platform/KeptFile.h', 'Platform/KeptFile.cpp')

MARKER_RE = re.compile(r'//\s*own write:\s*(\S.{7,})')
WRITE_MODE = r'\b(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b'
SIMPLE = [
    (re.compile(r'\bQSaveFile\b'), 'a QSaveFile (its commit() renames a file whose flush failed)'),
    (re.compile(r'\bQTemporaryFile\b'), 'a QTemporaryFile written and kept'),
    (re.compile(r'\b(?:std\s*::\s*)?(?:basic_)?o?fstream\b'), 'a C++ file stream'),
    (re.compile(r'\b(?:fopen|fdopen|freopen)\s*\([^;]*?"[^"]*[wa+][^"]*"'), 'a C file opened for writing'),
    (re.compile(r'(?<![\w.>])(?:::\s*)?open(?:at)?\s*\([^;]*\bO_(?:WRONLY|RDWR|CREAT|APPEND|TRUNC)\b'),
     'a file opened for writing with open()'),
    (re.compile(r'(?<![\w.>:])(?:::\s*)?creat\s*\('), 'a file made with creat()'),
    (re.compile(r'(?<![\w.>])::\s*write\s*\(|(?<![\w.>:])(?:::\s*)?(?:pwrite|writev|fwrite)\s*\('),
     'a raw write()'),
    (re.compile(r'\bQFile\s*::\s*copy\s*\('), 'a QFile::copy (a cut copy is left on a full disk)'),
    (re.compile(r'\bQSettings\b'), 'a QSettings (its sync() cuts the file unseen; QNUserDefaults writes its own)'),
    (re.compile(r'\bQNetworkDiskCache\b'), 'a QNetworkDiskCache (its entries are written unchecked)'),
    (re.compile(r'\bQImageWriter\s+\w+\s*[({]\s*(?!&)'), 'a QImageWriter on a path'),
]
OPEN_RE = re.compile(r'([A-Za-z_][\w]*|\))\s*(?:\.|->)\s*open\s*\(([^;{}]*)\)')
SAVE_RE = re.compile(r'\b([A-Za-z_]\w*)\s*(?:\.|->)\s*save\s*\(\s*(?![&)\s])')


def declared_as(text, name, types):
    kinds = '|'.join(types)
    return bool(re.search(r'\b(?:%s)\s*(?:[*&]\s*)?\b%s\b' % (kinds, re.escape(name)), text)
                or re.search(r'\b%s\s*(?:=|\()\s*(?:new\s+|std::make_(?:unique|shared)\s*<\s*)(?:%s)\b'
                             % (re.escape(name), kinds), text)
                or re.search(r'<\s*(?:%s)\s*>\s*%s\b' % (kinds, re.escape(name)), text))


def findings(path):
    rel = os.path.relpath(path, SRC).replace(os.sep, '/')
    if rel in HOUSE:
        return []
    with open(path, encoding='utf-8', errors='replace') as f:
        raw = f.read()
    text = without_comments(raw)
    raw_lines = raw.split('\n')
    found = []
    for regex, what in SIMPLE:
        for m in regex.finditer(text):
            found.append((m.start(), what))
    for m in OPEN_RE.finditer(text):
        if not re.search(WRITE_MODE, m.group(2)):
            continue
        if m.group(1) != ')' and declared_as(text, m.group(1), ['QBuffer']):
            continue
        found.append((m.start(), 'a file opened for writing'))
    for m in SAVE_RE.finditer(text):
        if declared_as(text, m.group(1), ['QImage', 'QPixmap']):
            found.append((m.start(), 'a picture saved to a path'))
    result = []
    seen = set()
    for pos, what in sorted(found):
        line = text.count('\n', 0, pos) + 1
        if text[text.rfind('\n', 0, pos) + 1:pos].lstrip().startswith('#'):
            continue  # an #include of the class
        if (line, what) in seen:
            continue
        seen.add((line, what))
        here = raw_lines[line - 1]
        above = raw_lines[line - 2] if line >= 2 else ''
        if MARKER_RE.search(here) or (MARKER_RE.search(above) and above.strip().startswith('//')):
            continue
        result.append((line, what))
    return result


def main():
    return run_source_check('check_file_writes', ROOT, EXPECT_MARKED, ('.h', '.cpp'), findings,
                            ('%d file write(s) outside platform::KeptFile; write through it '
                             '(KeptFile::write, ::Writer, ::Appender), or say why on the line: "// own write: <why>"'),
                            '%d source(s), every file is written through platform::KeptFile')


if __name__ == '__main__':
    sys.exit(main())
