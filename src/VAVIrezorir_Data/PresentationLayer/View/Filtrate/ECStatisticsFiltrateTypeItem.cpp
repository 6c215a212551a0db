/*
 * Draws one chip and signals taps on it. The usable and selected flags drive the look: setting
 * either one runs restyle, which picks the text, border and ground colours and applies them to the
 * label. The usable flag does not block input, so a greyed chip still emits tapped() and the
 * receiver decides what the tap means.
 */
#include "ECStatisticsFiltrateTypeItem.h"
#include "QNRoundedBox.h"

#include "ECStatisticsFiltrateStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// HexArgb writes the alpha first, so translucent colours keep their alpha in the style sheet;
// opaque white becomes #ffffffff.
QString filtrateTypeItemCss(const QColor &color)
{
    return color.name(QColor::HexArgb);
}
} // namespace

ECStatisticsFiltrateTypeItem::ECStatisticsFiltrateTypeItem(QWidget *parent)
    : QWidget(parent)
{
    namespace S = ECStatisticsFiltrateStyle;
    setObjectName(QStringLiteral("ECStatisticsFiltrateTypeItem"));
    // The whole chip is the tap target; the button and the label only draw.
    m_itemButton = new QPushButton(this);
    m_itemButton->setObjectName(QStringLiteral("itemButton"));
    m_itemButton->setFlat(true);
    m_itemButton->setFocusPolicy(Qt::NoFocus);
    m_itemButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_itemButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_itemLabel = new QLabel(this);
    m_itemLabel->setObjectName(QStringLiteral("itemLabel"));
    m_itemLabel->setAlignment(Qt::AlignCenter);
    m_itemLabel->setFont(S::systemFont(S::kChipFontSize));
    m_itemLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Gives the label its first look, since the flags' default values alone style nothing.
    restyle();
}

void ECStatisticsFiltrateTypeItem::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    restyle();
}

void ECStatisticsFiltrateTypeItem::setIsUse(bool isUse)
{
    m_isUse = isUse;
    restyle();
}

// The label's text is the only place the title is kept.
QString ECStatisticsFiltrateTypeItem::itemTitle() const
{
    return m_itemLabel->text();
}

void ECStatisticsFiltrateTypeItem::setItemTitle(const QString &title)
{
    m_itemLabel->setText(title);
}

void ECStatisticsFiltrateTypeItem::restyle()
{
    namespace S = ECStatisticsFiltrateStyle;
    // The usable look first, then the chosen look over it.
    QColor text = m_isUse ? S::theme(S::kChipTextId) : S::chipDisabledText();
    QColor border = S::theme(S::kChipGroundId);
    QColor ground = S::theme(S::kChipGroundId);
    // The chosen look replaces all three colours, so a chosen chip looks the same whether it is
    // usable or not.
    if (m_isSelect) {
        border = S::theme(S::kChosenId);
        text = S::theme(S::kChosenId);
        ground = S::white();
    }
    // The radius fills %1 first, then the two colours fill %2 and %3 in a single call.
    m_itemLabel->setStyleSheet(QStringLiteral("QLabel { border-radius: %1px; border: none; "
                                              "background-color: %2; color: %3; }")
                                   .arg(S::kChipRadius)
                                   .arg(filtrateTypeItemCss(ground), filtrateTypeItemCss(text)));
    // The border at its half point (a style sheet draws it a whole pixel).
    QNRoundedBox::apply(m_itemLabel, {double(S::kChipRadius), QColor(), double(S::kChipBorderWidth),
                                      border, false});
}

void ECStatisticsFiltrateTypeItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both children cover the whole chip and overlap completely; the label, created later, is
    // drawn on top.
    m_itemButton->setGeometry(rect());
    m_itemLabel->setGeometry(rect());
}

void ECStatisticsFiltrateTypeItem::mousePressEvent(QMouseEvent *event)
{
    // Taking the press makes the release come here.
    event->setAccepted(event->button() == Qt::LeftButton);
}

// Only a left release inside the chip counts, so dragging off it before letting go cancels the
// tap.
void ECStatisticsFiltrateTypeItem::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
}

#include "moc_ECStatisticsFiltrateTypeItem.cpp"
