/*
 * Runs a bottom sheet in which several stored-value cards can be chosen, with the view model
 * holding both the full list and the chosen set. A row tap changes the set, starts a pricing
 * request and blocks further taps until the answer comes; a successful answer lays the sheet out
 * again and reloads the rows. The confirm button and the header button both end in finish(), which
 * reports once and dismisses. While m_pricing is set, confirming is blocked too.
 */
#include "ECSettlementStoreCardPopController.h"

#include "ECSettlementCouponCell.h"
#include "ECSettlementDeductionStyle.h"
#include "ECSettlementGiftCardHeaderView.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementStoreCardViewModel.h"
#include "PZIphoneAdaptation.h"
#include "QNSVP.h"
#include "UIView_PZ.h"

#include <QPointer>
#include <QPushButton>

ECSettlementStoreCardPopController::ECSettlementStoreCardPopController(const QList<ECOBStoreValueCardModel> &dataSource,
                                                                       const QVariantMap &commonRequestParams,
                                                                       QWidget *parent)
    : ECTSBaseModalPresentationViewController(parent)
{
    // The view model needs its cards before buildViews(), which loads the table, and the layout
    // comes last because it places every view built there.
    viewModel()->setAllStoreCardList(dataSource);
    viewModel()->commonRequestModel = commonRequestParams;
    buildViews();
    updateUIConstraints();
}

// Defined here, where the view model's type is complete; the header only forward-declares it, and
// the unique_ptr cannot delete an incomplete type.
ECSettlementStoreCardPopController::~ECSettlementStoreCardPopController() = default;

// Creates the view model on first use and gives it the cart session of the settlement page. The
// constructor already calls this, so later calls return the same object, which this sheet owns.
ECSettlementStoreCardViewModel *ECSettlementStoreCardPopController::viewModel()
{
    if (!m_viewModel)
    {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementStoreCardViewModel>(this);
        m_viewModel->cartSession = ECOpenBillSettlementViewController::cartSessionFor(this);
    }
    return m_viewModel.get();
}

double ECSettlementStoreCardPopController::bottomBarHeight()
{
    namespace S = ECSettlementDeductionStyle;
    return PZIphoneAdaptation::isIPhoneX() ? S::kSheetBottomBarHomeIndicator : S::kSheetBottomBar;
}

// The short row needs both flags: a card with isValid true and enableSelect false still gets the
// taller row. Both the table's row heights and the list height come from here, so they cannot
// drift apart.
double ECSettlementStoreCardPopController::rowHeightFor(const ECOBStoreValueCardModel &card)
{
    namespace S = ECSettlementDeductionStyle;
    return card.isValid && card.enableSelect ? S::kCouponRowHeight : S::kCouponRowWithReasonHeight;
}

double ECSettlementStoreCardPopController::listHeightFor(const QList<ECOBStoreValueCardModel> &cards,
                                                         double screenHeight)
{
    namespace S = ECSettlementDeductionStyle;
    // As tall as its rows: a valid card that cannot be chosen now shows its reason in the taller
    // row, and a list sized by validity alone would hide that row's foot. Past its cap it scrolls.
    double sum = 0;
    for (const auto &card : cards)
        sum += rowHeightFor(card);
    // The header and the bottom bar are taken off the cap, so the whole sheet stays within
    // kSheetMaxShare of the window. The outer qMax keeps the list at 0 when those two alone use up
    // the share.
    return qMax(0.0, qMin(sum, S::kSheetMaxShare * screenHeight - S::kSheetHeaderHeight - bottomBarHeight()));
}

void ECSettlementStoreCardPopController::buildViews()
{
    namespace S = ECSettlementDeductionStyle;
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("storeCardSheet"));
    S::setBackground(m_containerView, S::hex(S::kWhite));
    m_headerView = new ECSettlementGiftCardHeaderView(m_containerView);
    QPointer<ECSettlementStoreCardPopController> self(this);
    // Reports no cards at all. Unlike the confirm button, this also works while a pricing is
    // running.
    m_headerView->onClickUnuseBlock = [self] {
        if (self)
            self->finish(std::nullopt);
    };
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_containerView);
    m_tableView->setObjectName(QStringLiteral("storeCardList"));
    S::setBackground(m_tableView->viewport(), S::theme(S::kAssistSexId));
    m_tableView->setSeparatorColor(Qt::transparent);
    if (PZIphoneAdaptation::isIPhoneX()) {
        auto *footer = new QWidget;
        S::setBackground(footer, S::theme(S::kAssistSexId));
        m_tableView->setTableFooterView(footer);
        m_tableView->setTableFooterViewHeight(S::kSheetHomeIndicatorFooter);
    }
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_bottomView = new QWidget(m_containerView);
    m_bottomView->setObjectName(QStringLiteral("storeCardBottom"));
    S::setBackground(m_bottomView, S::hex(S::kWhite));
    m_confirmButton = new QPushButton(QStringLiteral("确定"), m_bottomView);
    m_confirmButton->setObjectName(QStringLiteral("storeCardConfirm"));
    m_confirmButton->setFont(S::systemFont(18));
    // The first arg() call fills %1 and %2 with the two colours, the second puts the radius into
    // %3.
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                                       .arg(S::theme(S::kMainOneId).name(), S::hex(S::kWhite).name())
                                       .arg(S::kConfirmButtonRadius));
    connect(m_confirmButton, &QPushButton::clicked, this, [this] {
        // A tap still being priced is not part of the confirmed set yet.
        if (m_pricing)
            return;
        // An empty set is passed on as an empty list, which differs from the std::nullopt sent by
        // the header button; the receiver can tell the two apart.
        finish(viewModel()->usedStoreCardList);
    });
    setAnimationView(m_containerView);
    m_tableView->reloadData();
}

