/*
 * Edits one amount as a direction (raise, reduce or none) plus an unsigned figure behind the
 * currency sign. The setters load the limit and the stored change; typing goes through
 * textFieldChanged, which keeps the new text or puts back m_olrPrice, the last accepted one. When
 * the field loses focus, textFieldDidEndEdit joins direction and figure into a signed string,
 * writes it to the goods or order model and calls the delegate. Limits are compared in whole
 * cents. For an order amount, setIsShowFreeFreight and setViewType have to come before
 * setOrderModel.
 */
#include "ECOrderEditPriceFooterView.h"

#include "ECOrderEditPriceViewModel.h"
#include "ECOrderEditStyle.h"
#include "PZThemeManager.h"
#include "QNMoney.h"
#include "QNSVP.h"

#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {
QColor editPriceColor(const char *id)
{
    return PZThemeManager::tm_colorWithID(QString::fromLatin1(id));
}
} // namespace

ECOrderEditPriceFooterView::ECOrderEditPriceFooterView(const QString &currencySign, QWidget *parent)
    : QWidget(parent)
    , m_currencySign(currencySign)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, editPriceColor(ECOrderEditStyle::kWhite));
    setPalette(background);

    QFont font = this->font();
    font.setPixelSize(ECOrderEditStyle::kInputFontPixels);
    auto makeButton = [this, &font](const QString &title, int tag) {
        auto *button = new QPushButton(title, this);
        button->setFont(font);
        // The field keeps the keyboard while a direction is chosen, as it does on a phone.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, tag] { buttonAction(tag); });
        return button;
    };
    m_minusButtom = makeButton(QStringLiteral("减价"), kMinusTag);
    m_addButton = makeButton(QStringLiteral("加价"), kAddTag);
    m_freeFreightBtn = makeButton(QString(), kFreeTag);
    m_freeFreightBtn->setFlat(true);
    defaultButton(m_minusButtom, false);
    defaultButton(m_addButton, false);

    m_textFiled = new QLineEdit(this);
    m_textFiled->setFont(font);
    m_textFiled->setFrame(false);
    // Left-aligned: a tap on the field lands after the amount, where typing goes on.
    m_textFiled->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textFiled->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so the corrections
    // textFieldChanged writes back do not call it again.
    connect(m_textFiled, &QLineEdit::textEdited, this, [this] { textFieldChanged(); });
    // Return just gives up the focus; the focus-out event caught in eventFilter then does the
    // storing.
    connect(m_textFiled, &QLineEdit::returnPressed, m_textFiled, [this] { m_textFiled->clearFocus(); });

    // Lays out the buttons and the field, so it has to follow their creation.
    setIsShowFreeFreight(false);
    m_textFiled->setText(sign() + QStringLiteral("0.00"));
    setFieldColor();
}

ECOrderEditPriceFooterView::~ECOrderEditPriceFooterView()
{
    // The field loses focus while it is destroyed: no end of editing reaches a delegate then.
    m_textFiled->removeEventFilter(this);
}

ECOrderEditPriceFooterView *ECOrderEditPriceFooterView::xibView(const QString &currencySign, QWidget *parent)
{
    return new ECOrderEditPriceFooterView(currencySign, parent);
}

// The receiver is passed twice, as the interface to call and as a QObject. textFieldDidEndEdit
// needs both: if either is null, the change is not written to the model either.
void ECOrderEditPriceFooterView::setDelegate(ECOrderEditPriceFooterViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
}

void ECOrderEditPriceFooterView::setIsShowFreeFreight(bool show)
{
    // More than a layout switch: at the end of an edit, false sends the change to the goods model
    // and true to the order, where the view type picks freight or tax.
    m_isShowFreeFreight = show;
    m_freeFreightCon = show ? ECOrderEditStyle::kFreeButtonShownWidth : 0;
    m_editPriceRitCon = show ? ECOrderEditStyle::kAmountRightWithFree : ECOrderEditStyle::kAmountRightWithoutFree;
    m_freeFreightBtn->setVisible(show);
    layoutViews();
}

void ECOrderEditPriceFooterView::setViewType(quint64 type)
{
    m_viewType = type;
    if (type == Freight)
        m_freeFreightBtn->setText(QStringLiteral("免运费"));
    else if (type == InvoiceTax)
        m_freeFreightBtn->setText(QStringLiteral("免税费"));
}

void ECOrderEditPriceFooterView::setGoodsModel(const ECOrderGoodsModelPtr &goods)
{
    m_goodsModel = goods;
    if (!goods)
        return;
    // What was paid for the line is the most a reduction may take off.
    m_maxPrice = goods->paymentAmount;
    showStoredValue(goods->scEditPrice());
}

