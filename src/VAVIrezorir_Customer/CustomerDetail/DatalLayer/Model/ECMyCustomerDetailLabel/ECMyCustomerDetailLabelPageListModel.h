#pragma once
// One tag a customer carries, as a row of the detail's tags tab: the tag and, for an attribute
// tag, the value chosen for this customer (`attrInfo`; absent or with attrId 0 for a plain tag).
// `attrInfoList` is carried as sent and not shown. A value, held by shared pointer as a row of
// the tab's list; main thread.

#include "ECMyCustomerTagAttrInfoListModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECMyCustomerDetailLabelPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 tagId MEMBER tagId)
    Q_PROPERTY(QString tagName MEMBER tagName)
    Q_PROPERTY(ECMyCustomerTagAttrInfoListModel attrInfo MEMBER attrInfo)
    Q_PROPERTY(QList<ECMyCustomerTagAttrInfoListModel> attrInfoList MEMBER attrInfoList)

public:
    qint64 tagId = 0;
    QString tagName;
    ECMyCustomerTagAttrInfoListModel attrInfo;
    QList<ECMyCustomerTagAttrInfoListModel> attrInfoList;

    bool operator==(const ECMyCustomerDetailLabelPageListModel &) const = default;

    // The row's title: the name, followed by ":" when the row carries a value (attrId not 0).
    QString title() const;
    // The value's text, empty for a plain tag.
    QString detail() const;
};

using ECMyCustomerDetailLabelRow = std::shared_ptr<ECMyCustomerDetailLabelPageListModel>;
