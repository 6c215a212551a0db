/*
 * Turns one goods record into a table row. dataFill derives the texts through fillTexts, puts them
 * into the widgets the constructor built, and ends in layoutRow, which resizeEvent runs as well.
 * Both meet in m_texts: dataFill replaces it and layoutRow reads it, so a resize needs no record.
 * The picture goes its own way: dataFill marks it pending, the event filter notices the
 * thumbnail's paint and queues startThumbnail, which starts the load. Set currencySign before
 * filling, since the price text is made with it.
 */
#include "ECPurchaseGoodsCell.h"

#include "ECPurchaseGoodsStyle.h"
#include "CALayer_PZ.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace PGS = ECPurchaseGoodsStyle;

// Besides returning the texts this writes canShare back into the record, where shareAction reads
// it later. Channel 1 replaces the offline count by a fixed text, channel 2 replaces the online
// count and closes sharing, and other values show both counts and allow sharing.
ECPurchaseGoodsCell::Texts ECPurchaseGoodsCell::fillTexts(ECPurchaseGoodsInfoModel &row, const QString &currencySign)
{
    Texts texts;
    // A record read from an answer carries its price text already, in the same store's sign.
    texts.price = !row.disPlaySalePrice.isEmpty() && row.disPlaySalePrice.startsWith(currencySign)
                      ? row.disPlaySalePrice
                      : ECPurchaseGoodsInfoModel::displaySalePrice(row.minSalePrice, row.maxSalePrice, currencySign);
    // Server texts are shown as plain text; the labels never read them as markup.
    if (!row.commissionDesc.isEmpty()) {
        texts.commission = row.commissionDesc;
        texts.rangeConstraint = 110;
    }
    texts.sales = QStringLiteral("销量:%1").arg(row.salesNum);
    texts.online = QStringLiteral("线上可售:%1").arg(row.onlineStock);
    texts.offline = QStringLiteral("线下可售:%1").arg(row.offlineStock);
    // Set anew on each fill, before the channel is looked at, so a record whose channel is no
    // longer 2 does not keep an old 0.
    row.canShare = 1;
    if (row.saleChannelType == 1) {
        texts.offline = QStringLiteral("线下不可售");
    } else if (row.saleChannelType == 2) {
        texts.online = QStringLiteral("线上不可售");
        row.canShare = 0;
    }
    texts.shareShown = row.canShare != 0;
    if (!row.priceBizTagList.isEmpty()) {
        texts.priceTag = row.priceBizTagList.first().text;
        // Twice the default gap of 5; layoutRow takes it off the price's room and puts it between
        // price and tag.
        texts.tagLabelLeading = 10;
    }
    if (!row.simpleProgressRateDesc.isEmpty()) {
        texts.progress = row.simpleProgressRateDesc;
        texts.tagLabelRCon = 105;
    }
    return texts;
}

