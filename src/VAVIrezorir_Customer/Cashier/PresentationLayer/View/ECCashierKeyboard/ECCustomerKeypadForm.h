#pragma once
// The pieces the pages that take a figure on the cashier keypad build alike (points change,
// consumption, recharge): their labels, the figure field and its placeholder look, the submit
// button and its enabled look, and the keypad hooked to the field. Each page keeps its own
// layout and what its keys do. GUI thread; every widget made here is a child of the given parent.

#include "ECCashierKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace ECCustomerKeypadForm {
// A label in the system face of `size` pixels, coloured `colourHex`.
QLabel *makeLabel(QWidget *parent, const QString &text, const char *objectName, double size, const char *colourHex);
// The frameless figure field, its text set at the bottom left.
QLineEdit *makeField(QWidget *parent, const QString &placeholder);
// The placeholder's colour and the field's face (bold when asked).
void restylePlaceholder(QLineEdit *field, bool bold = false);
// The submit button; `onClick` runs on every click.
QPushButton *makeCommitButton(QWidget *parent, std::function<void()> onClick);
void setCommitButtonEnabled(QPushButton *button, bool enabled);
// The keypad under `field`, sized for the screen, its confirm key titled "确认". The confirm key
// takes the focus off the field, then runs `onReturn` (if any); a cleared field runs `onCleared`.
// Neither runs once `owner` or the field is gone.
ECCashierKeyboard *attachKeypad(QWidget *owner, QLineEdit *field, std::function<void()> onReturn, std::function<void()> onCleared);
} // namespace ECCustomerKeypadForm
