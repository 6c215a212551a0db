/*
 * Shows one announcement picture, still or animated, in a modal notice that the whole process
 * shares. A caller configures the shared instance through one of the two activityPre functions,
 * which starts the picture load, and then presents it with showNoAnimated. Both kinds of picture
 * end in reloadContainerView, which turns the picture's ratio into the m_pictureSize that
 * layoutViews places. Each address that is set takes a new ticket from m_requests, and a load's
 * callback goes on only while its ticket is the latest. For an animated picture a timer then steps
 * through m_gifFrames.
 */
#include "ECActivityPreViewController.h"
#include "QNRoundedBox.h"

#include "ECActivityPictureFrames.h"
#include "ECRankingEntryStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "UIAlertController_PZ.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace ERS = ECRankingEntryStyle;

namespace {
QPointer<ECActivityPreViewController> &rkNoticeInstance()
{
    // The QPointer turns null when the window that owns the notice deletes it, so the next request
    // builds a new one instead of using a dangling pointer. It is returned by reference so the
    // caller can fill it.
    static QPointer<ECActivityPreViewController> instance;
    return instance;
}

void rkNoticeRound(QLabel *view)
{
    // The label stretches its pixmap to its own geometry, so the size set in layoutViews is the
    // size seen, whatever the image's own pixels are.
    view->setScaledContents(true);
    view->setAttribute(Qt::WA_TranslucentBackground);
    // Cut to the radius (a style-sheet radius does not cut a label's picture).
    QNRoundedBox::apply(view, {double(ERS::kNoticeRadius), QColor(), 0, QColor(), true});
}
} // namespace

ECActivityPreViewController::ECActivityPreViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    // The views must exist before configure runs, because addSubViews and the close button's
    // show() use them without a null check.
    loadViewIfNeeded();
    hide();
}

ECActivityPreViewController *ECActivityPreViewController::sharedECActivityPreViewController()
{
    QPointer<ECActivityPreViewController> &instance = rkNoticeInstance();
    // Kept by the main window, so closing it does not delete it.
    if (!instance)
        instance = new ECActivityPreViewController(UIAlertController_PZ::window());
    return instance;
}

void ECActivityPreViewController::dismissSharedNoAnimated()
{
    if (ECActivityPreViewController *notice = rkNoticeInstance())
        notice->dismissNoAnimated();
}

QString ECActivityPreViewController::noticeAddress(const QString &given)
{
    // "https" contains the same four letters, so both schemes pass through unchanged.
    if (given.contains(QLatin1String("http")))
        return given;
    return QStringLiteral("http:%1").arg(given);
}

ECActivityPreViewController *ECActivityPreViewController::activityPreWithActivityUrl(const QString &url,
                                                                                     CompletionBlock completionBlock)
{
    ECActivityPreViewController *notice = sharedECActivityPreViewController();
    notice->configure(std::move(completionBlock));
    // An empty address stays empty: noticeAddress would turn it into "http:", which is not blank,
    // and the setter would try to load it instead of hiding the picture view.
    notice->setActivityUrl(url.isEmpty() ? url : noticeAddress(url));
    return notice;
}

ECActivityPreViewController *ECActivityPreViewController::activityPreWithActivityGifUrl(const QString &url,
                                                                                        CompletionBlock completionBlock)
{
    ECActivityPreViewController *notice = sharedECActivityPreViewController();
    notice->configure(std::move(completionBlock));
    notice->setActivityGifUrl(url.isEmpty() ? url : noticeAddress(url));
    return notice;
}

// Prepares the shared notice for its next use. The new block replaces the previous caller's, so
// later taps reach only the latest caller.
void ECActivityPreViewController::configure(CompletionBlock block)
{
    initData();
    completionBlock = std::move(block);
    addSubViews();
    // The way out is there before any picture is: a notice whose picture never comes can close.
    m_closeBtn->show();
}

void ECActivityPreViewController::initData()
{
    ECModalPresentationViewController::initData();
    // Set after the base's initData so that this value is the one that stands; configure runs this
    // again for each notice.
    setIsTouchBlankViewDismiss(false);
}

void ECActivityPreViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_containerView = new QLabel(this);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    m_gifImageView = new QLabel(this);
    m_gifImageView->setObjectName(QStringLiteral("gifImageView"));
    for (QLabel *view : {m_containerView, m_gifImageView}) {
        rkNoticeRound(view);
        // A QLabel has no clicked signal, so taps on either picture view are picked up in
        // eventFilter.
        view->installEventFilter(this);
        view->hide();
    }
    m_closeBtn = new QNButton(this);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_customer_tip_close")));
    // White, rounded 10 and cut to it (a style-sheet radius cuts no picture).
    QNRoundedBox::apply(m_closeBtn, {10, Qt::white, 0, QColor(), true});
    m_closeBtn->hide();
    connect(m_closeBtn, &QAbstractButton::clicked, this, &ECActivityPreViewController::closeAction);
    // The timer repeats until it is stopped. It is only prepared here and starts once there is
    // more than one frame to show.
    m_gifTimer = new QTimer(this);
    m_gifTimer->setInterval(ERS::kNoticeFrameMs);
    connect(m_gifTimer, &QTimer::timeout, this, &ECActivityPreViewController::showGifFrame);
}

double ECActivityPreViewController::screenWidth() const
{
    // Before it is laid out the notice may have no width, so the main window's width stands in,
    // then 375. This keeps the picture width from being worked out from zero.
    if (width() > 0)
        return width();
    const QWidget *window = UIAlertController_PZ::window();
    return window && window->width() > 0 ? window->width() : 375;
}

void ECActivityPreViewController::addSubViews()
{
    m_containerView->raise();
    m_gifImageView->raise();
    m_closeBtn->raise();
    layoutViews();
}

void ECActivityPreViewController::layoutViews()
{
    // A resize can arrive before viewDidLoad has made the views.
    if (!m_containerView)
        return;
    // Before the first picture the views are a square of the picture's width.
    const double pictureWidth = screenWidth() - 2 * ERS::kNoticeSideInset;
    const QSizeF size = m_pictureSize.isEmpty() ? QSizeF(pictureWidth, pictureWidth) : m_pictureSize;
    const double h = height() > 0 ? height() : 812;
    // Centres the picture. On a 375 x 812 window with 40 at each side, a 590 x 800 image becomes
    // 295 x 400 and lands at x 40, y 206.
    const QRect picture(qRound((screenWidth() - size.width()) / 2), qRound((h - size.height()) / 2),
                        qRound(size.width()), qRound(size.height()));
    m_containerView->setGeometry(picture);
    m_gifImageView->setGeometry(picture);
    const int close = int(ERS::kNoticeCloseSize);
    // QRect::right() is one less than the real edge (334 for x 40, width 295), hence the + 1 that
    // lines the button's right side up with the picture's.
    m_closeBtn->setGeometry(picture.right() + 1 - close, picture.top() - int(ERS::kNoticeCloseGap) - close, close, close);
}

void ECActivityPreViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    // Without a picture there is no ratio to keep, and a width of 0 would give a negative picture
    // width. A non-empty size also means the division below has a divisor above zero.
    if (!m_pictureSize.isEmpty() && width() > 0) {
        // The picture follows the window's width at its own ratio.
        const double pictureWidth = width() - 2 * ERS::kNoticeSideInset;
        // Works from the previous size, so the image is not needed again: 295 x 400 in a window
        // that grows to 455 wide becomes 375 x about 508.
        m_pictureSize = QSizeF(pictureWidth, pictureWidth / m_pictureSize.width() * m_pictureSize.height());
    }
    layoutViews();
}

void ECActivityPreViewController::setActivityUrl(const QString &activityUrl)
{
    // Taken before the blank check, so even an empty address outdates a load that is still under
    // way.
    const QNLatestRequest::Ticket generation = m_requests.next();
    if (m_imageTicket)
        QNImageLoader::shared()->cancel(m_imageTicket);
    m_imageTicket = 0;
    if (activityUrl.trimmed().isEmpty()) {
        m_containerView->hide();
        return;
    }
    // Both picture views share one geometry, so the animated one has to stop and hide before the
    // still one is shown.
    m_gifTimer->stop();
    m_gifImageView->hide();
    m_containerView->show();
    QPointer<ECActivityPreViewController> self(this);
    m_imageTicket = QNImageLoader::shared()->load(QUrl(activityUrl), this, [self, generation](const QImage &image, const QString &) {
        if (!self || !generation.isLatest())
            return;
        // 0 means no load is pending; without this the next address would cancel a load that has
        // already finished.
        self->m_imageTicket = 0;
        self->reloadContainerView(image);
    });
}

