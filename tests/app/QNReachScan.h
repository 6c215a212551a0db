#pragma once
// Collects, from the app's sources, every name the code opens: the target/action pairs it calls
// through the mediator and its categories, the operations it asks the mediator for by name, the
// page classes it pushes or makes by class name, the classes it asks the class registry for, and
// the virtual addresses it looks up in the route table; and, from the test-support libraries, the
// class names they register. Only names the code spells out count: string literals (bare or in
// QStringLiteral, QLatin1String, QString::fromLatin1) and constants initialised with one, joined
// with "+" where a route is a prefix and a path. A name handed to a file-local helper that passes
// its parameter on to one of those calls is collected at the helper's calls. Anything computed at
// run time (table entries, server answers) is left to the checks that read those tables.
//
// Text in, lists out: no Qt widgets, no registry; GUI thread or any thread.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace QNReachScan {

enum class Kind {
    MediatorCall,  // first: target, second: action
    Operation,     // first: the operation's name
    PageClass,     // first: a class pushed or made as a page
    RegistryClass, // first: a class asked of the class registry
    Route,         // first: a virtual address of the route table
    Registration,  // first: a class name a test-support library registers
};

struct Use
{
    Kind kind = Kind::PageClass;
    QString first;
    QString second;
    QString where; // file:line
};

struct SourceFile
{
    QString path;
    QString text; // comments blanked, literals kept, offsets and lines unchanged
    QString code; // the same with the literals' contents blanked too: where calls are looked for
};

// ---- lexing

// Comments become spaces (line breaks kept); string and character literals stay as written.
inline QString blankComments(const QString &in)
{
    QString out = in;
    const qsizetype n = in.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = in.at(i);
        const QChar next = i + 1 < n ? in.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            while (i < n && in.at(i) != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && next == u'*') {
            out[i++] = u' ';
            out[i++] = u' ';
            while (i < n && !(in.at(i) == u'*' && i + 1 < n && in.at(i + 1) == u'/')) {
                if (in.at(i) != u'\n')
                    out[i] = u' ';
                ++i;
            }
            if (i < n) {
                out[i++] = u' ';
                out[i++] = u' ';
            }
        } else if (c == u'R' && next == u'"' && (i == 0 || !(in.at(i - 1).isLetterOrNumber() || in.at(i - 1) == u'_'))) {
            // Raw string: R"delim( ... )delim"
            const qsizetype open = in.indexOf(u'(', i + 2);
            if (open < 0)
                break;
            const QString close = u')' + in.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = in.indexOf(close, open);
            i = end < 0 ? n : end + close.size();
        } else if (c == u'"' || c == u'\'') {
            ++i;
            while (i < n && in.at(i) != c && in.at(i) != u'\n') {
                if (in.at(i) == u'\\')
                    ++i;
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The text with every literal's contents blanked (quotes kept).
inline QString blankLiterals(const QString &text);

// Skips a literal starting at `i` (on its quote); answers the index after it.
inline qsizetype skipLiteral(const QString &text, qsizetype i)
{
    const QChar quote = text.at(i);
    ++i;
    while (i < text.size() && text.at(i) != quote && text.at(i) != u'\n') {
        if (text.at(i) == u'\\')
            ++i;
        ++i;
    }
    return i + 1;
}

// The top-level arguments of a call whose "(" is at `open`; `end` gets the index after ")".
inline QStringList argumentsAt(const QString &text, qsizetype open, qsizetype *end = nullptr)
{
    QStringList args;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            i = skipLiteral(text, i);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                const QString last = text.mid(start, i - start).trimmed();
                if (!last.isEmpty() || !args.isEmpty())
                    args << last;
                if (end)
                    *end = i + 1;
                return args;
            }
        } else if (c == u',' && depth == 1) {
            args << text.mid(start, i - start).trimmed();
            start = i + 1;
        } else if (c == u';' && depth == 1) {
            break; // not a call after all
        }
        ++i;
    }
    if (end)
        *end = text.size();
    return {};
}

