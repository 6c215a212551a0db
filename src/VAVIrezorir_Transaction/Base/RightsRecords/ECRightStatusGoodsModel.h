#pragma once
// One case of a suit group as the related-cases query answers it (the first is the case the
// merchant works on): its kind, goods, refund and quantity. The server's "id" is rightsId.
// isShowLine says whether its row draws the bottom line (yes until the group's last row is
// known). A value filled by the model mapper; any thread.

#include "ECOrderGoodsModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECRightStatusGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rightsType MEMBER rightsType)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(double refundAmount MEMBER refundAmount)
    Q_PROPERTY(qint64 rightsId MEMBER rightsId)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(QList<ECOrderGoodsBizInfoModel> bizInfoList MEMBER bizInfoList)
    Q_PROPERTY(ECOrderTagInfoModel tagInfo MEMBER tagInfo)
    Q_CLASSINFO("qn.key.rightsId", "id")

public:
    qint64 rightsType = 0;
    QString imageUrl;
    QString goodsTitle;
    QString skuName;
    double refundAmount = 0;
    qint64 rightsId = 0;
    qint64 orderNo = 0;
    qint64 skuNum = 0;
    bool isShowLine = true;
    QList<ECOrderGoodsBizInfoModel> bizInfoList;
    ECOrderTagInfoModel tagInfo;

    bool operator==(const ECRightStatusGoodsModel &) const = default;
};
