/*
 * Shows one product or solution on a white card inset by 10 on both sides. updatelogo fills the
 * texts and starts or cancels the logo load, while resizeEvent places the children from the card's
 * size. The last-row flag is stored separately, and applyCorners reads it after a change of flag
 * and after each resize.
 */
#include "AMChooseProductSoulutionTVCell.h"

#include "AMChooseAppStyle.h"
#include "PZButton.h"
#include "UIColor_PZ.h"
#include "UIImageView_QNExtension.h"
#include "UIView_PZ.h"

#include <QLabel>

namespace {
using AMChooseAppStyle::brandFont;
} // namespace

AMChooseProductSoulutionTVCell::AMChooseProductSoulutionTVCell(CellStyle style, const QString &reuseIdentifier,
                                                               QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    UIView_PZ::setBackgroundColor(this, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kPageBackgroundHex)));
    m_card = new QWidget(contentView());
    m_card->setBackgroundRole(QPalette::Window); // not the table viewport's Base
    UIView_PZ::setBackgroundColor(m_card, QBrush(Qt::white));

    m_logoView = new QLabel(m_card);
    m_logoView->setScaledContents(true);
    m_logoView->setStyleSheet(QStringLiteral("background: #%1;").arg(QLatin1String(AMChooseAppStyle::kLogoPlaceholderHex)));

    m_nameLabel = new QLabel(m_card);
    m_nameLabel->setFont(brandFont(15, true));
    m_nameLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex));
    m_introduceLabel = new QLabel(m_card);
    m_introduceLabel->setFont(brandFont(13, false));
    m_introduceLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kIntroduceHex));

    m_createButton = PZButton::button(QStringLiteral("立即创建"), UIColor_PZ::brandColor(), brandFont(12, true));
    m_createButton->setParent(m_card);
    UIView_PZ::setBorder(m_createButton, 1, UIColor_PZ::brandColor(), 4);
    // The block is tested on each click, so it can be assigned after the cell is made; the button
    // lives inside this cell, so the captured pointer stays valid for it.
    m_createButton->setActionBlock([this](PZButton *, int) {
        if (createBlock)
            createBlock();
    });
    // Gives the card its square-cornered starting state before any row data arrives.
    setIsLastRow(false);
}

// The address is remembered even when empty, so logoUrl() tells what the row was last given, not
// whether a picture has loaded.
void AMChooseProductSoulutionTVCell::updatelogo(const QString &logo, const QString &solutionName,
                                               const QString &introduce)
{
    m_nameLabel->setText(solutionName);
    m_introduceLabel->setText(introduce);
    m_logoUrl = logo;
    // A row reused for a solution without a logo shows none (and drops a load still running).
    if (logo.isEmpty()) {
        UIImageView_QNExtension::cancelImageLoad(m_logoView);
        m_logoView->clear();
        return;
    }
    UIImageView_QNExtension::qn_setImageWithURLString(m_logoView, logo);
}

// Changes no geometry, so redoing the corners is enough and no relayout is needed.
void AMChooseProductSoulutionTVCell::setIsLastRow(bool last)
{
    m_lastRow = last;
    applyCorners();
}

void AMChooseProductSoulutionTVCell::applyCorners()
{
    // Corner masks are made for the size at hand: apply again after every resize.
    UIView_PZ::setCornerRadius(m_card, m_lastRow ? 6 : 0, UIRectCorner::bottomLeft | UIRectCorner::bottomRight);
}

void AMChooseProductSoulutionTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The card is sized first because everything below is measured from its width and height, not
    // from the cell's.
    m_card->setGeometry(10, 0, std::max(0, width() - 20), height());
    const int cardW = m_card->width();
    const int cardH = m_card->height();
    m_logoView->setGeometry(14, (cardH - 32) / 2, 32, 32);
    m_createButton->setGeometry(cardW - 14 - 60, (cardH - 24) / 2, 60, 24);
    const int textX = m_logoView->geometry().right() + 1 + 10;
    // For a 335 wide cell the card is 315, the button starts at 315 - 74 = 241 and the text at 14
    // + 32 + 10 = 56, leaving 241 - 10 - 56 = 175 for both labels.
    const int textW = std::max(0, m_createButton->x() - 10 - textX);
    // The two texts reach 2 above and 2 below the logo. In a 60 high card the logo spans 14 to 46,
    // the name 12 to 27 and the introduction 33 to 48.
    m_nameLabel->setGeometry(textX, m_logoView->y() - 2, textW, 15);
    m_introduceLabel->setGeometry(textX, m_logoView->geometry().bottom() + 1 + 2 - 15, textW, 15);
    // Comes last, once the card has its new size.
    applyCorners();
}

#include "moc_AMChooseProductSoulutionTVCell.cpp"
