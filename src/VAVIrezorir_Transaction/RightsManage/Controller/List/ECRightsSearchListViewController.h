#pragma once
// The after-sale search's result page: the search row (type menu, the text searched, "搜索")
// over one embedded list, the exchange list for the exchange kind, else the after-sale list of
// the chosen status (every status without one). The search runs once when the page loads and
// again on "搜索" or the return key; an empty text sends nothing. A changed search type takes
// effect at the next search. Opened by the search page with its kind, status, type and text.
// Owns its view model, menu and list. GUI thread.

#include "ECStoreContext.h"
#include "ECOrderManageTypesModel.h"
#include "ECRightsSearchPageController.h"

#include <QPointer>
#include <QString>

#include <optional>

class ECExchangeRightsListViewController;
class ECRightsListViewController;

class ECRightsSearchListViewController : public ECRightsSearchPageController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 listType = 0;
        std::optional<ECOrderTypesItemModel> itemModel;
        qint64 selectedIndex = 0;
        QString searchString;
        ECStoreContext store; // the store of the cases searched
    };
    static ECRightsSearchListViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsSearchListViewController(QWidget *parent = nullptr);
    ~ECRightsSearchListViewController() override;

    // Made on first use: the list of the page's kind.
    ECRightsListViewController *rightsListViewController();
    ECExchangeRightsListViewController *exchangeRightsListViewController();

    void setUp();
    void addListView();
    void showSearch();

protected:
    void viewDidLoad() override;
    void runSearch() override;

private:
    QVariant listStatus();

    QPointer<ECRightsListViewController> m_rightsListViewController;
    QPointer<ECExchangeRightsListViewController> m_exchangeRightsListViewController;
    ECStoreContext m_store;
};
