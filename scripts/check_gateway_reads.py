#!/usr/bin/env python3
"""Fails when a gateway read's answer is used without the answer check, and says nothing why.

    python3 scripts/check_gateway_reads.py                 # this tree
    ... --root DIR                                          # another tree (a helper's worktree, the
                                                            # check's broken sample)
    ... --module NAME                                       # only the reads of src/NAME
    ... --wrappers                                          # also print the wrappers it followed
    ... --all                                               # also print the judged and said reads
    ... --root DIR --expect-marked                          # passes when exactly the sample's lines
                                                            # marked "// refused" are refused

A read is found by the code. The request engine's entry forms (`PZNetworkServiceManager::POST`,
`GET`, `requestBusiness`, `requestWithModel`, `sendRequestWithModel`) are where every request
starts. A function that calls one and takes a callable that receives the answer (a parameter whose
`std::function` takes a `PZNetworkResponseModel`, a JSON or variant value, or a request record that
carries its finish block) forwards the answer to its callers: it is a wrapper, and each call of it
is a read in its turn (ECService::postWithUrl, ECPagedListSupport::postWithUrl, a view model's
method that hands the answer's data to its page...). A wrapper whose own handling judges the
answer is no wrapper: its callers get a judged answer. Changes are not reads: a function that takes
a `QNChangeRoute`, and the change road's own classes (QNChangeRequest, QNChangeAction).

A read is judged when the code that handles its answer calls one of QNModelShape's functions
(readable, readableRows, readableList, fits, meets, rowsFit, optionalRowsFit, optionalRecordsFit, rowsMeet). That code is the call's
arguments (the answer's lambdas), the local handlers they name (`auto done = [...]`,
`record->finishBlock = ...`), and the functions those call, of the caller's class or file or named
with their class, a few calls deep. A read that needs no judgement says why on its call's line or
the line above: `// answer unjudged: <reason>`. Each other read is printed as file:line, with a
count per module. No allow-list.
"""
import os
import re
import sys

from source_text import check_args, marked_lines, sample_verdict

ROOT, EXPECT_MARKED = check_args(__file__)
ARGS = sys.argv[1:]
SHOW_WRAPPERS = '--wrappers' in ARGS
SHOW_ALL = '--all' in ARGS
ONLY_MODULE = ARGS[ARGS.index('--module') + 1] if '--module' in ARGS else None
SRC = os.path.join(ROOT, 'src')

ENGINE = 'PZNetworkServiceManager'
ENTRIES = {'POST', 'GET', 'requestBusiness', 'requestWithModel', 'sendRequestWithModel'}
CHANGE_CLASSES = {'QNChangeRequest', 'QNChangeAction'}
SHAPE_RE = re.compile(r'\bQNModelShape\s*::\s*(?:readable|readableRows|readableList|fits|meets|rowsFit|optionalRowsFit|optionalRecordsFit|rowsMeet)\b')
MARK_RE = re.compile(r'//\s*answer unjudged:\s*\S')
# What a callable receives when it receives the answer (or a record carrying the answer's block).
ANSWER_TYPES_RE = re.compile(r'\b(?:PZNetworkResponseModel|QJsonValue|QJsonObject|QJsonArray|QJsonDocument|'
                             r'QVariantMap|QVariantHash|QVariantList|QVariant|QByteArray)\b')
RECORD_TYPES_RE = re.compile(r'\bPZNetworkRequestModel(?:Ptr)?\b')
KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'static_assert',
            'do', 'else', 'try', 'new', 'delete', 'throw', 'case', 'defined', 'noexcept', 'requires'}
IDENT_RE = re.compile(r'[A-Za-z_]\w*')


LITERAL_RE = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w])\'(?:\\.|[^\'\\\n])*\'',
                        re.S)
DIRECTIVE_RE = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)


def _blank(text):
    return re.sub(r'[^\n]', ' ', text)


def _literal(m):
    t = m.group(0)
    if t.startswith(('//', '/*')):
        return _blank(t)
    # A string or character literal keeps its quotes, its contents blanked.
    q = t.index('"') if t.startswith('R') else 0
    return t[:q + 1] + _blank(t[q + 1:-1]) + t[-1]


