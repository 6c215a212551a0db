/*
 * Creates the title, arrow and line once, so that a reused row only swaps its text and the line's
 * visibility. Geometry is set apart from content, in layoutViews, which the card base calls at
 * each resize.
 */
#include "AMPrivacyAuthoritTVCell.h"

#include "AMAccountCentreStyle.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"


AMPrivacyAuthoritTVCell::AMPrivacyAuthoritTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : AMCardTVCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_titleLabel = PZLabel::label(QString(), AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    m_titleLabel->setParent(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setBackgroundColor(std::nullopt);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_iconArrow = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary")), content);
    m_iconArrow->setObjectName(QStringLiteral("iconArrow"));
    m_topLineView = new QWidget(content);
    m_topLineView->setObjectName(QStringLiteral("topLineView"));
    // A plain QWidget paints its palette's Window colour only with auto-fill on.
    m_topLineView->setAutoFillBackground(true);
    QPalette line = m_topLineView->palette();
    line.setColor(QPalette::Window, AMAccountCentreStyle::lineColor());
    m_topLineView->setPalette(line);
}

void AMPrivacyAuthoritTVCell::updateTitle(const QString &title, const QNIndexPath &indexPath)
{
    m_titleLabel->setText(title);
    // Set in both directions, so a row first used at index 0 gets its line back when reused
    // further down.
    m_topLineView->setHidden(indexPath.row == 0);
}

void AMPrivacyAuthoritTVCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int side = qRound(UIScreen_PZ::rateWidth(AMAccountCentreStyle::kSideInset));
    const int arrow = qRound(UIScreen_PZ::rateWidth(AMAccountCentreStyle::kArrowSide));
    m_iconArrow->setGeometry(w - side - arrow, (h - arrow) / 2, arrow, arrow);
    // With side and arrow both 14 and w 320, the title spans 14 to 292, exactly where the arrow
    // starts. qMax keeps the width from going negative in a very narrow row.
    m_titleLabel->setGeometry(side, 0, qMax(0, w - 2 * side - arrow), h);
    m_topLineView->setGeometry(side, 0, qMax(0, w - 2 * side), 1);
}

#include "moc_AMPrivacyAuthoritTVCell.cpp"
