#pragma once
// The after-sale search's result page: the search row (type menu, the text searched, "搜索")
// over one embedded list, the exchange list for the exchange kind, else the after-sale list of
// the chosen status (every status without one). The search runs once when the page loads and
// again on "搜索" or the return key; an empty text sends nothing. A changed search type takes
// effect at the next search. Opened by the search page with its kind, status, type and text.
// Owns its view model, menu and list. GUI thread.

#include "ECOrderManageTypesModel.h"
#include "ECRightsSearchViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class ECExchangeRightsListViewController;
class ECRightsListViewController;
class ECRightsSearchBar;
class QAbstractButton;
class QLineEdit;
class QNButton;
class QNFilterViewController;

class ECRightsSearchListViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 listType = 0;
        std::optional<ECOrderTypesItemModel> itemModel;
        qint64 selectedIndex = 0;
        QString searchString;
    };
    static ECRightsSearchListViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsSearchListViewController(QWidget *parent = nullptr);
    ~ECRightsSearchListViewController() override;

    ECRightsSearchViewModel *viewModel();
    QNButton *typeBtn() const;
    QNButton *typeArrowBtn() const;
    QLineEdit *textField() const;
    QAbstractButton *searchButton() const;
    QWidget *listBGView() const { return m_listBGView; }
    QNFilterViewController *filterViewController() const { return m_filterViewController; }
    // Made on first use: the list of the page's kind.
    ECRightsListViewController *rightsListViewController();
    ECExchangeRightsListViewController *exchangeRightsListViewController();

    void setUp();
    void addListView();
    void typeBtnAction();
    void searchButtonAction();
    bool textFieldShouldReturn();
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);
    void showSearch();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QVariant listStatus() const;

    std::unique_ptr<ECRightsSearchViewModel> m_viewModel;
    ECRightsSearchBar *m_searchBar = nullptr;
    QWidget *m_listBGView = nullptr;
    QPointer<ECRightsListViewController> m_rightsListViewController;
    QPointer<ECExchangeRightsListViewController> m_exchangeRightsListViewController;
    QPointer<QNFilterViewController> m_filterViewController;
};
