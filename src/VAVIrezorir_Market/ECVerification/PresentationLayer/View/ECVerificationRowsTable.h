#pragma once
// The label/value rows of a coupon code as the confirmation page and the verification detail
// show them: one table section per section of rows, a foldable row (style 3) in a fold cell
// whose fold reloads the table, every other row in the common cell at the row's own height,
// each section under the 15-point spacer. The pages keep one of these and answer their table
// through it. GUI thread; owned by its page.

#include "QNCommonCellModel.h"

#include <QList>

#include <functional>
#include <memory>

class QNCommonFoldSingleCell;
class QNTableView;
class QNTableViewCell;
class QWidget;
struct QNIndexPath;

class ECVerificationRowsTable
{
public:
    ECVerificationRowsTable();
    ~ECVerificationRowsTable();

    void setSections(const QList<QNCommonCellSection> &sections) { m_sections = sections; }
    const QList<QNCommonCellSection> &sections() const { return m_sections; }
    QNCommonCellModelPtr rowAt(const QNIndexPath &indexPath) const;

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRows(int section) const;
    // `folded` is called after a foldable row was folded or unfolded.
    QNTableViewCell *cell(QNTableView *table, const QNIndexPath &indexPath, std::function<void()> folded) const;
    double rowHeight(QNTableView *table, const QNIndexPath &indexPath) const;
    static QWidget *headerView();
    static double headerHeight();
    static double footerHeight();

private:
    QList<QNCommonCellSection> m_sections;
    mutable std::unique_ptr<QNCommonFoldSingleCell> m_measureFold;
};
