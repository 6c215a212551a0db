/*
 * Shows one coupon as a ticket card and lets the user step how many of it to send. setCoupon
 * stores the shared coupon and passes it to the base class, whose fill comes back through dataFill
 * to set the texts, the value and the count. A tap on plus or minus writes the new count straight
 * into that shared coupon, tells the owner through a block, and then brings the row's count in
 * line with the coupon. Because the owner may refill the cell inside the block, the handlers work
 * on their own hold of the coupon.
 */
#include "ECSendCouponsCell.h"

#include "QNElidedText.h"

#include "ECSendCouponsStyle.h"
#include "ECSendCouponsValueText.h"
#include "QNButton.h"
#include "QNSVP.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>

#include <cmath>

using namespace ECSendCouponsStyle;

namespace {
constexpr int kScCardInset = 10;
constexpr int kScValueWidth = 96;
constexpr int kScValueHeight = 50;
constexpr int kScStepSize = 24;
constexpr int kScNumWidth = 32;
constexpr double kScNumberPoints = 30;
constexpr double kScFractionPoints = 22;
constexpr double kScUnitPoints = 14;

QFont scFont(const QNString::Font &font)
{
    return couponFont(font.pointSize, font.bold);
}

// The value area: the coupon's picture (drawn by the button) or its attributed value text, drawn
// as plain runs so no server text is ever read as markup. It takes no touches.
class ECSendCouponsCellValueButton final : public QNButton
{
public:
    explicit ECSendCouponsCellValueButton(QWidget *parent) : QNButton(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void setValue(const QNString::AttributedString &text)
    {
        m_text = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The base class draws the picture, if there is one. With no value text nothing more is
        // painted, so the picture stands alone.
        QNButton::paintEvent(event);
        if (m_text.string.isEmpty())
            return;
        struct Run
        {
            QString text;
            QColor color;
            QFont font;
        };
        QList<Run> runs;
        // Joins neighbouring characters of equal colour and font into one run, so each run is
        // measured and drawn as a whole. A number followed by a unit in a smaller font gives two
        // runs.
        for (qsizetype i = 0; i < m_text.string.size(); ++i) {
            const QColor color = m_text.colorAt(i).value_or(QColor(Qt::black));
            const QFont font = scFont(m_text.fontAt(i).value_or(QNString::Font{kScUnitPoints, false}));
            if (!runs.isEmpty() && runs.last().color == color && runs.last().font == font)
                runs.last().text += m_text.string.at(i);
            else
                runs.append({QString(m_text.string.at(i)), color, font});
        }
        double total = 0;
        for (const Run &run : runs)
            total += QFontMetricsF(run.font).horizontalAdvance(run.text);
        // A value wider than the stub shrinks to fit it, whatever its type: a large amount is
        // read whole, never cut at both ends.
        const double room = std::max(1.0, width() - 4.0); // a pixel or two clear at each end
        // At a width of 96 the room is 92. A text 115 wide gets a scale of 0.8 and starts near x =
        // 2; a text 60 wide keeps its size and starts at 18.
        const double scale = total > room ? room / total : 1.0;
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        double x = (width() - total * scale) / 2;
        // One baseline serves all runs, so small units stand on the same line as the large digits.
        // It comes from the scaled number font (30 x 0.8 = 24 points), which keeps shrunken text
        // near the middle.
        const double baseline = height() / 2.0 + QFontMetricsF(scFont({kScNumberPoints * scale, true})).ascent() / 2.6;
        for (Run run : runs) {
            if (scale < 1.0)
                run.font.setPointSizeF(std::max(1.0, run.font.pointSizeF() * scale));
            painter.setFont(run.font);
            painter.setPen(run.color);
            painter.drawText(QPointF(x, baseline), run.text);
            // Measured again with the font as drawn, because the widths summed above belong to the
            // unscaled fonts.
            x += QFontMetricsF(run.font).horizontalAdvance(run.text);
        }
    }

private:
    QNString::AttributedString m_text;
};

QLabel *scLabel(QWidget *parent, double size, const char *colorHex, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(couponFont(size, bold));
    setTextColor(label, hex(colorHex));
    return label;
}
} // namespace

ECSendCouponsCell::ECSendCouponsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    setAutoFillBackground(true);
    setBackground(this, theme(kRowBackgroundId));
    content->setAutoFillBackground(true);
    setBackground(content, theme(kRowBackgroundId));

