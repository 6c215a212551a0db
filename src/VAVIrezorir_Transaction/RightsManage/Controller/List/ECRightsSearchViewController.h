#pragma once
// The after-sale search "搜索订单": the search-type menu (by the management page's kind), the
// number field, which takes the keyboard each time the page comes on screen, and the grid of the
// management page's statuses. "搜索" or the return key opens a result page searching every
// status; a status in the grid opens one searching that status. An empty text opens a result
// page that sends nothing. Opened by the management page with its statuses and kind. Owns its
// view model, menu and grid. GUI thread.

#include "ECOrderManageTypesModel.h"
#include "ECRightsSearchCollectionView.h"
#include "ECRightsSearchViewModel.h"
#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <optional>

class ECRightsSearchBar;
class QLineEdit;
class QNButton;
class QNFilterViewController;

class ECRightsSearchViewController : public QNBaseViewController, public ECRightsSearchCollectionViewProtocol
{
    Q_OBJECT
public:
    struct Args
    {
        QList<ECOrderTypesItemModel> dataList; // the statuses
        qint64 type = 0;                       // the kind of case
    };
    static ECRightsSearchViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsSearchViewController(QWidget *parent = nullptr);
    ~ECRightsSearchViewController() override;

    QList<ECOrderTypesItemModel> dataList;
    qint64 type = 0;

    ECRightsSearchViewModel *viewModel();
    QNButton *typeBtn() const;
    QNButton *typeArrowBtn() const;
    QLineEdit *textField() const;
    QAbstractButton *searchButton() const;
    QWidget *listBGView() const { return m_listBGView; }
    ECRightsSearchCollectionView *searchCollectView();
    QNFilterViewController *filterViewController() const { return m_filterViewController; }

    void setUp();
    void addListView();
    void typeBtnAction();
    void searchButtonAction();
    bool textFieldShouldReturn();
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);
    void showSearchWithModel(const std::optional<ECOrderTypesItemModel> &item);
    void searchCollectView(ECRightsSearchCollectionView *view, const ECOrderTypesItemModel &data, qint64 index) override;

    // The menu's distance from the top: the status bar, the navigation bar and the search row.
    static double searchTypeMenuTopInset();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECRightsSearchViewModel> m_viewModel;
    ECRightsSearchBar *m_searchBar = nullptr;
    QWidget *m_listBGView = nullptr;
    QPointer<ECRightsSearchCollectionView> m_searchCollectView;
    QPointer<QNFilterViewController> m_filterViewController;
};
