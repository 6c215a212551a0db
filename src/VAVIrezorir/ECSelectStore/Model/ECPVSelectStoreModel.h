#pragma once
// The stores of the merchant account as the store list answers them: one store
// (ECPVSelectStoreModel) and the scene group the server files it under (ECPVSelectsceneModel).
// Values filled by QNModelMapper by property name; the list keeps stores behind shared pointers.
// A store carries its group's scene type and name once the list has copied them in.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECPVSelectStoreModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(QString logoUrl MEMBER logoUrl)
    Q_PROPERTY(QString sceneTypeName MEMBER sceneTypeName)
    Q_PROPERTY(qint64 sceneType MEMBER sceneType)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    // The head store's id; its row carries the mark "总店".
    static constexpr qint64 kHeadStoreId = -1;
    // The only status of a store that can be chosen.
    static constexpr qint64 kValidStatus = 1;

    QString itemName;
    qint64 itemId = 0;
    QString logoUrl;
    QString sceneTypeName;
    qint64 sceneType = 0;
    qint64 status = 0;

    bool isValid() const { return status == kValidStatus; }
    bool operator==(const ECPVSelectStoreModel &) const = default;
};

struct ECPVSelectsceneModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString sceneTypeName MEMBER sceneTypeName)
    Q_PROPERTY(qint64 sceneType MEMBER sceneType)
    Q_PROPERTY(QList<ECPVSelectStoreModel> sceneItems MEMBER sceneItems)

public:
    QString sceneTypeName;
    qint64 sceneType = 0;
    QList<ECPVSelectStoreModel> sceneItems;
    bool operator==(const ECPVSelectsceneModel &) const = default;
};

// One page of the answer's data.
struct ECPVSelectStorePageModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(QList<ECPVSelectsceneModel> pageList MEMBER pageList)

public:
    qint64 totalCount = 0;
    QList<ECPVSelectsceneModel> pageList;
};

using ECPVSelectStoreModelPtr = std::shared_ptr<ECPVSelectStoreModel>;

Q_DECLARE_METATYPE(ECPVSelectStoreModel)
Q_DECLARE_METATYPE(ECPVSelectsceneModel)
