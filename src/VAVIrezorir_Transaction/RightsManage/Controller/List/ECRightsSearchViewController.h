#pragma once
// The after-sale search "搜索订单": the search-type menu (by the management page's kind), the
// number field, which takes the keyboard each time the page comes on screen, and the grid of the
// management page's statuses. "搜索" or the return key opens a result page searching every
// status; a status in the grid opens one searching that status. An empty text opens a result
// page that sends nothing. Opened by the management page with its statuses and kind. Owns its
// view model, menu and grid. GUI thread.

#include "ECStoreContext.h"
#include "ECOrderManageTypesModel.h"
#include "ECRightsSearchCollectionView.h"
#include "ECRightsSearchPageController.h"

#include <QList>
#include <QPointer>

#include <optional>

class ECRightsSearchViewController : public ECRightsSearchPageController, public ECRightsSearchCollectionViewProtocol
{
    Q_OBJECT
public:
    struct Args
    {
        QList<ECOrderTypesItemModel> dataList; // the statuses
        qint64 type = 0;                       // the kind of case
        ECStoreContext store;                  // the store of the cases searched
    };
    static ECRightsSearchViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsSearchViewController(QWidget *parent = nullptr);
    ~ECRightsSearchViewController() override;

    QList<ECOrderTypesItemModel> dataList;
    qint64 type = 0;

    ECRightsSearchCollectionView *searchCollectView();

    void setUp();
    void addListView();
    void showSearchWithModel(const std::optional<ECOrderTypesItemModel> &item);
    void searchCollectView(ECRightsSearchCollectionView *view, const ECOrderTypesItemModel &data, qint64 index) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void runSearch() override;

private:
    QPointer<ECRightsSearchCollectionView> m_searchCollectView;
    ECStoreContext m_store;
};
