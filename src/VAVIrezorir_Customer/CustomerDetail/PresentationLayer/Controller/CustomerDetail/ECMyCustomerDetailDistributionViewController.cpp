/*
 * Shows the view model's groups as table sections: the group gives the heading, its subSet the
 * rows, and each section closes with a thin line. The table callbacks look their group up afresh
 * by section and fall back to something empty when there is none, so a table lagging behind the
 * data does no harm. Taps on a heading or a row meet in openPerformance(), which uses the page's
 * customer id.
 */
#include "ECMyCustomerDetailDistributionViewController.h"

#include "ECCustomerDetailStyle.h"
#include "ECMyCustomerDetailDistributionCell.h"
#include "ECMyCustomerDetailDistributionHeaderView.h"
#include "ECMyCustomerDetailDistributionViewModel.h"
#include "ECSprovinDetailViewController.h"
#include "PZImageView.h"
#include "QNLine.h"
#include "QNLog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Heights in points. A group of three rows takes 37 + 3 * 20 + 7.5 = 104.5.
constexpr double kECDistHeaderHeight = 37;
constexpr double kECDistRowHeight = 20;
constexpr double kECDistFooterHeight = 7.5;
} // namespace

ECMyCustomerDetailDistributionViewController::ECMyCustomerDetailDistributionViewController(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

ECMyCustomerDetailDistributionViewController::~ECMyCustomerDetailDistributionViewController() = default;

void ECMyCustomerDetailDistributionViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    // Keeps an already built model in step; one built by this very call has copied the id from
    // m_queryWid, which is why the member is set first.
    viewModel()->queryWid = queryWid;
}

ECMyCustomerDetailDistributionViewModel *ECMyCustomerDetailDistributionViewController::viewModel()
{
    // Built on first use, since the id may be handed over before or after the table first asks for
    // its sections.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailDistributionViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECMyCustomerDetailDistributionViewController::viewDidLoad()
{
    // The base's refresh is the tab's one first-page request: a second one for the same page would
    // overtake it, and the refresh it belongs to would never end (its header kept open over the rows).
    ECCustomerDetailChildViewController::viewDidLoad();
    createUI();
}

void ECMyCustomerDetailDistributionViewController::createUI()
{
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setTableFooterView(tableViewSpaceView());
}

void ECMyCustomerDetailDistributionViewController::scrollViewWillBeginDragging(QNTableView *tableView)
{
    ECCustomerDetailChildViewController::scrollViewWillBeginDragging(tableView);
    QNLog(QStringLiteral("promoter tab: drag begins"));
}

void ECMyCustomerDetailDistributionViewController::openPerformance()
{
    // Only the page's customer id is passed on, nothing of the tapped group or row, so whichever
    // of them opens the page leads to the same customer.
    ECSprovinDetailViewController::open(this, {m_queryWid});
}

int ECMyCustomerDetailDistributionViewController::numberOfSectionsInTableView(QNTableView *)
{
    // A group with an empty subSet still makes a section: its heading and footer appear with no
    // rows between them.
    return int(viewModel()->dataList().size());
}

int ECMyCustomerDetailDistributionViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto group = viewModel()->groupAt(section);
    return group ? int(group->subSet.size()) : 0;
}

QNTableViewCell *ECMyCustomerDetailDistributionViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                              const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECMyCustomerDetailDistributionCell>(table);
    const auto group = viewModel()->groupAt(indexPath.section);
    // Both bounds are tested because QList::at() must not be given an index outside the list.
    if (group && indexPath.row >= 0 && indexPath.row < group->subSet.size()) {
        const auto &row = group->subSet.at(indexPath.row);
        cell->fill(row.lable, row.value);
    } else {
        // The cell is obtained through the table and may carry another row's text, so a missing
        // row is written as blank and not skipped.
        cell->fill(QString(), QString());
    }
    return cell;
}

double ECMyCustomerDetailDistributionViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kECDistRowHeight;
}

double ECMyCustomerDetailDistributionViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kECDistHeaderHeight;
}

double ECMyCustomerDetailDistributionViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kECDistFooterHeight;
}

QWidget *ECMyCustomerDetailDistributionViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    const auto group = viewModel()->groupAt(section);
    auto *header = ECMyCustomerDetailDistributionHeaderView::xibView();
    header->titleLabel()->setText(group ? group->lable : QString());
    // Worked out once, while the heading is built, and copied into the tap block below, so arrow
    // and tap agree. A group whose type changes later needs its heading built again.
    const bool opens = group && group->type == ECMyCustomerDetailDistributionTuikeInfoModel::kOpensPerformance;
    header->arrowImgView()->setVisible(opens);
    // The heading keeps the block and may outlive the page; the guarded pointer turns a late tap
    // into nothing.
    QPointer<ECMyCustomerDetailDistributionViewController> self(this);
    header->onClickTapActionBlock = [self, opens] {
        if (self && opens)
            self->openPerformance();
    };
    return header;
}

QWidget *ECMyCustomerDetailDistributionViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    const double width = ECCustomerDetailStyle::screenWidth();
    auto *footer = new QWidget;
    // int() cuts 7.5 to 7, which is only a starting size: the layout below adapts to the height
    // the table gives.
    footer->resize(int(width), int(kECDistFooterHeight));
    ECCustomerDetailStyle::paint(footer, Qt::white);
    // Half a point high, 15 in from both sides, on the footer's last row (the table gives the
    // 7.5 points whole pixels, so the row follows the height it gets).
    auto *line = new QNLineView(ECCustomerDetailStyle::hex(ECCustomerDetailStyle::kLineColor), footer);
    line->setEdge(Qt::TopEdge);
    line->setFixedHeight(1);
    auto *layout = new QVBoxLayout(footer);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->setSpacing(0);
    // The stretch takes up all height above the line and so pushes it to the bottom, whatever
    // height the footer has.
    layout->addStretch(1);
    layout->addWidget(line);
    return footer;
}

void ECMyCustomerDetailDistributionViewController::tableViewDidSelectRowAtIndexPath(QNTableView *,
                                                                                    const QNIndexPath &indexPath)
{
    const auto group = viewModel()->groupAt(indexPath.section);
    // Guards the at() below; a tap on a section or row the data no longer has is dropped.
    if (!group || indexPath.row < 0 || indexPath.row >= group->subSet.size())
        return;
    const QString opens = ECMyCustomerDetailDistributionTuikeInfoModel::kOpensPerformance;
    // The group's type is tested first and covers all its rows; in a group of another type only a
    // row with the opening type reacts.
    if (group->type == opens || group->subSet.at(indexPath.row).type == opens)
        openPerformance();
}

ECMyCustomerDetailDistributionViewController::Args ECMyCustomerDetailDistributionViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    // The list of keys taken is optional: a caller that does not need it leaves the pointer null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerDetailDistributionViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerDetailDistributionViewController::setArgs(const Args &args)
{
    // Goes through the setter, not the member, so that the view model gets the id too. Without a
    // handed-over id the present one stays.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMyCustomerDetailDistributionViewController.cpp"
