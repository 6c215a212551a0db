#pragma once
// The conditions of one task-list request, sent as its "queryParameter" object. Optional
// conditions are null variants and are left out of the JSON; the creation-time range is always
// written. Built by the centre for each tab and for the search page, which then changes its
// own copy.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

struct ECTaskRecordQueryParameterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QVariant taskType MEMBER taskType)
    Q_PROPERTY(QVariant bizType MEMBER bizType)
    Q_PROPERTY(QVariant taskStatus MEMBER taskStatus)
    Q_PROPERTY(QVariant taskResult MEMBER taskResult)
    Q_PROPERTY(qint64 taskCreateStartTime MEMBER taskCreateStartTime)
    Q_PROPERTY(qint64 taskCreateEndTime MEMBER taskCreateEndTime)
    Q_PROPERTY(QVariant search MEMBER search)
    Q_PROPERTY(QVariant searchType MEMBER searchType)

public:
    QVariant taskType;   // number, optional
    QVariant bizType;    // number
    QVariant taskStatus; // number, optional
    QVariant taskResult; // number, optional
    qint64 taskCreateStartTime = 0; // ms since 1970
    qint64 taskCreateEndTime = 0;   // ms since 1970
    QVariant search;     // text, optional
    QVariant searchType; // number, optional (1: by operating account)

    // The request's JSON object: conditions without a value are left out.
    QJsonObject modelToJSONObject() const;

    bool operator==(const ECTaskRecordQueryParameterModel &) const = default;
};
