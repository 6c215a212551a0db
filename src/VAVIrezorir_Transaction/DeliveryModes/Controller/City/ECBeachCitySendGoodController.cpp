/*
 * Shows a package for dispatch by the delivery service, on top of the shared city send base. Its
 * table has three sections, goods strip, company row and key/value rows, and the table methods
 * must agree on that order. Both buttons meet in sendGoodsButtonAction(): one branch opens the
 * own-rider page with the same package, the other asks through confirmSend(), which comes back to
 * sendGoods() on consent. sendGoods() then prepares the view model and leaves the request and the
 * exit to the base.
 */
#include "ECBeachCitySendGoodController.h"

#include "QNRoundedBox.h"

#include "ECBeachCityUserSendGoodController.h"
#include "ECCitySendStyle.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "QNCommonCell.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIScreen_PZ.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Sections 0 and 1 are named here and 2 is keyValuesSection(). The cell and row height methods
// treat whatever is not 0 or 1 as key/value rows, so a new section needs its own branch in each of
// them.
constexpr int kBeachCityGoodsSection = 0;
constexpr int kBeachCityCompanySection = 1;

// Heights arrive as doubles and are cut to whole pixels, so 0.5 would become 0; the lower bound
// keeps such a header at 1. The view is returned without a parent.
QWidget *beachCityHeader(double height)
{
    auto *view = new QWidget;
    view->resize(int(UIScreen_PZ::width()), qMax(1, int(height)));
    view->setFixedHeight(qMax(1, int(height)));
    ECCitySendStyle::setBackground(view, ECCitySendStyle::theme(ECCitySendStyle::kGreyFillId));
    return view;
}
} // namespace

ECBeachCitySendGoodController::ECBeachCitySendGoodController(QWidget *parent)
    : ECBaseBeachCitySendGoodsController(parent)
{
}

void ECBeachCitySendGoodController::viewDidLoad()
{
    // The base prepares the view model and loads the table first; the bar comes last, as building
    // it calls back into addButtons() and layoutButtons() below.
    ECBaseBeachCitySendGoodsController::viewDidLoad();
    setWindowTitle(QStringLiteral("发货详情"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    viewModel()->deliveryOrderId = deliveryOrderId;
    addSendGoodsButton();
}

void ECBeachCitySendGoodController::addButtons(QWidget *bar)
{
    using namespace ECCitySendStyle;
    // The bar is the parent of both buttons and deletes them with itself; the guarded members then
    // turn null, which layoutButtons() checks for.
    m_ownRiderButton = new QPushButton(QStringLiteral("自己配送"), bar);
    m_ownRiderButton->setObjectName(QStringLiteral("ownRiderButton"));
    m_ownRiderButton->setFont(citySendFont(kButtonFont));
    m_ownRiderButton->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;color:%1;border:none;border-radius:%2px;}")
            .arg(theme(kBlackId).name())
            .arg(kButtonRadius));
    QNRoundedBox::apply(m_ownRiderButton, {double(kButtonRadius), QColor(), 0.5, theme(kBorderId), false});
    connect(m_ownRiderButton, &QPushButton::clicked, this, [this] { sendGoodsButtonAction(OwnRiderTag); });

    // The title is taken once, here, so isRecreate has to be final before the bar is built.
    m_sendButton = new QPushButton(sendTitle(), bar);
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setFont(citySendFont(kButtonFont));
    m_sendButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                                    .arg(theme(kAccentId).name(), theme(kWhiteId).name())
                                    .arg(kButtonRadius));
    connect(m_sendButton, &QPushButton::clicked, this, [this] { sendGoodsButtonAction(SendTag); });
    m_ownRiderButton->show();
    m_sendButton->show();
}

void ECBeachCitySendGoodController::layoutButtons(QWidget *bar, int top)
{
    using namespace ECCitySendStyle;
    // Each button gets half the bar less 20: a bar 375 wide gives 187 - 20 = 167 for each, leaving
    // 41 for the two insets and the gap. Below a width of 40 the buttons shrink to 0 instead of
    // going negative.
    const int buttonWidth = qMax(0, bar->width() / 2 - 20);
    if (m_ownRiderButton)
        m_ownRiderButton->setGeometry(kButtonInset, top, buttonWidth, kButtonHeight);
    if (m_sendButton)
        m_sendButton->setGeometry(bar->width() - kButtonInset - buttonWidth, top, buttonWidth, kButtonHeight);
}

