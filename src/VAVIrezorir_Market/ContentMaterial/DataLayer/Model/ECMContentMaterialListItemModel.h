#pragma once
// One material, one row of the material list. The list, its cells and the preview share the
// record: the cell unfolds it (isOpening), the collect request updates isCollected and
// collectNum in place, the media area stores its height in cellHeight. Main thread.

#include "ECMContentMaterialItemLinkDataVoModel.h"
#include "ECMContentMaterialItemMediaInfoModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

struct ECMContentMaterialListItemModel;
using ECMContentMaterialListItemModelPtr = std::shared_ptr<ECMContentMaterialListItemModel>;

struct ECMContentMaterialListItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString shareContent MEMBER shareContent)
    Q_PROPERTY(qint64 mediaType MEMBER mediaType)
    Q_PROPERTY(qint64 relatedType MEMBER relatedType)
    Q_PROPERTY(QString dateDesc MEMBER dateDesc)
    Q_PROPERTY(qint64 collectNum MEMBER collectNum)
    Q_PROPERTY(qint64 shareNum MEMBER shareNum)
    Q_PROPERTY(bool isCollected MEMBER isCollected)
    Q_PROPERTY(qint64 relatedGoodsType MEMBER relatedGoodsType)
    Q_PROPERTY(bool isOpening MEMBER isOpening)
    Q_PROPERTY(bool isPhoto MEMBER isPhoto)
    Q_PROPERTY(QVariantMap extendMap MEMBER extendMap)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    QString ID;
    QString title;
    QString shareContent;
    qint64 mediaType = 0; // 2: one video; anything else: pictures
    qint64 relatedType = 0; // 1: goods; anything else: an activity
    QList<ECMContentMaterialItemMediaInfoModelPtr> mediaList;
    // Several goods (relatedGoodsType 2): one entry per goods, shown in place of mediaList.
    QList<ECMContentMaterialItemMediaInfoModelPtr> linkDataList;
    ECMContentMaterialItemLinkDataVoModelPtr linkDataVo; // null when the material links to none
    QString dateDesc;
    qint64 collectNum = 0;
    qint64 shareNum = 0;
    bool isCollected = false;
    qint64 relatedGoodsType = 0; // 2: a material on several goods
    bool isOpening = false; // the text is shown unfolded
    bool isPhoto = false;
    QVariantMap extendMap;
    QString waterMarkCode;
    QString scene;

    // The card's measure of shareContent (its label height and fold), kept with the record as
    // the row height is, so the row's height and its fill share one layout of the text. It
    // holds for the text, width, fold lines and fold state it was taken with.
    struct ShareTextMeasure
    {
        QString text;
        double width = -1;
        qint64 lines = -1;
        bool opening = false;
        double labelHeight = 0;
        bool foldable = false;
        bool buttonShown = false;
    };
    ShareTextMeasure shareTextMeasure;

    // True exactly when linkDataVo is present; the setter cannot change that.
    bool isExistActivityOrGoods() const { return linkDataVo != nullptr; }
    void setIsExistActivityOrGoods(bool) {}

    bool isVideo() const { return mediaType == 2; }
    bool isMoreGoods() const { return relatedGoodsType == 2; }

    // The same material with the same content: every field the answer gives and the fold
    // state, the media and goods entries and the link compared by value (see their
    // sameContent()). The caches (row height, the share text's measure) are not compared.
    bool sameContent(const ECMContentMaterialListItemModel &other) const;

    // The record with its media, goods entries and link; a member of the wrong kind leaves its
    // field empty.
    static ECMContentMaterialListItemModelPtr modelWithJson(const QJsonObject &json);
};
