/*
 * Draws a row of page dots as child widgets and moves the wide one when the page changes. A
 * changed setting ends in createPointView(), which deletes the dots and builds them anew from the
 * members. A page change goes through setCurrentPage() to exchangeCurrentView(), which keeps the
 * dots and animates their geometry, or falls back to a rebuild when one of the two dots is
 * missing. The slide finds its dots by tag, and a slide still running is ended before either path
 * touches them.
 */
#include "GCPublicPageControl.h"

#include "GuideMainStyle.h"
#include "PZAnimationClock.h"
#include "QNLog.h"
#include "QNScreen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {
const char *const kPageControlTag = "tag";
constexpr int kPageControlDotTag = 1000;
constexpr int kPageControlCurrentPictureTag = 2233;
constexpr int kPageControlOtherPictureTag = 3244;
constexpr int kPageControlSlideMs = 300;

// One dot: a rounded fill that a picture may cover. A tap only writes its index to the log.
class GCPageControlDot : public QWidget
{
public:
    GCPageControlDot(QWidget *parent, int tag) : QWidget(parent) { setProperty(kPageControlTag, tag); }
    void setFill(const QColor &fill)
    {
        m_fill = fill;
        update();
    }
    void setRadius(double radius)
    {
        m_radius = radius;
        update();
    }

protected:
    // An unset or fully transparent fill paints nothing, which is how a dot under a picture keeps
    // its colour from showing around it.
    void paintEvent(QPaintEvent *) override
    {
        if (!m_fill.isValid() || m_fill.alpha() == 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, m_fill);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QNLog(QString::number(property(kPageControlTag).toInt() - kPageControlDotTag));
        event->accept();
    }
    // Accepting the press makes this dot receive the release too; an ignored press would go on to
    // the parent, and the release with it.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }

private:
    QColor m_fill;
    double m_radius = 0;
};
} // namespace

GCPublicPageControl::GCPublicPageControl(QWidget *parent)
    : QWidget(parent),
      m_otherColor(GuideMainStyle::hex(GuideMainStyle::kPageDotOther)),
      m_currentColor(GuideMainStyle::hex(GuideMainStyle::kPageDotCurrent))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

GCPublicPageControl::~GCPublicPageControl() = default;

// Setters that rebuild the row share this body. None of them touches m_currentPage: with page 4
// current, lowering the count from 5 to 3 leaves three narrow dots until setCurrentPage() picks
// one of them.
#define GC_PAGE_CONTROL_SETTER(Name, member, Type)                                                                   \
    void GCPublicPageControl::Name(Type value)                                                                         \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        createPointView();                                                                                             \
    }
GC_PAGE_CONTROL_SETTER(setOtherMultiple, m_otherMultiple, qint64)
GC_PAGE_CONTROL_SETTER(setCurrentMultiple, m_currentMultiple, qint64)
GC_PAGE_CONTROL_SETTER(setType, m_type, quint64)
GC_PAGE_CONTROL_SETTER(setNumberOfPages, m_numberOfPages, qint64)
GC_PAGE_CONTROL_SETTER(setControlSize, m_controlSize, qint64)
GC_PAGE_CONTROL_SETTER(setControlSpacing, m_controlSpacing, qint64)
GC_PAGE_CONTROL_SETTER(setOtherColor, m_otherColor, const QColor &)
GC_PAGE_CONTROL_SETTER(setCurrentColor, m_currentColor, const QColor &)
#undef GC_PAGE_CONTROL_SETTER

void GCPublicPageControl::setCurrentBkImg(const QImage &image)
{
    // The very same picture changes nothing; QImage copies share their data.
    if (image.cacheKey() == m_currentBkImg.cacheKey())
        return;
    m_currentBkImg = image;
    createPointView();
}

void GCPublicPageControl::setOtherBkImg(const QImage &image)
{
    if (image.cacheKey() == m_otherBkImg.cacheKey())
        return;
    m_otherBkImg = image;
    createPointView();
}

// The search goes through all descendants, so it reaches pictures inside dots as well. The
// isValid() test matters for tag 0: a child without the property also reads as 0.
QWidget *GCPublicPageControl::viewWithTag(int tag) const
{
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *child : all) {
        if (child->property(kPageControlTag).toInt() == tag && child->property(kPageControlTag).isValid())
            return child;
    }
    return nullptr;
}

