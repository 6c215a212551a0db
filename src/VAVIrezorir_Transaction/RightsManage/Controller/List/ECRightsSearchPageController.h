#pragma once
// What the after-sale search page and its result page share: the search row (type menu, text
// field, "搜索") over a background the page fills, the search view model, and the type menu,
// made on first use and placed below the search row. "搜索" and the return key both run the
// page's own search. Owns its view model, row and menu. GUI thread.

#include "ECRightsSearchViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

class ECRightsSearchBar;
class QAbstractButton;
class QLineEdit;
class QNButton;
class QNFilterViewController;

class ECRightsSearchPageController : public QNBaseViewController
{
    Q_OBJECT
public:
    ~ECRightsSearchPageController() override;

    ECRightsSearchViewModel *viewModel();
    QNButton *typeBtn() const;
    QNButton *typeArrowBtn() const;
    QLineEdit *textField() const;
    QAbstractButton *searchButton() const;
    QWidget *listBGView() const { return m_listBGView; }
    QNFilterViewController *filterViewController() const { return m_filterViewController; }

    void typeBtnAction();
    void searchButtonAction();
    bool textFieldShouldReturn();
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);

    // The menu's distance from the top: the status bar, the navigation bar and the search row.
    static double searchTypeMenuTopInset();

protected:
    explicit ECRightsSearchPageController(QWidget *parent);
    // What "搜索" and the return key do on this page.
    virtual void runSearch() = 0;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECRightsSearchViewModel> m_viewModel;
    ECRightsSearchBar *m_searchBar = nullptr;
    QWidget *m_listBGView = nullptr;
    QPointer<QNFilterViewController> m_filterViewController;
};
