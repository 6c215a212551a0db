#include "ECGroupBuyActivityShareView.h"

#include "PZImageView.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QGraphicsDropShadowEffect>

namespace {
constexpr int kShareCardSide = 250;
} // namespace

ECGroupBuyActivityShareView::ECGroupBuyActivityShareView(QWidget *parent)
    : QWidget(parent), m_imageView(new PZImageView(this))
{
}

ECGroupBuyActivityShareView *ECGroupBuyActivityShareView::loadView()
{
    auto *card = new ECGroupBuyActivityShareView;
    PZImageView *image = card->m_imageView;
    image->setStyleSheet(QStringLiteral("border-radius: 5px; background-color: white;"));
    // The shadow lies outside the picture, so nothing clips it.
    auto *shadow = new QGraphicsDropShadowEffect(image);
    QColor colour = VAVIrezorir_GroupBuyStyle::hex(VAVIrezorir_GroupBuyStyle::kShareShadowColor);
    colour.setAlphaF(0.6);
    shadow->setColor(colour);
    shadow->setOffset(0, 5);
    shadow->setBlurRadius(35);
    image->setGraphicsEffect(shadow);
    return card;
}

void ECGroupBuyActivityShareView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = std::min({kShareCardSide, width() - 40, height() - 40});
    m_imageView->setGeometry((width() - side) / 2, (height() - side) / 2, std::max(0, side), std::max(0, side));
}

#include "moc_ECGroupBuyActivityShareView.cpp"