// The picture is a child of the dot and dies with it. It keeps the size given here and does not
// follow the dot's geometry, so callers pass the width the dot will end up with. Mouse events pass
// through it to the dot, and show() is needed because a child added to a visible parent starts
// hidden.
QWidget *GCPublicPageControl::addPicture(QWidget *dot, const QImage &image, int tag, const QSize &size)
{
    auto *picture = new QLabel(dot);
    picture->setProperty(kPageControlTag, tag);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setGeometry(QRect(QPoint(0, 0), size));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->show();
    return picture;
}

// Rebuilds the row from the members alone, so a caller that changes the page must store it in
// m_currentPage first. Width and height are read at this moment and decide where the dots stand.
void GCPublicPageControl::createPointView()
{
    ++m_redraws;
    if (m_animation)
        m_animation->stop();
    // Direct children only: deleting a dot deletes its picture, and a recursive list would still
    // hold that picture's dangling pointer.
    const QList<QWidget *> old = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : old)
        delete child;
    if (m_numberOfPages < 1)
        return;
    // With size 6, multiples 1 and 2, spacing 8 and 5 pages this is 4 * (8 + 6) + 12 = 68. In a
    // width of 200 the row then starts at 66 for Centre, 122 for Right and 10 for Left. A row
    // wider than the widget starts at 0 whatever the type, so its right end is cut off.
    const qint64 total = (m_numberOfPages - 1) * (m_controlSpacing + m_controlSize * m_otherMultiple)
                         + m_controlSize * m_currentMultiple;
    double x = 0;
    if (width() >= total) {
        switch (m_type) {
        case Centre:
            x = (width() - total) / 2.0;
            break;
        case Right:
            x = width() - total - 10;
            break;
        case Left:
            x = 10;
            break;
        default:
            x = 0;
        }
    }
    const double y = height() < m_controlSize ? 0 : (height() - m_controlSize) / 2.0;
    // A dot starting past the screen's width can never be on screen: a huge page count makes
    // only the dots that can be seen.
    const double lastX = qMax<double>(width(), QNScreen::mainScreenWidth());
    for (qint64 i = 0; i < m_numberOfPages && x < lastX; ++i) {
        const bool current = i == m_currentPage;
        const qint64 w = m_controlSize * (current ? m_currentMultiple : m_otherMultiple);
        auto *dot = new GCPageControlDot(this, int(kPageControlDotTag + i));
        dot->setGeometry(int(x), int(y), int(w), int(m_controlSize));
        // The current dot's half is an integer division: size 7 gives it a radius of 3, the others
        // 3.5. Even sizes give the same radius for both.
        dot->setRadius(current ? double(m_controlSize / 2) : m_controlSize / 2.0);
        const QImage &picture = current ? m_currentBkImg : m_otherBkImg;
        if (!picture.isNull()) {
            dot->setFill(Qt::transparent);
            addPicture(dot, picture, current ? kPageControlCurrentPictureTag : int(kPageControlOtherPictureTag + i),
                       dot->size());
        } else {
            dot->setFill(current ? m_currentColor : m_otherColor);
        }
        dot->show();
        x += w + m_controlSpacing;
    }
}

void GCPublicPageControl::setCurrentPage(qint64 page)
{
    // No dot to move to: the page is ignored (the delegate would be told of a page that
    // does not exist).
    if (page < 0 || page >= m_numberOfPages)
        return;
    // The delegate is called before anything changes, so currentPage() still gives the old page
    // inside the callback. It is also called when the page is already the current one.
    if (m_delegate)
        m_delegate->xh_PageControlClick(this, page);
    if (page == m_currentPage)
        return;
    exchangeCurrentView(m_currentPage, page);
    m_currentPage = page;
}

