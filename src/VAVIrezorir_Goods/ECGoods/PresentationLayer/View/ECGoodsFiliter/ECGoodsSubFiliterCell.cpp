/*
 * Fills one reusable row from a sub-condition's record. Each fill rewrites text, colour and mark,
 * while positions are worked out on resize, so the two may come in either order.
 */
#include "ECGoodsSubFiliterCell.h"

#include "ECGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>

namespace GFS = ECGoodsFiliterStyle;

ECGoodsSubFiliterCell::ECGoodsSubFiliterCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    GFS::setBackground(contentView(), GFS::white());
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(GFS::systemFont(14));
    m_selectedImageView = new QLabel(contentView());
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_SubFiliter_selected"), QSize(16, 16))));
    m_selectedImageView->hide();
}

void ECGoodsSubFiliterCell::setItemModel(const ECGoodsFiliterItemModelPtr &model)
{
    m_itemModel = model;
    // A null record is stored, but the title, colour and mark of the previous one stay on screen.
    if (!model)
        return;
    m_titleLabel->setText(model->title);
    m_selectedImageView->setVisible(model->isSelected);
    GFS::setTextColor(m_titleLabel, model->isSelected ? GFS::theme(GFS::kMainOneId) : GFS::black());
}

void ECGoodsSubFiliterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // The title leaves room for the mark (16) and a spacing on each side of it, so long text ends
    // before the mark; qMax stops a narrow row from giving a negative width.
    m_titleLabel->setGeometry(GFS::kChipSpacing, 0, qMax(0, w - 3 * GFS::kChipSpacing - 16), height());
    m_selectedImageView->setGeometry(w - GFS::kChipSpacing - 16, (height() - 16) / 2, 16, 16);
}

#include "moc_ECGoodsSubFiliterCell.cpp"
