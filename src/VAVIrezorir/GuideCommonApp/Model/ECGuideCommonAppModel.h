#pragma once
// The guide's common apps as "VAVIrezorir.workbench.queryUserAppList" answers them: one record
// an app (also the grid's trailing "全部" tile, which has no privilege code). Value types filled
// by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuideCommonAppInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 privilegeId MEMBER privilegeId)
    Q_PROPERTY(QString appName MEMBER appName)
    Q_PROPERTY(QString privilegeCode MEMBER privilegeCode)
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)

public:
    qint64 privilegeId = 0;
    QString appName;
    // The app's permission code: what opens it.
    QString privilegeCode;
    // A picture of the application, used when there is no iconUrl.
    QString iconName;
    QString iconUrl;

    bool operator==(const ECGuideCommonAppInfoModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideCommonAppInfoModel)

struct ECGuideCommonAppModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideCommonAppInfoModel> userAppInfoList MEMBER userAppInfoList)

public:
    // The guide's saved list, in its saved order.
    QList<ECGuideCommonAppInfoModel> userAppInfoList;

    bool operator==(const ECGuideCommonAppModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideCommonAppModel)
