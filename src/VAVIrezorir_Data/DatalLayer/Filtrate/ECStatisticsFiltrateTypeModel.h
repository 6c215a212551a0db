#pragma once
// One statistics filter group of the filter sheet ("filterList" of "ec/data/querySelectionPage"):
// its title, the request key of its options, the options and the chosen one. The chosen option
// lives here, so the choice persists between openings of the sheet. Main thread.

#include "ECStatisticsFiltrateTypeItemModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECStatisticsFiltrateTypeModel;
using ECStatisticsFiltrateTypeModelPtr = std::shared_ptr<ECStatisticsFiltrateTypeModel>;

struct ECStatisticsFiltrateTypeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString filterName MEMBER filterName)
    Q_PROPERTY(qint64 filterSort MEMBER filterSort)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)

public:
    QString filterName;
    qint64 filterSort = 0;
    qint64 filterType = 0;
    // Request key of the group; copied into the chosen option's requestKey on collection.
    QString fieldName;
    // The options in display order; assign through setFilterValueList.
    QList<ECStatisticsFiltrateTypeItemModelPtr> filterValueList;
    // Always one of filterValueList's objects (null while the list is empty).
    ECStatisticsFiltrateTypeItemModelPtr selectItem;

    // Stores the list; a non-empty list chooses its first option; then measures the row.
    void setFilterValueList(const QList<ECStatisticsFiltrateTypeItemModelPtr> &list);
    // Rows of three chips, 45 a row; only while the height is still unmeasured (-1).
    void loadDataHeight();

    // Never null; anything but an object gives an empty group. Options that are not objects
    // are skipped.
    static ECStatisticsFiltrateTypeModelPtr modelWithJson(const QJsonValue &json);
    // The groups of a JSON array in order; anything but an array gives none.
    static QList<ECStatisticsFiltrateTypeModelPtr> modelsWithJson(const QJsonValue &array);
};
