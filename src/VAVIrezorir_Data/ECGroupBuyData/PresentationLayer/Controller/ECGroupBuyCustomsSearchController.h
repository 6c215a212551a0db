#pragma once
// "搜索客户": the community's customers found by nickname, ranked as on the ranking page but
// with a view model of its own (its own options and choice). Loads nothing until the first
// search; every refresh searches with the bar's text. GUI thread; owns its view model.

#include "ECGroupBuyCustomViewModel.h"
#include "ECShoperGuideBaseSearchController.h"

#include <memory>

class ECGroupBuyCustomsCell;

class ECGroupBuyCustomsSearchController : public ECShoperGuideBaseSearchController
{
    Q_OBJECT
public:
    struct Args
    {
    };
    static ECGroupBuyCustomsSearchController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit ECGroupBuyCustomsSearchController(QWidget *parent = nullptr);
    ~ECGroupBuyCustomsSearchController() override;

    ECGroupBuyCustomViewModel *viewModel() override;
    ECGroupBuyCustomsCell *cellAt(int row);
    void serachAction(const QString &text) override;
    void loadData(bool isHeader) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeList();

    std::unique_ptr<ECGroupBuyCustomViewModel> m_viewModel;
};
