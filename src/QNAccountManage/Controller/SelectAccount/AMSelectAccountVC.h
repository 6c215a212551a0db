#pragma once
// The store list: the accounts the signed-in user may enter, the one in use marked, "创建" for a
// new application (unless the merchant is private), and a tap to choose. A page made after a
// sign-in cannot be left by going back: the merchant must choose (or create) an account.
// GUI thread; owned by its navigation stack.

#include "QNBaseGeneralTableController.h"

#include <memory>

#include "AMSelectAccountViewModel.h"
class QNBarButtonItem;

class AMSelectAccountVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
    };
    static AMSelectAccountVC *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit AMSelectAccountVC(QWidget *parent = nullptr);
    explicit AMSelectAccountVC(bool fd_interactivePopDisabled, QWidget *parent = nullptr);
    ~AMSelectAccountVC() override;

    AMSelectAccountViewModel *viewModel() override;
    bool fd_interactivePopDisabled() const { return m_fd_interactivePopDisabled; }
    // The "创建" item; nullptr for a private merchant.
    QNBarButtonItem *createItem() const { return m_createItem; }
    // Whether the "未找到可用店铺" empty state is on the table.
    bool isEmptyStateShown() const;

    // Table answers.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void openCreation();
    void chooseRow(int row);
    void goBack();
    void updateEmptyState();

    bool m_fd_interactivePopDisabled = false;
    bool m_refreshOnReturn = false;
    bool m_choosing = false;
    QNBarButtonItem *m_createItem = nullptr;
    std::unique_ptr<AMSelectAccountViewModel> m_viewModel;
};
