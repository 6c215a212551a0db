/*
 * Lays out three labels and a button by hand in one bar: caption, currency sign and price run from
 * the left margin, each starting where the one before it ends, while the button keeps to the right
 * edge. The constructor sets texts and styles, setPrice replaces the amount, and resizeEvent works
 * out the positions. A click runs through confimAction to the stored callback, so the bar knows
 * nothing of the order or the request.
 */
#include "ECOrderEditPriceTotalPriceView.h"

#include "ECOrderEditStyle.h"
#include "PZThemeManager.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kTotalConfirmWidth = 110;
constexpr int kTotalConfirmHeight = 36;
constexpr int kTotalPriceFontPixels = 18;

// Gives the "#rrggbb" text a style sheet takes. The ids are looked up while the bar is built, so
// the style sheets hold fixed colours from then on.
QString totalColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)).name();
}
} // namespace

ECOrderEditPriceTotalPriceView::ECOrderEditPriceTotalPriceView(const QString &currencySign, QWidget *parent)
    : QWidget(parent)
{
    m_captionLabel = new QLabel(QStringLiteral("修改后总价："), this);
    m_captionLabel->setStyleSheet(QStringLiteral("color:%1;font-size:14px;").arg(totalColor(ECOrderEditStyle::kMainText)));
    m_signLabel = new QLabel(currencySign, this);
    m_priceLabel = new QLabel(this);
    const QString priceStyle = QStringLiteral("color:%1;font-size:%2px;font-weight:bold;")
                                   .arg(totalColor(ECOrderEditStyle::kAccent))
                                   .arg(kTotalPriceFontPixels);
    m_signLabel->setStyleSheet(priceStyle);
    m_priceLabel->setStyleSheet(priceStyle);
    m_confirmButton = new QPushButton(QStringLiteral("确认修改"), this);
    m_confirmButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:18px;font-size:15px;}")
                                       .arg(totalColor(ECOrderEditStyle::kAccent), totalColor(ECOrderEditStyle::kWhite)));
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { confimAction(); });
}

ECOrderEditPriceTotalPriceView *ECOrderEditPriceTotalPriceView::xibView(const QString &currencySign, QWidget *parent)
{
    return new ECOrderEditPriceTotalPriceView(currencySign, parent);
}

void ECOrderEditPriceTotalPriceView::setPrice(const QString &price)
{
    m_price = price;
    m_priceLabel->setText(price);
    // The price is the last of the three labels, so only its own width has to follow the new text;
    // without this a longer amount would be cut off until the next resize.
    m_priceLabel->adjustSize();
}

void ECOrderEditPriceTotalPriceView::confimAction()
{
    if (m_actionCallback)
        m_actionCallback();
}

void ECOrderEditPriceTotalPriceView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int barHeight = ECOrderEditStyle::kTotalBarHeight;
    const int margin = ECOrderEditStyle::kInputMargin;
    // Sizes come first, because each label's x is taken from the right edge of the one before it.
    m_captionLabel->adjustSize();
    m_signLabel->adjustSize();
    m_priceLabel->adjustSize();
    m_captionLabel->move(margin, (barHeight - m_captionLabel->height()) / 2);
    // QRect::right() is left + width - 1, hence the + 1: a caption at 15 that is 90 wide has
    // right() 104, and the sign starts at 105.
    m_signLabel->move(m_captionLabel->geometry().right() + 1, (barHeight - m_signLabel->height()) / 2);
    m_priceLabel->move(m_signLabel->geometry().right() + 1, (barHeight - m_priceLabel->height()) / 2);
    m_confirmButton->setGeometry(width() - margin - kTotalConfirmWidth, (barHeight - kTotalConfirmHeight) / 2,
                                 kTotalConfirmWidth, kTotalConfirmHeight);
}

#include "moc_ECOrderEditPriceTotalPriceView.cpp"
