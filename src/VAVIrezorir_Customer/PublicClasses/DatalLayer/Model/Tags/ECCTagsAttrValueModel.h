#pragma once
// One value of an attribute tag (an element of a tag's `tagAttrValues`, or of a created text
// tag's `attrInfoList`). Shared by pointer: the tag, the value sheet and the marking body all
// read and write the one record, so a value chosen in the sheet is chosen on the tag. Main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECCTagsAttrValueModel;
using ECCTagsAttrValueModelPtr = std::shared_ptr<ECCTagsAttrValueModel>;
using ECCTagsAttrValueModelList = QList<ECCTagsAttrValueModelPtr>;

struct ECCTagsAttrValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 attrId MEMBER attrId)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    qint64 attrId = 0;
    QString text;
    bool isSelected = false;

    bool operator==(const ECCTagsAttrValueModel &) const = default;

    static ECCTagsAttrValueModelPtr fromJson(const QJsonObject &json);
    // Elements that are not objects are skipped.
    static ECCTagsAttrValueModelList listFromJson(const QJsonArray &array);
    static QJsonArray toJsonArray(const ECCTagsAttrValueModelList &values);
    // The ids of the chosen values, in value order.
    static QList<qint64> selectedAttrIds(const ECCTagsAttrValueModelList &values);
};
