#pragma once
// One row of a settlement module. Module rows derive from it (Q_GADGET inheritance) and add
// their own fields; the row's stored cellHeight is its exact height in the module's table.
// Value; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECSettlementBaseSubModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(QString cellClassName MEMBER cellClassName)
    Q_PROPERTY(int maxLength MEMBER maxLength)

public:
    QString title;
    QString content;
    // Hint of an input row.
    QString placeholder;
    // Class of the cell showing the row; also its reuse identifier.
    QString cellClassName;
    // Longest input an input row accepts.
    int maxLength = 50;

    bool operator==(const ECSettlementBaseSubModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementBaseSubModel)