def blanked(text):
    """Comments, string and character literals' contents and preprocessor lines blanked (lines and
    offsets kept), so braces and parentheses can be counted."""
    text = LITERAL_RE.sub(_literal, text)
    return DIRECTIVE_RE.sub(lambda m: _blank(m.group(0)), text)


def bracket_pairs(code):
    """Each bracket's partner, by offset."""
    pairs = {}
    stack = []
    for m in re.finditer(r'[(){}\[\]]', code):
        c = m.group(0)
        if c in '({[':
            stack.append(m.start())
        elif stack:
            pairs[stack.pop()] = m.start()
    return pairs


def split_top(text, sep=','):
    parts, depth, start = [], 0, 0
    for k, c in enumerate(text):
        if c in '(<[{':
            depth += 1
        elif c in ')>]}':
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:k])
            start = k + 1
    parts.append(text[start:])
    return [p for p in parts if p.strip()]


class Func:
    def __init__(self, path, cls, name, params, start, end):
        self.path, self.cls, self.name, self.params = path, cls, name, params
        self.start, self.end = start, end  # the body, braces included

    def label(self):
        return '%s::%s' % (self.cls, self.name) if self.cls else self.name


QUALIFIERS_RE = re.compile(r'\)\s*(?:(?:const|override|final|mutable|volatile|&&?|noexcept(?:\s*\([^()]*\))?'
                           r'|->\s*[\w:<>,\s*&]+?)\s*)*$')
INIT_LIST_RE = re.compile(r'\)\s*(?:noexcept\s*)?:(?!:)')
CLASS_RE = re.compile(r'\b(class|struct|union)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)[^;()]*$')


def declarator_of(header):
    """(qualified name, parameter text) when `header` (the text before a block's brace) opens a
    function body, else None."""
    m = INIT_LIST_RE.search(header)
    if m:
        header = header[:m.start() + 1]
    else:
        m = QUALIFIERS_RE.search(header)
        if not m:
            return None
        header = header[:m.start() + 1]
    header = header.rstrip()
    if not header.endswith(')'):
        return None
    depth = 0
    for k in range(len(header) - 1, -1, -1):
        c = header[k]
        if c == ')':
            depth += 1
        elif c == '(':
            depth -= 1
            if depth == 0:
                break
    else:
        return None
    params = header[k + 1:-1]
    before = header[:k].rstrip()
    nm = re.search(r'((?:[A-Za-z_]\w*\s*(?:<[^<>;{}]*>)?\s*::\s*)*~?(?:operator\s*\S+?|[A-Za-z_]\w*))$', before)
    if not nm:
        return None
    name = re.sub(r'\s+', '', nm.group(1))
    last = name.split('::')[-1]
    if last in KEYWORDS or last.isupper() and last.startswith('Q_'):
        return None
    prefix = before[:nm.start()]
    if re.search(r'(?<![=!<>])=(?!=)', prefix.split('operator')[0]) or prefix.rstrip().endswith(('.', '->', ']')):
        return None
    return name, params


def functions_of(path, code, pairs, classes=None):
    """The function bodies of a file; `classes` (when given) gets each class body as
    (name, start, end)."""
    funcs = []
    n = len(code)

    def scan(lo, hi, cls):
        i = lo
        head = lo
        while i < hi:
            c = code[i]
            if c == ';':
                head = i + 1
            elif c == '(':
                i = pairs.get(i, n)
            elif c == '}':
                head = i + 1
            elif c == '{':
                close = pairs.get(i, n)
                header = code[head:i]
                flat = ' '.join(header.split())
                stripped = re.sub(r'^(?:(?:public|private|protected|signals|public\s+slots|private\s+slots|'
                                  r'protected\s+slots|Q_SIGNALS|Q_SLOTS)\s*:\s*)+', '', flat)
                if re.match(r'^(?:inline\s+)?namespace\b', stripped) or stripped.startswith('extern'):
                    scan(i + 1, close, cls)
                    head = close + 1
                elif re.match(r'^(?:template\s*<.*>\s*)?(?:class|struct|union)\b', stripped) and CLASS_RE.search(stripped) \
                        and '(' not in stripped.split(':')[0]:
                    scan(i + 1, close, CLASS_RE.search(stripped).group(2))
                    if classes is not None:
                        classes.append((CLASS_RE.search(stripped).group(2), i, close))
                    head = close + 1
                else:
                    decl = declarator_of(stripped)
                    if decl:
                        qual, params = decl
                        parts = qual.split('::')
                        owner = re.sub(r'<.*', '', parts[-2]) if len(parts) > 1 else cls
                        funcs.append(Func(path, owner, parts[-1], params, i, close))
                        head = close + 1
                    elif not INIT_LIST_RE.search(stripped) and not re.search(r'\boperator\b|\)\s*$', stripped):
                        head = close + 1
                    # A brace inside a constructor's initialiser list keeps the header going.
                i = close
            i += 1

    scan(0, len(code), None)
    return funcs