void ECSettlementStoreCardPopController::resizeEvent(QResizeEvent *event)
{
    updateUIConstraints();
    ECTSBaseModalPresentationViewController::resizeEvent(event);
}

// Derives title and geometry from the view model's current list. It runs after construction, on
// each resize and after each successful pricing, since a new answer may change the number of cards
// or the height of their rows.
void ECSettlementStoreCardPopController::updateUIConstraints()
{
    namespace S = ECSettlementDeductionStyle;
    if (!m_containerView)
        return;
    const QList<ECOBStoreValueCardModel> &cards = viewModel()->allStoreCardList();
    m_headerView->setTitle(QStringLiteral("储值卡(%1)").arg(cards.size()));
    const int w = width();
    const int bar = int(bottomBarHeight());
    const int list = int(listHeightFor(cards, height()));
    const int header = int(S::kSheetHeaderHeight);
    const int containerHeight = list + header + bar;
    m_containerView->setGeometry(0, height() - containerHeight, w, containerHeight);
    m_headerView->setGeometry(0, 0, w, header);
    m_tableView->setGeometry(0, header, w, list);
    m_bottomView->setGeometry(0, header + list, w, bar);
    // The button keeps the same margin on both sides; in a window narrower than the two margins
    // its width becomes 0 rather than negative.
    m_confirmButton->setGeometry(S::kConfirmButtonSide, S::kConfirmButtonTop, qMax(0, w - 2 * S::kConfirmButtonSide),
                                 S::kConfirmButtonHeight);
}

int ECSettlementStoreCardPopController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->allStoreCardList().size());
}

QNTableViewCell *ECSettlementStoreCardPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementCouponCell>(tableView);
    // The session is set before the card, so it is already there when the cell fills itself.
    cell->setCartSession(viewModel()->cartSession);
    const auto &cards = viewModel()->allStoreCardList();
    if (indexPath.row >= 0 && indexPath.row < cards.size())
        cell->configStoreCardCellWithData(cards.at(indexPath.row));
    return cell;
}

double ECSettlementStoreCardPopController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto &cards = viewModel()->allStoreCardList();
    if (indexPath.row < 0 || indexPath.row >= cards.size())
        return ECSettlementDeductionStyle::kCouponRowHeight;
    return rowHeightFor(cards.at(indexPath.row));
}

void ECSettlementStoreCardPopController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                         const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    ECSettlementStoreCardViewModel *model = viewModel();
    const auto &cards = model->allStoreCardList();
    // One pricing at a time: the rows on screen are those of the last answer until it comes.
    if (m_pricing || indexPath.row < 0 || indexPath.row >= cards.size())
        return;
    // A copy, so that the number compared and the card appended below do not depend on a reference
    // into the view model's list.
    const ECOBStoreValueCardModel card = cards.at(indexPath.row);
    if (!card.enableSelect)
        return;
    // Cards are matched by giftCardNo, and a second tap takes the card out again. This test comes
    // before the limit, so with a full set a chosen card can still be removed; only adding one
    // more is refused, and then no pricing starts.
    if (model->containsCard(card.giftCardNo)) {
        model->usedStoreCardList.removeIf(
            [&card](const ECOBStoreValueCardModel &used) { return used.giftCardNo == card.giftCardNo; });
    } else if (model->usedStoreCardList.size() >= ECSettlementStoreCardViewModel::kMaxStoreCards) {
        // The 9 is written into the text, so it has to be kept in step with kMaxStoreCards.
        QNSVP::showSVPWithType(1, QStringLiteral("最多可选择9张"), 2.0, true, nullptr);
        return;
    } else {
        model->usedStoreCardList.append(card);
    }
    // Set before the request goes out: if the completion ran at once and the flag were set
    // afterwards, the sheet would stay blocked.
    m_pricing = true;
    UIView_PZ::showLoading(this);
    QPointer<ECSettlementStoreCardPopController> self(this);
    model->requestStoreCardListWithCompletionBlock([self](bool success) {
        if (!self)
            return;
        // Cleared on success and failure alike, otherwise one failed request would leave rows and
        // confirm button dead. After a failure the rows and the layout are not refreshed.
        self->m_pricing = false;
        UIView_PZ::hideLoading(self);
        if (!success)
            return;
        self->updateUIConstraints();
        self->m_tableView->reloadData();
    });
}

// Passes the result on at most once per sheet. The flag is set before the block runs, so taps
// during the slide out, or a call from inside the block, cannot report a second result.
void ECSettlementStoreCardPopController::finish(const std::optional<QList<ECOBStoreValueCardModel>> &cards)
{
    if (m_finished)
        return;
    m_finished = true;
    if (didSelectStoreCardBlock)
        didSelectStoreCardBlock(cards);
    dismiss();
}

#include "moc_ECSettlementStoreCardPopController.cpp"
