#include "ECVerificationCodeFilter.h"

#include "QNString.h"

namespace {
qsizetype codeFilterCharacters(const QString &text)
{
    return text.size() - text.count(QLatin1Char(' '));
}
} // namespace

QString ECVerificationCodeFilter::codeOf(const QString &text)
{
    return QNString::trimAllSpace(text);
}

std::optional<ECVerificationCodeFilter::Edit> ECVerificationCodeFilter::change(const QString &text, qsizetype location,
                                                                                qsizetype length,
                                                                                const QString &replacement)
{
    const qsizetype from = qBound<qsizetype>(0, location, text.size());
    const qsizetype count = qBound<qsizetype>(0, length, text.size() - from);
    QString rest = text;
    rest.remove(from, count);
    if (replacement.isEmpty())
        return Edit{rest, from};

    // Only printable characters of the basic plane: a code is plain text, and a surrogate pair
    // would be split by the grouping's spaces.
    const qsizetype room = kMaxCodeLength - codeFilterCharacters(rest);
    QString inserted;
    for (const QChar c : replacement) {
        if (c == QLatin1Char(' ') || c.isSurrogate() || !c.isPrint())
            continue;
        if (codeFilterCharacters(inserted) >= room)
            break;
        inserted.append(c);
    }
    if (inserted.isEmpty() && room <= 0)
        return std::nullopt;

    const QString raw = rest.left(from) + inserted + rest.mid(from);
    const QString grouped = QNString::whiteSpceTextWithFormat(QString::fromLatin1(kGroupPattern), raw);
    // The caret follows the inserted text: after as many code characters as stood before it.
    const qsizetype before = codeFilterCharacters(rest.left(from)) + inserted.size();
    qsizetype cursor = 0;
    for (qsizetype seen = 0; cursor < grouped.size() && seen < before; ++cursor) {
        if (grouped.at(cursor) != QLatin1Char(' '))
            ++seen;
    }
    return Edit{grouped, cursor};
}
