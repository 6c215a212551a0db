#pragma once
// One sale attribute of a goods category (colour, size ...) with its values in display order.
// The sale-attributes page keeps these in shared records (one per row, so the row and the view
// model see the same choice); the chosen attributes travel on as value copies holding only their
// chosen values, and go to the server in the mapper's JSON form. Any thread.

#include "ECGSSpecificationsValueModel.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECGSSpecificationsModel : QNBaseModel
{
    Q_GADGET
    // The server names the id "attributeId" in one answer and "attrId" in another.
    Q_CLASSINFO("qn.key.attributeId", "attributeId|attrId")
    Q_PROPERTY(qint64 attributeId MEMBER attributeId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 isRequired MEMBER isRequired)
    Q_PROPERTY(qint64 isCustomDefined MEMBER isCustomDefined)
    Q_PROPERTY(qint64 isMulti MEMBER isMulti)
    Q_PROPERTY(QList<ECGSSpecificationsValueModel> attrValueList MEMBER attrValueList)
    Q_PROPERTY(bool showMore MEMBER showMore)

public:
    qint64 attributeId = 0;
    QString name;
    // Server flags carried through unchanged.
    qint64 isRequired = 0;
    // Nonzero when the merchant created the attribute: only such attributes can be deleted.
    qint64 isCustomDefined = 0;
    qint64 isMulti = 0;
    // The values in display order.
    QList<ECGSSpecificationsValueModel> attrValueList;
    // Page state: all values shown rather than folded.
    bool showMore = false;

    // Filled from one attribute object of the server (values mapped too); wrong kinds keep
    // the defaults.
    static ECGSSpecificationsModel fromJson(const QJsonObject &json);
    // The form sent to the server as a chosen sale attribute: every field under its own name,
    // "cellHeight" included, the values as a list of value objects.
    QJsonObject toJson() const;

    bool operator==(const ECGSSpecificationsModel &) const = default;
};
Q_DECLARE_METATYPE(ECGSSpecificationsModel)

using ECGSSpecificationsModelPtr = std::shared_ptr<ECGSSpecificationsModel>;
