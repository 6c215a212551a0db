/*
 * Holds the answer as nested value types: a list of customers, each with a list of behaviours. The
 * Q_PROPERTY entries make the fields reachable by name through Qt's meta-object system, so a new
 * field needs its own entry to be found that way.
 */
#pragma once
// The guide's customers with their recent behaviours, as
// "OSGuide.mycustomer.queryWorkBenchBehaviors" sends them. Value types filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct GCMainMineCustomerBehaviorInfoModel : QNBaseModel
{
    // Q_GADGET ends in a private section, so the fields need the "public:" below even in a struct.
    // The class info ties descriptionList to the key "description".
    Q_GADGET
    Q_CLASSINFO("qn.key.descriptionList", "description")
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString pageName MEMBER pageName)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QVariantList descriptionList MEMBER descriptionList)
    Q_PROPERTY(bool style MEMBER style)
    Q_PROPERTY(qint64 len MEMBER len)

public:
    QString iconUrl;
    QString pageName;
    QString content;
    QVariantList descriptionList;
    // True: the first `len` UTF-16 units of `content` are highlighted.
    bool style = false;
    // Counted in UTF-16 units, so a character outside the basic plane, such as an emoji, takes
    // two.
    qint64 len = 0;

    // Compares the base and every field, so a field added later takes part without a change here.
    bool operator==(const GCMainMineCustomerBehaviorInfoModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainMineCustomerBehaviorInfoModel)

struct GCMainMineCustomerBehaviorListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QList<GCMainMineCustomerBehaviorInfoModel> behaviorList MEMBER behaviorList)

public:
    QString nickName;
    QString wid;
    QList<GCMainMineCustomerBehaviorInfoModel> behaviorList;

    bool operator==(const GCMainMineCustomerBehaviorListModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainMineCustomerBehaviorListModel)

struct GCMainMineCustomerModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<GCMainMineCustomerBehaviorListModel> customerList MEMBER customerList)

public:
    QList<GCMainMineCustomerBehaviorListModel> customerList;
    bool operator==(const GCMainMineCustomerModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainMineCustomerModel)
