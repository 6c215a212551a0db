#pragma once
// The guide's common apps and the app catalogue as "VAVIrezorir.workbench.queryUserAppList" and
// "VAVIrezorir.workbench.queryAppInfoList" answer them. One app record is also the grid's
// trailing tile ("全部", "添加应用") and the blank filler that completes a row of five; those
// carry no privilege code. The flags below the server's fields are the client's own, never sent.
// Value types filled by QNModelMapper; the view model shares them by pointer.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECGuideCommonAppInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 privilegeId MEMBER privilegeId)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString privilegeCode MEMBER privilegeCode)
    Q_PROPERTY(qint64 appSortNum MEMBER appSortNum)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString url MEMBER url)

public:
    qint64 privilegeId = 0;
    QString appName;
    // The app's permission code: matches catalogue and list, and is what opens it.
    QString privilegeCode;
    qint64 appSortNum = 0;
    QString icon;
    // A picture of the application, used when there is no iconUrl.
    QString iconName;
    QString iconUrl;
    QString url;

    bool isEdit = false;
    bool hiddenRightLine = false;
    bool hiddenTopLine = false;
    bool isSpace = false;
    bool isSelected = false;
    bool isTitleNOBold = false;

    bool operator==(const ECGuideCommonAppInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideCommonAppInfoModel)

using ECGuideCommonAppInfoPtr = std::shared_ptr<ECGuideCommonAppInfoModel>;

struct ECGuideCommonAppGroupInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.groupID", "id")
    Q_PROPERTY(qint64 groupID MEMBER groupID)
    Q_PROPERTY(qint64 groupSortNum MEMBER groupSortNum)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QList<ECGuideCommonAppInfoModel> appInfoList MEMBER appInfoList)

public:
    qint64 groupID = 0;
    qint64 groupSortNum = 0;
    QString groupName;
    QList<ECGuideCommonAppInfoModel> appInfoList;

    bool operator==(const ECGuideCommonAppGroupInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideCommonAppGroupInfoModel)

// A catalogue category as the view model holds it: its apps are shared records.
struct ECGuideCommonAppGroup
{
    qint64 groupID = 0;
    qint64 groupSortNum = 0;
    QString groupName;
    QList<ECGuideCommonAppInfoPtr> appInfoList;
};

struct ECGuideCommonAppModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideCommonAppGroupInfoModel> appGroupInfoList MEMBER appGroupInfoList)
    Q_PROPERTY(QList<ECGuideCommonAppInfoModel> userAppInfoList MEMBER userAppInfoList)

public:
    // The catalogue's categories, in the server's order.
    QList<ECGuideCommonAppGroupInfoModel> appGroupInfoList;
    // The guide's saved list, in its saved order.
    QList<ECGuideCommonAppInfoModel> userAppInfoList;

    bool operator==(const ECGuideCommonAppModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideCommonAppModel)
