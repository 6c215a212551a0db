#pragma once
// One product instance of the merchant account, as the configuration server lists them.

#include <QObject>
#include <QString>

struct PZAppConfigProductInstanceListModel
{
    Q_GADGET
    Q_PROPERTY(QString bizSign MEMBER bizSign)
    Q_PROPERTY(QString bosId MEMBER bosId)
    Q_PROPERTY(QString merchantId MEMBER merchantId)
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString productInstanceId MEMBER productInstanceId)
    Q_PROPERTY(QString productName MEMBER productName)
    Q_PROPERTY(QString productVersionId MEMBER productVersionId)
    Q_PROPERTY(QString versionName MEMBER versionName)

public:
    QString bizSign;
    QString bosId;
    QString merchantId;
    QString productId;
    QString productInstanceId;
    QString productName;
    QString productVersionId;
    QString versionName;
    bool operator==(const PZAppConfigProductInstanceListModel &) const = default;
};
