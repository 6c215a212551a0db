#pragma once
// The shared group-buy records: an operation the server offers for an activity or a solitaire
// (a button whose title the server chooses), and one goods item of an activity. Each page
// decides what a code does. Plain values; any thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

// Operation codes the server uses across the group-buy pages.
namespace ECGroupBuyOperation {
inline constexpr quint64 kRemind = 100;
inline constexpr quint64 kCancelRemind = 110;
inline constexpr quint64 kView = 200;
inline constexpr quint64 kStartSolitaire = 210;
inline constexpr quint64 kStartSolitaireAgain = 211;
inline constexpr quint64 kShare = 220;
inline constexpr quint64 kLogistics = 300;
inline constexpr quint64 kConfirmReceipt = 400;
inline constexpr quint64 kCopyOrders = 500;
} // namespace ECGroupBuyOperation

struct ECGroupBuyOperationModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(quint64 operationType MEMBER operationType)

public:
    QString name;
    quint64 operationType = 0;

    // The fields QNModelMapper::map gives, read directly (list pages map these by the hundred).
    static ECGroupBuyOperationModel readJson(const QJsonObject &json);
    static QList<ECGroupBuyOperationModel> readList(const QJsonValue &value);

    bool operator==(const ECGroupBuyOperationModel &) const = default;
};

struct ECGroupBuyActivityListGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString goodsCode MEMBER goodsCode)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(qint64 stockNum MEMBER stockNum)
    Q_PROPERTY(double maxPrice MEMBER maxPrice)
    Q_PROPERTY(double minPrice MEMBER minPrice)
    Q_PROPERTY(double maxCommission MEMBER maxCommission)
    Q_PROPERTY(double minCommission MEMBER minCommission)
    Q_PROPERTY(double maxOriginalPrice MEMBER maxOriginalPrice)
    Q_PROPERTY(double minOriginalPrice MEMBER minOriginalPrice)
    Q_PROPERTY(bool isCanOperation MEMBER isCanOperation)
    Q_PROPERTY(qint64 noStockType READ noStockType WRITE setNoStockType)
    Q_PROPERTY(QString noStockTypeDes READ noStockTypeDes)
    Q_PROPERTY(qint64 operationType MEMBER operationType)

public:
    QString goodsTitle;
    QString imageUrl;
    QString goodsId;
    QString goodsCode;
    bool isSelected = false;
    qint64 stockNum = 0;
    // Prices and commissions in currency units; held as double, never a 32-bit float, and
    // formatted with two decimals where shown.
    double maxPrice = 0;
    double minPrice = 0;
    double maxCommission = 0;
    double minCommission = 0;
    double maxOriginalPrice = 0;
    double minOriginalPrice = 0;
    bool isCanOperation = false;
    qint64 operationType = 0;

    // Follows noStockType only (a sent text of its own is not taken).
    QString noStockTypeDes() const { return m_noStockTypeDes; }
    qint64 noStockType() const { return m_noStockType; }
    // Also rewrites noStockTypeDes: "已售罄" for 1, "已抢光" for 2, else the empty text.
    void setNoStockType(qint64 type);

    // The fields QNModelMapper::map gives, read directly (list pages map these by the hundred).
    static ECGroupBuyActivityListGoodsModel readJson(const QJsonObject &json);
    static QList<ECGroupBuyActivityListGoodsModel> readList(const QJsonValue &value);

    bool operator==(const ECGroupBuyActivityListGoodsModel &) const = default;

private:
    qint64 m_noStockType = 0;
    QString m_noStockTypeDes;
};
