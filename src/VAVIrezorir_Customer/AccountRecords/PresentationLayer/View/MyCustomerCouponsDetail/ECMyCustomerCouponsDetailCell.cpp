/*
 * Fills a coupon card by wiping its value area and then writing what the coupon's type calls for:
 * attributed text for types 0 and 1, a picture for type 2. The text label and the picture label
 * lie over each other on one button, so the wipe has to come before each fill. cellStyle and
 * currencyName are read during the fill and must be set beforehand. The closing resizeEvent call
 * centres the new text by its size hint.
 */
#include "ECMyCustomerCouponsDetailCell.h"

#include "ECCustomerDetailAttributedLabel.h"
#include "ECCustomerDetailStyle.h"
#include "NSString_QNExtension.h"
#include "QNImageAsset.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QPushButton>

#include <charconv>

namespace {
using ECCustomerDetailStyle::kCouponsGrey;
constexpr int kCouponsValueWidth = 110;

// "%f" whatever the locale, then its trailing zeros and point dropped.
QString couponsNumber(double value)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the length is taken from result.ptr. A value of 8.5
    // is written as "8.500000" and one of 20 as "20.000000" before the zeros go.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return QNString::deleteUnnecessaryZero(QString::fromLatin1(buffer, int(result.ptr - buffer)));
}
} // namespace

ECMyCustomerCouponsDetailCell::ECMyCustomerCouponsDetailCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
    , m_card(new QWidget(contentView()))
    , m_titleLabel(new QLabel(m_card))
    , m_timeLabel(new QLabel(m_card))
    , m_disCountBtn(new QPushButton(m_card))
    , m_valueLabel(new ECCustomerDetailAttributedLabel(m_disCountBtn))
    , m_imageView(new QLabel(m_disCountBtn))
{
    setShowsSeparator(false);
    const QColor background = ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme);
    // Cell and content view both take the page's spacer colour, so the margins around the white
    // card read as gaps between coupons.
    ECCustomerDetailStyle::paint(this, background);
    ECCustomerDetailStyle::paint(contentView(), background);
    ECCustomerDetailStyle::paint(m_card, Qt::white);
    for (QLabel *label : {m_titleLabel, m_timeLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->clear();
    }
    m_titleLabel->setFont(ECCustomerDetailStyle::font(15, true));
    m_timeLabel->setFont(ECCustomerDetailStyle::font(12));
    // Shows the value only: enabled, but it takes no touch.
    m_disCountBtn->setFlat(true);
    m_disCountBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_disCountBtn->setFocusPolicy(Qt::NoFocus);
    m_valueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The picture keeps its proportions and is centred instead of being stretched to the label.
    m_imageView->setScaledContents(false);
    m_imageView->setAlignment(Qt::AlignCenter);
    // Its 50-point square from the start: a picture or placeholder is fitted to the label's
    // size when it is set, and the first fill comes before the cell is laid out.
    m_imageView->resize(50, 50);
    m_imageView->hide();
}

QNString::AttributedString ECMyCustomerCouponsDetailCell::disCountText() const { return m_valueLabel->attributedText(); }

QNString::AttributedString ECMyCustomerCouponsDetailCell::setAttributedString(
    const QString &string, const QColor &color, const QNString::Font &font, const QString &rangeString,
    const QColor &rangeColor, const std::optional<QNString::Font> &rangeFont)
{
    // Without a range font the range keeps the base font and differs by colour alone. If no
    // attributed text comes back, the bare string without attributes is used, so the value still
    // shows.
    return NSString_QNExtension::setAttributedColor(string, color, font, rangeString, rangeColor,
                                                    rangeFont.value_or(font))
        .value_or(QNString::AttributedString{string, {}});
}

QColor ECMyCustomerCouponsDetailCell::valueColour() const
{
    return cellStyle == 1 ? ECCustomerDetailStyle::theme("kMain_one") : ECCustomerDetailStyle::hex(kCouponsGrey);
}

