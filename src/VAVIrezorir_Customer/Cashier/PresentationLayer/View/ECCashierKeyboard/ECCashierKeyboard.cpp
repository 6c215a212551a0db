#include "ECCashierKeyboard.h"

#include "ECCashierButton.h"
#include "ECCustomerKeypadStyle.h"
#include "QNNumberKeyBoard.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {
const char *const kCashierInputViewProperty = "ecCashierInputView";
constexpr int kCashierColumns = 4;
constexpr int kCashierRows = 4;
constexpr int kCashierReturnIndex = 11;
constexpr int kCashierBlankIndex = 12;
constexpr int kCashierDotIndex = 14;
constexpr int kCashierDeleteIndex = 3;
constexpr int kCashierClearIndex = 7;
constexpr int kCashierLongPressMs = 1000;

QStringList cashierTitles()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("删除"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("清空"),
            QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("收款"),
            QString(),           QStringLiteral("0"), QStringLiteral(".")};
}

QColor cashierReturnColor(bool enabled)
{
    QColor color = ECCustomerKeypadStyle::theme(ECCustomerKeypadStyle::kMainOneId);
    if (!enabled)
        color.setAlphaF(float(ECCustomerKeypadStyle::kDisabledReturnAlpha));
    return color;
}

// The hair lines between the keys, over them; takes no touches.
class ECCashierSeparators : public QWidget
{
public:
    explicit ECCashierSeparators(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor line = ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kSeparatorHex);
        const double keyWidth = width() / double(kCashierColumns);
        const double keyHeight = height() / double(kCashierRows);
        const double thick = ECCustomerKeypadStyle::kSeparatorWidth;
        for (int row = 0; row < kCashierRows; ++row) {
            // The confirm key covers the last column of the last row.
            const double length = row == kCashierRows - 1 ? keyWidth * (kCashierColumns - 1) : width();
            painter.fillRect(QRectF(0, row * keyHeight, length, thick), line);
        }
        for (int column = 1; column < kCashierColumns; ++column)
            painter.fillRect(QRectF(column * keyWidth, 0, thick, height()), line);
    }
};
} // namespace

ECCashierKeyboard::ECCashierKeyboard(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    setupUI();
    // Any field of the app that ends editing asks for the normalisation, not only this one's.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (qobject_cast<QLineEdit *>(old))
            endEditing();
    });
}

ECCashierKeyboard::~ECCashierKeyboard() = default;

ECCashierKeyboard *ECCashierKeyboard::keyboardWithTextField(QLineEdit *textField, const QRect &frame)
{
    auto *keyboard = new ECCashierKeyboard(frame);
    keyboard->hide();
    keyboard->m_textField = textField;
    if (textField) {
        textField->setProperty(kCashierInputViewProperty, QVariant::fromValue<QObject *>(keyboard));
        textField->installEventFilter(keyboard);
        // The field owns its input view, wherever the keypad is shown.
        connect(textField, &QObject::destroyed, keyboard, [keyboard] { delete keyboard; });
        if (textField->hasFocus())
            keyboard->showOverField();
    }
    return keyboard;
}

ECCashierKeyboard *ECCashierKeyboard::inputViewOf(const QLineEdit *textField)
{
    if (!textField)
        return nullptr;
    return qobject_cast<ECCashierKeyboard *>(textField->property(kCashierInputViewProperty).value<QObject *>());
}

