/*
 * Sends a package with the store's own rider and an optional typed remark, on top of the shared
 * city send base. The table shows the goods strip, the remark view as that section's footer, and
 * the key/value rows; a single button asks and then runs sendGoods(), which reads the remark at
 * that moment. fromThird, set when the delivery service's page opened this one, changes three
 * things together: no message in the bar, no goods row, and an exit that also closes the opener.
 */
#include "ECBeachCityUserSendGoodController.h"

#include "ECBeachCityUserSendGoodHeaderView.h"
#include "ECCitySendStyle.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECShipPageSetUp.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNPageOpen.h"
#include "QNPlaceholderTextView.h"
#include "QNTableView.h"
#include "UIScreen_PZ.h"
#include "UIView_Extension.h"

namespace {
// Only the goods section is named; the table methods below treat any other section as the plain
// one with the key/value rows.
constexpr int kCityUserGoodsSection = 0;
// The same identifier must mark the remark view and fetch it back from the table, or the pooled
// view is not found.
const QString kCityUserRemarkId = QStringLiteral("ECBeachCityUserSendGoodHeaderView");

QWidget *cityUserHeader()
{
    auto *view = new QWidget;
    view->resize(int(UIScreen_PZ::width()), int(ECCitySendStyle::kHeaderHeight));
    ECCitySendStyle::setBackground(view, ECCitySendStyle::theme(ECCitySendStyle::kGreyFillId));
    return view;
}
} // namespace

ECBeachCityUserSendGoodController *ECBeachCityUserSendGoodController::open(QWidget *from, const Args &args,
                                                                         bool animated)
{
    return qnOpenPage<ECBeachCityUserSendGoodController>(from, args, animated);
}

void ECBeachCityUserSendGoodController::setArgs(const Args &args)
{
    // The base version is not virtual: a call through a base pointer would copy the package but
    // leave fromThird and the opener's host as they were.
    ECBaseBeachCitySendGoodsController::setArgs(args.package);
    fromThird = args.fromThird;
    m_openerHost = args.openerHost;
}

ECBeachCityUserSendGoodController::ECBeachCityUserSendGoodController(QWidget *parent)
    : ECBaseBeachCitySendGoodsController(parent)
{
}

QNCommonCircularAffirmButton *ECBeachCityUserSendGoodController::sendGoodBtn()
{
    return m_sendGoodBtn;
}

// One view serves both the table and sendGoods(), so the text sent is the text on screen. Although
// named a header, it is shown as the footer of the goods section.
ECBeachCityUserSendGoodHeaderView *ECBeachCityUserSendGoodController::headerView()
{
    if (!m_headerView) {
        m_headerView = ECBeachCityUserSendGoodHeaderView::xibView();
        // Pooled, not dropped, when it scrolls away: the typed remark stays.
        QNTableView::setHeaderFooterReuseIdentifier(m_headerView, kCityUserRemarkId);
    }
    return m_headerView;
}

void ECBeachCityUserSendGoodController::viewDidLoad()
{
    ECBaseBeachCitySendGoodsController::viewDidLoad();
    setWindowTitle(QStringLiteral("发货详情"));
    hideRefreshHeader();
    // Building the bar also sets the table's height, so the reload at the end works with the final
    // geometry.
    addSendGoodsButton();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->reloadData();
}

int ECBeachCityUserSendGoodController::noticeHeight() const
{
    // Answering 0 drops the message view and its share of the bar's height in one go.
    return fromThird ? 0 : ECBaseBeachCitySendGoodsController::noticeHeight();
}

void ECBeachCityUserSendGoodController::addButtons(QWidget *bar)
{
    if (m_sendGoodBtn)
        return;
    // The callback belongs to the button and is not tied to this page's lifetime, so it checks the
    // page before using it.
    QPointer<ECBeachCityUserSendGoodController> self(this);
    m_sendGoodBtn = ECShipPageSetUp::newBarButton(bar, sendTitle(), [self] {
        if (self)
            self->confirmSend();
    });
    m_sendGoodBtn->setObjectName(QStringLiteral("sendGoodBtn"));
    m_sendGoodBtn->show();
}

void ECBeachCityUserSendGoodController::layoutButtons(QWidget *bar, int top)
{
    using namespace ECCitySendStyle;
    // Full width less one inset on each side, held at 0 when the bar is narrower than both insets.
    if (m_sendGoodBtn)
        m_sendGoodBtn->setGeometry(kButtonInset, top, qMax(0, bar->width() - 2 * kButtonInset), kButtonHeight);
}

void ECBeachCityUserSendGoodController::sendGoods()
{
    reportSendTap();
    ECOrderCityViewModel *model = viewModel();
    // Read after the user has agreed, so the latest text counts. headerView() makes the view if
    // the table has not asked for it yet, so there is always one to read. All three values must be
    // in place before sendOrder().
    model->remark = headerView()->content();
    model->selfDelivery = true;
    model->deliveryOrderId = deliveryOrderId;
    sendOrder();
}

// From [list, tabs, this page] with tabs as the opener's host, the exit lands on list; pushed
// straight from list, the page is its own host and the exit lands there too. If the opener's host
// is gone, the base closes this page alone, provided it is on top.
void ECBeachCityUserSendGoodController::popViewController()
{
    // Pushed from the delivery service's tab: the tabbed page goes too.
    leaveToBefore(fromThird ? m_openerHost.data() : hostPage());
}

int ECBeachCityUserSendGoodController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The page that opened this one already shows the goods, so the row is dropped. The section
    // itself stays, because its footer holds the remark.
    if (section == kCityUserGoodsSection)
        return fromThird ? 0 : 1;
    return int(keyValues.size());
}

QNTableViewCell *ECBeachCityUserSendGoodController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    if (indexPath.section == kCityUserGoodsSection) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setDataList(goodsList);
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    // An out-of-range row reaches the cell as a null model, which the base also uses to clear its
    // measuring cell.
    cell->setModel(keyValueAt(indexPath.row), indexPath.row, int(keyValues.size()));
    return cell;
}

double ECBeachCityUserSendGoodController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                          const QNIndexPath &indexPath)
{
    // An empty goods list keeps its row but gives it no height.
    if (indexPath.section == kCityUserGoodsSection)
        return goodsList.isEmpty() ? 0 : ECCitySendStyle::kGoodsRowHeight;
    return keyValueRowHeight(indexPath);
}

double ECBeachCityUserSendGoodController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCitySendStyle::kHeaderHeight;
}

double ECBeachCityUserSendGoodController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // Has to match the footer views chosen below: the remark view needs its full height, the empty
    // one next to none.
    return section == kCityUserGoodsSection ? ECCitySendStyle::kRemarkHeight : ECCitySendStyle::kNoneHeight;
}

QWidget *ECBeachCityUserSendGoodController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return cityUserHeader();
}

QWidget *ECBeachCityUserSendGoodController::tableViewViewForFooterInSection(QNTableView *table, int section)
{
    if (section != kCityUserGoodsSection)
        return UIView_Extension::tableViewNoneSpaceView();
    // The result is not used, since headerView() returns that same view. The call is there to take
    // it out of the table's reuse pool before it is shown again.
    table->dequeueReusableHeaderFooterViewWithIdentifier(kCityUserRemarkId);
    return headerView();
}

#include "moc_ECBeachCityUserSendGoodController.cpp"