void ECMyCustomerCouponsDetailCell::type0DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model)
{
    const QString number = couponsNumber(model.cashTicketAmt);
    // The number stands first, so the first match of the range is the number itself, even if the
    // currency name held the same digits. An amount of 20 with the name "元" gives "20 元", with
    // "20" at size 20 and the rest at 14.
    const QString text = number + QLatin1Char(' ') + currencyName;
    m_valueLabel->setAttributedText(
        setAttributedString(text, valueColour(), QNString::Font{14, false}, number, valueColour(),
                            QNString::Font{20, true, QStringLiteral("DINAlternate-Bold")}));
}

void ECMyCustomerCouponsDetailCell::type1DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model)
{
    // The discount is shown as stored, without scaling: 8.5 gives "8.5 折", with the number at size
    // 30.
    const QString number = couponsNumber(model.discount);
    const QString text = number + QStringLiteral(" 折");
    m_valueLabel->setAttributedText(
        setAttributedString(text, valueColour(), QNString::Font{14, false}, number, valueColour(),
                            QNString::Font{30, true, QStringLiteral("DINAlternate-Bold")}));
}

void ECMyCustomerCouponsDetailCell::type2DisCountWithModel(const MyCustomerCouponsDetailPageListModel &model)
{
    // The placeholder follows the tab as the text colour does, and its size matches the 50-point
    // label.
    const QImage placeholder = QNImageAsset::imageNamed(
        cellStyle == 1 ? QN_PICTURE("ECSendCoupons_coupons") : QN_PICTURE("ECSendCoupons_coupons_failure"), QSize(50, 50));
    // The label is hidden at the start of each fill, so a picture coupon has to show it again.
    m_imageView->show();
    UIImageView_QNExtension::qn_setImageWithURLString(m_imageView, model.imageUrl, placeholder);
}

void ECMyCustomerCouponsDetailCell::dataFill(const QNBaseModelPtr &base)
{
    auto model = std::static_pointer_cast<MyCustomerCouponsDetailPageListModel>(base);
    // The wipe comes before the null check, so a null coupon leaves the value area empty, though
    // name and time stay as they were. The load is cancelled before the label is cleared;
    // otherwise a picture still on its way for the previous coupon could appear in the reused
    // cell.
    m_valueLabel->setAttributedText({});
    UIImageView_QNExtension::cancelImageLoad(m_imageView);
    m_imageView->clear();
    m_imageView->hide();
    if (!model)
        return;
    m_titleLabel->setText(model->name);
    m_timeLabel->setText(QNString::stringChange(model->expireDateString));
    switch (model->type) {
    case 0:
        type0DisCountWithModel(*model);
        break;
    case 1:
        type1DisCountWithModel(*model);
        break;
    case 2:
        type2DisCountWithModel(*model);
        break;
    // An unknown type leaves the value area blank while name and time still show.
    default:
        break;
    }
    // The text's size hint has just changed, and a reused cell of the same size would get no
    // resize event to centre it again. The null event skips the base handler.
    resizeEvent(nullptr);
}

void ECMyCustomerCouponsDetailCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    const int w = width() > 0 ? width() : int(ECCustomerDetailStyle::screenWidth());
    // At a cell width of 375 the card is 345 wide; the texts start at 120 and are 215 wide, which
    // leaves 10 points to the card's right edge.
    m_card->setGeometry(15, 10, w - 30, 82);
    m_disCountBtn->setGeometry(0, 0, kCouponsValueWidth, 82);
    const QSize value = m_valueLabel->sizeHint();
    // A hint of 60 by 30 lands at 25, 26. Text wider than the box gets a negative x, so the button
    // clips it equally on both sides.
    m_valueLabel->setGeometry((kCouponsValueWidth - value.width()) / 2, (82 - value.height()) / 2, value.width(),
                              value.height());
    // 16 is half of 82 - 50, which centres the picture vertically as the first term does
    // horizontally.
    m_imageView->setGeometry((kCouponsValueWidth - 50) / 2, 16, 50, 50);
    m_titleLabel->setGeometry(kCouponsValueWidth + 10, 18, w - 30 - kCouponsValueWidth - 20, 22);
    m_timeLabel->setGeometry(kCouponsValueWidth + 10, 48, w - 30 - kCouponsValueWidth - 20, 18);
}

#include "moc_ECMyCustomerCouponsDetailCell.cpp"
