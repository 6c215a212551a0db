#pragma once
// The order search ("搜索订单"): a bar with the search type, the keyword field, its clear button
// and the search button; below it the store lookup (for the two store-linked types) over the
// results, which are the order lists' tabs carrying the keyword and type. Store-linked types
// search orders only once a store is picked. Keeps its type picker, lookup and, from the first
// search on, its results page for its whole life. GUI thread; owned by the navigation stack.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECOrderManageTypesModel.h"
#include "ECOrderSearchRetrievalModel.h"
#include "ECOrderSearchViewModel.h"
#include "ECTSSearchRow.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class ECOrderSearchListHomeController;
class ECOrderSearchRetrievalController;
class QLineEdit;
class QNButton;
class QPushButton;

class ECOrderSearchController : public QNBaseViewController
{
    Q_OBJECT

public:
    // What the order-management page hands over: whose orders to search (1: the signed-in user's
    // as shopping guide) and its tabs' definition with the filter picks.
    struct Args
    {
        quint64 sourceType = 0;
        ECOrderManageTypesModelPtr orderManageTypesModel;
        std::optional<ECStoreContext> store; // the store of the list searched
    };
    static ECOrderSearchController *open(QWidget *from, const Args &args, bool animated = true);
    // Reached by name too: the store of the moment.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOrderSearchController(QWidget *parent = nullptr);
    ~ECOrderSearchController() override;

    // 1 limits every result list to the signed-in user as shopping guide.
    quint64 sourceType = 0;
    ECOrderManageTypesModelPtr orderManageTypesModel() const { return m_orderManageTypesModel; }
    void setOrderManageTypesModel(const ECOrderManageTypesModelPtr &model);

    ECOrderSearchViewModel *viewModel() const { return m_viewModel.get(); }
    QWidget *listBGView() const { return m_row.listBGView; }
    QNButton *typeBtn() const { return m_row.typeBtn; }
    QNButton *typeArrowBtn() const { return m_row.typeArrowBtn; }
    QLineEdit *textField() const { return m_row.textField; }
    QNButton *celarBtn() const { return m_row.celarBtn; }
    QPushButton *searchButton() const { return m_row.searchButton; }
    // The text field's right constraint: 25 while the clear button shows, else 0.
    double textFieldRightCon() const { return m_textFieldRightCon; }
    QNFilterViewController *filterViewController() const { return m_filterViewController; }
    ECOrderSearchRetrievalController *retrievalController() const { return m_retrievalController; }
    ECOrderSearchListHomeController *listHomeController() const { return m_listHomeController; }

    void changeTextFieldInfo();
    void retrievalView(bool show);
    void showSearch();
    void pushSearchHome(const std::optional<ECOrderSearchRetrievalModel> &store);
    void showClearBtn(bool show);
    void clickFiliterViewWithSelectedIndex(qint64 index, const QString &selectedTitle);

    void searchButtonAction();
    void typeBtnAction();
    void clearBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSearchBar();
    void layoutSearchBar();
    void textDidChange();
    bool isLinkage();
    QString searchText() const;

    std::unique_ptr<ECOrderSearchViewModel> m_viewModel;
    ECOrderManageTypesModelPtr m_orderManageTypesModel;
    ECTSSearchRowInternal::Widgets m_row;
    double m_textFieldRightCon = 0;
    // An overlay in the window once shown; the page deletes it when it goes.
    QPointer<QNFilterViewController> m_filterViewController;
    ECOrderSearchRetrievalController *m_retrievalController = nullptr;
    ECOrderSearchListHomeController *m_listHomeController = nullptr;
    ECStoreContext m_store;
};
