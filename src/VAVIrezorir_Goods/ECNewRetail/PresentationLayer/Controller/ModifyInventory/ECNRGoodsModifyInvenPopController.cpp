/*
 * Shows a card that turns a typed amount and an add or subtract toggle into one signed stock
 * change. The constructor already builds the widgets, so the opener can call setStockNum() before
 * show(). Edits pass through acceptsAmountEdit(), which keeps the field to a limited number of
 * digits. On confirmation signedChange() combines the text, m_isAddNum and m_stockNum; a
 * subtraction beyond the stock is refused with a toast and the card stays, while an accepted
 * change goes to invenPopActionCallBack and the card is dismissed.
 */
#include "ECNRGoodsModifyInvenPopController.h"
#include "QNLine.h"

#include "QNRoundedBox.h"

#include "ECEditGateTextField.h"
#include "ECNRGoodsModifyInventoryStyle.h"
#include "QNSVP.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {
// The toggle's look: chosen (accent ground, white title) or plain (white ground, grey border).
QString nrPopToggleStyle(bool chosen)
{
    const QString ground = chosen ? NRStockStyle::nrStockColorName(NRStockStyle::kAccent)
                                  : NRStockStyle::nrStockColorName(NRStockStyle::kWhite);
    const QString title = chosen ? NRStockStyle::nrStockColorName(NRStockStyle::kWhite)
                                 : NRStockStyle::nrStockColorName(NRStockStyle::kMainText);
    return QStringLiteral("QPushButton{background:%1;border:none;color:%2;border-radius:%3px;font-size:%4px;}")
        .arg(ground, title)
        .arg(NRStockStyle::kToggleRadius)
        .arg(NRStockStyle::kEditFontPixels);
}

// Its border, half a point wide.
void nrPopToggleBorder(QWidget *toggle, bool chosen)
{
    const QString border = chosen ? NRStockStyle::nrStockColorName(NRStockStyle::kAccent)
                                  : NRStockStyle::nrStockHexName(NRStockStyle::kPlainBorderHex);
    // The toggle's style sheet says border:none, so this is its only outline. Sheet and border
    // have to change together, as chooseDirection() does for both toggles.
    QNRoundedBox::apply(toggle, {double(NRStockStyle::kToggleRadius), QColor(), 0.5, QColor(border), false});
}

// ASCII digits only. QChar::isDigit() also accepts the digits of other scripts, which the
// subtraction of '0' in signedChange() would turn into wrong values.
bool nrPopIsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

// The view is built during construction, where virtual calls stop at the class being built: a
// subclass's own viewDidLoad() would not run at this point.
ECNRGoodsModifyInvenPopController::ECNRGoodsModifyInvenPopController(QWidget *parent)
    : ECBasePresentViewController(parent)
{
    // Built at once, so the opener can set the stock before the card shows.
    loadViewIfNeeded();
}

// Gives the change with its sign, or nothing when a subtraction exceeds the stock. With a stock of
// 20, "30" gives 30 when adding and no value when subtracting, while subtracting "20" gives -20.
// Reading stops at the first other character, so "12a3" counts as 12, and "-5" or an empty text as
// 0.
std::optional<qint64> ECNRGoodsModifyInvenPopController::signedChange(bool isAddNum, const QString &amountText,
                                                                      qint64 stockNum)
{
    // Leading ASCII digits only, saturating: no sign is read, so the toggle alone gives the
    // direction.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 amount = 0;
    for (const QChar c : amountText) {
        if (!nrPopIsDigit(c))
            break;
        const int digit = c.unicode() - '0';
        // (kMax - digit) / 10 is the largest amount that can still take the digit without
        // overflow. After 922337203685477580 a 7 gives exactly kMax, while an 8 is over the limit
        // and is held at kMax; further digits keep it there.
        amount = amount > (kMax - digit) / 10 ? kMax : amount * 10 + digit;
    }
    // An amount equal to the stock passes and empties it. With a negative stock even 0 is larger,
    // so every subtraction is refused.
    if (!isAddNum && amount > stockNum)
        return std::nullopt;
    // Negation cannot overflow, as amount lies between 0 and kMax.
    return isAddNum ? amount : -amount;
}

