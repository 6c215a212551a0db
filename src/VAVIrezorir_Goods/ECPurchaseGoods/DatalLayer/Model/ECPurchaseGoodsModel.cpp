/*
 * Turns the JSON of a guide goods page into records. The page's fromJson() lets the mapper fill
 * the page's own properties, then passes each object in "pageList" to the row's fromJson(), which
 * calls readJson() for the plain fields and afterwards derives the price and progress texts. The
 * overloaded pgmRead() helpers do the field work, and the C++ type of the field picks the
 * overload, so changing a field's type also changes how its value is read.
 */
#include "ECPurchaseGoodsModel.h"

#include "QNModelMapper.h"
#include "QNMoney.h"

#include <QJsonArray>
#include <QLatin1StringView>

#include <cmath>

namespace {
// The guide goods rows are read field by field rather than through the reflective mapper: a
// list page maps hundreds of them. Each reader gives exactly the mapper's result (its rules
// are in QNModelMapper.h); the common kinds are read directly and every other kind of value is
// handed to the mapper's own conversion, so a text for a number or a number for a text still
// converts the one way. Missing and null values keep the field's default.
bool pgmAbsent(const QJsonValue &value)
{
    // QJsonObject::value() gives undefined for a key that is not there, so a missing key and an
    // explicit null meet the same test.
    return value.isUndefined() || value.isNull();
}

template<class T>
void pgmConvert(const QJsonValue &value, T &field)
{
    // The result goes through a temporary, and the field is written only when the conversion
    // succeeds; a value that cannot be converted leaves the field as it was.
    QVariant out;
    if (QNModelMapper::convert(value, QMetaType::fromType<T>(), out))
        field = out.value<T>();
}

void pgmRead(const QJsonObject &json, QLatin1StringView key, QString &field)
{
    const QJsonValue value = json.value(key);
    // Text, a number or a yes/no become text; an object or an array leaves the field.
    if (value.isString() || value.isDouble() || value.isBool())
        field = QNModelMapper::textOf(value);
}

void pgmRead(const QJsonObject &json, QLatin1StringView key, qint64 &field)
{
    const QJsonValue value = json.value(key);
    if (pgmAbsent(value))
        return;
    if (value.isDouble()) {
        // Integral numbers are held exact as 64-bit integers; fractions truncate toward zero.
        const QVariant number = value.toVariant();
        // toVariant() gives a LongLong for a number held as an integer and a double otherwise.
        // Taking the integer directly matters for large ids: 9007199254740993 read through a
        // double would become 9007199254740992.
        if (number.typeId() == QMetaType::LongLong) {
            field = number.toLongLong();
            return;
        }
        // 2.7 becomes 2 and -2.7 becomes -2.
        const double whole = std::trunc(value.toDouble());
        // The upper bound is exclusive because 2^63 fits a double but not a qint64, and converting
        // a double outside the range is undefined behaviour. A number out of range leaves the
        // field untouched.
        if (whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)
            field = qint64(whole);
        // A number ends here even when it was out of range; the mapper's conversion is not tried
        // as a second chance.
        return;
    }
    // Only values that are neither absent nor numbers get here, such as the text "12" or a yes/no.
    pgmConvert(value, field);
}

void pgmRead(const QJsonObject &json, QLatin1StringView key, double &field)
{
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        field = value.toDouble();
    else if (!pgmAbsent(value))
        pgmConvert(value, field);
}

void pgmRead(const QJsonObject &json, QLatin1StringView key, bool &field)
{
    const QJsonValue value = json.value(key);
    if (value.isBool())
        field = value.toBool();
    else if (!pgmAbsent(value))
        pgmConvert(value, field);
}

void pgmRead(const QJsonObject &json, QLatin1StringView key, QVariantList &field)
{
    // An array replaces the whole field, an empty one included; any other kind of value leaves it
    // alone.
    const QJsonValue value = json.value(key);
    if (value.isArray())
        field = value.toArray().toVariantList();
}

// Elements that are no objects are dropped, the rest map from a fresh tag.
void pgmRead(const QJsonObject &json, QLatin1StringView key, QList<ECGoodsBizTag> &field)
{
    const QJsonValue value = json.value(key);
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    QList<ECGoodsBizTag> tags;
    tags.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        // Made anew for each element, so a key missing from one tag gives the default and not the
        // value of the tag before it.
        ECGoodsBizTag tag;
        pgmRead(object, QLatin1StringView("cellHeight"), tag.cellHeight);
        pgmRead(object, QLatin1StringView("id"), tag.ID);
        pgmRead(object, QLatin1StringView("bizType"), tag.bizType);
        pgmRead(object, QLatin1StringView("type"), tag.type);
        pgmRead(object, QLatin1StringView("text"), tag.text);
        pgmRead(object, QLatin1StringView("textColor"), tag.textColor);
        pgmRead(object, QLatin1StringView("borderColor"), tag.borderColor);
        pgmRead(object, QLatin1StringView("backgroundColor"), tag.backgroundColor);
        pgmRead(object, QLatin1StringView("smallBackgroundImgUrl"), tag.smallBackgroundImgUrl);
        pgmRead(object, QLatin1StringView("mediumBackgroundImgUrl"), tag.mediumBackgroundImgUrl);
        pgmRead(object, QLatin1StringView("largeBackgroundImgUrl"), tag.largeBackgroundImgUrl);
        pgmRead(object, QLatin1StringView("priority"), tag.priority);
        tags.append(std::move(tag));
    }
    // The list is built aside and swapped in at the end: an array without objects empties the
    // field, while a value that is no array has already returned and left it unchanged.
    field = std::move(tags);
}
} // namespace

