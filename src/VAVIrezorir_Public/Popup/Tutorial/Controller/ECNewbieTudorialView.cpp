/*
 * Shows a row of full-screen pictures one at a time over the pop-up base and moves on with each
 * tap. show() lets the tutorial through only while the stored flag is empty; setContentImageArr()
 * supplies the pictures, and an event filter on the picture label turns left clicks into
 * turnPage(). The index and the vertical offset are the shared state: the first picks the picture,
 * the second is animated when appearing and disappearing, and placePicture() redraws from the
 * current image and offset.
 */
#include "ECNewbieTudorialView.h"

#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

ECNewbieTudorialView::ECNewbieTudorialView(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECNewbieTudorialView::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_contentImageView = new QLabel(this);
    m_contentImageView->setObjectName(QStringLiteral("ECNewbieTudorialPicture"));
    m_contentImageView->setAlignment(Qt::AlignCenter);
    m_contentImageView->installEventFilter(this);
    m_contentImageView->show();
    placePicture();
}

void ECNewbieTudorialView::setContentImageArr(const QStringList &names)
{
    // Loading creates the label first, so the first picture can be drawn straight away.
    loadViewIfNeeded();
    m_contentImageArr = names;
    setIsTouchBlankViewDismiss(false);
    // With fewer than two names the list is stored, but the picture and the index stay as they
    // were.
    if (names.size() >= 2) {
        showImageNamed(names.first());
        m_seltedIndex = 0;
    }
}

void ECNewbieTudorialView::showImageNamed(const QString &name)
{
    m_image = QNImageAsset::imageNamed(name);
    placePicture();
}

void ECNewbieTudorialView::placePicture()
{
    // A resize can arrive before viewDidLoad() has created the label.
    if (!m_contentImageView)
        return;
    const QSize screen{int(QNScreen::mainScreenWidth()), int(QNScreen::mainScreenHeight())};
    m_contentImageView->setGeometry(0, int(std::lround(m_offsetY)), screen.width(), screen.height());
    if (m_image.isNull()) {
        m_contentImageView->clear();
        return;
    }
    // Aspect fill, clipped to the screen. Catalogue pictures come at twice their size in pixels:
    // the fill is made in pixels, so the picture covers the whole screen, not a quarter of it.
    const qreal ratio = m_image.devicePixelRatio() > 0 ? m_image.devicePixelRatio() : 1.0;
    const QSize pixels = screen * ratio;
    const QImage filled = m_image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Cuts the middle out of the enlarged picture. For a 400 x 800 screen at ratio 2 the target is
    // 800 x 1600 pixels; a picture that scales to 1000 x 1600 loses 100 pixels on the left and on
    // the right.
    const QRect crop((filled.width() - pixels.width()) / 2, (filled.height() - pixels.height()) / 2, pixels.width(),
                     pixels.height());
    QImage shown = filled.copy(crop);
    // Set again on the cut-out so that its pixels map back to screen points: 800 x 1600 at ratio 2
    // fills 400 x 800.
    shown.setDevicePixelRatio(ratio);
    m_contentImageView->setPixmap(QPixmap::fromImage(shown));
}

bool ECNewbieTudorialView::isNewUser()
{
    return QNString::isEmpty(QNUserDefaults::idForKey(QString::fromLatin1(kIsNewUserKey)));
}

void ECNewbieTudorialView::show()
{
    if (!isNewUser())
        return;
    // Stored before any page is seen: the tutorial is offered once.
    QNUserDefaults::setStr(QString::fromLatin1(kShownValue), QString::fromLatin1(kIsNewUserKey));
    ECModalPresentationViewController::show();
}

void ECNewbieTudorialView::turnPage()
{
    // Taps during the closing fade are ignored, so the end callback is not scheduled twice for one
    // run.
    if (!isPresented())
        return;
    ++m_seltedIndex;
    // With three pictures the first two taps show indexes 1 and 2; the third makes the index 3,
    // which is past the end and closes.
    if (m_seltedIndex < m_contentImageArr.size()) {
        showImageNamed(m_contentImageArr.at(m_seltedIndex));
        return;
    }
    dismiss();
    // Dropped with the tutorial when it is gone by then.
    PZAnimationClock::after(kEndDelaySeconds, this, [this] {
        if (m_newbieTudorialEndBlock)
            m_newbieTudorialEndBlock();
    });
}

void ECNewbieTudorialView::viewWillAppear()
{
    // Slides from wherever the picture was left to its place: from an offset of 800, t = 0.5 puts
    // it at 400, and from 0 it stays put.
    const double from = m_offsetY;
    PZViewAnimation::animate(this, kSlideSeconds, [this, from](double t) {
        m_offsetY = from * (1.0 - t);
        placePicture();
    });
}

void ECNewbieTudorialView::viewWillDisappear()
{
    const double to = QNScreen::mainScreenHeight();
    PZViewAnimation::animate(this, kSlideSeconds, [this, to](double t) {
        // Ends with the offset at the full screen height, which is where the next viewWillAppear()
        // starts from.
        m_offsetY = to * t;
        placePicture();
    });
}

void ECNewbieTudorialView::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    placePicture();
}

bool ECNewbieTudorialView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentImageView && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release must fall inside the picture, so pressing and dragging off it does not turn
        // the page.
        if (mouse->button() == Qt::LeftButton && m_contentImageView->rect().contains(mouse->position().toPoint())) {
            turnPage();
            return true;
        }
    }
    // Consumed here, so the press does not travel on to the overlay beneath the label.
    if (watched == m_contentImageView && event->type() == QEvent::MouseButtonPress)
        return true;
    return ECModalPresentationViewController::eventFilter(watched, event);
}

#include "moc_ECNewbieTudorialView.cpp"
