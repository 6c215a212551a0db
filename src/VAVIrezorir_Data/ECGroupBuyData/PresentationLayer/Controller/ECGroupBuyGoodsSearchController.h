#pragma once
// "搜索商品": the community's goods found by a fuzzy name match. It starts from a copy of the
// ranking's options, choice and rows (the ranking keeps its own list) and reports its page view
// and each repeated search ("searchgoods"). GUI thread; owns its view model.

#include "ECGroupBuyGoodsViewModel.h"
#include "ECShoperGuideBaseSearchController.h"

#include <QPointer>

#include <memory>

class ECGroupBuyGoodsCell;

class ECGroupBuyGoodsSearchController : public ECShoperGuideBaseSearchController
{
    Q_OBJECT
public:
    struct Args
    {
        // The ranking whose options, choice and rows the search starts from; none: a fresh one.
        QPointer<ECGroupBuyGoodsViewModel> viewModel;
    };
    static ECGroupBuyGoodsSearchController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGroupBuyGoodsSearchController(QWidget *parent = nullptr);
    ~ECGroupBuyGoodsSearchController() override;

    ECGroupBuyGoodsViewModel *viewModel() override;
    ECGroupBuyGoodsCell *cellAt(int row);
    void serachAction(const QString &text) override;
    void loadData(bool isHeader) override;
    // The analytics event of `eventType` and `elementId` as it is reported.
    QVariantMap collectionDat(const QString &eventType, const QString &elementId);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECGroupBuyGoodsViewModel> m_viewModel;
};
