#pragma once
// A one-line amount field with an optional unit label that follows the typed text. With
// inputType 0 every edit is judged by ECDecimalInputRules on the text it would produce (at the
// caret or over the selection); a lone point on an empty field becomes "0." without a change
// notice. The page hears every accepted change and the end of editing.
// GUI thread; owns its field and label.

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>

class QLabel;
class ECEditGateTextField;

class ECDiscountInputView : public QWidget
{
    Q_OBJECT
public:
    explicit ECDiscountInputView(QWidget *parent = nullptr);

    int inputType() const { return m_inputType; }
    void setInputType(int type);
    int accuracyValue() const { return m_accuracy; }
    void setAccuracyValue(int accuracy);
    double maximumValue() const { return m_maximum; }
    void setMaximumValue(double value) { m_maximum = value; }
    double minimumValue() const { return m_minimum; }
    void setMinimumValue(double value) { m_minimum = value; }
    bool isShowUnit() const { return m_isShowUnit; }
    void setIsShowUnit(bool show);
    QString unit() const;
    void setUnit(const QString &unit);
    void setUnitColor(const QColor &color);
    void setUnitFont(const QFont &font);
    QString value() const;
    void setValue(const QString &value);
    void setValueColor(const QColor &color);
    void setValueFont(const QFont &font);
    void setValueAlignment(Qt::Alignment alignment);
    void setPlaceholder(const QString &placeholder);
    void setPlaceholderColor(const QColor &color);
    void setCursorColor(const QColor &color);
    bool clearsOnBeginEditing() const { return m_clearsOnBegin; }
    void setClearsOnBeginEditing(bool clears) { m_clearsOnBegin = clears; }

    std::function<void(const QString &)> observeTextFieldValueChangedBlock;
    std::function<void(const QString &)> observeTextFieldDidEndEditingBlock;

    bool becomeFirstResponder();
    bool resignFirstResponder();

    ECEditGateTextField *textField() const { return m_textField; }
    QLabel *unitLabel() const { return m_unitLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChange(qsizetype location, qsizetype length, const QString &typed);
    void textDidChange();
    void applyPlaceholder();
    void layoutParts();

    ECEditGateTextField *m_textField = nullptr;
    QLabel *m_unitLabel = nullptr;
    int m_inputType = 0;
    int m_accuracy = 2;
    double m_maximum = 3.4028234663852886e38;
    double m_minimum = -3.4028234663852886e38;
    bool m_isShowUnit = true;
    bool m_fullWidth = false;
    bool m_clearsOnBegin = false;
    QString m_placeholder;
    QColor m_placeholderColor;
};
