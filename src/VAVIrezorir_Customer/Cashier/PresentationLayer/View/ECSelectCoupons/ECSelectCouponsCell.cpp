/*
 * Shows one coupon as a card and paints its value in two type sizes. A filled model reaches
 * dataFill, which writes the texts and picks either the value label or the picture by the coupon's
 * type. The value label then paints itself, finding the amount inside its own text to set it
 * larger. Since dataFill reads `currencyName` while composing that text, a later change of
 * currency shows only after the next fill. The choice mark is independent of the coupon and
 * changes through setIsSelectedImageText alone.
 */
#include "ECSelectCouponsCell.h"

#include "ECCustomerKeypadStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>
#include <QPainter>

#include <array>
#include <charconv>

namespace {
const QString kSelectCouponsChosen = QN_PICTURE("ECSendCoupons_select_HL");
const QString kSelectCouponsNotChosen = QN_PICTURE("ECSendCoupons_select_NL");
const QString kSelectCouponsPlaceholder = QN_PICTURE("ECSendCoupons_coupons");
constexpr int kSelectCouponsMark = 22;
constexpr int kSelectCouponsCardInset = 10;
constexpr int kSelectCouponsValueWidth = 110;

// The value label: its first run (the amount) in the large numeric face, the rest in the small
// system face, both in the primary colour. Plain text throughout.
class ECSelectCouponsMoneyLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // The part of text() to draw large. It must occur in the text exactly as written; when it is
    // empty or not found, the whole text is drawn small.
    QString amount;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(ECCustomerKeypadStyle::theme(ECCustomerKeypadStyle::kMainOneId));
        const QString all = text();
        // Splits at the first occurrence: for "8.5 折" with amount "8.5", `at` is 0, `before` is
        // empty, `big` is "8.5" and `after` is " 折".
        const qsizetype at = amount.isEmpty() ? -1 : all.indexOf(amount);
        const QFont small = ECCustomerKeypadStyle::systemFont(14);
        const QFont large = ECCustomerKeypadStyle::numberFont(30);
        const QString before = at < 0 ? all : all.left(at);
        const QString big = at < 0 ? QString() : amount;
        const QString after = at < 0 ? QString() : all.mid(at + amount.size());
        const int width = QFontMetrics(small).horizontalAdvance(before) + QFontMetrics(large).horizontalAdvance(big)
            + QFontMetrics(small).horizontalAdvance(after);
        // Centres the three runs as one line. A line wider than the label starts at 0, so its
        // beginning stays visible and its end is cut.
        int x = qMax(0, (this->width() - width) / 2);
        // One baseline, worked out from the large face, serves all runs, so the unit stands on the
        // same line as the amount. A height of 90 with an ascent of 30 gives 45 + 15 - 2 = 58.
        const int baseline = height() / 2 + QFontMetrics(large).ascent() / 2 - 2;
        for (const auto &[run, font] : {std::pair{before, small}, std::pair{big, large}, std::pair{after, small}}) {
            painter.setFont(font);
            painter.drawText(x, baseline, run);
            x += QFontMetrics(font).horizontalAdvance(run);
        }
    }
};
} // namespace

ECSelectCouponsCell::ECSelectCouponsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    // The card is the parent of every other widget of the row, so their positions in resizeEvent
    // count from the card's corner, not the cell's.
    m_bgView = new QWidget(contentView());
    m_bgView->setObjectName(QStringLiteral("bgView"));
    ECCustomerKeypadStyle::setBackground(m_bgView, Qt::white);
    m_icon = new PZImageView(m_bgView);
    m_icon->hide();
    // dataFill casts this pointer back to ECSelectCouponsMoneyLabel without a check, so the object
    // made here has to stay of that type.
    m_labMoney = new ECSelectCouponsMoneyLabel(m_bgView);
    m_labMoney->setObjectName(QStringLiteral("labMoney"));
    m_labMoney->hide();
    m_labGoodsName = new QLabel(m_bgView);
    m_labGoodsName->setObjectName(QStringLiteral("labGoodsName"));
    // The server's words as written: markup in a coupon's title is text, never a picture fetched.
    m_labGoodsName->setTextFormat(Qt::PlainText);
    m_labGoodsName->setFont(ECCustomerKeypadStyle::systemFont(15, true));
    ECCustomerKeypadStyle::setTextColor(m_labGoodsName, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kTitleHex));
    m_labTime = new QLabel(m_bgView);
    m_labTime->setObjectName(QStringLiteral("labTime"));
    m_labTime->setTextFormat(Qt::PlainText);
    m_labTime->setFont(ECCustomerKeypadStyle::systemFont(12));
    ECCustomerKeypadStyle::setTextColor(m_labTime, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kSubTitleHex));
    m_imgSelecte = new QLabel(m_bgView);
    m_imgSelecte->setObjectName(QStringLiteral("imgSelecte"));
    ECCustomerKeypadStyle::setBackground(contentView(), ECCustomerKeypadStyle::theme(ECCustomerKeypadStyle::kAssistSexId));
    // Loads the "not chosen" picture, so the mark is never blank before the first choice.
    setIsSelectedImageText(false);
}