def module_of(rel):
    parts = rel.split('/')
    return parts[1] if len(parts) > 2 else parts[0]


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = {}  # rel -> (code, raw lines)
        self.funcs = []
        self.aliases = {}  # alias name -> list of what it stands for
        for folder, dirs, names in os.walk(os.path.join(root, 'src')):
            dirs.sort()
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, '/')
                with open(path, encoding='utf-8', errors='replace') as f:
                    raw = f.read()
                code = blanked(raw)
                pairs = bracket_pairs(code)
                self.files[rel] = (code, raw.split('\n'), pairs)
                classes = []
                self.funcs.extend(functions_of(rel, code, pairs, classes))

                def owner(pos):
                    inner = None
                    for cname, start, end in classes:
                        if start < pos < end and (inner is None or start > inner[1]):
                            inner = (cname, start)
                    return inner[0] if inner else None

                # Each alias with the class it is declared in (None at namespace level).
                for m in re.finditer(r'\busing\s+(\w+)\s*=\s*([^;]+);', code):
                    self.aliases.setdefault(m.group(1), []).append((owner(m.start()), m.group(2)))
                for m in re.finditer(r'\btypedef\s+([^;]+?)\s*(\w+)\s*;', code):
                    self.aliases.setdefault(m.group(2), []).append((owner(m.start()), m.group(1)))
        self.by_name = {}
        for f in self.funcs:
            self.by_name.setdefault(f.name, []).append(f)
        self.by_file = {}
        for f in self.funcs:
            self.by_file.setdefault(f.path, []).append(f)

    def body(self, f):
        return self.files[f.path][0][f.start:f.end + 1]

    def enclosing(self, rel, pos):
        best = None
        for f in self.by_file.get(rel, []):
            if f.start <= pos <= f.end and (best is None or f.start > best.start):
                best = f
        return best

    def alias_targets(self, name, qual, cls):
        """What an alias name stands for: the one of the class that qualifies it, else the one of
        the class the parameter is declared in, else one at namespace level, else any."""
        found = self.aliases.get(name, [])
        for wanted in [owner for owner in (qual, cls) if owner] + [None]:
            matched = [text for owner, text in found if owner == wanted]
            if matched:
                return matched
        return [text for _, text in found]

    def resolves_to_answer(self, type_text, cls=None, seen=None):
        """Whether a parameter of this type (declared in class `cls`) receives the answer."""
        seen = seen or set()
        fn = re.search(r'std\s*::\s*function\s*<(.*)>', type_text)
        if fn:
            sig = fn.group(1)
            args = sig[sig.find('('):] if '(' in sig else sig
            return bool(ANSWER_TYPES_RE.search(args) or RECORD_TYPES_RE.search(args))
        if RECORD_TYPES_RE.search(type_text):
            return True
        for m in re.finditer(r'(?:(\w+)\s*::\s*)?([A-Za-z_]\w*)', type_text):
            qual, name = m.group(1), m.group(2)
            if (qual, name) in seen or name not in self.aliases:
                continue
            seen.add((qual, name))
            if any(self.resolves_to_answer(t, qual or cls, seen) for t in self.alias_targets(name, qual, cls)):
                return True
        return False

    def takes_answer_callable(self, f):
        for p in split_top(f.params):
            p = p.split('=')[0]
            if self.resolves_to_answer(p, f.cls):
                return True
        return False

    def is_change(self, f):
        return f is not None and (f.cls in CHANGE_CLASSES or re.search(r'\bQNChangeRoute\b', f.params))

    def handling(self, f, call_args, before):
        """The code that handles an answer: the call's arguments, the local handlers they name,
        and the functions that code calls, a few calls deep."""
        texts = [call_args]
        owner_code = before
        for arg in split_top(call_args):
            if re.search(r'\[[^\]]*\]\s*(?:\([^)]*\))?\s*(?:mutable\s*)?(?:->[^{]*)?\{', arg):
                continue
            for ident in set(IDENT_RE.findall(arg)):
                for m in re.finditer(r'\b%s\b(?:\s*(?:\.|->)\s*\w+)*\s*(?<![=!<>])=(?!=)' % re.escape(ident), owner_code):
                    end = m.end()
                    depth = 0
                    while end < len(owner_code):
                        ch = owner_code[end]
                        if ch in '([{':
                            depth += 1
                        elif ch in ')]}':
                            depth -= 1
                            if depth < 0:
                                break
                        elif ch == ';' and depth == 0:
                            break
                        end += 1
                    texts.append(owner_code[m.start():end])
        seen = {id(f)} if f else set()
        frontier = list(texts)
        for _ in range(3):
            found = []
            for text in frontier:
                for g in self.called(f, text):
                    if id(g) in seen:
                        continue
                    seen.add(id(g))
                    found.append(self.body(g))
            texts.extend(found)
            frontier = found
            if not found:
                break
        return '\n'.join(texts)

    def called(self, f, text):
        for m in re.finditer(r'(?:(\w+)\s*::\s*)?(~?\w+)\s*(?:<[^<>;(){}]*>)?\s*\(', text):
            qual, name = m.group(1), m.group(2)
            if name in KEYWORDS or name not in self.by_name:
                continue
            pre = text[max(0, m.start() - 2):m.start()]
            member = pre.endswith('.') or pre.endswith('->')
            candidates = self.by_name[name]
            owners = {g.cls for g in candidates}
            for g in candidates:
                if qual and g.cls == qual:
                    yield g
                elif not qual and not member and f is not None and (g.cls == f.cls and g.cls or g.path == f.path):
                    yield g
                elif member and g.cls and (f is not None and g.cls == f.cls or len(owners) == 1):
                    yield g
        # A member function named by address (`&Class::onAnswer`).
        for m in re.finditer(r'&\s*(\w+)\s*::\s*(\w+)', text):
            for g in self.by_name.get(m.group(2), []):
                if g.cls == m.group(1):
                    yield g