void ECOrderEditPriceFooterView::setOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    if (!order)
        return;
    if (m_viewType == Freight) {
        // The freight of distribution goods cannot be reduced. With 12.00 paid, 5.00 of it
        // unchangeable and a distribution line in the order, a reduction may reach 7.00.
        m_maxPrice = order->deliveryPaymentAmount();
        m_distributionGoodsFrice = order->unchangeDeliveryAmount();
        m_hasDistribution = std::any_of(order->itemList.cbegin(), order->itemList.cend(),
                                        [](const ECOrderGoodsModel &line) { return line.goodsSourceType == 2; });
        showStoredValue(order->scEditFreightPrice());
    } else if (m_viewType == InvoiceTax) {
        m_maxPrice = order->invoiceTexPaymentAmount();
        showStoredValue(order->scEditInvoiceTexAmount());
    }
}

QString ECOrderEditPriceFooterView::sign() const
{
    return m_currencySign;
}

QString ECOrderEditPriceFooterView::removeMoney(const QString &text) const
{
    // The sign is stripped at the start of the text only. A digit typed in front of it leaves the
    // sign inside the amount, which validateMoney then refuses.
    const QString currency = sign();
    if (!currency.isEmpty() && text.startsWith(currency))
        return text.mid(currency.size());
    return text;
}

// A size without direction: the field holds no minus, and m_editPriceType says which way the
// amount counts.
qint64 ECOrderEditPriceFooterView::amountCents() const
{
    return ECOrderEditPriceViewModel::changeOf(removeMoney(m_textFiled->text())).cents();
}

// The largest reduction allowed, for example 1200 - 500 = 700 cents. It goes below zero if the
// unchangeable part exceeds what was paid, so isOutMisMonery clamps it before showing it.
qint64 ECOrderEditPriceFooterView::capCents() const
{
    const qint64 max = QNMoney::fromAmountOrZero(m_maxPrice).cents();
    return m_hasDistribution ? max - QNMoney::fromAmountOrZero(m_distributionGoodsFrice).cents() : max;
}

// Splits a signed stored change into direction and figure, the reverse of textFieldDidEndEdit. A
// stored -3.50 gives -350 cents: the reduce button is selected and the field shows 350 cents
// without a minus.
void ECOrderEditPriceFooterView::showStoredValue(const QString &stored)
{
    const qint64 cents = ECOrderEditPriceViewModel::changeOf(stored).cents();
    m_editPriceType = cents > 0 ? Raise : cents < 0 ? Reduce : NoDirection;
    setSelected(m_addButton, cents > 0);
    setSelected(m_minusButtom, cents < 0);
    m_textFiled->setText(sign() + QNMoney::fromCents(cents < 0 ? -cents : cents).toText());
    m_olrPrice = m_textFiled->text();
    setFieldColor();
    updateFreeButton();
}

void ECOrderEditPriceFooterView::setFieldColor()
{
    // A zero amount looks like a placeholder until the field is being edited.
    const bool strong = amountCents() != 0 || m_textFiled->hasFocus();
    QPalette palette = m_textFiled->palette();
    palette.setColor(QPalette::Text, editPriceColor(strong ? ECOrderEditStyle::kBlack : ECOrderEditStyle::kHint));
    m_textFiled->setPalette(palette);
}

// The three-part arg call fills %1 to %3 together, and the next one fills %4, the lowest marker
// left. Half the button height as radius gives the round ends.
void ECOrderEditPriceFooterView::defaultButton(QPushButton *button, bool isSelect)
{
    using namespace ECOrderEditStyle;
    const QString border = editPriceColor(isSelect ? kAccent : kHint).name();
    const QString fill = editPriceColor(isSelect ? kAccent : kUnselectedFill).name();
    const QString title = editPriceColor(isSelect ? kWhite : kHint).name();
    // A phone's choice chip: round-ended, a hairline outline, the title centred.
    button->setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1;border-radius:%4px;background:%2;color:%3;}")
                              .arg(border, fill, title)
                              .arg(kDirectionButtonHeight / 2));
}

// The buttons are not checkable, so the selection lives in these two flags, which buttonAction
// reads to toggle.
void ECOrderEditPriceFooterView::setSelected(QPushButton *button, bool selected)
{
    if (button == m_addButton)
        m_addSelected = selected;
    else if (button == m_minusButtom)
        m_minusSelected = selected;
    defaultButton(button, selected);
}

void ECOrderEditPriceFooterView::updateFreeButton()
{
    if (!m_isShowFreeFreight)
        return;
    // Once a reduction has reached the cap there is nothing more to waive. With a cap of 700
    // cents, a reduction of 700 disables the button and one of 699 leaves it enabled.
    const bool disabled = m_editPriceType == Reduce && amountCents() >= capCents();
    m_freeFreightBtn->setEnabled(!disabled);
    m_freeFreightBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;}")
                                        .arg(editPriceColor(disabled ? ECOrderEditStyle::kHint
                                                                     : ECOrderEditStyle::kAccent).name()));
}

void ECOrderEditPriceFooterView::toast(const QString &message) const
{
    QNSVP::showSVPWithType(ECOrderEditStyle::kToastType, message, ECOrderEditStyle::kToastSeconds, true, {});
}

void ECOrderEditPriceFooterView::buttonAction(int tag)
{
    // Waiving is a reduction by the whole amount that may go, so it selects the reduce direction
    // and fills in the figure.
    if (tag == kFreeTag) {
        setSelected(m_addButton, false);
        m_editPriceType = Reduce;
        setSelected(m_minusButtom, true);
        const qint64 whole = m_viewType == InvoiceTax && m_orderModel
            ? QNMoney::fromAmountOrZero(m_orderModel->invoiceTexPaymentAmount()).cents()
            : qMax<qint64>(0, QNMoney::fromAmountOrZero(m_maxPrice).cents()
                                  - QNMoney::fromAmountOrZero(m_distributionGoodsFrice).cents());
        m_textFiled->setText(sign() + QNMoney::fromCents(whole).toText());
        m_olrPrice = m_textFiled->text();
        updateFreeButton();
        setFieldColor();
        // The button takes no focus, so no focus-out follows from this press; the end of editing
        // is called directly to store the change and update the total.
        textFieldDidEndEdit();
        return;
    }
    if (tag != kAddTag && tag != kMinusTag)
        return;
    QPushButton *pressed = tag == kAddTag ? m_addButton : m_minusButtom;
    QPushButton *other = tag == kAddTag ? m_minusButtom : m_addButton;
    // At most one direction is selected, and pressing the selected one again clears it.
    setSelected(other, false);
    const bool nowSelected = !(tag == kAddTag ? m_addSelected : m_minusSelected);
    setSelected(pressed, nowSelected);
    setFieldColor();
    // A zero is cut back to the bare sign, so typing starts on an empty amount instead of behind
    // 0.00.
    const auto reduceZeroToSign = [this] {
        if (amountCents() == 0) {
            m_textFiled->setText(sign());
            m_olrPrice = m_textFiled->text();
        }
    };
    if (!nowSelected) {
        // The figure stays in the field, but without a direction it is stored as 0.
        m_editPriceType = NoDirection;
    } else if (tag == kAddTag) {
        m_editPriceType = Raise;
        reduceZeroToSign();
    } else {
        m_editPriceType = Reduce;
        m_textFiled->setFocus(Qt::OtherFocusReason);
        reduceZeroToSign();
        // A figure typed as a raise had no upper limit from the price paid, so it is checked now.
        // A raise of 50.00 on a line paid with 30.00 is cut to 30.00 when turned into a reduction.
        isOutMisMonery();
    }
    // The focus goes to the field even when a direction was cleared, because the choice is stored
    // when the field loses it again.
    m_textFiled->setFocus(Qt::OtherFocusReason);
    updateFreeButton();
}

// Checks and corrects in one go: on true the field and m_olrPrice already hold the largest allowed
// reduction and the user has been told.
bool ECOrderEditPriceFooterView::isOutMisMonery()
{
    const qint64 amount = amountCents();
    const qint64 max = QNMoney::fromAmountOrZero(m_maxPrice).cents();
    const qint64 distribution = QNMoney::fromAmountOrZero(m_distributionGoodsFrice).cents();
    // Whole cents: a reduction of exactly what was paid fits, one cent more does not.
    if (amount > max) {
        toast(QStringLiteral("减价不能超过原价"));
        m_textFiled->setText(sign() + QNMoney::fromCents(qMax<qint64>(0, capCents())).toText());
        m_olrPrice = m_textFiled->text();
        return true;
    }
    // What remains after the reduction must cover the distribution freight. With 1200 paid and 500
    // fixed, 800 leaves 400 and is cut to 700, while 700 leaves exactly 500 and fits.
    if (m_hasDistribution && distribution > max - amount) {
        m_textFiled->setText(sign() + QNMoney::fromCents(qMax<qint64>(0, max - distribution)).toText());
        m_olrPrice = m_textFiled->text();
        toast(QStringLiteral("运费不得低于分销商品的运费"));
        return true;
    }
    return false;
}

bool ECOrderEditPriceFooterView::validateMoney(const QString &text)
{
    // The bare sign is a valid state while typing; the end of editing turns it into 0.00.
    if (text.isEmpty())
        return true;
    // The point counts as a character: 123456.78 has nine and passes, 1234567.89 has ten and is
    // refused.
    if (text.size() >= 10) {
        toast(QStringLiteral("最多输入999999999"));
        return false;
    }
    // Digits with at most one point: no sign, so a raise can never turn into a reduction that
    // skipped the check, and no spaces.
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]*)?$"));
    if (!number.match(text).hasMatch())
        return false;
    // At most two decimals: 1.25 gives 4 - 1 - 1 = 2 and passes, 1.255 gives 3 and is refused. A
    // trailing point, as in 5., passes so that typing can go on.
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point - 1 > 2)
        return false;
    // A reduction over the limit counts as refused, yet m_olrPrice has been set to the capped text
    // by then, so the caller shows the cap and not the previous entry.
    if (m_editPriceType == Reduce)
        return !isOutMisMonery();
    return true;
}

