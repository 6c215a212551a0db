#pragma once
// One operation offered on an order ("operationList" of the order records): its kind, the
// permission it needs, its name, link and parameters. parameter is always a dictionary
// (empty when the answer had none), so readers can write into it. A value filled by the mapper.

#include "QNBaseModel.h"
#include "QNPermissionCodes.h"

#include <QString>
#include <QVariantMap>

struct ECOrderOpListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 uiType MEMBER uiType)
    Q_PROPERTY(qint64 operationType MEMBER operationType)
    Q_PROPERTY(QString permissionCode MEMBER permissionCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QVariantMap parameter MEMBER parameter)
public:
    qint64 uiType = 0;
    qint64 operationType = 0;
    QString permissionCode;
    QString name;
    QString url;
    QVariantMap parameter;
    bool operator==(const ECOrderOpListModel &) const = default;

    // Whether the user's stored permission text grants it: no code, or every code of it (a
    // joined code needs each) one whole code of the text.
    bool isPermitted(const QString &permissions) const
    {
        return permissionCode.isEmpty() || QNPermissionCodes::holdsAll(permissions, permissionCode);
    }
};
