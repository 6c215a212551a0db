/*
 * Shows a customer's name, member type and guide above an amount field that is fed by a cashier
 * keyboard. The constructor builds the labels with their starting texts, then the field, then the
 * keyboard bound to that field, so the field must exist first. The keyboard reports back through
 * two blocks: the return key drops the field's focus, and a change to empty text restores the
 * placeholder's style. Positions are set on resize alone.
 */
#include "ECCustomerConsumptionContentView.h"

#include "ECCustomerKeypadStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {
// The width is capped at 375: a 320-wide screen gives 320, a 1920-wide one gives 375, and so does
// a missing screen.
int consumptionScreenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qMin(screen->geometry().width(), 375) : 375;
}
} // namespace

ECCustomerConsumptionContentView::ECCustomerConsumptionContentView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerKeypadStyle::setBackground(this, Qt::white);
    auto label = [this](const QString &text, const char *name, double size, const char *colour) {
        auto *made = new QLabel(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ECCustomerKeypadStyle::systemFont(size));
        ECCustomerKeypadStyle::setTextColor(made, ECCustomerKeypadStyle::hex(colour));
        return made;
    };
    m_nameLabel = label(QStringLiteral("客户姓名"), "nameLabel", 17, ECCustomerKeypadStyle::kTitleHex);
    m_memberTypeLabel = label(QStringLiteral("普通会员"), "memberTypeLabel", 12, ECCustomerKeypadStyle::kBadgeTextHex);
    m_amountLabel = label(QStringLiteral("消费金额"), "amountLabel", 14, ECCustomerKeypadStyle::kSubTitleHex);
    m_guideLabel = label(QStringLiteral("导购：--"), "guideLabel", 13, ECCustomerKeypadStyle::kSubTitleHex);
    m_inputTF = new QLineEdit(this);
    m_inputTF->setObjectName(QStringLiteral("inputTF"));
    m_inputTF->setFrame(false);
    m_inputTF->setPlaceholderText(QStringLiteral("请输入消费金额"));
    m_inputTF->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    restylePlaceholder();
    const int width = consumptionScreenWidth();
    // The keypad's height is worked out from the same capped width, so the two must be changed
    // together.
    m_keyboard = ECCashierKeyboard::keyboardWithTextField(m_inputTF, QRect(0, 0, width, ECCustomerKeypadStyle::keypadHeight(width)));
    m_keyboard->setReturnWord(QStringLiteral("确认"));
    // The blocks belong to the keyboard, so they hold guarded pointers: a call that comes after
    // the field or this view is gone does nothing.
    QPointer<QLineEdit> field(m_inputTF);
    m_keyboard->returnBlock = [field](QAbstractButton *, const QString &) {
        if (field)
            field->clearFocus();
    };
    QPointer<ECCustomerConsumptionContentView> self(this);
    m_keyboard->changeTextBlock = [self](const QString &text) {
        if (self && text.isEmpty())
            self->restylePlaceholder();
    };
    // If the view is not visible yet, Qt remembers this request and gives the field focus when it
    // is shown.
    m_inputTF->setFocus();
}

// The palette role touches the placeholder alone, but the font is the whole field's, so typed text
// takes it too.
void ECCustomerConsumptionContentView::restylePlaceholder()
{
    QPalette palette = m_inputTF->palette();
    palette.setColor(QPalette::PlaceholderText, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kPlaceholderHex));
    m_inputTF->setPalette(palette);
    m_inputTF->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kPlaceholderFontSize));
}

void ECCustomerConsumptionContentView::clearText()
{
    m_inputTF->clear();
    // Restyled directly, so that the result does not depend on the keyboard reporting this change.
    restylePlaceholder();
}

void ECCustomerConsumptionContentView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECCustomerKeypadStyle::kSideMargin;
    const int inner = width() - 2 * side;
    m_nameLabel->setGeometry(side, 20, inner / 2, 24);
    // The 20-high member label starts 2 lower than the 24-high name, so both are centred on y 32.
    m_memberTypeLabel->setGeometry(side + inner / 2, 22, inner / 2, 20);
    m_guideLabel->setGeometry(side, 52, inner, 20);
    m_amountLabel->setGeometry(side, 120, inner, 20);
    m_inputTF->setGeometry(side, 150, inner, 60);
}
