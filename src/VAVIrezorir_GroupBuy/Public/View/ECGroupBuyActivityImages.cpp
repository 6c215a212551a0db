/*
 * Shows a row's goods pictures in a fixed set of reusable slots, with an optional price column and
 * a text for an empty list. setIsPrice comes first, since it builds the slots; setImageUrls then
 * chooses between the empty text, plain filling and filling with a marker. Filling just records
 * addresses and marks slots as pending, and the paint event starts the loads. Slots, their sources
 * and their pending flags live in three lists that share one index.
 */
#include "ECGroupBuyActivityImages.h"

#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace Style = VAVIrezorir_GroupBuyStyle;

ECGroupBuyActivityImages::ECGroupBuyActivityImages(QWidget *parent) : QWidget(parent)
{
    // Taps reach the row that holds the strip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int ECGroupBuyActivityImages::slotCount(double screenWidth, bool isPrice)
{
    const double usable = screenWidth - 30 - (isPrice ? Style::kStripPriceWidth : 0);
    // The last slot needs no gap after it, so n slots take 70n - 10 points, hence the + 10. A
    // width of 375 leaves 345 and gives 355 / 70, so 5 slots; with the price column 265 remain and
    // 3 fit. A very narrow width ends at 0, not below.
    return std::max(0, int(std::floor((usable + 10) / Style::kStripPitch)));
}

void ECGroupBuyActivityImages::setIsPrice(bool isPrice)
{
    // Addresses set before this call have no slots to appear in, so the flag must be chosen before
    // the strip is filled.
    m_isPrice = isPrice;
    if (m_imageViews.isEmpty())
        addSubViews();
}

namespace {
// A picture slot that fills its square with the picture scaled to cover it, centred, the
// overflow clipped, so a wide or tall picture keeps its proportions.
class ECGroupBuyCoverSlot : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // QLabel's own painting is not called, so without a pixmap the slot stays blank.
        const QPixmap shown = pixmap();
        if (shown.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(rect());
        // A 200 x 100 picture in a 60 x 60 slot is scaled to 120 x 60 and drawn from x = -30, so
        // 30 points are cut off on either side.
        const QSizeF drawn = QSizeF(shown.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatioByExpanding);
        painter.drawPixmap(QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn), shown,
                           QRectF(shown.rect()));
    }
};
} // namespace

void ECGroupBuyActivityImages::addSubViews()
{
    const int count = slotCount(Style::screenWidth(), m_isPrice);
    for (int i = 0; i < count; ++i) {
        auto *slot = new ECGroupBuyCoverSlot(this);
        slot->setGeometry(Style::kStripPitch * i, 0, Style::kStripSlot, Style::kStripSlot);
        // Slots start hidden and appear once an address or the marker is assigned to them.
        slot->hide();
        // The three appends belong together: other methods use one index for these lists without
        // comparing their lengths.
        m_imageViews.append(slot);
        m_slotSources.append(QString());
        m_pending.append(false);
    }
    if (m_isPrice && !m_priceView) {
        m_priceView = new QWidget(this);
        Style::paint(m_priceView, Qt::white);
        m_priceView->show();
    }
    place();
}

QLabel *ECGroupBuyActivityImages::priceTitleLabel()
{
    // Gives null while there is no price column. The label is made on first use, perhaps after the
    // last resize, so place() is called here to give it its geometry.
    if (!m_priceTitleLabel && m_priceView) {
        m_priceTitleLabel = new QLabel(QStringLiteral("预计收益"), m_priceView);
        m_priceTitleLabel->setTextFormat(Qt::PlainText);
        m_priceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_priceTitleLabel->setFont(Style::font(13));
        m_priceTitleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::theme("kMain_three").name()));
        place();
    }
    return m_priceTitleLabel;
}

QLabel *ECGroupBuyActivityImages::priceLabel()
{
    if (!m_priceLabel && m_priceView) {
        m_priceLabel = new QLabel(m_priceView);
        m_priceLabel->setTextFormat(Qt::PlainText);
        m_priceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_priceLabel->setFont(Style::font(15, true));
        m_priceLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Style::theme("kAssist_one").name()));
        place();
    }
    return m_priceLabel;
}

QLabel *ECGroupBuyActivityImages::notImageView()
{
    if (!m_notImageView) {
        m_notImageView = new QLabel(QStringLiteral("商家暂未添加活动商品"), this);
        m_notImageView->setTextFormat(Qt::PlainText);
        m_notImageView->setAlignment(Qt::AlignCenter);
        m_notImageView->setFont(Style::font(15));
        m_notImageView->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                                          .arg(Style::theme("kMain_four").name(), Style::theme("kAssist_sex").name()));
        // Raised above the slots, because it covers their area when the activity has no goods.
        m_notImageView->raise();
        place();
    }
    return m_notImageView;
}

void ECGroupBuyActivityImages::setImageUrls(const QStringList &imageUrls)
{
    m_imageUrls = imageUrls;
    notImageView()->setVisible(imageUrls.isEmpty());
    // With 5 slots and no price column, 3 addresses fill three slots and hide two; 6 addresses
    // with useCount at 0 fill four and put the marker in the fifth. With the price column there is
    // no marker, and addresses beyond the last slot are not shown.
    if (imageUrls.isEmpty())
        hiddenAllImageView();
    else if (m_isPrice || imageUrls.size() <= m_imageViews.size())
        showImagesView(false);
    else if (imageUrls.size() > useCount)
        showImagesView(true);
}

