#pragma once
// The quantity control of counter billing: a minus button, a number field and a plus button in
// one row. It never applies a tap or a typed number itself: it proposes (stepper, current value,
// proposed value) to its owner through stepperValueWillChangeBlock, and the owner answers by
// setting value (accepted) or calling resetTextFieldValueToLastTime (refused). Bounds show as
// disabled buttons (minus only above the minimum, plus only below the maximum) and as clamping of
// typed numbers before they are proposed. The owner gives the frame; children are laid out in
// it. A child of the row or pop-up that places it; GUI thread.

#include <QImage>
#include <QWidget>

#include <functional>

class QLineEdit;
class QNButton;

class ECGoodsStepper : public QWidget
{
    Q_OBJECT
public:
    using ValueWillChangeBlock = std::function<void(ECGoodsStepper *stepper, qint64 current, qint64 proposed)>;

    explicit ECGoodsStepper(QWidget *parent = nullptr);
    ~ECGoodsStepper() override;

    qint64 value() const { return m_value; }
    // Redraws the field, hides minus and field at 0, and sets the buttons' enabled states.
    void setValue(qint64 value);
    // Plain storage: take effect at the next setValue() and the next typed number.
    qint64 minimumValue() const { return m_minimumValue; }
    void setMinimumValue(qint64 minimumValue) { m_minimumValue = minimumValue; }
    qint64 maximumValue() const { return m_maximumValue; }
    void setMaximumValue(qint64 maximumValue) { m_maximumValue = maximumValue; }
    // 0 add button alone, 1 full editable stepper, 2 buttons around a read-only count, 3 wide
    // choose-and-add button alone. Applied at once.
    qint64 stepperStyle() const { return m_stepperStyle; }
    void setStepperStyle(qint64 style);

    ValueWillChangeBlock stepperValueWillChangeBlock() const { return m_willChange; }
    void setStepperValueWillChangeBlock(ValueWillChangeBlock block) { m_willChange = std::move(block); }

    // The field shows value again (an owner refused the proposal).
    void resetTextFieldValueToLastTime();
    // The field takes no more input and greys its number.
    void forbidInputView();
    // Ends typing, committing the typed number as the end of typing does.
    void inputViewResignFirstResponder();

    QNButton *plusButton() const { return m_plusButton; }
    QNButton *minusButton() const { return m_minusButton; }
    QLineEdit *textField() const { return m_textField; }
    // The picture names the buttons show now (for drawing checks).
    QString plusImageName() const { return m_plusImageName; }
    QString minusImageName() const { return m_minusImageName; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutChildren();
    void applyVisibility(bool shown);
    void setPlusImage(const QString &name);
    void setMinusImage(const QString &name);
    void endTyping();
    void propose(qint64 proposed);

    QNButton *m_minusButton = nullptr;
    QNButton *m_plusButton = nullptr;
    QLineEdit *m_textField = nullptr;
    QString m_plusImageName;
    QString m_minusImageName;
    QImage m_minusNormalImage;
    QImage m_minusDisableImage;
    QImage m_plusNormalImage;
    QImage m_plusDisableImage;
    qint64 m_value = 0;
    qint64 m_minimumValue = 1;
    qint64 m_maximumValue = 99999;
    qint64 m_stepperStyle = 0;
    double m_plusWidth = 24;
    ValueWillChangeBlock m_willChange;
};
