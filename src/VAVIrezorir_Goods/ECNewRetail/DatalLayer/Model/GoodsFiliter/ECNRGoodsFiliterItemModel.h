#pragma once
// One item of a new-retail goods filter condition, or one sub-condition of an item, as the
// server sends it, with the choice state the filter page keeps on it. Shared by pointer: a
// condition's two item lists and an item's chosen sub-condition name the same objects. Main
// thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECNRGoodsFiliterItemModel;
using ECNRGoodsFiliterItemModelPtr = std::shared_ptr<ECNRGoodsFiliterItemModel>;

struct ECNRGoodsFiliterItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 parentId MEMBER parentId)
    Q_PROPERTY(bool hasSub MEMBER hasSub)
    Q_CLASSINFO("qn.key.itemId", "id")

public:
    qint64 itemId = 0;
    QString title;
    qint64 type = 0;
    qint64 parentId = 0;
    bool hasSub = false;

    // Page state, never read from an answer: the chip is chosen; the chosen sub-condition; the
    // sub-conditions last fetched; the record is the page's own "更多" chip.
    bool isSelected = false;
    ECNRGoodsFiliterItemModelPtr subSelectedModel;
    QList<ECNRGoodsFiliterItemModelPtr> subModelList;
    bool isMoreBtn = false;

    bool operator==(const ECNRGoodsFiliterItemModel &other) const
    {
        return itemId == other.itemId && title == other.title && type == other.type && parentId == other.parentId
            && hasSub == other.hasSub;
    }

    static ECNRGoodsFiliterItemModelPtr fromJson(const QJsonObject &json);
    // The objects of a JSON list, in order; anything that is not a list gives none.
    static QList<ECNRGoodsFiliterItemModelPtr> listFromJson(const QJsonValue &list);
    // The "更多" chip a folded condition ends with: no id, type or parent.
    static ECNRGoodsFiliterItemModelPtr moreButton();
};
