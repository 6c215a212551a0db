#include "ECPublicPageControl.h"

#include "PZAnimationClock.h"
#include "QNLog.h"
#include "VAVIrezorirStyle.h"

#include <QEvent>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>

namespace {
const char *const kECPageTagProperty = "tag";

int ecPageTagOf(const QObject *object)
{
    const QVariant tag = object->property(kECPageTagProperty);
    return tag.isValid() ? tag.toInt() : -1;
}
} // namespace

ECPublicPageControl::ECPublicPageControl(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_otherColor(VAVIrezorirStyle::hex(VAVIrezorirStyle::kPageOtherHex))
    , m_currentColor(VAVIrezorirStyle::hex(VAVIrezorirStyle::kPageCurrentHex))
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (frame.isValid())
        setGeometry(frame);
}

void ECPublicPageControl::setNumberOfPages(qint64 value)
{
    if (value == m_numberOfPages)
        return;
    m_numberOfPages = value;
    createPointView();
}

void ECPublicPageControl::setControlSize(qint64 value)
{
    if (value == m_controlSize)
        return;
    m_controlSize = value;
    createPointView();
}

void ECPublicPageControl::setControlSpacing(qint64 value)
{
    if (value == m_controlSpacing)
        return;
    m_controlSpacing = value;
    createPointView();
}

void ECPublicPageControl::setOtherMultiple(qint64 value)
{
    if (value == m_otherMultiple)
        return;
    m_otherMultiple = value;
    createPointView();
}

void ECPublicPageControl::setCurrentMultiple(qint64 value)
{
    if (value == m_currentMultiple)
        return;
    m_currentMultiple = value;
    createPointView();
}

void ECPublicPageControl::setType(quint64 value)
{
    if (value == m_type)
        return;
    m_type = value;
    createPointView();
}

bool ECPublicPageControl::isTheSameColor(const QColor &color, const QColor &anotherColor)
{
    return color.rgba64() == anotherColor.rgba64();
}

void ECPublicPageControl::setOtherColor(const QColor &color)
{
    if (isTheSameColor(color, m_otherColor))
        return;
    m_otherColor = color;
    createPointView();
}

void ECPublicPageControl::setCurrentColor(const QColor &color)
{
    if (isTheSameColor(color, m_currentColor))
        return;
    m_currentColor = color;
    createPointView();
}

void ECPublicPageControl::setOtherBkImg(const QImage &image)
{
    // Only another picture counts as a change.
    if (image.cacheKey() == m_otherBkImg.cacheKey())
        return;
    m_otherBkImg = image;
    createPointView();
}

void ECPublicPageControl::setCurrentBkImg(const QImage &image)
{
    if (image.cacheKey() == m_currentBkImg.cacheKey())
        return;
    m_currentBkImg = image;
    createPointView();
}

void ECPublicPageControl::setCurrentPage(qint64 value)
{
    if (m_delegate)
        m_delegate->xh_PageControlClick(this, value);
    if (value == m_currentPage)
        return;
    exchangeCurrentView(m_currentPage, value);
    m_currentPage = value;
}

QWidget *ECPublicPageControl::dotAt(qint64 index) const
{
    for (const QPointer<QWidget> &dot : m_dots)
        if (dot && ecPageTagOf(dot) == kDotTagBase + index)
            return dot;
    return nullptr;
}

