/*
 * Shows the process figures in a small child widget of the main window and turns mouse input into
 * tap, drag and long press. The frame clock drives updateDisplay(), which counts frames and about
 * once a second hands the rate to takeReadings() for the label's text. Page names arrive
 * separately through the notification centre and are kept in m_className for the expanded text and
 * the clipboard. The press, move and long-press flags are shared by the three mouse handlers and
 * the timer, and a release clears them for the next gesture.
 */
#include "PZMarginViewWindow.h"

#include "FrameClock.h"
#include "PZAnimationClock.h"
#include "PZMarginStyle.h"
#include "PZMarginTool.h"
#include "QNClock.h"
#include "QNCommonTool.h"
#include "QNFloatingTool.h"
#include "QNLog.h"
#include "QNNotificationCenter.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"
#include "UIViewController_ClassName.h"
#include "QNBaseViewController.h"

#include <QClipboard>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QStyleHints>
#include <QTimer>

#include <cmath>

namespace {
// A press that moves less than this is a tap or a long press, not a drag.
constexpr double kMarginTapSlop = 6;

QString marginFigure(double value, int decimals) { return QString::number(value, 'f', decimals); }

// Fades the toast in over a second, out over another, then removes it.
void marginFadeToast(QLabel *toast)
{
    auto *effect = new QGraphicsOpacityEffect(toast);
    effect->setOpacity(0);
    toast->setGraphicsEffect(effect);
    auto *fadeIn = new QPropertyAnimation(effect, "opacity", toast);
    fadeIn->setDuration(PZAnimationClock::milliseconds(1.0));
    fadeIn->setEasingCurve(PZAnimationClock::easeInOut());
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    // The fade-out is only built once the fade-in has ended. With the toast as context object, the
    // lambda is dropped if the toast is destroyed first, for instance along with its window, so
    // the captured pointers are not used after that.
    QObject::connect(fadeIn, &QPropertyAnimation::finished, toast, [toast, effect] {
        auto *fadeOut = new QPropertyAnimation(effect, "opacity", toast);
        fadeOut->setDuration(PZAnimationClock::milliseconds(1.0));
        fadeOut->setEasingCurve(PZAnimationClock::easeInOut());
        fadeOut->setStartValue(1.0);
        fadeOut->setEndValue(0.0);
        QObject::connect(fadeOut, &QPropertyAnimation::finished, toast, &QObject::deleteLater);
        fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
    });
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

PZMarginViewWindow::PZMarginViewWindow(QWidget *mainWindow) : QWidget(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PZMarginViewWindow"));
    m_screenUpdatesBeginTime = 0;
    // Registered before the broadcast is switched on further down, because that call posts the
    // first name synchronously and it would otherwise be missed.
    QNNotificationCenter::defaultCenter().addObserver(this, UIViewController_ClassName::kNotificationName,
                                                      [this](const QNNotification &n) { addReceiveClassNameAction(n.object); });
    m_isShowBig = false;
    // A phone keeps the overlay below its status bar (20, or 44 with a notch), over the top of
    // the navigation bar. This window's bars begin at its top edge; the window keeps a strip
    // above its pages for the floating tools instead (QNFloatingTool), and the overlay starts in
    // it, over none of the bars' buttons or titles.
    m_topY = 0;
    const PZMarginTool::Frame frame = PZMarginTool::compactFrame(screenSize().width(), m_topY);
    setGeometry(QRectF(frame.x, frame.y, frame.width, frame.height).toRect());
    // Clear, with corners of 5 that cut the label's green fill too.
    QNRoundedBox::apply(this, {double(PZMarginStyle::kCornerRadius), QColor(), 0, QColor(), true});
    m_rootViewController = new PZMarginViewController(this);
    m_rootViewController->setGeometry(rect());
    // The page and the label let the mouse through, so presses reach this window's own handlers,
    // where the gestures are told apart.
    m_rootViewController->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_marginLabel = new PZMarginLabel(this);
    m_marginLabel->setObjectName(QStringLiteral("PZMarginLabel"));
    m_marginLabel->setGeometry(rect());
    QFont font = m_marginLabel->font();
    font.setPixelSize(PZMarginStyle::kLabelFontPixels);
    m_marginLabel->setFont(font);
    m_marginLabel->setAlignment(Qt::AlignCenter);
    m_marginLabel->setWordWrap(true);
    m_marginLabel->setAutoFillBackground(true);
    QPalette palette = m_marginLabel->palette();
    palette.setColor(QPalette::WindowText, PZMarginStyle::labelText());
    palette.setColor(QPalette::Window, PZMarginStyle::labelBackground());
    m_marginLabel->setPalette(palette);
    m_marginLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until takeReadings() has figures to show, about a second after the first frame.
    m_marginLabel->hide();

    // The broadcast names the base page class at once, then each page that comes on screen.
    UIViewController_ClassName::displayClassName(true, &QNBaseViewController::staticMetaObject);

    m_longPress = new QTimer(this);
    m_longPress->setObjectName(QStringLiteral("PZMarginLongPress"));
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    // The flag is set before the action so that the release ending this press is not also taken
    // for a tap.
    connect(m_longPress, &QTimer::timeout, this, [this] {
        m_longPressed = true;
        longtapAction();
    });

    m_displayLink = std::make_unique<platform::FrameClock>(mainWindow, [] { return double(QNClock::nowMs()) / 1000.0; });
    connect(m_displayLink.get(), &platform::FrameClock::frame, this, &PZMarginViewWindow::updateDisplay);

    // The event filter lets the overlay follow the main window's width. Without a main window the
    // widget is built but neither shown nor attached.
    if (mainWindow) {
        mainWindow->installEventFilter(this);
        show();
        QNFloatingTool::keepOnTop(this);
    }
}

// The observer's callback captures this, so it must be gone before the object is.
PZMarginViewWindow::~PZMarginViewWindow() { QNNotificationCenter::defaultCenter().removeObserver(this); }

bool PZMarginViewWindow::isIPhoneX() const { return QNScreen::bottomSafeAreaInset() > 0; }

QSizeF PZMarginViewWindow::screenSize() const
{
    // The main window stands in for the screen, so frames are in its coordinates; the real screen
    // size is used when there is no main window or it has been destroyed.
    return m_mainWindow ? QSizeF(m_mainWindow->size()) : QNScreen::mainScreenSize();
}

void PZMarginViewWindow::addReceiveClassNameAction(const QVariant &object)
{
    // Anything but a string clears the name instead of leaving the previous page's name in place.
    m_className = object.typeId() == QMetaType::QString ? object.toString() : QString();
}

void PZMarginViewWindow::tapAction()
{
    const double width = screenSize().width();
    // Picks the frame of the state being switched to, so it has to come before the flag flips. On
    // a width of 400 the compact tab sits at x 350 and the expanded bar at x 50; y stays wherever
    // the user dragged it.
    const PZMarginTool::Frame frame =
        m_isShowBig ? PZMarginTool::compactFrame(width, y()) : PZMarginTool::expandedFrame(width, y());
    m_isShowBig = !m_isShowBig;
    disPlayMarginLabelText();
    setGeometry(QRectF(frame.x, frame.y, frame.width, frame.height).toRect());
    // There is no layout: both children are sized by hand and must follow each change of the
    // window's size.
    m_rootViewController->setGeometry(rect());
    m_marginLabel->setGeometry(rect());
    // The bar crosses the test-tool button's place: the one the user just tapped stays in front.
    raise();
}

void PZMarginViewWindow::longtapAction()
{
    // The timer keeps running during a drag, so a slow drag also gets here; it must not overwrite
    // the clipboard.
    if (m_isMove)
        return;
    QGuiApplication::clipboard()->setText(m_className);
    QWidget *key = m_mainWindow ? m_mainWindow.data() : QNCommonTool::keyWindow();
    QNLog(QStringLiteral("复制的VC名字:\n\n%1\n").arg(m_className));
    if (!key)
        return;
    auto *toast = new QLabel(key);
    toast->setObjectName(QStringLiteral("PZMarginCopiedToast"));
    toast->setGeometry(0, 0, int(screenSize().width()) - 30, PZMarginStyle::kToastHeight);
    toast->setAlignment(Qt::AlignCenter);
    toast->setText(QStringLiteral("已复制:%1").arg(m_className));
    toast->setAttribute(Qt::WA_StyledBackground);
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The first arg() call fills %1 and %2 together, the second fills the remaining %3.
    toast->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: %3px; }")
                             .arg(PZMarginStyle::toastText().name(), PZMarginStyle::toastBackground().name())
                             .arg(PZMarginStyle::kToastCornerRadius));
    toast->move(key->rect().center() - toast->rect().center());
    // Started before show(), so the effect is already at opacity 0 and the toast does not flash up
    // at full strength.
    marginFadeToast(toast);
    toast->show();
    toast->raise();
}

