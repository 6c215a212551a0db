#pragma once
// The options the performance order list can be narrowed by, as the server sends them beside
// the list's first page: performance categories ("业绩类型") and order sources ("订单来源"),
// each option with whether it is marked. A value: the filter sheet edits a copy and the list
// keeps the marks of the last confirmation. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

struct ECPerformanceOrderItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 code MEMBER code)
    Q_PROPERTY(bool isSeleter MEMBER isSeleter)

public:
    QString name;
    qint64 code = 0;
    bool isSeleter = false;

    bool operator==(const ECPerformanceOrderItemModel &) const = default;
};

struct ECPerformanceOrderFilterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECPerformanceOrderItemModel> orderSourceList MEMBER orderSourceList)
    Q_PROPERTY(QList<ECPerformanceOrderItemModel> categoryList MEMBER categoryList)

public:
    QList<ECPerformanceOrderItemModel> orderSourceList;
    QList<ECPerformanceOrderItemModel> categoryList;

    bool hasOptions() const { return !orderSourceList.isEmpty() || !categoryList.isEmpty(); }
    bool hasMarks() const;
    // The first marked option's code of each group: -1 for no order source, 0 for no category.
    qint64 markedOrderSource() const;
    qint64 markedCategory() const;

    static ECPerformanceOrderFilterModel modelWithJson(const QJsonValue &json);
};
