#pragma once
// What is shared for one material ("ZODud.guide.getCustomMaterialShareInfo"), completed by the
// client with the related type, guide task, material id and the poster addresses. A new record
// for every share; the share pop-up owns it from then on. Main thread.

#include "ECMContentMaterialMoreGoodsShareInfoModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

struct ECMContentMaterialShareInfoModel;
using ECMContentMaterialShareInfoModelPtr = std::shared_ptr<ECMContentMaterialShareInfoModel>;

struct ECMContentMaterialShareInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QStringList downloadList MEMBER downloadList)
    Q_PROPERTY(QStringList picUrlList MEMBER picUrlList)
    Q_PROPERTY(QStringList videoUrlList MEMBER videoUrlList)
    Q_PROPERTY(qint64 mediaType MEMBER mediaType)
    Q_PROPERTY(QString shareContent MEMBER shareContent)
    Q_PROPERTY(bool needPoster MEMBER needPoster)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(QString bizId MEMBER bizId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(QString activityId MEMBER activityId)
    Q_PROPERTY(QVariantMap extendMap MEMBER extendMap)
    Q_PROPERTY(qint64 posterModeType MEMBER posterModeType)
    Q_PROPERTY(qint64 relatedType MEMBER relatedType)
    Q_PROPERTY(QStringList WaterMarkList MEMBER WaterMarkList)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString materialId MEMBER materialId)
    Q_PROPERTY(QString styleType MEMBER styleType)

public:
    QStringList downloadList; // the pictures the pop-up saves; it fills this itself
    QStringList picUrlList;
    QStringList videoUrlList;
    qint64 mediaType = 0; // 2: a video material; else pictures
    QString shareContent;
    bool needPoster = false;
    QString scene;
    QString waterMarkCode;
    QString bizId;
    qint64 activityType = 0;
    QString activityId;
    QVariantMap extendMap; // "1st_classid", "2nd_classid" go with the share event
    qint64 posterModeType = 0;
    QList<ECMContentMaterialMoreGoodsShareInfoModelPtr> linkDataList; // several goods: one per goods
    qint64 relatedType = 0; // 1: goods; else an activity
    QStringList WaterMarkList; // the poster addresses fetched for the share
    qint64 cyclicQuestId = 0; // 0: no guide task
    QString materialId;
    QString styleType;

    bool isVideo() const { return mediaType == 2; }

    // Every field holding a value under its own name (texts and dictionaries when not empty,
    // lists when not empty, numbers and booleans always, the goods entries as objects,
    // cellHeight included).
    QVariantMap parameters() const;

    static ECMContentMaterialShareInfoModelPtr modelWithJson(const QJsonObject &json);
};
