/*
 * Shows an appointment customer's orders as table sections and keeps a multi-order selection that
 * the bottom bar submits. Taps on an order's head, foot or goods rows all end in selectAction,
 * which changes selectArray and the order's own isSelect flag together and then reloads the table
 * so that the head redraws its mark. The view model supplies the orders and sends the submission,
 * and its answers come back to the page through guarded callbacks. The opener sets the store
 * before the first foot is built, because the currency sign is read at that moment.
 */
#include "ECAssociatedOrderListVC.h"

#include "ECAOLSectionFooterView.h"
#include "ECAOLSectionHeaderView.h"
#include "ECApptDisposeCell.h"
#include "ECApptHandleStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
namespace Style = ECApptHandleStyle;
// The same key must be used for dequeuing a view and for tagging a new one, otherwise scrolled-off
// heads and feet are not found again. Heads and feet have separate keys because the two are
// different classes.
const QString kAolHeaderReuse = QStringLiteral("ECAOLSectionHeaderView");
const QString kAolFooterReuse = QStringLiteral("ECAOLSectionFooterView");
} // namespace

ECAssociatedOrderListVC::ECAssociatedOrderListVC(QWidget *parent) : QNBaseGeneralTableController(1, parent)
{
    setObjectName(QStringLiteral("ECAssociatedOrderListVC"));
    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    Style::setBackground(m_bottomBar, Style::hex(Style::kWhite));
    m_selectCountLabel = new QLabel(m_bottomBar);
    m_selectCountLabel->setObjectName(QStringLiteral("selectCountLabel"));
    m_selectCountLabel->setFont(Style::systemFont(14));
    Style::setTextColor(m_selectCountLabel, Style::theme(Style::kMainTwoId));
    // Stays hidden until updateSelectCount finds at least one pick.
    m_selectCountLabel->hide();
    m_submitButton = new QPushButton(QStringLiteral("确认关联"), m_bottomBar);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setFont(Style::systemFont(15));
    const QColor main = Style::theme(Style::kMainOneId);
    // The two-argument arg call fills %1 and %2 with the colours, and the second call fills %3
    // with the radius. HexArgb writes the colours as #AARRGGBB, a form that Qt style sheets
    // accept.
    m_submitButton->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
            .arg(main.name(QColor::HexArgb), Style::hex(Style::kWhite).name(QColor::HexArgb))
            .arg(Style::kDetailButtonRadius));
    connect(m_submitButton, &QPushButton::clicked, this, &ECAssociatedOrderListVC::btnAction);
}

ECAssociatedOrderListVC::~ECAssociatedOrderListVC() = default;

// Created on the first call and kept for the life of the page. orderAt and sectionOfOrder read
// m_viewModel directly instead, since they are const and must cope with there being none yet.
ECAsstOrderListViewModel *ECAssociatedOrderListVC::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECAsstOrderListViewModel>(this);
    return m_viewModel.get();
}

void ECAssociatedOrderListVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("到店-关联订单"));
    // Anything put into the public selectArray before the page loads is dropped here.
    selectArray.clear();
    loadBottomViewUI();
    loadTableViewUI();
}

void ECAssociatedOrderListVC::loadTableViewUI()
{
    tableView()->setSeparatorColor(Qt::transparent);
    layoutPage();
}

void ECAssociatedOrderListVC::loadBottomViewUI()
{
    // layoutPage places the bar with this value, so it is set before the layout call below. Until
    // then it is 0 and a layout puts the bar at the very bottom edge.
    m_btnViewBottom = PZIphoneAdaptation::isIPhoneX() ? Style::kHomeIndicator : 0;
    m_selectCountLabel->raise();
    layoutPage();
}

void ECAssociatedOrderListVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

