#pragma once
// The store picker, "切换工作台": the merchant account's stores page by page (pull to refresh,
// load more), the current store marked. A tap on a valid store is the store switch: the
// connected receipt printer is forgotten, the store's id, name and scene type become the
// globals every e-commerce page works on, the mini-app container hears the new store id, the
// opener gets the store's name through SelectedStoreBlock and the page closes. A store that is
// invalid, or has no id, is refused with a toast and nothing changes. Leaving while no store is
// chosen yet tells the opener through SelectedEmptyStoreBlock. Without a navigation stack (inside
// the sheet ECMBSelectStoreController) closing is the sheet's business. GUI thread; owned by its
// navigation stack or by the sheet.

#include "CTMediator.h"
#include "ECPVSelectStoreViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class QNNavigationViewController;

class ECPVSelectStoreController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        CTMediatorBlock SelectedStoreBlock;
        CTMediatorBlock SelectedEmptyStoreBlock;
    };
    static ECPVSelectStoreController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPVSelectStoreController(QWidget *parent = nullptr);
    ~ECPVSelectStoreController() override;

    ECPVSelectStoreViewModel *viewModel() override;

    CTMediatorBlock SelectedStoreBlock() const { return m_selectedStoreBlock; }
    void setSelectedStoreBlock(CTMediatorBlock block) { m_selectedStoreBlock = std::move(block); }
    CTMediatorBlock SelectedEmptyStoreBlock() const { return m_selectedEmptyStoreBlock; }
    void setSelectedEmptyStoreBlock(CTMediatorBlock block) { m_selectedEmptyStoreBlock = std::move(block); }

    void loadData(bool isHeader) override;
    // After every successful load: an empty list tells the user the account has no store.
    void loadDataSuccess();
    // The store switch for `model`; a store without an id changes nothing.
    void saveSelectKyes(const ECPVSelectStoreModel &model);
    void backNavItemAction();
    // The navigation stack's back item comes here.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void popPage(bool animated);

    std::unique_ptr<ECPVSelectStoreViewModel> m_viewModel;
    CTMediatorBlock m_selectedStoreBlock;
    CTMediatorBlock m_selectedEmptyStoreBlock;
};
