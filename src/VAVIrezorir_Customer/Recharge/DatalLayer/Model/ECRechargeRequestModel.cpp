/*
 * Builds the request body in two layers: the mapper turns the declared properties into JSON, then
 * each toJson corrects by hand what must differ on the wire.
 */
#include "ECRechargeRequestModel.h"

#include "QNModelMapper.h"

namespace {
// Exact decimal text as the JSON number the server reads; text that is no number is left out.
void rcOrderPutAmount(QJsonObject &json, const QString &amount)
{
    // Removed first, so the mapper's text cannot stay behind when parsing fails: "99.5" goes out
    // as 99.5, "" leaves no key.
    json.remove(QStringLiteral("rechargeBalance"));
    bool ok = false;
    const double value = amount.trimmed().toDouble(&ok);
    if (ok)
        json.insert(QStringLiteral("rechargeBalance"), value);
}
} // namespace

QJsonObject ECRechargeRequestBizInfoModel::toJson() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    json.remove(QStringLiteral("cellHeight"));
    rcOrderPutAmount(json, rechargeBalance);
    return json;
}

ECRechargeRequestBizInfoModel &ECRechargeRequestModel::bizInfo()
{
    // Calling this is enough to make the part appear in the body, even with defaults.
    if (!rechargeBizInfo)
        rechargeBizInfo.emplace();
    return *rechargeBizInfo;
}

QJsonObject ECRechargeRequestModel::toJson() const
{
    QJsonObject json = QNModelMapper::toJson(*this);
    json.remove(QStringLiteral("cellHeight"));
    if (confirmOrderKey.isEmpty())
        json.remove(QStringLiteral("confirmOrderKey"));
    // Not a declared property, so it is added through its own toJson.
    if (rechargeBizInfo)
        json.insert(QStringLiteral("rechargeBizInfo"), rechargeBizInfo->toJson());
    return json;
}

#include "moc_ECRechargeRequestModel.cpp"
