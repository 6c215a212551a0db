#pragma once
// An integer quantity control: a minus button, a field that shows the value and can be typed
// into, and a plus button, in one row. The value stays within [minimumValue, maximumValue]; the
// button that would leave the range is disabled; the owner can veto a button step and hears
// changes and hits of the limits through callbacks. A child of the page that places it; GUI
// thread.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <limits>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

class QNStepper : public QWidget
{
    Q_OBJECT
public:
    explicit QNStepper(QWidget *parent = nullptr);
    ~QNStepper() override;

    qint64 value() const { return m_value; }
    void setValue(qint64 value);
    qint64 minimumValue() const { return m_minimumValue; }
    void setMinimumValue(qint64 minimumValue);
    qint64 maximumValue() const { return m_maximumValue; }
    void setMaximumValue(qint64 maximumValue);
    qint64 stepValue() const { return m_stepValue; }
    void setStepValue(qint64 stepValue) { m_stepValue = stepValue; }
    bool inputable() const { return m_inputable; }
    void setInputable(bool inputable);

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    double btnWidth() const { return m_btnWidth; }
    void setBtnWidth(double width);
    double textFieldWidth() const { return m_textFieldWidth; }
    void setTextFieldWidth(double width);
    QColor textFieldTextColor() const { return m_textFieldTextColor; }
    void setTextFieldTextColor(const QColor &color);
    QFont textFieldFont() const { return m_textFieldFont; }
    void setTextFieldFont(const QFont &font);

    QImage minusNormalImage() const { return m_minusNormalImage; }
    void setMinusNormalImage(const QImage &image);
    QImage plusNormalImage() const { return m_plusNormalImage; }
    void setPlusNormalImage(const QImage &image);
    QImage minusDisableImage() const { return m_minusDisableImage; }
    void setMinusDisableImage(const QImage &image);
    QImage plusDisableImage() const { return m_plusDisableImage; }
    void setPlusDisableImage(const QImage &image);

    // Asked before a button step with (current, proposed); false cancels the step.
    std::function<bool(qint64 current, qint64 proposed)> valueShouldChanged;
    // Told after the held value changed, with (old, new).
    std::function<void(qint64 oldValue, qint64 newValue)> valueDidChanged;
    std::function<void()> valueDidMax;
    std::function<void()> valueDidMin;

    QPushButton *minusBtn() const { return m_minusBtn; }
    QPushButton *plusBtn() const { return m_plusBtn; }
    QLineEdit *textField() const { return m_textField; }

    // The button actions.
    void minus();
    void plus();
    // The one place where the value changes.
    void changeValue(qint64 from, qint64 to);
    // Stores v and shows it in the field.
    void displayValue(qint64 v);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setup();
    void textFieldDidChange(const QString &text);
    void textFieldDidEndEditing();
    void step(qint64 proposed, int beyond);
    void applyRequest(qint64 from, qint64 to, int beyond);
    void refreshButtonIcons();

    qint64 m_value = 0;
    qint64 m_minimumValue = std::numeric_limits<qint64>::min();
    qint64 m_maximumValue = std::numeric_limits<qint64>::max();
    qint64 m_stepValue = 1;
    bool m_inputable = true;
    QColor m_borderColor;
    double m_borderWidth = 0;
    double m_btnWidth = 0;
    double m_textFieldWidth = 0;
    QColor m_textFieldTextColor;
    QFont m_textFieldFont;
    QImage m_minusNormalImage;
    QImage m_plusNormalImage;
    QImage m_minusDisableImage;
    QImage m_plusDisableImage;

    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_minusBtn = nullptr;
    QPushButton *m_plusBtn = nullptr;
    QLineEdit *m_textField = nullptr;
};
