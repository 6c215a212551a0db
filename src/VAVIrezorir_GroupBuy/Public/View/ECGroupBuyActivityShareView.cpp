/*
 * Builds a card with one picture, styled in loadView and centred again on each resize. The
 * constructor makes the bare picture view, so rounding and shadow come just with loadView.
 */
#include "ECGroupBuyActivityShareView.h"

#include "PZImageView.h"
#include "QNRoundedBox.h"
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
    // Created without a parent, so the caller takes ownership.
    auto *card = new ECGroupBuyActivityShareView;
    PZImageView *image = card->m_imageView;
    // A white card rounded 5 under the code; it clips nothing, so the shadow outside the
    // picture stays whole.
    QNRoundedBox::apply(image, {5, Qt::white, 0, QColor(), false});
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
    // The square is at most 250 and keeps 20 points free on each side: 400 x 300 gives 250 at (75,
    // 25), 200 x 300 gives 160. Below 40 points the side turns negative and the size is held at 0.
    const int side = std::min({kShareCardSide, width() - 40, height() - 40});
    m_imageView->setGeometry((width() - side) / 2, (height() - side) / 2, std::max(0, side), std::max(0, side));
}

#include "moc_ECGroupBuyActivityShareView.cpp"
