/*
 * Builds one white row of the overflow list, a centred title above a one-pixel line, and places
 * both by hand whenever the row is resized.
 */
#include "QNMorePopCell.h"

#include "QNBarsStyle.h"

#include <QLabel>

QNMorePopCell::QNMorePopCell(QWidget *parent) : QNTableViewCell(CellStyle::Default, kReuseIdentifier, parent)
{
    setShowsSeparator(false);
    // A plain widget paints its palette's Window colour only with auto-fill on, so the row and its
    // line each set the flag as well as the colour.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    m_titleNameLabel = new QLabel(contentView());
    m_titleNameLabel->setTextFormat(Qt::PlainText);
    m_titleNameLabel->setObjectName(QStringLiteral("titleNameLabel"));
    m_titleNameLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleNameLabel->font();
    font.setPixelSize(QNBarsStyle::kMoreRowFontSize);
    m_titleNameLabel->setFont(font);
    QPalette labelPal = m_titleNameLabel->palette();
    labelPal.setColor(QPalette::WindowText, QNBarsStyle::theme(QNBarsStyle::kRowTextColorId));
    m_titleNameLabel->setPalette(labelPal);
    m_line = new QWidget(contentView());
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setAutoFillBackground(true);
    QPalette linePal = m_line->palette();
    linePal.setColor(QPalette::Window, QNBarsStyle::theme(QNBarsStyle::kLineColorId));
    m_line->setPalette(linePal);
}

void QNMorePopCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    m_titleNameLabel->setGeometry(0, 0, width(), height());
    // Sits on the row's last pixel, inset at both ends; in a row narrower than the two insets the
    // width stops at 0.
    m_line->setGeometry(QNBarsStyle::kFilterInset, height() - 1, qMax(0, width() - 2 * QNBarsStyle::kFilterInset), 1);
}

#include "moc_QNMorePopCell.cpp"
