#include "PZTestToolWindow.h"

#include "PZTestTool.h"
#include "PZTestToolTexts.h"
#include "QNFirstSceneFace.h"
#include "QNFloatingTool.h"
#include "QNScreen.h"
#include "UIFont_PZ.h"

#include <QEvent>
#include <cmath>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {
// A press that moves less than this is a tap, as a tap recogniser allows.
constexpr double kTestToolTapSlop = 6;
} // namespace

PZTestToolWindow::PZTestToolWindow(QWidget *mainWindow) : QWidget(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PZTestToolWindow"));
    // A phone keeps the button below its status bar (20, or 44 with a notch), over the top of
    // the navigation bar; this window keeps a strip above its pages for the floating tools
    // instead (QNFloatingTool), and the button starts in it.
    m_topDis = 0;
    m_bottomDis = isIPhoneX() ? 34 : 0;
    placeAtStart();
    setAttribute(Qt::WA_StyledBackground);
    // Cyan at 0.8 with rounded corners.
    setStyleSheet(QStringLiteral("#PZTestToolWindow { background-color: rgba(0, 255, 255, 204); border-radius: 5px; }"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("PZTestToolTitle"));
    m_titleLabel->setGeometry(0, 0, kWidth, kHeight);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(QString::fromUtf16(kPZTestToolTitle));
    m_titleLabel->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 230); background: transparent;"));
    // The system font, as every label's: the default family would draw the Chinese title with
    // another face of the CJK font as its fallback, a second copy of it in memory. Drawn from the
    // first scene's cut of that face, which the button is part of.
    QFont font(UIFont_PZ::systemFontFamily());
    font.setPixelSize(9);
    m_titleLabel->setFont(QNFirstSceneFace::inCut(font, QNFirstSceneFace::Text));
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (mainWindow)
        mainWindow->installEventFilter(this);
    show();
    QNFloatingTool::keepOnTop(this);
}

QPoint PZTestToolWindow::startOrigin(QSizeF screen, double topDis)
{
    // 125 points from the right edge, at the top limit.
    return QPoint(qRound(screen.width()) - kWidth - 60, qRound(topDis));
}

void PZTestToolWindow::placeAtStart()
{
    const QSizeF screen = m_mainWindow ? QSizeF(m_mainWindow->size()) : QNScreen::mainScreenSize();
    setGeometry(QRect(startOrigin(screen, m_topDis), QSize(kWidth, kHeight)));
}

bool PZTestToolWindow::isIPhoneX() const { return QNScreen::bottomSafeAreaInset() > 0; }

QPoint PZTestToolWindow::draggedOrigin(QPointF location, QPointF grip, QSizeF screen, double topDis, double bottomDis)
{
    double x = location.x() - grip.x();
    double y = location.y() - grip.y();
    // The top limit first, then the bottom one, so on a screen too small for both the bottom wins.
    if (y < topDis)
        y = topDis;
    if (y > screen.height() - kHeight - bottomDis)
        y = screen.height() - kHeight - bottomDis;
    if (x < 15)
        x = 15;
    if (x > screen.width() - kWidth - 15)
        x = screen.width() - kWidth - 15;
    return QPoint(qRound(x), qRound(y));
}

void PZTestToolWindow::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position();
    m_moved = false;
    event->accept();
}

void PZTestToolWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = event->position() - m_pressAt;
    if (!m_moved && std::hypot(delta.x(), delta.y()) < kTestToolTapSlop)
        return;
    m_moved = true;
    m_dragged = true;
    if (!m_pointInSelf)
        m_pointInSelf = m_pressAt;
    const QPointF location = parentWidget() ? parentWidget()->mapFromGlobal(event->globalPosition()) : event->position();
    const QSizeF screen = parentWidget() ? QSizeF(parentWidget()->size()) : QNScreen::mainScreenSize();
    move(draggedOrigin(location, *m_pointInSelf, screen, m_topDis, m_bottomDis));
}

void PZTestToolWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = !m_moved && rect().contains(event->position().toPoint());
    // The next drag takes a new grip point.
    m_pointInSelf.reset();
    m_moved = false;
    if (tap)
        tapAction();
}

void PZTestToolWindow::tapAction()
{
    if (m_mainWindow)
        m_mainWindow->activateWindow();
    PZTestTool::jumpToScreenVC();
}

bool PZTestToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window gets its phone size after the tools are installed; until the first drag the
    // button keeps its place from the right edge.
    if (watched == m_mainWindow && event->type() == QEvent::Resize && !m_dragged)
        placeAtStart();
    return QWidget::eventFilter(watched, event);
}

#include "moc_PZTestToolWindow.cpp"