ECPurchaseGoodsCell::ECPurchaseGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    PGS::setBackground(content, PGS::theme(PGS::kAssistSexId));
    m_card = new QWidget(content);
    m_card->setObjectName(QStringLiteral("purchaseGoodsCard"));
    m_card->setAutoFillBackground(true);
    PGS::setBackground(m_card, PGS::theme(PGS::kWhiteId));
    // The card's round corners clip its contents too (the thumbnail, the share button).
    CALayer_PZ::setCornerRadius(m_card, PGS::kRowRadius);
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_thumb = new PZImageView(m_card);
    // The filter on the thumbnail is what makes its load start; without it the row would stay on
    // the placeholder.
    m_thumb->installEventFilter(this);
    // Kept in the cell so that dataFill can tell by cacheKey whether the thumbnail already shows
    // it: copies of a QImage that share their data have the same key.
    m_placeholder = UIImageView_QNExtension::defaultPlaceholder();
    m_titleLabel = new ECTagTitleLabel(m_card);
    m_titleLabel->setNumberOfLines(1);
    m_titleLabel->setTitleFontSize(14);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_priceTagLabel = new QLabel(m_card);
    m_priceTagLabel->setAlignment(Qt::AlignCenter);
    m_priceTagLabel->setFont(PGS::systemFont(PGS::kPriceTagFontSize));
    m_priceLabel = new QLabel(m_card);
    m_priceLabel->setFont(PGS::systemFont(15, true));
    PGS::setTextColor(m_priceLabel, PGS::hex(PGS::kTitleHex));
    m_commissionLabel = new QLabel(m_card);
    m_commissionLabel->setFont(PGS::systemFont(11));
    PGS::setTextColor(m_commissionLabel, PGS::hex(PGS::kCommissionHex));
    m_salesLabel = new QLabel(m_card);
    m_onlineLabel = new QLabel(m_card);
    m_offlineLabel = new QLabel(m_card);
    m_progressLabel = new QLabel(m_card);
    m_progressLabel->setObjectName(QStringLiteral("purchaseGoodsProgress"));
    m_progressLabel->setFont(PGS::systemFont(11));
    PGS::setTextColor(m_progressLabel, PGS::theme(PGS::kMainOneId));
    for (QLabel *label : {m_salesLabel, m_onlineLabel, m_offlineLabel}) {
        label->setFont(PGS::systemFont(11));
        PGS::setTextColor(label, PGS::hex(PGS::kGreyHex));
    }
    for (QLabel *label : {m_priceTagLabel, m_priceLabel, m_commissionLabel, m_salesLabel, m_onlineLabel, m_offlineLabel,
                          m_progressLabel}) {
        // QLabel's default, AutoText, would switch to rich text for a text that looks like markup.
        label->setTextFormat(Qt::PlainText);
        // Mouse events over a text go to the card beneath, as if the labels were not there.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_shareButton = new QPushButton(m_card);
    m_shareButton->setObjectName(QStringLiteral("purchaseGoodsShare"));
    m_shareButton->setFlat(true);
    m_shareButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("purchase_share_icon")))));
    m_shareButton->setIconSize(QSize(PGS::kShareSide, PGS::kShareSide));
    m_shareButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    connect(m_shareButton, &QPushButton::clicked, this, [this] { shareAction(); });
}

ECPurchaseGoodsInfoModelPtr ECPurchaseGoodsCell::record() const
{
    // The cast is not checked, so the table must give this cell ECPurchaseGoodsInfoModel records
    // and no other type.
    return std::static_pointer_cast<ECPurchaseGoodsInfoModel>(baseModel());
}

