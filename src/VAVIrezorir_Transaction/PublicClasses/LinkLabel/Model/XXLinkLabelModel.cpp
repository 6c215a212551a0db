/*
 * Converts ranges to and from text and swaps addresses in a message for a display text, noting
 * where each one landed.
 */
#include "XXLinkLabelModel.h"

#include "XXLinkLabelPatterns.h"

#include "QNImageAsset.h"

#include <QRegularExpression>

QString XXLinkRange::toString() const { return QStringLiteral("{%1, %2}").arg(location).arg(length); }

XXLinkRange XXLinkRange::fromString(const QString &text)
{
    // Accepts "{3, 5}" and "{3,5}"; a sign, other spacing or extra text gives the none range.
    static const QRegularExpression shape(QStringLiteral("^\\{(\\d+), ?(\\d+)\\}$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toLongLong(), m.captured(2).toLongLong()};
}

void XXLinkLabelModel::setImageName(const QString &imageName)
{
    m_imageName = imageName;
    image = QNImageAsset::imageNamed(imageName);
}

void XXLinkLabelModel::replaceUrlWithString(const QString &displayText)
{
    if (displayText.isEmpty())
        return;
    const QRegularExpression &pattern = XXLinkLabelPatterns::webAddress();
    QString replaced;
    qsizetype copiedUpTo = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(message);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0)
            continue;
        replaced += message.mid(copiedUpTo, m.capturedStart() - copiedUpTo);
        // The range is measured in the new text. With a 4-character display text, addresses at 3
        // to 14 and 15 to 26 give {3, 4} and {8, 4}: 3 + 4 + 1 kept character.
        const QString range = XXLinkRange{replaced.size(), displayText.size()}.toString();
        inRangeStrings << range;
        inRangeLinkUrls.insert(range, m.captured());
        replaced += displayText;
        copiedUpTo = m.capturedEnd();
    }
    replaced += message.mid(copiedUpTo);
    message = replaced;
}
