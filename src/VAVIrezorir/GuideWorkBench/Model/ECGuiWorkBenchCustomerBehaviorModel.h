/*
 * Models the reply as four nested levels: a wrapper lists customers, a customer lists behaviours,
 * and a behaviour lists styled pieces of text. The types stand innermost first, because each
 * list's element type has to be known before the outer type can hold and compare it. Equality runs
 * through all the levels, so a difference in one piece of text makes two whole replies unequal.
 */
#pragma once
// The guide's customers with their latest behaviour ("VAVIrezorir.workbench.queryMyCustomerBehaviorList").
// Value types filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuiWorkBenchCustomerDescInfoModel : QNBaseModel
{
    // The macro leaves the access private, so the public label after the properties has to stay.
    Q_GADGET
    Q_PROPERTY(QString subSection MEMBER subSection)
    Q_PROPERTY(bool bold MEMBER bold)
    Q_PROPERTY(QString color MEMBER color)

public:
    QString subSection;
    // A plain bool would start undefined and make comparing fresh records unpredictable.
    bool bold = false;
    QString color;
    bool operator==(const ECGuiWorkBenchCustomerDescInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchCustomerDescInfoModel)

struct ECGuiWorkBenchCustomerBehaviorInfoModel : QNBaseModel
{
    // The class info ties descriptionList to the key "description"; renaming the property means
    // renaming its "qn.key." entry too.
    Q_GADGET
    Q_CLASSINFO("qn.key.descriptionList", "description")
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString pageName MEMBER pageName)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QList<ECGuiWorkBenchCustomerDescInfoModel> descriptionList MEMBER descriptionList)

public:
    QString iconUrl;
    // The page where the behaviour happened.
    QString pageName;
    QString content;
    QList<ECGuiWorkBenchCustomerDescInfoModel> descriptionList;
    bool operator==(const ECGuiWorkBenchCustomerBehaviorInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchCustomerBehaviorInfoModel)

struct ECGuiWorkBenchCustomerBehaviorListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(QString customerWid MEMBER customerWid)
    Q_PROPERTY(QList<ECGuiWorkBenchCustomerBehaviorInfoModel> behaviorList MEMBER behaviorList)

public:
    QString customerName;
    QString customerWid;
    QList<ECGuiWorkBenchCustomerBehaviorInfoModel> behaviorList;
    bool operator==(const ECGuiWorkBenchCustomerBehaviorListModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchCustomerBehaviorListModel)

struct ECGuiWorkBenchCustomerBehaviorModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuiWorkBenchCustomerBehaviorListModel> customerList MEMBER customerList)

public:
    QList<ECGuiWorkBenchCustomerBehaviorListModel> customerList;
    bool operator==(const ECGuiWorkBenchCustomerBehaviorModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuiWorkBenchCustomerBehaviorModel)
