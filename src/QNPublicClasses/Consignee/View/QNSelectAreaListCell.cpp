#include "QNSelectAreaListCell.h"

#include "QNAreaModel.h"
#include "QNRegionStyle.h"

#include <QLabel>
#include <QPalette>

QNSelectAreaListCell::QNSelectAreaListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent), m_cellTitleLabel(new QLabel(this))
{
    m_cellTitleLabel->setFont(QNRegionStyle::font(QNRegionStyle::kRowFontSize));
    setIsSelect(false);
}

void QNSelectAreaListCell::setIsSelect(bool select)
{
    m_isSelect = select;
    QPalette palette = m_cellTitleLabel->palette();
    palette.setColor(QPalette::WindowText,
                     QNRegionStyle::hex(select ? QNRegionStyle::kChosenRowColor : QNRegionStyle::kRowColor));
    m_cellTitleLabel->setPalette(palette);
}

void QNSelectAreaListCell::dataFill(const QNBaseModelPtr &model)
{
    const auto *area = static_cast<const QNAreaModel *>(model.get());
    if (!area) {
        m_cellTitleLabel->clear();
        return;
    }
    // Country rows carry their title in countryName only.
    m_cellTitleLabel->setText(area->name.isEmpty() ? area->countryName : area->name);
}

void QNSelectAreaListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int inset = int(QNRegionStyle::kRowInset);
    m_cellTitleLabel->setGeometry(inset, 0, qMax(0, width() - 2 * inset), height());
}

#include "moc_QNSelectAreaListCell.cpp"