// Splits the page into the table above and the bar below. Once m_btnViewBottom is set, the table's
// height ends where the bar begins, so the last order is not covered. It can be run any number of
// times, as it works only from the current size and stored values.
void ECAssociatedOrderListVC::layoutPage()
{
    const double homeIndicator = PZIphoneAdaptation::isIPhoneX() ? Style::kHomeIndicator : 0;
    // Clamped to 0 because a page lower than the bar and home indicator together would give a
    // negative height.
    tableView()->setGeometry(0, 0, width(), std::max(0, int(height() - Style::kAolBarHeight - homeIndicator)));
    m_bottomBar->setGeometry(0, int(height() - m_btnViewBottom - Style::kAolBarHeight), width(), Style::kAolBarHeight);
    const int buttonWidth = 120;
    const int buttonHeight = Style::kDetailButtonHeight;
    m_submitButton->setGeometry(width() - Style::kSide - buttonWidth, (Style::kAolBarHeight - buttonHeight) / 2,
                                buttonWidth, buttonHeight);
    // Three side margins are taken off: left of the label, between the label and the button, and
    // right of the button. With a margin of 15 and a page 375 wide that leaves 375 - 45 - 120 =
    // 210.
    m_selectCountLabel->setGeometry(Style::kSide, 0, std::max(0, width() - 3 * Style::kSide - buttonWidth),
                                    Style::kAolBarHeight);
    m_bottomBar->raise();
}

// Gives null for a section outside the list, including the -1 that sectionOfOrder returns, so
// callers check the result instead of the range. The cast is not checked at run time: the view
// model's list must hold only ECAsstOrderListDataInfo objects.
ECAsstOrderListDataInfoPtr ECAssociatedOrderListVC::orderAt(int section) const
{
    const auto &rows = m_viewModel ? m_viewModel->dataList() : QList<QNBaseModelPtr>();
    if (section < 0 || section >= rows.size())
        return {};
    return std::static_pointer_cast<ECAsstOrderListDataInfo>(rows.at(section));
}

// A linear search over the orders loaded so far. If two sections had the same number, the first
// would be returned.
int ECAssociatedOrderListVC::sectionOfOrder(qint64 orderNo) const
{
    const int count = m_viewModel ? int(m_viewModel->dataList().size()) : 0;
    for (int section = 0; section < count; ++section) {
        if (orderAt(section)->orderNo == orderNo)
            return section;
    }
    return -1;
}

// Membership is tested by pointer, so a pick belongs to this very order object and not to another
// one with the same number. selectArray and isSelect must change together: the first is what gets
// submitted, the second is what the head draws.
void ECAssociatedOrderListVC::selectAction(int section)
{
    const ECAsstOrderListDataInfoPtr order = orderAt(section);
    if (!order)
        return;
    // Unpicking is tested before the limit, so with ten orders picked a tap on one of them still
    // removes it, while a tap on an eleventh only shows the message and changes nothing.
    if (selectArray.contains(order)) {
        selectArray.removeAll(order);
        order->isSelect = false;
    } else if (selectArray.size() >= kMaxSelection) {
        QNSVP::showSVPWithType(2, QStringLiteral("最多可选10个订单"), 2, true, nullptr);
        return;
    } else {
        order->isSelect = true;
        selectArray.append(order);
    }
    tableView()->reloadData();
    updateSelectCount();
}

void ECAssociatedOrderListVC::updateSelectCount()
{
    m_selectCountLabel->setText(QStringLiteral("已选%1个订单").arg(selectArray.size()));
    m_selectCountLabel->setVisible(!selectArray.isEmpty());
}

// Only a refresh clears the selection; a further page skips that block. The flags are reset as
// well as the list because the same order objects may still be on show after a failed refresh.
// This happens before the base class runs, so a table reload made there already finds the orders
// unpicked.
void ECAssociatedOrderListVC::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    if (isHeader) {
        // A refresh shows the orders anew: what was picked before is dropped, also on failure.
        for (const ECAsstOrderListDataInfoPtr &order : std::as_const(selectArray))
            order->isSelect = false;
        selectArray.clear();
        updateSelectCount();
    }
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
}

