/*
 * Reads a material's link record from JSON and derives its period, tag and price for display. The
 * raw amounts and dates stay untouched in the record and are turned into numbers only when asked
 * for. Each derived value is kept after its first read, so a later change to a source field shows
 * only once the matching setter has cleared the kept value.
 */
#include "ECMContentMaterialItemLinkDataVoModel.h"

#include "ECMContentMaterialJson.h"
#include "QNJsonRead.h"
#include "QNString.h"

#include <cmath>

namespace {
using ECMContentMaterialJson::readRaw;
using QNJsonRead::read;

// The reads in modelWithJson look their values up through this table, so a key used there must be
// listed here and the count kept in step.
constexpr QNJsonRead::RecordKeys<12> kLinkKeys{{"cellHeight", "tag", "title", "picUrl", "minPrice", "maxPrice",
                                                "commission", "startDate", "endDate", "h5Url", "styleType",
                                                "picType"}};

// Seconds since 1970 of a millisecond date, or nothing when absent, not numeric or zero.
std::optional<qint64> secondsOf(const QVariant &milliseconds)
{
    const std::optional<double> ms = ECMContentMaterialJson::numberOf(milliseconds);
    // Converting a double beyond the range of qint64 is undefined, so huge values are dropped
    // here, before the cast.
    if (!ms || *ms == 0 || std::abs(*ms) >= 9.0e18)
        return std::nullopt;
    // Floor rounds towards the past on both sides of 1970: 1999 ms gives 1, and -1 ms gives -1
    // where a plain cast would give 0.
    return qint64(std::floor(*ms / 1000));
}

QString periodText(const QVariant &milliseconds)
{
    const std::optional<qint64> seconds = secondsOf(milliseconds);
    if (!seconds)
        return {};
    return QNString::dateWithTimeInterval(*seconds, QStringLiteral("yyyy/MM/dd HH:mm"));
}

} // namespace

// Parsed anew on each call, so it follows minPrice even when the price text is already kept.
std::optional<double> ECMContentMaterialItemLinkDataVoModel::minPriceValue() const
{
    return ECMContentMaterialJson::numberOf(minPrice);
}

std::optional<double> ECMContentMaterialItemLinkDataVoModel::maxPriceValue() const
{
    return ECMContentMaterialJson::numberOf(maxPrice);
}

// An empty result keeps an absent commission apart from one of 0.
std::optional<double> ECMContentMaterialItemLinkDataVoModel::commissionValue() const
{
    return ECMContentMaterialJson::numberOf(commission);
}

QString ECMContentMaterialItemLinkDataVoModel::showTimeDuration() const
{
    if (!m_showTimeDuration) {
        const QString start = periodText(startDate);
        const QString end = periodText(endDate);
        // An empty start is still passed on when there is an end, which yields the text with a
        // leading "~".
        m_showTimeDuration = end.isEmpty() ? start : QStringLiteral("%1~%2").arg(start, end);
    }
    return *m_showTimeDuration;
}

QList<ECTagTitleLabelModel> &ECMContentMaterialItemLinkDataVoModel::tagList()
{
    if (!m_tagList) {
        // Filled even when no tag follows, so an empty list also counts as computed. The caller
        // gets a reference to the kept list: its edits last until setTagList replaces it.
        m_tagList.emplace();
        if (!tag.isEmpty()) {
            ECTagTitleLabelModel model;
            model.tagText = tag;
            model.textColor = QStringLiteral("#FF8239");
            model.borderColor = QStringLiteral("#FF8239");
            m_tagList->append(model);
        }
    }
    return *m_tagList;
}

// The sign matters only while nothing is kept; a later call with another sign returns the earlier
// text until setShowPrice clears it.
QString ECMContentMaterialItemLinkDataVoModel::showPrice(const QString &currencySign) const
{
    if (!m_showPrice) {
        // Compared as doubles: single-precision floats would call two different large prices
        // equal and hide the range.
        const double minimum = minPriceValue().value_or(0);
        // An absent amount counts as 0. A missing maximum therefore shows the minimum alone, while
        // a missing minimum with a maximum of 19.9 shows a range starting at zero.
        const double maximum = maxPriceValue().value_or(0);
        const QString &sign = currencySign;
        // Written only when the text is computed, so a value given through setIsMultiPrice before
        // that is overwritten, and setShowPrice with a text leaves the flag as it was.
        m_isMultiPrice = maximum > minimum;
        m_showPrice = m_isMultiPrice ? QStringLiteral("%1%2~%3").arg(sign, QNString::decimalNumberWithDouble(minimum),
                                                                     QNString::decimalNumberWithDouble(maximum))
                                     : sign + QNString::decimalNumberWithDouble(minimum);
    }
    return *m_showPrice;
}

// A field added to the record must be added here too, or two records differing only in it compare
// as equal.
bool ECMContentMaterialItemLinkDataVoModel::sameContent(const ECMContentMaterialItemLinkDataVoModel &other) const
{
    return tag == other.tag && title == other.title && picUrl == other.picUrl && minPrice == other.minPrice
           && maxPrice == other.maxPrice && commission == other.commission && startDate == other.startDate
           && endDate == other.endDate && h5Url == other.h5Url && styleType == other.styleType
           && picType == other.picType;
}

// The property declarations play no part here: a new property is filled only if it gets both a key
// in kLinkKeys and a read below.
ECMContentMaterialItemLinkDataVoModelPtr ECMContentMaterialItemLinkDataVoModel::modelWithJson(const QJsonObject &json)
{
    // As QNModelMapper::map reads it, by hand: every material of a page carries one.
    const QNJsonRead::RecordValues<kLinkKeys> v(json);
    auto link = std::make_shared<ECMContentMaterialItemLinkDataVoModel>();
    read(v[kLinkKeys["cellHeight"]], link->cellHeight);
    read(v[kLinkKeys["tag"]], link->tag);
    read(v[kLinkKeys["title"]], link->title);
    read(v[kLinkKeys["picUrl"]], link->picUrl);
    // Amounts and dates go through readRaw into QVariants, leaving the conversion to numberOf when
    // they are used.
    readRaw(v[kLinkKeys["minPrice"]], link->minPrice);
    readRaw(v[kLinkKeys["maxPrice"]], link->maxPrice);
    readRaw(v[kLinkKeys["commission"]], link->commission);
    readRaw(v[kLinkKeys["startDate"]], link->startDate);
    readRaw(v[kLinkKeys["endDate"]], link->endDate);
    read(v[kLinkKeys["h5Url"]], link->h5Url);
    read(v[kLinkKeys["styleType"]], link->styleType);
    read(v[kLinkKeys["picType"]], link->picType);
    return link;
}

#include "moc_ECMContentMaterialItemLinkDataVoModel.cpp"
