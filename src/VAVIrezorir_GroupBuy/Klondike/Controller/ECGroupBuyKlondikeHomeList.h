#pragma once
// The solitaire list "接龙列表": five tabs of the leader's solitaires, "全部", "进行中", "待发货",
// "待收货" and "已收货", each a paged list that loads when first shown. Opened by class name
// through the router's "KlondikeVC", the workbench header (on its second tab, "selectIndex" 1)
// and the solitaire pushes; the store it works for is read once there. Owns its tab lists. GUI
// thread.

#include "ECGroupBuyPageArgs.h"
#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

class ECGroupBuyKlondikeList;

class ECGroupBuyKlondikeHomeList : public QNBasePageController
{
    Q_OBJECT
public:
    // The tab shown first (outside the tabs the first) and the store.
    using Args = ECGroupBuyKlondikeHomeListArgs;

    Q_INVOKABLE explicit ECGroupBuyKlondikeHomeList(QWidget *parent = nullptr);
    ~ECGroupBuyKlondikeHomeList() override;

    static ECGroupBuyKlondikeHomeList *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    ECGroupBuyKlondikeList *all();
    ECGroupBuyKlondikeList *ongoing();
    ECGroupBuyKlondikeList *unDeliverGoods();
    ECGroupBuyKlondikeList *unReceiveGoods();
    ECGroupBuyKlondikeList *receiveGoods();

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    ECGroupBuyKlondikeList *listOf(ECGroupBuyKlondikeList *&held, quint64 type);

    ECStoreContext m_store;
    int m_selectIndex = 0;
    ECGroupBuyKlondikeList *m_all = nullptr;
    ECGroupBuyKlondikeList *m_ongoing = nullptr;
    ECGroupBuyKlondikeList *m_unDeliverGoods = nullptr;
    ECGroupBuyKlondikeList *m_unReceiveGoods = nullptr;
    ECGroupBuyKlondikeList *m_receiveGoods = nullptr;
};
