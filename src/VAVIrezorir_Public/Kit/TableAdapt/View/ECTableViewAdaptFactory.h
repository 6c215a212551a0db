#pragma once
// A table described as data: the page fills a list of section models holding cell models, and
// every cell model carries its height and the callbacks that build its cell, prepare it for
// display and handle its tap. The factory answers the table's data source and delegate from
// these models; the table does not own it, so the page keeps it alive as long as the table uses
// it, and reloads the table whenever it changes the models. GUI thread.

#include "QNIndexPath.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QNTableViewCell;
class QWidget;

// The height a model answers until the page sets one: the table's row height for rows, the
// fixed view's own height (or none) for headers and footers.
inline constexpr double ECTableViewAutomaticDimension = -1;

class ECTableViewAdaptCellModel
{
public:
    using RenderBlock = std::function<QNTableViewCell *(const QNIndexPath &indexPath, QNTableView *tableView)>;
    using WillDisplayBlock =
        std::function<void(QNTableViewCell *cell, const QNIndexPath &indexPath, QNTableView *tableView)>;
    using SelectionBlock = std::function<void(const QNIndexPath &indexPath, QNTableView *tableView)>;

    double height = ECTableViewAutomaticDimension;
    RenderBlock renderBlock;
    WillDisplayBlock willDisplayBlock;
    SelectionBlock selectionBlock;
};

class ECTableViewAdaptSectionModel
{
public:
    using ViewRenderBlock = std::function<QWidget *(int section, QNTableView *tableView)>;

    ECTableViewAdaptSectionModel() = default;
    ~ECTableViewAdaptSectionModel();
    ECTableViewAdaptSectionModel(const ECTableViewAdaptSectionModel &) = delete;
    ECTableViewAdaptSectionModel &operator=(const ECTableViewAdaptSectionModel &) = delete;

    QList<std::shared_ptr<ECTableViewAdaptCellModel>> cellModelArray;
    double headerHeight = ECTableViewAutomaticDimension;
    double footerHeight = ECTableViewAutomaticDimension;
    // Build the section's header or footer each time it comes into view; they win over the
    // fixed views.
    ViewRenderBlock headerViewRenderBlock;
    ViewRenderBlock footerViewRenderBlock;

    // Fixed views: the model owns them and lends them to the table while their section is in
    // view (a table drops section views that leave the view, and the fixed view must survive).
    QWidget *headerView() const { return m_headerView; }
    void setHeaderView(QWidget *view);
    QWidget *footerView() const { return m_footerView; }
    void setFooterView(QWidget *view);

private:
    QPointer<QWidget> m_headerView;
    QPointer<QWidget> m_footerView;
};

class ECTableViewAdaptFactory : public QNTableViewDataSource, public QNTableViewDelegate
{
public:
    QList<std::shared_ptr<ECTableViewAdaptSectionModel>> sectionModelArray;

    // None for an index out of range.
    std::shared_ptr<ECTableViewAdaptSectionModel> sectionModelAtSection(int section) const;
    std::shared_ptr<ECTableViewAdaptCellModel> cellModelAtIndexPath(const QNIndexPath &indexPath) const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    // The row's render callback; the will-display callback runs on its cell right after, as the
    // row is about to come into view. A row without a render callback gets an empty plain cell.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    // The row's selection callback; the row is not deselected here.
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
};
