#pragma once
// The one test of the signed-in user's permission codes. The stored text lists whole codes
// joined with ";" (some older texts with ","), such as "App#work;zoDud#work.order#all". A code is
// held only when it is one of them, compared whole: "zoDud#work.order" is not held by
// "zoDud#work.orders" nor by "xzoDud#work.order". Checks that name a code without its namespace
// (the first "#" segment: "work.push" for "zoDud#work.push") ask with Scope::WithoutNamespace,
// which compares it whole with the rest of each stored code. Pages whose tables name a code's
// base while the server stores it scoped (the guide's app tables: "zoDud#work.order" for
// "zoDud#work.order#all") ask with Scope::WithSubScopes.
//
// These checks only decide what the interface offers; the gateway judges every operation and
// the session's identity itself. Stateless functions and a value type; any thread.

#include <QSet>
#include <QString>
#include <QStringList>

namespace QNPermissionCodes {

enum class Scope { Exact, WithoutNamespace, WithSubScopes };

// The codes of a stored or joined text, blanks trimmed, empty pieces left out.
QStringList codesOf(const QString &text);

// The signed-in user's permission text (the enciphered "AMJurisdictionKeys"), empty when none.
QString storedText();

// The codes of one stored text, split once, for callers that ask many times.
class Granted
{
public:
    Granted() = default;
    explicit Granted(const QString &storedText, Scope scope = Scope::Exact);

    // `code` (one code) is held; an empty code is not.
    bool holds(const QString &code) const;
    // Every code of `joined` ("a;b") is held; false when it names none.
    bool holdsAll(const QString &joined) const;
    // At least one code of `joined` is held.
    bool holdsAny(const QString &joined) const;
    bool isEmpty() const { return m_codes.isEmpty(); }

private:
    QSet<QString> m_codes;
    // Each stored code without its namespace segment.
    QSet<QString> m_unscoped;
    QStringList m_list;
    Scope m_scope = Scope::Exact;
};

// Whether `storedText` holds the one code `code`.
bool holds(const QString &storedText, const QString &code, Scope scope = Scope::Exact);
// Whether it holds every code of `joined`.
bool holdsAll(const QString &storedText, const QString &joined);
// Whether it holds at least one code of `joined`.
bool holdsAny(const QString &storedText, const QString &joined);
// The signed-in user holds `code`.
bool userHolds(const QString &code, Scope scope = Scope::Exact);

} // namespace QNPermissionCodes