    m_bgView = new QWidget(content);
    m_bgView->setObjectName(QStringLiteral("couponCard"));
    m_bgView->setAutoFillBackground(true);
    setBackground(m_bgView, hex(kWhiteHex));

    m_titleBtn = new QNButton(m_bgView);
    m_titleBtn->setObjectName(QStringLiteral("couponTitle"));
    m_titleBtn->setTitleFont(couponFont(15, true));
    m_titleBtn->setTitleColor(hex(kTitleHex));
    m_timeLabel = scLabel(m_bgView, 12, kSecondaryHex);
    m_countLabel = scLabel(m_bgView, 12, kSecondaryHex);
    m_limitLabel = scLabel(m_bgView, 12, kSecondaryHex);
    m_disCountBtn = new ECSendCouponsCellValueButton(m_bgView);
    m_disCountBtn->setObjectName(QStringLiteral("couponValue"));
    m_disCountLabel = scLabel(m_bgView, 12, kSecondaryHex);
    m_disCountLabel->setAlignment(Qt::AlignCenter);

    m_subButton = new QNButton(m_bgView);
    m_subButton->setObjectName(QStringLiteral("couponMinus"));
    m_subButton->setBackgroundImage(QNImageAsset::imageNamed(kPictureSub, QSize(kScStepSize, kScStepSize)));
    m_numLabel = scLabel(m_bgView, 15, kTitleHex);
    m_numLabel->setAlignment(Qt::AlignCenter);
    m_addButton = new QNButton(m_bgView);
    m_addButton->setObjectName(QStringLiteral("couponPlus"));
    m_addButton->setBackgroundImage(QNImageAsset::imageNamed(kPictureAdd, QSize(kScStepSize, kScStepSize)));
    // The selected state only changes the picture. The button still emits clicked, so a tap on a
    // greyed plus reaches addBtnClick and can show the limit message.
    m_addButton->setBackgroundImage(QNImageAsset::imageNamed(kPictureAddDisable, QSize(kScStepSize, kScStepSize)),
                                    QNControlState::Selected);

    connect(m_addButton, &QNButton::clicked, this, &ECSendCouponsCell::addBtnClick);
    connect(m_subButton, &QNButton::clicked, this, &ECSendCouponsCell::subBtnClick);
    connect(m_titleBtn, &QNButton::clicked, this, &ECSendCouponsCell::toDetailEvent);
    // Gives the cell an empty coupon, so m_model is not null when the handlers use it. This must
    // stay last, since filling the row touches every child made above.
    setCoupon(nullptr);
}

// m_model is set before setBaseModel because dataFill compares the incoming model with it; in the
// other order a valid coupon would be taken for a foreign one and shown empty. The coupon is
// shared, not copied, so the steppers change the owner's object.
void ECSendCouponsCell::setCoupon(const ECSendCouponsRow &coupon)
{
    m_model = coupon ? coupon : std::make_shared<ECSendCouponsPageListModel>();
    setBaseModel(m_model);
}

void ECSendCouponsCell::dataFill(const QNBaseModelPtr &model)
{
    // Only coupons are given to this row; anything else shows an empty coupon.
    if (!model || model.get() != static_cast<QNBaseModel *>(m_model.get()))
        m_model = std::make_shared<ECSendCouponsPageListModel>();
    const ECSendCouponsPageListModel &coupon = *m_model;
    m_titleBtn->setTitle(coupon.couponTitle);
    // The title button's width depends on its text, so a new title needs a new layout even when
    // the row's size stays the same.
    layoutRow();
    setCouponsNum(coupon.checkNumber);
    m_timeLabel->setText(coupon.expireDateString);
    m_countLabel->setText(ECSendCouponsValueText::stockText(coupon));
    m_limitLabel->setText(ECSendCouponsValueText::limitText(coupon));
    // Also clears the grey look that a refused step left on the plus button, unless the stock is
    // 0.
    m_addButton->setSelected(coupon.stock == 0);
    showValue();
    // A threshold too long for the ticket's stub ends in "…".
    QNElidedText::setText(m_disCountLabel, ECSendCouponsValueText::condition(coupon, currencyName));
}

