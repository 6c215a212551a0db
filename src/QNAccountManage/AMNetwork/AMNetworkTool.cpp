/*
 * Sorting the joined characters makes the digest depend on which characters the four fields hold,
 * not on the order in which they are joined.
 */
#include "AMNetworkTool.h"

#include "QNBuildSettings.h"

#include <QCryptographicHash>

#include <algorithm>

QString AMNetworkTool::handleParamsWithPhone(const QString &phone, const QString &regionCode, const QString &codeKey,
                                             const QString &timestamp)
{
    const QString salt = QString::fromUtf8(QNBuildSettings::QNSmsCheckCodeSalt);
    const QString text = salt + sortString(phone + regionCode + codeKey + timestamp) + salt;
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString AMNetworkTool::sortString(const QString &text)
{
    QString sorted = text;
    // Compares UTF-16 code units with no locale rules: "b10A" becomes "01Ab", digits before
    // capitals before small letters.
    std::sort(sorted.begin(), sorted.end(), [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
    return sorted;
}
