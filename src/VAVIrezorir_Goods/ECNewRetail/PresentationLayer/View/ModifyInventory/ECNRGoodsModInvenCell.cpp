/*
 * Shows a warehouse's kind and stock number in two columns, with an edit button at the right when
 * the record allows it. Setting the record stores it and refreshes all three parts, and a tap
 * passes the stored record to the callback. Positions depend on the cell's size alone, so they are
 * worked out on resize and not when the record changes.
 */
#include "ECNRGoodsModInvenCell.h"

#include "ECNRGoodsModifyInventoryStyle.h"

#include <QLabel>
#include <QPushButton>

ECNRGoodsModInvenCell::ECNRGoodsModInvenCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    contentView()->setAutoFillBackground(true);
    QPalette palette = contentView()->palette();
    palette.setColor(QPalette::Window, NRStockStyle::nrStockColor(NRStockStyle::kWhite));
    contentView()->setPalette(palette);
    const QString textStyle = QStringLiteral("color:%1;font-size:%2px;")
                                  .arg(NRStockStyle::nrStockColorName(NRStockStyle::kMinorText))
                                  .arg(NRStockStyle::kTitleFontPixels);
    m_kindLabel = new QLabel(contentView());
    m_stockLabel = new QLabel(contentView());
    for (QLabel *label : {m_kindLabel, m_stockLabel}) {
        // Without this QLabel guesses the format and could render text that looks like markup as
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(textStyle);
    }
    m_modifyButton = new QPushButton(QStringLiteral("修改"), contentView());
    m_modifyButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:%3px;font-size:%4px;}")
                                      .arg(NRStockStyle::nrStockColorName(NRStockStyle::kWhite),
                                           NRStockStyle::nrStockColorName(NRStockStyle::kAccent))
                                      .arg(NRStockStyle::kEditButtonRadius)
                                      .arg(NRStockStyle::kEditFontPixels));
    // Connected once, yet it reads the member at the time of the tap, so a reused cell reports the
    // warehouse it shows now. With no callback set the tap does nothing.
    connect(m_modifyButton, &QPushButton::clicked, this, [this] {
        if (modInvenActionCallBack)
            modInvenActionCallBack(m_inventoryModel);
    });
}

void ECNRGoodsModInvenCell::setInventoryModel(const ECGoodswarehouseInfoModel &warehouse)
{
    m_inventoryModel = warehouse;
    m_kindLabel->setText(ECGoodswarehouseInfoModel::relationTypeText(warehouse.warehouseRelationType));
    m_stockLabel->setText(QString::number(warehouse.stockNum));
    // Set both ways on every change, so a reused cell does not keep the button of its previous
    // warehouse.
    m_modifyButton->setVisible(warehouse.isModifyStock);
}

void ECNRGoodsModInvenCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int centre = w / 2;
    // The kind column ends a fixed gap before the centre and the stock column starts at the
    // centre, so they cannot overlap. For a width of 375 the centre is 187, as the division drops
    // the half. The qMax calls keep a very narrow cell from giving negative widths.
    m_kindLabel->setGeometry(NRStockStyle::kMargin, 0,
                             qMax(0, centre - NRStockStyle::kKindColumnEndBeforeCentre - NRStockStyle::kMargin), h);
    m_stockLabel->setGeometry(centre, 0, qMax(0, w - NRStockStyle::kStockColumnRight - centre), h);
    m_modifyButton->setGeometry(w - NRStockStyle::kEditButtonRight - NRStockStyle::kEditButtonWidth,
                                (h - NRStockStyle::kEditButtonHeight) / 2, NRStockStyle::kEditButtonWidth,
                                NRStockStyle::kEditButtonHeight);
}

#include "moc_ECNRGoodsModInvenCell.cpp"
