#include "ECCitySendGoodController.h"

#include "ECCityUserSendGoodController.h"
#include "ECCollectionDataViewModel.h"
#include "ECOrderCityViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNGeneralButtonsView.h"
#include "QNPageOpen.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIView_Extension.h"

#include <QLabel>

namespace {
constexpr int kCitySendCompanySection = 0;
constexpr int kCitySendRowsSection = 1;
constexpr double kCitySendCompanyRowHeight = 50;
constexpr double kCitySendCompanyHeaderHeight = 15;
constexpr double kCitySendNoteHeaderHeight = 43;
constexpr int kCitySendNoteTop = 10;
constexpr int kCitySendNoteHeight = 18;
constexpr int kCitySendSide = 15;
constexpr double kCitySendCompanyTitleWidth = 200;
constexpr double kCitySendButtonFont = 18;
constexpr double kCitySendNoteFont = 14;
constexpr double kCitySendRadius = 20;

QWidget *citySendGreyView(int height)
{
    auto *view = new QWidget;
    view->resize(UIView_Extension::screenWidth(), qMax(1, height));
    view->setFixedHeight(qMax(1, height));
    QNStylePalette::setBackground(view, ECOrderPickupStyle::theme(ECOrderPickupStyle::kAssistSexId));
    view->setAutoFillBackground(true);
    return view;
}

QNGeneralButtonsViewButton *citySendButton(QWidget *bar, const QString &title, int tag)
{
    auto *button = new QNGeneralButtonsViewButton(bar);
    button->setObjectName(tag == ECCitySendGoodController::kSelfDeliveryTag ? QStringLiteral("selfDeliveryButton")
                                                                            : QStringLiteral("sendButton"));
    button->setProperty("tag", tag);
    button->setTitle(title);
    button->setTitleFont(ECOrderPickupStyle::font(kCitySendButtonFont));
    button->setCornerRadius(kCitySendRadius);
    return button;
}
} // namespace

ECCitySendGoodController::ECCitySendGoodController(QWidget *parent)
    : ECBaseCitySendGoodsController(parent)
{
}

void ECCitySendGoodController::viewDidLoad()
{
    ECBaseCitySendGoodsController::viewDidLoad();
    setWindowTitle(isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发货详情"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    addSendGoodsButton();
}

void ECCitySendGoodController::addSendGoodsButton()
{
    m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("citySendBar"));
    m_selfDeliveryButton = citySendButton(m_bottomBar, QStringLiteral("自己配送"), kSelfDeliveryTag);
    m_selfDeliveryButton->setTitleColor(ECOrderPickupStyle::theme("kMain_black"));
    m_selfDeliveryButton->setBorderColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainFourId));
    m_selfDeliveryButton->setBorderWidth(0.5);
    m_sendButton = citySendButton(m_bottomBar, isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单"), kSendTag);
    m_sendButton->setTitleColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    m_sendButton->setLayerBackgroundColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainOneId));
    connect(m_selfDeliveryButton, &QAbstractButton::clicked, this, [this] { sendGoodsButtonAction(kSelfDeliveryTag); });
    connect(m_sendButton, &QAbstractButton::clicked, this, [this] { sendGoodsButtonAction(kSendTag); });
    m_bottomBar->show();
    m_selfDeliveryButton->show();
    m_sendButton->show();
    layoutBar();
}

void ECCitySendGoodController::resizeEvent(QResizeEvent *event)
{
    ECBaseCitySendGoodsController::resizeEvent(event);
    layoutBar();
}

void ECCitySendGoodController::layoutBar()
{
    if (!m_bottomBar)
        return;
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar);
    const int buttonWidth = qMax(0, width() / 2 - 20);
    m_selfDeliveryButton->setGeometry(kCitySendSide, ECShipPageStyle::kButtonTop, buttonWidth,
                                      ECShipPageStyle::kButtonHeight);
    m_sendButton->setGeometry(width() - kCitySendSide - buttonWidth, ECShipPageStyle::kButtonTop, buttonWidth,
                              ECShipPageStyle::kButtonHeight);
}

void ECCitySendGoodController::sendGoodsButtonAction(int tag)
{
    if (tag == kSelfDeliveryTag) {
        Args args;
        args.orderNo = orderNo;
        args.filterType = filterType;
        args.keyValues = keyValues;
        args.indexPath = indexPath;
        args.deliveryOrderId = deliveryOrderId;
        args.logisticsOrderList = logisticsOrderList;
        args.isRecreate = isRecreate;
        args.controlPage = controlPage;
        ECCityUserSendGoodController::open(this, args);
        return;
    }
    if (!canSend())
        return;
    askSend([this] { sendGoods(); });
}

void ECCitySendGoodController::sendGoods()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"), QStringLiteral("deliver"),
                                                                    {});
    ECOrderCityViewModel *model = viewModel();
    model->selfDelivery = false;
    model->remark.reset();
    model->deliveryOrderId = periodDeliveryOrderId();
    sendOrder();
}

void ECCitySendGoodController::reloadTableViewAction()
{
    tableView()->reloadData();
}

int ECCitySendGoodController::numberOfSectionsInTableView(QNTableView *) { return 2; }

int ECCitySendGoodController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == kCitySendCompanySection ? 1 : int(keyValues.size());
}

QNTableViewCell *ECCitySendGoodController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                         const QNIndexPath &indexPath)
{
    if (indexPath.section == kCitySendCompanySection) {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        cell->setCellTitle(QStringLiteral("当前配送公司"));
        cell->setCellDetail(QStringLiteral("根据物流设置派单"));
        cell->setCellDetailColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainThreeId));
        cell->setShowArrows(false);
        cell->setTitleWidth(kCitySendCompanyTitleWidth);
        cell->setShowBottomLine(true);
        return cell;
    }
    return keyValueCell(table, indexPath.row, int(keyValues.size()));
}

double ECCitySendGoodController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == kCitySendCompanySection)
        return kCitySendCompanyRowHeight;
    return keyValueHeight(indexPath.row, int(keyValues.size()));
}

double ECCitySendGoodController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return section == kCitySendCompanySection ? kCitySendCompanyHeaderHeight : kCitySendNoteHeaderHeight;
}

double ECCitySendGoodController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECCitySendGoodController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == kCitySendCompanySection)
        return citySendGreyView(int(kCitySendCompanyHeaderHeight));
    QWidget *header = citySendGreyView(int(kCitySendNoteHeaderHeight));
    auto *note = new QLabel(QStringLiteral("温馨提示：配送费需要和第三方进行结算"), header);
    note->setObjectName(QStringLiteral("citySendFeeNote"));
    note->setTextFormat(Qt::PlainText);
    note->setFont(ECOrderPickupStyle::font(kCitySendNoteFont));
    ECTSPublicStyle::setTextColor(note, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainFourId));
    note->setGeometry(kCitySendSide, kCitySendNoteTop, UIView_Extension::screenWidth() - 2 * kCitySendSide,
                      kCitySendNoteHeight);
    return header;
}

QWidget *ECCitySendGoodController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECCitySendGoodController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    if (indexPath.section == kCitySendRowsSection)
        keyValueTapped(indexPath.row);
}

#include "moc_ECCitySendGoodController.cpp"
