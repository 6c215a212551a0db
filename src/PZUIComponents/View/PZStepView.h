#pragma once
// The quantity stepper: a reduce button, a number field and an add button in one row. Presses
// move the number by `step`; every update bounds it to [minNumber, maxNumber] (putting reversed
// bounds in order), shows numbers above `showMaxNumber` as the cap followed by "+", reports the
// bounded number through numberChangeBlock and widens the stepper to its content (its height
// sizes the buttons). Typing is optional (supportInput); a touch on any part of the stepper
// ends typing and applies the typed number before the touch acts.
// Frames are kept unrounded (frame()); the widget geometry is their rounding. GUI thread; the
// stepper owns its parts.

#include "PZStepModel.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

class PZButton;
class QLineEdit;

class PZStepView : public QWidget
{
    Q_OBJECT
public:
    using NumberChangeBlock = std::function<void(qint64 number)>;

    explicit PZStepView(const QRectF &frame, QWidget *parent = nullptr);
    ~PZStepView() override;

    qint64 step() const { return m_model.step; }
    void setStep(qint64 step) { m_model.step = step; }
    qint64 minNumber() const { return m_model.minNumber; }
    void setMinNumber(qint64 value) { m_model.minNumber = value; }
    qint64 maxNumber() const { return m_model.maxNumber; }
    void setMaxNumber(qint64 value) { m_model.maxNumber = value; }
    qint64 showMaxNumber() const { return m_model.showMaxNumber; }
    void setShowMaxNumber(qint64 value) { m_model.showMaxNumber = value; }
    bool hiddenReduceNumber_minNumber() const { return m_hiddenReduceNumber_minNumber; }
    void setHiddenReduceNumber_minNumber(bool on) { m_hiddenReduceNumber_minNumber = on; }
    bool supportInput() const { return m_supportInput; }
    void setSupportInput(bool on);
    double operateSpace() const { return m_operateSpace; }
    // Lays the stepper out again at once.
    void setOperateSpace(double space);
    NumberChangeBlock numberChangeBlock() const { return m_numberChangeBlock; }
    void setNumberChangeBlock(NumberChangeBlock block) { m_numberChangeBlock = std::move(block); }

    PZButton *reduceBtn();
    PZButton *addBtn();
    QLineEdit *numberTextField();

    // Sets, bounds and shows a number; the owner's way to set the starting number.
    void updateNumber(qint64 number);
    // Normal-state images of the buttons; an absent image removes the button's image.
    void update(const std::optional<QImage> &reduceNormalImage, const std::optional<QImage> &addNormalImage);
    using QWidget::update;

    // Ending typing: the field's text ("0" when empty) read as an integer, raised to the
    // lower bound, then updated.
    void textFieldDidEndEditing();

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    // Sizes the last layout gave the parts.
    QSizeF operateBtnSize() const { return m_operateBtnSize; }
    QSizeF numberSize() const { return m_numberSize; }
    // Frames of the parts as laid out, unrounded.
    QRectF reduceBtnFrame() const { return m_reduceFrame; }
    QRectF numberTextFieldFrame() const { return m_numberFrame; }
    QRectF addBtnFrame() const { return m_addFrame; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initUI();
    void updateItemSize(const QRectF &frame);
    // Ends typing in progress, if any (a touch reached the stepper).
    void endTyping();

    PZStepModel m_model;
    bool m_hiddenReduceNumber_minNumber = false;
    bool m_supportInput = false;
    double m_operateSpace = 6;
    NumberChangeBlock m_numberChangeBlock;
    PZButton *m_reduceBtn = nullptr;
    PZButton *m_addBtn = nullptr;
    QLineEdit *m_numberTextField = nullptr;
    QSizeF m_operateBtnSize;
    QSizeF m_numberSize;
    QRectF m_frame;
    QRectF m_reduceFrame;
    QRectF m_numberFrame;
    QRectF m_addFrame;
    bool m_typing = false;
    bool m_inLayout = false;
};
