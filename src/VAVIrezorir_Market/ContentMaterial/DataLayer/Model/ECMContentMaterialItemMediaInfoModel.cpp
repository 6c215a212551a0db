/*
 * Builds a media entry from its JSON object, reads its size as integers and compares two entries
 * by value. The raw width and height stay as QVariants, and the size checks read them through
 * integerOf, so the text "750" counts as well as the number. setLearnedSize writes into the same
 * two fields that parsing fills.
 */
#include "ECMContentMaterialItemMediaInfoModel.h"

#include "ECMContentMaterialJson.h"
#include "QNJsonRead.h"

#include <cmath>

namespace {
using QNJsonRead::read;

constexpr QNJsonRead::RecordKeys<12> kMediaKeys{{"cellHeight", "id", "url", "duration", "coverPicUrl", "height",
                                                 "width", "bizId", "styleType", "picType", "posterPicUrl", "picUrl"}};

// The whole part, cut toward zero: 12.9 gives 12 and -0.5 gives 0. The bound of 9.0e18 lies under
// the qint64 limit of about 9.22e18, because converting a double outside that range is undefined.
qint64 integerOf(const QVariant &value)
{
    const std::optional<double> number = ECMContentMaterialJson::numberOf(value);
    if (!number || std::abs(*number) >= 9.0e18)
        return 0;
    return qint64(std::trunc(*number));
}
} // namespace

qint64 ECMContentMaterialItemMediaInfoModel::widthValue() const
{
    return integerOf(width);
}

qint64 ECMContentMaterialItemMediaInfoModel::heightValue() const
{
    return integerOf(height);
}

void ECMContentMaterialItemMediaInfoModel::setLearnedSize(qint64 learnedWidth, qint64 learnedHeight)
{
    // Both sides are replaced together, so the ratio cannot mix two sources: with width 750, no
    // height and a learned 300 x 400, the entry becomes 300 x 400.
    if (hasUsableSize() || learnedWidth <= 0 || learnedHeight <= 0)
        return;
    width = learnedWidth;
    height = learnedHeight;
}

// A learned size counts as a difference: an entry that has one is not equal to a newly parsed copy
// without it.
bool ECMContentMaterialItemMediaInfoModel::sameContent(const ECMContentMaterialItemMediaInfoModel &other) const
{
    return id == other.id && url == other.url && duration == other.duration && coverPicUrl == other.coverPicUrl
           && height == other.height && width == other.width && bizId == other.bizId && styleType == other.styleType
           && picType == other.picType && posterPicUrl == other.posterPicUrl && picUrl == other.picUrl
           && isPictureLoadFailed == other.isPictureLoadFailed;
}

ECMContentMaterialItemMediaInfoModelPtr ECMContentMaterialItemMediaInfoModel::modelWithJson(const QJsonObject &json)
{
    const QNJsonRead::RecordValues<kMediaKeys> v(json);
    auto entry = std::make_shared<ECMContentMaterialItemMediaInfoModel>();
    read(v[kMediaKeys["cellHeight"]], entry->cellHeight);
    read(v[kMediaKeys["id"]], entry->id);
    read(v[kMediaKeys["url"]], entry->url);
    read(v[kMediaKeys["duration"]], entry->duration);
    read(v[kMediaKeys["coverPicUrl"]], entry->coverPicUrl);
    ECMContentMaterialJson::readRaw(v[kMediaKeys["height"]], entry->height);
    ECMContentMaterialJson::readRaw(v[kMediaKeys["width"]], entry->width);
    read(v[kMediaKeys["bizId"]], entry->bizId);
    read(v[kMediaKeys["styleType"]], entry->styleType);
    read(v[kMediaKeys["picType"]], entry->picType);
    read(v[kMediaKeys["posterPicUrl"]], entry->posterPicUrl);
    read(v[kMediaKeys["picUrl"]], entry->picUrl);
    return entry;
}

#include "moc_ECMContentMaterialItemMediaInfoModel.cpp"
