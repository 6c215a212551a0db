#!/usr/bin/env python3
"""Writes src/<Module>/README.md from the code, or checks that they still match it.

    python3 scripts/module_readmes.py           # rewrite every module's README
    python3 scripts/module_readmes.py --check   # exit 1 and list the modules whose README drifted
    ... --root DIR                              # another source tree (the check's broken sample)

A module's README has a hand-written part (what the module is for), kept as it is, and below the
marker line a generated part: per feature its folders, dependencies, files and lines, pages with
their typed hand-off (`Args`) or the name they are registered under, mediator actions, sandbox
gateway services with their fixtures, and test and walk folders. The check compares everything
exactly except line counts, which are written rounded and only have to stay within a tenth of the
code's (so an ordinary edit does not fail it; a file added, moved or removed does).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if '--root' in sys.argv[1:]:
    ROOT = os.path.abspath(sys.argv[sys.argv.index('--root') + 1])
SRC = os.path.join(ROOT, 'src')
TESTS = os.path.join(ROOT, 'tests')
GATEWAY = os.path.join(ROOT, 'tools', 'gateway')
MARKER = '<!-- Generated below by scripts/module_readmes.py; edit above this line only. -->'
KEYWORDS = {'NAME', 'LAYER', 'AUTO', 'SOURCES', 'UI_SOURCES', 'DEPS', 'EXPORTS', 'LIBS', 'UI_LIBS',
            'TESTSUPPORT', 'TESTS', 'SLOW_TESTS', 'TEST_DEPS', 'FEATURES', 'TOP_FOLDERS', 'FOLDERS'}
LINES_RE = re.compile(r'about ([\d,]+) lines')


def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


def cmake_calls(text, name):
    """The argument lists of every `name(...)` call of a CMake file, comments removed."""
    text = '\n'.join(line.split('#', 1)[0] for line in text.splitlines())
    calls = []
    for m in re.finditer(r'\b' + name + r'\s*\(', text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {'(': 1, ')': -1}.get(text[i], 0)
            i += 1
        calls.append(text[m.end():i - 1].split())
    return calls


def keyword_args(tokens):
    args, key = {}, None
    for t in tokens:
        if t in KEYWORDS:
            key = t
            args.setdefault(key, [])
        elif key:
            args[key].append(t)
    return args


def source_files(folder):
    out = []
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(('.h', '.cpp')):
                out.append(os.path.relpath(os.path.join(base, f), folder).replace(os.sep, '/'))
    return out


def line_count(path):
    with open(path, 'rb') as f:
        return f.read().count(b'\n')


class Module:
    def __init__(self, folder):
        self.folder = folder
        self.dir = os.path.join(SRC, folder)
        text = read(os.path.join(self.dir, 'CMakeLists.txt'))
        m = keyword_args(cmake_calls(text, 'qn_module')[0])
        self.name = m.get('NAME', [folder])[0]
        self.layer = m.get('LAYER', ['?'])[0]
        self.deps = m.get('DEPS', [])
        self.top_folders = m.get('TOP_FOLDERS', [])
        self.features = []  # (name, folders, deps)
        declared = {}
        for call in cmake_calls(text, 'qn_feature'):
            if len(call) >= 2 and call[0] == self.name:
                a = keyword_args(call[2:])
                declared[call[1]] = (a.get('FOLDERS', []), a.get('DEPS', []))
        for f in m.get('FEATURES', []):
            folders, deps = declared.get(f, ([], []))
            self.features.append((f, folders, deps))
        self.files = {}  # feature ('' for the top, None for test support) -> [relative paths]
        for rel in source_files(self.dir):
            self.files.setdefault(self.feature_of(rel), []).append(rel)

    def feature_of(self, rel):
        if re.search(r'(^|/)TestSupport/', rel):
            return None
        best, best_len = '', 0
        for folder in self.top_folders:
            if rel.startswith(folder + '/') and len(folder) > best_len:
                best_len = len(folder)
        whole = ''
        for name, folders, _ in self.features:
            for folder in folders:
                if folder == '.':
                    whole = name
                elif len(folder) > best_len and rel.startswith(folder + '/'):
                    best, best_len = name, len(folder)
        # "." (the module's own folder) takes what no other folder does.
        if not best and not best_len and whole:
            best = whole
        return best


def class_index(modules):
    """Class name -> (module, feature) for every class a module header declares."""
    index = {}
    for mod in modules:
        for feature, files in mod.files.items():
            for rel in files:
                if rel.endswith('.h'):
                    for c in re.findall(r'^(?:class|struct)\s+(?:Q_DECL_EXPORT\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?[:{]',
                                        read(os.path.join(mod.dir, rel)), re.M):
                        index.setdefault(c, (mod.name, feature, rel))
    return index


def typed_pages(mod):
    """Pages with a typed hand-off: class -> (feature, name of its arguments' type), from a
    header declaring `static Page *open(QWidget *from, const <Args> &...)`."""
    pages = {}
    for feature, files in mod.files.items():
        for rel in files:
            if not rel.endswith('.h'):
                continue
            text = read(os.path.join(mod.dir, rel))
            for c in re.findall(r'^class\s+([A-Za-z_]\w*)\b[^;]*$', text, re.M):
                m = re.search(r'\bstatic\s+' + c + r'\s*\*\s*open\s*\(\s*QWidget\s*\*\s*\w*\s*,\s*const\s+([\w:]*Args)\s*&', text)
                if m:
                    pages[c] = (feature, m.group(1).split('::')[-1])
    return pages


def plural(n, word):
    return f'{n} {word}' if n == 1 else f'{n} {word}s'


def registered_names(all_text):
    return set(re.findall(r'registerClass<\s*([A-Za-z_]\w*)\s*>', all_text))


def mediator_actions(mod, index):
    """Action name -> feature of the first of the module's classes its body names (top if none)."""
    actions = {}
    for rel in mod.files.get('', []):
        if not re.search(r'(^|/)Target_\w+\.cpp$', rel):
            continue
        text = read(os.path.join(mod.dir, rel))
        for m in re.finditer(r'::Action_(\w+)\s*\([^)]*\)\s*(?:const\s*)?\{', text):
            depth, i = 1, m.end()
            while i < len(text) and depth:
                depth += {'{': 1, '}': -1}.get(text[i], 0)
                i += 1
            body = text[m.end():i]
            feature = ''
            for word in re.findall(r'[A-Za-z_]\w+', body):
                owner = index.get(word)
                if owner and owner[0] == mod.name and owner[1]:
                    feature = owner[1]
                    break
            actions[m.group(1)] = feature
    return actions


def gateway_services():
    """Service class -> (API names it answers, fixture files it reads), from tools/gateway."""
    services = {}
    if not os.path.isdir(GATEWAY):
        return services
    for rel in source_files(GATEWAY):
        if not rel.endswith('.h') or rel.startswith('tests/'):
            continue
        text = read(os.path.join(GATEWAY, rel))
        for c in re.findall(r'class\s+(Sandbox\w+)\s*(?:final\s*)?:\s*public\s+SandboxService\b', text):
            body = text
            cpp = os.path.join(GATEWAY, rel[:-2] + '.cpp')
            if os.path.exists(cpp):
                body += read(cpp)
            apis = set(re.findall(r'"([A-Za-z]\w*(?:\.\w+){2,})"', body))
            fixtures = sorted(set(re.findall(r'"/?([\w.-]+\.json)"', body)))
            services[c] = (apis, fixtures)
    return services


def services_by_feature(mod, services):
    result = {}
    api_owner = {}
    for svc, (apis, _) in services.items():
        for api in apis:
            api_owner.setdefault(api, set()).add(svc)
    if not api_owner:
        return result
    pattern = re.compile(r'"(' + '|'.join(re.escape(a) for a in sorted(api_owner, key=len, reverse=True)) + r')"')
    for feature, files in mod.files.items():
        if feature is None:
            continue
        found = set()
        for rel in files:
            for api in pattern.findall(read(os.path.join(mod.dir, rel))):
                found |= api_owner[api]
        if found:
            result[feature] = found
    return result


def rounded(lines):
    if lines < 1000:
        return max(100, int(round(lines, -2)))
    return int(round(lines, -3)) if lines >= 10000 else int(round(lines, -2))


def test_folders(mod):
    tdir = os.path.join(TESTS, mod.name)
    out = {}
    if not os.path.isdir(tdir):
        return out
    for entry in sorted(os.listdir(tdir)):
        path = os.path.join(tdir, entry)
        if os.path.isdir(path):
            out[entry] = len(source_files(path))
    return out


def top_tests(mod):
    tdir = os.path.join(TESTS, mod.name)
    if not os.path.isdir(tdir):
        return 0
    return len([f for f in os.listdir(tdir) if f.startswith('tst_') and f.endswith('.cpp')])


def generated(mod, index, registered, services, actual_lines):
    typed = typed_pages(mod)
    actions = mediator_actions(mod, index)
    svc = services_by_feature(mod, services)
    tests = test_folders(mod)
    by_name = {}
    by_name_other = {}
    for c in sorted(registered):
        owner = index.get(c)
        if owner and owner[0] == mod.name and owner[1] is not None:
            ui = re.search(r'(^|/)(View|Controller|UI)/', owner[2])
            (by_name if ui else by_name_other).setdefault(owner[1], []).append(c)
    out = ['## Features (generated)', '']
    out.append(f'Layer `{mod.layer}`; depends on ' + (', '.join(f'`{d}`' for d in mod.deps) or 'nothing') + '.')
    out.append('Pages: a type in code font is the typed hand-off (`open(from, Args)`); "by name" is registered '
               'in the class registry for the mediator, router and push entries.')
    out.append('')
    parts = [(f, folders, deps) for f, folders, deps in mod.features]
    parts.append(('', [], []))
    parts.append((None, [], []))
    for feature, folders, deps in parts:
        files = mod.files.get(feature, [])
        if feature is None and not files:
            continue
        if feature == '' and not files and mod.features:
            continue
        if feature is None:
            title = 'Test support (`TestSupport/`, test targets only)'
        elif feature == '':
            title = 'Top (registration, router target)' if mod.features else 'Whole module (no features)'
        else:
            title = f'Feature `{feature}`'
        out.append(f'### {title}')
        out.append('')
        if folders:
            out.append('- Folders: ' + ', '.join(f'`{f}/`' for f in folders))
        if feature:
            out.append('- Depends on features: ' + (', '.join(f'`{d}`' for d in deps) or 'none'))
        lines = sum(line_count(os.path.join(mod.dir, r)) for r in files)
        actual_lines.append(lines)
        heads = len([r for r in files if r.endswith('.h')])
        out.append(f'- Files: {len(files)} ({plural(heads, "header")}, {plural(len(files) - heads, "source")}), '
                   f'about {rounded(lines):,} lines')
        if feature is not None:
            typed_here = {c: a for c, (f, a) in typed.items() if f == feature}
            named_here = by_name.get(feature, [])
            pages = sorted(set(typed_here) | set(named_here))
            if pages:
                out.append('- Pages:')
                for p in pages:
                    how = []
                    if p in typed_here:
                        how.append(f'`{typed_here[p]}`')
                    if p in named_here:
                        how.append('by name')
                    out.append(f'  - `{p}` ({", ".join(how)})')
            others_here = by_name_other.get(feature, [])
            if others_here:
                out.append('- Other classes by name: ' + ', '.join(f'`{c}`' for c in others_here))
            acts = sorted(a for a, f in actions.items() if f == feature)
            if acts:
                out.append('- Mediator actions: ' + ', '.join(f'"{a}"' for a in acts))
            if feature in svc:
                items = []
                for s in sorted(svc[feature]):
                    fx = services[s][1]
                    items.append(f'`{s}`' + (' (' + ', '.join(f'`{x}`' for x in fx) + ')' if fx else ''))
                out.append('- Gateway services (fixtures): ' + ', '.join(items))
            if feature and feature in tests:
                out.append(f'- Tests: `tests/{mod.name}/{feature}/` ({plural(tests[feature], "file")})')
        out.append('')
    others = {k: v for k, v in tests.items() if k not in {f for f, _, _ in mod.features}}
    n_top = top_tests(mod)
    if n_top or others:
        out.append('### Tests and walk')
        out.append('')
        if n_top:
            out.append(f'- `tests/{mod.name}/`: {plural(n_top, "test file")} at the top')
        for k, v in others.items():
            kind = 'walk steps (built as `' + mod.name + '_walk`)' if k == 'walk' else 'tests'
            out.append(f'- `tests/{mod.name}/{k}/`: {plural(v, "file")}, {kind}')
        out.append('')
    return '\n'.join(out)


def split(text):
    if MARKER in text:
        head, _, tail = text.partition(MARKER)
        return head.rstrip('\n') + '\n', tail
    return text, ''


def main():
    check = '--check' in sys.argv[1:]
    folders = []
    for entry in sorted(os.listdir(SRC)):
        for sub in ([entry] + [os.path.join(entry, s) for s in sorted(os.listdir(os.path.join(SRC, entry)))
                                if os.path.isdir(os.path.join(SRC, entry, s))]
                    if os.path.isdir(os.path.join(SRC, entry)) else []):
            cm = os.path.join(SRC, sub, 'CMakeLists.txt')
            if os.path.exists(cm) and 'qn_module(' in read(cm):
                folders.append(sub)
    modules = [Module(f) for f in folders]
    index = class_index(modules)
    all_text = ''.join(read(os.path.join(m.dir, r)) for m in modules for fs in m.files.values() for r in fs
                       if r.endswith('.cpp'))
    registered = registered_names(all_text)
    services = gateway_services()
    drifted = []
    for mod in modules:
        path = os.path.join(mod.dir, 'README.md')
        old = read(path) if os.path.exists(path) else ''
        head, old_tail = split(old)
        if not head.strip():
            head = f'# {mod.name}\n'
        actual = []
        body = generated(mod, index, registered, services, actual)
        new = head + '\n' + MARKER + '\n\n' + body
        if check:
            written = [int(n.replace(',', '')) for n in LINES_RE.findall(old_tail)]
            same_text = LINES_RE.sub('about N lines', old_tail.strip()) == LINES_RE.sub('about N lines', body.strip())
            close = len(written) == len(actual) and all(
                abs(w - a) <= max(200, a // 10) for w, a in zip(written, actual))
            if not (same_text and close):
                drifted.append(os.path.relpath(path, ROOT))
        elif new != old:
            with open(path, 'w', encoding='utf-8') as f:
                f.write(new)
    if check and drifted:
        print('These module READMEs no longer match the code; regenerate them with '
              '`python3 scripts/module_readmes.py`:')
        for p in drifted:
            print('  ' + p)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
