#pragma once
// The sub-filter panel: slides in over the filter panel from the right and lists one option's
// sub-conditions (fetched on the option's first opening); choosing one hands it to the filter
// page and slides the panel back. Made by the filter page at the first tap on an option with a
// second level and reused for every such option; a child of the filter page. GUI thread.

#include "ECGoodsFiliterItemModel.h"
#include "ECGoodsFiliterSubViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class ECGoodsSubFiliterCell;
class ECGoodsSubFiliterSectionHeaderView;
class QVariantAnimation;

class ECGoodsFiliterSubController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectedSubItemBlock = std::function<void(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex)>;

    explicit ECGoodsFiliterSubController(QWidget *parent = nullptr);
    ~ECGoodsFiliterSubController() override;

    ECGoodsFiliterSubViewModel *viewModel() override;
    SelectedSubItemBlock selectedSubItemBlock;
    QRect orginFrame;

    void showWithItemModel(const ECGoodsFiliterItemModelPtr &itemModel, qint64 section, qint64 itemIndex);
    void show();
    void subDismiss();
    void backAction();
    // Shown over the filter panel (between show and the end of its way back).
    bool isOpen() const { return m_open; }
    ECGoodsSubFiliterSectionHeaderView *headerView() const;
    ECGoodsSubFiliterCell *rowCell(int row) const;

    // The panel loads only when shown.
    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString noDataShowDetailContent() override { return QString(); }

protected:
    void viewDidLoad() override;

private:
    void slideTo(const QRect &frame);

    std::unique_ptr<ECGoodsFiliterSubViewModel> m_viewModel;
    QPointer<QVariantAnimation> m_slide;
    bool m_open = false;
};
