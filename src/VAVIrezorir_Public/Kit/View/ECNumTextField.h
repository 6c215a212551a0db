#pragma once
// A number field that tells its delegate of every backspace (also in an empty field, where the
// field itself changes nothing), and answers its caret as 1 point wide and as tall as a text line
// less 2. GUI thread; owned by its parent.

#include <QLineEdit>
#include <QPointer>

// Hears the backspaces of an ECNumTextField.
class KeyInputTextFieldDelegate
{
public:
    virtual ~KeyInputTextFieldDelegate() = default;
    virtual void deleteBackward() {}
};

class ECNumTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit ECNumTextField(QWidget *parent = nullptr);

    // Not owned: it must outlive the field or be unset.
    KeyInputTextFieldDelegate *keyInputTextFielddelegate = nullptr;

    // The field's own backspace, then the delegate.
    void deleteBackward();
    // The caret at a text position (0 .. length), in field coordinates.
    QRect caretRectForPosition(int position) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
