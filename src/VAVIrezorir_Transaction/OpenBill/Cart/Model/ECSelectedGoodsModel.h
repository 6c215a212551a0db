#pragma once
// The goods that counter billing offers, as the goods search sends them: one page of results
// (ECSelectedGoodsTotalModel), one goods row (ECSelectedGoodsModel) and one activity tag of a
// row (ECSelectedGoodsTagInfoModel). Filled by the model mapper; a row derives the price and
// stock texts the goods row shows on their first read and keeps them, and its tag labels each
// time its activity tags are set. The cart service stores the row's SKU detail in skuModel once
// it has looked the SKUs up. Values; main thread.

#include "ECSkuSelectSumModel.h"
#include "QNBaseModel.h"
#include "QNLabelModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct ECSelectedGoodsTagInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.tagText", "text")
    Q_CLASSINFO("qn.key.color", "textColor")
    Q_PROPERTY(QString borderColor MEMBER borderColor)
    Q_PROPERTY(QString tagText MEMBER tagText)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString fullTagText MEMBER fullTagText)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 subActivityType MEMBER subActivityType)

public:
    QString borderColor;
    QString tagText;
    QString color;
    QString fullTagText;
    qint64 activityType = -1;
    qint64 subActivityType = -1;

    bool operator==(const ECSelectedGoodsTagInfoModel &) const = default;
};

struct ECSelectedGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.imageUrl", "defaultImageUrl")
    Q_CLASSINFO("qn.key.minSalePrice", "minPrice|minSalePrice")
    Q_CLASSINFO("qn.key.maxSalePrice", "maxPrice|maxSalePrice")
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(QJsonValue minSalePrice READ minSalePriceJson WRITE setMinSalePriceJson)
    Q_PROPERTY(QJsonValue maxSalePrice READ maxSalePriceJson WRITE setMaxSalePriceJson)
    Q_PROPERTY(QJsonValue minFrontPrice READ minFrontPriceJson WRITE setMinFrontPriceJson)
    Q_PROPERTY(QJsonValue maxFrontPrice READ maxFrontPriceJson WRITE setMaxFrontPriceJson)
    Q_PROPERTY(QJsonValue avaliableStockNum READ avaliableStockNumJson WRITE setAvaliableStockNumJson)
    Q_PROPERTY(QString stockDesc READ stockDesc WRITE setStockDesc)
    Q_PROPERTY(QString appShowPrice READ serverAppShowPrice WRITE setAppShowPrice)
    Q_PROPERTY(qint64 nowBuyNum MEMBER nowBuyNum)
    Q_PROPERTY(QString barCode MEMBER barCode)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 maxCanBuyStock MEMBER maxCanBuyStock)
    Q_PROPERTY(QList<ECSelectedGoodsTagInfoModel> activityTagList READ activityTagList WRITE setActivityTagList)
    Q_PROPERTY(QString outgoodscode MEMBER outgoodscode)

public:
    qint64 goodsId = -1;
    QString title;
    QString imageUrl;
    bool isMultiSku = false;
    std::optional<double> minSalePrice;
    std::optional<double> maxSalePrice;
    std::optional<double> minFrontPrice;
    std::optional<double> maxFrontPrice;
    std::optional<double> avaliableStockNum;
    qint64 nowBuyNum = 0;
    QString barCode;
    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 maxCanBuyStock = 0;
    // One label per activity tag, in the colour of its tag; empty until a non-empty list is set.
    QList<QNLabelModel> tagList;
    QString outgoodscode;
    // The SKU detail the cart service looked up for this row; none before.
    std::shared_ptr<ECSkuSelectSumModel> skuModel;

    // The server's text when it sent one, else `currencySign` (the billing's) and the lower price
    // (front prices when a highest front price is given, else sale prices), two decimals without
    // trailing zeros: "￥12.5".
    QString appShowPrice(const QString &currencySign) const;
    QString serverAppShowPrice() const { return m_appShowPrice; }
    void setAppShowPrice(const QString &text) { m_appShowPrice = text; }
    // " | 库存" and the stock ("999+" from 1000 on); empty without a stock. Kept after the first read.
    QString stockDesc() const;
    void setStockDesc(const QString &text) { m_stockDesc = text; }

    QList<ECSelectedGoodsTagInfoModel> activityTagList() const { return m_activityTagList; }
    void setActivityTagList(const QList<ECSelectedGoodsTagInfoModel> &tags);

    QJsonValue minSalePriceJson() const { return numberJson(minSalePrice); }
    void setMinSalePriceJson(const QJsonValue &v) { assignNumber(minSalePrice, v); }
    QJsonValue maxSalePriceJson() const { return numberJson(maxSalePrice); }
    void setMaxSalePriceJson(const QJsonValue &v) { assignNumber(maxSalePrice, v); }
    QJsonValue minFrontPriceJson() const { return numberJson(minFrontPrice); }
    void setMinFrontPriceJson(const QJsonValue &v) { assignNumber(minFrontPrice, v); }
    QJsonValue maxFrontPriceJson() const { return numberJson(maxFrontPrice); }
    void setMaxFrontPriceJson(const QJsonValue &v) { assignNumber(maxFrontPrice, v); }
    QJsonValue avaliableStockNumJson() const { return numberJson(avaliableStockNum); }
    void setAvaliableStockNumJson(const QJsonValue &v) { assignNumber(avaliableStockNum, v); }

    bool operator==(const ECSelectedGoodsModel &other) const
    {
        return goodsId == other.goodsId && title == other.title && barCode == other.barCode
               && activityId == other.activityId && activityType == other.activityType;
    }

    static QJsonValue numberJson(const std::optional<double> &number);
    static void assignNumber(std::optional<double> &number, const QJsonValue &json);

private:
    QString m_appShowPrice;
    mutable QString m_stockDesc;
    QList<ECSelectedGoodsTagInfoModel> m_activityTagList;
};

struct ECSelectedGoodsTotalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECSelectedGoodsModel> pageList MEMBER pageList)

public:
    qint64 totalCount = 0;
    QList<ECSelectedGoodsModel> pageList;

    // Goods are added by their id and priced by their figures: a page of goods is readable only
    // with its list, total and ids, its figures numbers and its titles plain.
    static bool readableAnswer(const QJsonValue &data);

    bool operator==(const ECSelectedGoodsTotalModel &) const = default;
};