QString ECPurchaseGoodsInfoModel::displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign)
{
    // Compared and printed in cents: a single-precision number would print 199999.99 as 199999.98.
    const QNMoney low = QNMoney::fromAmountOrZero(minSalePrice);
    const QNMoney high = QNMoney::fromAmountOrZero(maxSalePrice);
    // Two prices that come to the same cents print once, not as a range of two equal texts.
    if (low.cents() == high.cents())
        return currencySign + high.toText();
    return currencySign + low.toText() + QLatin1Char('~') + high.toText();
}

// The keys are written out by hand, so a property added to the record or to ECGoodsBizTag stays at
// its default until it gets a line here or in the tag reader. cellHeight comes from the base
// record.
ECPurchaseGoodsInfoModel ECPurchaseGoodsInfoModel::readJson(const QJsonObject &json)
{
    ECPurchaseGoodsInfoModel row;
    pgmRead(json, QLatin1StringView("cellHeight"), row.cellHeight);
    pgmRead(json, QLatin1StringView("goodsId"), row.goodsId);
    pgmRead(json, QLatin1StringView("title"), row.title);
    pgmRead(json, QLatin1StringView("imageUrl"), row.imageUrl);
    pgmRead(json, QLatin1StringView("minSalePrice"), row.minSalePrice);
    pgmRead(json, QLatin1StringView("maxSalePrice"), row.maxSalePrice);
    pgmRead(json, QLatin1StringView("disPlaySalePrice"), row.disPlaySalePrice);
    pgmRead(json, QLatin1StringView("commissionRate"), row.commissionRate);
    pgmRead(json, QLatin1StringView("commissionDesc"), row.commissionDesc);
    pgmRead(json, QLatin1StringView("salesNum"), row.salesNum);
    pgmRead(json, QLatin1StringView("onlineStock"), row.onlineStock);
    pgmRead(json, QLatin1StringView("offlineStock"), row.offlineStock);
    pgmRead(json, QLatin1StringView("saleChannelType"), row.saleChannelType);
    pgmRead(json, QLatin1StringView("canShare"), row.canShare);
    pgmRead(json, QLatin1StringView("tagList"), row.tagList);
    pgmRead(json, QLatin1StringView("isPutAway"), row.isPutAway);
    pgmRead(json, QLatin1StringView("isCanSell"), row.isCanSell);
    pgmRead(json, QLatin1StringView("goodsBizType"), row.goodsBizType);
    pgmRead(json, QLatin1StringView("goodsBizTagList"), row.goodsBizTagList);
    pgmRead(json, QLatin1StringView("priceBizTagList"), row.priceBizTagList);
    pgmRead(json, QLatin1StringView("simpleProgressRateDesc"), row.simpleProgressRateDesc);
    pgmRead(json, QLatin1StringView("customerDataRange"), row.customerDataRange);
    return row;
}

ECPurchaseGoodsInfoModel ECPurchaseGoodsInfoModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    auto row = readJson(json);
    // Replaces whatever "disPlaySalePrice" the server sent, and needs both prices read first. The
    // sign becomes part of the text, so a later change of currency does not reach rows already
    // made.
    row.disPlaySalePrice = displaySalePrice(row.minSalePrice, row.maxSalePrice, currencySign);
    // Looks at the raw JSON again because readJson() also turns numbers and yes/no values into
    // text. A progress of 80 sent as a number is "80" in the row by now, but it is not a string
    // here and so ends as a null text.
    const QJsonValue progress = json.value(QStringLiteral("simpleProgressRateDesc"));
    if (progress.isString()) {
        // "80%" becomes "任务进度80%". An empty text is set to a non-null empty string, which keeps it
        // distinct from an absent one.
        const QString text = progress.toString();
        row.simpleProgressRateDesc = text.isEmpty() ? QString(QLatin1String("")) : QStringLiteral("任务进度") + text;
    } else {
        row.simpleProgressRateDesc = QString();
    }
    return row;
}

ECPurchaseGoodsModel ECPurchaseGoodsModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    // The mapper supplies totalCount; pageList is not a declared property of the page, so the loop
    // below fills it.
    ECPurchaseGoodsModel page = QNModelMapper::map<ECPurchaseGoodsModel>(json);
    // A missing or mistyped "pageList" reads as an empty array and gives a page without rows.
    const QJsonArray list = json.value(QStringLiteral("pageList")).toArray();
    page.pageList.reserve(list.size());
    for (const QJsonValue &element : list) {
        if (element.isObject())
            page.pageList.append(ECPurchaseGoodsInfoModel::fromJson(element.toObject(), currencySign));
    }
    return page;
}

#include "moc_ECPurchaseGoodsModel.cpp"
