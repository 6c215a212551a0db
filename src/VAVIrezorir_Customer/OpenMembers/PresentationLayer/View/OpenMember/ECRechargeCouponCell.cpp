/*
 * Fills a coupon card with a value or a picture on the left and three texts on the right. dataFill
 * turns the number into text with intOrFloat; justAttributedString then shortens it, adds the unit
 * and names the tail that is drawn in its own font. ValueLabel keeps that result and paints it,
 * finding the tail again by searching the text. resizeEvent places everything at fixed offsets,
 * with only the widths of the card and its right-hand texts following the cell.
 */
#include "ECRechargeCouponCell.h"

#include "ECOpenMembersStyle.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"
#include "QNString.h"
#include "QNStyleHelpers.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace OMStyle = ECOpenMembersStyle;

namespace {
constexpr int kOmCouponRow = 105;
constexpr int kOmCouponValueWidth = 110;
using ECOpenMembersStyle::kOmCouponValueHex;
using ECOpenMembersStyle::kOmCouponCardHex;

// PlainText keeps Qt from reading markup in a text; the parent owns the label.
QLabel *omCouponLabel(QWidget *parent, int size, const char *hexColour, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(OMStyle::systemFont(size, bold));
    OMStyle::setTextColor(label, OMStyle::hex(hexColour));
    return label;
}
} // namespace

ECRechargeCouponCell::ValueLabel::ValueLabel(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to the widget beneath instead of stopping at this one.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECRechargeCouponCell::ValueLabel::setValue(const ValueText &value)
{
    m_value = value;
    update();
}

QFont ECRechargeCouponCell::ValueLabel::valueFont() const
{
    return QNStyleHelpers::numberFont(30);
}

QFont ECRechargeCouponCell::ValueLabel::tailFont() const
{
    return OMStyle::systemFont(m_value.tailPoints);
}

void ECRechargeCouponCell::ValueLabel::paintEvent(QPaintEvent *)
{
    if (m_value.text.isEmpty())
        return;
    // A text whose tail is empty or not found is drawn whole in the value font. Otherwise it
    // splits at the first match: "1234... 元" with the tail "... 元" becomes "1234", the tail and an
    // empty last piece.
    const qsizetype at = m_value.tail.isEmpty() ? -1 : m_value.text.indexOf(m_value.tail);
    struct Piece
    {
        QString text;
        QFont font;
    };
    QList<Piece> pieces;
    if (at < 0) {
        pieces.append({m_value.text, valueFont()});
    } else {
        pieces.append({m_value.text.left(at), valueFont()});
        pieces.append({m_value.tail, tailFont()});
        pieces.append({m_value.text.mid(at + m_value.tail.size()), valueFont()});
    }
    // The widths are summed before painting so that the line can be centred; each piece has to be
    // measured in its own font.
    int total = 0;
    for (const Piece &piece : std::as_const(pieces))
        total += QFontMetrics(piece.font).horizontalAdvance(piece.text);
    QPainter painter(this);
    painter.setPen(OMStyle::hex(kOmCouponValueHex));
    // Text wider than the label starts at a negative x and is cut at both ends.
    int x = (width() - total) / 2;
    // One baseline, taken from the value font, keeps digits and tail level whatever the tail's
    // size.
    const int baseline = height() - QFontMetrics(valueFont()).descent();
    for (const Piece &piece : std::as_const(pieces)) {
        painter.setFont(piece.font);
        painter.drawText(x, baseline, piece.text);
        x += QFontMetrics(piece.font).horizontalAdvance(piece.text);
    }
}

ECRechargeCouponCell::ECRechargeCouponCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    // This white is the constant for a selected tile's title, so changing that constant recolours
    // this background too.
    OMStyle::paint(content, OMStyle::hex(OMStyle::kSelectedTitleHex));
    m_card = new QWidget(content);
    OMStyle::paint(m_card, OMStyle::hex(kOmCouponCardHex));
    m_couponDiscountBGView = new QWidget(m_card);
    m_couponDiscountLabel = new ValueLabel(m_couponDiscountBGView);
    m_couponDiscountImage = new QLabel(m_card);
    m_couponDiscountImage->setAlignment(Qt::AlignCenter);
    m_couponDiscountImage->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(QStringLiteral("ec_recharge_coupon_picture"), QSize(48, 48))));
    m_couponDiscountImage->hide();
    m_couponDiscountSubLabel = omCouponLabel(m_card, 12, OMStyle::kFixedHex);
    m_couponDiscountSubLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_couponTitleLabel = omCouponLabel(m_card, 15, OMStyle::kTextHex, true);
    m_couponTimeTitle = omCouponLabel(m_card, 12, OMStyle::kFixedHex);
    m_couponStoreTitle = omCouponLabel(m_card, 12, OMStyle::kFixedHex);
}

