#pragma once
// Base of detail pages made only of key/value rows grouped into sections. The view model's
// dataList holds QNCommonCellSectionModel sections (setSections() builds them, normally from
// QNCommonCellModel::formatArrayWithData on a response's data); each row is shown by the cell
// its `style` names and sized from the row (or, for fold rows, from the cell). The page keeps
// no state of its own. GUI thread.

#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"

#include <memory>

class QNCommonCell;
class QNCommonFoldCell;
class QNCommonFoldSingleCell;
class QNNormalMinCell;

class QNBaseReinforceTableViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr double kSectionHeaderHeight = 15;
    static constexpr double kSectionFooterHeight = 0.0000001;

    // The table is always grouped, whatever style is asked for.
    explicit QNBaseReinforceTableViewController(int style = 0, QWidget *parent = nullptr);
    ~QNBaseReinforceTableViewController() override;

    void removeHeaderRefresh();
    void removeFooterRefresh();

    // Replaces the view model's dataList with these sections.
    void setSections(const QList<QNCommonCellSection> &sections);
    // The rows of section s (empty for a section that is not one of ours).
    QNCommonCellSection rowsInSection(int section) const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    // Template cells: plain rows are measured the way their cell applies them before the
    // table asks for their height; fold rows are sized by their cell.
    std::unique_ptr<QNCommonCell> m_measureCell;
    std::unique_ptr<QNCommonFoldCell> m_measureFoldCell;
    std::unique_ptr<QNCommonFoldSingleCell> m_measureSingleCell;
    std::unique_ptr<QNNormalMinCell> m_measureMinCell;
};
