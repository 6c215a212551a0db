/*
 * Lays out the advert's picture label and close button at fixed heights and starts loading the
 * picture from the constructor. The loader's callback swaps the placeholder for the scaled picture
 * and then emits imageLoaded. Taps are recognised in an event filter on the label, which runs
 * imageTapActionBlock; the close button gets no action here.
 */
#include "QNAdvertAlertContentView.h"

#include "PZButton.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNMergeWorkBenchStyle.h"
#include "UIImage_PZ.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {
constexpr int kImageHeight = 400;
constexpr int kCloseTop = 435;
constexpr int kCloseSize = 25;
} // namespace

QNAdvertAlertContentView::QNAdvertAlertContentView(const QRect &frame, const QString &imageUrl, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    m_imageView = new QLabel(this);
    m_imageView->setGeometry(0, 0, frame.width(), kImageHeight);
    m_imageView->setAlignment(Qt::AlignCenter);
    m_imageView->setStyleSheet(QStringLiteral("background-color: #%1;").arg(QLatin1String(QNMergeWorkBenchStyle::kImagePlaceholder)));
    m_imageView->installEventFilter(this);

    m_closeButton = new PZButton(QRectF((frame.width() - kCloseSize) / 2.0, kCloseTop, kCloseSize, kCloseSize), this);
    PZImage close;
    close.image = QNImageAsset::imageNamed(QStringLiteral("QNMWB_Close_Light"));
    for (UIControlState state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected})
        m_closeButton->setBackgroundImage(close, state);
    // Whole pixels: for a frame 300 wide the left edge is 137, where the constructor was given
    // 137.5.
    m_closeButton->setGeometry((frame.width() - kCloseSize) / 2, kCloseTop, kCloseSize, kCloseSize);
    // Clear, not the button's standard white: the light cross is drawn for the dimmed backdrop.
    UIView_PZ::setBackgroundColor(m_closeButton, QBrush(Qt::transparent));

    load(imageUrl);
}

void QNAdvertAlertContentView::load(const QString &imageUrl)
{
    // Without an address nothing is requested: the placeholder stays and imageLoaded is not
    // emitted.
    if (imageUrl.isEmpty())
        return;
    // The loader refuses anything but https (and loopback http): a server text never makes the
    // app read local files. A failed load leaves the placeholder.
    QNImageLoader::shared()->load(QUrl(imageUrl), this, [this](const QImage &image, const QString &) {
        if (image.isNull())
            return;
        // The placeholder colour goes first, or it would show beside the fitted picture: 800 × 400
        // in a 300 × 400 label becomes 300 × 150, centred.
        m_imageView->setStyleSheet(QString());
        m_imageView->setPixmap(QPixmap::fromImage(image).scaled(m_imageView->size(), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation));
        // Set before the signal, so that a slot asking hasImage() already gets true.
        m_hasImage = true;
        Q_EMIT imageLoaded();
    });
}

bool QNAdvertAlertContentView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageView) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            m_pressed = false;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The label also receives the release when the pointer was dragged off it, so the
            // position decides whether this was a tap.
            if (m_imageView->rect().contains(mouse->position().toPoint()) && imageTapActionBlock) {
                const auto block = imageTapActionBlock; // the block may close the view
                block();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_QNAdvertAlertContentView.cpp"
