#pragma once
// "搜索商品" for new-retail goods: a search bar over the result list and a scan key in the
// navigation bar. A typed text (never an empty one) is searched as typed; a code read by the
// scan page comes back through setScanKey(). Opened without parameters from the goods manager's
// title view, or by the goods router with `aggregation` (the scan key then goes back to the
// aggregated scan page that opened it) and `scanCode` (searched as soon as the page is set up).
// GUI thread; owns its result list as a child page.

#include "QNBaseViewController.h"
#include "ECStoreContext.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsSearchListController;
class ECSearchBarView;

class ECNRGoodsSearchController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool aggregation MEMBER aggregation)
    Q_PROPERTY(QString scanCode MEMBER scanCode)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<bool> aggregation;
        std::optional<QString> scanCode;
        std::optional<ECStoreContext> store;
    };
    static ECNRGoodsSearchController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECNRGoodsSearchController(QWidget *parent = nullptr);
    ~ECNRGoodsSearchController() override;

    bool aggregation = false;
    QString scanCode;

    ECSearchBarView *searchBar() const { return m_searchBar; }
    QWidget *listView() const { return m_listView; }
    ECNRGoodsSearchListController *listViewController();

    // A read code: the result list searches for it; the page keeps no copy.
    Q_INVOKABLE void setScanKey(const QString &code);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    void initSearchBar();
    void addListView();
    void addScanItem();
    // The scan item's tap: back to the aggregated scan page that opened the search, else the scan page.
    void scanItemTapped();
    void layoutPage();

    ECSearchBarView *m_searchBar = nullptr;
    QWidget *m_listView = nullptr;
    QPointer<ECNRGoodsSearchListController> m_listViewController;
};
