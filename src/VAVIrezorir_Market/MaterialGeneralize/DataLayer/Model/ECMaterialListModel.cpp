/*
 * Works out what a task's material row shows: progress texts, a time line, a second line and a
 * height. modelWithJson fills the inherited fields, then the row's own, and takes the height last
 * because it depends on both type and progress. The time and second lines are computed on first
 * read and then kept in optionals, so type, times and texts must be in place before anyone reads
 * them.
 */
#include "ECMaterialListModel.h"

#include "ECMaterialGeneralizeSubModel.h"
#include "QNClock.h"
#include "QNModelMapper.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTimeZone>

#include <utility>

namespace ECMaterialListModelInternal {

// The activity times as the server writes them, in the device's time zone; nothing when the
// text does not read: counted as 1970, an unreadable end would tell a running activity over and
// swap the unreadable text into the row's start.
std::optional<qint64> readActivityTime(const QString &text)
{
    QDateTime parsed = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!parsed.isValid())
        return std::nullopt;
    // Relabels the digits as UTC without shifting them, so that subtracting the device offset
    // gives the instant meant. With an offset of 28800 seconds, "2024-05-01 08:00" becomes 08:00
    // UTC less 28,800,000 ms, which is 00:00 UTC.
    parsed.setTimeZone(QTimeZone::utc());
    return parsed.toMSecsSinceEpoch() - qint64(QNClock::utcOffsetSeconds()) * 1000;
}

} // namespace ECMaterialListModelInternal

void ECMaterialListModel::setTotalProgressRateDesc(const QString &text)
{
    if (text.isEmpty()) {
        m_totalProgressRateDesc = QString();
        return;
    }
    m_totalProgressRateDesc = QStringLiteral("(%1)").arg(text);
    showAllProgress = true;
}

void ECMaterialListModel::setSimpleProgressRateDesc(const QString &text)
{
    if (text.isEmpty()) {
        m_simpleProgressRateDesc = QString();
        return;
    }
    m_simpleProgressRateDesc = QStringLiteral("任务进度%1").arg(text);
    showEachProgress = true;
}

QString ECMaterialListModel::timeStr()
{
    using namespace ECMaterialListModelInternal;
    if (m_timeStr)
        return *m_timeStr;
    QString text;
    if (type == quint64(ECMaterialGeneralizeType::ImageText)) {
        // Without an added time the line keeps its label, as every image-text row reads.
        text = QStringLiteral("添加时间:%1").arg(createTime);
    } else if (type == quint64(ECMaterialGeneralizeType::ActivitySubject)) {
        const bool hasStart = !startTime.isEmpty();
        const bool hasEnd = !endTime.isEmpty();
        if (!hasStart && !hasEnd)
            return QString(); // not kept: the times may still arrive
        if (hasStart && hasEnd) {
            std::optional<qint64> start = readActivityTime(startTime);
            std::optional<qint64> end = readActivityTime(endTime);
            if (start && end) {
                // Times that arrive the wrong way round are put in order. The texts are swapped
                // along with the numbers, since the line prints the text but compares the number.
                if (*start > *end) {
                    std::swap(*start, *end);
                    std::swap(startTime, endTime);
                }
                // Both ends belong to the activity: for a span of 100 to 200, a clock of 99 shows
                // the start, 100 and 200 show the end, and 201 shows it as over.
                const qint64 now = QNClock::nowMs();
                if (now < *start)
                    text = QStringLiteral("开始时间：%1").arg(startTime);
                else if (now <= *end)
                    text = QStringLiteral("结束时间：%1").arg(endTime);
                else
                    text = QStringLiteral("活动已结束");
            }
        } else if (hasStart) {
            text = QStringLiteral("开始时间：%1").arg(startTime);
        } else {
            text = QStringLiteral("结束时间：%1").arg(endTime);
        }
    }
    // An empty text is kept too: a set optional means the line was worked out, whatever it holds.
    m_timeStr = text;
    return text;
}

QString ECMaterialListModel::skuStr()
{
    if (m_skuStr)
        return *m_skuStr;
    QString text;
    if (type == quint64(ECMaterialGeneralizeType::ImageText))
        text = descriptionString();
    else if (type == quint64(ECMaterialGeneralizeType::ActivitySubject))
        text = group;
    m_skuStr = text;
    return text;
}

double ECMaterialListModel::rowHeight() const
{
    if (!showEachProgress)
        return kPlainHeight;
    if (type == quint64(ECMaterialGeneralizeType::ShopPage))
        return kShopPageProgressHeight;
    if (type == quint64(ECMaterialGeneralizeType::ActivitySubject) || type == quint64(ECMaterialGeneralizeType::ImageText))
        return kProgressHeight;
    return 0;
}

ECMaterialListModelPtr ECMaterialListModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECMaterialListModel>();
    model->fillWithJson(json);
    // fillWithJson maps against the base's meta object, so the properties declared by the row
    // itself need this second pass. It also reaches the progress setters, which raise the flag
    // rowHeight reads.
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), ECMaterialListModel::staticMetaObject, json.toObject());
    model->cellHeight = model->rowHeight();
    return model;
}

#include "moc_ECMaterialListModel.cpp"
