#pragma once
// "搜索导购": guides looked up by name under a search bar that has the keyboard from the start.
// Loads nothing until the first search. A tapped guide goes to didSelectGuideBlock (the
// picker's own block) and the page goes back past the guide picker it was opened from, found
// on the stack by identity, to the page that opened the picker. Opened by name from the picker;
// only a "didSelectGuideBlock" of the picker's block type is taken. GUI thread.

#include "ECSettlementSearchGuideViewModel.h"
#include "ECSettlementSelectGuideViewController.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

#include "ECExpandSearchBarView.h"

class ECSettlementSearchGuideViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementSearchGuideViewController(QWidget *parent = nullptr);
    ~ECSettlementSearchGuideViewController() override;

    QNBaseViewModel *viewModel() override;
    ECSettlementSearchGuideViewModel *searchViewModel();

    ECSettlementSelectGuideViewController::DidSelectGuideBlock didSelectGuideBlock;

    struct Args
    {
        ECSettlementSelectGuideViewController::DidSelectGuideBlock didSelectGuideBlock;
    };
    static ECSettlementSearchGuideViewController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name key: "didSelectGuideBlock".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    ECExpandSearchBarView *searchBar() const { return m_searchBar; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void tableHeaderBeginRefreshing() override;

private:
    void placeViews();
    void search(const QString &text);
    void leaveWith(const ECSettlementGuideInfoModel &guide);

    std::unique_ptr<ECSettlementSearchGuideViewModel> m_viewModel;
    QPointer<ECExpandSearchBarView> m_searchBar;
    bool m_focusTaken = false;
    bool m_answered = false;
};