void ECSendCouponsCell::showValue()
{
    const ECSendCouponsValueText::Value value =
        ECSendCouponsValueText::value(*m_model, currencyName);
    const QColor color = theme(kValueId);
    m_valueText = setAttributedString(value.text, color, {kScNumberPoints, true}, value.fraction, color,
                                      QNString::Font{kScFractionPoints, true}, value.unit, color,
                                      QNString::Font{kScUnitPoints, false});
    m_valueShrinks = value.shrinkToFit;
    // An empty image is set when there is no picture, which removes the one a reused cell may
    // still hold.
    m_disCountBtn->setImage(value.picture ? QNImageAsset::imageNamed(kPictureValueFailure, QSize(kScValueHeight, kScValueHeight))
                                          : QImage());
    // The cast holds because the constructor makes m_disCountBtn as this very class.
    static_cast<ECSendCouponsCellValueButton *>(m_disCountBtn)->setValue(m_valueText);
}

bool ECSendCouponsCell::valueShowsPicture() const
{
    return !m_disCountBtn->currentImage().isNull();
}

// Lays one style over the whole text, then adds one for the fraction and one for the unit, each
// found by its first occurrence. For "88.50元" with ".50" and "元", the ranges are 0 to 6 for the
// whole, 3 characters from 2, and 1 character from 5. An empty part, or one not in the text, adds
// nothing.
QNString::AttributedString ECSendCouponsCell::setAttributedString(
    const QString &text, const QColor &color, const QNString::Font &font, const QString &rangeString,
    const QColor &rangeColor, const std::optional<QNString::Font> &rangeFont, const QString &unitString,
    const QColor &unitColor, const std::optional<QNString::Font> &unitFont)
{
    QNString::AttributedString result;
    result.string = text;
    if (text.isEmpty())
        return result;
    result.attributes.append({0, text.size(), color, font, false});
    auto style = [&](const QString &part, const QColor &partColor, const std::optional<QNString::Font> &partFont) {
        if (part.isEmpty())
            return;
        const qsizetype at = text.indexOf(part);
        if (at < 0)
            return;
        result.attributes.append({at, part.size(), partColor, partFont, false});
    };
    style(rangeString, rangeColor, rangeFont);
    style(unitString, unitColor, unitFont);
    return result;
}

// Changes only what the row shows; the coupon's checkNumber is written by the click handlers. At 0
// the number and the minus are hidden and only the plus remains.
void ECSendCouponsCell::setCouponsNum(qint64 couponsNum)
{
    m_couponsNum = couponsNum;
    const bool shown = couponsNum != 0;
    m_numLabel->setText(shown ? QString::number(couponsNum) : QString());
    m_numLabel->setVisible(shown);
    m_subButton->setVisible(shown);
}

qint64 ECSendCouponsCell::couponLimitNumber() const
{
    return ECSendCouponsValueText::couponLimitNumber(*m_model);
}

// Only tests the count and stores nothing. The limit itself is allowed: with a limit of 5, 5
// passes, while 6 is refused with a message. Counts of 0 or less are refused silently, as
// subBtnClick deals with 0 itself.
bool ECSendCouponsCell::changeCouponsNum(qint64 wanted) const
{
    if (wanted <= 0)
        return false;
    const qint64 limit = couponLimitNumber();
    if (wanted > limit) {
        QNSVP::showSVPWithType(1, QStringLiteral("单个优惠券最多选择%1张").arg(limit), 2, true, nullptr);
        return false;
    }
    return true;
}

void ECSendCouponsCell::addBtnClick()
{
    // Hold the coupon: the owner may reload the table (and reuse this cell) in its block.
    const ECSendCouponsRow coupon = m_model;
    const qint64 wanted = m_couponsNum + 1;
    // Set before the test, so a refused tap also leaves the direction on the coupon.
    coupon->isAddCoupons = true;
    if (!changeCouponsNum(wanted)) {
        // A refused step greys the plus and leaves the count alone, and the owner's block is not
        // called.
        m_addButton->setSelected(true);
        return;
    }
    // Written before the block runs, so the owner already reads the new total from the coupon.
    coupon->checkNumber = wanted;
    m_addButton->setSelected(false);
    if (changeCouponsNumEventActionBlock)
        changeCouponsNumEventActionBlock(coupon);
    // This still uses the cell after the owner's block, so the block must not delete the cell
    // synchronously.
    afterChange(coupon);
}