QString ECRechargeCouponCell::intOrFloat(double value)
{
    // Read back from its two-decimal text, so 9.999 counts as the whole 10.00 it shows.
    const QString fixed = QNString::formatTwoDecimals(value);
    const double shown = fixed.toDouble();
    const qint64 whole = qint64(shown);
    // 8.5 fails this test and keeps its padded form 8.50; justAttributedString hands such a text
    // to deleteUnnecessaryZero.
    if (shown == double(whole))
        return QString::number(whole);
    return fixed;
}

ECRechargeCouponCell::ValueText ECRechargeCouponCell::justAttributedString(qint64 type, const QString &couponDigital,
                                                                           const QString &currencyName)
{
    QString t = couponDigital;
    if (t != QLatin1String("0") && t.contains(u'.'))
        t = QNString::deleteUnnecessaryZero(t);
    ValueText value;
    // Type 1 returns early, so a rate is not shortened and carries no currency name.
    if (type == 1) {
        value.text = t + QStringLiteral(" 折");
        value.tail = QStringLiteral(" 折");
        value.tailPoints = 24;
        return value;
    }
    const QString suffix = QStringLiteral(" ") + currencyName;
    const qsizetype dot = t.indexOf(u'.');
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    QString text = t;
    QString tail;
    // More than four whole digits are cut, not rounded: 12345 gives 1234..., while 1234 stays as
    // it is.
    if (fraction.isEmpty() && whole.size() > 4) {
        text = t.left(4) + QStringLiteral("...");
        tail = QStringLiteral("...");
    } else if (!fraction.isEmpty() && whole.size() >= 4) {
        // With a fraction, four whole digits are already too many: 1234.5 also gives 1234...
        text = t.left(4) + QStringLiteral("...");
        tail = QStringLiteral("...");
    } else if (!fraction.isEmpty() && whole.size() == 3 && fraction.size() == 2) {
        // 123.45 gives 123.4.. here, but 123.4 and 99.95 stay as they are.
        text = whole + u'.' + fraction.left(1) + QStringLiteral("..");
        tail = QStringLiteral("..");
    }
    value.text = text + suffix;
    // The tail must match a run of value.text exactly, or paintEvent would draw everything in the
    // value font. Without dots it is just the suffix.
    value.tail = tail + suffix;
    value.tailPoints = 22;
    return value;
}

void ECRechargeCouponCell::dataFill(const QNBaseModelPtr &model)
{
    // The fold-out hands its cells coupon rows only.
    const auto *coupon = static_cast<const ECOpenMemberSingleCouponModel *>(model.get());
    // A null model leaves the card as it was.
    if (!coupon)
        return;
    const bool picture = coupon->type == 2;
    m_couponDiscountBGView->setVisible(!picture);
    m_couponDiscountImage->setVisible(picture);
    // Without its value (the sum for type 0, the rate otherwise) the label shows nothing.
    const std::optional<double> number = coupon->type == 0 ? coupon->cashTicketAmt : coupon->discount;
    if (!picture && number) {
        m_couponDiscountLabel->setValue(justAttributedString(coupon->type, intOrFloat(*number),
                                                             m_currencyName));
    } else {
        // Clears a value left by an earlier fill; picture coupons come through here too.
        m_couponDiscountLabel->setValue({});
    }
    // The threshold as the server wrote the number (100, 99.5), never padded.
    m_couponDiscountSubLabel->setText(QStringLiteral("满%1%2可用")
                                          .arg(QNModelMapper::textOf(QVariant(coupon->cashTicketCondition)),
                                               m_currencyName));
    m_couponTitleLabel->setText(coupon->coupon);
    m_couponTimeTitle->setText(coupon->applyDate);
    m_couponStoreTitle->setText(coupon->storeAndGoodsType);
}

void ECRechargeCouponCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // Runs after the base class's handler so that this geometry, the full cell, is the one that
    // stands.
    contentView()->setGeometry(rect());
    const int w = width();
    // The card is 105 - 20 = 85 high with 10 above it, whatever the cell's height; the row must be
    // 105 high to leave the same gap below.
    m_card->setGeometry(OMStyle::kSide, 10, qMax(0, w - 2 * OMStyle::kSide), kOmCouponRow - 20);
    const int cardH = m_card->height();
    m_couponDiscountBGView->setGeometry(0, 8, kOmCouponValueWidth, 40);
    // Reads the rect just set on its parent, so the parent has to be placed first.
    m_couponDiscountLabel->setGeometry(m_couponDiscountBGView->rect());
    m_couponDiscountImage->setGeometry(0, 4, kOmCouponValueWidth, 48);
    m_couponDiscountSubLabel->setGeometry(0, 52, kOmCouponValueWidth, 20);
    const int textLeft = kOmCouponValueWidth + 10;
    const int textWidth = qMax(0, m_card->width() - textLeft - 10);
    m_couponTitleLabel->setGeometry(textLeft, 10, textWidth, 22);
    m_couponTimeTitle->setGeometry(textLeft, 36, textWidth, 18);
    // In the card of 85 this line spans 57 to 75, just under the date line, which ends at 54.
    m_couponStoreTitle->setGeometry(textLeft, cardH - 28, textWidth, 18);
}

#include "moc_ECRechargeCouponCell.cpp"
