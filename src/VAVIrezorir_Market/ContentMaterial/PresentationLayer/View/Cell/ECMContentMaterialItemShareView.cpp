/*
 * Builds the footer row's widgets once, then only changes their texts and positions. A fill stores
 * the item, sets the date and count texts and lays the row out by hand, with no layout object; a
 * resize runs the same layout for the new size. A click on the button hands the stored item to the
 * callback, if one is set.
 */
#include "ECMContentMaterialItemShareView.h"

#include "ECMContentMaterialCellStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

namespace Style = ECMContentMaterialCellStyle;

namespace {
// Plain text format keeps a date or count holding markup characters drawn as written.
QLabel *footerLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Style::systemFont(Style::kFooterFontSize));
    Style::setTextColor(label, Style::footerText());
    return label;
}
} // namespace

ECMContentMaterialItemShareView::ECMContentMaterialItemShareView(QWidget *parent)
    : QWidget(parent)
{
    const int icon = int(Style::kFooterIconSize);
    m_imageView = new QLabel(this);
    m_imageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_cm_time_icon"), QSize(icon, icon))));
    m_imageView->setScaledContents(true);
    m_timeLabel = footerLabel(this);
    m_sepLineView = new QWidget(this);
    // A plain child widget paints no background of its own, so the palette colour below would not
    // show without this.
    m_sepLineView->setAutoFillBackground(true);
    QPalette sepPalette = m_sepLineView->palette();
    sepPalette.setColor(QPalette::Window, Style::footerSeparator());
    m_sepLineView->setPalette(sepPalette);
    m_shareCountLabel = footerLabel(this);

    m_shareBtn = new QPushButton(QStringLiteral("分享"), this);
    // The style sheet's selector matches this name: change both together or the button loses its
    // look.
    m_shareBtn->setObjectName(QStringLiteral("ecmShareButton"));
    m_shareBtn->setFocusPolicy(Qt::NoFocus);
    m_shareBtn->setCursor(Qt::PointingHandCursor);
    m_shareBtn->setFont(Style::systemFont(Style::kFooterFontSize + 1));
    // Styled once when made; fills never touch it again.
    m_shareBtn->setStyleSheet(QStringLiteral("#ecmShareButton { background-color: %1; color: %2; border: none;"
                                             " border-radius: %3px; }")
                                  .arg(Style::theme(Style::shareButtonColour()).name(QColor::HexRgb),
                                       Style::cardBackground().name(QColor::HexRgb))
                                  .arg(Style::kShareButtonHeight / 2));
    connect(m_shareBtn, &QPushButton::clicked, this, [this] { handleClickShareBtnAction(); });
}

// A null item gives an empty date and a count of 0. The layout must follow the texts, since the
// date's width moves what stands to its right.
void ECMContentMaterialItemShareView::dataFill(const ECMContentMaterialListItemModelPtr &item)
{
    m_itemModel = item;
    m_timeLabel->setText(item ? item->dateDesc : QString());
    m_shareCountLabel->setText(QStringLiteral("已有%1人分享").arg(item ? item->shareNum : 0));
    place();
}

// Sends the item held at the click, which is null before the first fill or after a null one.
void ECMContentMaterialItemShareView::handleClickShareBtnAction()
{
    if (onClickShareBtnBlock)
        onClickShareBtnBlock(m_itemModel);
}

// Works from the left edge to the separator, then from the right edge for the button; the count
// gets what remains. With a margin of 15, an icon of 12, a gap of 5 and a date 60 wide, the date
// starts at 32 and the separator at 97.
void ECMContentMaterialItemShareView::place()
{
    const int margin = int(Style::kSideMargin);
    const int icon = int(Style::kFooterIconSize);
    const int gap = int(Style::kFooterGap);
    const int middle = height() / 2;
    m_imageView->setGeometry(margin, middle - icon / 2, icon, icon);
    const int timeWidth = m_timeLabel->sizeHint().width();
    m_timeLabel->setGeometry(margin + icon + gap, 0, timeWidth, height());
    // QRect::right() is the last pixel inside, x + width - 1, hence the added 1.
    const int sepX = m_timeLabel->geometry().right() + 1 + gap;
    m_sepLineView->setGeometry(sepX, middle - int(Style::kFooterSepHeight) / 2, int(Style::kFooterSepWidth),
                               int(Style::kFooterSepHeight));
    // Hidden without a date, yet its width and gap still count in the position of the share count.
    m_sepLineView->setVisible(!m_timeLabel->text().isEmpty());
    const int buttonWidth = int(Style::kShareButtonWidth);
    const int buttonHeight = int(Style::kShareButtonHeight);
    const int buttonX = width() - margin - buttonWidth;
    m_shareBtn->setGeometry(buttonX, middle - buttonHeight / 2, buttonWidth, buttonHeight);
    const int countX = sepX + int(Style::kFooterSepWidth) + gap;
    // In a narrow row the count shrinks, down to 0 and never to a negative width, while the button
    // keeps its size.
    m_shareCountLabel->setGeometry(countX, 0, std::max(0, buttonX - gap - countX), height());
}

void ECMContentMaterialItemShareView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

#include "moc_ECMContentMaterialItemShareView.cpp"
