#include "ECPurchaseGoodsModel.h"

#include "QNModelMapper.h"
#include "QNMoney.h"

#include <QJsonArray>

QString ECPurchaseGoodsInfoModel::displaySalePrice(double minSalePrice, double maxSalePrice, const QString &currencySign)
{
    // Compared and printed in cents: a single-precision number would print 199999.99 as 199999.98.
    const QNMoney low = QNMoney::fromAmountOrZero(minSalePrice);
    const QNMoney high = QNMoney::fromAmountOrZero(maxSalePrice);
    if (low.cents() == high.cents())
        return currencySign + high.toText();
    return currencySign + low.toText() + QLatin1Char('~') + high.toText();
}

ECPurchaseGoodsInfoModel ECPurchaseGoodsInfoModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    auto row = QNModelMapper::map<ECPurchaseGoodsInfoModel>(json);
    row.disPlaySalePrice = displaySalePrice(row.minSalePrice, row.maxSalePrice, currencySign);
    const QJsonValue progress = json.value(QStringLiteral("simpleProgressRateDesc"));
    if (progress.isString()) {
        const QString text = progress.toString();
        row.simpleProgressRateDesc = text.isEmpty() ? QString(QLatin1String("")) : QStringLiteral("任务进度") + text;
    } else {
        row.simpleProgressRateDesc = QString();
    }
    return row;
}

ECPurchaseGoodsModel ECPurchaseGoodsModel::fromJson(const QJsonObject &json, const QString &currencySign)
{
    ECPurchaseGoodsModel page = QNModelMapper::map<ECPurchaseGoodsModel>(json);
    const QJsonArray list = json.value(QStringLiteral("pageList")).toArray();
    page.pageList.reserve(list.size());
    for (const QJsonValue &element : list) {
        if (element.isObject())
            page.pageList.append(ECPurchaseGoodsInfoModel::fromJson(element.toObject(), currencySign));
    }
    return page;
}
