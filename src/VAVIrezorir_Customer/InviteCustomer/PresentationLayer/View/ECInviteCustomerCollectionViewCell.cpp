/*
 * Builds the card, fills it from a model and turns a long press into a saved picture. The body's
 * event filter times each press and calls onLongPressAction() when the hold is reached and again
 * on release. That method throttles through one timestamp shared by the process, then raises the
 * prompt. A confirmed prompt renders the body with imageFromView() and hands the image to
 * saveImageToPhotos(), which settles album permission before writing and ends in a toast either
 * way.
 */
#include "ECInviteCustomerCollectionViewCell.h"

#include "PZImageView.h"

#include "ECGuideTaskStyle.h"
#include "PZAnimationClock.h"
#include "PhotoAlbum.h"
#include "QNAlertView.h"
#include "QNClock.h"
#include "QNSVP.h"
#include "UIImageView_QNExtension.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace {
// When the last save prompt was raised (process-wide, as every card shares it).
std::optional<qint64> &iccLastPrompt()
{
    // Empty until the first prompt, so that one is never held back by the throttle.
    static std::optional<qint64> last;
    return last;
}

void iccToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECInviteCustomerCollectionViewCell::ECInviteCustomerCollectionViewCell(QWidget *parent)
    : QWidget(parent)
    , m_bgView(new QWidget(this))
    , m_avatarImgView(new PZImageView(m_bgView))
    , m_nameLabel(new QLabel(m_bgView))
    , m_addressLabel(new QLabel(m_bgView))
    , m_qrcodeimgView(new PZImageView(m_bgView))
{
    m_bgView->setObjectName(QStringLiteral("inviteCardBody"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    // The object-name selector limits the background and the rounded corners to the body; the
    // labels inside it do not pick them up.
    m_bgView->setStyleSheet(QStringLiteral("#inviteCardBody { background-color: white; border-radius: 10px; }"));
    m_bgView->installEventFilter(this);
    for (QLabel *label : {m_nameLabel, m_addressLabel}) {
        // Names come from the model, so any markup in them is shown literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        // Mouse events fall through the labels, and the pictures below, to the body; otherwise a
        // press on them would not start at the widget being filtered.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_nameLabel->setFont(ECGuideTaskStyle::font(18, true));
    m_addressLabel->setFont(ECGuideTaskStyle::font(13));
    ECGuideTaskStyle::textColour(m_addressLabel, ECGuideTaskStyle::theme(ECGuideTaskStyle::kGreyTheme));
    for (PZImageView *picture : {m_avatarImgView, m_qrcodeimgView})
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ECInviteCustomerCollectionViewCell::dataFill(const ECInviteCustomerDataModel &model)
{
    m_model = model;
    m_nameLabel->setText(model.guiderName);
    m_addressLabel->setText(model.storeInfo.storeName);
    // Neither picture has a placeholder: the card shows nothing there until the picture comes.
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_avatarImgView, model.avatarUrl);
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(m_qrcodeimgView, model.qrcodeUrl);
}

bool ECInviteCustomerCollectionViewCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bgView)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Each press takes a new ticket, which makes a timer still pending from an earlier press
        // stale. Press at 0 s, release at 0.4 s, press again at 0.6 s: the timer firing at 1.0 s
        // is ignored and the one at 1.6 s counts.
        const QNLatestRequest::Ticket press = m_pressRequests.next();
        m_pressBegan = false;
        QPointer<ECInviteCustomerCollectionViewCell> self(this);
        // Held for the minimum press: the recogniser's start.
        PZAnimationClock::after(kMinimumPressSeconds, this, [self, press] {
            if (!self || !press.isLatest())
                return;
            self->m_pressBegan = true;
            self->onLongPressAction();
        });
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Read before the reset below, since only a press that reached the minimum time reports an
        // end.
        const bool began = m_pressBegan;
        m_pressRequests.drop(); // a press let go early is no long press
        m_pressBegan = false;
        if (began)
            onLongPressAction(); // the recogniser's end
    }
    // The filter only observes: press and release still go on to the base handling.
    return QWidget::eventFilter(watched, event);
}

void ECInviteCustomerCollectionViewCell::onLongPressAction()
{
    const qint64 now = QNClock::nowMs();
    std::optional<qint64> &last = iccLastPrompt();
    // With a prompt at 5000 ms, an event at 5999 is dropped and one at 6000 passes. If the clock
    // was set back to 4000, the last test lets the event through instead of blocking until the
    // clock catches up.
    if (last && now - *last < 1000 && now >= *last)
        return;
    // Stamped when the prompt is raised, not when it is answered; dropped events do not extend the
    // wait.
    last = now;
    // The card may be destroyed while the prompt is open, so the answer checks a guarded pointer.
    QPointer<QWidget> body(m_bgView);
    QNAlertView::ask(
        [body](int index) {
            // Index 0 is the cancel button; the body is rendered only after the confirm, as it
            // looks at that moment.
            if (index == 0 || !body)
                return;
            saveImageToPhotos(imageFromView(body));
        },
        QStringLiteral("是否保存邀请码？"), QString(), QStringLiteral("取消"), {QStringLiteral("保存")});
}

QImage ECInviteCustomerCollectionViewCell::imageFromView(QWidget *view)
{
    if (!view || view->size().isEmpty())
        return QImage();
    // The image is sized in device pixels: a 300 x 400 body at ratio 2 gives 600 x 800, and the
    // ratio set on the image keeps the drawing in widget coordinates.
    const qreal scale = view->devicePixelRatioF();
    QImage image(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has uninitialised pixels, so it is cleared before rendering.
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void ECInviteCustomerCollectionViewCell::saveImageToPhotos(const QImage &image)
{
    platform::PhotoAlbum &album = platform::PhotoAlbum::instance();
    // Captures the image by value because the permission answer may arrive after this function has
    // returned.
    const auto write = [image] {
        QString error;
        // A null image, as imageFromView() gives for an empty view, fails here without reaching
        // the album.
        const bool saved = !image.isNull() && platform::PhotoAlbum::instance().writeImage(image, &error);
        iccToast(saved ? QStringLiteral("邀请码已保存至手机相册") : QStringLiteral("保存失败"));
    };
    const int status = album.authorizationStatus();
    if (status == platform::PhotoAlbum::Authorized || status == platform::PhotoAlbum::Limited) {
        write();
    } else if (status == platform::PhotoAlbum::NotDetermined) {
        // Permission is requested only while undecided; any other status without access goes
        // straight to the failure toast.
        album.requestAuthorization([write](int answer) {
            if (answer == platform::PhotoAlbum::Authorized || answer == platform::PhotoAlbum::Limited)
                write();
            else
                iccToast(QStringLiteral("保存失败"));
        });
    } else {
        iccToast(QStringLiteral("保存失败"));
    }
}

void ECInviteCustomerCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bgView->setGeometry(rect());
    const int w = width();
    m_avatarImgView->setGeometry((w - 64) / 2, 30, 64, 64);
    m_nameLabel->setGeometry(10, 104, w - 20, 28);
    m_addressLabel->setGeometry(10, 134, w - 20, 20);
    // The code is a square bounded by 40 px side margins and by the 170 px above plus 30 px below
    // it. A 335 x 400 card gives min(255, 200) = 200; a card too small gives a negative value,
    // clamped to 0 below.
    const int code = std::min(w - 80, height() - 200);
    m_qrcodeimgView->setGeometry((w - code) / 2, 170, std::max(0, code), std::max(0, code));
}

#include "moc_ECInviteCustomerCollectionViewCell.cpp"
