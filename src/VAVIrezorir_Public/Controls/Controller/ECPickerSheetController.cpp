/*
 * Runs the life of a bottom sheet: viewDidLoad builds the panel below the visible edge,
 * viewWillAppear slides it up, and dismissWithCompletion slides it down before the base class
 * closes the sheet. m_raised records at which end the panel belongs, so that a resize can put it
 * there directly, and m_closing lets the lowering start only once. The two static helpers at the
 * end style wheel rows for subclasses.
 */
#include "ECPickerSheetController.h"

#include "ECBasicStyle.h"
#include "ECControlsStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNLine.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>

namespace {
namespace EcpsStyle = ECControlsStyle;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
} // namespace

ECPickerSheetController::ECPickerSheetController(const QString &panelName, QWidget *parent)
    : ECModalPresentationViewController(parent)
    , m_panelName(panelName)
{
}

ECPickerSheetController::~ECPickerSheetController() = default;

int ECPickerSheetController::sheetHeight()
{
    return EcpsStyle::kSheetWheelHeight + EcpsStyle::kSheetButtonHeight
           + (PZIphoneAdaptation::isIPhoneX() ? EcpsStyle::kSheetHomeIndicator : 0);
}

void ECPickerSheetController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    const QColor white = EcpsStyle::hex(EcpsStyle::kWhiteHex);
    m_popView = new QWidget(this);
    m_popView->setObjectName(m_panelName);
    setBackground(m_popView, white);
    m_pickerView = new ECSelectTimerPickerView(m_popView);
    setBackground(m_pickerView, white);
    m_pickerView->setDelegate(this, this);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_popView);
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(EcpsStyle::systemFont(15));
    setBackground(m_cancelButton, white);
    setTextColor(m_cancelButton, EcpsStyle::hex(EcpsStyle::kSheetCancelHex));
    m_confirmButton = new QPushButton(QStringLiteral("确认"), m_popView);
    m_confirmButton->setFlat(true);
    m_confirmButton->setFont(EcpsStyle::systemFont(15, true));
    m_confirmButton->setAutoFillBackground(true);
    setBackground(m_confirmButton, EcpsStyle::theme(EcpsStyle::kMainOneId));
    setTextColor(m_confirmButton, white);
    // Half a point over the buttons' top edge: the screen's thinnest line, not a whole pixel.
    m_line = new QNLineView(EcpsStyle::hex(EcpsStyle::kPickerLineHex), m_popView, 0.5);
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { dismiss(); });
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { handleClickConfirmButtonAction(); });
    // Places the panel lowered, just under the bottom edge, where the slide up begins.
    layoutSheet(false);
}

void ECPickerSheetController::layoutSheet(bool raised)
{
    // A resize can arrive before the view is loaded, when none of the parts exist yet.
    if (!m_popView)
        return;
    const int w = width() > 0 ? width() : 375;
    const int h = sheetHeight();
    const int wheel = EcpsStyle::kSheetWheelHeight;
    const int bar = EcpsStyle::kSheetButtonHeight;
    // With a height of 667 and a panel of 295 the top is at 372 when raised and at 667, out of
    // sight, when lowered.
    m_popView->setGeometry(0, raised ? height() - h : height(), w, h);
    m_pickerView->setGeometry(0, 0, w, wheel);
    m_cancelButton->setGeometry(0, wheel, w / 2, bar);
    // Takes the remainder and not w / 2, so an odd width leaves no gap: 375 splits into 187 and
    // 188.
    m_confirmButton->setGeometry(w / 2, wheel, w - w / 2, bar);
    m_line->setGeometry(0, wheel, w, 1);
    // The line overlaps the top of both buttons and would be covered by them if it were not on
    // top.
    m_line->raise();
}

void ECPickerSheetController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutSheet(m_raised);
}

void ECPickerSheetController::viewWillAppear()
{
    ECModalPresentationViewController::viewWillAppear();
    // Set before the slide ends, so that a resize from now on lays the panel out in its raised
    // place.
    m_raised = true;
    layoutSheet(false);
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(EcpsStyle::kSheetAnimationDuration));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    // No start value is given, so the slide begins at the panel's current position, which
    // layoutSheet(false) has just set to the bottom edge.
    animation->setEndValue(QPoint(0, height() - sheetHeight()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECPickerSheetController::dismissWithCompletion(Completion completion)
{
    // A call while the sheet is already closing, or when it is not presented, is ignored, and its
    // completion is not kept or run.
    if (m_closing || !isPresented())
        return;
    m_closing = true;
    // A resize during the slide down now puts the panel at the lowered place, not back up.
    m_raised = false;
    auto *animation = new QPropertyAnimation(m_popView, "pos", this);
    animation->setDuration(PZAnimationClock::milliseconds(EcpsStyle::kSheetAnimationDuration));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setEndValue(QPoint(0, height()));
    QPointer<ECPickerSheetController> self(this);
    // The base class closes only after the panel has left the view. The completion is captured by
    // value because this function has returned by then.
    connect(animation, &QPropertyAnimation::finished, this, [self, completion] {
        if (self)
            self->closeWithCompletion(false, completion);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QLabel *ECPickerSheetController::rowLabel(const QString &text)
{
    // Created without a parent, so the caller has to hand the label to an owner.
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(EcpsStyle::systemFont(15));
    setTextColor(label, EcpsStyle::theme(EcpsStyle::kMainFourId));
    return label;
}

std::optional<QString> ECPickerSheetController::markSelectedRow(int row, const QList<QWidget *> &itemArray)
{
    // Stays empty when `row` is outside the list or its entry is not a label, which lets a
    // subclass tell that from a row with empty text.
    std::optional<QString> chosen;
    for (int i = 0; i < itemArray.size(); ++i) {
        auto *label = qobject_cast<QLabel *>(itemArray.at(i));
        if (!label)
            continue;
        if (i == row) {
            label->setFont(EcpsStyle::systemFont(15, true));
            setTextColor(label, EcpsStyle::hex(EcpsStyle::kSelectedRowHex));
            chosen = label->text();
        } else {
            label->setFont(EcpsStyle::systemFont(15));
            // The look fades with distance: for row 2 of 5, rows 1 and 3 get the nearer tone and
            // rows 0 and 4 the one rowLabel gives. Every label is restyled on each call, so the
            // row chosen before loses its bold font.
            setTextColor(label, EcpsStyle::theme(i == row - 1 || i == row + 1 ? EcpsStyle::kMainThreeId
                                                                                 : EcpsStyle::kMainFourId));
        }
    }
    return chosen;
}

#include "moc_ECPickerSheetController.cpp"
