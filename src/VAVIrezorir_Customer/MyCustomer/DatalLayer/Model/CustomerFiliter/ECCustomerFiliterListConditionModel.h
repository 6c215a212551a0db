#pragma once
// One customer filter condition (a section of the filter page) or one option of a condition, as
// the conditions file and the server's option lists write them, with the choice state the filter
// keeps on it. The same record carries the options of the sub-pages (membership levels, customer
// tags, the tags of the tag system 2.0 with their values). Options are shared by pointer: the
// condition's `subInfo`, the sub-pages' lists and the hand-backs name the same objects, so a mark
// set on a sub-page is seen by the filter page. Main thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECCustomerFiliterListConditionModel;
using ECCustomerFiliterConditionPtr = std::shared_ptr<ECCustomerFiliterListConditionModel>;
using ECCustomerFiliterConditions = QList<ECCustomerFiliterConditionPtr>;

struct ECCustomerFiliterListConditionModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(quint64 style MEMBER style)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool hasSub MEMBER hasSub)
    Q_PROPERTY(quint64 fieldFlag MEMBER fieldFlag)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString subTitle MEMBER subTitle)
    Q_PROPERTY(QString placeholder MEMBER placeholder)
    Q_PROPERTY(qint64 start MEMBER start)
    Q_PROPERTY(qint64 end MEMBER end)
    Q_PROPERTY(qint64 lastSelectedItemIndex MEMBER lastSelectedItemIndex)
    Q_PROPERTY(QString leftPlaceholder MEMBER leftPlaceholder)
    Q_PROPERTY(QString rightPlaceholder MEMBER rightPlaceholder)
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(qint64 itemID MEMBER itemID)
    Q_PROPERTY(QString leftText MEMBER leftText)
    Q_PROPERTY(QString rightText MEMBER rightText)
    Q_PROPERTY(qint64 tagId MEMBER tagId)
    Q_PROPERTY(QString tagName MEMBER tagName)
    Q_PROPERTY(quint64 type MEMBER type)
    Q_PROPERTY(quint64 tagType MEMBER tagType)
    Q_PROPERTY(QString tagValueStr MEMBER tagValueStr)
    Q_PROPERTY(qint64 attrId MEMBER attrId)
    Q_CLASSINFO("qn.key.itemID", "id")

public:
    // Header kinds (`style`) and row kinds (`type`) of a condition.
    static constexpr quint64 RightArrowStyle = 1;
    static constexpr quint64 FoldableStyle = 3;
    static constexpr quint64 DateRangeType = 1;
    static constexpr quint64 OwnSubPageType = 3;
    static constexpr quint64 RangeInputType = 4;
    // The option that stands for every choice of a server list.
    static constexpr qint64 AllItemId = -1;

    quint64 style = 0;
    QString title;
    ECCustomerFiliterConditions subInfo; // from "subInfo", else "tagAttrValues"
    bool hasSub = false;
    quint64 fieldFlag = 0;
    QString text;
    bool isSelected = false;
    QString subTitle;
    QString placeholder;
    qint64 start = 0;
    qint64 end = 0;
    qint64 lastSelectedItemIndex = 0;
    QString leftPlaceholder;
    QString rightPlaceholder;
    qint64 itemId = 0;
    qint64 itemID = 0;
    QString leftText;
    QString rightText;
    qint64 tagId = 0;
    QString tagName;
    quint64 type = 0;
    quint64 tagType = 0;
    QString tagValueStr;
    qint64 attrId = 0;

    // The chip's label: a tag attribute (attrId above 0) shows `text`, anything else `title`.
    QString chipTitle() const { return attrId > 0 ? text : title; }

    // One record with its options, mapped leniently; a value that is no object gives a record
    // of defaults.
    static ECCustomerFiliterConditionPtr fromJson(const QJsonObject &json);
    // The objects of a JSON list, in order; elements that are no object are skipped, anything
    // but a list gives none.
    static ECCustomerFiliterConditions listFromJson(const QJsonValue &list);
    // A copy of the record and of its options, all the way down: the filter keeps one to put
    // the choices back when the page is left without a confirm.
    static ECCustomerFiliterConditionPtr deepCopy(const ECCustomerFiliterConditionPtr &model);
    static ECCustomerFiliterConditions deepCopy(const ECCustomerFiliterConditions &models);
};
