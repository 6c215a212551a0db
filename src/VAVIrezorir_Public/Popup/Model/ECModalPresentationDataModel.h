#pragma once
// What the bottom list pop-up shows: one model per row, the row cell's class name (also its
// reuse identifier) and the height of every row. A plain holder.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECModalPresentationDataModel
{
    QList<std::shared_ptr<QNBaseModel>> dataSource;
    QString cellClassName;
    double cellHeight = 0;
};
