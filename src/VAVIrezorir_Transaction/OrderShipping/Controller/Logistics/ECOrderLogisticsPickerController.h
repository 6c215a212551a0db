#pragma once
// What the two logistics pickers share: a grouped white list read page by page through a view
// model the opener may hand over (a list read on an earlier visit is shown as it is), check rows
// sized once per entry, thin section spacers, and going back once an entry is chosen. GUI
// thread; owned by its navigation stack.

#include "ECOrderLogisticsCheckCell.h"
#include "ECOrderLogisticsPagedViewModel.h"
#include "ECOrderLogisticsStyle.h"
#include "QNBaseGeneralTableController.h"
#include "QNTableView.h"

#include <memory>

namespace ECOrderLogisticsInternal {

class ECOrderLogisticsPickerController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECOrderLogisticsPickerController(QWidget *parent = nullptr);
    ~ECOrderLogisticsPickerController() override;

    ECOrderLogisticsPagedViewModel *viewModel() override = 0;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    // A list read on an earlier visit is shown as it is; pulling reads it again.
    void tableHeaderBeginRefreshing() override;

protected:
    // A subclass sets its title first.
    void viewDidLoad() override;

    // The list made on first use, unless one was handed over.
    template <typename ViewModel>
    ViewModel *pagedViewModel()
    {
        if (!m_viewModel)
            m_viewModel = std::shared_ptr<ViewModel>(QNBaseViewModel::viewModelWithVC<ViewModel>(this).release());
        return static_cast<ViewModel *>(m_viewModel.get());
    }
    // Its requests go with this page from now on.
    void adoptViewModel(const std::shared_ptr<ECOrderLogisticsPagedViewModel> &model);

    // The entry's row height, measured once and kept on the entry.
    template <typename Entry, typename TitleOf>
    static double checkRowHeight(QNTableView *table, const std::shared_ptr<Entry> &entry, TitleOf titleOf)
    {
        if (!entry)
            return ECOrderLogisticsStyle::kCheckRowHeight;
        if (entry->cellHeight <= 0)
            entry->cellHeight = ECOrderLogisticsCheckCell::heightForTitle(table->viewport()->width(), titleOf(*entry));
        return entry->cellHeight;
    }
    static void fillCheckRow(ECOrderLogisticsCheckCell *cell, const QNIndexPath &indexPath, const QString &title,
                             bool checked);
    // Shows the new choice and goes back.
    void leaveWithChoice();

private:
    std::shared_ptr<ECOrderLogisticsPagedViewModel> m_viewModel;
};

} // namespace ECOrderLogisticsInternal
