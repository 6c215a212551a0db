#include "XXLinkLabelPatterns.h"

#include <QHash>

namespace XXLinkLabelPatterns {

// The patterns are written for the regular-expression engine in use: the mention's range of
// CJK ideographs U+4E00 to U+9FA5 is spelled \x{…}, which this engine reads as the platform
// engine reads \u….
QString mentionPattern() { return QStringLiteral("@[\\x{4e00}-\\x{9fa5}a-zA-Z0-9_-]*"); }
QString topicPattern() { return QStringLiteral("#.*?#"); }
QString webAddressPattern()
{
    return QStringLiteral("((http|ftp|https):\\/\\/)(([a-zA-Z0-9\\._-]+\\.[a-zA-Z]{2,6})|"
                          "([0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}))(:[0-9]{1,4})*"
                          "(\\/[a-zA-Z0-9\\&%_\\./-~-]*)?");
}
QString phoneNumberPattern() { return QStringLiteral("\\d{3,4}[- ]?\\d{7,8}"); }

QStringList patternsForMask(quint64 mask)
{
    QStringList patterns;
    if (mask & Mention)
        patterns << mentionPattern();
    if (mask & Topic)
        patterns << topicPattern();
    if (mask & WebAddress)
        patterns << webAddressPattern();
    if (mask & PhoneNumber)
        patterns << phoneNumberPattern();
    return patterns;
}

QRegularExpression compile(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

QList<XXLinkRange> matches(const QString &text, const QStringList &patterns)
{
    thread_local QHash<QString, QRegularExpression> compiled;
    QList<XXLinkRange> found;
    for (const QString &pattern : patterns) {
        auto it = compiled.constFind(pattern);
        if (it == compiled.constEnd()) {
            // Patterns added one by one may be anything: keep the cache small.
            if (compiled.size() > 64)
                compiled.clear();
            it = compiled.insert(pattern, compile(pattern));
        }
        if (!it->isValid())
            continue;
        QRegularExpressionMatchIterator each = it->globalMatch(text);
        while (each.hasNext()) {
            const QRegularExpressionMatch m = each.next();
            found.append(XXLinkRange{m.capturedStart(), m.capturedLength()});
        }
    }
    return found;
}

const QRegularExpression &webAddress()
{
    static const QRegularExpression compiled = compile(webAddressPattern());
    return compiled;
}

} // namespace XXLinkLabelPatterns
