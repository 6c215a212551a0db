/*
 * Builds a detail record from a reply's JSON and places it in time. The mapper goes first, because
 * the state is then worked out from the begin and end texts it filled in, with both checks going
 * through one comparison in whole seconds.
 */
#include "ECGroupBuyActivityDetailModel.h"

#include "QNLog.h"
#include "QNModelMapper.h"

ECGroupBuyActivityDetailModel ECGroupBuyActivityDetailModel::fromJson(const QJsonObject &data, const QDateTime &now)
{
    auto model = QNModelMapper::map<ECGroupBuyActivityDetailModel>(data);
    model.initData(now);
    return model;
}

int ECGroupBuyActivityDetailModel::compareOneDay(const QDateTime &one, const QDateTime &another)
{
    // Dropping the milliseconds makes a clock at 10:00:00.900 equal to a begin at 10:00:00, so the
    // activity counts as begun.
    const qint64 a = one.toSecsSinceEpoch();
    const qint64 b = another.toSecsSinceEpoch();
    // The two instants as compared, to the second, for the debug log.
    if (QNLogging::isActive()) {
        const QString pattern = QStringLiteral("dd-MM-yyyy-HHmmss");
        QNLog(QStringLiteral("oneDay : %1, anotherDay : %2")
                  .arg(QDateTime::fromSecsSinceEpoch(a).toString(pattern), QDateTime::fromSecsSinceEpoch(b).toString(pattern)));
    }
    return a > b ? 1 : (a < b ? -1 : 0);
}

void ECGroupBuyActivityDetailModel::initData(const QDateTime &now)
{
    // With both texts empty, begin and end fall at second 0, so a clock from 1970 on gives kEnded.
    const auto secondsOf = [](const QString &text) {
        bool ok = false;
        const qint64 ms = text.trimmed().toLongLong(&ok);
        return QDateTime::fromSecsSinceEpoch(ok ? ms / 1000 : 0);
    };
    const QDateTime begin = secondsOf(beginTime);
    const QDateTime end = secondsOf(endTime);
    if (compareOneDay(now, begin) < 0) {
        activityState = kNotStarted;
        return;
    }
    activityState = compareOneDay(now, end) >= 0 ? kEnded : kOngoing;
}

QJsonObject ECGroupBuyActivityDetailUserFillModel::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("desc"), desc},
            {QStringLiteral("included"), included},
            {QStringLiteral("mustIncluded"), mustIncluded}};
}

#include "moc_ECGroupBuyActivityDetailModel.cpp"
