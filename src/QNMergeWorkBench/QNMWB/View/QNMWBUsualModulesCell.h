#pragma once
// The common-function card: up to nine entries and the "全部" entry, five to a line.
// GUI thread.

#include "QNMWBCell.h"

class QNMWBUsualModulesCell : public QNMWBCell
{
    Q_OBJECT
public:
    QNMWBUsualModulesCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model, QWidget *parent = nullptr);

    QWidget *cellForItemWithIndexPath(int item, QWidget *collectionView) override;
};
