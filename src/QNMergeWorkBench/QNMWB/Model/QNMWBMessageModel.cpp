#include "QNMWBMessageModel.h"

#include <QDateTime>

#include <cmath>

void QNMWBMessageModel::setLastTime(const QString &milliseconds)
{
    const QString text = milliseconds.trimmed();
    bool ok = false;
    qint64 ms = text.toLongLong(&ok);
    if (!ok) {
        // Timestamps may also arrive as fractional numbers; anything else is no time at all.
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            m_lastTime = QStringLiteral("");
            return;
        }
        ms = qint64(value);
    }
    m_lastTime = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("MM/dd HH:mm"));
}

#include "moc_QNMWBMessageModel.cpp"
