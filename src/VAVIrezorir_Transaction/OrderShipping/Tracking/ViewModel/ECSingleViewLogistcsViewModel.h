#pragma once
// The rows of the single package trace page: the package's own rows, then the order's receiver
// rows with a full-width colon after each key, one separator between the two groups. The rows
// are the answer's own objects, changed in place. Main thread.

#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"

#include <QList>

class ECSingleViewLogistcsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSingleViewLogistcsViewModel(QObject *parent = nullptr);

    QList<QNCommonCellModelPtr> keyValues;

    // Rebuilds keyValues from the order's rows and the package's rows.
    void mergeReceiveKeyValue(const QList<QNCommonCellModelPtr> &receiveKeyValue,
                              const QList<QNCommonCellModelPtr> &shipperKeyValue);
};
