/*
 * Loads the selectable periods, refuses an answer whose shape does not fit before anything is
 * stored, and keeps one selected period that a calendar choice rewrites. An answer passes the
 * ticket test, then the shape test, then setFillters, so a late or unreadable one leaves the list,
 * the presets and the selection as they were. A loaded today entry and a calendar choice both end
 * in m_selectFillterModel, so the later of the two decides what is selected.
 */
#include "ECStatisticsDataOverFiltrateViewModel.h"

#include "ECService.h"
#include "QNClock.h"
#include "QNModelShape.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QPointer>
#include <QStringList>

namespace {
// Gives zero-padded text such as 2024.03.05, which selectCustomDateStr compares character by
// character with the calendar's text once its slashes are dots.
QString dataOverFiltrateViewModelDay(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy.MM.dd"));
}
} // namespace

ECStatisticsDataOverFiltrateViewModel::ECStatisticsDataOverFiltrateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECStatisticsDataOverFiltrateViewModel::malformedListMessage()
{
    return QStringLiteral("时间筛选数据有误，请稍后重试");
}

void ECStatisticsDataOverFiltrateViewModel::queryFilltersSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_filltersRequests.next();
    // The answer may arrive after this object is destroyed. The QPointer then reads null, and both
    // callbacks return before they touch a member or ask the ticket.
    QPointer<ECStatisticsDataOverFiltrateViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DateIntervalListApi), requestVCName(), {},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // Every period is a named kind with its two stamps.
            static const QNModelShape::Needs needs{
                {QStringLiteral("name"), QStringLiteral("dateType")},
                {QStringLiteral("dateType"), QStringLiteral("beginDate"), QStringLiteral("endDate")},
                {QStringLiteral("name")}};
            if (!QNModelShape::readableList<ECStatisticsDataOverFiltrateModel>(response.data, needs)) {
                // Calling an empty std::function throws, so each block is tested before it is
                // called.
                if (errorBlock)
                    errorBlock(malformedListMessage());
                return;
            }
            self->setFillters(ECStatisticsDataOverFiltrateModel::modelsWithJson(response.data));
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // A superseded request fails silently; the newer one reports its own outcome.
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECStatisticsDataOverFiltrateViewModel::setFillters(const QList<ECStatisticsDataOverFiltrateModelPtr> &list)
{
    // Assigning fills the optional, so even an empty list counts as loaded from here on.
    m_fillters = list;
    m_disFillter.clear();
    for (const ECStatisticsDataOverFiltrateModelPtr &entry : list) {
        // A null entry stays in m_fillters but reaches neither the presets nor the selection.
        if (!entry)
            continue;
        if (entry->dateType != ECStatisticsDataOverFiltrateModel::kDateTypeCustom)
            m_disFillter.append(entry);
        // The copy matters because fillFillterModel writes into the selected model in place.
        // Sharing the entry would let a later calendar choice rename the today preset itself.
        if (entry->dateType == ECStatisticsDataOverFiltrateModel::kDateTypeToday)
            m_selectFillterModel = entry->copyModel();
    }
}

void ECStatisticsDataOverFiltrateViewModel::selectCustomDateStr(const QString &dateStr)
{
    if (dateStr.isEmpty())
        return;
    QString text = dateStr;
    // Dots keep the dash free as the separator of the two days: "2024/03/05-2024/03/08" becomes
    // "2024.03.05-2024.03.08", splits into two parts and is displayed as "2024.03.05 -
    // 2024.03.08".
    text.replace(QLatin1Char('/'), QLatin1Char('.'));
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() == 1) {
        // Today is taken in local time, so the day changes at the user's midnight and not at that
        // of UTC.
        const QDate today = QNClock::now().toLocalTime().date();
        const QString day = parts.first();
        if (day == dataOverFiltrateViewModelDay(today))
            fillFillterModel(QStringLiteral("今日"), ECStatisticsDataOverFiltrateModel::kDateTypeToday,
                             QStringLiteral("今日"));
        else if (day == dataOverFiltrateViewModelDay(today.addDays(-1)))
            fillFillterModel(QStringLiteral("昨日"), ECStatisticsDataOverFiltrateModel::kDateTypeYesterday,
                             QStringLiteral("昨日"));
        else
            fillFillterModel(QStringLiteral("自定义"), ECStatisticsDataOverFiltrateModel::kDateTypeCustom, day);
        return;
    }
    // The calendar writes at most two days; anything beyond them is not a date of the range.
    fillFillterModel(QStringLiteral("自定义"), ECStatisticsDataOverFiltrateModel::kDateTypeCustom,
                     QStringLiteral("%1 - %2").arg(parts.at(0), parts.at(1)));
}

void ECStatisticsDataOverFiltrateViewModel::fillFillterModel(const QString &name, qint64 dateType,
                                                             const QString &disDateStr)
{
    // The existing model is changed, not replaced, so whoever holds the pointer from
    // selectFillterModel() sees the new values. Fields other than these three keep what they had.
    if (!m_selectFillterModel)
        m_selectFillterModel = std::make_shared<ECStatisticsDataOverFiltrateModel>();
    m_selectFillterModel->name = name;
    m_selectFillterModel->dateType = dateType;
    m_selectFillterModel->disDateStr = disDateStr;
}

#include "moc_ECStatisticsDataOverFiltrateViewModel.cpp"
