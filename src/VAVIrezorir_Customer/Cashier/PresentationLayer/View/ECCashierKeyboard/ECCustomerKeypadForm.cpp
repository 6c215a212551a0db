/*
 * Builds the label, figure field, submit button and keypad that a page with a cashier figure puts
 * together, and styles them from ECCustomerKeypadStyle. The make functions return plain widgets
 * parented to the caller's widget, and the page does the placing. attachKeypad ties the parts
 * together: it creates the keypad for an existing field and turns its two callbacks into the
 * page's own "confirmed" and "emptied" actions. Nothing is kept here between calls.
 */
#include "ECCustomerKeypadForm.h"

#include "ECCustomerKeypadStyle.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>

namespace {
// The keypad is laid out for a phone-wide strip, never wider.
int keypadFormScreenWidth()
{
    // A 320 wide screen gives 320 and a 1080 wide one gives 375; with no primary screen the width
    // falls back to 375.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qMin(screen->geometry().width(), 375) : 375;
}
} // namespace

namespace ECCustomerKeypadForm {
QLabel *makeLabel(QWidget *parent, const QString &text, const char *objectName, double size, const char *colourHex)
{
    auto *made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(objectName));
    made->setFont(ECCustomerKeypadStyle::systemFont(size));
    ECCustomerKeypadStyle::setTextColor(made, ECCustomerKeypadStyle::hex(colourHex));
    return made;
}

QLineEdit *makeField(QWidget *parent, const QString &placeholder)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("inputTF"));
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return field;
}

void restylePlaceholder(QLineEdit *field, bool bold)
{
    // Starts from the field's current palette so that its other colour roles survive.
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kPlaceholderHex));
    field->setPalette(palette);
    field->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kPlaceholderFontSize, bold));
}

QPushButton *makeCommitButton(QWidget *parent, std::function<void()> onClick)
{
    auto *button = new QPushButton(QStringLiteral("确定"), parent);
    button->setObjectName(QStringLiteral("commitBtn"));
    // Without focus of its own, a click here leaves the focus in the field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(ECCustomerKeypadStyle::systemFont(16));
    // With `parent` as the context object, the connection ends when the parent is destroyed. The
    // check inside matters because calling an empty std::function throws.
    QObject::connect(button, &QPushButton::clicked, parent, [onClick = std::move(onClick)] {
        if (onClick)
            onClick();
    });
    return button;
}

void setCommitButtonEnabled(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    // The app's filled button: its own rounded fill, never the platform's grey bevel.
    const QColor fill = ECCustomerKeypadStyle::hex(enabled ? ECCustomerKeypadStyle::kCommitEnabledHex : ECCustomerKeypadStyle::kCommitDisabledHex);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:4px;background:%1;color:white;}").arg(fill.name()));
}

ECCashierKeyboard *attachKeypad(QWidget *owner, QLineEdit *field, std::function<void()> onReturn, std::function<void()> onCleared)
{
    const int width = keypadFormScreenWidth();
    // The height follows from the width in whole numbers: 375 * 84 / 94 gives 335.
    ECCashierKeyboard *keyboard = ECCashierKeyboard::keyboardWithTextField(field, QRect(0, 0, width, ECCustomerKeypadStyle::keypadHeight(width)));
    keyboard->setReturnWord(QStringLiteral("确认"));
    QPointer<QWidget> self(owner);
    QPointer<QLineEdit> guardedField(field);
    keyboard->returnBlock = [self, guardedField, onReturn = std::move(onReturn)](QAbstractButton *, const QString &) {
        if (!self || !guardedField)
            return;
        // Must come before `onReturn`, so the page's action runs once the field has given up the
        // focus.
        guardedField->clearFocus();
        if (onReturn)
            onReturn();
    };
    keyboard->changeTextBlock = [self, guardedField, onCleared = std::move(onCleared)](const QString &text) {
        // Only the change to an empty text is passed on, so typing 1 then 2 runs nothing here.
        if (self && guardedField && text.isEmpty() && onCleared)
            onCleared();
    };
    return keyboard;
}
} // namespace ECCustomerKeypadForm
