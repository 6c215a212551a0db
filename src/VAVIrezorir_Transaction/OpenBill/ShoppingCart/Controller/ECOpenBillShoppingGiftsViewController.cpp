/*
 * Creates the sheet's views once in viewDidLoad and positions them in setupLayoutSubViews, which
 * runs when loading ends and again on each resize. showControllerWithTitle loads the view before
 * anything else, because the title label it writes to does not exist until then, and shows the
 * sheet last, once title, list and block are in place. The object is its own table's data source
 * and delegate, so the rows come straight from m_dataList. Each action button reports its choice
 * through givingGifts and then closes through closeAction, while the cross goes to closeAction
 * alone.
 */
#include "ECOpenBillShoppingGiftsViewController.h"

#include "ECOpenBillMinShoppingCartGiftsCell.h"
#include "ECOpenBillStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "UIButton_Block.h"
#include "UIView_ECExt.h"
#include "ECOpenBillCartStyle.h"

#include <QLabel>
#include <QPointer>

namespace {
constexpr int kGiftsSheetHeight = 455;
constexpr int kGiftsTitleHeight = 50;
// Holds one action button, 40 high, with 10 above it and 10 below; setupLayoutSubViews uses those
// same figures, so they change together.
constexpr int kGiftsButtonArea = 60;
constexpr int kGiftsRowHeight = 35;
using ECOpenBillCartStyle::kGiftsTitleHex;
using ECOpenBillCartStyle::kGiftsGiveHex;
constexpr const char *kGiftsGiveDisabledId = "kMain_four";
constexpr const char *kGiftsNoGiveTextId = "kMain_two";
using ECOpenBillCartStyle::kGiftsNoGiveBorderHex;
} // namespace

ECOpenBillShoppingGiftsViewController::ECOpenBillShoppingGiftsViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

ECOpenBillShoppingGiftsViewController *ECOpenBillShoppingGiftsViewController::showControllerWithTitle(
    const QString &title, const QList<ECOpenBillShoppingCartSingleGoodsModel> &dataList, DismissBlock dismissBlock)
{
    auto *pop = new ECOpenBillShoppingGiftsViewController;
    pop->loadViewIfNeeded();
    pop->m_dataList = dataList;
    pop->m_sheetTitle->setText(title);
    pop->m_dismissBlock = std::move(dismissBlock);
    // The table was already made during loading, when m_dataList was still empty, so it has to be
    // asked again for its rows.
    pop->tableView()->reloadData();
    pop->show();
    return pop;
}

// Creates the table on the first call and returns the same one afterwards. The parent is chosen
// only at that moment: a first call before m_bgView exists would put the table on the controller
// itself, and no later call moves it into the sheet.
QNTableView *ECOpenBillShoppingGiftsViewController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, m_bgView ? m_bgView : this);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorColor(QColor(Qt::transparent));
        m_tableView->setRowHeight(kGiftsRowHeight);
    }
    return m_tableView;
}

void ECOpenBillShoppingGiftsViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("giftsSheet"));
    ECOpenBillStyle::setBackground(m_bgView, ECOpenBillStyle::hex(ECOpenBillStyle::White));

    m_sheetTitle = new QLabel(m_bgView);
    m_sheetTitle->setAlignment(Qt::AlignCenter);
    m_sheetTitle->setFont(ECOpenBillStyle::systemFont(15, true));
    ECOpenBillStyle::setTextColor(m_sheetTitle, ECOpenBillStyle::hex(kGiftsTitleHex));

    // A child of the title label, so its position is measured from that label, which starts at the
    // sheet's top left corner and spans its width.
    m_closeBtn = new QNButton(m_sheetTitle);
    m_closeBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("ECFaceSend_close")));
    connect(m_closeBtn, &QAbstractButton::clicked, this, [this] { closeAction(); });

    tableView();

    QPointer<ECOpenBillShoppingGiftsViewController> weakSelf(this);
    m_givingBtn = getButton(QStringLiteral("赠送"));
    m_givingBtn->setObjectName(QStringLiteral("giftsGive"));
    m_givingBtn->setTitleColor(ECOpenBillStyle::hex(ECOpenBillStyle::White));
    UIButton_Block::setBackgroundColor(m_givingBtn, ECOpenBillStyle::hex(kGiftsGiveHex), QNControlState::Normal);
    UIButton_Block::setBackgroundColor(m_givingBtn, ECOpenBillStyle::theme(kGiftsGiveDisabledId),
                                       QNControlState::Disabled);
    // The block holds a guarded pointer, so a tap that arrives after the sheet is gone does
    // nothing. The choice is reported before closing starts.
    UIButton_Block::setActionBlock(m_givingBtn, [weakSelf](QAbstractButton *) {
        if (!weakSelf)
            return;
        weakSelf->givingGifts(true);
        weakSelf->closeAction();
    });

    m_unGivingBtn = getButton(QStringLiteral("不赠送"));
    m_unGivingBtn->setObjectName(QStringLiteral("giftsNoGive"));
    m_unGivingBtn->setTitleColor(ECOpenBillStyle::theme(kGiftsNoGiveTextId));
    UIView_ECExt::addBorderWithColor(m_unGivingBtn, ECOpenBillStyle::hex(kGiftsNoGiveBorderHex), 1);
    UIButton_Block::setActionBlock(m_unGivingBtn, [weakSelf](QAbstractButton *) {
        if (!weakSelf)
            return;
        weakSelf->givingGifts(false);
        weakSelf->closeAction();
    });
    // Has to come last: the layout touches the title, cross, table and both buttons without
    // testing them one by one.
    setupLayoutSubViews();
}

