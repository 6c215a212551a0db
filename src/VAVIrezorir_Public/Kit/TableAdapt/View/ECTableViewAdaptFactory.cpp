/*
 * Answers a table's questions from a list of section models, each holding its cell models. The
 * table asks for counts, heights, cells and section views by index; the two lookup functions turn
 * an index into a model or null, and the callbacks stored in the model do the specific work. Fixed
 * header and footer views belong to their section model and are only lent to the table, inside a
 * holder that gives them back when it is destroyed. A view can therefore be shown again on later
 * passes.
 */
#include "ECTableViewAdaptFactory.h"

#include "QNTableViewCell.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// What the table gets for a fixed section view: a holder that shows the view while the section
// is in view and hands it back to its model when the table drops the holder.
class ECTableAdaptViewHolder : public QWidget
{
public:
    // Adding the view to the layout makes this holder its parent, which takes it away from an
    // earlier holder. Changing parents hides a widget, hence the explicit show.
    explicit ECTableAdaptViewHolder(QWidget *view) : m_view(view)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        view->show();
    }
    ~ECTableAdaptViewHolder() override
    {
        // A holder of a later pass may have taken the view over already.
        if (m_view && m_view->parentWidget() == this) {
            m_view->hide();
            // The QWidget destructor runs next and deletes remaining children; without this
            // detachment the model would lose its view.
            m_view->setParent(nullptr);
        }
    }

private:
    // Becomes null if the section model deletes the view while it is on loan, so the destructor
    // then has nothing to return.
    QPointer<QWidget> m_view;
};

// A negative height means the view's size hint: -1 with a hint of 44 gives 44, and without a view
// 0. An explicit 0 is kept. Views made by a render block are not measured here, so such a section
// needs its own height.
double ecTableAdaptFixedHeight(double height, const QWidget *view)
{
    if (height >= 0)
        return height;
    return view ? view->sizeHint().height() : 0;
}

QWidget *ecTableAdaptLend(QWidget *view)
{
    if (!view)
        return nullptr;
    // A holder from an earlier pass may still hold it; the new one takes it over.
    return new ECTableAdaptViewHolder(view);
}
} // namespace

// Deletes the views even while a holder shows them; Qt removes a deleted child from its parent,
// and deleting null does nothing.
ECTableViewAdaptSectionModel::~ECTableViewAdaptSectionModel()
{
    delete m_headerView.data();
    delete m_footerView.data();
}

// Takes ownership of the view and deletes the previous one, so null removes the header. Setting
// the same view again must not delete it, or the model would keep nothing.
void ECTableViewAdaptSectionModel::setHeaderView(QWidget *view)
{
    if (m_headerView != view)
        delete m_headerView.data();
    m_headerView = view;
}

void ECTableViewAdaptSectionModel::setFooterView(QWidget *view)
{
    if (m_footerView != view)
        delete m_footerView.data();
    m_footerView = view;
}

// Gives null for an index outside the list, so callers check the result before using it.
std::shared_ptr<ECTableViewAdaptSectionModel> ECTableViewAdaptFactory::sectionModelAtSection(int section) const
{
    if (section < 0 || section >= sectionModelArray.size())
        return nullptr;
    return sectionModelArray.at(section);
}

std::shared_ptr<ECTableViewAdaptCellModel> ECTableViewAdaptFactory::cellModelAtIndexPath(const QNIndexPath &indexPath) const
{
    // The section is checked first, since the row limit is read from it.
    const auto section = sectionModelAtSection(indexPath.section);
    if (!section || indexPath.row < 0 || indexPath.row >= section->cellModelArray.size())
        return nullptr;
    return section->cellModelArray.at(indexPath.row);
}

int ECTableViewAdaptFactory::numberOfSectionsInTableView(QNTableView *)
{
    return int(sectionModelArray.size());
}

int ECTableViewAdaptFactory::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto model = sectionModelAtSection(section);
    return model ? int(model->cellModelArray.size()) : 0;
}

QNTableViewCell *ECTableViewAdaptFactory::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    const auto model = cellModelAtIndexPath(indexPath);
    QNTableViewCell *cell = model && model->renderBlock ? model->renderBlock(indexPath, tableView) : nullptr;
    // A missing model, a missing renderBlock or a null result all end in a plain empty cell, so
    // the table still receives one.
    if (!cell)
        cell = new QNTableViewCell();
    // Runs as soon as the cell is obtained, before the table has it, and also receives the plain
    // replacement cell.
    if (model && model->willDisplayBlock)
        model->willDisplayBlock(cell, indexPath, tableView);
    return cell;
}

double ECTableViewAdaptFactory::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto model = cellModelAtIndexPath(indexPath);
    return model ? model->height : 0;
}

double ECTableViewAdaptFactory::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const auto model = sectionModelAtSection(section);
    return model ? ecTableAdaptFixedHeight(model->headerHeight, model->headerView()) : 0;
}

double ECTableViewAdaptFactory::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    const auto model = sectionModelAtSection(section);
    return model ? ecTableAdaptFixedHeight(model->footerHeight, model->footerView()) : 0;
}

QWidget *ECTableViewAdaptFactory::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const auto model = sectionModelAtSection(section);
    if (!model)
        return nullptr;
    // The render block takes precedence over a fixed view. Its widget goes to the table without a
    // holder, so it does not return to the model.
    if (model->headerViewRenderBlock)
        return model->headerViewRenderBlock(section, tableView);
    return ecTableAdaptLend(model->headerView());
}

QWidget *ECTableViewAdaptFactory::tableViewViewForFooterInSection(QNTableView *tableView, int section)
{
    const auto model = sectionModelAtSection(section);
    if (!model)
        return nullptr;
    // Same precedence as for the header: the fixed footer is lent only when there is no render
    // block.
    if (model->footerViewRenderBlock)
        return model->footerViewRenderBlock(section, tableView);
    return ecTableAdaptLend(model->footerView());
}

void ECTableViewAdaptFactory::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const auto model = cellModelAtIndexPath(indexPath);
    // A row without a model or selectionBlock ignores the tap.
    if (model && model->selectionBlock)
        model->selectionBlock(indexPath, tableView);
}
