/*
 * Shows one row of a card as either a section title or an activity, on a white view inset from the
 * cell's sides. The flags for first and last row decide the rounded corners, and the first flag
 * also switches font, colour, arrow and top line. Each change of these flags and each resize goes
 * through one layout method, which places the children and rounds the card again. The table reuses
 * cells, so flags, title and arrow have to be set for the row being shown.
 */
#include "ECNRGoodsMarketingActivitiesCell.h"

#include "ECNRGoodsDetailStyle.h"
#include "ECNRGoodsMarketingActivitiesListModel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIView_RoundedCorners.h"

#include <QLabel>

namespace {
namespace nrActivityStyle = ECNRGoodsDetailStyle;
}

ECNRGoodsMarketingActivitiesCell::ECNRGoodsMarketingActivitiesCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    nrActivityStyle::setBackground(contentView(), nrActivityStyle::theme(nrActivityStyle::kAssistSexId));
    m_cornerView = new QWidget(contentView());
    m_cornerView->setObjectName(QStringLiteral("cornerView"));
    nrActivityStyle::setBackground(m_cornerView, nrActivityStyle::theme(nrActivityStyle::kWhiteId));
    m_cellTopSepLine = new QWidget(m_cornerView);
    nrActivityStyle::setBackground(m_cellTopSepLine, nrActivityStyle::theme(nrActivityStyle::kAssistSexId));
    m_cellTitleLabel = new QLabel(m_cornerView);
    m_cellArrowImageView = new PZImageView(
        QNImageAsset::imageNamed(QStringLiteral("qn_cell_arrow_right")), m_cornerView);
    // Runs only after all children exist, since it styles and places them. It also makes the arrow
    // visible for a row that is not first, so setShowArrow() has to follow it, here and in
    // callers, to have the last word.
    setIsFirst(false);
    setShowArrow(false);
}

void ECNRGoodsMarketingActivitiesCell::setIsFirst(bool isFirst)
{
    m_isFirst = isFirst;
    m_cellTitleLabel->setFont(nrActivityStyle::systemFont(isFirst ? 15 : 13, isFirst));
    nrActivityStyle::setTextColor(m_cellTitleLabel, nrActivityStyle::theme(isFirst ? nrActivityStyle::kMainThreeId
                                                                                   : nrActivityStyle::kMainFourId));
    m_cellArrowImageView->setVisible(!isFirst);
    m_cellTopSepLine->setVisible(!isFirst);
    // The stored title is applied here and in setFirstTitle(), so the two setters work in either
    // order. Going back to an activity row leaves the old text until the next dataFill().
    if (isFirst)
        m_cellTitleLabel->setText(m_firstTitle);
    layoutCard();
}

void ECNRGoodsMarketingActivitiesCell::setIsLast(bool isLast)
{
    m_isLast = isLast;
    layoutCard();
}

void ECNRGoodsMarketingActivitiesCell::setShowArrow(bool showArrow)
{
    m_showArrow = showArrow;
    m_cellArrowImageView->setVisible(showArrow);
}

void ECNRGoodsMarketingActivitiesCell::setFirstTitle(const QString &title)
{
    m_firstTitle = title;
    if (m_isFirst)
        m_cellTitleLabel->setText(title);
}

void ECNRGoodsMarketingActivitiesCell::dataFill(const QNBaseModelPtr &model)
{
    // Only the activities page fills this cell, always with an activity record.
    const auto *activity = static_cast<const ECNRGoodsMarketingActivitiesListModel *>(model.get());
    // A null record clears the text. A fill replaces a section title too, so the title must be set
    // after it.
    m_cellTitleLabel->setText(activity ? activity->name : QString());
}

void ECNRGoodsMarketingActivitiesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutCard();
}

void ECNRGoodsMarketingActivitiesCell::layoutCard()
{
    const int margin = nrActivityStyle::kActivityCardMargin;
    const QRect card(margin, 0, qMax(0, contentView()->width() - 2 * margin), contentView()->height());
    m_cornerView->setGeometry(card);
    const int arrow = nrActivityStyle::kActivityArrowSize;
    // Children are placed in the card's coordinates, not the cell's. With a margin of 15 and an
    // arrow of 15, a cell 375 wide gives a card of 345; the title runs from 15 to 300 and the
    // arrow from 315 to 330, one margin apart.
    m_cellTopSepLine->setGeometry(margin, 0, qMax(0, card.width() - 2 * margin), 1);
    m_cellTitleLabel->setGeometry(margin, 0, qMax(0, card.width() - 3 * margin - arrow), card.height());
    m_cellArrowImageView->setGeometry(card.width() - margin - arrow, (card.height() - arrow) / 2, arrow, arrow);
    UIRectCorners corners;
    if (m_isFirst)
        corners |= UIRectCorner::TopLeft | UIRectCorner::TopRight;
    if (m_isLast)
        corners |= UIRectCorner::BottomLeft | UIRectCorner::BottomRight;
    m_roundedCorners = unsigned(corners.toInt());
    // A section of a single row is both first and last and gets all four corners; with neither
    // flag the radius is 0, which undoes earlier rounding.
    UIView_RoundedCorners::roundCorners(m_cornerView, corners, corners ? nrActivityStyle::kActivityCornerRadius : 0,
                                        QRectF(QPointF(0, 0), QSizeF(card.size())));
}

#include "moc_ECNRGoodsMarketingActivitiesCell.cpp"
