/*
 * Builds a column-heading row with two plain-text labels on a white content area and places them
 * by arithmetic on each resize, the second heading starting at the row's centre.
 */
#include "ECNRGoodsModInvenFirstCell.h"

#include "ECNRGoodsModifyInventoryStyle.h"

#include <QLabel>

ECNRGoodsModInvenFirstCell::ECNRGoodsModInvenFirstCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // Qt paints the palette's Window colour behind a child widget only with auto-fill on, so the
    // white set below depends on this flag.
    contentView()->setAutoFillBackground(true);
    QPalette palette = contentView()->palette();
    palette.setColor(QPalette::Window, NRStockStyle::nrStockColor(NRStockStyle::kWhite));
    contentView()->setPalette(palette);
    const QString headStyle = QStringLiteral("color:%1;font-size:%2px;font-weight:bold;")
                                  .arg(NRStockStyle::nrStockColorName(NRStockStyle::kMainText))
                                  .arg(NRStockStyle::kTitleFontPixels);
    m_kindHead = new QLabel(QStringLiteral("仓库类型"), contentView());
    m_stockHead = new QLabel(QStringLiteral("库存数"), contentView());
    for (QLabel *label : {m_kindHead, m_stockHead}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(headStyle);
    }
}

// At a content width of 375 the centre is 187: the first heading runs from 15 to 182, the second
// from 187 to 295. qMax keeps the widths from going negative in a very narrow row.
void ECNRGoodsModInvenFirstCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int centre = w / 2;
    m_kindHead->setGeometry(NRStockStyle::kMargin, 0,
                            qMax(0, centre - NRStockStyle::kKindColumnEndBeforeCentre - NRStockStyle::kMargin), h);
    m_stockHead->setGeometry(centre, 0, qMax(0, w - NRStockStyle::kStockColumnRight - centre), h);
}

#include "moc_ECNRGoodsModInvenFirstCell.cpp"