// A null model returns before anything is touched, and the row keeps its earlier texts and
// picture.
void ECPurchaseGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    auto row = std::static_pointer_cast<ECPurchaseGoodsInfoModel>(model);
    if (!row)
        return;
    m_texts = fillTexts(*row, currencySign);
    // The same address with its load waiting or started is left alone, so refilling a row does not
    // load its picture again. The second half is for the first fill: neither flag is set yet, and
    // the picture must be prepared even if the address equals the initial m_thumbSource.
    if (row->imageUrl != m_thumbSource || (!m_thumbPending && !m_thumbStarted)) {
        // A recycled row drops its earlier picture and load at once; the new one waits for a paint.
        if (m_thumbStarted)
            UIImageView_QNExtension::cancelImageLoad(m_thumb);
        m_thumbStarted = false;
        m_thumbSource = row->imageUrl;
        // m_thumbQueued stays as it is: a startThumbnail already queued for the earlier address
        // will pick up the new one.
        m_thumbPending = true;
        if (m_thumb->image().cacheKey() != m_placeholder.cacheKey())
            m_thumb->setImage(m_placeholder);
        else
            m_thumb->update(); // a row on screen still gets the paint that starts the load
    }
    QList<ECTagTitleLabelModel> tags;
    for (const ECGoodsBizTag &tag : row->goodsBizTagList) {
        ECTagTitleLabelModel label;
        label.tagText = tag.text;
        label.textColor = tag.textColor;
        label.borderColor = tag.borderColor;
        tags.append(label);
    }
    m_titleLabel->setUpTagList(tags, row->title);
    m_priceTagLabel->setText(m_texts.priceTag);
    // Without a tag the label keeps the style of an earlier record, which does not show, because
    // layoutRow hides a tag of width 0.
    if (!row->priceBizTagList.isEmpty()) {
        const ECGoodsBizTag &tag = row->priceBizTagList.first();
        // HexArgb keeps the alpha: a transparent background is written #00000000, while the plain
        // form #000000 would paint it black. The first arg call fills %1 and %2 together, the
        // second puts the radius into %3.
        const QString style = QStringLiteral("QLabel{color:%1;background:%2;border-radius:%3px;}")
                                  .arg(PGS::hex(tag.textColor.toLatin1().constData()).name(QColor::HexArgb),
                                       PGS::hex(tag.backgroundColor.toLatin1().constData(), Qt::transparent)
                                           .name(QColor::HexArgb))
                                  .arg(PGS::kPriceTagRadius);
        // Restyling parses and polishes again; rows of a list mostly share their tag's colours.
        if (style != m_priceTagLabel->styleSheet())
            m_priceTagLabel->setStyleSheet(style);
    }
    m_priceLabel->setText(m_texts.price);
    m_commissionLabel->setText(m_texts.commission);
    m_salesLabel->setText(m_texts.sales);
    m_onlineLabel->setText(m_texts.online);
    m_offlineLabel->setText(m_texts.offline);
    m_shareButton->setVisible(m_texts.shareShown);
    m_progressLabel->setText(m_texts.progress);
    m_progressLabel->setVisible(!m_texts.progress.isEmpty());
    // Comes after the price was set, since layoutRow may replace that text by a shortened one.
    layoutRow();
}

void ECPurchaseGoodsCell::shareAction()
{
    const ECPurchaseGoodsInfoModelPtr row = record();
    if (!row)
        return;
    // The button is hidden for such goods, but this method is public and may be called without it.
    if (row->canShare == 0) {
        QNSVP::showSVPWithType(2, QStringLiteral("线下商品不支持分享"), 2, true, nullptr);
        return;
    }
    if (delegate)
        delegate->shareClickWithCell(this);
}

// A price shortened for the old width is measured again from its full text in m_texts, so it comes
// back whole when the row grows.
void ECPurchaseGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

bool ECPurchaseGoodsCell::eventFilter(QObject *watched, QEvent *event)
{
    // m_thumbQueued lets several paints before the event loop's next turn queue one call only.
    if (watched == m_thumb && event->type() == QEvent::Paint && m_thumbPending && !m_thumbQueued) {
        // Started after this paint: the load shows its placeholder, which asks for another one.
        m_thumbQueued = true;
        QMetaObject::invokeMethod(this, &ECPurchaseGoodsCell::startThumbnail, Qt::QueuedConnection);
    }
    // The paint is only observed; returning true here would keep it from the thumbnail.
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECPurchaseGoodsCell::startThumbnail()
{
    m_thumbQueued = false;
    if (!m_thumbPending)
        return;
    // Both flags change before the load begins, so the paint its placeholder causes finds nothing
    // pending and queues no second load.
    m_thumbPending = false;
    m_thumbStarted = true;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_thumb, m_thumbSource);
}

