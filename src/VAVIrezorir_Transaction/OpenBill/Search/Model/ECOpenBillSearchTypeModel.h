#pragma once
// One search type of the counter's goods search: its title in the picker, the code the goods
// search sends as "searchType" and the input's placeholder. Plain value.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECOpenBillSearchTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString placeholder MEMBER placeholder)

public:
    QString title;
    qint64 type = 0;
    QString placeholder;

    static ECOpenBillSearchTypeModel initModelWithTitle(const QString &title, qint64 type, const QString &placeholder)
    {
        ECOpenBillSearchTypeModel model;
        model.title = title;
        model.type = type;
        model.placeholder = placeholder;
        return model;
    }

    bool operator==(const ECOpenBillSearchTypeModel &) const = default;
};