void ECCashierKeyboard::setupUI()
{
    ECCustomerKeypadStyle::setBackground(this, ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kKeyBackgroundHex));
    const QStringList titles = cashierTitles();
    for (int i = 0; i < titles.size(); ++i) {
        auto *key = new ECCashierButton(this);
        key->setText(titles.at(i));
        key->setObjectName(QStringLiteral("cashierKey%1").arg(i));
        key->setBackgroundColor(ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kKeyBackgroundHex));
        key->setTitleColor(ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kKeyTitleHex));
        m_keys.append(key);
        if (i == kCashierDeleteIndex || i == kCashierClearIndex) {
            key->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kActionFontSize));
            key->setTitleColor(ECCustomerKeypadStyle::hex(ECCustomerKeypadStyle::kActionTitleHex));
            connect(key, &QPushButton::pressed, this, [] { QNNumberKeyBoard::playClick(); });
        }
        if (i == kCashierDeleteIndex) {
            m_deleteBtn = key;
            m_longPressTimer = new QTimer(this);
            m_longPressTimer->setSingleShot(true);
            m_longPressTimer->setInterval(kCashierLongPressMs);
            connect(m_longPressTimer, &QTimer::timeout, this, [this] {
                // A held key clears the field; its release then deletes nothing more.
                m_longPressed = true;
                clearAll();
            });
            connect(key, &QPushButton::pressed, this, [this] {
                m_longPressed = false;
                m_longPressTimer->start();
            });
            connect(key, &QPushButton::released, m_longPressTimer, &QTimer::stop);
            connect(key, &QPushButton::clicked, this, [this, key] {
                if (m_longPressed)
                    m_longPressed = false;
                else
                    deleteDidClick(key);
            });
        } else if (i == kCashierClearIndex) {
            m_clearBtn = key;
            connect(key, &QPushButton::clicked, this, [this] { clearAll(); });
        } else if (i == kCashierReturnIndex) {
            m_returnBtn = key;
            key->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kActionFontSize));
            key->setTitleColor(Qt::white);
            setReturnEnabled(false);
            connect(key, &QPushButton::clicked, this, [this, key] { returnAction(key); });
        } else if (i == kCashierBlankIndex) {
            key->setAttribute(Qt::WA_TransparentForMouseEvents);
        } else {
            key->setFont(ECCustomerKeypadStyle::systemFont(ECCustomerKeypadStyle::kDigitFontSize, true));
            connect(key, &QPushButton::pressed, this, [] { QNNumberKeyBoard::playClick(); });
            connect(key, &QPushButton::clicked, this, [this, key] { numberDidClick(key); });
            if (i == kCashierDotIndex) {
                m_hasDotBtn = key;
                setHasDotWord(QStringLiteral("."));
            }
        }
    }
    m_separators = new ECCashierSeparators(this);
    layoutKeys();
}

void ECCashierKeyboard::layoutKeys()
{
    const double keyWidth = width() / double(kCashierColumns);
    const double keyHeight = height() / double(kCashierRows);
    auto edge = [](double value) { return int(std::lround(value)); };
    for (int i = 0; i < m_keys.size(); ++i) {
        const int column = i % kCashierColumns;
        const int row = i / kCashierColumns;
        const int rows = i == kCashierReturnIndex ? 2 : 1;
        const int x = edge(column * keyWidth);
        const int y = edge(row * keyHeight);
        m_keys.at(i)->setGeometry(x, y, edge((column + 1) * keyWidth) - x, edge((row + rows) * keyHeight) - y);
    }
    if (m_separators) {
        m_separators->setGeometry(rect());
        m_separators->raise();
    }
}

void ECCashierKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutKeys();
}

ECCashierButton *ECCashierKeyboard::digitBtn(int digit) const
{
    if (digit < 0 || digit > 9)
        return nullptr;
    const QString title = QString::number(digit);
    for (ECCashierButton *key : m_keys) {
        if (key != m_hasDotBtn && key->text() == title)
            return key;
    }
    return nullptr;
}

void ECCashierKeyboard::setReturnEnabled(bool enabled)
{
    m_returnBtn->setEnabled(enabled);
    m_returnBtn->setBackgroundColor(cashierReturnColor(enabled));
}

void ECCashierKeyboard::setHasDotWord(const QString &hasDotWord)
{
    m_hasDotWord = hasDotWord;
    if (!m_hasDotBtn)
        return;
    m_hasDotBtn->setText(hasDotWord);
    if (hasDotWord.isEmpty()) {
        // Whole numbers: the point key is gone for good, the confirm key follows the text.
        m_hasDotBtn->setEnabled(false);
        setReturnEnabled(false);
    } else {
        setReturnEnabled(true);
    }
}

