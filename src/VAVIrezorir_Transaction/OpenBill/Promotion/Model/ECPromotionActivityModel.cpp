/*
 * Builds the row's title and end-time texts from the mapped fields and caches each, so the fields
 * must be filled before the first read.
 */
#include "ECPromotionActivityModel.h"

#include <QDateTime>

QString ECPromotionActivityModel::titlePrefix() const
{
    return isCombinationSuit() ? QStringLiteral("搭配套装｜") : QStringLiteral("固定套装｜");
}

QString ECPromotionActivityModel::adaptTitle() const
{
    if (m_adaptTitle.isEmpty()) {
        // The server's name is text, never markup.
        m_adaptTitle = QStringLiteral("<b>%1</b>%2").arg(titlePrefix().toHtmlEscaped(), name.toHtmlEscaped());
    }
    return m_adaptTitle;
}

QString ECPromotionActivityModel::adpatTime() const
{
    if (m_adpatTime.isEmpty()) {
        // The cast drops any fraction of a millisecond; an unset end time of 0 gives the 1970
        // epoch.
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(qint64(endTime), Qt::LocalTime);
        m_adpatTime = end.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")) + QStringLiteral(" 结束");
    }
    return m_adpatTime;
}

#include "moc_ECPromotionActivityModel.cpp"
