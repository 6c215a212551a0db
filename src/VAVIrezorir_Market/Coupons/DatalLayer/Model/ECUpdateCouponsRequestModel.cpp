#include "ECUpdateCouponsRequestModel.h"

#include "NSDecimalNumber_QNExtension.h"
#include "QNModelMapper.h"

ECUpdateCouponsRequestModel ECUpdateCouponsRequestModel::initWithName(
    const QString &name, const QString &cashTicketCondition, const QString &cashTicketAmt, qint64 stock,
    qint64 userTakeLimit, qint64 expireDateType, qint64 startDate, qint64 expireDate, qint64 startDayCount,
    qint64 expDayCount, const QString &useNotice, const QString &couponDesc)
{
    ECUpdateCouponsRequestModel model;
    if (!name.isEmpty())
        model.name = name;
    model.cashTicketCondition = cashTicketCondition;
    model.cashTicketAmt = cashTicketAmt;
    model.stock = stock;
    model.userTakeLimit = userTakeLimit;
    model.expireDateType = expireDateType;
    if (expireDateType == 1) {
        model.startDate = startDate;
        model.expireDate = expireDate;
    }
    if (expireDateType == 2) {
        model.startDayCount = startDayCount;
        model.expDayCount = expDayCount;
    }
    model.useNotice = useNotice;
    model.couponDesc = couponDesc;
    return model;
}

ECUpdateCouponsRequestModel ECUpdateCouponsRequestModel::initWithCardTemplateId(
    qint64 cardTemplateId, qint64 expireDateType, qint64 expireDate, const QString &useNotice,
    const QString &couponDesc, qint64 settingVersion, qint64 version)
{
    ECUpdateCouponsRequestModel model;
    model.cardTemplateId = cardTemplateId;
    model.expireDateType = expireDateType;
    model.expireDate = expireDate;
    model.useNotice = useNotice;
    model.couponDesc = couponDesc;
    model.settingVersion = settingVersion;
    model.version = version;
    return model;
}

QVariantMap ECUpdateCouponsRequestModel::toParams() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    const auto dropWhenUnset = [&json](const char *key, const QString &value) {
        if (value.isNull())
            json.remove(QLatin1String(key));
    };
    dropWhenUnset("name", name);
    dropWhenUnset("useNotice", useNotice);
    dropWhenUnset("couponDesc", couponDesc);
    // Amounts go as numbers; the decimal text was checked by the form, so it reads exactly.
    const auto amount = [&json](const char *key, const QString &value) {
        const std::optional<QNDecimalNumber> number =
            value.isEmpty() ? std::nullopt : QNDecimalNumber::fromString(value);
        if (number)
            json.insert(QLatin1String(key), number->toDouble());
        else
            json.remove(QLatin1String(key));
    };
    amount("cashTicketCondition", cashTicketCondition);
    amount("cashTicketAmt", cashTicketAmt);
    return json.toVariantMap();
}

#include "moc_ECUpdateCouponsRequestModel.cpp"