// The index after the bracket that closes the one at `open`.
inline qsizetype closingOf(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'') {
            i = skipLiteral(text, i);
            continue;
        }
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && --depth == 0)
            return i + 1;
        ++i;
    }
    return text.size();
}

inline QString blankLiterals(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == u'"' || text.at(i) == u'\'') {
            const qsizetype end = std::min(skipLiteral(text, i), text.size());
            for (qsizetype j = i + 1; j < end - 1; ++j)
                out[j] = u' ';
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

inline int lineOf(const QString &text, qsizetype offset)
{
    return int(QStringView(text).left(offset).count(u'\n')) + 1;
}

// ---- values

// Name -> value of the constants initialised with a literal: per file and over all files.
struct Constants
{
    QHash<QString, QHash<QString, QString>> perFile;
    QHash<QString, QSet<QString>> global;
};

inline std::optional<QString> literalOf(QString expr)
{
    expr = expr.trimmed();
    static const QRegularExpression wrapper(
        QStringLiteral(R"(^(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString|QStringView|u8?)\s*\((.*)\)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    for (;;) {
        const QRegularExpressionMatch m = wrapper.match(expr);
        if (!m.hasMatch())
            break;
        expr = m.captured(1).trimmed();
    }
    if (expr.startsWith(u'u') && expr.size() > 1 && expr.at(1) == u'"')
        expr = expr.mid(1);
    if (expr.endsWith(QLatin1String("_s")) || expr.endsWith(QLatin1String("_L1")))
        expr = expr.left(expr.lastIndexOf(u'"') + 1);
    if (expr.size() < 2 || !expr.startsWith(u'"'))
        return std::nullopt;
    // One literal or adjacent ones; no escapes in names we look for.
    QString value;
    qsizetype i = 0;
    while (i < expr.size()) {
        if (expr.at(i).isSpace()) {
            ++i;
            continue;
        }
        if (expr.at(i) != u'"')
            return std::nullopt;
        const qsizetype end = skipLiteral(expr, i);
        value += expr.mid(i + 1, end - i - 2);
        i = end;
    }
    return value;
}

inline Constants constantsOf(const QList<SourceFile> &files)
{
    Constants constants;
    // "const QString kX = QStringLiteral(...);", "static constexpr const char *kX = "...";",
    // "inline constexpr char kX[] = "...";", "const char *const kX = ...".
    static const QRegularExpression definition(QStringLiteral(
        R"(\b(?:constexpr|const)\b[^;={}()]*?\b([A-Za-z_]\w*)\s*(?:\[\s*\])?\s*=\s*([^;]*?)\s*;)"));
    for (const SourceFile &file : files) {
        QRegularExpressionMatchIterator it = definition.globalMatch(file.text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // Constants are named like constants; a lower-case name is a local variable.
            static const QRegularExpression constantName(QStringLiteral(R"(^(?:k[A-Z0-9_]|[A-Z]))"));
            if (!constantName.match(m.captured(1)).hasMatch())
                continue;
            if (const std::optional<QString> value = literalOf(m.captured(2))) {
                constants.perFile[file.path].insert(m.captured(1), *value);
                constants.global[m.captured(1)].insert(*value);
            }
        }
    }
    return constants;
}

// Where an expression is read: the file's constants, and the text of the function around it
// (its local variables initialised or assigned with literals count there).
struct Scope
{
    const Constants *constants = nullptr;
    QString file;
    QString body; // the enclosing function's text, or empty
    QString fileText; // the whole file's text, for its constant arrays
};

inline QStringList valuesIn(const Scope &scope, QString expr, int depth = 0);

// The top-level position of `what` in `expr` (outside brackets and literals), or -1.
inline qsizetype topLevel(const QString &expr, QChar what, qsizetype from = 0)
{
    int depth = 0;
    for (qsizetype i = from; i < expr.size(); ++i) {
        const QChar c = expr.at(i);
        if (c == u'"' || c == u'\'') {
            i = skipLiteral(expr, i) - 1;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            --depth;
        } else if (c == what && depth == 0) {
            // "::" is a scope, not a ternary's colon
            if (what == u':' && ((i + 1 < expr.size() && expr.at(i + 1) == u':') || (i > 0 && expr.at(i - 1) == u':')))
                continue;
            return i;
        }
    }
    return -1;
}

// The texts an expression may stand for (empty: not written out in the code): a literal, a
// constant (qualified or not), a local variable set from those, "c ? a : b", or a sum.
inline QStringList valuesIn(const Scope &scope, QString expr, int depth)
{
    expr = expr.trimmed();
    if (expr.isEmpty() || depth > 3)
        return {};
    if (const std::optional<QString> literal = literalOf(expr))
        return {*literal};
    const qsizetype question = topLevel(expr, u'?');
    if (question > 0) {
        const qsizetype colon = topLevel(expr, u':', question + 1);
        if (colon < 0)
            return {};
        QStringList values = valuesIn(scope, expr.mid(question + 1, colon - question - 1), depth + 1);
        values += valuesIn(scope, expr.mid(colon + 1), depth + 1);
        return values;
    }
    const qsizetype plus = topLevel(expr, u'+');
    if (plus > 0) {
        const QStringList left = valuesIn(scope, expr.left(plus), depth + 1);
        const QStringList right = valuesIn(scope, expr.mid(plus + 1), depth + 1);
        QStringList sums;
        for (const QString &l : left) {
            for (const QString &r : right)
                sums << l + r;
        }
        return sums;
    }
    static const QRegularExpression wrapper(
        QStringLiteral(R"(^(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString)\s*\((.*)\)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch w = wrapper.match(expr);
    if (w.hasMatch())
        return valuesIn(scope, w.captured(1), depth + 1);
    static const QRegularExpression name(QStringLiteral(R"(^((?:\w+::)*)([A-Za-z_]\w*)$)"));
    const QRegularExpressionMatch m = name.match(expr);
    if (!m.hasMatch())
        return {};
    const QString id = m.captured(2);
    const auto local = scope.constants->perFile.value(scope.file);
    if (local.contains(id))
        return {local.value(id)};
    const QSet<QString> values = scope.constants->global.value(id);
    if (values.size() == 1)
        return {*values.cbegin()};
    if (!m.captured(1).isEmpty() || scope.body.isEmpty())
        return {};
    // A local variable: every value the function gives it, and every element of a literal
    // list (written out or a constant array) a range-for walks with it.
    QStringList found;
    const QRegularExpression loop(QStringLiteral(R"(\bfor\s*\([^;:()]*\b%1\s*:\s*(\{[^{}]*\}|[A-Za-z_]\w*)\s*\))")
                                      .arg(QRegularExpression::escape(id)));
    QRegularExpressionMatchIterator loops = loop.globalMatch(scope.body);
    while (loops.hasNext()) {
        QString list = loops.next().captured(1);
        if (!list.startsWith(u'{')) {
            const QRegularExpression array(QStringLiteral(R"(\b%1\s*(?:\[\s*\w*\s*\])?\s*=?\s*(\{[^{}]*\}))")
                                               .arg(QRegularExpression::escape(list)));
            const QRegularExpressionMatch a = array.match(scope.fileText);
            list = a.hasMatch() ? a.captured(1) : QString();
        }
        if (list.isEmpty())
            continue;
        for (const QString &element : argumentsAt(list, 0))
            found += valuesIn(scope, element, depth + 1);
    }
    const QRegularExpression set(QStringLiteral(R"((?<![\w.>])%1\s*=(?!=)\s*([^;]*);)").arg(QRegularExpression::escape(id)));
    QRegularExpressionMatchIterator it = set.globalMatch(scope.body);
    while (it.hasNext())
        found += valuesIn(scope, it.next().captured(1), depth + 1);
    return found;
}

inline std::optional<QString> valueOf(const Constants &constants, const QString &file, const QString &expr)
{
    const QStringList values = valuesIn(Scope{&constants, file, {}}, expr);
    if (values.size() != 1)
        return std::nullopt;
    return values.first();
}

// ---- calls

struct Call
{
    qsizetype offset = 0;
    QStringList args;
};

// Every call `name(...)` (name a regular expression ending at the callee).
inline QList<Call> callsOf(const SourceFile &file, const QRegularExpression &callee)
{
    const QString &text = file.text;
    QList<Call> calls;
    QRegularExpressionMatchIterator it = callee.globalMatch(file.code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        qsizetype open = m.capturedEnd();
        while (open < text.size() && text.at(open).isSpace())
            ++open;
        if (open >= text.size() || text.at(open) != u'(')
            continue;
        calls.append({m.capturedStart(), argumentsAt(text, open)});
    }
    return calls;
}

struct Function
{
    QString name;
    QStringList params; // parameter names
    QStringList types;  // their declarations
    qsizetype bodyStart = 0;
    qsizetype bodyEnd = 0;
};

inline QList<Function> functionsOf(const SourceFile &file)
{
    const QString &text = file.text;
    QList<Function> functions;
    static const QRegularExpression header(QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\()"));
    static const QSet<QString> keywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"),
                                        QStringLiteral("switch"), QStringLiteral("catch"), QStringLiteral("return"),
                                        QStringLiteral("sizeof"), QStringLiteral("Q_FOREACH")};
    static const QRegularExpression paramName(QStringLiteral(R"(([A-Za-z_]\w*)\s*(?:\[\s*\])?\s*(?:=.*)?$)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatchIterator it = header.globalMatch(file.code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (keywords.contains(m.captured(1)))
            continue;
        qsizetype after = 0;
        const QStringList args = argumentsAt(text, m.capturedEnd() - 1, &after);
        // The parameter list is followed by the body (maybe after const/override/noexcept).
        qsizetype i = after;
        static const QRegularExpression qualifiers(QStringLiteral(R"(\G\s*(?:const|override|noexcept|final)?\s*)"));
        const QRegularExpressionMatch q = qualifiers.match(text, i);
        if (q.hasMatch())
            i = q.capturedEnd();
        if (i >= text.size() || text.at(i) != u'{')
            continue;
        Function f;
        f.name = m.captured(1);
        for (const QString &arg : args) {
            // A declaration names a type before the parameter; a call's argument is an expression.
            if (!arg.contains(u' ') && !arg.contains(u'&') && !arg.contains(u'*'))
                continue;
            const QRegularExpressionMatch p = paramName.match(arg);
            f.params << (p.hasMatch() ? p.captured(1) : QString());
            f.types << arg;
        }
        if (f.params.size() != args.size())
            continue;
        f.bodyStart = i;
        f.bodyEnd = closingOf(text, i);
        functions.append(f);
    }
    return functions;
}

// One kind of call that names something: the callee and which argument holds the name.
struct Spec
{
    Kind kind;
    QRegularExpression callee;
    int nameArg = 0;
    int secondArg = -1; // for target/action pairs
};

inline const QList<Spec> &appSpecs()
{
    static const QList<Spec> specs{
        {Kind::MediatorCall, QRegularExpression(QStringLiteral(R"(\b(?:perform|openPage|performTarget|canPerformTarget|performOutsideTarget)\b)")), 0, 1},
        {Kind::Operation, QRegularExpression(QStringLiteral(R"(\bperformAction\b)")), 0},
        {Kind::PageClass, QRegularExpression(QStringLiteral(R"(\bQNJumpVCViewModel\s*::\s*viewController\b)")), 1},
        {Kind::PageClass, QRegularExpression(QStringLiteral(R"(\bQNJumpVCViewModel\s*::\s*needJumpToVCName\b)")), 0},
        {Kind::RegistryClass, QRegularExpression(QStringLiteral(R"(\bQNClassRegistry\s*::\s*instance\s*\(\s*\)\s*\.\s*(?:create|contains|metaObject)\b)")), 0},
        {Kind::Route, QRegularExpression(QStringLiteral(R"(\bqueryRouterConfig\b)")), 0},
    };
    return specs;
}

inline const QList<Spec> &supportSpecs()
{
    static const QList<Spec> specs{
        {Kind::Registration, QRegularExpression(QStringLiteral(R"(\bregisterClass\s*(?:<[^<>;()]*>)?)")), 0},
    };
    return specs;
}

// What a test registers: classes (pages, targets) and named mediator operations.
inline const QList<Spec> &testSpecs()
{
    static const QList<Spec> specs{
        {Kind::Registration, QRegularExpression(QStringLiteral(R"(\bregisterClass\s*(?:<[^<>;()]*>)?)")), 0},
        {Kind::Registration, QRegularExpression(QStringLiteral(R"(\bregisterOperation\b)")), 0},
    };
    return specs;
}

// The class a registration at `offset` puts under its name: "registerClass<T>(…)" or
// "registerClass(name, &T::staticMetaObject, …)"; empty when not written out.
inline QString registeredType(const SourceFile &file, qsizetype offset, const QStringList &args)
{
    static const QRegularExpression templ(QStringLiteral(R"(\GregisterClass\s*<\s*(?:\w+::)*([A-Za-z_]\w*)\s*>)"));
    const QRegularExpressionMatch t = templ.match(file.code, offset);
    if (t.hasMatch())
        return t.captured(1);
    static const QRegularExpression meta(QStringLiteral(R"(^&\s*(?:\w+::)*([A-Za-z_]\w*)\s*::\s*staticMetaObject$)"));
    if (args.size() > 1) {
        const QRegularExpressionMatch m = meta.match(args.at(1).trimmed());
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

// The innermost function around `offset`, or null.
inline const Function *enclosing(const QList<Function> &functions, qsizetype offset)
{
    const Function *inner = nullptr;
    for (const Function &f : functions) {
        if (offset >= f.bodyStart && offset < f.bodyEnd && (!inner || f.bodyStart > inner->bodyStart))
            inner = &f;
    }
    return inner;
}

inline Scope scopeAt(const SourceFile &file, const Constants &constants, const QList<Function> &functions, qsizetype offset)
{
    const Function *f = enclosing(functions, offset);
    return Scope{&constants, file.path, f ? file.text.mid(f->bodyStart, f->bodyEnd - f->bodyStart) : QString(), file.text};
}

// The uses of one spec in one file, following file-local helpers one level down.
inline void collect(const SourceFile &file, const Constants &constants, const Spec &spec,
                    const QList<Function> &functions, QList<Use> &uses)
{
    auto add = [&](const QString &first, const QString &second, qsizetype offset) {
        uses.append({spec.kind, first, second, QStringLiteral("%1:%2").arg(file.path).arg(lineOf(file.text, offset))});
    };
    for (const Call &call : callsOf(file, spec.callee)) {
        const bool pair = spec.secondArg >= 0;
        if (call.args.size() <= std::max(spec.nameArg, spec.secondArg))
            continue;
        const Scope scope = scopeAt(file, constants, functions, call.offset);
        QStringList names = valuesIn(scope, call.args.at(spec.nameArg));
        // The real class under its own name is what the app ships, not a stand-in.
        if (spec.kind == Kind::Registration) {
            QString type = registeredType(file, call.offset, call.args);
            const QRegularExpression defined(QStringLiteral(R"(\b(?:class|struct)\s+%1\s*(?:final\s*)?[:{])").arg(type));
            if (!type.isEmpty() && defined.match(file.code).hasMatch())
                type.clear(); // the file's own class bearing the name: a stand-in
            names.removeAll(type);
            if (!type.isEmpty() && names.isEmpty() && !valuesIn(scope, call.args.at(spec.nameArg)).isEmpty())
                continue;
        }
        const QStringList seconds = pair ? valuesIn(scope, call.args.at(spec.secondArg)) : QStringList{QString()};
        if (!names.isEmpty() && !seconds.isEmpty()) {
            for (const QString &name : names) {
                for (const QString &second : seconds)
                    add(name, second, call.offset);
            }
            continue;
        }
        // A pair is followed only through its action, with the target written out.
        if (pair && names.isEmpty())
            continue;
        // A helper's text parameter: "page", "QString::fromLatin1(page)" or "kPrefix + path".
        static const QRegularExpression forwarded(
            QStringLiteral(R"(^(?:(.*)\+\s*)?(?:QString::fromLatin1\s*\(|QString::fromUtf8\s*\(|QString\s*\()?\s*([A-Za-z_]\w*)\s*\)?$)"),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch f = forwarded.match(call.args.at(pair ? spec.secondArg : spec.nameArg));
        if (!f.hasMatch())
            continue;
        QStringList prefixes{QString()};
        if (!f.captured(1).trimmed().isEmpty())
            prefixes = valuesIn(scope, f.captured(1));
        const QString param = f.captured(2);
        const Function *helper = enclosing(functions, call.offset);
        if (!helper || prefixes.isEmpty())
            continue;
        const int index = int(helper->params.indexOf(param));
        if (index < 0 || !(helper->types.at(index).contains(QLatin1String("QString"))
                           || helper->types.at(index).contains(QLatin1String("char"))))
            continue;
        const QRegularExpression helperCallee(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(helper->name)));
        for (const Call &outer : callsOf(file, helperCallee)) {
            if (outer.args.size() <= index)
                continue;
            const QStringList values = valuesIn(scopeAt(file, constants, functions, outer.offset), outer.args.at(index));
            for (const QString &prefix : std::as_const(prefixes)) {
                for (const QString &value : values) {
                    if (pair) {
                        for (const QString &name : names)
                            add(name, prefix + value, outer.offset);
                    } else {
                        add(prefix + value, QString(), outer.offset);
                    }
                }
            }
        }
    }
}

// "registerClass<T>()" registers T under its own name: the real class, unless the file defines
// a class of that name itself (a stand-in bearing a shipped class's name).
inline void collectOwnNameRegistrations(const SourceFile &file, QList<Use> &uses)
{
    static const QRegularExpression own(QStringLiteral(R"(\bregisterClass\s*<\s*([A-Za-z_]\w*)\s*>\s*\(\s*\))"));
    QRegularExpressionMatchIterator it = own.globalMatch(file.code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpression defined(QStringLiteral(R"(\b(?:class|struct)\s+%1\s*(?:final\s*)?[:{])").arg(m.captured(1)));
        if (!defined.match(file.code).hasMatch())
            continue;
        uses.append({Kind::Registration, m.captured(1), QString(),
                     QStringLiteral("%1:%2").arg(file.path).arg(lineOf(file.text, m.capturedStart()))});
    }
}

// Complete virtual addresses written out anywhere ("page://…" not ending in "/"), alone or as a
// prefix constant joined to a literal path.
inline void collectRouteTexts(const SourceFile &file, const Constants &constants, QList<Use> &uses)
{
    auto add = [&](const QString &route, qsizetype offset) {
        if (route.startsWith(QLatin1String("page://")) && !route.endsWith(u'/'))
            uses.append({Kind::Route, route, QString(), QStringLiteral("%1:%2").arg(file.path).arg(lineOf(file.text, offset))});
    };
    static const QRegularExpression literal(QStringLiteral(R"("page://[^"]*")"));
    QRegularExpressionMatchIterator it = literal.globalMatch(file.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        add(m.captured(0).mid(1, m.capturedLength() - 2), m.capturedStart());
    }
    static const QRegularExpression joined(
        QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\+\s*((?:QStringLiteral|QLatin1String)\s*\(\s*"[^"]*"\s*\)|"[^"]*"))"));
    it = joined.globalMatch(file.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<QString> prefix = valueOf(constants, file.path, m.captured(1));
        const std::optional<QString> path = literalOf(m.captured(2));
        if (prefix && path && prefix->startsWith(QLatin1String("page://")))
            add(*prefix + *path, m.capturedStart());
    }
}

// ---- the scan

struct Result
{
    QList<Use> app;          // names the app's code opens
    QList<Use> registrations; // names test-support libraries register
    int files = 0;
};

// Scans the C++ sources under `srcRoot`. Files in a "TestSupport" folder are test-support
// libraries; `skipRouteFolders` (relative) hold no lookups, only the route table itself.
inline Result scan(const QString &srcRoot, const QStringList &skipRouteFolders = {})
{
    QList<SourceFile> appFiles;
    QList<SourceFile> supportFiles;
    QDirIterator it(srcRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(srcRoot);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        SourceFile source{root.relativeFilePath(path), blankComments(QString::fromUtf8(file.readAll())), {}};
        source.code = blankLiterals(source.text);
        if (source.path.contains(QLatin1String("/TestSupport/")) || source.path.startsWith(QLatin1String("TestSupport/")))
            supportFiles.append(source);
        else
            appFiles.append(source);
    }
    Result result;
    result.files = int(appFiles.size() + supportFiles.size());
    const Constants constants = constantsOf(appFiles + supportFiles);
    for (const SourceFile &file : std::as_const(appFiles)) {
        const QList<Function> functions = functionsOf(file);
        bool routeTable = false;
        for (const QString &folder : skipRouteFolders)
            routeTable = routeTable || file.path.startsWith(folder);
        for (const Spec &spec : appSpecs()) {
            if (!(spec.kind == Kind::Route && routeTable))
                collect(file, constants, spec, functions, result.app);
        }
        if (!routeTable)
            collectRouteTexts(file, constants, result.app);
    }
    for (const SourceFile &file : std::as_const(supportFiles)) {
        const QList<Function> functions = functionsOf(file);
        for (const Spec &spec : supportSpecs())
            collect(file, constants, spec, functions, result.registrations);
        collectOwnNameRegistrations(file, result.registrations);
    }
    return result;
}

// Scans the tests under `testsRoot` for the names they register (a class under a name, a
// class of the test's own bearing a name, a named operation), reading constants of the app's
// sources under `srcRoot` too. Folders in `skip` (relative) are not looked at.
inline Result scanTests(const QString &testsRoot, const QString &srcRoot, const QStringList &skip = {})
{
    QList<SourceFile> testFiles;
    QList<SourceFile> appFiles;
    auto read = [](const QString &root, QList<SourceFile> &into, const QStringList &skipped) {
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        const QDir dir(root);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = dir.relativeFilePath(path);
            if (std::any_of(skipped.cbegin(), skipped.cend(), [&](const QString &s) { return relative.startsWith(s); }))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            SourceFile source{relative, blankComments(QString::fromUtf8(file.readAll())), {}};
            source.code = blankLiterals(source.text);
            into.append(source);
        }
    };
    read(testsRoot, testFiles, skip);
    read(srcRoot, appFiles, {});
    Result result;
    result.files = int(testFiles.size());
    const Constants constants = constantsOf(testFiles + appFiles);
    for (const SourceFile &file : std::as_const(testFiles)) {
        const QList<Function> functions = functionsOf(file);
        for (const Spec &spec : testSpecs())
            collect(file, constants, spec, functions, result.registrations);
        collectOwnNameRegistrations(file, result.registrations);
    }
    return result;
}

} // namespace QNReachScan