void ECActivityPreViewController::setActivityGifUrl(const QString &activityGifUrl)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    if (m_imageTicket)
        QNImageLoader::shared()->cancel(m_imageTicket);
    m_imageTicket = 0;
    if (activityGifUrl.trimmed().isEmpty()) {
        m_gifImageView->hide();
        return;
    }
    m_gifImageView->show();
    m_containerView->hide();
    QPointer<ECActivityPreViewController> self(this);
    // No ticket is kept for this load, so a newer address does not cancel it; its frames are
    // dropped by the generation check instead.
    ECActivityPictureFrames::load(QUrl(activityGifUrl), this, [self, generation](const QList<QImage> &frames) {
        if (!self || !generation.isLatest() || frames.isEmpty())
            return;
        // The first frame sets the size for both views before the animation is drawn. It also goes
        // into the still view, which stays hidden.
        self->reloadContainerView(frames.first());
        self->m_gifFrames = frames;
        self->m_gifIndex = 0;
        self->showGifFrame();
        if (frames.size() > 1)
            self->m_gifTimer->start();
    });
}

int ECActivityPreViewController::gifLoopMs() const { return int(m_gifFrames.size()) * ERS::kNoticeFrameMs; }

void ECActivityPreViewController::showGifFrame()
{
    if (m_gifFrames.isEmpty())
        return;
    // The index is one past the last frame after a full loop, so it wraps here before use: with 3
    // frames it runs 0, 1, 2, then 3 % 3 = 0.
    m_gifIndex %= int(m_gifFrames.size());
    m_gifImageView->setPixmap(QPixmap::fromImage(m_gifFrames.at(m_gifIndex)));
    ++m_gifIndex;
}

void ECActivityPreViewController::reloadContainerView(const QImage &image)
{
    if (image.isNull() || image.width() <= 0)
        return;
    const double pictureWidth = screenWidth() - 2 * ERS::kNoticeSideInset;
    m_pictureSize = QSizeF(pictureWidth, pictureWidth / image.width() * image.height());
    layoutViews();
    m_closeBtn->show();
    m_containerView->setPixmap(QPixmap::fromImage(image));
}

void ECActivityPreViewController::showNoAnimated()
{
    if (isPresented())
        return;
    presentFrom(UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()), false);
    // Lays the views out again, now against the size the notice has once presented.
    addSubViews();
    // Closing stopped the timer but kept the frames, so an animated picture shown again picks up
    // here. isVisibleTo(this) asks whether the view itself is hidden, whatever the state of the
    // windows above the notice.
    if (m_gifFrames.size() > 1 && m_gifImageView->isVisibleTo(this))
        m_gifTimer->start();
}

void ECActivityPreViewController::dismissNoAnimated()
{
    // Stopped first so that no frames are drawn while the notice is closed. The completion is not
    // told on this path; closeAction does that.
    m_gifTimer->stop();
    closeWithCompletion(false, {});
}

void ECActivityPreViewController::closeAction()
{
    dismissNoAnimated();
    if (completionBlock) {
        // The block may configure this same shared notice and so replace completionBlock while it
        // runs; the local copy keeps the running function alive. The notice is closed before the
        // call, so the block can present it again.
        const CompletionBlock block = completionBlock;
        block(kClosed);
    }
}

void ECActivityPreViewController::containerTpAction()
{
    if (completionBlock) {
        const CompletionBlock block = completionBlock;
        block(kPictureTapped);
    }
}

bool ECActivityPreViewController::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_containerView || watched == m_gifImageView) && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release inside the picture counts as a tap. Other releases go on to the base
        // class.
        if (mouse->button() == Qt::LeftButton && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
            containerTpAction();
            return true;
        }
    }
    return ECModalPresentationViewController::eventFilter(watched, event);
}

#include "moc_ECActivityPreViewController.cpp"
