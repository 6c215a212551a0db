/*
 * Reads a page of activity rows out of JSON and prepares the texts they show. Each row takes its
 * times through setters that format them at once, so the line builders only join finished texts.
 * Formatting has a quick path for plain digit stamps, built on whole-number calendar arithmetic
 * and a shared cache of zone offsets, and hands other stamps to the general date functions.
 */
#include "ECGroupBuyActivityListModel.h"

#include "ECGroupBuyJsonRead.h"
#include "QNString.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>


namespace {
// The local offset of a moment. Asking the system re-reads the zone file every time, and a
// list page formats hundreds of times; offsets change only at quarter hours, so one answer
// serves its quarter hour. Main thread, like the rows.
int gbListLocalOffset(qint64 seconds)
{
    static QHash<qint64, int> offsets;
    // Rounds down for moments before 1970 too: -1 gives (-1 - 899) / 900 = -1, where a bare
    // division would give 0, the quarter hour after it.
    const qint64 quarter = seconds >= 0 ? seconds / 900 : (seconds - 899) / 900;
    const auto found = offsets.constFind(quarter);
    if (found != offsets.constEnd())
        return *found;
    // Bounds the cache: past 4096 quarter hours it starts empty again, which costs new lookups but
    // changes no answer.
    if (offsets.size() > 4096)
        offsets.clear();
    const int offset = QDateTime::fromSecsSinceEpoch(quarter * 900).offsetFromUtc();
    offsets.insert(quarter, offset);
    return offset;
}
} // namespace

QString ECGroupBuyActivityListModel::formatted(const QString &stamp)
{
    const QString text = stamp.trimmed();
    if (text.isEmpty())
        return QString();
    // Plain digits without a leading zero (what the server sends) are read here, with the same
    // unit rule as the date functions (11 digits or more: milliseconds); anything else goes to
    // them.
    bool plain = text.size() <= 15 && (text.size() == 1 || text.front() != u'0');
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = text.at(i).unicode() >= u'0' && text.at(i).unicode() <= u'9';
    if (!plain)
        return QNString::dateWithTimeIntervalString(stamp, QStringLiteral("yyyy.MM.dd HH:mm"));
    // At most 15 digits get here, so the value always fits 64 bits.
    const qint64 value = text.toLongLong();
    const qint64 seconds = text.size() >= 11 ? value / 1000 : value;
    const qint64 local = seconds + gbListLocalOffset(seconds);
    // Rounds down as well, since a zone west of UTC can make the local second negative: stamp "0"
    // at five hours behind gives -18000, so day -1 and second 68400, shown as 1969.12.31 19:00.
    const qint64 day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const qint64 second = local - day * 86400;
    const QDate date = QDate::fromJulianDay(day + 2440588); // 1970-01-01
    // The app sets its locale before any page shows a date; its digits are asked once.
    static const bool asciiDigits = QLocale().zeroDigit() == QLatin1String("0");
    // The direct writing below needs a four-digit year to fit its 16 places; 15 digits of
    // milliseconds can reach far beyond year 9999.
    if (!asciiDigits || date.year() < 1000 || date.year() > 9999) {
        static const QString format = QStringLiteral("yyyy.MM.dd HH:mm");
        return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, gbListLocalOffset(seconds)),
                                  format);
    }
    // "yyyy.MM.dd HH:mm" written out directly: the locale's own writing parses the pattern anew
    // for every date of every row.
    const int parts[] = {date.year(), date.month(), date.day(), int(second / 3600), int(second % 3600 / 60)};
    char16_t out[16];
    // Fills from the right and pads with zeros: month 3 at place 5 with width 2 writes 0 at 5 and
    // 3 at 6.
    const auto put = [&out](int at, int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            out[at + i] = char16_t(u'0' + number % 10);
    };
    put(0, parts[0], 4);
    out[4] = u'.';
    put(5, parts[1], 2);
    out[7] = u'.';
    put(8, parts[2], 2);
    out[10] = u' ';
    put(11, parts[3], 2);
    out[13] = u':';
    put(14, parts[4], 2);
    return QString(reinterpret_cast<const QChar *>(out), 16);
}

