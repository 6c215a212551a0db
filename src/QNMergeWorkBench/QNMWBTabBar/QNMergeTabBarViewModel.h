#pragma once
// The tabs of the merged workbench's tab bar, in bar order. The order is fixed: mini programs
// switch tabs by these indexes. Stateless; any thread.

#include "QNBaseViewModel.h"
#include "QNMergeTabBarModel.h"

#include <QList>
#include <QString>

inline const QString kMWBControllerTitle = QStringLiteral("工作台");
inline const QString kMWBApplyControllerTitle = QStringLiteral("应用");
inline const QString kMWBIMControllerTitle = QStringLiteral("客服");
inline const QString kMWBProfileControllerTitle = QStringLiteral("我的");

class QNMergeTabBarViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    enum TabIndex : int { Workbench = 0, Apply = 1, CustomerService = 2, Profile = 3 };

    using QNBaseViewModel::QNBaseViewModel;

    // The four tabs: workbench, apps, customer service, mine.
    const QList<QNMergeTabBarModel> deployTabs() const;
};
