#include "ECNumTextField.h"

#include <QFontMetrics>
#include <QKeyEvent>

ECNumTextField::ECNumTextField(QWidget *parent) : QLineEdit(parent) {}

void ECNumTextField::deleteBackward()
{
    backspace();
    if (keyInputTextFielddelegate)
        keyInputTextFielddelegate->deleteBackward();
}

QRect ECNumTextField::caretRectForPosition(int position) const
{
    const QRect current = cursorRect();
    const QFontMetrics metrics(font());
    const QString shown = displayText();
    const int clamped = qBound(0, position, int(shown.size()));
    const int shift = metrics.horizontalAdvance(shown.left(clamped))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int height = metrics.lineSpacing() - 2;
    const int x = current.center().x() + shift;
    return QRect(x, current.center().y() - height / 2, 1, height);
}

void ECNumTextField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        QLineEdit::keyPressEvent(event);
        if (keyInputTextFielddelegate)
            keyInputTextFielddelegate->deleteBackward();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

#include "moc_ECNumTextField.cpp"
