#include "ECGuideWorkBenchScanTypeView.h"

#include "ECGuideSubPagesStyle.h"
#include "PZViewAnimation.h"
#include "QNLog.h"

#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

ECGuideWorkBenchScanTypeView::ECGuideWorkBenchScanTypeView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guideScanTypes"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void ECGuideWorkBenchScanTypeView::updateTypeInofoArr(const QList<ECGuideWorkBenchScanModel> &kinds)
{
    m_infoArr = kinds;
    reloadBtnsTitles();
}

void ECGuideWorkBenchScanTypeView::reloadBtnsTitles()
{
    using namespace ECGuideSubPagesStyle;
    qDeleteAll(m_btns);
    m_btns.clear();
    m_btnLastSelected = nullptr;
    m_offsetX = 0;
    for (int i = 0; i < m_infoArr.size(); ++i) {
        auto *button = new QPushButton(m_infoArr.at(i).currentName, this);
        button->setObjectName(QStringLiteral("guideScanType"));
        button->setFlat(true);
        button->setCheckable(true);
        button->setFont(bold(15));
        button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: %1; }"
                                             "QPushButton:checked { color: %2; }")
                                  .arg(css(theme("kMain_white")), css(theme("kMain_one"))));
        button->setProperty("tag", kTagBase + i);
        connect(button, &QPushButton::clicked, this, [this, button] { onClickAllBtns(button); });
        button->installEventFilter(this);
        button->show();
        m_btns << button;
    }
    placeButtons();
    if (!m_btns.isEmpty()) {
        m_currentIndex = 0;
        m_btnLastSelected = m_btns.first();
        m_btnLastSelected->setChecked(true);
        m_btnLastSelected->setFont(ECGuideSubPagesStyle::bold(20));
        changeEnd();
    }
}

void ECGuideWorkBenchScanTypeView::placeButtons()
{
    const double window = width() / 2.0 - kButtonWidth / 2.0;
    for (int i = 0; i < m_btns.size(); ++i)
        m_btns.at(i)->setGeometry(int(window + i * kButtonWidth - m_offsetX), 0, kButtonWidth, height());
}

void ECGuideWorkBenchScanTypeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void ECGuideWorkBenchScanTypeView::onClickAllBtns(QPushButton *button)
{
    // The tapped button's own check toggle is not the selection.
    button->setChecked(button == m_btnLastSelected);
    if (button == m_btnLastSelected)
        return;
    if (!changeSelectBtn(button))
        return;
    m_isClick = true;
    // The strip scrolls to the tapped kind as an animated content offset does; the kind is
    // reported now and again once it has arrived.
    glideToCurrent([this] {
        m_isClick = false;
        changeEnd();
    });
    changeEnd();
}

void ECGuideWorkBenchScanTypeView::glideToCurrent(std::function<void()> arrived)
{
    // A newer scroll (a tap, a press, a swipe) takes over: the older one neither moves nor arrives.
    const int scroll = ++m_scroll;
    const double from = m_offsetX;
    const double to = m_currentIndex * double(kButtonWidth);
    PZViewAnimation::animate(
        this, PZViewAnimation::kScrollSeconds,
        [this, scroll, from, to](double t) {
            if (scroll != m_scroll)
                return;
            m_offsetX = from + (to - from) * t;
            placeButtons();
        },
        [this, scroll, arrived = std::move(arrived)] {
            if (scroll == m_scroll)
                arrived();
        });
}

bool ECGuideWorkBenchScanTypeView::changeSelectBtn(QPushButton *button)
{
    if (button == m_btnLastSelected)
        return false;
    if (m_btnLastSelected) {
        m_btnLastSelected->setChecked(false);
        m_btnLastSelected->setFont(ECGuideSubPagesStyle::bold(15));
    }
    button->setChecked(true);
    button->setFont(ECGuideSubPagesStyle::bold(20));
    m_btnLastSelected = button;
    m_currentIndex = button->property("tag").toInt() - kTagBase;
    return true;
}

void ECGuideWorkBenchScanTypeView::scrollViewDidScroll(double offsetX)
{
    const double maxOffset = qMax(0, int(m_btns.size()) - 1) * double(kButtonWidth);
    m_offsetX = qBound(0.0, offsetX, maxOffset);
    placeButtons();
    if (m_isClick || m_btns.isEmpty())
        return;
    const int index = qBound(0, int(std::lround(float(m_offsetX) / float(kButtonWidth))), int(m_btns.size()) - 1);
    if (index != m_currentIndex)
        changeSelectBtn(m_btns.at(index));
}

void ECGuideWorkBenchScanTypeView::scrollViewDidEndDecelerating()
{
    // Paging: the strip comes to rest on the selected kind.
    m_offsetX = m_currentIndex * double(kButtonWidth);
    placeButtons();
    changeEnd();
}

void ECGuideWorkBenchScanTypeView::changeEnd()
{
    if (m_currentIndex < 0 || m_currentIndex >= m_infoArr.size())
        return;
    const ECGuideWorkBenchScanModel kind = m_infoArr.at(m_currentIndex);
    QNLog(QStringLiteral("currentIndex=%1 type=%2").arg(kind.currentType).arg(kind.currentName));
    if (m_selectType)
        m_selectType(kind);
}

void ECGuideWorkBenchScanTypeView::pressAt(double x)
{
    m_pressX = x;
    m_pressed = true;
    m_dragging = false;
}

bool ECGuideWorkBenchScanTypeView::dragTo(double x)
{
    if (!m_pressed)
        return false;
    // A press that moves past a few points is a swipe of the strip, not a tap on a kind; it
    // takes the strip where a scroll under way has got to.
    if (!m_dragging) {
        if (std::abs(x - m_pressX) < kSwipeSlop)
            return false;
        ++m_scroll;
        m_isClick = false;
        m_dragging = true;
        m_pressOffset = m_offsetX;
    }
    scrollViewDidScroll(m_pressOffset - (x - m_pressX));
    return true;
}

bool ECGuideWorkBenchScanTypeView::releaseDrag()
{
    const bool swiped = m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (!swiped)
        return false;
    // Paging: the strip glides to the kind nearest the window, then has settled.
    glideToCurrent([this] { scrollViewDidEndDecelerating(); });
    return true;
}

bool ECGuideWorkBenchScanTypeView::eventFilter(QObject *watched, QEvent *event)
{
    // A swipe that starts on a kind moves the strip as one beside the kinds does; the kind it
    // started on is not tapped.
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !m_btns.contains(button))
        return QWidget::eventFilter(watched, event);
    const auto x = [this, event] { return mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition()).x(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            pressAt(x());
        break;
    case QEvent::MouseMove:
        if (dragTo(x())) {
            button->setDown(false);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (releaseDrag()) {
            button->setDown(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ECGuideWorkBenchScanTypeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressAt(event->position().x());
}

void ECGuideWorkBenchScanTypeView::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->position().x());
}

void ECGuideWorkBenchScanTypeView::mouseReleaseEvent(QMouseEvent *)
{
    // A press beside the kinds that did not move is nothing.
    releaseDrag();
    m_pressed = false;
}

#include "moc_ECGuideWorkBenchScanTypeView.cpp"
