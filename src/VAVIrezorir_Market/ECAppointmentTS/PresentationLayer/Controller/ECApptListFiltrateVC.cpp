/*
 * Keeps two states apart: the unconfirmed choice, held in the checked button, m_selectButton and
 * the list's selectInfo, and the applied filter in rangeReserveTimeId and reserveId. Taps change
 * only the first; the bottom buttons compare it with the second, store and report a difference,
 * then close. One reused animation moves m_contentLeft and m_backdropAlpha, from which
 * layoutParts() and paintEvent() place the panel and shade the page. The parts are made in
 * viewDidLoad(), so show() loads the view before it lays anything out.
 */
#include "ECApptListFiltrateVC.h"

#include "ECAppointmentStyle.h"
#include "ECApptFiltrateListVC.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNBarsOverlay.h"
#include "QNRoundedBox.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr int kAlfvcSwipe = 40; // a rightward drag this long closes the panel
const char *const kAlfvcTagKey = "tag";

// The id becomes the button's tag and, once confirmed, the reported range, so it must not be 0,
// which stands for no range.
struct AlfvcRange
{
    int id;
    const char16_t *title;
};
// The booking time ranges the list request takes as "rangeReserveTimeId".
constexpr AlfvcRange kAlfvcRanges[] = {{1, u"上午"}, {2, u"下午"}, {3, u"晚上"}};

QLabel *alfvcTitle(QWidget *parent, const QString &text)
{
    namespace S = ECAppointmentStyle;
    auto *label = new QLabel(text, parent);
    label->setFont(S::systemFont(15, true));
    S::setTextColor(label, S::theme(S::kMainTwoId));
    return label;
}
} // namespace

ECApptListFiltrateVC::ECApptListFiltrateVC(QWidget *parent)
    : QNBaseViewController(parent)
{
    hide();
}

ECApptListFiltrateVC::~ECApptListFiltrateVC() = default;

// A null button gives -1, which matches no tag in use; a button that was never tagged would give
// 0, the same as ResetTag.
int ECApptListFiltrateVC::tagOf(const QPushButton *button)
{
    return button ? button->property(kAlfvcTagKey).toInt() : -1;
}

void ECApptListFiltrateVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECAppointmentStyle;
    rangeReserveTimeId = 0;
    reserveId = 0;
    setAutoFillBackground(false);
    // The page itself stays see-through, so the half-transparent backdrop from paintEvent() lets
    // the page underneath show.
    setAttribute(Qt::WA_TranslucentBackground);

    // Below the panel: a tap anywhere else closes it.
    m_closeView = new QWidget(this);
    m_closeView->setObjectName(QStringLiteral("closeView"));
    m_closeView->installEventFilter(this);

    // Made after m_closeView and therefore stacked above it: touches on the panel do not reach the
    // closing area although that covers the whole page.
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_contentView->setAutoFillBackground(true);
    S::setBackground(m_contentView, S::hex(S::kWhite));
    auto *rangeTitle = alfvcTitle(m_contentView, QStringLiteral("预约时段"));
    rangeTitle->setObjectName(QStringLiteral("rangeTitle"));
    for (const AlfvcRange &range : kAlfvcRanges) {
        auto *button = new QPushButton(QString::fromUtf16(range.title), m_contentView);
        button->setProperty(kAlfvcTagKey, range.id);
        // A checkable button flips its state before clicked is sent; buttonAction() relies on
        // reading the new state.
        button->setCheckable(true);
        button->setFlat(true);
        button->setAutoFillBackground(true);
        button->setFont(S::systemFont(13));
        connect(button, &QPushButton::clicked, this, [this, button] { buttonAction(button); });
        m_buttonList.append(button);
        setButtonStyle(nullptr);
    }
    auto *nameTitle = alfvcTitle(m_contentView, QStringLiteral("预约项目"));
    nameTitle->setObjectName(QStringLiteral("nameTitle"));
    m_tableContentView = new QWidget(m_contentView);
    m_tableContentView->setObjectName(QStringLiteral("tableContentView"));
    m_bottomView = new QWidget(m_contentView);
    m_resetButton = new QPushButton(QStringLiteral("重置"), m_bottomView);
    m_resetButton->setProperty(kAlfvcTagKey, int(ResetTag));
    m_confirmButton = new QPushButton(QStringLiteral("确定"), m_bottomView);
    m_confirmButton->setProperty(kAlfvcTagKey, int(ConfirmTag));
    for (QPushButton *button : {m_resetButton, m_confirmButton}) {
        button->setFlat(true);
        button->setAutoFillBackground(true);
        button->setFont(S::systemFont(16));
        connect(button, &QPushButton::clicked, this, [this, button] { bottomBtnAction(tagOf(button)); });
    }
    S::setBackground(m_resetButton, S::hex(S::kWhite), {QPalette::Button});
    S::setTextColor(m_resetButton, S::theme(S::kMainTwoId));
    S::setBackground(m_confirmButton, S::theme(S::kMainOneId), {QPalette::Button});
    S::setTextColor(m_confirmButton, S::hex(S::kWhite));

    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    // Without a reported status bar height a usual one is taken, so the panel still starts below
    // the bar.
    if (statusBar <= 0)
        statusBar = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
    m_topViewTop = int(statusBar);
    // Only the bar grows by the home indicator; layoutParts() keeps the buttons at
    // kBottomBarHeight, at the top of the bar.
    m_bottomViewHeight = S::kBottomBarHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);

    // layoutParts() checks only m_contentView before it uses all the parts, so the list has to
    // exist by the end of this method.
    m_listVC = new ECApptFiltrateListVC(m_tableContentView);
    m_listVC->show();
    m_listVC->loadViewIfNeeded();
}

// The left edge that puts the panel just outside the right side. Before the page has a width, the
// screen's width stands in.
double ECApptListFiltrateVC::hiddenLeft() const
{
    return width() > 0 ? width() : UIScreen_PZ::width();
}

void ECApptListFiltrateVC::show()
{
    if (isShow)
        return;
    isShow = true;
    // Remembered on the first show, before the overlay takes the page, because the closing
    // animation hands the page back to this parent.
    if (!m_owner)
        m_owner = parentWidget();
    QNBarsOverlay::present(this);
    loadViewIfNeeded();
    // True before the first slide, when the panel must start outside the page. Later the value
    // left by the last run is kept, so reopening halfway through a close turns the panel round
    // where it is.
    if (m_contentLeft <= 0)
        m_contentLeft = hiddenLeft();
    layoutParts();
    showAnimate(true);
}

// isShow drops at once, not when the slide ends, so show() is accepted while the panel is still
// moving out.
void ECApptListFiltrateVC::closeShow()
{
    isShow = false;
    showAnimate(false);
}

void ECApptListFiltrateVC::showAnimate(bool show)
{
    namespace S = ECAppointmentStyle;
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
    }
    m_animation->stop();
    // The connections of the previous run hold its start and end values. Left in place, they would
    // move the panel along with the new ones, and those of a close would hide a panel that has
    // just been reopened.
    m_animation->disconnect(this);
    m_animation->setDuration(PZAnimationClock::milliseconds(S::kPanelAnimationMs / 1000.0));
    m_animation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts from the present position and shade, so a run that interrupts another does not jump.
    const double fromLeft = m_contentLeft;
    const double toLeft = show ? S::kPanelLeftShown : hiddenLeft();
    const double fromAlpha = m_backdropAlpha;
    const double toAlpha = show ? S::kBackdropAlpha : 0;
    connect(m_animation, &QVariantAnimation::valueChanged, this, [=, this](const QVariant &value) {
        const double t = value.toDouble();
        // For example, going from 400 to 100, a t of 0.25 gives 400 + (100 - 400) * 0.25 = 325.
        m_contentLeft = fromLeft + (toLeft - fromLeft) * t;
        m_backdropAlpha = fromAlpha + (toAlpha - fromAlpha) * t;
        layoutParts();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [=, this] {
        m_contentLeft = toLeft;
        m_backdropAlpha = toAlpha;
        layoutParts();
        update();
        if (!show) {
            // Out of the window until shown again; the home page keeps it.
            hide();
            setParent(m_owner);
            hide();
        }
    });
    m_animation->start();
}

void ECApptListFiltrateVC::buttonAction(QPushButton *button)
{
    // The click flipped the button's state already.
    setButtonStyle(button);
    // A second tap on the chosen range unchecks it and leaves null, which confirm reads as no
    // range. Nothing is reported until then.
    m_selectButton = button->isChecked() ? button : nullptr;
}

// Makes the row behave as a group with at most one choice that can also be empty: only the tapped
// button may stay checked, and only if the click checked it. With nullptr all buttons lose their
// choice.
void ECApptListFiltrateVC::setButtonStyle(QPushButton *tapped)
{
    namespace S = ECAppointmentStyle;
    for (QPushButton *button : m_buttonList) {
        const bool chosen = tapped && button->isChecked() && tagOf(button) == tagOf(tapped);
        // setChecked() does not send clicked, so this does not lead back into buttonAction().
        if (!chosen)
            button->setChecked(false);
        const QColor ground = chosen ? S::hex(S::kWhite) : S::theme(S::kAssistSexId);
        const QColor text = S::theme(chosen ? S::kMainOneId : S::kMainThreeId);
        S::setBackground(button, ground, {QPalette::Button});
        S::setTextColor(button, text);
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; }")
                                  .arg(ground.name(), text.name()));
        // The chosen time range carries a half-point border in the main colour (the house's box:
        // a sheet would draw it a whole pixel).
        QNRoundedBox::apply(button, {0, QColor(), chosen ? 0.5 : 0.0, S::theme(S::kMainOneId), false});
    }
}