void ECOrderEditPriceFooterView::textFieldChanged()
{
    QString text = m_textFiled->text();
    const QString currency = sign();
    // A text whose sign was deleted gets it back and is then checked like any other entry.
    if (!text.contains(currency)) {
        text = currency + text;
        m_textFiled->setText(text);
    }
    setFieldColor();
    // The text matches the last accepted one, so there is nothing to check again.
    if (text == m_olrPrice) {
        updateFreeButton();
        return;
    }
    // The padding applies to the copy being checked: .5 is tested as 0.5, while the field keeps
    // what was typed.
    QString amount = removeMoney(text);
    if (amount == QLatin1String("0"))
        amount = QStringLiteral("0.");
    else if (amount.startsWith(u'.'))
        amount.prepend(u'0');
    if (validateMoney(amount))
        m_olrPrice = text;
    // Written only when it differs, because setText moves the cursor to the end and would disturb
    // typing in the middle of the amount.
    if (m_textFiled->text() != m_olrPrice)
        m_textFiled->setText(m_olrPrice);
    setFieldColor();
    updateFreeButton();
}

void ECOrderEditPriceFooterView::textFieldWillEdit()
{
    setFieldColor();
    // Clears a zero down to the sign when editing starts, and keeps m_olrPrice in step so that a
    // refused first key returns to this state.
    if (amountCents() == 0) {
        m_textFiled->setText(sign());
        m_olrPrice = m_textFiled->text();
    }
    setFieldColor();
}

void ECOrderEditPriceFooterView::textFieldDidEndEdit()
{
    QString value = removeMoney(m_textFiled->text());
    if (ECOrderEditPriceViewModel::changeOf(value).cents() == 0) {
        m_textFiled->setText(sign() + QStringLiteral("0.00"));
        m_olrPrice = m_textFiled->text();
        setFieldColor();
    }
    if (!m_delegate || !m_delegateObject)
        return;
    // The direction becomes the sign of the stored string: 3.50 is stored as -3.50 for a reduction
    // and 3.50 for a raise, and without a direction 0 is stored.
    if (m_editPriceType == Reduce)
        value.prepend(u'-');
    else if (m_editPriceType == NoDirection)
        value = QStringLiteral("0");
    if (!m_isShowFreeFreight) {
        if (m_goodsModel)
            m_goodsModel->setScEditPrice(value);
    } else if (m_viewType == Freight) {
        if (m_orderModel)
            m_orderModel->setScEditFreightPrice(value);
    } else if (m_viewType == InvoiceTax) {
        if (m_orderModel)
            m_orderModel->setScEditInvoiceTexAmount(value);
    }
    // Comes after the model is written, since the receiver computes the new total from the stored
    // changes.
    m_delegate->orderEditPriceFooterView(this);
}

bool ECOrderEditPriceFooterView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textFiled) {
        if (event->type() == QEvent::FocusIn)
            textFieldWillEdit();
        else if (event->type() == QEvent::FocusOut)
            textFieldDidEndEdit();
    }
    // The event is passed on after the hook, so the field still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}

void ECOrderEditPriceFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

// Runs on each resize and also from setIsShowFreeFreight, which changes the right-hand widths
// without a resize.
void ECOrderEditPriceFooterView::layoutViews()
{
    using namespace ECOrderEditStyle;
    const int y = (height() - kDirectionButtonHeight) / 2;
    m_minusButtom->setGeometry(kInputMargin, y, kDirectionButtonWidth, kDirectionButtonHeight);
    const int addX = kInputMargin + kDirectionButtonWidth + kDirectionButtonGap;
    m_addButton->setGeometry(addX, y, kDirectionButtonWidth, kDirectionButtonHeight);
    const int fieldX = addX + kDirectionButtonWidth + kDirectionButtonGap;
    // The field takes the width left between the buttons and the right margin, and 0 when the view
    // is too narrow, so it gets no negative width.
    m_textFiled->setGeometry(fieldX, y, qMax(0, width() - m_editPriceRitCon - fieldX), kDirectionButtonHeight);
    m_freeFreightBtn->setGeometry(width() - m_freeFreightCon - (m_freeFreightCon > 0 ? 5 : 0), y, m_freeFreightCon,
                                  kDirectionButtonHeight);
}

#include "moc_ECOrderEditPriceFooterView.cpp"
