#pragma once
// The page "我的客户" with two tabs: "客户" (the customer list inside its container, with the
// container's own sort, filter and search buttons) and "客群" (the customer groups). Opened by
// the router ("MyCustomer" with the whole dictionary; "CustomerMaintenance_Group" on the groups
// tab with {"selectIndex": 1}). Builds its two tab pages once. GUI thread.

#include "ECStoreContext.h"
#include "QNBasePageController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECMyCustomerContainerController;
class ECMyCustomerGroupContainerController;

class ECMyCustomerPageController : public QNBasePageController
{
    Q_OBJECT
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)
    // The tab shown first: 0 the customers, 1 the groups.
    Q_PROPERTY(qint64 selectIndex READ startIndex WRITE setStartIndex)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> customerListType;
        std::optional<qint64> selectIndex;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerPageController(QWidget *parent = nullptr);
    ~ECMyCustomerPageController() override;

    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 type) { m_customerListType = type; }
    qint64 startIndex() const { return m_startIndex; }
    void setStartIndex(qint64 index);
    // The titles and pages are given only while set; the page sets it before building its tabs.
    bool isSetParams = false;

    ECMyCustomerContainerController *customerContainer() const;
    ECMyCustomerGroupContainerController *groupContainer() const;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;

private:
    qint64 m_customerListType = 0;
    qint64 m_startIndex = 0;
    ECStoreContext m_store; // handed in the Args
};
