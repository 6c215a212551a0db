/*
 * Shows a title and an amount that comes from either an order line or an order. Each model setter
 * remembers its model, forgets the other kind and hands it to the base class; dataFill() then
 * picks the amount by checking which remembered object it was given. The arrow setting also
 * decides how far the amount stays from the right edge, so it triggers a new layout, while the
 * fold state and the separators change just their own views.
 */
#include "ECDimensionViewCell.h"

#include "ECOrderDetailCellsStyle.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>

namespace {
constexpr int kDimensionArrowSize = 16;
constexpr int kDimensionArrowInset = 15;

QWidget *dimensionLine(QWidget *parent, const QString &name)
{
    auto *line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kSepLineHex));
    line->setPalette(pal);
    return line;
}

QString dimensionAmount(const QString &sign, double amount)
{
    return sign + QNString::formatTwoDecimals(amount);
}
} // namespace

ECDimensionViewCell::ECDimensionViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECDimensionViewCell") : reuseIdentifier, parent)
{
    // The cell draws its own top and bottom lines, so the base class's separator is switched off.
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_cellTitleLabel = new QLabel(content);
    m_cellTitleLabel->setObjectName(QStringLiteral("cellTitleLabel"));
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellTitleLabel->setFont(ECTSPublicStyle::systemFont(14));
    ECTSPublicStyle::setTextColor(m_cellTitleLabel, ECOrderDetailCellsStyle::hex(ECTSPublicStyle::kTitleHex));
    m_cellDetailLabel = new QLabel(content);
    m_cellDetailLabel->setObjectName(QStringLiteral("cellDetailLabel"));
    m_cellDetailLabel->setTextFormat(Qt::PlainText);
    m_cellDetailLabel->setFont(ECTSPublicStyle::systemFont(14));
    m_cellDetailLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECTSPublicStyle::setTextColor(m_cellDetailLabel, ECOrderDetailCellsStyle::hex(ECTSPublicStyle::kTitleHex));
    m_cellAccessImageView = new QLabel(content);
    m_cellAccessImageView->setObjectName(QStringLiteral("cellAccessImageView"));
    m_sepLineView = dimensionLine(content, QStringLiteral("sepLineView"));
    m_sepLineTopView = dimensionLine(content, QStringLiteral("sepLineTopView"));
    // As loaded: the amount 45 points from the right, both separators shown, folded.
    setIsShowing(false);
    m_cellDetailLabelRightCon = ECOrderDetailCellsStyle::kDimensionArrowRight;
    setIsTopShowSepLine(true);
    setIsBotomShowSepLine(true);
    layoutViews();
}

ECDimensionViewCell *ECDimensionViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECDimensionViewCell>(tableView);
}

// The line has to be stored before setBaseModel(), since dataFill() recognises the model by
// comparing it with m_line. Dropping the order leaves a single source for the amount.
void ECDimensionViewCell::setGoodsModel(const ECOrderGoodsModelPtr &line)
{
    m_line = line;
    m_order.reset();
    setBaseModel(line);
}

// The counterpart of setGoodsModel(): the order is stored first and the line dropped, so that
// dataFill() takes the delivery amount.
void ECDimensionViewCell::setOrderModel(const ECOrderModelPtr &order)
{
    m_order = order;
    m_line.reset();
    setBaseModel(order);
}

// Compares object identity, not content: an equal copy of the stored line or order would not
// match. The sign is read here, so a later setCurrencySign() leaves the text unchanged until a
// model is filled in again. A null model keeps the text already shown.
void ECDimensionViewCell::dataFill(const QNBaseModelPtr &model)
{
    if (!model)
        return;
    if (m_line && model.get() == static_cast<const QNBaseModel *>(m_line.get()))
        m_cellDetailLabel->setText(dimensionAmount(m_currencySign, m_line->skuAmount));
    else if (m_order && model.get() == static_cast<const QNBaseModel *>(m_order.get()))
        m_cellDetailLabel->setText(dimensionAmount(m_currencySign, m_order->deliveryAmount()));
}

void ECDimensionViewCell::setCellTitle(const QString &title)
{
    m_cellTitle = title;
    m_cellTitleLabel->setText(title);
}

void ECDimensionViewCell::setIsShowAccess(bool show)
{
    m_isShowAccess = show;
    m_cellAccessImageView->setVisible(show);
    // The amount's distance from the edge has to change before layoutViews() runs, as the layout
    // reads it.
    m_cellDetailLabelRightCon = show ? ECOrderDetailCellsStyle::kDimensionArrowRight
                                     : ECOrderDetailCellsStyle::kDimensionPlainRight;
    layoutViews();
}

// Changes the flag and the arrow picture; folding or unfolding the rows themselves is left to the
// owner.
void ECDimensionViewCell::setIsShowing(bool showing)
{
    m_isShowing = showing;
    m_accessImageName = QString::fromLatin1(showing ? kUpArrowImage : kDownArrowImage);
    m_cellAccessImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(m_accessImageName, QSize(kDimensionArrowSize, kDimensionArrowSize))));
}

void ECDimensionViewCell::setIsTopShowSepLine(bool show)
{
    m_isTopShowSepLine = show;
    m_sepLineTopView->setVisible(show);
}

void ECDimensionViewCell::setIsBotomShowSepLine(bool show)
{
    m_isBotomShowSepLine = show;
    m_sepLineView->setVisible(show);
}

// Places everything from the cell's own size, using 375 by 44 as long as a side is still 0, as the
// constructor may call it before the cell has a size.
void ECDimensionViewCell::layoutViews()
{
    const int w = width() > 0 ? width() : 375;
    const int h = height() > 0 ? height() : 44;
    const int right = int(m_cellDetailLabelRightCon);
    // At 375 by 44 the arrow starts at x = 375 - 15 - 16 = 344 and y = 14.
    m_cellAccessImageView->setGeometry(w - kDimensionArrowInset - kDimensionArrowSize, (h - kDimensionArrowSize) / 2,
                                       kDimensionArrowSize, kDimensionArrowSize);
    // The amount's left edge stays put whether or not the arrow shows. At width 375, a distance of
    // 45 gives a width of 187 - 45 = 142 and a distance of 10 gives 177; both start at 188. The
    // title is 168 wide from 15, so it ends at 183, 5 before the amount.
    const int detailWidth = qMax(0, w / 2 - right);
    m_cellDetailLabel->setGeometry(w - right - detailWidth, 0, detailWidth, h);
    m_cellTitleLabel->setGeometry(15, 0, qMax(0, w - right - detailWidth - 20), h);
    m_sepLineTopView->setGeometry(0, 0, w, 1);
    // The bottom line starts level with the title at 15, while the top line spans the full width.
    m_sepLineView->setGeometry(15, h - 1, qMax(0, w - 15), 1);
}

void ECDimensionViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

#include "moc_ECDimensionViewCell.cpp"
