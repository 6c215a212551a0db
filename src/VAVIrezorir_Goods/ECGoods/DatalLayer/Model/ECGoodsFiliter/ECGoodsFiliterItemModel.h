#pragma once
// One option of a goods filter condition, and also one sub-condition of an option, as the
// server sends it, with the choice state the filter keeps on it. Options are shared by pointer:
// the condition's list and an option's chosen sub-condition name the same objects. Main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECGoodsFiliterItemModel;
using ECGoodsFiliterItemModelPtr = std::shared_ptr<ECGoodsFiliterItemModel>;

struct ECGoodsFiliterItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(bool hasSub MEMBER hasSub)
    Q_PROPERTY(qint64 parentId MEMBER parentId)
    Q_CLASSINFO("qn.key.itemId", "id")

public:
    qint64 itemId = 0;
    QString title;
    qint64 type = 0;
    bool hasSub = false;
    qint64 parentId = 0;

    // Local: the option (or sub-condition) is the current choice; the chosen sub-condition of
    // an option with a second level; its sub-conditions once fetched.
    bool isSelected = false;
    ECGoodsFiliterItemModelPtr subSelectedModel;
    QList<ECGoodsFiliterItemModelPtr> subModelList;

    bool operator==(const ECGoodsFiliterItemModel &other) const
    {
        return itemId == other.itemId && title == other.title && type == other.type && hasSub == other.hasSub
            && parentId == other.parentId;
    }
    // The same record as far as a choice goes: same id under the same parent.
    bool isSameChoice(const ECGoodsFiliterItemModel &other) const { return itemId == other.itemId && parentId == other.parentId; }

    static ECGoodsFiliterItemModelPtr fromJson(const QJsonObject &json);
    // The objects of a JSON list, in order; anything else gives none.
    static QList<ECGoodsFiliterItemModelPtr> listFromJson(const QJsonValue &list);
};

Q_DECLARE_METATYPE(ECGoodsFiliterItemModel)
