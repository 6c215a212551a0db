/*
 * Builds a white row from two labels, a title and a check mark picture, and places them by hand.
 * No Qt layout manages the labels, so layoutRow() works out their geometry again on each resize
 * and each change of show type. The mark starts hidden, and nothing in the class shows it: the
 * user of the cell does that through checkMarkImageView().
 */
#include "PZFilterCell.h"

#include "QNBarsStyle.h"
#include "QNImageAsset.h"

#include <QLabel>

PZFilterCell::PZFilterCell(QWidget *parent) : QNTableViewCell(CellStyle::Default, kReuseIdentifier, parent)
{
    setAutoFillBackground(true);
    QPalette cellPal = palette();
    cellPal.setColor(QPalette::Window, Qt::white);
    setPalette(cellPal);
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
    setSeparatorInset(QMargins(QNBarsStyle::kFilterInset, 0, QNBarsStyle::kFilterInset, 0));
    setSeparatorColor(QNBarsStyle::theme(QNBarsStyle::kLineColorId));
    m_titleStringLabel = new QLabel(contentView());
    m_titleStringLabel->setTextFormat(Qt::PlainText);
    m_titleStringLabel->setObjectName(QStringLiteral("titleStringLabel"));
    QFont font = m_titleStringLabel->font();
    font.setPixelSize(QNBarsStyle::kFilterFontSize);
    m_titleStringLabel->setFont(font);
    m_checkMarkImageView = new QLabel(contentView());
    m_checkMarkImageView->setTextFormat(Qt::PlainText);
    m_checkMarkImageView->setObjectName(QStringLiteral("checkMarkImageView"));
    const QImage mark = QNImageAsset::imageNamed(QStringLiteral("qn_public_selected"));
    m_checkMarkImageView->setPixmap(QPixmap::fromImage(mark));
    // The logical size keeps a high-density picture from appearing enlarged. The mark's width also
    // sets the title's right margin, so a missing picture still reserves 16 by 16.
    m_checkMarkImageView->setFixedSize(mark.isNull() ? QSize(16, 16) : (mark.deviceIndependentSize().toSize()));
    m_checkMarkImageView->setScaledContents(true);
    m_checkMarkImageView->hide();
}

void PZFilterCell::setShowType(qint64 showType)
{
    m_showType = showType;
    m_titleStringLabel->setAlignment(showType == 1 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    layoutRow();
}

void PZFilterCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    layoutRow();
}

void PZFilterCell::layoutRow()
{
    const int inset = QNBarsStyle::kFilterInset;
    const QSize mark = m_checkMarkImageView->size();
    m_checkMarkImageView->move(width() - inset - mark.width(), (height() - mark.height()) / 2);
    const int textHeight = m_titleStringLabel->sizeHint().height();
    // Equal insets on both sides put the centred title in the middle of the row; the mark's width
    // is not subtracted.
    if (m_showType == 1) {
        m_titleStringLabel->setGeometry(inset, (height() - textHeight) / 2, qMax(0, width() - 2 * inset), textHeight);
    } else {
        // For a mark 16 wide this is 15 + 16 + 8 = 39, so in a row 375 wide the title gets 321.
        const int right = inset + mark.width() + 8;
        m_titleStringLabel->setGeometry(inset, (height() - textHeight) / 2, qMax(0, width() - inset - right), textHeight);
    }
}

#include "moc_PZFilterCell.cpp"
