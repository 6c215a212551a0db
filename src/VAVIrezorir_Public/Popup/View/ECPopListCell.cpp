/*
 * Builds a table row with a centred title and a one-pixel line at its foot, coloured through
 * palettes. The constructor creates both child widgets inside the content view, and resizeEvent
 * places them by hand whenever the row changes size, since no layout manages them.
 */
#include "ECPopListCell.h"

#include "ECPopupStyle.h"

#include <QLabel>
#include <QPalette>

namespace {
void ecPopListCellFill(QWidget *view, const QColor &color)
{
    // Without this flag a plain child widget would not paint its palette background.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    view->setPalette(palette);
}
} // namespace

ECPopListCell::ECPopListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    const QColor rowColor = ECPopupStyle::hex(ECPopupStyle::kPopListCellHex);
    ecPopListCellFill(this, rowColor);
    ecPopListCellFill(contentView(), rowColor);
    m_titleLabel = new QLabel(contentView());
    ecPopListCellFill(m_titleLabel, rowColor);
    QPalette text = m_titleLabel->palette();
    text.setColor(QPalette::WindowText, ECPopupStyle::hex(ECPopupStyle::kPopListTitleHex));
    text.setColor(QPalette::Text, ECPopupStyle::hex(ECPopupStyle::kPopListTitleHex));
    m_titleLabel->setPalette(text);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_lineView = new QWidget(contentView());
    ecPopListCellFill(m_lineView, ECPopupStyle::hex(ECPopupStyle::kPopListLineHex));
    setShowsSeparator(false);
}

void ECPopListCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const QWidget *content = contentView();
    // With content 320 wide and 55 high the title gets 290 by 54 at x 15, and the line sits at y
    // 54. Below a width of 30, qMax holds the title at 0.
    m_titleLabel->setGeometry(15, 0, qMax(0, content->width() - 30), content->height() - 1);
    m_lineView->setGeometry(0, content->height() - 1, content->width(), 1);
}

#include "moc_ECPopListCell.cpp"
