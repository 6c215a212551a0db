/*
 * Turns an announcement's timestamp text into its two date texts, which are set or cleared
 * together so that the list and the detail page agree.
 */
#include "ECGroupBuyAnnouncementListModel.h"

#include "QNString.h"

void ECGroupBuyAnnouncementListModel::setPushTime(const QString &stamp)
{
    // An empty or unreadable time shows nothing rather than 1970.
    bool ok = false;
    const qint64 value = stamp.trimmed().toLongLong(&ok);
    // Text such as "12a" fails to convert, and "0" converts but is refused by the second test.
    if (!ok || value <= 0) {
        m_pushTime.clear();
        m_pushDetailTime.clear();
        return;
    }
    m_pushTime = QNString::dateWithTimeIntervalString(stamp.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_pushDetailTime = QNString::dateWithTimeIntervalString(stamp.trimmed(), QStringLiteral("yyyy年MM月dd日 HH:mm"));
}

#include "moc_ECGroupBuyAnnouncementListModel.cpp"
