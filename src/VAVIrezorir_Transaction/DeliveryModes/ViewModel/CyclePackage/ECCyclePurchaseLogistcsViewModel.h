#pragma once
// What the cycle-purchase package page ("包裹管理") decides without widgets: the period picker's
// items, which package is in trouble (its tab badge and the tab opened for the order detail's
// logistics notice) and the tab a load opens on. Made for the page (viewModelWithVC). Main thread.

#include "ECFiliterModel.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QStringList>

class ECCyclePurchaseLogistcsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECCyclePurchaseLogistcsViewModel(QObject *parent = nullptr);

    // One item per title, in order; only the one at `selectedIndex` is marked.
    QList<ECFiliterModel> getFiliterModelWithArray(const QStringList &titles, qint64 selectedIndex) const;

    // A city package (delivery method 3 or 4) is in trouble in logistics states 5, 6 and 40, any
    // other package in 2 and 7.
    static bool isExceptionPackage(const ECOrderBeatchLogisticsOrderModel &package);

    // The tab a load opens: the first package in trouble when `showErrorType` asks for it (the
    // flag is then cleared), else the current period. The opener's period index may be -1 or
    // beyond the periods the order has: it is brought into the tabs (-1 with no tabs).
    static int openingTab(const QList<ECOrderBeatchLogisticsOrderModel> &packages, qint64 currentCycleNum,
                          bool &showErrorType);
};
