#pragma once
// A recharge activity that applies to the confirm order: its name and its award details, with
// the one line the page shows (worked out on every read). Value type, any thread.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

struct ECRechargeActivityInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantList activityDetailList MEMBER activityDetailList)
    Q_PROPERTY(QString activityDetailDesc READ activityDetailDesc WRITE setActivityDetailDesc)

public:
    QString name;
    // Plain objects, each with the text "awardDetailInfo".
    QVariantList activityDetailList;

    // Each entry's "awardDetailInfo" followed by "； ", last entry first; empty without entries.
    QString activityDetailDesc() const;
    void setActivityDetailDesc(const QString &) {}

    bool operator==(const ECRechargeActivityInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECRechargeActivityInfoModel)
