#pragma once
// The store search "搜索门店" of one product's stock: a search bar ("请输入门店名称", no empty
// searches) above the results; the bar's search hands the text, as typed, to the results. Pushed
// by class name with "singleProductId", set before the view loads and handed to the results
// then. GUI thread; owns its results list as a child page.

#include "ECInventorySearchPage.h"
#include "ECStoreContext.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECInventorySearchDetailController;

class ECInventoryStoreSearchController : public ECInventorySearchPage
{
    Q_OBJECT
    Q_PROPERTY(qint64 singleProductId READ singleProductId WRITE setSingleProductId)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> singleProductId;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECInventoryStoreSearchController(QWidget *parent = nullptr);
    ~ECInventoryStoreSearchController() override;

    qint64 singleProductId() const { return m_singleProductId; }
    void setSingleProductId(qint64 singleProductId) { m_singleProductId = singleProductId; }

    ECInventorySearchDetailController *listViewController();

protected:
    void viewDidLoad() override;
    void searchFor(const QString &text) override;

private:
    qint64 m_singleProductId = 0;
    QPointer<ECInventorySearchDetailController> m_listViewController;
};