QString ECCashierKeyboard::returnWord() const { return m_returnBtn->text(); }

void ECCashierKeyboard::setReturnWord(const QString &returnWord) { m_returnBtn->setText(returnWord); }

void ECCashierKeyboard::setText(const QString &text)
{
    if (m_textField)
        m_textField->setText(text);
}

void ECCashierKeyboard::numberDidClick(QAbstractButton *key)
{
    if (!m_textField || !key)
        return;
    const QString t = key->text();
    QString s = m_textField->text();
    if (isDecimalMode()) {
        const QString point = QStringLiteral(".");
        if (t == point) {
            if (s.isEmpty())
                s = QStringLiteral("0.");
            else if (!s.contains(point))
                s += point;
        } else if (!s.isEmpty() && s.startsWith(QLatin1Char('0')) && !s.contains(point)) {
            // A lone leading zero gives way to the next digit.
            s = t;
        } else {
            s += t;
            const qsizetype dot = s.indexOf(point);
            // At most two decimals: a third one is dropped.
            if (dot >= 0 && s.size() - dot > 3)
                s = s.left(dot + 3);
        }
    } else {
        s += t;
    }
    setText(s);
    if (changeTextBlock)
        changeTextBlock(m_textField ? m_textField->text() : s);
    updateReturnBtnStatus();
}

void ECCashierKeyboard::deleteDidClick(QAbstractButton *)
{
    if (!m_textField)
        return;
    QString s = m_textField->text();
    if (!s.isEmpty()) {
        s.chop(1);
        setText(s);
    }
    if (changeTextBlock)
        changeTextBlock(m_textField ? m_textField->text() : s);
    updateReturnBtnStatus();
}

void ECCashierKeyboard::clearAll()
{
    setText(QString());
    if (changeTextBlock)
        changeTextBlock(QString());
    updateReturnBtnStatus();
}

void ECCashierKeyboard::updateReturnBtnStatus()
{
    if (!m_textField)
        return;
    const QString s = m_textField->text();
    // The keypad's change counts as an edit of the field for its observers.
    emit m_textField->textEdited(s);
    if (isDecimalMode() || !m_textField)
        return;
    setReturnEnabled(!s.isEmpty());
}

void ECCashierKeyboard::returnAction(QAbstractButton *key)
{
    if (isDecimalMode())
        formatterNumber();
    if (returnBlock)
        returnBlock(key, m_textField ? m_textField->text() : QString());
}

QString ECCashierKeyboard::normalisedAmount(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return text + QStringLiteral(".00");
    const qsizetype decimals = text.size() - dot - 1;
    if (decimals == 0)
        return text + QStringLiteral("00");
    if (decimals == 1)
        return text + QStringLiteral("0");
    return text;
}

void ECCashierKeyboard::formatterNumber()
{
    if (!m_textField)
        return;
    const QString s = m_textField->text();
    const QString formatted = normalisedAmount(s);
    if (formatted != s)
        setText(formatted);
}

void ECCashierKeyboard::endEditing()
{
    if (isDecimalMode())
        formatterNumber();
}

void ECCashierKeyboard::showOverField()
{
    if (!m_textField)
        return;
    QWidget *window = m_textField->window();
    if (!window || window == m_textField)
        return;
    if (parentWidget() != window) {
        if (m_window)
            m_window->removeEventFilter(this);
        setParent(window);
        m_window = window;
        window->installEventFilter(this);
    }
    // As wide as the window, at its foot, over everything the window holds.
    setGeometry(0, window->height() - height(), window->width(), height());
    raise();
    show();
}

bool ECCashierKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textField) {
        switch (event->type()) {
        case QEvent::FocusIn:
            showOverField();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    } else if (watched == m_window && event->type() == QEvent::Resize && isVisible()) {
        showOverField();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECCashierKeyboard.cpp"
