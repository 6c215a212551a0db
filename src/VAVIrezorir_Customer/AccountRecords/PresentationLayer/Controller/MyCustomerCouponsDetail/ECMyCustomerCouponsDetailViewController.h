#pragma once
// The page "优惠券" of one customer: the coupons not yet used, used and expired, one paged list
// per tab ("未使用", "已使用", "已过期"), each made when first needed and kept with the page.
// Opened by class name with "queryWid" (its only declared parameter), which it hands to the
// three lists. GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMyCustomerCouponsDetailListViewController;

class ECMyCustomerCouponsDetailViewController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECMyCustomerCouponsDetailViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerCouponsDetailViewController(QWidget *parent = nullptr);

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);

    ECMyCustomerCouponsDetailListViewController *unUseVC();
    ECMyCustomerCouponsDetailListViewController *usedVC();
    ECMyCustomerCouponsDetailListViewController *expiredVC();

protected:
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    ECMyCustomerCouponsDetailListViewController *listFor(QPointer<ECMyCustomerCouponsDetailListViewController> &list,
                                                         quint64 status);

    qint64 m_queryWid = 0;
    QPointer<ECMyCustomerCouponsDetailListViewController> m_unUseVC;
    QPointer<ECMyCustomerCouponsDetailListViewController> m_usedVC;
    QPointer<ECMyCustomerCouponsDetailListViewController> m_expiredVC;
    ECStoreContext m_store; // handed in the Args
};
