#pragma once
// The custom-made fields of an after-sale goods line. The server sends them as one JSON text
// ("cloudCustom": a list of {"name", "value", "img"}); writing it builds one key/value row per
// field (a picture row where "img" is set) and the one-line text of all values joined with "/".
// The raw text is not kept. A value filled by the model mapper; main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QList>
#include <QString>

struct ECRightsCustomFieldVoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cloudCustom READ cloudCustom WRITE setCloudCustom)

public:
    const QString &cloudCustom() const { return m_cloudCustom; }
    // Empty (null-like) text leaves both reads as they were; text that is no JSON list of
    // objects gives an empty text and no rows.
    void setCloudCustom(const QString &raw);
    void opSKuNameStr(const QString &raw);

    // One row per field, for the custom-made pop-up; not mapped.
    QList<QNCommonCellModelPtr> cloudCustomKeyValues;

    bool operator==(const ECRightsCustomFieldVoModel &) const = default;

private:
    QString m_cloudCustom;
};
