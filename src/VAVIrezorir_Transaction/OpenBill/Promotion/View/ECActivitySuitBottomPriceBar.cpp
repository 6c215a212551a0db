/*
 * Lays out a suit's price caption, price and two buttons, and passes taps on to callbacks the
 * owner sets. The labels are sized from their texts, so each setter that changes a text runs the
 * layout again. A resize repeats both the layout and the shadow, since both follow the bar's size.
 * The bar computes no price itself; it shows the last value it was handed.
 */
#include "ECActivitySuitBottomPriceBar.h"

#include "QNRoundedBox.h"

#include "ECActivitySuitStyle.h"
#include "ECStoreContext.h"
#include "QNString.h"
#include "UIView_ShadowPath.h"

#include <QLabel>
#include <QPushButton>

void ECActivitySuitBottomPriceBar::setCurrencySign(const QString &sign)
{
    m_suitTextLabel->setText(QStringLiteral("套装价:%1").arg(sign));
    // The price label starts where the caption ends, so a sign of another width has to move it
    // too.
    placeViews();
}

ECActivitySuitBottomPriceBar::ECActivitySuitBottomPriceBar(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    // Qt holds back the resize event of a widget that is not shown yet, so resizeEvent does not
    // run here while the child pointers are still null.
    setGeometry(frame);
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex));
    m_bgContainerView = new QWidget(this);
    // The sign of a default store context is shown until setCurrencySign replaces it.
    m_suitTextLabel = new QLabel(QStringLiteral("套装价:%1").arg(ECStoreContext().currencySign), m_bgContainerView);
    m_suitTextLabel->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(m_suitTextLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainTwoId));
    m_suitPriceLabel = new QLabel(QStringLiteral("0.00"), m_bgContainerView);
    m_suitPriceLabel->setFont(ECOpenBillStyle::systemFont(20, true));
    ECOpenBillStyle::setTextColor(m_suitPriceLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainTwoId));

    const QColor accent = ECOpenBillStyle::theme(ECActivitySuitStyle::kMainOneId);
    const QColor white = ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex);
    m_addShoppingCartButton = new QPushButton(QStringLiteral("加入购物车"), m_bgContainerView);
    m_addShoppingCartButton->setObjectName(QStringLiteral("addShoppingCartButton"));
    m_addShoppingCartButton->setFont(ECOpenBillStyle::systemFont(13, true));
    m_addShoppingCartButton->setStyleSheet(
        QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:20px;}")
            .arg(accent.name(), white.name()));
    QNRoundedBox::apply(m_addShoppingCartButton, {20, QColor(), 0.5, accent, false});
    m_buyButton = new QPushButton(QStringLiteral("立即购买"), m_bgContainerView);
    m_buyButton->setObjectName(QStringLiteral("buyButton"));
    m_buyButton->setFont(ECOpenBillStyle::systemFont(13, true));
    m_buyButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:20px;}")
                                   .arg(white.name(), accent.name()));
    // The callback is read at the moment of the tap, so it may be set or replaced after creation;
    // while none is set, the tap does nothing.
    connect(m_addShoppingCartButton, &QPushButton::clicked, this, [this] {
        if (onClickAddShoppingCartBlock)
            onClickAddShoppingCartBlock();
    });
    connect(m_buyButton, &QPushButton::clicked, this, [this] {
        if (onClickBuyBlock)
            onClickBuyBlock();
    });
    placeViews();
    castShadow();
}

// Keeps the value as given, so price() still tells "no price" from a price of zero. The label's
// width follows its text, hence the new layout at the end.
void ECActivitySuitBottomPriceBar::setPrice(std::optional<double> price)
{
    m_price = price;
    if (!price) {
        m_suitPriceLabel->setText(QStringLiteral("0.00"));
    } else {
        m_suitPriceLabel->setText(QNString::deleteUnnecessaryZero(QNString::decimalNumberWithDouble(*price)));
    }
    placeViews();
}

void ECActivitySuitBottomPriceBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeViews();
    castShadow();
}

// The parent carries the shadow, so a bar without a parent skips it, and the next resize tries
// again.
void ECActivitySuitBottomPriceBar::castShadow()
{
    // Along the top edge, reaching 5 above the bar over what lies behind it; a new outline
    // replaces the old one when the bar's width changes.
    if (parentWidget())
        UIView_ShadowPath::shadowPathWith(this, ECOpenBillStyle::hex(ECActivitySuitStyle::kShadowHex), 0.1, 10,
                                          ECShadowSide::Top, 5);
}

void ECActivitySuitBottomPriceBar::placeViews()
{
    const int w = width();
    m_bgContainerView->setGeometry(0, 0, w, ECActivitySuitStyle::kBarContentHeight);
    // Everything is centred in the content height, not in the widget's own height, so a taller
    // frame leaves its extra space empty below the buttons.
    const int buttonTop = (ECActivitySuitStyle::kBarContentHeight - ECActivitySuitStyle::kBarButtonHeight) / 2;
    m_buyButton->setGeometry(w - 10 - ECActivitySuitStyle::kBarButtonWidth, buttonTop, ECActivitySuitStyle::kBarButtonWidth, ECActivitySuitStyle::kBarButtonHeight);
    m_addShoppingCartButton->setGeometry(m_buyButton->x() - 10 - ECActivitySuitStyle::kBarButtonWidth, buttonTop, ECActivitySuitStyle::kBarButtonWidth,
                                         ECActivitySuitStyle::kBarButtonHeight);
    const QSize textSize = m_suitTextLabel->sizeHint();
    const QSize priceSize = m_suitPriceLabel->sizeHint();
    const int priceCentre = ECActivitySuitStyle::kBarContentHeight / 2;
    m_suitTextLabel->setGeometry(10, priceCentre + 2 - textSize.height() / 2, textSize.width(), textSize.height());
    // QRect::right() is the last pixel inside, hence the + 1 before the gap of 5: a caption 60
    // wide at x 10 has right() 69, and the price starts at 75.
    m_suitPriceLabel->setGeometry(m_suitTextLabel->geometry().right() + 1 + 5, priceCentre - priceSize.height() / 2,
                                  priceSize.width(), priceSize.height());
}

#include "moc_ECActivitySuitBottomPriceBar.cpp"