void GCPublicPageControl::exchangeCurrentView(qint64 oldPage, qint64 newPage)
{
    // The targets below are worked out from the dots' present geometry, so a running slide is
    // first brought to its end; half-way positions would leave the row unevenly spaced.
    if (m_animation)
        m_animation->setCurrentTime(m_animation->totalDuration());
    auto *oldDot = static_cast<GCPageControlDot *>(viewWithTag(int(kPageControlDotTag + oldPage)));
    auto *newDot = static_cast<GCPageControlDot *>(viewWithTag(int(kPageControlDotTag + newPage)));
    if (!newDot) {
        // The new page's dot lies past the screen and was never made: the dots are drawn
        // again with the new page current.
        m_currentPage = newPage;
        createPointView();
        return;
    }
    const qint64 otherWidth = m_controlSize * m_otherMultiple;
    const qint64 currentWidth = m_controlSize * m_currentMultiple;
    if (!oldDot) {
        // The old current page lies beyond the dots (their count was lowered): every dot is
        // narrow, so the dots are drawn again with the new page wide.
        m_currentPage = newPage;
        createPointView();
        return;
    }
    const auto removePicture = [](QWidget *dot, int tag) {
        const QList<QWidget *> pictures = dot->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *picture : pictures)
            if (picture->property(kPageControlTag).toInt() == tag)
                delete picture;
    };
    // Pictures are exchanged at once and at their final widths; only the dots around them are
    // animated.
    if (!m_currentBkImg.isNull()) {
        removePicture(oldDot, kPageControlCurrentPictureTag);
        addPicture(newDot, m_currentBkImg, kPageControlCurrentPictureTag, QSize(int(currentWidth), int(m_controlSize)));
    }
    if (!m_otherBkImg.isNull()) {
        removePicture(newDot, int(kPageControlOtherPictureTag + newPage));
        addPicture(oldDot, m_otherBkImg, int(kPageControlOtherPictureTag + oldPage),
                   QSize(int(otherWidth), int(m_controlSize)));
    }
    // The pictures, where set, lie over these fills.
    oldDot->setFill(m_otherColor);
    newDot->setFill(m_currentColor);
    oldDot->setRadius(m_controlSize / 2.0);
    newDot->setRadius(double(m_controlSize / 2));

    // The width that passes from the old dot to the new one; dots outside the two pages stay put.
    // With size 6, multiples 1 and 2, spacing 8 and a row starting at 0, going from page 1 to 3
    // gives d = 6: dot 1 stays at 14 and narrows to 6, dot 2 moves from 34 to 28, dot 3 from 48 to
    // 42 and widens to 12, so its right edge stays at 54 or rather 48 + 6. Going back, dots 2 and
    // 3 move right by 6.
    const int d = int(m_controlSize * (m_currentMultiple - m_otherMultiple));
    auto *group = new QParallelAnimationGroup(this);
    const auto slide = [group](QWidget *view, const QRect &to) {
        auto *animation = new QPropertyAnimation(view, "geometry", group);
        animation->setDuration(kPageControlSlideMs);
        animation->setEasingCurve(PZAnimationClock::easeInOut());
        animation->setStartValue(view->geometry());
        animation->setEndValue(to);
        group->addAnimation(animation);
    };
    const QRect o = oldDot->geometry();
    const QRect n = newDot->geometry();
    slide(oldDot, QRect(newPage < oldPage ? o.x() + d : o.x(), o.y(), int(otherWidth), int(m_controlSize)));
    slide(newDot, QRect(oldPage < newPage ? n.x() - d : n.x(), n.y(), int(currentWidth), int(m_controlSize)));
    if (newPage > oldPage + 1) {
        for (qint64 i = oldPage + 1; i < newPage; ++i)
            if (QWidget *between = viewWithTag(int(kPageControlDotTag + i)))
                slide(between, between->geometry().translated(-d, 0));
    } else if (newPage < oldPage - 1) {
        for (qint64 i = newPage + 1; i < oldPage; ++i)
            if (QWidget *between = viewWithTag(int(kPageControlDotTag + i)))
                slide(between, between->geometry().translated(d, 0));
    }
    m_animation = group;
    // The group deletes itself once it stops, and m_animation, a QPointer, then turns null by
    // itself.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void GCPublicPageControl::finishAnimation()
{
    // Jumping to the last moment puts every dot at its target; a plain stop() would leave them
    // where they were.
    if (m_animation)
        m_animation->setCurrentTime(m_animation->totalDuration());
}

#include "moc_GCPublicPageControl.cpp"
