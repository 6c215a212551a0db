#pragma once
// One SKU row of a new-retail goods item's sales-property page: its sales-property values, its
// sellable stock online and offline, the store's sale price, the merchant's unified price and
// the advised price bounds. Filled from one element of the SKU page answer by the model mapper,
// under the field names themselves. Amounts are kept as exact cents (the server's text or
// number rounded to two decimals half away from zero), never as a binary float. The row is
// shared by pointer between the page and the price pop-up, which writes the new price into it.
// Plain value; main thread.

#include "QNBaseModel.h"
#include "QNString.h"
#include "QNMoney.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct ECNRGoodsDetailScellModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QStringList skuInfoList MEMBER skuInfoList)
    Q_PROPERTY(QString salePrice READ salePriceText WRITE setSalePriceText)
    Q_PROPERTY(QString merchantSalePrice READ merchantSalePriceText WRITE setMerchantSalePriceText)
    Q_PROPERTY(QString adviseSalePriceMin MEMBER adviseSalePriceMin)
    Q_PROPERTY(QString adviseSalePriceMax MEMBER adviseSalePriceMax)
    Q_PROPERTY(QString onlineStockNum READ onlineStockNum WRITE setOnlineStockNum)
    Q_PROPERTY(QString offlineStockNum READ offlineStockNum WRITE setOfflineStockNum)

public:
    qint64 skuId = 0;
    qint64 goodsId = 0;
    QStringList skuInfoList;
    // As the server sent them; empty or null-like means no bound.
    QString adviseSalePriceMin;
    QString adviseSalePriceMax;
    // Built by initData(); none when no value of skuInfoList has text.
    std::optional<QNString::AttributedString> attributedTitle;

    // The store's sale price in cents (0 when the answer carried none or no number).
    qint64 salePrice = 0;
    // The merchant's unified price in cents.
    qint64 merchantSalePrice = 0;

    QString salePriceText() const { return QNMoney::fromCents(salePrice).toText(); }
    void setSalePriceText(const QString &text) { salePrice = QNMoney::fromServerText(text).cents(); }
    QString merchantSalePriceText() const { return QNMoney::fromCents(merchantSalePrice).toText(); }
    void setMerchantSalePriceText(const QString &text) { merchantSalePrice = QNMoney::fromServerText(text).cents(); }

    // "~" when the stored text is empty or null-like.
    QString onlineStockNum() const;
    void setOnlineStockNum(const QString &text) { m_onlineStockNum = text; }
    QString offlineStockNum() const;
    void setOfflineStockNum(const QString &text) { m_offlineStockNum = text; }

    // Builds attributedTitle from skuInfoList: the non-empty values in order, joined by the
    // separator. Always accepts the row.
    bool initData();
    // Appends one value to `title` (the separator first when the title already has text).
    static void totalAttributedStr(std::optional<QNString::AttributedString> &title, const QString &value);
    // One value's text: system font 15 pt, "kMain_four".
    static QNString::AttributedString appAttributedStr(const QString &value);
    // " / " in the bold system font of 15 pt, colour E1E0E6.
    static QNString::AttributedString sepAttributedStr();

private:
    QString m_onlineStockNum;
    QString m_offlineStockNum;
};

Q_DECLARE_METATYPE(ECNRGoodsDetailScellModel)

using ECNRGoodsDetailScellModelPtr = std::shared_ptr<ECNRGoodsDetailScellModel>;