void ECApptListFiltrateVC::bottomBtnAction(int tag)
{
    if (tag == ResetTag) {
        m_listVC->selectInfo.reset();
        m_listVC->reloadData();
        for (QPushButton *button : m_buttonList)
            button->setChecked(false);
        setButtonStyle(nullptr);
        m_selectButton = nullptr;
        // Clearing a choice that was never confirmed changes nothing for the opener, so it is not
        // reported.
        if (rangeReserveTimeId != 0 || reserveId != 0) {
            rangeReserveTimeId = 0;
            reserveId = 0;
            if (filtrateTypeBlcok)
                filtrateTypeBlcok(0, 0);
        }
        closeShow();
        return;
    }
    if (tag == ConfirmTag) {
        const qint64 range = m_selectButton ? tagOf(m_selectButton) : 0;
        const qint64 item = m_listVC->selectInfo ? m_listVC->selectInfo->reserveId : 0;
        // With range 2 and no item applied, confirming range 2 and item 15 reports (2, 15);
        // confirming the same again only closes. The fields are set before the callback, so a
        // handler that reads them sees the new filter.
        if (range != rangeReserveTimeId || item != reserveId) {
            rangeReserveTimeId = range;
            reserveId = item;
            if (filtrateTypeBlcok)
                filtrateTypeBlcok(range, item);
        }
        closeShow();
    }
}

void ECApptListFiltrateVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A panel at rest outside the page has to follow a new width, or widening the window would
    // bring it into view. A shown or sliding panel keeps its position.
    if (!isShow && m_animation && m_animation->state() != QAbstractAnimation::Running)
        m_contentLeft = hiddenLeft();
    layoutParts();
}

void ECApptListFiltrateVC::layoutParts()
{
    // A resize can come before viewDidLoad() has made the parts.
    if (!m_contentView)
        return;
    namespace S = ECAppointmentStyle;
    const int w = width();
    const int h = height();
    m_closeView->setGeometry(0, 0, w, h);
    const int left = int(m_contentLeft);
    // The width is that of the shown panel at every step of the slide, so the contents move
    // without being squeezed.
    const int panelWidth = qMax(0, w - S::kPanelLeftShown);
    m_contentView->setGeometry(left, m_topViewTop, panelWidth, qMax(0, h - m_topViewTop));
    const int ph = m_contentView->height();
    int y = 15;
    if (auto *title = m_contentView->findChild<QLabel *>(QStringLiteral("rangeTitle")))
        title->setGeometry(S::kSide, y, panelWidth - 2 * S::kSide, 22);
    y += 32;
    const int count = int(m_buttonList.size());
    // With a panel of 300, sides of 15 and gaps of 15, three buttons get (300 - 30 - 30) / 3 = 80
    // each, and the second starts at 15 + 95 = 110.
    const int buttonWidth = count > 0 ? (panelWidth - 2 * S::kSide - (count - 1) * S::kRangeButtonGap) / count : 0;
    for (int i = 0; i < count; ++i)
        m_buttonList.at(i)->setGeometry(S::kSide + i * (buttonWidth + S::kRangeButtonGap), y, qMax(0, buttonWidth),
                                        S::kRangeButtonHeight);
    y += S::kRangeButtonHeight + 20;
    if (auto *title = m_contentView->findChild<QLabel *>(QStringLiteral("nameTitle")))
        title->setGeometry(S::kSide, y, panelWidth - 2 * S::kSide, 22);
    y += 30;
    // The list gets the height left between its title and the bottom bar, and none when the window
    // is too low.
    m_tableContentView->setGeometry(0, y, panelWidth, qMax(0, ph - y - m_bottomViewHeight));
    m_listVC->setGeometry(m_tableContentView->rect());
    m_bottomView->setGeometry(0, ph - m_bottomViewHeight, panelWidth, m_bottomViewHeight);
    m_resetButton->setGeometry(0, 0, panelWidth / 2, S::kBottomBarHeight);
    // Takes the odd pixel: a width of 301 is split into 150 and 151, without a gap at the right
    // edge.
    m_confirmButton->setGeometry(panelWidth / 2, 0, panelWidth - panelWidth / 2, S::kBottomBarHeight);
}

void ECApptListFiltrateVC::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor backdrop(Qt::black);
    backdrop.setAlphaF(float(m_backdropAlpha));
    painter.fillRect(rect(), backdrop);
}

bool ECApptListFiltrateVC::eventFilter(QObject *watched, QEvent *event)
{
    // The press is only noted and swallowed; the panel closes on the release that follows it.
    if (watched == m_closeView && event->type() == QEvent::MouseButtonPress) {
        m_pressAt = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        m_pressed = true;
        return true;
    }
    if (watched == m_closeView && event->type() == QEvent::MouseButtonRelease && m_pressed) {
        m_pressed = false;
        closeShow();
        return true;
    }
    return QNBaseViewController::eventFilter(watched, event);
}

// Presses that the panel's children leave unhandled come up to the page and start a possible
// swipe.
void ECApptListFiltrateVC::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->globalPosition().toPoint();
    m_pressed = true;
}

void ECApptListFiltrateVC::mouseReleaseEvent(QMouseEvent *event)
{
    // Measured in screen coordinates and only to the right: from x 200, a release at 240 closes
    // the panel, one at 239 or 150 does not.
    if (m_pressed && event->globalPosition().toPoint().x() - m_pressAt.x() >= kAlfvcSwipe)
        closeShow();
    m_pressed = false;
}

#include "moc_ECApptListFiltrateVC.cpp"
