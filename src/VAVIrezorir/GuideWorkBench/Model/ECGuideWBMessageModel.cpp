/*
 * Picks the app's entry out of a stored permission text; case is ignored, so "web#1;App#2" yields
 * "App#2".
 */
#include "ECGuideWBMessageModel.h"

QString ECGuideWBMessageInfoModel::authCode()
{
    if (m_authCode.isEmpty())
        return QString();
    const QStringList parts = m_authCode.split(QLatin1Char(';'));
    for (const QString &part : parts) {
        if (part.toLower().contains(QLatin1String("app#"))) {
            // Equality includes this member, so reading can make a record differ from its unread
            // copy.
            m_authCode = part;
            return part;
        }
    }
    return QString();
}

#include "moc_ECGuideWBMessageModel.cpp"