// Submits the current picks. On success the loading sign goes first, then operateCallBack runs
// while the page is still in the navigation stack, and the pop comes last. On failure selectArray
// is left as it is.
void ECAssociatedOrderListVC::btnAction()
{
    if (selectArray.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("请选择订单"), 2, true, nullptr);
        return;
    }
    showLoading();
    // The answers arrive through stored callbacks, so they hold a QPointer, which turns null when
    // the page is destroyed, and return early in that case.
    QPointer<ECAssociatedOrderListVC> self(this);
    viewModel()->allreadyTSAsstOrderList(
        selectArray,
        [self] {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(1, QStringLiteral("操作成功"), 2, true, nullptr);
            if (self->operateCallBack)
                self->operateCallBack();
            if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(self))
                navigation->popViewControllerAnimated(true);
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(1, QStringLiteral("操作失败"), 2, true, nullptr);
        });
}

// Goes through viewModel(), so the table's first question creates the view model if nothing has
// done so before.
int ECAssociatedOrderListVC::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

// An order without goods lines has no rows but still has its head and foot, so it can still be
// picked.
int ECAssociatedOrderListVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECAsstOrderListDataInfoPtr order = orderAt(section);
    return order ? int(order->goodsInfoVOList.size()) : 0;
}

QNTableViewCell *ECAssociatedOrderListVC::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECApptDisposeCell>(tableView);
    // value() yields a null line for a row past the end, and the cell's loadData returns on null,
    // so a stale index path does not read out of range.
    if (const ECAsstOrderListDataInfoPtr order = orderAt(indexPath.section))
        cell->loadData(order->goodsInfoVOList.value(indexPath.row));
    return cell;
}

double ECAssociatedOrderListVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return Style::kAolGoodsHeight;
}

double ECAssociatedOrderListVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return Style::kAolHeaderHeight;
}

double ECAssociatedOrderListVC::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return Style::kAolFooterHeight;
}

QWidget *ECAssociatedOrderListVC::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    // qobject_cast gives null both when nothing is free for reuse and when the view is of another
    // class; either way a new head is made below.
    auto *header = qobject_cast<ECAOLSectionHeaderView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(kAolHeaderReuse));
    if (!header) {
        header = ECAOLSectionHeaderView::loadSectionHeaderView();
        QNTableView::setHeaderFooterReuseIdentifier(header, kAolHeaderReuse);
    }
    const ECAsstOrderListDataInfoPtr order = orderAt(section);
    header->loadData(order);
    // The tap finds its order again by number: the list may have changed since this was shown.
    const qint64 orderNo = order ? order->orderNo : 0;
    QPointer<ECAssociatedOrderListVC> self(this);
    // Set on every request, not only for a new head, because a reused one still carries the
    // callback of the order it showed before. If the order has gone, sectionOfOrder gives -1 and
    // selectAction does nothing.
    header->selectCallBack = [self, orderNo] {
        if (self)
            self->selectAction(self->sectionOfOrder(orderNo));
    };
    return header;
}

QWidget *ECAssociatedOrderListVC::tableViewViewForFooterInSection(QNTableView *tableView, int section)
{
    auto *footer = qobject_cast<ECAOLSectionFooterView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(kAolFooterReuse));
    const ECAsstOrderListDataInfoPtr order = orderAt(section);
    if (!footer) {
        footer = ECAOLSectionFooterView::loadSectionFooterViewData(order);
        // Needed only once per foot: loadData changes just the amount, so a reused foot keeps its
        // sign.
        footer->setCurrencySign(store.currencySign);
        QNTableView::setHeaderFooterReuseIdentifier(footer, kAolFooterReuse);
    } else {
        footer->loadData(order);
    }
    const qint64 orderNo = order ? order->orderNo : 0;
    QPointer<ECAssociatedOrderListVC> self(this);
    // Replaced for new and reused feet alike, so that a tap picks the order now shown and not the
    // previous one.
    footer->selectCallBack = [self, orderNo] {
        if (self)
            self->selectAction(self->sectionOfOrder(orderNo));
    };
    return footer;
}

void ECAssociatedOrderListVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    selectAction(indexPath.section);
}

#include "moc_ECAssociatedOrderListVC.cpp"
