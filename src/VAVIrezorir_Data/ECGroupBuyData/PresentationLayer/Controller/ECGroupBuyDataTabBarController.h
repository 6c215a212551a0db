#pragma once
// The group leader's data area: a tab bar of the rewards ("奖励"), customers ("客户") and goods
// ("商品") pages, each in its own navigation stack whose back item leaves the whole area. Its own
// stack's bar stays hidden while it is on top, so only the open tab's bar shows. Opened by name
// by the data router ("DataTabVC"); it takes no parameters. GUI thread; owns its tabs.

#include "ECStoreContext.h"
#include "QNTabBarViewController.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

class ECGroupBuyAwardController;
class ECGroupBuyCustomsController;
class ECGroupBuyGoodsController;

class ECGroupBuyDataTabBarController : public QNTabBarViewController
{
    Q_OBJECT
public:
    struct Args
    {
        // The store the leader works for, read where the area is entered.
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGroupBuyDataTabBarController(QWidget *parent = nullptr);
    ~ECGroupBuyDataTabBarController() override;

    ECGroupBuyAwardController *awardController() const { return m_award; }
    ECGroupBuyCustomsController *customsController() const { return m_customs; }
    ECGroupBuyGoodsController *goodsController() const { return m_goods; }
    const ECStoreContext &store() const { return m_store; }

    void addSubAllChildVcs();
    // Gives `page` the back item that pops the tab bar from the stack holding it.
    void addNavBack(QWidget *page);

protected:
    void addAllChildVcs() override;

private:
    ECStoreContext m_store;
    ECGroupBuyAwardController *m_award = nullptr;
    ECGroupBuyCustomsController *m_customs = nullptr;
    ECGroupBuyGoodsController *m_goods = nullptr;
};
