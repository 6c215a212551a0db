/*
 * Turns millisecond text into local display time, cutting to whole seconds: "1999" counts as
 * second 1.
 */
#include "QNMWBPublicNoticeModel.h"

#include <QDateTime>

void QNMWBPublicNoticeModel::setCreateTime(const QString &milliseconds)
{
    bool ok = false;
    double ms = milliseconds.trimmed().toDouble(&ok);
    if (!ok)
        ms = 0;
    const qint64 seconds = qint64(ms / 1000.0);
    m_createTime = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}

#include "moc_QNMWBPublicNoticeModel.cpp"