void ECNRGoodsModifyInvenPopController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    // The "#nrStockPopCard" selector matches this name, which keeps the card's ground and radius
    // off its child widgets. WA_StyledBackground has Qt paint that ground on a plain QWidget.
    m_bgView->setObjectName(QStringLiteral("nrStockPopCard"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    m_bgView->setStyleSheet(QStringLiteral("#nrStockPopCard{background:%1;border-radius:%2px;}")
                                .arg(NRStockStyle::nrStockColorName(NRStockStyle::kWhite))
                                .arg(NRStockStyle::kCardRadius));

    m_titleLabel = new QLabel(m_bgView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;font-weight:bold;")
                                    .arg(NRStockStyle::nrStockHexName(NRStockStyle::kPopTitleHex))
                                    .arg(NRStockStyle::kSectionFontPixels));

    m_addBtn = new QPushButton(QStringLiteral("增加"), m_bgView);
    m_subBtn = new QPushButton(QStringLiteral("减少"), m_bgView);
    connect(m_addBtn, &QPushButton::clicked, this, [this] { addActionClick(); });
    connect(m_subBtn, &QPushButton::clicked, this, [this] { subActionClick(); });

    m_inputField = new ECEditGateTextField(m_bgView);
    m_inputField->setObjectName(QStringLiteral("nrStockPopAmount"));
    m_inputField->setPlaceholderText(QStringLiteral("请输入库存增减量"));
    // Only a hint to the input method about which keyboard to offer; the actual limit on the text
    // is set by shouldChange below.
    m_inputField->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin);
    m_inputField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The left margin equals the width layoutCard() gives m_fieldLeftArea, so the digits begin to
    // the right of the direction word. Changing one without the other would make them overlap or
    // drift apart.
    m_inputField->setTextMargins(NRStockStyle::kWordAreaWidth, 0, NRStockStyle::kCardSideInset, 0);
    // The text colours go by the palette: a style sheet's "color" would also paint the
    // placeholder, in the text colour at half strength, where it is "CACCD1".
    QPalette fieldPalette = m_inputField->palette();
    fieldPalette.setColor(QPalette::Text, NRStockStyle::nrStockColor(NRStockStyle::kMainText));
    fieldPalette.setColor(QPalette::PlaceholderText, QColor(NRStockStyle::nrStockHexName(NRStockStyle::kPlainBorderHex)));
    m_inputField->setPalette(fieldPalette);
    m_inputField->setStyleSheet(QStringLiteral("#nrStockPopAmount{background:%1;border:none;border-radius:%2px;"
                                               "font-family:\"PingFangSC-Semibold\";font-weight:600;font-size:%3px;}")
                                    .arg(NRStockStyle::nrStockColorName(NRStockStyle::kGroundTint))
                                    .arg(NRStockStyle::kFieldRadius)
                                    .arg(NRStockStyle::kFieldFontPixels));
    m_inputField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return acceptsAmountEdit(location, length, replacement);
    };

    m_fieldLeftArea = new QWidget(m_inputField);
    // Presses on the direction word go through to the field underneath, so the word does not block
    // part of the input.
    m_fieldLeftArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fieldLeftTips = new QLabel(m_fieldLeftArea);
    m_fieldLeftTips->setTextFormat(Qt::PlainText);
    m_fieldLeftTips->setAlignment(Qt::AlignCenter);
    m_fieldLeftTips->setStyleSheet(QStringLiteral("color:%1;font-size:%2px;background:transparent;")
                                       .arg(NRStockStyle::nrStockColorName(NRStockStyle::kHintText))
                                       .arg(NRStockStyle::kSectionFontPixels));
    // The rule inside the field, half a point high.
    auto *rule = new QNLineView(QColor(NRStockStyle::nrStockHexName(NRStockStyle::kRuleHex)), m_inputField);
    rule->setEdge(Qt::BottomEdge);
    m_line = rule;

    m_cancelBtn = createButtonWithText(QStringLiteral("取消"), QColor(NRStockStyle::nrStockHexName(NRStockStyle::kCancelTitleHex)),
                                       NRStockStyle::nrStockColor(NRStockStyle::kWhite),
                                       QColor(NRStockStyle::nrStockHexName(NRStockStyle::kPlainBorderHex)),
                                       &ECNRGoodsModifyInvenPopController::cancelBtnAction);
    m_confirmBtn = createButtonWithText(QStringLiteral("确定"), NRStockStyle::nrStockColor(NRStockStyle::kWhite),
                                        NRStockStyle::nrStockColor(NRStockStyle::kAccent),
                                        NRStockStyle::nrStockColor(NRStockStyle::kAccent),
                                        &ECNRGoodsModifyInvenPopController::confirmBtnAction);

    // Needs both toggles and m_fieldLeftTips, so it comes after they are made. It also sets
    // m_isAddNum, so the card starts out adding.
    chooseDirection(true);
    m_titleLabel->setText(QStringLiteral("当前库存：%1").arg(m_stockNum));
    // layoutCard() returns early while the card is missing, so an earlier resize placed nothing;
    // this call gives the new widgets their first geometry.
    layoutCard();
}