void ECBeachCitySendGoodController::sendGoodsButtonAction(int tag)
{
    // Opening the own-rider page creates no order yet, so it needs no question. Any tag other than
    // OwnRiderTag goes to the confirmation.
    if (tag == OwnRiderTag) {
        openOwnRider();
        return;
    }
    confirmSend();
}

void ECBeachCitySendGoodController::openOwnRider()
{
    // The new page gets the whole package by value from this page's current fields, so nothing
    // typed or changed there comes back here.
    ECBeachCityUserSendGoodController::Args args;
    args.package.orderNo = orderNo;
    args.package.filterType = filterType;
    args.package.keyValues = keyValues;
    args.package.indexPath = indexPath;
    args.package.isRecreate = isRecreate;
    args.package.goodsList = goodsList;
    args.package.deliveryOrderId = deliveryOrderId;
    // The service's message is about its own dispatch: the own rider's page leaves it out.
    args.fromThird = true;
    // The host is looked up while this page is still on the stack. After a send from [list, tabs,
    // own rider] the other page leaves to the entry before tabs, which is list, so this tab closes
    // as well.
    args.openerHost = hostPage();
    ECBeachCityUserSendGoodController::open(this, args);
}

void ECBeachCitySendGoodController::sendGoods()
{
    reportSendTap();
    ECOrderCityViewModel *model = viewModel();
    // The model is kept between attempts, so its inputs are set again before each send. The remark
    // is unset because this page has no field to type one.
    model->selfDelivery = false;
    model->remark.reset();
    model->deliveryOrderId = deliveryOrderId;
    sendOrder();
}

int ECBeachCitySendGoodController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The other two sections have one row each, even when there are no goods to show.
    if (section == keyValuesSection())
        return int(keyValues.size());
    return 1;
}

QNTableViewCell *ECBeachCitySendGoodController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    using namespace ECCitySendStyle;
    if (indexPath.section == kBeachCityGoodsSection) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setDataList(goodsList);
        return cell;
    }
    if (indexPath.section == kBeachCityCompanySection) {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        // Every property is set on each call, so the row does not depend on what the cell showed
        // before.
        cell->setCellTitle(QStringLiteral("当前配送公司"));
        cell->setCellDetail(QStringLiteral("根据物流设置派单"));
        cell->setShowArrows(false);
        cell->setCellDetailColor(theme(kDetailId));
        cell->setTitleWidth(kCompanyTitleWidth);
        cell->setShowBottomLine(true);
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(keyValueAt(indexPath.row), indexPath.row, int(keyValues.size()));
    return cell;
}

double ECBeachCitySendGoodController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    using namespace ECCitySendStyle;
    // Without goods the row stays in the count and collapses to height 0, so the row count need
    // not look at the list.
    if (indexPath.section == kBeachCityGoodsSection)
        return goodsList.isEmpty() ? 0 : kGoodsRowHeight;
    if (indexPath.section == kBeachCityCompanySection)
        return kCompanyRowHeight;
    return keyValueRowHeight(indexPath);
}

double ECBeachCitySendGoodController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    using namespace ECCitySendStyle;
    if (section == kBeachCityGoodsSection)
        return kHeaderHeight;
    if (section == kBeachCityCompanySection)
        return kNoneHeight;
    // The key/value section gets the taller header because the fee tip is drawn inside it.
    return kTipHeaderHeight;
}

double ECBeachCitySendGoodController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECCitySendStyle::kNoneHeight;
}

QWidget *ECBeachCitySendGoodController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    using namespace ECCitySendStyle;
    // The height comes from the same method the table asks, so the view and the space kept for it
    // cannot drift apart.
    QWidget *header = beachCityHeader(tableViewHeightForHeaderInSection(table, section));
    if (section == keyValuesSection()) {
        auto *tip = new QLabel(QStringLiteral("温馨提示：配送费需要和第三方进行结算"), header);
        tip->setObjectName(QStringLiteral("feeTipLabel"));
        tip->setTextFormat(Qt::PlainText);
        tip->setFont(citySendFont(kTipFont));
        setTextColor(tip, theme(kBorderId));
        // Leaves 15 on each side, so a screen 375 wide gives a label of 345. It ends at 10 + 18 =
        // 28, which the tip header's height has to cover for the text to show whole.
        tip->setGeometry(15, 10, int(UIScreen_PZ::width()) - 30, 18);
    }
    return header;
}

QWidget *ECBeachCitySendGoodController::tableViewViewForFooterInSection(QNTableView *, int)
{
    // Goes with the kNoneHeight answer above: the footer exists but carries no content.
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECBeachCitySendGoodController.cpp"