QString ECSelectCouponsCell::amountText(double value)
{
    std::array<char, 64> buffer{};
    // Unlike locale-aware formatting, to_chars writes a point as the decimal sign in every locale.
    // 10.5 becomes "10.500000" here, and the trailing zeros are removed below.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 6);
    return QNString::deleteUnnecessaryZero(QString::fromLatin1(buffer.data(), result.ptr - buffer.data()));
}

void ECSelectCouponsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type: the caller must pass an ECSelectCouponsModel. A null model
    // leaves the row showing what it showed before.
    const auto coupon = std::static_pointer_cast<ECSelectCouponsModel>(model);
    if (!coupon)
        return;
    m_labGoodsName->setText(coupon->couponTitle);
    m_labTime->setText(coupon->couponTypeString);
    // Both value widgets are hidden first because a row can be filled again with another type. A
    // type other than 0, 1 or 2 therefore shows neither.
    m_labMoney->hide();
    m_icon->hide();
    auto *money = static_cast<ECSelectCouponsMoneyLabel *>(m_labMoney);
    // Type 0 is a cash amount with the currency as its unit, type 1 a discount: a discount of 8.5
    // reads "8.5 折". The same string goes into `amount` and the text, which lets the label find it
    // when painting.
    if (coupon->type == 0 || coupon->type == 1) {
        money->amount = amountText(coupon->type == 0 ? coupon->cashTicketAmt : coupon->discount);
        const QString unit = coupon->type == 0 ? currencyName : QStringLiteral("折");
        m_labMoney->setText(QStringLiteral("%1 %2").arg(money->amount, unit));
        m_labMoney->show();
    } else if (coupon->type == 2) {
        // The placeholder is asked for at 60 by 60, the size resizeEvent gives the picture.
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
            m_icon, coupon->imageUrl, QNImageAsset::imageNamed(kSelectCouponsPlaceholder, QSize(60, 60)));
        m_icon->show();
    }
}

void ECSelectCouponsCell::setIsSelectedImageText(bool selected)
{
    m_isSelectedImageText = selected;
    m_imgSelecte->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        selected ? kSelectCouponsChosen : kSelectCouponsNotChosen, QSize(kSelectCouponsMark, kSelectCouponsMark))));
}

void ECSelectCouponsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int inset = kSelectCouponsCardInset;
    // Half the inset above and half below leaves a full 10 between the cards of two adjoining
    // rows. A cell of 375 by 100 gets a card at (10, 5) of 355 by 90.
    m_bgView->setGeometry(inset, inset / 2, width() - 2 * inset, height() - inset);
    const int cardHeight = m_bgView->height();
    m_labMoney->setGeometry(0, 0, kSelectCouponsValueWidth, cardHeight);
    m_icon->setGeometry((kSelectCouponsValueWidth - 60) / 2, (cardHeight - 60) / 2, 60, 60);
    const int textLeft = kSelectCouponsValueWidth + inset;
    // Leaves room for the mark with an inset on either side of it. On a 355 wide card the text
    // starts at 120 and is 355 - 120 - 22 - 20 = 193 wide, ending at 313, while the mark starts at
    // 323.
    const int textWidth = m_bgView->width() - textLeft - kSelectCouponsMark - 2 * inset;
    // Title and kind text sit around the card's middle: at a card height of 90 they take 21 to 43
    // and 49 to 67.
    m_labGoodsName->setGeometry(textLeft, cardHeight / 2 - 24, textWidth, 22);
    m_labTime->setGeometry(textLeft, cardHeight / 2 + 4, textWidth, 18);
    m_imgSelecte->setGeometry(m_bgView->width() - kSelectCouponsMark - inset, (cardHeight - kSelectCouponsMark) / 2,
                              kSelectCouponsMark, kSelectCouponsMark);
}

#include "moc_ECSelectCouponsCell.cpp"
