#pragma once
// The answers a page's load cannot read, as the sandbox gateway serves them for a route: its
// own answer made huge (100,000 rows), deep (3,000 nested lists), invalid UTF-8, with markup
// around every text, with every object keeping only its first key, with wrong kinds inside
// "data", or with no "data". A page test lists them as its table's rows and checks that the page
// tells each one and shows nothing of it as data. Test-only; GUI thread.

#include "SandboxGateway.h"

#include <QList>
#include <QString>
#include <QTest>

namespace QNTestBadAnswers {

struct Kind
{
    const char *name;
    SandboxGateway::DataFault fault;
};
// The seven, in that order.
QList<Kind> kinds();
// The behaviour that serves `fault` on every answer of a route.
SandboxGateway::Behaviour behaviour(SandboxGateway::DataFault fault);
// Whether the engine itself refuses the answer's bytes (no JSON it can read), so the engine's
// own message is told, not the page's.
bool unreadableBytes(SandboxGateway::DataFault fault);

// How a page tells the seven: its own message, but for what the engine refuses first (the huge
// answer "服务返回的数据过大，请稍后重试", the bytes it cannot read "服务出错，请稍后重试").
struct Telling
{
    // What the huge answer gets; empty: the page shows it as data.
    QString huge = QStringLiteral("服务返回的数据过大，请稍后重试");
    // The page shows texts as written, markup and all (nothing told).
    bool markupShown = false;
};
QString toldFor(SandboxGateway::DataFault fault, const QString &pageMessage, const Telling &telling = {});
// A test's table of the seven: columns "kind" (the position in kinds()) and "message" (what is
// told; empty: nothing is).
void addRows(const QString &pageMessage, const Telling &telling = {});

} // namespace QNTestBadAnswers
