#pragma once
// One operation offered on an after-sale case ("operationList" of the after-sale records and the
// page operations of the return-logistics page): the button title, its kind, the permission it
// needs and its look. A value filled by the model mapper; any thread.
//
// isPermitted() is the interface gate of every after-sale operation list: a code is granted only
// when it is one whole code of the stored permission text, never when it merely occurs inside a
// longer one ("…#rights#all" does not grant "…#rights#al"), and an operation asking for codes
// joined with ";" needs each of them, wherever they stand in the stored text. The gateway checks
// every operation's right again.

#include "QNBaseModel.h"
#include "QNPermissionCodes.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECRightsOperationModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 operationType MEMBER operationType)
    Q_PROPERTY(QString permissionCode MEMBER permissionCode)
    Q_PROPERTY(qint64 uiType MEMBER uiType)

public:
    // Kinds the client acts on itself.
    static constexpr qint64 OfflineTransferType = 7;   // refund by offline transfer
    static constexpr qint64 ReturnLogisticsType = 10;  // enter the buyer's return logistics
    static constexpr qint64 ConfirmPermissionType = 13;
    static constexpr qint64 RefusePermissionType = 14;

    QString name;
    qint64 operationType = 0;
    QString permissionCode;
    qint64 uiType = 0;

    // The signed-in user's permission codes, split out of the stored text once per text.
    static QNPermissionCodes::Granted permissionTokens();
    // No code, or every code of permissionCode held whole by `granted`: a joined code needs
    // each of its codes, and a code that merely occurs inside a stored one grants nothing.
    bool isPermitted(const QNPermissionCodes::Granted &granted) const;
    // The operations of `operations` the signed-in user may run, in their order: the permitted
    // ones, offline transfer only with the store's right to it.
    static QList<ECRightsOperationModel> keptForUser(const QList<ECRightsOperationModel> &operations);

    bool operator==(const ECRightsOperationModel &) const = default;
};
