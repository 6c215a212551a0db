/*
 * Splits the answer into two value parts that AMDefaultNodeModel holds as nested gadgets, which is
 * why both are declared before it. AMSelectAccountViewModel maps the answer onto it and passes the
 * node's fields and the shop part's merchantId to the session.
 */
#pragma once
// The gateway's answer naming the default organisation node of an organisation account: the
// organisation's shop part and the node itself. Plain values; any thread.

#include "QNBaseModel.h"

#include <QString>

struct AMDefaultNodeShopInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString bosId MEMBER bosId)
    Q_PROPERTY(QString shopLogo MEMBER shopLogo)
    Q_PROPERTY(QString shopName MEMBER shopName)
    Q_PROPERTY(QString merchantId MEMBER merchantId)

public:
    QString bosId;
    QString shopLogo;
    QString shopName;
    // The one field of the shop part that goes to the session, together with the node's own
    // fields.
    QString merchantId;

    bool operator==(const AMDefaultNodeShopInfoModel &) const = default;
};

struct AMDefaultNodeVidInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString vid MEMBER vid)
    Q_PROPERTY(QString vidName MEMBER vidName)
    Q_PROPERTY(QString vidType MEMBER vidType)
    Q_PROPERTY(QString vidPath MEMBER vidPath)
    Q_PROPERTY(QString vidTypeName MEMBER vidTypeName)
    Q_PROPERTY(QString parentPath MEMBER parentPath)
    Q_PROPERTY(QString level MEMBER level)
    Q_PROPERTY(QString parentVid MEMBER parentVid)
    Q_PROPERTY(QString parentVidName MEMBER parentVidName)

public:
    // Decides whether there is a node at all: when it is empty, the session's node is removed,
    // whatever the other fields hold.
    QString vid;
    QString vidName;
    QString vidType;
    QString vidPath;
    QString vidTypeName;
    QString parentPath;
    QString level;
    QString parentVid;
    QString parentVidName;

    bool operator==(const AMDefaultNodeVidInfoModel &) const = default;
};

struct AMDefaultNodeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(AMDefaultNodeShopInfoModel shopInfo MEMBER shopInfo)
    Q_PROPERTY(AMDefaultNodeVidInfoModel vidInfo MEMBER vidInfo)

public:
    AMDefaultNodeShopInfoModel shopInfo;
    AMDefaultNodeVidInfoModel vidInfo;

    bool operator==(const AMDefaultNodeModel &) const = default;
};
