#pragma once
// The cashier keypad: an on-screen numeric keypad that stands in for the system keyboard of one
// text field. It edits the field's text itself on every key and tells its host about each change
// (`changeTextBlock`) and about the confirm key (`returnBlock`).
//
// Keys, four columns by four rows: 1 2 3 删除 / 4 5 6 清空 / 7 8 9 收款 / blank 0 . (the confirm
// key, titled by `setReturnWord`, spans the last two rows). Two modes:
//   - decimal (after creation; the point key titled "."): a lone leading zero is replaced by the
//     next digit, a second point is ignored, a third decimal digit is dropped, and the confirm key
//     (always enabled) first writes the text with exactly two decimals (12 -> 12.00, 12. -> 12.00,
//     12.5 -> 12.50). The same normalisation runs whenever any text field of the app ends editing.
//   - whole numbers (`setHasDotWord("")`): digits are appended as typed (0 then 5 gives 05), the
//     point key is blank and disabled for good, and the confirm key is enabled only while the
//     field holds text.
// Every digit, point, delete and clear key plays the keyboard click; a one-second press on
// "删除" clears the field. After each key the field reports an edit (`textEdited`), so the
// host's observers of typed edits see keypad changes too. The keypad sets no limit of its own:
// a host's validator on the field applies to what the keypad writes.
//
// As the field's input view it is laid over the bottom of the field's window while the field
// has the focus, and hidden when the field loses it. The field owns it: the keypad goes with
// the field. GUI thread.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class ECCashierButton;
class QAbstractButton;
class QLineEdit;
class QTimer;

class ECCashierKeyboard : public QWidget
{
    Q_OBJECT
public:
    using ChangeTextBlock = std::function<void(const QString &text)>;
    using ReturnBlock = std::function<void(QAbstractButton *returnBtn, const QString &text)>;

    explicit ECCashierKeyboard(const QRect &frame, QWidget *parent = nullptr);
    ~ECCashierKeyboard() override;

    // A keypad of `frame`'s size as the input view of `textField`.
    static ECCashierKeyboard *keyboardWithTextField(QLineEdit *textField, const QRect &frame);
    // The keypad that is the input view of `textField`, or null.
    static ECCashierKeyboard *inputViewOf(const QLineEdit *textField);

    QLineEdit *textField() const { return m_textField; }
    ECCashierButton *returnBtn() const { return m_returnBtn; }
    ECCashierButton *hasDotBtn() const { return m_hasDotBtn; }
    ECCashierButton *deleteBtn() const { return m_deleteBtn; }
    ECCashierButton *clearBtn() const { return m_clearBtn; }
    // The digit key of `digit` (0 to 9), or null.
    ECCashierButton *digitBtn(int digit) const;
    // Every key in the order of the layout (15 keys).
    QList<ECCashierButton *> keys() const { return m_keys; }

    QString hasDotWord() const { return m_hasDotWord; }
    void setHasDotWord(const QString &hasDotWord);
    QString returnWord() const;
    void setReturnWord(const QString &returnWord);
    bool isDecimalMode() const { return !m_hasDotWord.isEmpty(); }

    ChangeTextBlock changeTextBlock;
    ReturnBlock returnBlock;

    // The key actions, as the keys call them.
    void numberDidClick(QAbstractButton *key);
    void deleteDidClick(QAbstractButton *key);
    void clearAll();
    void returnAction(QAbstractButton *key);
    void updateReturnBtnStatus();
    // Writes the field's text with exactly two decimals (an empty text stays empty).
    void formatterNumber();
    // A text field of the app ended editing: the decimal mode normalises its own field.
    void endEditing();

    // The two-decimal form of `text` as formatterNumber() writes it.
    static QString normalisedAmount(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUI();
    void layoutKeys();
    void setReturnEnabled(bool enabled);
    void setText(const QString &text);
    void showOverField();

    QPointer<QLineEdit> m_textField;
    QPointer<QWidget> m_window;
    QList<ECCashierButton *> m_keys;
    ECCashierButton *m_returnBtn = nullptr;
    ECCashierButton *m_hasDotBtn = nullptr;
    ECCashierButton *m_deleteBtn = nullptr;
    ECCashierButton *m_clearBtn = nullptr;
    QWidget *m_separators = nullptr;
    QTimer *m_longPressTimer = nullptr;
    bool m_longPressed = false;
    QString m_hasDotWord;
};
