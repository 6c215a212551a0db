/*
 * Catches key presses and input-method commits before QLineEdit acts on them, works out the range
 * they would replace and puts it to the shouldChange callback. An allowed event goes on to the
 * base class unchanged, so the edit itself stays QLineEdit's work. Text set from code, such as
 * setText or clear, does not pass this way. Two further signals report focus gained and lost.
 */
#include "ECEditGateTextField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

ECEditGateTextField::ECEditGateTextField(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

bool ECEditGateTextField::allows(qsizetype location, qsizetype length, const QString &replacement) const
{
    return !shouldChange || shouldChange(location, length, replacement);
}

void ECEditGateTextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit editingBegan();
}

void ECEditGateTextField::focusOutEvent(QFocusEvent *event)
{
    // The base class handles the focus change before the signal goes out. Unlike QLineEdit's
    // editingFinished, this signal follows the loss of focus, so Return alone does not send it.
    QLineEdit::focusOutEvent(event);
    emit editingEnded();
}

void ECEditGateTextField::keyPressEvent(QKeyEvent *event)
{
    // selectionStart() is -1 without a selection, so the caret stands in with length 0.
    const bool selected = hasSelectedText();
    const qsizetype selStart = selected ? selectionStart() : cursorPosition();
    const qsizetype selLength = selected ? selectedText().size() : 0;
    if (event == QKeySequence::Paste) {
        const QString pasted = QApplication::clipboard()->text();
        if (!pasted.isEmpty() && !allows(selStart, selLength, pasted)) {
            // Accepting a refused key keeps it from travelling on to the parent widget.
            event->accept();
            return;
        }
    } else if (event == QKeySequence::Cut) {
        if (selected && !allows(selStart, selLength, QString())) {
            event->accept();
            return;
        }
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        qsizetype location = selStart;
        qsizetype length = selLength;
        if (!selected) {
            const bool back = event->key() == Qt::Key_Backspace;
            // Backspace at the start or Delete at the end removes nothing, so the owner is not
            // asked.
            if (back ? selStart == 0 : selStart >= text().size()) {
                QLineEdit::keyPressEvent(event);
                return;
            }
            // With "12.5" and the caret at 2, Backspace asks about location 1 and Delete about
            // location 2.
            location = back ? selStart - 1 : selStart;
            length = 1;
        }
        if (!allows(location, length, QString())) {
            event->accept();
            return;
        }
    } else {
        const QString typed = event->text();
        // Return carries a control character as its text, so it is not printable and passes
        // unasked, which keeps returnPressed working. Ctrl and Meta shortcuts pass too.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                               && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (printable && !allows(selStart, selLength, typed)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ECEditGateTextField::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        const bool selected = hasSelectedText();
        const qsizetype start = selected ? selectionStart() : cursorPosition();
        const qsizetype length = selected ? selectedText().size() : 0;
        if (!allows(start, length, committed)) {
            // The base class still needs the event to keep its composition state current, so it
            // gets a copy with the preedit text and attributes but no commit string.
            QInputMethodEvent stripped(event->preeditString(), event->attributes());
            QLineEdit::inputMethodEvent(&stripped);
            return;
        }
    }
    QLineEdit::inputMethodEvent(event);
}

#include "moc_ECEditGateTextField.cpp"
