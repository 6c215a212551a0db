/*
 * Shows one customer's basic information as a grouped table: one section per server group, then
 * one address section when addresses exist. Queries go through a view model created on first use.
 * Its answer sets the footer's visibility and reloads the table, whose callbacks then read groups
 * and addresses straight from the view model. The section count, row count, cell, height and
 * header callbacks rely on the same rule, that section groupCount() is the address section, so a
 * layout change has to be made in all of them together.
 */
#include "ECCustomerBasicInfoViewController.h"

#include "ECCustomerBasicInfoAdressCell.h"
#include "ECCustomerBasicSectionHeaderView.h"
#include "ECCustomerCommonCell.h"
#include "ECCustomerFaceInfoViewController.h"
#include "ECCustomerInfoStyle.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECTSPhotoBrowser.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Values of a row's style that select the image cell; a row of any other style is shown as text by
// ECCustomerCommonCell.
constexpr qint64 kBasicInfoPictureStyle = 4;
constexpr qint64 kBasicInfoFaceStyle = 99;
} // namespace

ECCustomerBasicInfoViewController::ECCustomerBasicInfoViewController(int style, QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
    Q_UNUSED(style);
}

// Defined here and not in the header because the header only forward-declares
// ECCustomerCommonCell, and the unique_ptr to it needs the complete type to delete it.
ECCustomerBasicInfoViewController::~ECCustomerBasicInfoViewController() = default;

// Creates the view model on the first call, so a wid set before the page is shown already reaches
// it. The const layout methods read m_viewModel directly instead and treat a null one as an empty
// table.
ECCustomerBasicInfoViewModel *ECCustomerBasicInfoViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerBasicInfoViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
        QPointer<ECCustomerBasicInfoViewController> self(this);
        connect(m_viewModel.get(), &ECCustomerBasicInfoViewModel::malformedAnswer, this, [](const QString &message) {
            QNSVP::showSVPWithType(1, message, 2, false, nullptr);
        });
    }
    return m_viewModel.get();
}

// Keeps the page's copy and the view model's in step; the second assignment matters when the view
// model already exists. Nothing is queried here, so a wid set after loading shows only with the
// next refresh.
void ECCustomerBasicInfoViewController::setQueryWid(qint64 wid)
{
    m_queryWid = wid;
    viewModel()->queryWid = wid;
}

void ECCustomerBasicInfoViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("基本资料"));
    tableView()->setRowHeight(100);
    // An off-table cell used to measure text rows. It has to exist before the table asks for row
    // heights, so it is made before the first query.
    m_measureCell = std::make_unique<ECCustomerCommonCell>();
    queryCustomerisHeader(true);
    QPointer<ECCustomerBasicInfoViewController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->queryCustomerisHeader(true);
    });
    header->lastUpdatedTimeLabel()->hide();
    tableView()->setRefreshHeader(header);
    // Pulling up asks for the next page. The footer starts hidden and appears once an answer
    // reports more to load.
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->queryCustomerisHeader(false);
    });
    footer->setRefreshHidden(true);
    tableView()->setRefreshFooter(footer);
}

// Loads from the start (true) or continues with the next page (false). Both outcomes end the
// refresh and loading indicators, otherwise they would keep spinning; on failure the table is not
// reloaded.
void ECCustomerBasicInfoViewController::queryCustomerisHeader(bool isHeader)
{
    showLoading();
    QPointer<ECCustomerBasicInfoViewController> self(this);
    viewModel()->queryCustomerBasicInfo(
        isHeader,
        [self](bool hasNext) {
            if (!self)
                return;
            // The first query starts in viewDidLoad before the header and footer are attached, so
            // both are checked for null here and in endRefreshing.
            if (QNRefreshFooter *footer = self->tableView()->refreshFooter()) {
                footer->setRefreshHidden(!hasNext);
                if (hasNext)
                    footer->resetNoMoreData();
            }
            self->tableView()->reloadData();
            self->endRefreshing();
            self->hideLoading();
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->endRefreshing();
        });
}

void ECCustomerBasicInfoViewController::endRefreshing()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->endRefreshing();
    if (QNRefreshFooter *footer = tableView()->refreshFooter())
        footer->endRefreshing();
}

// Fetches the face records afresh on each tap and opens the pop-up only if the request succeeded
// and a list is present. The pop-up keeps its own copy of the list, so a later query does not
// change the cards on screen.
void ECCustomerBasicInfoViewController::previewUserImages()
{
    showLoading();
    QPointer<ECCustomerBasicInfoViewController> self(this);
    viewModel()->requestQuestCustomerFaceInfoWithCompletion([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (!success || !self->viewModel()->faceInfoArray())
            return;
        auto *popup = ECCustomerFaceInfoViewController::controllerWithList(*self->viewModel()->faceInfoArray(), nullptr);
        // A QPointer, so it turns null by itself once the pop-up is deleted.
        self->m_facePopup = popup;
        popup->showFromParentVc(self);
    });
}

int ECCustomerBasicInfoViewController::groupCount() const
{
    return m_viewModel ? int(m_viewModel->groupInfoList().size()) : 0;
}

bool ECCustomerBasicInfoViewController::hasAddressSection() const
{
    return m_viewModel && !m_viewModel->addressList().isEmpty();
}

// With 3 groups and some addresses there are 4 sections: 0 to 2 are groups and 3 is the address
// section. Without addresses there are 3, and no section equals groupCount().
int ECCustomerBasicInfoViewController::numberOfSectionsInTableView(QNTableView *)
{
    return groupCount() + (hasAddressSection() ? 1 : 0);
}

int ECCustomerBasicInfoViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section < groupCount())
        return int(m_viewModel->groupInfoList().at(section).keyValueList.size());
    if (section == groupCount() && hasAddressSection())
        return int(m_viewModel->addressList().size());
    return 0;
}

// Gives a null pointer for an index outside the groups, which includes the address section;
// callers check it before use.
QNCommonCellModelPtr ECCustomerBasicInfoViewController::rowAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= groupCount())
        return {};
    const auto &rows = m_viewModel->groupInfoList().at(indexPath.section).keyValueList;
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : QNCommonCellModelPtr();
}

QNTableViewCell *ECCustomerBasicInfoViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    // m_viewModel needs no check here: without it the section count is 0, so the table has no row
    // to ask for.
    if (indexPath.section == groupCount()) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerBasicInfoAdressCell>(table);
        const auto &addresses = m_viewModel->addressList();
        if (indexPath.row < addresses.size())
            cell->setBaseModel(addresses.at(indexPath.row));
        return cell;
    }
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (row && (row->style == kBasicInfoPictureStyle || row->style == kBasicInfoFaceStyle)) {
        const QString identifier = QStringLiteral("ECOrderDetailViewImageCell");
        // The identifier looked up must equal the one the cell is constructed with, or no cell
        // would be found for reuse.
        auto *cell = qobject_cast<ECOrderDetailViewImageCell *>(table->dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, identifier);
            // The cell is as tall as this list's picture rows (its own default is the order
            // detail's): the pictures of two rows never lie over each other.
            cell->setFixedHeight(int(ECCustomerInfoStyle::kPictureRowHeight));
        }
        cell->dataFill(*row);
        QPointer<ECCustomerBasicInfoViewController> self(this);
        QPointer<ECOrderDetailViewImageCell> source(cell);
        // The block is set on every pass, not only at creation: a reused cell may still hold the
        // one from a row of the other style. A picture row opens its single picture, a face row
        // the face pop-up; an empty url does nothing.
        if (row->style == kBasicInfoPictureStyle) {
            cell->viewImageBlock = [self, source](const QString &url) {
                if (self && source && !url.isEmpty())
                    ECTSPhotoBrowser::showImages({url}, 0, source->contentView());
            };
        } else {
            cell->viewImageBlock = [self](const QString &url) {
                if (self && !url.isEmpty())
                    self->previewUserImages();
            };
        }
        return cell;
    }
    const QString identifier = QStringLiteral("ECCustomerCommonCell");
    auto *cell = qobject_cast<ECCustomerCommonCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ECCustomerCommonCell(QNTableViewCell::CellStyle::Default, identifier);
    // The row count goes along so that the cell can tell the group's last row. Without a row the
    // cell is still returned, just not filled.
    if (row)
        cell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
    return cell;
}

// Follows the same case order as the cell method, so each height fits the cell that will be shown.
// Address and picture rows have fixed heights; the rest take theirs from the row model plus
// kRowExtra.
double ECCustomerBasicInfoViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (indexPath.section == groupCount())
        return ECCustomerInfoStyle::kAddressRowHeight;
    // Measuring works through the shared row: the measuring cell is given the row, then
    // cellHeight() is read from that same object.
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    if (row->style == kBasicInfoPictureStyle)
        return ECCustomerInfoStyle::kPictureRowHeight;
    if (row->style != kBasicInfoFaceStyle) {
        // The row is measured (once) and marked first or last of its group as its cell will.
        m_measureCell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
    } else if (row->textHeight <= 0) {
        // A picture has no text to measure: the face row is one line high, like a picture row.
        row->textHeight = ECCustomerInfoStyle::kMinTextHeight;
    }
    return row->cellHeight() + ECCustomerInfoStyle::kRowExtra;
}

// The address section and named groups get the tall header, a group with an empty name the short
// one.
double ECCustomerBasicInfoViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    if (section == groupCount())
        return ECCustomerInfoStyle::kSectionHeaderTall;
    if (section < groupCount() && !QNString::isEmpty(m_viewModel->groupInfoList().at(section).groupName))
        return ECCustomerInfoStyle::kSectionHeaderTall;
    return ECCustomerInfoStyle::kSectionHeaderShort;
}

double ECCustomerBasicInfoViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECCustomerInfoStyle::kSectionFooter;
}

// Builds a new header view for each call. A group without a name still gets one, with an empty
// title.
QWidget *ECCustomerBasicInfoViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECCustomerBasicSectionHeaderView;
    if (section == groupCount())
        header->setTitleStr(QStringLiteral("收货地址"));
    else if (section < groupCount())
        header->setTitleStr(m_viewModel->groupInfoList().at(section).groupName);
    return header;
}

ECCustomerBasicInfoViewController *ECCustomerBasicInfoViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCustomerBasicInfoViewController>(from, args, animated);
}

// Turns loosely typed parameters into Args. A key that is absent leaves its field empty, and
// `taken`, when given, receives the keys that were used.
ECCustomerBasicInfoViewController::Args ECCustomerBasicInfoViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCustomerBasicInfoViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Only a field that was handed over is applied, so an empty Args leaves the current wid untouched.
void ECCustomerBasicInfoViewController::setArgs(const Args &args)
{
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECCustomerBasicInfoViewController.cpp"
