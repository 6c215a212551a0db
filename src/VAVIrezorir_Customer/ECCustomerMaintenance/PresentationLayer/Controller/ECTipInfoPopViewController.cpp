/*
 * Presents an overlay that requests the details of one task and shows them as rows in a small
 * table card. The id goes into the view model before presenting, and viewDidLoad sends the
 * request. Success leads to buildCard, which creates the table, places it and applies the dimming;
 * failure dismisses the overlay. The controller is its table's data source and delegate, and both
 * roles read the view model's dataList. The card's frame follows from the number of rows and is
 * worked out again on every resize.
 */
#include "ECTipInfoPopViewController.h"

#include "ECCustomerStyle.h"
#include "ECTipInfoPopCell.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"
#include "ECCusmainStyle.h"

namespace {
// The alpha is 0.05 * 255 = 12.75, rounded to 13.
QColor tipPopMask() { return ECCusmainStyle::tipPopMaskColor(qRound(0.05 * 255)); }
} // namespace

// The base starts with a transparent mask while the dim colour is only stored; buildCard applies
// it, so this class does not dim the page while the request is running.
ECTipInfoPopViewController::ECTipInfoPopViewController(QWidget *parent)
    : ECPresentationOverlay(Qt::transparent, parent)
{
    m_backgroundColor = tipPopMask();
    m_tableViewBackgroundColor = ECCustomerStyle::hex(ECCustomerStyle::kWhiteHex);
}

ECTipInfoPopViewController::~ECTipInfoPopViewController() = default;

ECTipInfoPopViewController *ECTipInfoPopViewController::popViewControllerWithCyclicQuestId(qint64 cyclicQuestId)
{
    auto *pop = new ECTipInfoPopViewController;
    pop->setCyclicQuestId(cyclicQuestId);
    return pop;
}

// Created on first use, which is often setCyclicQuestId before the overlay is presented. The
// member is mutable so that the const getters can create it too.
ECTipInfoPopViewModel *ECTipInfoPopViewController::viewModel() const
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTipInfoPopViewModel>(this);
    return m_viewModel.get();
}

// Deletes the overlay only if presenting failed, it is not already on screen and it has no parent.
// A second show() on a presented overlay therefore does not destroy it.
void ECTipInfoPopViewController::show()
{
    if (!presentFrom(QNCommonTool::getCurrentVC(), true) && !isPresented() && !parentWidget())
        deleteLater(); // nowhere to go: nobody else holds it
}

void ECTipInfoPopViewController::viewDidLoad()
{
    insertBlankAreaButton();
    UIView_PZ::showLoading(this);
    // The answer may arrive after the overlay was closed and deleted; the guarded pointer then
    // makes the callback return without touching it.
    QPointer<ECTipInfoPopViewController> self(this);
    viewModel()->requestTipDataWithCompletion([self](bool success) {
        if (!self)
            return;
        UIView_PZ::hideLoading(self);
        if (!success) {
            self->dismiss();
            return;
        }
        self->buildCard();
    });
}

// Three rows give 26 * 3 + 10 + 10 = 98 points of height; with a status bar of 20 the top is 64,
// and a window 375 wide leaves a card of 345. It reads m_viewModel directly, so a resize before
// any model exists counts zero rows and creates nothing.
QRect ECTipInfoPopViewController::cardFrame() const
{
    const int rows = int(m_viewModel ? m_viewModel->dataList().size() : 0);
    const double height = kRowHeight * rows + m_headerHeight + m_footerHeight;
    const double statusBar = UIScreen_PZ::statusBarFrameHeight();
    const double top = (statusBar > 0 ? statusBar : (PZIphoneAdaptation::isIPhoneX() ? 44 : 20)) + 44;
    return QRect(15, int(top), qMax(0, width() - 30), int(height));
}

void ECTipInfoPopViewController::buildCard()
{
    m_backgroundColor = tipPopMask();
    m_tableViewBackgroundColor = ECCustomerStyle::hex(ECCustomerStyle::kWhiteHex);
    // Both heights have to be set before cardFrame(), which adds them to the rows.
    m_headerHeight = 10;
    m_footerHeight = 10;
    m_tableViewFrame = cardFrame();
    // The table is made once; a later call reuses it and only refreshes its frame, rows and mask.
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setSeparatorColor(Qt::transparent);
        ECCustomerStyle::paint(m_tableView, m_tableViewBackgroundColor);
        ECCustomerStyle::paint(m_tableView->viewport(), m_tableViewBackgroundColor);
        auto *header = new QWidget;
        header->setFixedHeight(int(m_headerHeight));
        m_tableView->setTableHeaderView(header);
        m_tableView->setTableHeaderViewHeight(m_headerHeight);
        auto *footer = new QWidget;
        footer->setFixedHeight(int(m_footerHeight));
        m_tableView->setTableFooterView(footer);
        m_tableView->setTableFooterViewHeight(m_footerHeight);
        UIView_PZ::setCornerRadius(m_tableView, 5, UIRectCorner::allCorners);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
    }
    // The frame is settled before reloadData() because the row heights are measured against the
    // width of m_tableViewFrame.
    m_tableView->setGeometry(m_tableViewFrame);
    m_tableView->show();
    m_tableView->raise();
    m_tableView->reloadData();
    setMaskColor(m_backgroundColor);
}

int ECTipInfoPopViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECTipInfoPopViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECTipInfoPopCell>(table);
    const auto &rows = viewModel()->dataList();
    if (indexPath.row >= 0 && indexPath.row < rows.size())
        cell->setBaseModel(rows.at(indexPath.row));
    return cell;
}

// A negative cellHeight marks a row not yet measured; the result is kept in the row model, so
// later calls skip the text measuring. An index outside the list gets height 0. The cast is
// unchecked, so dataList may hold nothing but ECTipInfoPopRowModel rows.
double ECTipInfoPopViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &rows = viewModel()->dataList();
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return 0;
    const QNBaseModelPtr &row = rows.at(indexPath.row);
    // Measured once per width of the card, then read from the row.
    if (row->cellHeight < 0)
        row->cellHeight = ECTipInfoPopCell::heightForRow(static_cast<ECTipInfoPopRowModel *>(row.get())->value,
                                                         m_tableViewFrame.width());
    return row->cellHeight;
}

void ECTipInfoPopViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    dismiss();
}

void ECTipInfoPopViewController::onClickMaskBtnAction()
{
    dismiss();
}

void ECTipInfoPopViewController::resizeEvent(QResizeEvent *event)
{
    ECPresentationOverlay::resizeEvent(event);
    // A resize can come before the answer has built the card; there is no table to place then, and
    // buildCard computes the frame itself.
    if (m_tableView) {
        m_tableViewFrame = cardFrame();
        m_tableView->setGeometry(m_tableViewFrame);
    }
}

ECTipInfoPopViewController::Args ECTipInfoPopViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("cyclicQuestId", args.cyclicQuestId);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTipInfoPopViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// The id has to arrive before the overlay loads: setting it only stores the value, and viewDidLoad
// is where the request is sent.
void ECTipInfoPopViewController::setArgs(const Args &args)
{
    if (args.cyclicQuestId)
        setCyclicQuestId(*args.cyclicQuestId);
}

#include "moc_ECTipInfoPopViewController.cpp"
