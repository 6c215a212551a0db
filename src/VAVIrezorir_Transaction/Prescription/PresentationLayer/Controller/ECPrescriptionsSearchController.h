#pragma once
// The prescription search "搜索处方单": a row with the key button and its arrow (opening the key
// list), the text field with its clear button, and the search button; below it the results,
// made on the first search: the status tabs of the prescription list carrying the text and the
// key. Choosing a key changes the placeholder and the key button's title without searching.
// Clearing the text keeps the results. Opened with open(), with no parameters; keeps its key
// list and, from the first search on, its results for its whole life. GUI thread; owned by the
// navigation stack.

#include "ECStoreContext.h"
#include "ECPrescriptionsSearchViewModel.h"
#include "ECTSSearchRow.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <memory>

class ECPrescriptionsSearchListHomeController;
class QLineEdit;
class QNButton;
#include "QNFilterViewController.h"
class QPushButton;

class ECPrescriptionsSearchController : public QNBaseViewController
{
    Q_OBJECT
public:
    // Opened by the list home; it takes nothing.
    struct Args
    {
        std::optional<ECStoreContext> store; // the store of the list it searches
    };
    static ECPrescriptionsSearchController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPrescriptionsSearchController(QWidget *parent = nullptr);
    ~ECPrescriptionsSearchController() override;

    ECPrescriptionsSearchViewModel *viewModel();
    QWidget *listBGView() const { return m_row.listBGView; }
    QNButton *typeBtn() const { return m_row.typeBtn; }
    QNButton *typeArrowBtn() const { return m_row.typeArrowBtn; }
    QLineEdit *textField() const { return m_row.textField; }
    QNButton *celarBtn() const { return m_row.celarBtn; }
    QPushButton *searchButton() const { return m_row.searchButton; }
    // Right spacing of the text field: 25 while the clear button shows, else 0.
    double textFieldRightCon() const { return m_textFieldRightCon; }
    QNFilterViewController *filterViewController() const { return m_filterViewController; }
    ECPrescriptionsSearchListHomeController *listHomeController() const { return m_listHomeController; }

    void changeTextFieldInfo();
    void showClearBtn(bool show);
    void searchButtonAction();
    void clearBtnAction();
    void typeBtnAction();
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);
    void showSearch();
    void pushSearchHome();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSearchRow();
    void layoutSearchRow();

    std::unique_ptr<ECPrescriptionsSearchViewModel> m_viewModel;
    ECTSSearchRowInternal::Widgets m_row;
    double m_textFieldRightCon = 0;
    // An overlay in the window once shown; the page deletes it when it goes.
    QPointer<QNFilterViewController> m_filterViewController;
    ECPrescriptionsSearchListHomeController *m_listHomeController = nullptr;
    ECStoreContext m_store;
};
