/*
 * Builds and runs a bottom sheet that lists exchange cards and reports one choice. The constructor
 * copies the card list, builds the views and loads the table, which then asks this object for its
 * rows. The list does not change afterwards, so only a resize moves anything. Row taps and the
 * header button both end in choose(), which calls the block and then dismisses the sheet.
 */
#include "ECSettlementGiftCardPopController.h"

#include "ECSettlementDeductionStyle.h"
#include "ECSettlementGiftCardCell.h"
#include "ECSettlementGiftCardHeaderView.h"
#include "PZIphoneAdaptation.h"

#include <QPointer>

ECSettlementGiftCardPopController::ECSettlementGiftCardPopController(const QList<ECOBStoreValueCardModel> &dataSource,
                                                                     QWidget *parent)
    : ECTSBaseModalPresentationViewController(parent)
    , m_dataSource(dataSource)
{
    addContentViews();
}

// The height is that of all rows, capped so that header and list together take at most
// kSheetMaxShare of the window. In a very low window the cap turns negative and the result is 0;
// with no rows it is 0 too, and only the header shows.
double ECSettlementGiftCardPopController::listHeightFor(qsizetype rows, double screenHeight)
{
    namespace S = ECSettlementDeductionStyle;
    return qMax(0.0, qMin(S::kGiftCardRowHeight * double(rows), S::kSheetMaxShare * screenHeight - S::kSheetHeaderHeight));
}

void ECSettlementGiftCardPopController::addContentViews()
{
    namespace S = ECSettlementDeductionStyle;
    m_containerView = new QWidget(this);
    m_containerView->setObjectName(QStringLiteral("giftCardSheet"));
    S::setBackground(m_containerView, S::hex(S::kWhite));
    m_headerView = new ECSettlementGiftCardHeaderView(m_containerView);
    m_headerView->setTitle(QStringLiteral("可用兑换卡(%1)").arg(m_dataSource.size()));
    // The block is stored in the header view, so it holds a guarded pointer and does nothing once
    // the sheet is gone.
    QPointer<ECSettlementGiftCardPopController> self(this);
    m_headerView->onClickUnuseBlock = [self] {
        if (self)
            self->choose(std::nullopt);
    };
    m_tableView = new QNTableView(QNTableView::Style::Plain, m_containerView);
    m_tableView->setObjectName(QStringLiteral("giftCardList"));
    S::setBackground(m_tableView->viewport(), S::theme(S::kAssistSexId));
    m_tableView->setSeparatorColor(Qt::transparent);
    // listHeightFor() counts rows only, so this footer does not make the sheet taller; it is extra
    // space below the last card.
    if (PZIphoneAdaptation::isIPhoneX()) {
        auto *footer = new QWidget;
        S::setBackground(footer, S::theme(S::kAssistSexId));
        m_tableView->setTableFooterView(footer);
        m_tableView->setTableFooterViewHeight(S::kSheetHomeIndicatorFooter);
    }
    // Data source and delegate must be in place before the reload below, which fills the table
    // from them.
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setAnimationView(m_containerView);
    placeViews();
    m_tableView->reloadData();
}

void ECSettlementGiftCardPopController::resizeEvent(QResizeEvent *event)
{
    placeViews();
    ECTSBaseModalPresentationViewController::resizeEvent(event);
}

void ECSettlementGiftCardPopController::placeViews()
{
    namespace S = ECSettlementDeductionStyle;
    // A resize can arrive before the views are built.
    if (!m_containerView)
        return;
    const int w = width();
    const int listHeight = int(listHeightFor(m_dataSource.size(), height()));
    // Adds the two heights after cutting each to whole pixels, so header and list fill the
    // container exactly, with no gap at the bottom edge.
    const int containerHeight = listHeight + int(S::kSheetHeaderHeight);
    m_containerView->setGeometry(0, height() - containerHeight, w, containerHeight);
    m_headerView->setGeometry(0, 0, w, int(S::kSheetHeaderHeight));
    m_tableView->setGeometry(0, int(S::kSheetHeaderHeight), w, listHeight);
}

int ECSettlementGiftCardPopController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataSource.size());
}

QNTableViewCell *ECSettlementGiftCardPopController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = ECBaseTableViewCell::cellFromTableView<ECSettlementGiftCardCell>(tableView);
    // An index outside the list yields a cell without card data instead of reading past the end.
    if (indexPath.row >= 0 && indexPath.row < m_dataSource.size())
        cell->setCard(m_dataSource.at(indexPath.row));
    return cell;
}

double ECSettlementGiftCardPopController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECSettlementDeductionStyle::kGiftCardRowHeight;
}

void ECSettlementGiftCardPopController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row < 0 || indexPath.row >= m_dataSource.size())
        return;
    const ECOBStoreValueCardModel &card = m_dataSource.at(indexPath.row);
    // The card in use is taken off the order; any other replaces whatever is in use.
    if (card.isSelected)
        choose(std::nullopt);
    else
        choose(card);
}

void ECSettlementGiftCardPopController::choose(const std::optional<ECOBStoreValueCardModel> &card)
{
    // One choice per opening: a second tap during the slide out would price the order twice.
    if (m_chosen)
        return;
    // Set before the block runs, so a call that comes back here from inside the block is dropped
    // as well.
    m_chosen = true;
    if (didSelectGiftCardBlock)
        didSelectGiftCardBlock(card);
    dismiss();
}

#include "moc_ECSettlementGiftCardPopController.cpp"
