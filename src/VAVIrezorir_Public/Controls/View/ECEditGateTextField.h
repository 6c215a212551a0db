#pragma once
// A one-line field that asks its owner before every user edit, with the range the edit
// replaces (the selection, else the caret; a backspace or delete covers the character it
// removes) and the typed, pasted or composed text (empty for a deletion). A refused edit
// leaves the text as it was. Edits that bypass the question (context menu, drops) are off.
// GUI thread; owned by its control.

#include <QLineEdit>

#include <functional>

class ECEditGateTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ECEditGateTextField(QWidget *parent = nullptr);

    // Answers whether the edit may happen; absent: every edit may.
    std::function<bool(qsizetype location, qsizetype length, const QString &replacement)> shouldChange;

signals:
    void editingBegan();
    void editingEnded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool allows(qsizetype location, qsizetype length, const QString &replacement) const;
};