QWidget *ECPublicPageControl::viewWithTag(int tag) const
{
    for (const QPointer<QWidget> &dot : m_dots) {
        if (!dot)
            continue;
        if (ecPageTagOf(dot) == tag)
            return dot;
        for (QWidget *child : dot->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (ecPageTagOf(child) == tag)
                return child;
    }
    return nullptr;
}

void ECPublicPageControl::clearView()
{
    for (const QPointer<QWidget> &dot : std::as_const(m_dots))
        delete dot.data();
    m_dots.clear();
}

void ECPublicPageControl::setDotColour(QWidget *dot, const QColor &colour, bool clear)
{
    const int radius = dot->property("ecRadius").toInt();
    const QString fill = clear ? QStringLiteral("transparent") : colour.name(QColor::HexArgb);
    dot->setStyleSheet(QStringLiteral("QWidget#ecPageDot { background-color: %1; border-radius: %2px; }").arg(fill).arg(radius));
}

QWidget *ECPublicPageControl::addImageView(QWidget *dot, const QImage &image, const QSize &size, int tag)
{
    auto *view = new QLabel(dot);
    view->setScaledContents(true);
    view->setPixmap(QPixmap::fromImage(image));
    view->setGeometry(0, 0, size.width(), size.height());
    view->setProperty(kECPageTagProperty, tag);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->show();
    return view;
}

void ECPublicPageControl::createPointView()
{
    clearView();
    if (m_numberOfPages < 1)
        return;
    const qint64 total = (m_numberOfPages - 1) * (m_controlSpacing + m_controlSize * m_otherMultiple)
        + m_controlSize * m_currentMultiple;
    qint64 x = 0;
    if (width() >= total) {
        switch (m_type) {
        case 0: x = (width() - total) / 2; break;
        case 1: x = width() - total - 10; break;
        case 2: x = 10; break;
        default: x = 0; break;
        }
    }
    const qint64 y = height() < m_controlSize ? 0 : (height() - m_controlSize) / 2;
    for (qint64 i = 0; i < m_numberOfPages; ++i) {
        const bool current = i == m_currentPage;
        const qint64 dotWidth = m_controlSize * (current ? m_currentMultiple : m_otherMultiple);
        auto *dot = new QWidget(this);
        dot->setObjectName(QStringLiteral("ecPageDot"));
        dot->setAttribute(Qt::WA_StyledBackground);
        dot->setGeometry(int(x), int(y), int(dotWidth), int(m_controlSize));
        dot->setProperty(kECPageTagProperty, int(kDotTagBase + i));
        // The current pill drops the half point of an odd size; the other dots keep it (a
        // style sheet radius is whole pixels, so the exact half is kept as a property).
        dot->setProperty("ecRadius", int(m_controlSize / 2));
        dot->setProperty("ecExactRadius", current ? double(m_controlSize / 2) : m_controlSize / 2.0);
        const QImage &image = current ? m_currentBkImg : m_otherBkImg;
        setDotColour(dot, current ? m_currentColor : m_otherColor, !image.isNull());
        if (!image.isNull())
            addImageView(dot, image, dot->size(), current ? kCurrentImageTag : int(kOtherImageTagBase + i));
        dot->installEventFilter(this);
        dot->show();
        m_dots.append(dot);
        x += dotWidth + m_controlSpacing;
    }
}

void ECPublicPageControl::exchangeCurrentView(qint64 oldIndex, qint64 newIndex)
{
    QWidget *oldDot = dotAt(oldIndex);
    QWidget *newDot = dotAt(newIndex);
    if (!oldDot || !newDot)
        return;
    const qint64 shift = m_controlSize * (m_currentMultiple - m_otherMultiple);
    const QRect oldFrame = oldDot->geometry();
    const QRect newFrame = newDot->geometry();
    if (!m_currentBkImg.isNull()) {
        if (QWidget *view = viewWithTag(kCurrentImageTag); view && view->parentWidget() == oldDot)
            delete view;
        addImageView(newDot, m_currentBkImg, oldFrame.size(), kCurrentImageTag);
    }
    if (!m_otherBkImg.isNull()) {
        for (QWidget *child : newDot->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (ecPageTagOf(child) == kOtherImageTagBase + newIndex)
                delete child;
        addImageView(oldDot, m_otherBkImg, newFrame.size(), int(kOtherImageTagBase + oldIndex));
    }
    oldDot->setProperty("ecRadius", int(m_controlSize / 2));
    newDot->setProperty("ecRadius", int(m_controlSize / 2));
    // An exchange fills both dots with their colours also under a picture (a rebuild leaves
    // pictured dots clear): a picture with see-through parts shows the colour behind it.
    setDotColour(oldDot, m_otherColor, false);
    setDotColour(newDot, m_currentColor, false);

    QList<std::pair<QWidget *, QRect>> targets;
    QRect oldTarget(oldFrame.x(), oldFrame.y(), int(m_controlSize * m_otherMultiple), int(m_controlSize));
    if (newIndex < oldIndex)
        oldTarget.translate(int(shift), 0);
    QRect newTarget(newFrame.x(), newFrame.y(), int(m_controlSize * m_currentMultiple), int(m_controlSize));
    if (oldIndex < newIndex)
        newTarget.translate(int(-shift), 0);
    targets.append({oldDot, oldTarget});
    targets.append({newDot, newTarget});
    const qint64 low = qMin(oldIndex, newIndex);
    const qint64 high = qMax(oldIndex, newIndex);
    for (qint64 i = low + 1; i < high; ++i) {
        QWidget *dot = dotAt(i);
        if (!dot)
            continue;
        const QRect frame = dot->geometry();
        const int dx = newIndex > oldIndex ? int(-shift) : int(shift);
        targets.append({dot, QRect(frame.x() + dx, frame.y(), int(m_controlSize * m_otherMultiple), int(m_controlSize))});
    }
    const int ms = PZAnimationClock::milliseconds(kExchangeSeconds);
    if (ms <= 0) {
        for (const auto &[dot, frame] : targets)
            dot->setGeometry(frame);
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    for (const auto &[dot, frame] : targets) {
        auto *animation = new QPropertyAnimation(dot, "geometry", group);
        animation->setDuration(ms);
        animation->setEasingCurve(PZAnimationClock::easeInOut());
        animation->setEndValue(frame);
        group->addAnimation(animation);
    }
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECPublicPageControl::clickAction(QWidget *dot)
{
    QNLog(QStringLiteral("-----:%1").arg(ecPageTagOf(dot) - kDotTagBase));
}

bool ECPublicPageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto *dot = qobject_cast<QWidget *>(watched); dot && m_dots.contains(dot)) {
            clickAction(dot);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECPublicPageControl.cpp"
