/*
 * Connects two buttons and a text field to a PZStepModel that holds the number and its bounds.
 * Button taps, finished typing and outside calls all meet in updateNumber, which lets the model
 * bound the number, tells the owner, shows the text, lays the row out again and refreshes the
 * buttons. Layout measures the field's current text, so the text has to be set first. Two flags
 * steer this: m_typing marks text not yet applied, and m_inLayout stops layout from re-entering
 * itself.
 */
#include "PZStepView.h"

#include "PZFrame.h"

#include "PZButton.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImageView_PZ.h"
#include "UITextField_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <cmath>

namespace {
using PZFrame::placed;

constexpr double kNumberFontSize = 13;
constexpr double kNumberCornerRadius = 4;
} // namespace

PZStepView::PZStepView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setGeometry(placed(frame));
    // Works before initUI() because the layout creates the number field to measure it and skips
    // buttons that are still null.
    updateItemSize(frame);
    initUI();
}

PZStepView::~PZStepView() = default;

// The button is made without a parent; initUI() hands it to the stepper, which then owns it.
PZButton *PZStepView::reduceBtn()
{
    if (!m_reduceBtn) {
        m_reduceBtn = PZButton::button(QString());
        m_reduceBtn->setImage(UIImageView_PZ::imageNamed(QStringLiteral("pzui_icon_reduce_nomal")));
    }
    return m_reduceBtn;
}

PZButton *PZStepView::addBtn()
{
    if (!m_addBtn) {
        m_addBtn = PZButton::button(QString());
        m_addBtn->setImage(UIImageView_PZ::imageNamed(QStringLiteral("pzui_icon_add_nomal")));
    }
    return m_addBtn;
}

QLineEdit *PZStepView::numberTextField()
{
    if (!m_numberTextField) {
        m_numberTextField = new QLineEdit(this);
        m_numberTextField->setText(QString::number(m_model.minNumber));
        m_numberTextField->setInputMethodHints(Qt::ImhDigitsOnly);
        QPalette palette = m_numberTextField->palette();
        palette.setColor(QPalette::Text, UIColor_PZ::brandColor(1));
        palette.setColor(QPalette::Base, UIColor_PZ::brandColor(0.1));
        m_numberTextField->setPalette(palette);
        m_numberTextField->setFrame(false);
        m_numberTextField->setAlignment(Qt::AlignCenter);
        m_numberTextField->setTextMargins(0, 0, 0, 0);
        QFont font = UIFont_PZ::barndFont(int(kNumberFontSize));
        m_numberTextField->setFont(font);
        // Typing stays off until setSupportInput(true) enables the field.
        m_numberTextField->setEnabled(false);
        m_numberTextField->installEventFilter(this);
        // textEdited comes only from the user's edits, not from setText, so showing a number in
        // updateNumber does not count as typing.
        connect(m_numberTextField, &QLineEdit::textEdited, this, [this] { m_typing = true; });
        connect(m_numberTextField, &QLineEdit::editingFinished, this, [this] { endTyping(); });
    }
    return m_numberTextField;
}

void PZStepView::initUI()
{
    // Child order is the stacking order: reduce, field, add.
    reduceBtn()->setParent(this);
    numberTextField()->setParent(this);
    addBtn()->setParent(this);
    m_numberTextField->stackUnder(m_addBtn);
    m_reduceBtn->stackUnder(m_numberTextField);
    m_reduceBtn->installEventFilter(this);
    m_addBtn->installEventFilter(this);

    QPointer<PZStepView> weakSelf(this);
    m_reduceBtn->setActionBlock([weakSelf](PZButton *, int) {
        if (weakSelf)
            weakSelf->updateNumber(weakSelf->m_model.reduced());
    });
    m_addBtn->setActionBlock([weakSelf](PZButton *, int) {
        if (weakSelf)
            weakSelf->updateNumber(weakSelf->m_model.added());
    });
    // The parts were made before they had a parent; place them now.
    updateItemSize(m_frame);
}

void PZStepView::setSupportInput(bool on)
{
    m_supportInput = on;
    numberTextField()->setEnabled(on);
}

void PZStepView::setOperateSpace(double space)
{
    m_operateSpace = space;
    updateItemSize(m_frame);
}

void PZStepView::setFrame(const QRectF &frame)
{
    // Stored before setGeometry, which may call resizeEvent at once; that handler then finds the
    // rounded frame equal to the geometry and keeps the fractions.
    m_frame = frame;
    setGeometry(placed(frame));
    updateItemSize(m_frame);
}

