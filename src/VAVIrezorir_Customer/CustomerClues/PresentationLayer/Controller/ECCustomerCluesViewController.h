#pragma once
// "客户线索": the guide's customer clues, one section per day, with the new-clue banner the
// 120-second poll raises while the page is on screen. The poll starts once the page has loaded
// and stops for good the first time the page leaves the screen (a customer page pushed over
// it, or the page closed). Tapping the banner hides it and reloads the list; tapping a clue
// opens the customer once the guide's binding is confirmed. Opened by class name; reads no
// parameters. GUI thread.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECCustomerCluesViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>
#include <optional>

class ECCustomerCluesNewMessageView;

class ECCustomerCluesViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Reached by name: the store of the moment, handed on to the pages opened from here.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCustomerCluesViewController(QWidget *parent = nullptr);
    ~ECCustomerCluesViewController() override;

    ECCustomerCluesViewModel *viewModel() override;
    ECCustomerCluesNewMessageView *messageView() const { return m_messageView; }

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeMessageView();

    std::unique_ptr<ECCustomerCluesViewModel> m_viewModel;
    ECCustomerCluesNewMessageView *m_messageView = nullptr;
    ECStoreContext m_store;
};
