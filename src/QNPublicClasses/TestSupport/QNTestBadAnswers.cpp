/*
 * Works out, for each kind of unreadable answer, which message a page is expected to tell, and
 * turns the list into rows of a data-driven test.
 */
#include "QNTestBadAnswers.h"

namespace QNTestBadAnswers {

QList<Kind> kinds()
{
    using F = SandboxGateway::DataFault;
    // The position here becomes the row's "kind" value, so a test must look it up in this same
    // list.
    return {{"huge", F::HugeRows},
            {"deep", F::DeepNesting},
            {"invalid UTF-8", F::InvalidUtf8},
            {"markup around every text", F::HtmlTexts},
            {"objects keep only their first key", F::FirstKeyOnly},
            {"wrong kinds inside data", F::WrongTypes},
            {"no data", F::NoData}};
}

SandboxGateway::Behaviour behaviour(SandboxGateway::DataFault fault)
{
    SandboxGateway::Behaviour made;
    made.dataFault = fault;
    return made;
}

bool unreadableBytes(SandboxGateway::DataFault fault)
{
    return fault == SandboxGateway::DataFault::DeepNesting || fault == SandboxGateway::DataFault::InvalidUtf8;
}

QString toldFor(SandboxGateway::DataFault fault, const QString &pageMessage, const Telling &telling)
{
    // Returned even when empty; the page's message is no fallback here.
    if (fault == SandboxGateway::DataFault::HugeRows)
        return telling.huge;
    if (unreadableBytes(fault))
        return QStringLiteral("服务出错，请稍后重试");
    if (fault == SandboxGateway::DataFault::HtmlTexts && telling.markupShown)
        return QString();
    return pageMessage;
}

void addRows(const QString &pageMessage, const Telling &telling)
{
    // Columns come before rows, and each row streams in their order: "invalid UTF-8" carries 2,
    // then the engine's text.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QList<Kind> all = kinds();
    for (int k = 0; k < all.size(); ++k)
        QTest::newRow(all.at(k).name) << k << toldFor(all.at(k).fault, pageMessage, telling);
}

} // namespace QNTestBadAnswers
