/*
 * Fills an option row from a condition, taking label, colour and check mark from the model in one
 * pass of setBaseModel. isLocalData has to be set before that call, because it picks the label's
 * source and changing it later does not refresh the row. A null model is stored but leaves the row
 * looking as it did.
 */
#include "ECCustomerSubFiliterCell.h"

#include "ECCustomerFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>

namespace CFS = ECCustomerFiliterStyle;

ECCustomerSubFiliterCell::ECCustomerSubFiliterCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    CFS::setBackground(contentView(), CFS::white());
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(CFS::systemFont(14));
    m_selectedImageView = new QLabel(contentView());
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_selectedImageView->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECCustomer_SubFiliter_selected"), QSize(16, 16))));
    m_selectedImageView->hide();
}

void ECCustomerSubFiliterCell::setBaseModel(const ECCustomerFiliterConditionPtr &model)
{
    m_model = model;
    if (!model)
        return;
    m_titleLabel->setText(isLocalData ? model->title : model->text);
    // Mark and colour are written for both states, so a reused row does not keep those of its
    // previous option.
    m_selectedImageView->setVisible(model->isSelected);
    CFS::setTextColor(m_titleLabel, model->isSelected ? CFS::theme(CFS::kMainOneId) : CFS::black());
}

void ECCustomerSubFiliterCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    // Room for the 16-pixel mark is kept even when it is hidden, so the label's width does not
    // depend on the choice.
    m_titleLabel->setGeometry(CFS::kChipSpacing, 0, qMax(0, w - 3 * CFS::kChipSpacing - 16), height());
    m_selectedImageView->setGeometry(w - CFS::kChipSpacing - 16, (height() - 16) / 2, 16, 16);
}

#include "moc_ECCustomerSubFiliterCell.cpp"
