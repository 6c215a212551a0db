#pragma once
// "选择开户银行": the banks a settlement card may be held at, the current one ticked; a tap hands
// the bank's name and code back to the opener and returns. Nothing is sent on a choice.
// GUI thread; owned by the navigation stack.

#include "ECGroupBuyBankListViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNBaseTableViewCell.h"

#include <functional>
#include <memory>

class QLabel;

class ECGroupBuyBankListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyBankListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    QLabel *bankNameLabel() const { return m_bankNameLabel; }
    QLabel *selectImageView() const { return m_selectImageView; }
    void setBank(const QString &name, bool ticked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bankNameLabel = nullptr;
    QLabel *m_selectImageView = nullptr;
};

class ECGroupBuyBankListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QString openingCode; // the bank chosen so far
        std::function<void(const QString &bankName, const QString &bankCode)> selectBlock;
    };

    explicit ECGroupBuyBankListVC(QWidget *parent = nullptr);
    ~ECGroupBuyBankListVC() override;

    static ECGroupBuyBankListVC *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_args = args; }

    ECGroupBuyBankListViewModel *viewModel() override;
    using QNBaseGeneralTableController::loadData;
    void loadData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}

private:
    Args m_args;
    std::unique_ptr<ECGroupBuyBankListViewModel> m_viewModel;
};