void ECGroupBuyActivityListModel::setBeginTime(const QString &time)
{
    m_beginTime = time;
    beginTimeF = formatted(time);
}

void ECGroupBuyActivityListModel::setEndTime(const QString &time)
{
    m_endTime = time;
    endTimeF = formatted(time);
}

void ECGroupBuyActivityListModel::setPickupBeginTime(const QString &time) { m_pickupBeginTime = formatted(time); }

void ECGroupBuyActivityListModel::setPickupEndTime(const QString &time) { m_pickupEndTime = formatted(time); }

QString ECGroupBuyActivityListModel::activityTimeLine() const
{
    // Both texts go in by one call, so a percent sign in the first can't be taken for a place
    // marker.
    return QStringLiteral("活动时间:%1 - %2").arg(beginTimeF, endTimeF);
}

QString ECGroupBuyActivityListModel::pickupTimeLine() const
{
    return QStringLiteral("提货时间:%1 - %2").arg(m_pickupBeginTime, m_pickupEndTime);
}

QStringList ECGroupBuyActivityListModel::imageUrls() const
{
    QStringList urls;
    // One entry for each goods item in order, empty addresses included, so positions match
    // goodsList.
    for (const ECGroupBuyActivityListGoodsModel &goods : goodsList)
        urls << goods.imageUrl;
    return urls;
}

ECGroupBuyActivityListModel ECGroupBuyActivityListModel::readJson(const QJsonObject &json)
{
    using ECGroupBuyJsonRead::read;
    ECGroupBuyActivityListModel row;
    read(json, QLatin1StringView("cellHeight"), row.cellHeight);
    read(json, QLatin1StringView("grouponId"), row.grouponId);
    read(json, QLatin1StringView("activityId"), row.activityId);
    read(json, QLatin1StringView("activityName"), row.activityName);
    // Reused for the four times; a setter runs only when its read returns true, so a failed read
    // can't hand on the text of the time before it.
    QString time;
    if (read(json, QLatin1StringView("beginTime"), time))
        row.setBeginTime(time);
    if (read(json, QLatin1StringView("endTime"), time))
        row.setEndTime(time);
    if (read(json, QLatin1StringView("pickupBeginTime"), time))
        row.setPickupBeginTime(time);
    if (read(json, QLatin1StringView("pickupEndTime"), time))
        row.setPickupEndTime(time);
    const QJsonValue goods = json.value(QLatin1StringView("goodsList"));
    if (goods.isArray())
        row.goodsList = ECGroupBuyActivityListGoodsModel::readList(goods);
    const QJsonValue operations = json.value(QLatin1StringView("operationList"));
    if (operations.isArray())
        row.operationList = ECGroupBuyOperationModel::readList(operations);
    read(json, QLatin1StringView("grouponDetailH5Url"), row.grouponDetailH5Url);
    read(json, QLatin1StringView("activityState"), row.activityState);
    return row;
}

ECGroupBuyActivityListDataModel ECGroupBuyActivityListDataModel::readJson(const QJsonObject &json)
{
    ECGroupBuyActivityListDataModel page;
    const QJsonValue rows = json.value(QLatin1StringView("pageList"));
    if (rows.isArray()) {
        const QJsonArray array = rows.toArray();
        page.pageList.reserve(array.size());
        for (const QJsonValue &element : array) {
            // Elements that are not objects are skipped, so pageList can be shorter than the
            // array; totalCount is read on its own and not derived from it.
            if (element.isObject())
                page.pageList.append(ECGroupBuyActivityListModel::readJson(element.toObject()));
        }
    }
    ECGroupBuyJsonRead::read(json, QLatin1StringView("totalCount"), page.totalCount);
    return page;
}

#include "moc_ECGroupBuyActivityListModel.cpp"
