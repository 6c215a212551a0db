#pragma once
// One freight template of the store as the server sends it. Value record; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECGSFreightTemplateItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 calculateType MEMBER calculateType)
    Q_PROPERTY(qint64 templateId MEMBER templateId)
    Q_PROPERTY(bool isFree MEMBER isFree)
    Q_PROPERTY(QString templateName MEMBER templateName)

public:
    qint64 calculateType = 0; // carried as sent
    qint64 templateId = 0;    // sent as "freightTemplateId" / "cityFreightTemplateId"
    bool isFree = false;      // carried as sent
    QString templateName;     // shown on the create page's freight row

    bool operator==(const ECGSFreightTemplateItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECGSFreightTemplateItemModel)
