#pragma once
// The material filter's definitions as the server sends them: the sections of
// "VAVIrezorir.guide.queryActivityTypeAndTime" with their values, and the material-group rows of
// "VAVIrezorir.guide.queryFeatureArticleTypeAndTime". Values and rows are shared pointers: the
// filter panel marks them chosen in place (isChoosed). Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// One value of a filter section; `value` is its identity when values are compared.
struct ECMateFilterItemValueInfoModel;
using ECMateFilterItemValueInfoModelPtr = std::shared_ptr<ECMateFilterItemValueInfoModel>;

struct ECMateFilterItemValueInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(bool isChoosed MEMBER isChoosed)

public:
    QString name;
    QString value;
    bool isChoosed = false;
};

// One filter section: single choice unless isMultSelected is non-zero. A section without a
// field name never contributes to the filter list.
struct ECMateFilterItemModel;
using ECMateFilterItemModelPtr = std::shared_ptr<ECMateFilterItemModel>;

struct ECMateFilterItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 isMultSelected MEMBER isMultSelected)
    Q_PROPERTY(qint64 filterType MEMBER filterType)
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QString filterName MEMBER filterName)

public:
    qint64 isMultSelected = 0;
    qint64 filterType = 0; // carried as the server gives it
    QString fieldName;
    QString filterName;
    QList<ECMateFilterItemValueInfoModelPtr> filterValueList;
};

// One material-group row; its id goes into the filter list as decimal text.
struct ECMateFilterCellValueInfoModel;
using ECMateFilterCellValueInfoModelPtr = std::shared_ptr<ECMateFilterCellValueInfoModel>;

struct ECMateFilterCellValueInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 valueID MEMBER valueID)
    Q_PROPERTY(bool isChoosed MEMBER isChoosed)
    Q_CLASSINFO("qn.key.valueID", "id")

public:
    QString name;
    qint64 valueID = 0;
    bool isChoosed = false;

    QString valueText() const { return QString::number(valueID); }
};

// The data of both answers: the sections, or one page of material-group rows.
struct ECMateFilterModel;
using ECMateFilterModelPtr = std::shared_ptr<ECMateFilterModel>;

struct ECMateFilterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECMateFilterItemModelPtr> filterList;
    QList<ECMateFilterCellValueInfoModelPtr> pageList;
    qint64 totalCount = 0;

    // Anything but an object gives an empty record; list elements that are not objects are
    // skipped.
    static ECMateFilterModelPtr modelWithJson(const QJsonValue &data);
};