QPushButton *ECNRGoodsModifyInvenPopController::createButtonWithText(const QString &text, const QColor &textColor,
                                                                    const QColor &bgColor, const QColor &borderColor,
                                                                    void (ECNRGoodsModifyInvenPopController::*action)())
{
    auto *button = new QPushButton(text, m_bgView);
    button->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:%3px;font-size:%4px;}")
                              .arg(textColor.name(), bgColor.name())
                              .arg(NRStockStyle::kBottomButtonRadius)
                              .arg(NRStockStyle::kBottomButtonFontPixels));
    QNRoundedBox::apply(button, {double(NRStockStyle::kBottomButtonRadius), QColor(), 0.5, borderColor, false});
    // The member pointer is copied into the lambda and called on this page, which lets one helper
    // serve both cancelBtnAction() and confirmBtnAction().
    connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    return button;
}

// Judges an edit that would replace length characters at location by replacement. True lets it
// through unchanged; false refuses it, though the usable digits may by then have been written into
// the field here.
bool ECNRGoodsModifyInvenPopController::acceptsAmountEdit(qsizetype location, qsizetype length,
                                                          const QString &replacement)
{
    // A pure deletion can break neither the digit rule nor the length limit.
    if (replacement.isEmpty())
        return true;
    const QString text = m_inputField->text();
    // The count of free places and the left() and mid() calls below rely on a range inside the
    // present text.
    if (location < 0 || length < 0 || location + length > text.size())
        return false;
    // The characters being replaced free their places: with 4 digits in the field and 2 of them
    // selected, only 2 count against kAmountMaxDigits.
    const qsizetype room = NRStockStyle::kAmountMaxDigits - (text.size() - length);
    const bool allDigits = std::all_of(replacement.cbegin(), replacement.cend(), nrPopIsDigit);
    if (allDigits && replacement.size() <= room)
        return true;
    // Pasted or composed text with other characters or too many digits: its digits go in at
    // the edited range, as many as there is room for.
    QString digits;
    for (const QChar c : replacement) {
        if (nrPopIsDigit(c))
            digits.append(c);
    }
    // Room is negative when the field already holds more than the limit; nothing is inserted then.
    digits.truncate(qMax<qsizetype>(0, room));
    // Without a usable digit the field is left alone, so pasting letters over a selection does not
    // delete it.
    if (!digits.isEmpty()) {
        // Given enough room, pasting "3a4" between the digits of "12" keeps "34" and gives "1342",
        // with the cursor at 3, just after the inserted digits.
        m_inputField->setText(text.left(location) + digits + text.mid(location + length));
        // Setting the text of a Qt line edit moves the cursor to its end, so it is put back where
        // the insertion ended.
        m_inputField->setCursorPosition(int(location + digits.size()));
    }
    // The digits are already in place; returning true would let the raw replacement in as well.
    return false;
}

void ECNRGoodsModifyInvenPopController::setStockNum(qint64 stockNum)
{
    loadViewIfNeeded();
    // Also the ceiling that signedChange() tests a subtraction against. The typed amount and the
    // chosen direction are left as they are.
    m_stockNum = stockNum;
    m_titleLabel->setText(QStringLiteral("当前库存：%1").arg(stockNum));
}

void ECNRGoodsModifyInvenPopController::show()
{
    ECBasePresentViewController::show();
    // The field takes the focus only if the base's show() has left the page presented.
    if (isPresented())
        m_inputField->setFocus(Qt::OtherFocusReason);
}

void ECNRGoodsModifyInvenPopController::chooseDirection(bool add)
{
    // The flag, both toggles and the word in the field change here together, so the direction on
    // screen is the one signedChange() receives.
    m_isAddNum = add;
    m_addBtn->setStyleSheet(nrPopToggleStyle(add));
    m_subBtn->setStyleSheet(nrPopToggleStyle(!add));
    nrPopToggleBorder(m_addBtn, add);
    nrPopToggleBorder(m_subBtn, !add);
    m_fieldLeftTips->setText(add ? QStringLiteral("增加") : QStringLiteral("减少"));
}

void ECNRGoodsModifyInvenPopController::addActionClick()
{
    chooseDirection(true);
}

void ECNRGoodsModifyInvenPopController::subActionClick()
{
    chooseDirection(false);
}

void ECNRGoodsModifyInvenPopController::cancelBtnAction()
{
    // Leaves without calling invenPopActionCallBack, so the opener gets no change from a cancelled
    // card.
    dismiss();
}

