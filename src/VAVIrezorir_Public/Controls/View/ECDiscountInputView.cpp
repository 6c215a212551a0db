/*
 * An input field for decimal amounts with an optional unit label that follows the text. Proposed
 * edits are judged in shouldChange; user edits then reach textDidChange, which moves the unit and
 * tells the observer. Values set by code take the same path through setValue. Setters that affect
 * the text's or the unit's size call layoutParts, since the unit's position is measured from the
 * text.
 */
#include "ECDiscountInputView.h"
#include "QNCaret.h"

#include "ECDecimalInputRules.h"
#include "ECEditGateTextField.h"

#include <QFontMetricsF>
#include <QLabel>

ECDiscountInputView::ECDiscountInputView(QWidget *parent) : QWidget(parent)
{
    m_unitLabel = new QLabel(this);
    m_unitLabel->setTextFormat(Qt::PlainText);
    m_unitLabel->hide();
    m_textField = new ECEditGateTextField(this);
    m_textField->setFrame(false);
    m_textField->setAttribute(Qt::WA_TranslucentBackground);
    m_textField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &typed) {
        return shouldChange(location, length, typed);
    };
    connect(m_textField, &QLineEdit::textEdited, this, [this] { textDidChange(); });
    connect(m_textField, &ECEditGateTextField::editingBegan, this, [this] {
        if (m_clearsOnBegin)
            m_textField->clear();
    });
    // Both Return and loss of focus can end editing, so the block is not tied to the focus alone.
    connect(m_textField, &QLineEdit::editingFinished, this, [this] {
        if (observeTextFieldDidEndEditingBlock)
            observeTextFieldDidEndEditingBlock(m_textField->text());
    });
    setFocusProxy(m_textField);
}

bool ECDiscountInputView::shouldChange(qsizetype location, qsizetype length, const QString &typed)
{
    // Input type 1 bypasses the decimal rules and accepts any text.
    if (m_inputType == 1)
        return true;
    // Built anew for each edit, so a changed accuracy or limit applies from the next keystroke on.
    const ECDecimalInputRules::Settings settings{m_accuracy, m_maximum, m_minimum};
    switch (ECDecimalInputRules::judge(m_textField->text(), location, length, typed, settings)) {
    case ECDecimalInputRules::Verdict::Accept:
        return true;
    case ECDecimalInputRules::Verdict::ReplaceWithZeroPoint:
        // Set by the control itself: the page hears of it with the next change.
        m_textField->setText(QStringLiteral("0."));
        // setText does not emit textEdited, so the unit has to be moved here. Returning false then
        // keeps the typed text from being added to the "0." just set.
        layoutParts();
        return false;
    case ECDecimalInputRules::Verdict::Refuse:
        return false;
    }
    return false;
}

void ECDiscountInputView::textDidChange()
{
    layoutParts();
    if (observeTextFieldValueChangedBlock)
        observeTextFieldValueChangedBlock(m_textField->text());
}

void ECDiscountInputView::layoutParts()
{
    // Unless the full width is in use, 60 pixels stay free on the right: a view 200 wide gets a
    // field of 140.
    const int right = m_fullWidth ? width() : width() - 60;
    m_textField->setGeometry(0, 0, qMax(0, right), height());
    if (!m_isShowUnit) {
        m_unitLabel->hide();
        return;
    }
    const QString text = m_textField->text();
    // An empty field hides the unit, which would otherwise sit over the placeholder.
    m_unitLabel->setVisible(!text.isEmpty());
    const double textWidth = QFontMetricsF(m_textField->font()).horizontalAdvance(text);
    // Adding 1 before truncating leaves room for a fractional width: 12.3 becomes 13, so the last
    // character is not cut off.
    const int unitWidth = qMax(1, int(QFontMetricsF(m_unitLabel->font()).horizontalAdvance(m_unitLabel->text()) + 1));
    // The unit starts 2.5 after the text and ends 5 above the bottom. Text 38 wide in a view 44
    // high puts it at 40.5, 20 before rounding outwards.
    m_unitLabel->setGeometry(QRectF(textWidth + 2.5, height() - 5 - 19, unitWidth, 19).toAlignedRect());
}

void ECDiscountInputView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECDiscountInputView::setInputType(int type)
{
    m_inputType = type;
    if (type == 1)
        m_textField->setInputMethodHints(Qt::ImhNone);
}

void ECDiscountInputView::setAccuracyValue(int accuracy)
{
    m_accuracy = accuracy;
    // The hint only suggests a digit keypad; shouldChange still decides what is accepted.
    if (accuracy == 0)
        m_textField->setInputMethodHints(Qt::ImhDigitsOnly);
}

void ECDiscountInputView::setIsShowUnit(bool show)
{
    m_isShowUnit = show;
    // With no unit to make room for, the field may use the whole width.
    if (!show)
        m_fullWidth = true;
    layoutParts();
}

QString ECDiscountInputView::unit() const { return m_unitLabel->text(); }

void ECDiscountInputView::setUnit(const QString &unit)
{
    m_unitLabel->setText(unit);
    layoutParts();
}

void ECDiscountInputView::setUnitColor(const QColor &color)
{
    QPalette p = m_unitLabel->palette();
    p.setColor(QPalette::WindowText, color);
    m_unitLabel->setPalette(p);
}

void ECDiscountInputView::setUnitFont(const QFont &font)
{
    m_unitLabel->setFont(font);
    layoutParts();
}

QString ECDiscountInputView::value() const { return m_textField->text(); }

void ECDiscountInputView::setValue(const QString &value)
{
    m_textField->setText(value);
    // textEdited is emitted for user edits only, so this call is what moves the unit and informs
    // the observer of a value set by code.
    textDidChange();
}

void ECDiscountInputView::setValueColor(const QColor &color)
{
    QPalette p = m_textField->palette();
    p.setColor(QPalette::Text, color);
    m_textField->setPalette(p);
}

void ECDiscountInputView::setValueFont(const QFont &font)
{
    m_textField->setFont(font);
    layoutParts();
}

void ECDiscountInputView::setValueAlignment(Qt::Alignment alignment) { m_textField->setAlignment(alignment); }

void ECDiscountInputView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    applyPlaceholder();
}

void ECDiscountInputView::setPlaceholderColor(const QColor &color)
{
    m_placeholderColor = color;
    applyPlaceholder();
}

// Both placeholder setters end here, so text and colour may be set in either order. An invalid
// colour leaves the field's palette as it is.
void ECDiscountInputView::applyPlaceholder()
{
    m_textField->setPlaceholderText(m_placeholder);
    if (m_placeholderColor.isValid() && !m_placeholder.isEmpty()) {
        QPalette p = m_textField->palette();
        p.setColor(QPalette::PlaceholderText, m_placeholderColor);
        m_textField->setPalette(p);
    }
}

void ECDiscountInputView::setCursorColor(const QColor &color)
{
    QNCaret::setColor(m_textField, color);
}

bool ECDiscountInputView::becomeFirstResponder()
{
    m_textField->setFocus(Qt::OtherFocusReason);
    // Asks for the actual state, because a focus request does not take effect at once in a window
    // that is not active.
    return m_textField->hasFocus();
}

bool ECDiscountInputView::resignFirstResponder()
{
    m_textField->clearFocus();
    // Also true when the field had no focus to begin with.
    return !m_textField->hasFocus();
}

#include "moc_ECDiscountInputView.cpp"
