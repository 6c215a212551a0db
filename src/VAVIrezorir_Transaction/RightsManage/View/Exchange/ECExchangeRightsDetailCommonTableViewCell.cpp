/*
 * Shows one exchange as a clickable strip with its number and status above a goods block. The
 * constructor builds the views once; dataFill then writes the texts and lays everything out again,
 * because the goods block's title height depends on the data. A resize runs the same layout.
 * Clicking the strip sends an operation up the responder chain and changes nothing in the cell.
 */
#include "ECExchangeRightsDetailCommonTableViewCell.h"

#include "ECExchangeRightsStyle.h"
#include "UIResponder_Callback.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Serves both as the strip's height and as the top of the goods block, so the two stay joined when
// it changes.
constexpr int kExrCardStripHeight = 44;
} // namespace

ECExchangeRightsDetailCommonTableViewCell::ECExchangeRightsDetailCommonTableViewCell(CellStyle style,
                                                                                     const QString &reuseIdentifier,
                                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    buildViews();
}

ECExchangeRightsDetailCommonTableViewCell::~ECExchangeRightsDetailCommonTableViewCell() = default;

ECExchangeRightsDetailCommonTableViewCell *ECExchangeRightsDetailCommonTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECExchangeRightsDetailCommonTableViewCell>(tableView);
}

void ECExchangeRightsDetailCommonTableViewCell::buildViews()
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    QNStylePalette::setBackground(this, Qt::white, {QPalette::Button});
    QNStylePalette::setBackground(content, Qt::white, {QPalette::Button});

    m_rightsDetailView = new QPushButton(content);
    m_rightsDetailView->setObjectName(QStringLiteral("rightsDetailView"));
    m_rightsDetailView->setFlat(true);
    m_rightsDetailView->setCursor(Qt::PointingHandCursor);
    m_rightsDetailView->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    connect(m_rightsDetailView, &QPushButton::clicked, this, &ECExchangeRightsDetailCommonTableViewCell::tapViewAction);
    m_rightsNoLabel = ECExchangeRightsCellLabel(m_rightsDetailView, ECExchangeRightsStyle::kTitleHex);
    // The labels lie on top of the button; letting the mouse through makes a click on the text
    // count as a click on the strip.
    m_rightsNoLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_rightsStatusLabel = ECExchangeRightsCellLabel(m_rightsDetailView, ECExchangeRightsStyle::kTitleHex,
                                       ECExchangeRightsStyle::kStatusFontSize);
    m_rightsStatusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rightsStatusLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_goods.build(content);
    // Gives the views a valid place before any data arrives, using the block's initial one-line
    // title height.
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks nothing at run time, so the caller must pass an ECExchangeRightsDetailModel
    // or null. Null is shown as an empty record, which clears what a reused cell displayed before.
    const auto record = std::static_pointer_cast<ECExchangeRightsDetailModel>(model);
    const ECExchangeRightsDetailModel empty;
    const ECExchangeRightsDetailModel &shown = record ? *record : empty;
    // An id of 0 means there is no number to show, so the label is left blank instead of reading
    // 0.
    m_rightsNoLabel->setText(shown.exchangeRightsId != 0 ? QStringLiteral("换货单号：%1").arg(shown.exchangeRightsId)
                                                         : QString());
    m_rightsStatusLabel->setText(shown.exchangeStatusName);
    m_goods.fill(shown.goods);
    // Must follow the fill, which may have switched the title between one and two lines.
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::tapViewAction()
{
    // The request names the controller that should handle it and the operation; no exchange id or
    // model goes with it.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECExchangeRightsDetailViewController")},
        {{QStringLiteral("operationType"), QStringLiteral("turnIntoOrders")}});
}

void ECExchangeRightsDetailCommonTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECExchangeRightsDetailCommonTableViewCell::layoutViews()
{
    using namespace ECExchangeRightsStyle;
    // The floor of 200 keeps the label widths below positive while the cell is still very narrow:
    // half is then 85 and the status label 45 wide.
    const int w = qMax(width(), 200);
    m_rightsDetailView->setGeometry(0, 0, w, kExrCardStripHeight);
    // The number gets 40 more than half and the status 40 less. At a width of 375, half is 172:
    // the number spans 15 to 227 and the status 228 to 360, ending at the right margin.
    const int half = (w - 2 * kSide) / 2;
    m_rightsNoLabel->setGeometry(kSide, 0, half + 40, kExrCardStripHeight);
    m_rightsStatusLabel->setGeometry(w - kSide - half + 40, 0, half - 40, kExrCardStripHeight);
    m_goods.layout(w, kExrCardStripHeight);
}

#include "moc_ECExchangeRightsDetailCommonTableViewCell.cpp"