void ECNRGoodsModifyInvenPopController::confirmBtnAction()
{
    // m_answered stops a second click from reporting the change twice, and isPresented() stops a
    // confirmation while the card is not on show.
    if (m_answered || !isPresented())
        return;
    const std::optional<qint64> change = signedChange(m_isAddNum, m_inputField->text(), m_stockNum);
    if (!change) {
        QNSVP::showSVPWithType(NRStockStyle::kRefusedToastType, QStringLiteral("当前没有更多库存"),
                               NRStockStyle::kToastSeconds, true, nullptr);
        // Returns before m_answered is set, so the amount or direction can be corrected and
        // confirmed again.
        return;
    }
    // Set before the callback runs: should the callback process events, another click on the
    // button already finds the card answered.
    m_answered = true;
    // An empty field arrives here as a change of 0 when the stock is not negative. dismiss() still
    // runs on this page afterwards, so the callback must not delete the page outright.
    if (invenPopActionCallBack)
        invenPopActionCallBack(*change);
    dismiss();
}

void ECNRGoodsModifyInvenPopController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    layoutCard();
}

void ECNRGoodsModifyInvenPopController::layoutCard()
{
    // m_bgView stands for all the widgets here, since viewDidLoad() makes them in one go; a resize
    // before that has nothing to place.
    if (!m_bgView)
        return;
    // A page narrower than the two side insets gives a width of 0, not a negative one; the inner
    // widths below are clamped for the same reason.
    const int w = qMax(0, width() - 2 * NRStockStyle::kCardSideInset);
    const int h = NRStockStyle::kCardHeight;
    // y grows downwards, so the subtraction puts the card's centre above the page's.
    const int centreY = height() / 2 - NRStockStyle::kCardAboveCentre;
    m_bgView->setGeometry(NRStockStyle::kCardSideInset, centreY - h / 2, w, h);
    m_titleLabel->setGeometry(NRStockStyle::kMargin, NRStockStyle::kMargin, qMax(0, w - 2 * NRStockStyle::kMargin),
                              NRStockStyle::kMargin);
    // The title starts at kMargin and is kMargin high, so it ends at twice kMargin; the toggles
    // follow kTitleGap below it.
    const int toggleTop = NRStockStyle::kMargin * 2 + NRStockStyle::kTitleGap;
    m_addBtn->setGeometry(NRStockStyle::kMargin, toggleTop, NRStockStyle::kToggleWidth, NRStockStyle::kToggleHeight);
    m_subBtn->setGeometry(NRStockStyle::kMargin + NRStockStyle::kToggleWidth + NRStockStyle::kTitleGap, toggleTop,
                          NRStockStyle::kToggleWidth, NRStockStyle::kToggleHeight);
    const int fieldTop = toggleTop + NRStockStyle::kToggleHeight + NRStockStyle::kMargin;
    const int fieldWidth = qMax(0, w - 2 * NRStockStyle::kCardSideInset);
    m_inputField->setGeometry(NRStockStyle::kCardSideInset, fieldTop, fieldWidth, NRStockStyle::kFieldHeight);
    // In the field's own coordinates, as the area is its child; half the difference in height
    // centres it vertically.
    m_fieldLeftArea->setGeometry(0, (NRStockStyle::kFieldHeight - NRStockStyle::kWordAreaHeight) / 2,
                                 NRStockStyle::kWordAreaWidth, NRStockStyle::kWordAreaHeight);
    m_fieldLeftTips->setGeometry(NRStockStyle::kCardSideInset, 0, NRStockStyle::kWordWidth, NRStockStyle::kWordAreaHeight);
    // Its bottom 10 above the field's: the hairline along the bottom of the pixel row above.
    m_line->setGeometry(NRStockStyle::kCardSideInset, NRStockStyle::kFieldHeight - NRStockStyle::kCardSideInset - 1,
                        qMax(0, fieldWidth - 2 * NRStockStyle::kCardSideInset), 1);
    // Measured up from the card's bottom, while the rows above are measured down from its top: a
    // change of kCardHeight moves the buttons but not the toggles or the field.
    const int buttonTop = h - NRStockStyle::kCardSideInset - NRStockStyle::kBottomButtonHeight;
    const int centre = w / 2;
    // The buttons stay kCentreGap clear of the centre on either side. For an odd w the halved
    // centre rounds down: at 301 it is 150, and the confirm button comes out one pixel wider than
    // this one.
    m_cancelBtn->setGeometry(NRStockStyle::kCardSideInset, buttonTop,
                             qMax(0, centre - NRStockStyle::kCentreGap - NRStockStyle::kCardSideInset),
                             NRStockStyle::kBottomButtonHeight);
    m_confirmBtn->setGeometry(centre + NRStockStyle::kCentreGap, buttonTop,
                              qMax(0, w - NRStockStyle::kCardSideInset - centre - NRStockStyle::kCentreGap),
                              NRStockStyle::kBottomButtonHeight);
}

#include "moc_ECNRGoodsModifyInvenPopController.cpp"
