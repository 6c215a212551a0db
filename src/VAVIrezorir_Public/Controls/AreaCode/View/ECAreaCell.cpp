/*
 * A row with a text label and a check mark, both placed by hand on each resize; the table's data
 * source sets the text and shows or hides the mark.
 */
#include "ECAreaCell.h"

#include "PZImageView.h"
#include "QNImageAsset.h"

#include <QLabel>

ECAreaCell::ECAreaCell(const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    m_titleStringLabel = new QLabel(contentView());
    m_titleStringLabel->setTextFormat(Qt::PlainText); // zone names come from the server
    QFont font = m_titleStringLabel->font();
    font.setPixelSize(15);
    m_titleStringLabel->setFont(font);
    QPalette palette = m_titleStringLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_titleStringLabel->setPalette(palette);
    m_checkMarkImageView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("qn_public_selected")), contentView());
    m_checkMarkImageView->hide();
}

void ECAreaCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleStringLabel->setGeometry(15, 0, qMax(0, w - 60), h);
    // For a content view of 375 by 50 the mark sits at x 344, y 17, while the label ends at 330,
    // so long names never run under it.
    m_checkMarkImageView->setGeometry(w - 15 - 16, (h - 16) / 2, 16, 16);
}

#include "moc_ECAreaCell.cpp"
