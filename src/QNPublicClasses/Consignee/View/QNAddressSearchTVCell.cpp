#include "QNAddressSearchTVCell.h"

#include "PZLabel.h"
#include "QNRegionStyle.h"
#include "UIFont_PZ.h"

using namespace QNAddressStyle;

QNAddressSearchTVCell::QNAddressSearchTVCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    const QColor panel = QNRegionStyle::hex(kPanel);
    m_areaLabel = PZLabel::label(QString(), QNRegionStyle::hex(kText), UIFont_PZ::barndFont(13), panel);
    m_addressLabel = PZLabel::label(QString(), QNRegionStyle::hex(kMutedText), UIFont_PZ::barndFont(12), panel);
    m_areaLabel->setParent(this);
    m_addressLabel->setParent(this);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, panel);
    setPalette(palette);
}

void QNAddressSearchTVCell::updateAreaText(const QString &area, const QString &address)
{
    m_areaLabel->setText(area);
    m_addressLabel->setText(address);
}

void QNAddressSearchTVCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_areaLabel->setGeometry(kSide, 20, width() - 2 * kSide, 15);
    m_addressLabel->setGeometry(kSide, 39, width() - 2 * kSide, 14);
}

#include "moc_QNAddressSearchTVCell.cpp"
