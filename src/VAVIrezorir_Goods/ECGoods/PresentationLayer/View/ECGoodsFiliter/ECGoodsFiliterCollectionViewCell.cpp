#include "ECGoodsFiliterCollectionViewCell.h"

#include "ECGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace S = ECGoodsFiliterStyle;

ECGoodsFiliterCollectionViewCell::ECGoodsFiliterCollectionViewCell(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::systemFont(12));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView = new QLabel(this);
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_titleConstraint = S::kTitleConstraint;
    setChipSelected(false);
}

void ECGoodsFiliterCollectionViewCell::setItemModel(const ECGoodsFiliterItemModelPtr &model)
{
    m_itemModel = model;
    if (!model)
        return;
    if (model->hasSub) {
        m_selectedImageView->show();
        m_titleConstraint = S::kTitleConstraint;
        // An option with a second level counts as chosen whenever one of its sub-conditions is.
        if (model->subSelectedModel)
            model->isSelected = true;
    } else {
        m_selectedImageView->hide();
        m_titleConstraint = 0;
    }
    m_titleLabel->setText(model->title);
    setAccessibleName(model->title);
    setChipSelected(model->isSelected);
    layoutParts();
}

void ECGoodsFiliterCollectionViewCell::setChipSelected(bool selected)
{
    m_selected = selected;
    S::setTextColor(m_titleLabel, S::theme(selected ? S::kMainOneId : S::kMainThreeId));
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        selected ? QStringLiteral("EC_Goods_FiliterMore_selected") : QStringLiteral("EC_Goods_FiliterMore_unSelected"),
        QSize(S::kArrowSize, S::kArrowSize))));
    update();
}

void ECGoodsFiliterCollectionViewCell::layoutParts()
{
    const int arrowRoom = m_titleConstraint;
    m_titleLabel->setGeometry(4, 0, qMax(0, width() - 8 - arrowRoom), height());
    m_selectedImageView->setGeometry(width() - arrowRoom - 4, (height() - S::kArrowSize) / 2, S::kArrowSize + 4, S::kArrowSize);
}

void ECGoodsFiliterCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

void ECGoodsFiliterCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.addRoundedRect(pill, S::kChipRadius, S::kChipRadius);
    painter.fillPath(path, m_selected ? S::white() : S::theme(S::kAssistSexId));
    painter.setPen(QPen(S::theme(m_selected ? S::kMainOneId : S::kAssistSexId), 0.5));
    painter.drawPath(path);
}