void PZStepView::updateItemSize(const QRectF &frame)
{
    // The setGeometry call below can trigger resizeEvent, which would start this layout again from
    // inside itself.
    if (m_inLayout)
        return;
    m_inLayout = true;
    const double titleWidth = UITextField_PZ::titleSize(numberTextField()).width();
    const PZStepLayoutFrames f = PZStepModel::layout(frame, m_operateSpace, titleWidth);
    m_operateBtnSize = f.operateBtnSize;
    m_numberSize = f.numberSize;
    m_reduceFrame = f.reduceBtn;
    m_numberFrame = f.numberTextField;
    m_addFrame = f.addBtn;
    if (m_reduceBtn)
        m_reduceBtn->setFrame(f.reduceBtn);
    m_numberTextField->setGeometry(placed(f.numberTextField));
    if (m_addBtn)
        m_addBtn->setFrame(f.addBtn);
    // The laid-out frame becomes the starting frame of the next layout. Callers often pass m_frame
    // itself by reference, so the frame parameter changes here too and must not be read as the old
    // value below.
    m_frame = f.stepper;
    setGeometry(placed(f.stepper));
    UIView_PZ::setCornerRadius(m_numberTextField, kNumberCornerRadius, UIRectCorner::allCorners);
    m_inLayout = false;
}

// The owner's block runs on each update, even when the bounded number is the same as before, and
// it runs before the field shows the new text.
void PZStepView::updateNumber(qint64 number)
{
    const QString text = m_model.updateNumber(number);
    if (m_numberChangeBlock) {
        QPointer<PZStepView> guard(this);
        // Calls a copy, since the block may replace m_numberChangeBlock while it runs; the guard
        // covers a block that deletes the stepper, after which no member may be touched.
        const NumberChangeBlock block = m_numberChangeBlock;
        block(m_model.number);
        if (!guard)
            return;
    }
    numberTextField()->setText(text);
    updateItemSize(m_frame);
    if (m_hiddenReduceNumber_minNumber) {
        const bool atMin = m_model.isAtMin();
        reduceBtn()->setHidden(atMin);
        m_numberTextField->setHidden(atMin);
    }
    // Done after the block has run, so bounds changed inside it already count for the button
    // states.
    reduceBtn()->setEnabled(!m_model.isAtMin());
    addBtn()->setEnabled(!m_model.isAtMax());
}

void PZStepView::update(const std::optional<QImage> &reduceNormalImage, const std::optional<QImage> &addNormalImage)
{
    reduceBtn()->setImage(reduceNormalImage.value_or(QImage()));
    addBtn()->setImage(addNormalImage.value_or(QImage()));
}

void PZStepView::textFieldDidEndEditing()
{
    // Cleared first, because hiding or disabling parts in updateNumber can move the focus and fire
    // editingFinished, which would otherwise apply the text a second time.
    m_typing = false;
    updateNumber(m_model.typedNumber(numberTextField()->text()));
}

void PZStepView::endTyping()
{
    // Return, a lost focus and a press can all report the end of the same edit; only the first one
    // gets past this check.
    if (!m_typing)
        return;
    textFieldDidEndEditing();
}

// Geometry that equals the rounded frame leaves m_frame alone, so a fractional frame does not lose
// its fractions merely because the widget received its resize event.
void PZStepView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_inLayout)
        return;
    // Someone resized the widget directly: that geometry is the frame now.
    if (placed(m_frame) != geometry())
        m_frame = QRectF(geometry());
    updateItemSize(m_frame);
}

bool PZStepView::eventFilter(QObject *watched, QEvent *event)
{
    // Editing starts when the field takes the focus, typed into or not: ending it reads the
    // field back, so a capped "99+" left as it is becomes 99.
    if (event->type() == QEvent::FocusIn && watched == m_numberTextField)
        m_typing = true;
    // A touch on any part ends typing first, so a press acts on the typed number.
    if (event->type() == QEvent::MouseButtonPress
        && (watched == m_reduceBtn || watched == m_addBtn || watched == m_numberTextField))
        endTyping();
    // The base filter lets the event through, so the pressed part still handles it. With step 1
    // and bounds that allow it, typing 12 and pressing add first applies 12 and then moves to 13.
    return QWidget::eventFilter(watched, event);
}

#include "moc_PZStepView.cpp"