def occurrences(tree, name, cache={}):
    """Every `name(` (qualified or not) in the tree: (rel, qualifier, offset of the name, offset of
    the parenthesis)."""
    if name not in cache:
        found = []
        pattern = re.compile(r'(?:(\w+)\s*::\s*)?\b(%s)\s*\(' % re.escape(name))
        for rel, (code, _, _) in tree.files.items():
            if name not in code:
                continue
            for m in pattern.finditer(code):
                found.append((rel, m.group(1), m.start(2), m.end() - 1))
        cache[name] = found
    return cache[name]


def call_sites(tree, wrapper_keys):
    """Every call of an entry form or wrapper inside a function body: (rel, pos of the name,
    enclosing function, argument text, target key)."""
    owners_by_name = {}
    for g in tree.funcs:
        owners_by_name.setdefault(g.name, set()).add(g.cls)
    by_name = {}
    for cls, wname in wrapper_keys:
        by_name.setdefault(wname, []).append(cls)
    for name, classes in by_name.items():
        for rel, qual, pos, open_paren in occurrences(tree, name):
            code = tree.files[rel][0]
            f = tree.enclosing(rel, pos)
            if f is None or not (f.start < pos < f.end):
                continue
            pre = code[max(0, pos - 2):pos].rstrip()
            member = pre.endswith('.') or pre.endswith('->')
            target = None
            for cls in classes:
                if qual:
                    if qual == cls:
                        target = (cls, name)
                elif member:
                    if owners_by_name.get(name) == {cls}:
                        target = (cls, name)
                elif cls is not None and f.cls == cls:
                    target = (cls, name)
                elif cls is None and any(g.path == rel and g.cls is None for g in tree.by_name.get(name, [])):
                    target = (cls, name)
            if target is None:
                continue
            close = tree.files[rel][2].get(open_paren, len(code))
            yield rel, pos, f, code[open_paren + 1:close], target


