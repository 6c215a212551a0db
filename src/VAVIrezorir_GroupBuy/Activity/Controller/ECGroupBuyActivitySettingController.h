#pragma once
// "需用户填写": the buyer information a leader asks for when buyers join the solitaire. Lists
// the items the server offers, each ticked or not; a tap flips an item unless it is mandatory
// or the server forbids changes; "确定" saves every item, closes the page and tells the detail
// page to reload. Shares the detail page's view model, which it is handed. GUI thread.

#include "ECGroupBuyActivityDetailViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

class ECGroupBuyActivityDetailFillInfoView;
class QLabel;
class QPushButton;

class ECGroupBuyActivitySettingController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QPointer<ECGroupBuyActivityDetailViewModel> viewModel;
    };
    static ECGroupBuyActivitySettingController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECGroupBuyActivitySettingController(QWidget *parent = nullptr);
    void setArgs(const Args &args) { m_shared = args.viewModel; }

    ECGroupBuyActivityDetailViewModel *viewModel() override;
    QPushButton *commitButton() const { return m_commitButton; }
    QLabel *tipsLabel() const { return m_tipsLabel; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    ECGroupBuyActivityDetailFillInfoView *headerView() const { return m_headerView; }

    void tableHeaderBeginRefreshing() override;
    void clickCommit();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QPointer<ECGroupBuyActivityDetailViewModel> m_shared;
    std::unique_ptr<ECGroupBuyActivityDetailViewModel> m_own; // only without a shared one
    QWidget *m_bottomBGView = nullptr;
    QPushButton *m_commitButton = nullptr;
    QWidget *m_commitBGView = nullptr;
    QLabel *m_tipsLabel = nullptr;
    ECGroupBuyActivityDetailFillInfoView *m_headerView = nullptr;
};
