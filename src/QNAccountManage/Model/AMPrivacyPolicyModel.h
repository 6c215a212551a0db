#pragma once
// One version of the privacy rules in the server's version list. Every field is text.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

struct AMPrivacyPolicyModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString nid MEMBER nid)
    Q_PROPERTY(QString appVersion MEMBER appVersion)
    Q_PROPERTY(QString description_am MEMBER description_am)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString versionStatus MEMBER versionStatus)
    Q_PROPERTY(QString updateTime MEMBER updateTime)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString versionTitle MEMBER versionTitle)
    Q_CLASSINFO("qn.key.nid", "id")
    Q_CLASSINFO("qn.key.description_am", "description")

public:
    QString nid;
    QString appVersion;
    QString description_am;
    QString url;
    QString versionStatus;
    QString updateTime; // milliseconds since 1970
    QString createTime;
    QString versionTitle;

    bool operator==(const AMPrivacyPolicyModel &) const = default;

    static AMPrivacyPolicyModel fromMap(const QVariantMap &values);
    // Elements that are not objects are skipped.
    static QList<AMPrivacyPolicyModel> listFromVariant(const QVariantList &list);
};
Q_DECLARE_METATYPE(AMPrivacyPolicyModel)
