#pragma once
// The tabs of a revisit task's customers page, built on the device: "待访客户" (status 0) and
// "已访客户" (status 1). Asks nothing of the server; reports asynchronously. Main thread.

#include "ECGuideTaskCustomerPageModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>

#include <functional>

class ECGuideTaskCustomerPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
public:
    Q_INVOKABLE explicit ECGuideTaskCustomerPageViewModel(QObject *parent = nullptr);

    QString cyclicQuestId;
    QList<ECGuideTaskCustomerPageModel> tabList;

    void loadTabsWithSuccess(std::function<void()> success);
};
