#pragma once
// One tag of a tag list (an element of `pageList`), with the page state the tag pages keep on
// it: whether it is chosen, the values chosen through its `tagAttrValues` and the text entered
// for a text tag. Shared by pointer: the library list, the search list, the chosen list and the
// cloud hold the same record, so a choice made anywhere shows everywhere. Main thread.

#include "ECCTagsAttrValueModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECCTagsPageListModel;
using ECCTagsPageListModelPtr = std::shared_ptr<ECCTagsPageListModel>;
using ECCTagsPageListModelList = QList<ECCTagsPageListModelPtr>;

struct ECCTagsPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 tagId MEMBER tagId)
    Q_PROPERTY(QString tagName MEMBER tagName)
    Q_PROPERTY(bool hasSub MEMBER hasSub)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString textColor MEMBER textColor)
    Q_PROPERTY(QString borderColor MEMBER borderColor)
    Q_PROPERTY(QString backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QJsonArray tagAttrValues READ tagAttrValuesJson WRITE setTagAttrValuesJson)
    Q_PROPERTY(QString textTagContent MEMBER textTagContent)

public:
    // Tag kinds (`type`).
    static constexpr qint64 TypeMultipleValues = 1; // attribute tag taking any number of values
    static constexpr qint64 TypeSingleValue = 2;    // attribute tag taking one value
    static constexpr qint64 TypeText = 3;           // free text of at most TextTagMaxLength
    static constexpr int TextTagMaxLength = 15;

    qint64 tagId = 0;
    QString tagName;
    bool hasSub = false;
    bool isSelected = false;
    qint64 type = 0;
    QString textColor;
    QString borderColor;
    QString backgroundColor;
    ECCTagsAttrValueModelList tagAttrValues;
    QString textTagContent;

    // Kind 1 or 2: its value is chosen among `tagAttrValues`.
    bool isAttributeTag() const { return type == TypeMultipleValues || type == TypeSingleValue; }
    bool isTextTag() const { return type == TypeText; }

    QJsonArray tagAttrValuesJson() const { return ECCTagsAttrValueModel::toJsonArray(tagAttrValues); }
    void setTagAttrValuesJson(const QJsonArray &array) { tagAttrValues = ECCTagsAttrValueModel::listFromJson(array); }

    static ECCTagsPageListModelPtr fromJson(const QJsonObject &json);
    // Elements that are not objects are skipped.
    static ECCTagsPageListModelList listFromJson(const QJsonArray &array);
    static QJsonArray toJsonArray(const ECCTagsPageListModelList &tags);
};
