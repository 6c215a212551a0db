/*
 * Shows one coupon as a card with a price column on the left and text rows on the right, on a
 * stretched picture. dataFill stores the model and refill turns it into texts, colours and the
 * background, with isValidCard choosing between the normal and the greyed look. layoutCard places
 * the parts by fixed offsets; it runs after each refill as well as on resize, because the limit
 * tag is as wide as its text.
 */
#include "ECCouponsManageCardCell.h"

#include "ECCouponsManageAttributedLabel.h"
#include "ECCouponsManageCardText.h"
#include "ECCouponsManageLabel.h"
#include "ECCouponsManageStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kMcCardMargin = 12;
constexpr int kMcCardLeftWidth = 110;

// The card picture stretched past its caps: the left and top cap keep their size, the rest
// stretches, so the notch between price and text stays where the picture draws it.
class McCouponsCardBackground : public QWidget
{
public:
    using QWidget::QWidget;
    // A null image is allowed: the background then paints nothing.
    void setImage(const QImage &image)
    {
        m_image = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Caps are given in units of a picture 240 wide, so the source caps are scaled to the real
        // pixels while the target caps are not. A picture 480 pixels wide gives scale 2, and a cap
        // of 10 is then cut 20 pixels wide.
        const double scale = m_image.width() / 240.0; // drawn at twice its points
        const int leftCap = int(ECCouponsManageStyle::kBackgroundLeftCap * scale);
        const int topCap = int(ECCouponsManageStyle::kBackgroundTopCap * scale);
        // On a widget smaller than the caps they shrink to its size, so the stretched parts get
        // zero and not negative width or height.
        const int left = std::min(ECCouponsManageStyle::kBackgroundLeftCap, width());
        const int top = std::min(ECCouponsManageStyle::kBackgroundTopCap, height());
        // Both arrays list the pieces as top left, top right, bottom left, bottom right; each
        // source is drawn into the target of the same index, so the orders have to match.
        const QRect source[4] = {{0, 0, leftCap, topCap},
                                 {leftCap, 0, m_image.width() - leftCap, topCap},
                                 {0, topCap, leftCap, m_image.height() - topCap},
                                 {leftCap, topCap, m_image.width() - leftCap, m_image.height() - topCap}};
        const QRect target[4] = {{0, 0, left, top},
                                 {left, 0, width() - left, top},
                                 {0, top, left, height() - top},
                                 {left, top, width() - left, height() - top}};
        for (int i = 0; i < 4; ++i)
            painter.drawImage(target[i], m_image, source[i]);
    }

private:
    QImage m_image;
};

// Gives the whole price the large bold font and adds a second, overlapping entry for the sign
// alone. That entry covers one character, so the sign must be one character long. If the text
// holds no sign, the single large font stays.
QNString::AttributedString mcCardPrice(const QString &text, const QColor &colour)
{
    QNString::AttributedString price{text, {}};
    price.attributes.append({0, text.size(), colour, QNString::Font{ECCouponsManageStyle::kPriceSize, true}, false});
    const qsizetype sign = text.indexOf(QString::fromUtf8(ECCouponsManageCardText::kPriceSign));
    if (sign >= 0)
        price.attributes.append({sign, 1, colour, QNString::Font{ECCouponsManageStyle::kPriceSignSize, false}, false});
    return price;
}
} // namespace

// The parts are children of m_card and move with it. Qt stacks later siblings on top, so the
// background has to be built before the labels; the order in which the class declares its members
// decides this, not the order of this list.
ECCouponsManageCardCell::ECCouponsManageCardCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_bgImageView(new McCouponsCardBackground(m_card))
    , m_priceLabel(new ECCouponsManageAttributedLabel(m_card))
    , m_conditionsLabel(new QLabel(m_card))
    , m_limitedLabel(new ECCouponsManageLabel(m_card))
    , m_titleLabel(new QLabel(m_card))
    , m_descriptionLabel(new QLabel(m_card))
    , m_validTimeLabel(new QLabel(m_card))
    , m_remainingLabel(new ECCouponsManageAttributedLabel(m_card))
{
    using namespace ECCouponsManageStyle;
    setShowsSeparator(false);
    setBackground(this, hex(kPageHex));
    setBackground(contentView(), hex(kPageHex));
    m_priceLabel->setAlignment(Qt::AlignHCenter);
    for (QLabel *label : {m_conditionsLabel, m_titleLabel, m_descriptionLabel, m_validTimeLabel}) {
        // Names and descriptions are shown as typed; by default QLabel would render text that
        // looks like HTML.
        label->setTextFormat(Qt::PlainText);
        label->clear();
    }
    m_conditionsLabel->setAlignment(Qt::AlignCenter);
    m_conditionsLabel->setFont(textFont(kSmallTextSize));
    setTextColor(m_conditionsLabel, hex(kGreyHex));
    m_limitedLabel->setFont(textFont(kSmallTextSize - 2));
    setTextColor(m_limitedLabel, hex(kLimitedTextHex));
    setBackground(m_limitedLabel, hex(kLimitedBackHex));
    m_titleLabel->setFont(textFont(kTitleSize, true));
    setTextColor(m_titleLabel, hex(kBrightHex));
    for (QLabel *label : {m_descriptionLabel, m_validTimeLabel}) {
        label->setFont(textFont(kSmallTextSize));
        setTextColor(label, hex(kGreyHex));
    }
    m_remainingLabel->setFont(textFont(kSmallTextSize));
}

