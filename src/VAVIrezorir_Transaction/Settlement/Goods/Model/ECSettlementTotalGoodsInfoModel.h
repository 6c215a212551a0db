#pragma once
// One row of the settlement's goods module: the header, a goods or gift line, or the footer.
// Goods lines carry the picture address, the texts as shown and the refund-rule marks. Value;
// main thread.

#include "ECSettlementBaseSubModel.h"
#include "QNLabelModel.h"

#include <QList>
#include <QStringList>

struct ECSettlementTotalGoodsInfoModel : ECSettlementBaseSubModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsIcon MEMBER goodsIcon)
    Q_PROPERTY(QString goodsNum MEMBER goodsNum)
    Q_PROPERTY(QString goodsPrice MEMBER goodsPrice)
    Q_PROPERTY(QString originSalePrice MEMBER originSalePrice)
    Q_PROPERTY(QList<QNLabelModel> tagList MEMBER tagList)
    Q_PROPERTY(QStringList showMsgList MEMBER showMsgList)
    Q_PROPERTY(qint64 rightConfigType MEMBER rightConfigType)

public:
    QString goodsIcon;
    QString goodsNum;        // "x2"
    QString goodsPrice;      // currency sign and two decimals
    QString originSalePrice; // drawn struck through; empty when there is none to show
    QList<QNLabelModel> tagList;
    QStringList showMsgList; // refund-rule texts
    qint64 rightConfigType = 0; // 1: the rules say no refund

    bool operator==(const ECSettlementTotalGoodsInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementTotalGoodsInfoModel)
