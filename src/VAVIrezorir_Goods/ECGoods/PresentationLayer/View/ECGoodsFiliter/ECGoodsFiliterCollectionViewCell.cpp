/*
 * Draws one filter option as a button with a painted pill, a title and an arrow. setItemModel
 * takes the option's state and passes it to setChipSelected, which sets the colours and the arrow
 * image; layoutParts then divides the width between title and arrow. The pill itself is drawn in
 * paintEvent from m_selected.
 */
#include "ECGoodsFiliterCollectionViewCell.h"

#include "ECGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace GFS = ECGoodsFiliterStyle;

ECGoodsFiliterCollectionViewCell::ECGoodsFiliterCollectionViewCell(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(GFS::systemFont(12));
    // Both labels let the mouse through, so a tap on the text or the arrow still clicks the chip.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView = new QLabel(this);
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_titleConstraint = GFS::kTitleConstraint;
    setChipSelected(false);
}

// May write to the shared model: a chosen sub-condition sets isSelected on the option itself. A
// null model leaves the previous title and look in place.
void ECGoodsFiliterCollectionViewCell::setItemModel(const ECGoodsFiliterItemModelPtr &model)
{
    m_itemModel = model;
    if (!model)
        return;
    if (model->hasSub) {
        m_selectedImageView->show();
        m_titleConstraint = GFS::kTitleConstraint;
        // An option with a second level counts as chosen whenever one of its sub-conditions is.
        if (model->subSelectedModel)
            model->isSelected = true;
    } else {
        m_selectedImageView->hide();
        // Without an arrow its room goes to the title; layoutParts must run afterwards for this to
        // show.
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
    GFS::setTextColor(m_titleLabel, GFS::theme(selected ? GFS::kMainOneId : GFS::kMainThreeId));
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        selected ? QStringLiteral("EC_Goods_FiliterMore_selected") : QStringLiteral("EC_Goods_FiliterMore_unSelected"),
        QSize(GFS::kArrowSize, GFS::kArrowSize))));
    update();
}

void ECGoodsFiliterCollectionViewCell::layoutParts()
{
    const int arrowRoom = m_titleConstraint;
    // For a chip 100 wide with an arrow room of 20, the title spans 4 to 76 and the arrow's label
    // 76 to 92.
    m_titleLabel->setGeometry(4, 0, qMax(0, width() - 8 - arrowRoom), height());
    m_selectedImageView->setGeometry(width() - arrowRoom - 4, (height() - GFS::kArrowSize) / 2, GFS::kArrowSize + 4, GFS::kArrowSize);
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
    // The half-point border is centred on the path, so an inset of 0.25 keeps its outer half
    // inside the widget.
    const QRectF pill = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath path;
    path.addRoundedRect(pill, GFS::kChipRadius, GFS::kChipRadius);
    painter.fillPath(path, m_selected ? GFS::white() : GFS::theme(GFS::kAssistSexId));
    painter.setPen(QPen(GFS::theme(m_selected ? GFS::kMainOneId : GFS::kAssistSexId), 0.5));
    painter.drawPath(path);
}

#include "moc_ECGoodsFiliterCollectionViewCell.cpp"
