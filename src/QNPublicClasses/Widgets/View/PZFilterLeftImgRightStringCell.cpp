/*
 * Builds a white row with a square picture on the left and right-aligned text beside it. The
 * picture's place is set once in the constructor, as it doesn't depend on the row's size; only the
 * text label is placed again on each resize. Loading the picture is left to the shared image
 * helper, which receives the label to fill.
 */
#include "PZFilterLeftImgRightStringCell.h"

#include "QNBarsStyle.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

PZFilterLeftImgRightStringCell::PZFilterLeftImgRightStringCell(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, kReuseIdentifier, parent)
{
    setAutoFillBackground(true);
    QPalette cellPal = palette();
    cellPal.setColor(QPalette::Window, Qt::white);
    setPalette(cellPal);
    setLayoutMargins(QMargins());
    setPreservesSuperviewLayoutMargins(false);
    setSeparatorInset(QMargins(QNBarsStyle::kFilterInset, 0, QNBarsStyle::kFilterInset, 0));
    setSeparatorColor(QNBarsStyle::theme(QNBarsStyle::kLineColorId));
    m_titleImageView = new QLabel(contentView());
    m_titleImageView->setTextFormat(Qt::PlainText);
    m_titleImageView->setObjectName(QStringLiteral("titleImageView"));
    // Pictures of any pixel size are stretched to fill the square; the label does not keep their
    // proportions.
    m_titleImageView->setScaledContents(true);
    m_titleImageView->setGeometry(QNBarsStyle::kFilterInset, QNBarsStyle::kFilterImageTop, QNBarsStyle::kFilterImageSize,
                                  QNBarsStyle::kFilterImageSize);
    m_contentLabel = new QLabel(contentView());
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = m_contentLabel->font();
    font.setPixelSize(QNBarsStyle::kFilterFontSize);
    m_contentLabel->setFont(font);
}

void PZFilterLeftImgRightStringCell::setImageURLString(const QString &urlString)
{
    // The shared placeholder shows while the picture loads, and stays for an empty address.
    UIImageView_QNExtension::qn_setImageWithURLString(m_titleImageView, urlString);
}

void PZFilterLeftImgRightStringCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    // The text starts 10 points after the picture, at 15 + 40 + 10 = 65, so a row 375 wide leaves
    // it 375 - 65 - 15 = 295. Rows narrower than 80 give a width of zero, not a negative one.
    const int left = QNBarsStyle::kFilterInset + QNBarsStyle::kFilterImageSize + 10;
    const int textHeight = m_contentLabel->sizeHint().height();
    m_contentLabel->setGeometry(left, (height() - textHeight) / 2, qMax(0, width() - left - QNBarsStyle::kFilterInset), textHeight);
}

#include "moc_PZFilterLeftImgRightStringCell.cpp"
