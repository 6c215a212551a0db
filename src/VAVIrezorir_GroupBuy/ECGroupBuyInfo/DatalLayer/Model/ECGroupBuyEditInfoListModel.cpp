#include "ECGroupBuyEditInfoListModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

namespace {
// Every text of a save body goes out through the null-like cleaning ("null", "<null>", "(null)"
// become ""), nested accounts included; numbers and flags stay as they are.
QVariantMap gbeCleanTexts(QVariantMap body)
{
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it->typeId() == QMetaType::QString)
            *it = QNString::stringChange(*it);
        else if (it->typeId() == QMetaType::QVariantMap)
            *it = gbeCleanTexts(it->toMap());
    }
    return body;
}
} // namespace

QVariantMap ECGroupBuyEditInfoListBankCardInfo::toSave() const
{
    return gbeCleanTexts({{QStringLiteral("accountName"), accountName},         {QStringLiteral("cardNumber"), cardNumber},
            {QStringLiteral("openingBank"), openingBank},         {QStringLiteral("openingCode"), openingCode},
            {QStringLiteral("openProvinceName"), openProvinceName}, {QStringLiteral("openProvinceCode"), openProvinceCode},
            {QStringLiteral("openCityName"), openCityName},       {QStringLiteral("openCityCode"), openCityCode},
            {QStringLiteral("branchBank"), branchBank}});
}

QVariantMap ECGroupBuyEditInfoListAliPayInfo::toSave() const
{
    return gbeCleanTexts({{QStringLiteral("aplipayAccount"), aplipayAccount}, {QStringLiteral("authName"), authName}});
}

std::optional<qint32> ECGroupBuyEditInfoListModel::onlyPayMethod() const
{
    if (payMethods.size() != 1)
        return std::nullopt;
    return qint32(QNModelMapper::textOf(payMethods.first()).toLongLong());
}

QVariantMap ECGroupBuyEditInfoListModel::toSave() const
{
    QVariantMap body{{QStringLiteral("communityName"), communityName},
                     {QStringLiteral("leaderName"), leaderName},
                     {QStringLiteral("wechatAccount"), wechatAccount},
                     {QStringLiteral("detailAddress"), detailAddress},
                     {QStringLiteral("provinceName"), provinceName},
                     {QStringLiteral("provinceCode"), provinceCode},
                     {QStringLiteral("cityName"), cityName},
                     {QStringLiteral("cityCode"), cityCode},
                     {QStringLiteral("areaName"), areaName},
                     {QStringLiteral("areaCode"), areaCode},
                     {QStringLiteral("townName"), townName},
                     {QStringLiteral("townCode"), townCode},
                     {QStringLiteral("payMethod"), payMethod},
                     {QStringLiteral("logoUrl"), logoUrl},
                     {QStringLiteral("realName"), realName},
                     {QStringLiteral("wechat"), wechat},
                     {QStringLiteral("wechatPhone"), wechatPhone},
                     {QStringLiteral("appid"), appid},
                     {QStringLiteral("openid"), openid},
                     {QStringLiteral("source"), source},
                     {QStringLiteral("autoStatus"), autoStatus},
                     {QStringLiteral("autoGoodStatus"), autoGoodStatus},
                     {QStringLiteral("channelType"), 9}};
    // Only the chosen account goes out; the other stays on the device for a switch back.
    if (payMethod == 1)
        body.insert(QStringLiteral("AliPayInfo"), aliPayInfo.toSave());
    else
        body.insert(QStringLiteral("BankCardInfo"), bankCardInfo.toSave());
    return gbeCleanTexts(body);
}

#include "moc_ECGroupBuyEditInfoListModel.cpp"