void ECGroupBuyActivityImages::showImagesView(bool showMore)
{
    // Only the slots whose state changes are shown or hidden: toggling every slot on every fill
    // was a recycled row's dearest step.
    for (int i = int(std::min<qsizetype>(m_imageUrls.size(), m_imageViews.size())); i < m_imageViews.size(); ++i) {
        // isHidden tells the slot's own state, even while the row itself is not on screen;
        // isVisible would be false for every slot then.
        if (!m_imageViews.at(i)->isHidden())
            m_imageViews.at(i)->hide();
    }
    static const QImage placeholder = QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"),
                                                               QSize(Style::kStripSlot, Style::kStripSlot));
    for (int i = 0; i < m_imageViews.size() && i < m_imageUrls.size(); ++i) {
        QLabel *slot = m_imageViews.at(i);
        if (slot->isHidden())
            slot->show();
        if (showMore && i == m_imageViews.size() - 1) {
            // Stops a load started for the slot's former picture, which could otherwise replace
            // the marker when it finishes.
            UIImageView_QNExtension::cancelImageLoad(slot);
            static const QPixmap more = QPixmap::fromImage(QNImageAsset::imageNamed(
                QN_PICTURE("EC_GroupBuyActivity_GoodsMore"), QSize(Style::kStripSlot, Style::kStripSlot)));
            slot->setPixmap(more);
            // The marker's name is kept as the source, so a goods address assigned later differs
            // from it and is loaded.
            m_slotSources[i] = QStringLiteral("EC_GroupBuyActivity_GoodsMore");
            m_pending[i] = false;
        } else {
            // The same picture again (a recycled row, a re-read row) is not loaded again; a new
            // one shows the placeholder until the strip is painted.
            if (m_slotSources.at(i) != m_imageUrls.at(i)
                || (!m_pending.at(i) && UIImageView_QNExtension::currentURLString(slot) != m_imageUrls.at(i))) {
                // Reached when the address changed, or when the slot is not waiting and its view
                // holds another address. A slot already waiting for the same address is left
                // alone.
                UIImageView_QNExtension::cancelImageLoad(slot);
                static const QPixmap waiting = QPixmap::fromImage(placeholder);
                slot->setPixmap(waiting);
                m_pending[i] = true;
            }
            m_slotSources[i] = m_imageUrls.at(i);
        }
    }
    // An already visible strip needs a repaint to start its pending loads; a hidden one gets its
    // paint when it is shown.
    if (isVisible())
        update();
}

void ECGroupBuyActivityImages::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    loadPending();
}

void ECGroupBuyActivityImages::loadPending()
{
    static const QImage placeholder = QNImageAsset::imageNamed(QN_PICTURE("qn_public_image_placehoder"),
                                                               QSize(Style::kStripSlot, Style::kStripSlot));
    for (int i = 0; i < m_imageViews.size(); ++i) {
        // A hidden slot keeps its flag, so its load is put off, not dropped.
        if (!m_pending.at(i) || m_imageViews.at(i)->isHidden())
            continue;
        // Cleared as the load is handed over, so later paints do not request the same picture
        // again.
        m_pending[i] = false;
        UIImageView_QNExtension::qn_setImageWithURLString(m_imageViews.at(i), m_slotSources.at(i), placeholder);
    }
}

void ECGroupBuyActivityImages::hiddenAllImageView()
{
    for (int i = 0; i < m_imageViews.size(); ++i) {
        m_imageViews.at(i)->hide();
        // With its source emptied, the slot treats even its former address as new and passes
        // through the placeholder again.
        m_slotSources[i].clear();
        m_pending[i] = false;
    }
}

QString ECGroupBuyActivityImages::slotSource(int index) const
{
    // An index out of range and a hidden slot both give an empty text.
    if (index < 0 || index >= m_imageViews.size() || m_imageViews.at(index)->isHidden())
        return QString();
    return m_slotSources.at(index);
}

void ECGroupBuyActivityImages::setPrice(const QString &price)
{
    m_price = price;
    if (!m_isPrice)
        return;
    // The sign is joined in here, so setCurrencySign has to come before setPrice; on its own it
    // does not change a text already shown.
    priceLabel()->setText(m_currencySign + price);
    priceTitleLabel()->show();
}

void ECGroupBuyActivityImages::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ECGroupBuyActivityImages::place()
{
    const int w = width();
    const int h = height();
    // Places whichever parts exist so far, which lets the lazy getters call it at any time. At a
    // height of 60 the title spans 10 to 28 and the price 31 to 52, leaving 8 points below.
    if (m_priceView) {
        m_priceView->setGeometry(w - Style::kStripPriceWidth, 0, Style::kStripPriceWidth, h);
        if (m_priceTitleLabel)
            m_priceTitleLabel->setGeometry(0, 10, Style::kStripPriceWidth, 18);
        if (m_priceLabel)
            m_priceLabel->setGeometry(0, h - 8 - 21, Style::kStripPriceWidth, 21);
    }
    if (m_notImageView)
        m_notImageView->setGeometry(0, 0, m_priceView ? w - Style::kStripPriceWidth : w, h);
}

#include "moc_ECGroupBuyActivityImages.cpp"
