/*
 * Shows a picture with a title beside it, under an optional tip strip, and places them by hand.
 * The m_showTipsContent flag drives the layout: setShowTipsContent stores it and lays out again at
 * once, while a resize lays out with the flag as it stands. Texts and picture can be replaced at
 * any time without a new layout, since no position depends on their content.
 */
#include "ECGoodsStockUpdateHeaderView.h"

#include "ECGoodsStockUpdateStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPixmap>

ECGoodsStockUpdateHeaderView::ECGoodsStockUpdateHeaderView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GSUStyle::stockColor(GSUStyle::kWhite));
    setPalette(palette);

    m_tipsContentView = new QWidget(this);
    m_tipsContentView->setAutoFillBackground(true);
    QPalette tipPalette = m_tipsContentView->palette();
    tipPalette.setColor(QPalette::Window, QColor(GSUStyle::stockHexName(GSUStyle::kTipBackgroundHex)));
    m_tipsContentView->setPalette(tipPalette);
    m_tipsImageView = new QLabel(m_tipsContentView);
    m_tipsImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(GSUStyle::kTipPicture)));
    m_tipsImageView->setScaledContents(true);
    m_tipsLabel = new QLabel(m_tipsContentView);
    m_tipsLabel->setWordWrap(true);
    m_tipsLabel->setStyleSheet(QStringLiteral("color:%1;font-size:11px;").arg(GSUStyle::stockHexName(GSUStyle::kTipTextHex)));

    m_goodsImageView = new PZImageView(this);
    m_goodsTitleLabel = new QLabel(this);
    m_goodsTitleLabel->setWordWrap(true);
    m_goodsTitleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;").arg(GSUStyle::stockColorName(GSUStyle::kMainText)).arg(GSUStyle::kFontPixels));
    // Comes last because it runs layoutContent, which moves the tip, picture and title widgets and
    // needs them all to exist.
    setShowTipsContent(false);
}

void ECGoodsStockUpdateHeaderView::refreshData(const QString &imageUrl, const QString &title)
{
    UIImageView_QNExtension::qn_setImageWithURLString(m_goodsImageView, imageUrl, QImage());
    m_goodsTitleLabel->setText(title);
}

// Sets the text only; the strip stays hidden until setShowTipsContent(true), and the two calls may
// come in either order.
void ECGoodsStockUpdateHeaderView::setTipString(const QString &tip)
{
    m_tipString = tip;
    m_tipsLabel->setText(tip);
}

// The header's own height is left alone, so showing the tip takes its room from the goods row;
// whoever shows it has to give the header enough height for both.
void ECGoodsStockUpdateHeaderView::setShowTipsContent(bool show)
{
    m_showTipsContent = show;
    m_tipsContentView->setVisible(show);
    m_tipsImageView->setVisible(show);
    m_tipsLabel->setVisible(show);
    layoutContent();
}

void ECGoodsStockUpdateHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void ECGoodsStockUpdateHeaderView::layoutContent()
{
    // The tip takes two lines over the whole width; the goods row fills what is left.
    const int tipHeight = m_showTipsContent ? GSUStyle::kTipHeight : 0;
    m_tipsContentView->setGeometry(0, 0, width(), tipHeight);
    m_tipsImageView->setGeometry(GSUStyle::kMargin, (tipHeight - 14) / 2, 14, 14);
    // The 20 px offset is the 14 px icon plus a 6 px gap, and the label ends one margin before the
    // right edge.
    m_tipsLabel->setGeometry(GSUStyle::kMargin + 20, 0, width() - GSUStyle::kMargin * 2 - 20, tipHeight);
    // Centres the picture in the space below the tip. With a tip of 40, a header of 140 and a
    // picture of 60, the top would be 40 + (140 - 40 - 60) / 2 = 60; without the tip it would be
    // 40.
    const int imageTop = tipHeight + (height() - tipHeight - GSUStyle::kImageSize) / 2;
    m_goodsImageView->setGeometry(GSUStyle::kMargin, imageTop, GSUStyle::kImageSize, GSUStyle::kImageSize);
    const int titleLeft = GSUStyle::kMargin * 2 + GSUStyle::kImageSize;
    m_goodsTitleLabel->setGeometry(titleLeft, imageTop, width() - titleLeft - GSUStyle::kMargin, GSUStyle::kImageSize);
}

#include "moc_ECGoodsStockUpdateHeaderView.cpp"
