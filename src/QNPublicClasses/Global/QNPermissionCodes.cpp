/*
 * Splits permission texts into whole codes and answers whether a wanted code is among them. A
 * Granted splits its text once, in the constructor, and fills a list and two sets that its checks
 * read; holdsAll() and holdsAny() split their argument by the same rule and put each piece to
 * holds(). The free functions build a new Granted per call, and userHolds() also reads the stored
 * text again, so repeated checks cost less on one kept Granted.
 */
#include "QNPermissionCodes.h"

#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace QNPermissionCodes {

QStringList codesOf(const QString &text)
{
    QStringList codes;
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Going on to i == size closes the last piece, which has no separator after it: "a;b" yields
    // "a" at i = 1 and "b" at i = 3.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && text.at(i) != QLatin1Char(';') && text.at(i) != QLatin1Char(','))
            continue;
        const QString code = text.mid(start, i - start).trimmed();
        if (!code.isEmpty())
            codes.append(code);
        start = i + 1;
    }
    return codes;
}

QString storedText()
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
}

Granted::Granted(const QString &storedText, Scope scope) : m_list(codesOf(storedText)), m_scope(scope)
{
    for (const QString &code : std::as_const(m_list)) {
        m_codes.insert(code);
        const qsizetype hash = code.indexOf(QLatin1Char('#'));
        // Needs text on both sides of the first "#": "zoDud#work.push" adds "work.push", while
        // "#x" and "x#" add nothing.
        if (hash > 0 && hash + 1 < code.size())
            m_unscoped.insert(code.mid(hash + 1));
    }
}

bool Granted::holds(const QString &code) const
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return false;
    if (m_codes.contains(wanted))
        return true;
    if (m_scope == Scope::WithoutNamespace && m_unscoped.contains(wanted))
        return true;
    if (m_scope == Scope::WithSubScopes) {
        // A stored code scoped below the wanted one: "zoDud#work.order#all" for "zoDud#work.order".
        const QString below = wanted + QLatin1Char('#');
        for (const QString &held : m_list) {
            if (held.startsWith(below))
                return true;
        }
    }
    return false;
}

bool Granted::holdsAll(const QString &joined) const
{
    const QStringList codes = codesOf(joined);
    // Without this, a text such as " ; " would run through no checks and count as held.
    if (codes.isEmpty())
        return false;
    for (const QString &code : codes) {
        if (!holds(code))
            return false;
    }
    return true;
}

bool Granted::holdsAny(const QString &joined) const
{
    for (const QString &code : codesOf(joined)) {
        if (holds(code))
            return true;
    }
    return false;
}

bool holds(const QString &storedText, const QString &code, Scope scope)
{
    return Granted(storedText, scope).holds(code);
}

bool holdsAll(const QString &storedText, const QString &joined) { return Granted(storedText).holdsAll(joined); }

bool holdsAny(const QString &storedText, const QString &joined) { return Granted(storedText).holdsAny(joined); }

bool userHolds(const QString &code, Scope scope) { return holds(storedText(), code, scope); }

} // namespace QNPermissionCodes
