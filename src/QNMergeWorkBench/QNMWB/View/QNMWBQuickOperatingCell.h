#pragma once
// The quick-operation card: up to five entries in one line under the blue header band.
// GUI thread.

#include "QNMWBCell.h"

class QNMWBQuickOperatingCell : public QNMWBCell
{
    Q_OBJECT
public:
    QNMWBQuickOperatingCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model, QWidget *parent = nullptr);

    QWidget *cellForItemWithIndexPath(int item, QWidget *collectionView) override;
};
