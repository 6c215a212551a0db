#include "ECGoodsStockUpdateHeaderView.h"

#include "ECGoodsStockUpdateStyle.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPixmap>

ECGoodsStockUpdateHeaderView::ECGoodsStockUpdateHeaderView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECGoodsStockUpdateStyle;
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, stockColor(kWhite));
    setPalette(palette);

    m_tipsContentView = new QWidget(this);
    m_tipsContentView->setAutoFillBackground(true);
    QPalette tipPalette = m_tipsContentView->palette();
    tipPalette.setColor(QPalette::Window, QColor(stockHexName(kTipBackgroundHex)));
    m_tipsContentView->setPalette(tipPalette);
    m_tipsImageView = new QLabel(m_tipsContentView);
    m_tipsImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(kTipPicture)));
    m_tipsImageView->setScaledContents(true);
    m_tipsLabel = new QLabel(m_tipsContentView);
    m_tipsLabel->setWordWrap(true);
    m_tipsLabel->setStyleSheet(QStringLiteral("color:%1;font-size:12px;").arg(stockHexName(kTipTextHex)));

    m_goodsImageView = new PZImageView(this);
    m_goodsTitleLabel = new QLabel(this);
    m_goodsTitleLabel->setWordWrap(true);
    m_goodsTitleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;").arg(stockColorName(kMainText)).arg(kFontPixels));
    setShowTipsContent(false);
}

void ECGoodsStockUpdateHeaderView::refreshData(const QString &imageUrl, const QString &title)
{
    UIImageView_QNExtension::qn_setImageWithURLString(m_goodsImageView, imageUrl, QImage());
    m_goodsTitleLabel->setText(title);
}

void ECGoodsStockUpdateHeaderView::setTipString(const QString &tip)
{
    m_tipString = tip;
    m_tipsLabel->setText(tip);
}

void ECGoodsStockUpdateHeaderView::setShowTipsContent(bool show)
{
    m_showTipsContent = show;
    m_tipsContentView->setVisible(show);
    m_tipsImageView->setVisible(show);
    m_tipsLabel->setVisible(show);
}

void ECGoodsStockUpdateHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    using namespace ECGoodsStockUpdateStyle;
    const int tipHeight = kHeaderHeightWithTip - kHeaderHeight;
    const int top = m_showTipsContent ? tipHeight : 0;
    m_tipsContentView->setGeometry(0, 0, width(), tipHeight);
    m_tipsImageView->setGeometry(kMargin, (tipHeight - 14) / 2, 14, 14);
    m_tipsLabel->setGeometry(kMargin + 20, 0, width() - kMargin * 2 - 20, tipHeight);
    const int imageTop = top + (kHeaderHeight - kImageSize) / 2;
    m_goodsImageView->setGeometry(kMargin, imageTop, kImageSize, kImageSize);
    const int titleLeft = kMargin * 2 + kImageSize;
    m_goodsTitleLabel->setGeometry(titleLeft, imageTop, width() - titleLeft - kMargin, kImageSize);
}
