#pragma once
// One row of the answer to "ZODud.guideCustomer.addTagAttr": a text tag with the values the
// server created for the entered texts. `tagId` comes as text in this answer (a number
// everywhere else) and is sent back as it came. `listAttrId` follows `attrInfoList`: a non-empty
// value list sets it, and a row the server gave values but no ids derives them; a row without
// values has none (hasListAttrId() false), and its marking entry then carries no "listAttrId".
// Shared by pointer like the other tag records; main thread.

#include "ECCTagsAttrValueModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

struct ECCTextTagsResponseModel;
using ECCTextTagsResponseModelPtr = std::shared_ptr<ECCTextTagsResponseModel>;
using ECCTextTagsResponseModelList = QList<ECCTextTagsResponseModelPtr>;

struct ECCTextTagsResponseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString tagId MEMBER tagId)
    Q_PROPERTY(QString tagName MEMBER tagName)
    // Before attrInfoList: ids derived from the values win over ids sent beside them.
    Q_PROPERTY(QList<qint64> listAttrId READ listAttrId WRITE setListAttrId)
    Q_PROPERTY(QJsonArray attrInfoList READ attrInfoListJson WRITE setAttrInfoListJson)

public:
    QString tagId;
    QString tagName;

    const ECCTagsAttrValueModelList &attrInfoList() const { return m_attrInfoList; }
    void setAttrInfoList(const ECCTagsAttrValueModelList &values);

    // The ids of attrInfoList's values, in the same order (or as set); empty when there are none.
    QList<qint64> listAttrId() const;
    void setListAttrId(const QList<qint64> &ids) { m_listAttrId = ids; }
    bool hasListAttrId() const { return !listAttrId().isEmpty(); }

    QJsonArray attrInfoListJson() const { return ECCTagsAttrValueModel::toJsonArray(m_attrInfoList); }
    void setAttrInfoListJson(const QJsonArray &array) { setAttrInfoList(ECCTagsAttrValueModel::listFromJson(array)); }

    // The marking entry made from this row: {"tagId": text, "tagName", "listAttrId"} (the ids
    // only when the row has them).
    QVariantMap userTagInfo() const;

    static ECCTextTagsResponseModelPtr fromJson(const QJsonObject &json);
    // Elements that are not objects are skipped.
    static ECCTextTagsResponseModelList listFromJson(const QJsonArray &array);

private:
    ECCTagsAttrValueModelList m_attrInfoList;
    std::optional<QList<qint64>> m_listAttrId;
};