void PZMarginViewWindow::updateDisplay(double timestamp)
{
    if (m_screenUpdatesBeginTime == 0) {
        m_screenUpdatesBeginTime = timestamp; // this frame only starts the count
        return;
    }
    ++m_fpsCount;
    // Dividing by the measured time rather than by one second keeps the rate right when the last
    // frame comes late: 61 frames in 1.02 seconds give 59.8, passed on as 60.
    const double elapsed = timestamp - m_screenUpdatesBeginTime;
    if (elapsed < 1)
        return;
    m_screenUpdatesBeginTime = timestamp;
    const float fps = float(m_fpsCount) / float(elapsed);
    m_fpsCount = 0;
    takeReadings(qint64(std::lround(fps)));
}

QString PZMarginViewWindow::expandedText(const QString &fpsText) const
{
    // The texts go into a single arg() call, so a percent sign inside a version or class name is
    // not taken for a placeholder. Reading the CPU use here also moves the kept tick reading
    // forward. The compact text does not do that, so the first figure after expanding covers the
    // whole time since the bar was last open.
    return QStringLiteral("memory: %1M cpu:%2%  FPS:%3 system:%4 version:%5\n %6")
        .arg(marginFigure(PZMarginTool::memoryUsed(), 2), marginFigure(PZMarginTool::cpuUsage(), 2), fpsText,
             PZMarginTool::systemVersion(), PZMarginTool::appVersion(), m_className);
}

