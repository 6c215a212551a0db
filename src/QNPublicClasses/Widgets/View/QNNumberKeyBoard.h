#pragma once
// An on-screen numeric keypad as wide as the screen: ten digit keys, a bottom-left key (decimal
// point in the decimal variant, blank in the integer variant) and a delete key that repeats
// while held. It edits no text: each key is handed to a callback and the owner applies it to
// its own field with its own rules. Every key plays the keyboard click, started off the GUI
// thread. Keys are told apart by tag: 999 the bottom-left key, 1000-1009 the digits. A child of
// the page that shows it; GUI thread.

#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <functional>

class QNNumberKeyButton;

class QNNumberKeyBoard : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLeftBottomTag = 999;
    static constexpr int kFirstDigitTag = 1000;
    static constexpr int kIgnoredTag = 1010;

    explicit QNNumberKeyBoard(QWidget *parent = nullptr);
    ~QNNumberKeyBoard() override;

    // A keyboard as wide as the main screen and 260/375 of that high, with the callbacks set
    // and then the type.
    static QNNumberKeyBoard *loadKeyboardWithType(qint64 type, std::function<void(const QString &)> integerNumberClickedEvent,
                                                  std::function<void(const QString &)> leftBottomBtnClickedEvent,
                                                  std::function<void(const QVariant &)> rightBottomBtnClickedEvent,
                                                  QWidget *parent = nullptr);

    qint64 keyboardType() const { return m_keyboardType; }
    // 0 plain (the bottom-left key as built), 1 integer (no title, disabled), 2 decimal ("·").
    void setKeyboardType(qint64 type);

    std::function<void(const QString &)> integerNumberBlock;
    std::function<void(const QString &)> leftBottomBlock;
    // Called with a null value.
    std::function<void(const QVariant &)> rightBottomBlock;

    QPushButton *leftBottomButton() const { return m_leftBottomButton; }
    QNNumberKeyButton *rightBottomButton() const { return m_rightBottomButton; }
    // The key with that tag, or null.
    QPushButton *keyWithTag(int tag) const;

    void keyboardNumberBtnOnClickedEvent(QPushButton *key);
    static void playClick();

private:
    void build();
    void awakeFromNib();

    qint64 m_keyboardType = 0;
    QPushButton *m_leftBottomButton = nullptr;
    QNNumberKeyButton *m_rightBottomButton = nullptr;
};
