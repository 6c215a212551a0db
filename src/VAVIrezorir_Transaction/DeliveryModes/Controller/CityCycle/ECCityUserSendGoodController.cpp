/*
 * Builds a table page with a remark box as its header and a send button in a bar below, and sends
 * the period through the base class. The base supplies the row cells, the period choice, the
 * question to the merchant and the request; this class fills in the remark and the own-rider flag
 * first. A tap runs sendAction(), then, through the callback given to askSend(), sendGoods(). The
 * title and the button text are fixed while the page loads, so the page's fields must be set
 * before that.
 */
#include "ECCityUserSendGoodController.h"

#include "ECCityUserSendGoodHeaderView.h"
#include "ECCollectionDataViewModel.h"
#include "ECOrderCityViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNPageOpen.h"
#include "UIView_Extension.h"

#include "QNPlaceholderTextView.h"
#include <QVBoxLayout>

namespace {
constexpr int kCityUserHeaderHeight = 260;
constexpr double kCityUserSectionHeader = 15;
} // namespace

ECCityUserSendGoodController *ECCityUserSendGoodController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCityUserSendGoodController>(from, args, animated);
}

ECCityUserSendGoodController::ECCityUserSendGoodController(QWidget *parent)
    : ECBaseCitySendGoodsController(parent)
{
}

ECCityUserSendGoodHeaderView *ECCityUserSendGoodController::headerView()
{
    // Created on first use and then kept, because sendGoods() reads the remark from the same view
    // that addTableHeader() put on screen.
    if (!m_headerView)
        m_headerView = ECCityUserSendGoodHeaderView::xibView();
    return m_headerView;
}

void ECCityUserSendGoodController::viewDidLoad()
{
    ECBaseCitySendGoodsController::viewDidLoad();
    // isRecreate is read here and in addSendGoodsButton(), and not again; a later change would
    // leave the title and the button as they are. fillData() sets it before it shows the page.
    setWindowTitle(isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发货详情"));
    addTableHeader();
    hideRefreshHeader();
    addSendGoodsButton();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->reloadData();
}

void ECCityUserSendGoodController::addTableHeader()
{
    m_tableHeader = new QWidget;
    m_tableHeader->resize(UIView_Extension::screenWidth(), kCityUserHeaderHeight);
    auto *fill = new QVBoxLayout(m_tableHeader);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    // The layout makes the wrapper the header view's parent, so the remark box lives as long as
    // the table header.
    fill->addWidget(headerView());
    headerView()->show();
    tableView()->setTableHeaderView(m_tableHeader);
}

void ECCityUserSendGoodController::addSendGoodsButton()
{
    m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("cityUserSendBar"));
    QPointer<ECCityUserSendGoodController> self(this);
    const auto color = [](const char *id) { return ECOrderPickupStyle::theme(id); };
    m_sendGoodBtn = new QNCommonCircularAffirmButton(
        QRect(0, 0, 100, ECShipPageStyle::kButtonHeight), isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单"),
        QStringLiteral("发单"), color(ECOrderPickupStyle::kMainOneId), color(ECOrderPickupStyle::kMainFourId),
        color(ECOrderPickupStyle::kMainWhiteId), color(ECOrderPickupStyle::kMainWhiteId),
        [self](QAbstractButton *) {
            if (self)
                self->sendAction();
        },
        m_bottomBar);
    m_sendGoodBtn->setObjectName(QStringLiteral("sendGoodBtn"));
    m_bottomBar->show();
    m_sendGoodBtn->show();
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECCityUserSendGoodController::resizeEvent(QResizeEvent *event)
{
    ECBaseCitySendGoodsController::resizeEvent(event);
    // A resize can come before viewDidLoad() has built the bar. The first layout is therefore done
    // by addSendGoodsButton() itself and does not wait for a resize.
    if (m_bottomBar)
        ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECCityUserSendGoodController::sendAction()
{
    if (!canSend())
        return;
    // The send is handed over as a callback, not called here; a tap that canSend() turns down gets
    // no question either.
    askSend([this] { sendGoods(); });
}

void ECCityUserSendGoodController::sendGoods()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"), QStringLiteral("deliver"),
                                                                    {});
    ECOrderCityViewModel *model = viewModel();
    // The model's fields must be in place before sendOrder(), which is given no arguments. The
    // remark is read at this point and not at the tap, so it is the text as it stands when the
    // callback runs.
    model->remark = headerView()->textView()->toPlainText();
    model->deliveryOrderId = periodDeliveryOrderId();
    model->selfDelivery = true;
    sendOrder();
}

void ECCityUserSendGoodController::reloadTableViewAction()
{
    tableView()->reloadData();
}

int ECCityUserSendGoodController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The count is taken from keyValues at each call: three entries give three rows in section 0.
    // After a change to keyValues the table needs reloadData() to follow.
    return section == 0 ? int(keyValues.size()) : 0;
}

QNTableViewCell *ECCityUserSendGoodController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    return keyValueCell(table, indexPath.row, int(keyValues.size()));
}

double ECCityUserSendGoodController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Asked with the same row and count as the cell above; the two calls must stay alike, or a row
    // could be given the height of another.
    return keyValueHeight(indexPath.row, int(keyValues.size()));
}

double ECCityUserSendGoodController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kCityUserSectionHeader;
}

double ECCityUserSendGoodController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECCityUserSendGoodController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *view = new QWidget;
    // setFixedHeight() takes an int: 15 passes unchanged, but a fraction in the constant would be
    // cut here and kept in the height callback.
    view->setFixedHeight(int(kCityUserSectionHeader));
    QNStylePalette::setBackground(view, ECOrderPickupStyle::theme(ECOrderPickupStyle::kAssistSexId));
    // Qt fills a plain child widget from its own palette only with this flag on.
    view->setAutoFillBackground(true);
    return view;
}

QWidget *ECCityUserSendGoodController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECCityUserSendGoodController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    keyValueTapped(indexPath.row);
}

#include "moc_ECCityUserSendGoodController.cpp"