void PZMarginViewWindow::takeReadings(qint64 fps)
{
    if (m_marginLabel->isHidden())
        m_marginLabel->show();
    // Kept so that a tap can redraw the expanded text without waiting for the next count.
    m_fps = float(fps);
    m_marginLabel->setText(m_isShowBig ? expandedText(QString::number(fps)) : marginFigure(PZMarginTool::memoryUsed(), 2));
}

void PZMarginViewWindow::disPlayMarginLabelText()
{
    // Used right after a tap. The kept rate is written with six decimals here, so 60 reads
    // "60.000000" until the next takeReadings() writes "60".
    m_marginLabel->setText(m_isShowBig ? expandedText(marginFigure(m_fps, 6)) : marginFigure(PZMarginTool::memoryUsed(), 2));
}

void PZMarginViewWindow::mousePressEvent(QMouseEvent *event)
{
    // Kept in the widget's own coordinates, the same ones the move handler compares with.
    m_pressAt = event->position();
    m_pressed = true;
    m_longPressed = false;
    m_longPress->start();
    event->accept();
}

void PZMarginViewWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_pressAt;
    // A movement of (3, 4) has length 5 and still counts as a tap; (4, 5) is about 6.4 and starts
    // a drag. Once dragging, the test is skipped, since the window follows the finger and the
    // local distance can fall below the limit again.
    if (!m_isMove && std::hypot(delta.x(), delta.y()) < kMarginTapSlop)
        return;
    m_isMove = true;
    // The finger is taken in the parent's coordinates because move() expects those, and because
    // positions local to this widget shift as it moves.
    const double fingerY = parentWidget() ? parentWidget()->mapFromGlobal(event->globalPosition()).y()
                                          : event->globalPosition().y();
    move(x(), qRound(PZMarginTool::draggedY(fingerY, m_topY, screenSize().height(), height())));
}

void PZMarginViewWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Must be decided before the flags are cleared below. A release outside the widget is no tap,
    // and neither is one after a drag or a long press.
    const bool tap = m_pressed && !m_isMove && !m_longPressed && rect().contains(event->position().toPoint());
    m_longPress->stop();
    m_pressed = false;
    m_isMove = false;
    m_longPressed = false;
    if (tap)
        tapAction();
}

bool PZMarginViewWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The main window gets its phone size after launch: the tab keeps its place from the right.
    if (watched == m_mainWindow && event->type() == QEvent::Resize) {
        const double width = screenSize().width();
        // Uses the frame of the current state, unlike tapAction(), which takes the other one. Only
        // x is adjusted; the height the user chose stays.
        const PZMarginTool::Frame frame =
            m_isShowBig ? PZMarginTool::expandedFrame(width, y()) : PZMarginTool::compactFrame(width, y());
        move(qRound(frame.x), y());
    }
    // The event is passed on, not consumed, so the main window still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

#include "moc_PZMarginViewWindow.cpp"