QNButton *ECOpenBillShoppingGiftsViewController::getButton(const QString &title)
{
    auto *button = new QNButton(m_bgView);
    button->setTitle(title);
    button->setTitleFont(ECOpenBillStyle::systemFont(18));
    UIView_ECExt::addCornerRadius(button, 20);
    return button;
}

void ECOpenBillShoppingGiftsViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    setupLayoutSubViews();
}

void ECOpenBillShoppingGiftsViewController::setupLayoutSubViews()
{
    // A resize can arrive before loading. m_bgView stands for all the views here, since
    // viewDidLoad creates the rest before it first asks for a layout.
    if (!m_bgView)
        return;
    // The inset lengthens the sheet at its foot, keeping the buttons 34 higher above the screen's
    // lower edge on such devices.
    const int inset = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
    const double screenWidth = QNScreen::mainScreenWidth();
    const int sheetHeight = kGiftsSheetHeight + inset;
    m_bgView->setGeometry(0, height() - sheetHeight, width(), sheetHeight);
    m_sheetTitle->setGeometry(0, 0, width(), kGiftsTitleHeight);
    m_closeBtn->setGeometry(width() - 15 - 30, (kGiftsTitleHeight - 30) / 2, 30, 30);
    // The inset was added to sheetHeight and is taken off again here, so the list keeps one
    // height: 455 - 50 - 60 = 345, or 489 - 50 - 60 - 34 = 345. That shows nine full rows of 35
    // and part of a tenth.
    const int listHeight = sheetHeight - kGiftsTitleHeight - kGiftsButtonArea - inset;
    m_tableView->setGeometry(0, kGiftsTitleHeight, width(), listHeight);
    // Takes off 15 at each side and 10 between the buttons: a 375 wide screen gives 335 / 2, cut
    // to 167. Each button is then pinned to its own edge, so rounding only widens the gap. qMax
    // keeps the width from going negative on a very narrow screen.
    const int buttonWidth = qMax(0, int((screenWidth - 30 - 10) / 2));
    const int buttonTop = kGiftsTitleHeight + listHeight + 10;
    m_unGivingBtn->setGeometry(15, buttonTop, buttonWidth, 40);
    m_givingBtn->setGeometry(width() - 15 - buttonWidth, buttonTop, buttonWidth, 40);
}

void ECOpenBillShoppingGiftsViewController::givingGifts(bool give)
{
    // The caller may pass no block; calling an empty std::function would throw.
    if (m_dismissBlock)
        m_dismissBlock(give);
}

void ECOpenBillShoppingGiftsViewController::closeAction()
{
    dismiss();
}

int ECOpenBillShoppingGiftsViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataList.size());
}

QNTableViewCell *ECOpenBillShoppingGiftsViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                      const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenBillMinShoppingCartGiftsCell>(tableView);
    // A row outside the list gets its cell back without being filled, which keeps at() within its
    // bounds.
    if (indexPath.row >= 0 && indexPath.row < m_dataList.size())
        cell->dataFill(m_dataList.at(indexPath.row));
    return cell;
}

double ECOpenBillShoppingGiftsViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kGiftsRowHeight;
}

#include "moc_ECOpenBillShoppingGiftsViewController.cpp"