// The cast is unchecked, so the model must really be an ECCouponsManagePageListModel. Null is fine
// and shows a default record. The pointer is shared, so later changes to the model appear at the
// next refill.
void ECCouponsManageCardCell::dataFill(const QNBaseModelPtr &model)
{
    m_model = std::static_pointer_cast<ECCouponsManagePageListModel>(model);
    refill();
}

void ECCouponsManageCardCell::refill()
{
    using namespace ECCouponsManageStyle;
    const ECCouponsManagePageListModel coupon = m_model ? *m_model : ECCouponsManagePageListModel();
    const bool valid = isValidCard();
    m_priceLabel->setAttributedText(mcCardPrice(ECCouponsManageCardText::priceText(coupon), hex(valid ? kPriceHex : kGreyHex)));
    m_conditionsLabel->setText(ECCouponsManageCardText::conditionText(coupon));
    m_limitedLabel->setText(ECCouponsManageCardText::limitedText(coupon));
    m_titleLabel->setText(coupon.name);
    m_descriptionLabel->setText(ECCouponsManageCardText::descriptionText(coupon));
    m_validTimeLabel->setText(ECCouponsManageCardText::assemblyTimeLabelText(coupon));
    const QString remaining = ECCouponsManageCardText::assemblyRemainingLabelText(coupon);
    QNString::AttributedString line{remaining, {}};
    line.attributes.append({0, remaining.size(), hex(kGreyHex), QNString::Font{kSmallTextSize, false}, false});
    if (valid) {
        // The stock number brighter than the rest of the line.
        const QString stock = QString::number(coupon.stock);
        // Takes the first place where the digits occur in the line. With stock 25 two characters
        // are brightened from there; if the text does not contain the number, the line stays grey.
        const qsizetype at = remaining.indexOf(stock);
        if (at >= 0)
            line.attributes.append({at, stock.size(), hex(kBrightHex), QNString::Font{kSmallTextSize, false}, false});
    }
    m_remainingLabel->setAttributedText(line);
    m_backgroundName = QString::fromLatin1(valid ? "ec_coupons_cm_bg_valid" : "ec_coupons_cm_bg_overdue");
    // The cast holds because the constructor puts a McCouponsCardBackground into this member.
    static_cast<McCouponsCardBackground *>(m_bgImageView)->setImage(QNImageAsset::imageNamed(m_backgroundName));
    layoutCard(m_card->rect());
}

void ECCouponsManageCardCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The card starts at the top of the cell and leaves the spacer free below it, which separates
    // it from the next one. A content width of 375 gives a card of 351; the limits keep a tiny
    // cell from producing negative sizes.
    m_card->setGeometry(kMcCardMargin, 0, std::max(0, contentView()->width() - 2 * kMcCardMargin),
                        std::max(0, contentView()->height() - ECCouponsManageStyle::kHeaderSpacer));
    layoutCard(m_card->rect());
}

void ECCouponsManageCardCell::layoutCard(const QRect &card)
{
    m_bgImageView->setGeometry(card);
    m_priceLabel->setGeometry(0, 22, kMcCardLeftWidth, 36);
    m_conditionsLabel->setGeometry(4, 62, kMcCardLeftWidth - 8, 18);
    const QSize limited = m_limitedLabel->sizeHint();
    // The tag is centred in the price column at its text's width: 50 wide starts at 30 of 110.
    m_limitedLabel->setGeometry((kMcCardLeftWidth - limited.width()) / 2, 88, limited.width(), 18);
    const int x = kMcCardLeftWidth + 12;
    // The text rows start at 122 and stop 10 before the card's edge, so a card of 351 leaves them
    // 219.
    const int textWidth = std::max(0, card.width() - x - 10);
    m_titleLabel->setGeometry(x, 12, textWidth, 22);
    m_descriptionLabel->setGeometry(x, 36, textWidth, 17);
    m_validTimeLabel->setGeometry(x, 55, textWidth, 17);
    m_remainingLabel->setGeometry(x, 74, textWidth, 17);
}

#include "moc_ECCouponsManageCardCell.cpp"
