#pragma once
// "导购任务": the guide's maintenance tasks in two tabs, "客户回访" (revisit tasks) first and
// "营销任务" (marketing tasks), each list made by class name and told its search placeholder and
// list type; a bar button opens the guide task statistics through the mediator. Owns its tab
// pages. GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "QNBasePageController.h"
#include <optional>

#include <QList>
#include <QPointer>
#include <QStringList>

#include "QNBarButtonItem.h"

class ECCustomerMaintenanceContainer : public QNBasePageController
{
    Q_OBJECT
public:
    // Reached by name: the store of the moment, handed on to the pages opened from here.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCustomerMaintenanceContainer(QWidget *parent = nullptr);
    ~ECCustomerMaintenanceContainer() override;

    QStringList titleArray;
    QList<QWidget *> subViewControllerArray;

    void loadBaseData();
    void reloadStatisticalBarItem();
    void pushToTaskStatisticalVC();
    QNBarButtonItem *statisticalItem() const { return m_statisticalItem; }

protected:
    void loadData() override;
    QStringList pageTitles() override { return titleArray; }
    QList<QWidget *> pageSubControllers() override { return subViewControllerArray; }

private:
    bool m_built = false;
    QPointer<QNBarButtonItem> m_statisticalItem;
    ECStoreContext m_store;
};
