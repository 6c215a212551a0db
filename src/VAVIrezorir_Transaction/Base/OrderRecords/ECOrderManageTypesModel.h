#pragma once
// The server's definition of a list's tabs and filter groups (the data of
// "ec/basicMsg/orderFilter", and the after-sale list's answer of the same shape), plus the user's
// picks, which live inside the filter groups. Groups and choices are shared objects: the filter
// page writes picks into the very groups the list reads at its next load, and a choice is picked
// when its group's selectItems holds that same object (two equal choices are still two). A new
// answer brings new objects, so it forgets every pick. Main thread.

#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// One entry of a one-choice row (for the order tabs: a tab, whose value is the status filter).
struct ECOrderTypesItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString permissionCode MEMBER permissionCode)

public:
    QString name;
    QVariant value; // a JSON scalar; invalid when absent
    QString permissionCode; // empty: no guard

    bool operator==(const ECOrderTypesItemModel &) const = default;
};

// A one-choice row such as the tabs.
struct ECOrderTypesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString filterName MEMBER filterName)
    Q_PROPERTY(qint64 filterSort MEMBER filterSort)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QList<ECOrderTypesItemModel> filterValueList MEMBER filterValueList)

public:
    QString filterName;
    qint64 filterSort = 0;
    qint64 filterType = 0;
    QString fieldName;
    QList<ECOrderTypesItemModel> filterValueList;

    bool operator==(const ECOrderTypesModel &) const = default;
};

// One choice of a filter group.
struct ECOrderFiltrateTypeItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant value READ value WRITE setValue)
    Q_PROPERTY(QVariantList valueArray MEMBER valueArray)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(bool isUnlimited MEMBER isUnlimited)
    Q_PROPERTY(bool isSelect MEMBER isSelect)

public:
    QString name;
    QVariantList valueArray; // the values, when the server sent a list
    qint64 type = 0;
    bool isUnlimited = false;
    bool isSelect = false; // the server's; picks live in the group's selectItems

    QVariant value() const { return m_value; }
    // A list goes to valueArray and leaves value as it was; anything else is the value.
    void setValue(const QVariant &value);
    // What the choice contributes to its group's query values: the list, else the one value.
    QVariantList queryValues() const;

    bool operator==(const ECOrderFiltrateTypeItemModel &) const = default;

private:
    QVariant m_value;
};
using ECOrderFiltrateTypeItemModelPtr = std::shared_ptr<ECOrderFiltrateTypeItemModel>;

// One filter group: every group is multiple-choice on the filter page, in the order sent.
struct ECOrderFiltrateTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString filterName MEMBER filterName)
    Q_PROPERTY(qint64 filterSort MEMBER filterSort)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QJsonArray filterValueList READ filterValueListJson WRITE setFilterValueListJson)

public:
    QString filterName;
    qint64 filterSort = 0;
    qint64 filterType = 0;
    QString fieldName; // the query key of the picked values
    // The picks, in the order they were made; the very objects of filterValueList.
    QList<ECOrderFiltrateTypeItemModelPtr> selectItems;

    const QList<ECOrderFiltrateTypeItemModelPtr> &filterValueList() const { return m_filterValueList; }
    // Stores the choices and computes the height of their grid.
    void setFilterValueList(const QList<ECOrderFiltrateTypeItemModelPtr> &items);
    // 45 per row of four choices.
    void loadDataHeight();
    bool isSelected(const ECOrderFiltrateTypeItemModelPtr &item) const { return selectItems.contains(item); }

    QJsonArray filterValueListJson() const;
    void setFilterValueListJson(const QJsonArray &items);

private:
    QList<ECOrderFiltrateTypeItemModelPtr> m_filterValueList;
};
using ECOrderFiltrateTypeModelPtr = std::shared_ptr<ECOrderFiltrateTypeModel>;
using ECOrderFiltrateTypeList = QList<ECOrderFiltrateTypeModelPtr>;

struct ECOrderManageTypesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECOrderTypesModel mainFilter MEMBER mainFilter)
    Q_PROPERTY(QJsonArray filterList READ filterListJson WRITE setFilterListJson)
    Q_PROPERTY(ECOrderTypesModel menuFilter MEMBER menuFilter)
    Q_PROPERTY(QJsonArray associatedFilters READ associatedFiltersJson WRITE setAssociatedFiltersJson)

public:
    ECOrderTypesModel mainFilter; // the list's tabs
    ECOrderFiltrateTypeList filterList;
    ECOrderTypesModel menuFilter; // the after-sale list's menu row
    // Filter groups per menu entry: each element as sent, with "filters" holding an
    // ECOrderFiltrateTypeList (read it with filtersOf).
    QList<QVariantMap> associatedFilters;

    static ECOrderFiltrateTypeList filtersOf(const QVariantMap &associated);
    static ECOrderFiltrateTypeList groupsFromJson(const QJsonArray &groups);

    QJsonArray filterListJson() const;
    void setFilterListJson(const QJsonArray &groups) { filterList = groupsFromJson(groups); }
    QJsonArray associatedFiltersJson() const;
    void setAssociatedFiltersJson(const QJsonArray &elements);
};
using ECOrderManageTypesModelPtr = std::shared_ptr<ECOrderManageTypesModel>;
Q_DECLARE_METATYPE(ECOrderFiltrateTypeList)
