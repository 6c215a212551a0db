#pragma once
// The sheet of the customers chosen so far in a batch action, over the lower 70 % of the
// window on a dimmed background. A row tap ticks or unticks its customer (the row's own
// `selectBtnStatus`: the rows are the opener's shared objects); the right half of a row opens the
// customer's detail inside the sheet's own stack. "取消" and "确定" appear as soon as the ticked
// set differs from the one given; "确定" hands the rows still ticked to the block (once), every
// other way out (取消, the close icon, a touch on the dimmed area) ticks every given row again
// and hands nothing back.
//
// Use (the customer list's chosen-list button, the search result list's "查看"):
//     ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
//         choice.chosen(), customerListType, [this](const ECMyCustomerRows &kept) { ... })->show();
// The caller keeps no pointer: the presented stack owns the sheet until it closes. GUI thread.

#include "ECStoreContext.h"
#include "ECMyCustomerPageListModel.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QNGeneralButtonsView;

class ECSelectedCustomerViewController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using SelectedCustomerBlock = std::function<void(const ECMyCustomerRows &selected)>;

    ECStoreContext store; // the store of the page that shows the sheet, handed to the detail page

    explicit ECSelectedCustomerViewController(QWidget *parent = nullptr);
    ~ECSelectedCustomerViewController() override;

    static ECSelectedCustomerViewController *loadECSelectedCustomerViewControllerWithCustometList(
        const ECMyCustomerRows &customerList, qint64 customerListType, SelectedCustomerBlock selectedCustomerBlock);

    // Presents the sheet over the top-most visible page's window.
    void show();
    void dismissSelf();

    const ECMyCustomerRows &customerList() const { return m_customerList; }
    const ECMyCustomerRows &selectedCustomerArr() const { return m_selectedCustomerArr; }
    qint64 customerListType() const { return m_customerListType; }
    QNTableView *tableView() const { return m_tableView; }
    QNGeneralButtonsView *bottomBtnView() const { return m_bottomBtnView; }
    // The header's count label and close button of the section now shown (null before a reload).
    QLabel *headerTitleLabel() const { return m_headerTitle; }
    QNButton *closeButton() const { return m_closeButton; }
    // "取消" and "确定" (null before load).
    QNButton *cancelButton() const;
    QNButton *confirmButton() const;
    QNNavigationViewController *sheetNavigation() const { return m_navigation; }

    // QNTableViewDataSource / QNTableViewDelegate
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void viewDidLoad();
    void reloadAfterTap();
    void cancelChoice();
    void confirmChoice();
    void layoutSheet();

    ECMyCustomerRows m_customerList;
    ECMyCustomerRows m_selectedCustomerArr;
    qint64 m_customerListType = 0;
    SelectedCustomerBlock m_selectedCustomerBlock;
    QNTableView *m_tableView = nullptr;
    QNGeneralButtonsView *m_bottomBtnView = nullptr;
    QPointer<QLabel> m_headerTitle;
    QPointer<QNButton> m_closeButton;
    QPointer<QNNavigationViewController> m_navigation;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_clearBackground = false;
};