def analyse(tree):
    wrappers = {(ENGINE, e) for e in ENTRIES}
    engine_forms = set(wrappers)
    forwards = {}
    reads = {}
    changed = True
    while changed:
        changed = False
        for rel, pos, f, args, target in call_sites(tree, wrappers):
            key = (rel, pos)
            if key in reads or key in forwards:
                continue
            if (f.cls, f.name) in engine_forms:
                forwards[key] = target
                continue
            if tree.is_change(f):
                forwards[key] = target
                continue
            code = tree.files[rel][0]
            handled = tree.handling(f, args, code[f.start:pos])
            judged = bool(SHAPE_RE.search(handled))
            if not judged and tree.takes_answer_callable(f):
                forwards[key] = target
                if (f.cls, f.name) not in wrappers:
                    wrappers.add((f.cls, f.name))
                    changed = True
                continue
            line = code.count('\n', 0, pos) + 1
            lines = tree.files[rel][1]
            marked = any(MARK_RE.search(lines[k]) for k in (line - 1, line - 2) if 0 <= k < len(lines))
            reads[key] = (rel, line, f, target, judged, marked)
    return reads, wrappers - engine_forms


def main():
    if not os.path.isdir(SRC):
        print('check_gateway_reads: no src/ under %s' % ROOT)
        return 1
    tree = Tree(ROOT)
    reads, wrappers = analyse(tree)
    per_module = {}
    problems = []
    found_at = set()
    for rel, line, f, target, judged, marked in sorted(reads.values(), key=lambda r: (r[0], r[1])):
        module = module_of(rel)
        if ONLY_MODULE and module != ONLY_MODULE:
            continue
        counts = per_module.setdefault(module, [0, 0, 0])
        counts[0] += 1
        if judged:
            counts[1] += 1
            if SHOW_ALL:
                print('%s:%d: judged (%s)' % (rel, line, f.label()))
        elif marked:
            counts[2] += 1
            if SHOW_ALL:
                print('%s:%d: said unjudged (%s)' % (rel, line, f.label()))
        else:
            found_at.add((rel, line))
            problems.append('%s:%d: the answer of %s (in %s) is not judged by QNModelShape and says no '
                            '"// answer unjudged: <reason>"' % (rel, line, '::'.join(c for c in target if c),
                                                                 f.label()))
    if EXPECT_MARKED:
        marked_at = set()
        for rel in tree.files:
            marked_at |= marked_lines(os.path.join(ROOT, rel), rel)
        return sample_verdict('check_gateway_reads', found_at, marked_at)
    if SHOW_WRAPPERS:
        for cls, name in sorted(wrappers, key=lambda w: (w[0] or '', w[1])):
            print('wrapper: %s' % ('%s::%s' % (cls, name) if cls else name))
    total = [0, 0, 0]
    if problems:
        print('\n'.join(problems))
    for module in sorted(per_module):
        reads_n, judged_n, marked_n = per_module[module]
        total = [a + b for a, b in zip(total, per_module[module])]
        print('  %-28s %3d unjudged of %3d reads (%d judged, %d said unjudged)'
              % (module, reads_n - judged_n - marked_n, reads_n, judged_n, marked_n))
    if problems:
        print('check_gateway_reads: %d gateway read(s) whose answer is neither judged by QNModelShape nor says '
              'why it needs no judgement' % len(problems))
        return 1
    print('check_gateway_reads: %d gateway read(s), %d judged by QNModelShape, %d saying why they need none'
          % (total[0], total[1], total[2]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