int ECPurchaseGoodsCell::Advances::of(const QLabel *label, const QString &text)
{
    // Shaping a text is most of a row's layout, and a list shows the same prices and tags over
    // and over; the widths are kept per font and dropped when they grow many.
    const QFont current = label->font();
    // The cache belongs to one label: two labels with different fonts sharing it would empty it at
    // each change between them. The size is tested before the insert, so it can reach 513 entries,
    // and the next call starts afresh.
    if (current != font || widths.size() > 512) {
        widths.clear();
        font = current;
    }
    const auto known = widths.constFind(text);
    if (known != widths.constEnd())
        return *known;
    const int width = QFontMetrics(current).horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

void ECPurchaseGoodsCell::layoutRow()
{
    // Until the content view has a size of its own, the cell's is used.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    const int height = contentView()->height() > 0 ? contentView()->height() : this->height();
    // The row's card leaves a 10-point gap at the left, the right and the top.
    const int cardWidth = qMax(0, width - 2 * PGS::kRowInset);
    const int cardHeight = qMax(0, height - PGS::kRowInset);
    m_card->setGeometry(PGS::kRowInset, PGS::kRowInset, cardWidth, cardHeight);
    // With kRowHeight 128 the card is 128 - 10 = 118 high and the thumbnail starts at (118 - 100)
    // / 2 = 9. The text lines are placed from the same top.
    const int top = qMax(0, (cardHeight - PGS::kThumbSide) / 2);
    m_thumb->setGeometry(10, top, PGS::kThumbSide, PGS::kThumbSide);
    const int x = 10 + PGS::kThumbSide + 10;
    const int textWidth = qMax(0, cardWidth - x - 10);
    m_titleLabel->setGeometry(x, top, textWidth, 20);
    const int tagWidth = m_texts.priceTag.isEmpty() ? 0 : m_tagAdvances.of(m_priceTagLabel, m_texts.priceTag) + 10;
    // The price and its tag end `tagLabelRCon` before the card's edge: 105 leaves the progress
    // text its place on that line, 15 otherwise.
    const int priceLine = qMax(0, cardWidth - x - int(m_texts.tagLabelRCon));
    // Example: a cell 375 wide has a card of 355 and x = 120. With progress, priceLine is 355 -
    // 120 - 105 = 130; a tag 40 wide with its gap of 10 leaves the price 80. The price then ends
    // at 200, the tag runs from 210 to 250, and the progress text begins at 255.
    m_priceLabel->setGeometry(x, top + 24, qMax(0, priceLine - tagWidth - int(m_texts.tagLabelLeading)), 20);
    // A price wider than its place ends in "…", as a label's text does, not cut through a digit.
    // A row not laid out yet (no width) keeps its whole price until it is.
    if (m_priceLabel->width() > 0 && m_priceAdvances.of(m_priceLabel, m_texts.price) > m_priceLabel->width()) {
        const QString shown = m_priceLabel->fontMetrics().elidedText(m_texts.price, Qt::ElideRight, m_priceLabel->width());
        if (shown != m_priceLabel->text())
            m_priceLabel->setText(shown);
    } else if (m_priceLabel->text() != m_texts.price) {
        m_priceLabel->setText(m_texts.price);
    }
    // The tag follows the end of a short price; for a shortened one the label's width is the
    // smaller value, so the tag stays in its reserved place.
    const int priceWidth = qMin(m_priceLabel->width(), m_priceAdvances.of(m_priceLabel, m_texts.price));
    m_priceTagLabel->setGeometry(x + priceWidth + int(m_texts.tagLabelLeading), top + 27, tagWidth, 14);
    m_priceTagLabel->setVisible(tagWidth > 0);
    m_commissionLabel->setGeometry(x, top + 46, textWidth, 16);
    m_salesLabel->setGeometry(x, top + 64, textWidth, 16);
    // The offline label gets the remainder, so an odd width loses nothing: 225 is split into 112
    // and 113.
    const int half = textWidth / 2;
    m_onlineLabel->setGeometry(x, top + 82, half, 16);
    m_offlineLabel->setGeometry(x + half, top + 82, textWidth - half, 16);
    m_progressLabel->setGeometry(cardWidth - 100, top + 26, 90, 16);
    m_progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shareButton->setGeometry(cardWidth - PGS::kShareSide - 10, cardHeight - PGS::kShareSide - 10, PGS::kShareSide,
                               PGS::kShareSide);
    // In a row 128 high the button covers 80 to 108 of the card and the offline text 91 to 107, so
    // they can overlap at the right; the button has to be on top.
    m_shareButton->raise();
}

#include "moc_ECPurchaseGoodsCell.cpp"
