#pragma once
// The activity list "活动列表": three tabs of the community's activities, "进行中" (230), "未开始"
// (100) and "已结束" (300), each a paged list that loads when first shown. Opened by class name
// through the router's "BuyActivityVC"; the store it works for is read once there. Owns its tab
// lists. GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class ECGroupBuyActivityList;

class ECGroupBuyActivityHomeList : public QNBasePageController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStoreContext store;
    };

    Q_INVOKABLE explicit ECGroupBuyActivityHomeList(QWidget *parent = nullptr);
    ~ECGroupBuyActivityHomeList() override;

    void setArgs(const Args &args);
    // The router's parameters carry nothing the page takes; the store is the app's now.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    ECGroupBuyActivityList *ongoing();
    ECGroupBuyActivityList *ungoing();
    ECGroupBuyActivityList *hasended();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    ECStoreContext m_store;
    ECGroupBuyActivityList *m_ongoing = nullptr;
    ECGroupBuyActivityList *m_ungoing = nullptr;
    ECGroupBuyActivityList *m_hasended = nullptr;
};
