#pragma once
// One option of a multi-level custom field's tree, as the option list answers it; also the
// start record of a tree's first level (ID = the level's parent, optionBaseId = the tree).
// Value; any thread.

#include "QNBaseModel.h"
#include "QNModelMapper.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

struct ECCustomFieldPageListModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(qint64 level MEMBER level)
    Q_PROPERTY(qint64 optionBaseId MEMBER optionBaseId)
    Q_PROPERTY(QString optionName MEMBER optionName)

public:
    qint64 ID = 0;
    qint64 level = 0;
    qint64 optionBaseId = 0;
    QString optionName;

    // The record as a chosen path keeps it: {"id", "level", "optionBaseId", "optionName"}.
    QVariantMap toVariantMap() const
    {
        return {{QStringLiteral("id"), ID},
                {QStringLiteral("level"), level},
                {QStringLiteral("optionBaseId"), optionBaseId},
                {QStringLiteral("optionName"), optionName}};
    }
    // A chosen path back from its kept form (records or maps); anything else is skipped.
    static QList<ECCustomFieldPageListModel> listFromVariant(const QVariant &value);
    static QVariantList variantList(const QList<ECCustomFieldPageListModel> &list)
    {
        QVariantList out;
        for (const ECCustomFieldPageListModel &item : list)
            out.append(item.toVariantMap());
        return out;
    }

    bool operator==(const ECCustomFieldPageListModel &) const = default;
};

Q_DECLARE_METATYPE(ECCustomFieldPageListModel)

inline QList<ECCustomFieldPageListModel> ECCustomFieldPageListModel::listFromVariant(const QVariant &value)
{
    QList<ECCustomFieldPageListModel> list;
    for (const QVariant &item : value.toList()) {
        if (item.metaType() == QMetaType::fromType<ECCustomFieldPageListModel>())
            list.append(item.value<ECCustomFieldPageListModel>());
        else if (item.metaType().id() == QMetaType::QVariantMap)
            list.append(QNModelMapper::map<ECCustomFieldPageListModel>(item.toMap()));
    }
    return list;
}
