/*
 * Merges two row groups into one list, skipping null pointers and editing the shared row objects
 * through those pointers, so the colon and the line flag show wherever else the same rows are
 * held.
 */
#include "ECSingleViewLogistcsViewModel.h"

namespace {
const QString kSingleTraceColon = QStringLiteral("：");
} // namespace

ECSingleViewLogistcsViewModel::ECSingleViewLogistcsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSingleViewLogistcsViewModel::mergeReceiveKeyValue(const QList<QNCommonCellModelPtr> &receiveKeyValue,
                                                         const QList<QNCommonCellModelPtr> &shipperKeyValue)
{
    // Emptied before the arguments are read, so neither argument may be keyValues itself.
    keyValues.clear();
    QList<QNCommonCellModelPtr> package;
    for (const QNCommonCellModelPtr &row : shipperKeyValue) {
        if (!row)
            continue;
        row->showUnderLine = false;
        package.append(row);
    }
    QList<QNCommonCellModelPtr> order;
    for (const QNCommonCellModelPtr &row : receiveKeyValue) {
        if (!row)
            continue;
        // The rows are the answer's objects: merging them twice must not add a second colon.
        if (!row->key().endsWith(kSingleTraceColon))
            row->setKey(row->key() + kSingleTraceColon);
        row->showUnderLine = false;
        order.append(row);
    }
    // With either group empty there is nothing to part, so no line is set.
    if (!order.isEmpty() && !package.isEmpty())
        package.last()->showUnderLine = true;
    keyValues << package << order;
}

#include "moc_ECSingleViewLogistcsViewModel.cpp"
