/*
 * Draws one selectable sub-condition from its record. setItemModel copies the title and chosen
 * state into the labels at the time of the call, so a later change to the record shows only after
 * it is set again; resizeEvent places both labels whether or not the mark is visible.
 */
#include "ECNRGoodsSubFiliterCell.h"

#include "ECNRGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>

namespace NRGFS = ECNRGoodsFiliterStyle;

ECNRGoodsSubFiliterCell::ECNRGoodsSubFiliterCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    NRGFS::setBackground(contentView(), NRGFS::white());
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(NRGFS::systemFont(14));
    m_selectedImageView = new QLabel(contentView());
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_selectedImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Goods_SubFiliter_selected"), QSize(16, 16))));
    m_selectedImageView->hide();
}

void ECNRGoodsSubFiliterCell::setItemModel(const ECNRGoodsFiliterItemModelPtr &model)
{
    m_itemModel = model;
    // With null the stored record is cleared, while the labels keep what they last showed.
    if (!model)
        return;
    m_titleLabel->setText(model->title);
    m_selectedImageView->setVisible(model->isSelected);
    NRGFS::setTextColor(m_titleLabel, model->isSelected ? NRGFS::theme(NRGFS::kMainOneId) : NRGFS::black());
}

void ECNRGoodsSubFiliterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // Three insets are taken off: left edge, gap before the mark, right edge. At w = 375 the title
    // ends at 329 and the mark starts at 344.
    m_titleLabel->setGeometry(NRGFS::kHeaderInset, 0, qMax(0, w - 3 * NRGFS::kHeaderInset - 16), height());
    m_selectedImageView->setGeometry(w - NRGFS::kHeaderInset - 16, (height() - 16) / 2, 16, 16);
}

#include "moc_ECNRGoodsSubFiliterCell.cpp"
