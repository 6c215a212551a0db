#pragma once
// One goods entry of a share answer's "linkDataList" (a material on several goods). The share
// flow completes it in place (watermark code, scene, index, poster mode) and stores the address
// finally shared for the goods in url. Main thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

struct ECMContentMaterialMoreGoodsShareInfoModel;
using ECMContentMaterialMoreGoodsShareInfoModelPtr = std::shared_ptr<ECMContentMaterialMoreGoodsShareInfoModel>;

struct ECMContentMaterialMoreGoodsShareInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString bizId MEMBER bizId)
    Q_PROPERTY(QString picType MEMBER picType)
    Q_PROPERTY(QString styleType MEMBER styleType)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_PROPERTY(QString picUrl MEMBER picUrl)
    Q_PROPERTY(qint32 index MEMBER index)
    Q_PROPERTY(QString posterModeType MEMBER posterModeType)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(qint64 relatedType MEMBER relatedType)
    Q_PROPERTY(QStringList WaterMarkList MEMBER WaterMarkList)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString materialId MEMBER materialId)

public:
    QString bizId;
    QString picType; // "1": picUrl is shared as it is; else a poster is fetched
    QString styleType;
    QString waterMarkCode;
    QString scene;
    QString picUrl;
    qint32 index = 0; // position in linkDataList, from 0
    QString posterModeType;
    QString url; // the address shared for the goods; empty when none could be had
    qint64 relatedType = 0;
    QStringList WaterMarkList;
    qint64 cyclicQuestId = 0;
    QString materialId;

    // Every field holding a value under its own name: texts when not empty, lists when not
    // empty, numbers always, cellHeight included.
    QVariantMap parameters() const;

    static ECMContentMaterialMoreGoodsShareInfoModelPtr modelWithJson(const QJsonObject &json);
};