void ECSendCouponsCell::subBtnClick()
{
    const ECSendCouponsRow coupon = m_model;
    const qint64 wanted = m_couponsNum - 1;
    coupon->isAddCoupons = false;
    // From 1 the wanted count is 0, which skips the limit test and clears the choice. A count that
    // is still over the limit after the step also goes to 0: with a limit of 3, stepping down from
    // 10 asks for 9, shows the message and ends at 0. Unlike the plus, the minus tells the owner
    // in every case.
    if (wanted > 0 && changeCouponsNum(wanted)) {
        coupon->checkNumber = wanted;
        m_addButton->setSelected(false);
    } else {
        coupon->checkNumber = 0;
    }
    if (changeCouponsNumEventActionBlock)
        changeCouponsNumEventActionBlock(coupon);
    afterChange(coupon);
}

// Compares the coupon objects because the block may have put another coupon into this cell;
// writing the old coupon's count would then show it on the wrong row.
void ECSendCouponsCell::afterChange(const ECSendCouponsRow &coupon)
{
    // The owner usually reloads the row; when it did not, the row still shows what the coupon
    // now holds (a refused step its old count), never a count nobody accepted.
    if (m_model == coupon)
        setCouponsNum(coupon->checkNumber);
}

void ECSendCouponsCell::toDetailEvent()
{
    if (toCouponsDetailEventActionBlock)
        toCouponsDetailEventActionBlock(m_model);
}

void ECSendCouponsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

// Runs on each resize and each fill. For a row of 375 x 105 the card is 355 x 95, and the 10
// points left below it form the gap to the next row. The text column starts at 116 and is 229
// wide.
void ECSendCouponsCell::layoutRow()
{
    const int cardWidth = width() - 2 * kScCardInset;
    const int cardHeight = height() - kScCardInset;
    m_bgView->setGeometry(kScCardInset, 0, cardWidth, cardHeight);
    m_disCountBtn->setGeometry(kScCardInset, 10, kScValueWidth, kScValueHeight);
    m_disCountLabel->setGeometry(kScCardInset, 10 + kScValueHeight + 4, kScValueWidth, 17);
    const int textX = kScCardInset + kScValueWidth + 10;
    const int textWidth = cardWidth - textX - kScCardInset;
    // The title reads from the left: the button is as wide as its title, at most the text column.
    const int titleWidth = std::min<int>(textWidth, int(std::ceil(m_titleBtn->titleNaturalSize().width())) + 2);
    // A natural width of 120.3 gives 121 + 2 = 123. Because the button is no wider than its title,
    // a tap to the right of a short title does not open the details.
    m_titleBtn->setGeometry(textX, 8, std::max(titleWidth, 1), 22);
    m_timeLabel->setGeometry(textX, 32, textWidth, 17);
    // Stock and limit get half the column, which leaves the lower right to the stepper: in the
    // 355-point card they end at 230 and the minus starts at 265.
    m_countLabel->setGeometry(textX, 52, textWidth / 2, 17);
    m_limitLabel->setGeometry(textX, 71, textWidth / 2, 17);
    const int stepY = cardHeight - kScStepSize - 10;
    // The stepper is placed from right to left, each part from the x of the one before: plus at
    // 321, number at 289, minus at 265. Keep this order, or a part would be placed from an
    // outdated position.
    m_addButton->setGeometry(cardWidth - kScCardInset - kScStepSize, stepY, kScStepSize, kScStepSize);
    m_numLabel->setGeometry(m_addButton->x() - kScNumWidth, stepY, kScNumWidth, kScStepSize);
    m_subButton->setGeometry(m_numLabel->x() - kScStepSize, stepY, kScStepSize, kScStepSize);
}

#include "moc_ECSendCouponsCell.cpp"
