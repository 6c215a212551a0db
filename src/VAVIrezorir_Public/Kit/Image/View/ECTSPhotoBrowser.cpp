/*
 * Builds a black overlay on the key window and shows one picture of a list at a time. showImages
 * creates the browser, fills in its list and loader, picks the page, shows it and starts the
 * growing animation. Swipes and arrow keys go through setCurrentIndex, which limits the index,
 * puts up a placeholder and requests the picture. A tap or Escape ends in close, after which the
 * pointer showImages returned must not be used.
 */
#include "ECTSPhotoBrowser.h"

#include "PZAnimationClock.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QUrl>

namespace {
constexpr double kPBGrowSeconds = 0.25;
// A drag must exceed this sideways distance to page: 41 pages, 40 still counts as a tap and
// closes.
constexpr int kPBSwipe = 40;
} // namespace

ECTSPhotoBrowser::ECTSPhotoBrowser(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("photoBrowser"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus);
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("imageView"));
    m_imageView->setAlignment(Qt::AlignCenter);
    // The label covers the whole browser, so presses have to pass through it to the browser's own
    // handlers.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

ECTSPhotoBrowser *ECTSPhotoBrowser::showImages(const QStringList &urls, int index, QWidget *sourceView)
{
    return showImages(urls, index, sourceView, nullptr);
}

ECTSPhotoBrowser *ECTSPhotoBrowser::showImages(const QStringList &urls, int index, QWidget *sourceView,
                                               QNImageLoader *loader)
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!window || urls.isEmpty())
        return nullptr;
    auto *browser = new ECTSPhotoBrowser(window);
    browser->m_urls = urls;
    browser->m_loader = loader;
    browser->setGeometry(window->rect());
    // mapTo needs an ancestor of the view, so a source in another window is left out; the
    // rectangle then stays empty and nothing grows.
    if (sourceView && sourceView->window() == window)
        browser->m_sourceRect = QRect(sourceView->mapTo(window, QPoint(0, 0)), sourceView->size());
    // Comes after the list and loader are stored, because it reads both to start the first
    // download.
    browser->setCurrentIndex(index);
    browser->QWidget::show();
    browser->raise();
    browser->setFocus();
    // Grows out of the tapped view.
    if (!browser->m_sourceRect.isEmpty()) {
        auto *grow = new QPropertyAnimation(browser->m_imageView, "geometry", browser);
        grow->setDuration(PZAnimationClock::milliseconds(kPBGrowSeconds));
        grow->setEasingCurve(PZAnimationClock::easeInOut());
        grow->setStartValue(browser->m_sourceRect);
        grow->setEndValue(browser->rect());
        grow->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return browser;
}

void ECTSPhotoBrowser::setCurrentIndex(int index)
{
    if (m_urls.isEmpty())
        return;
    // With three pictures, index 3 becomes 2 and -1 becomes 0, so paging past either end requests
    // the end picture again.
    m_index = qBound(0, index, int(m_urls.size()) - 1);
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"))));
    QPointer<QLabel> target(m_imageView);
    // The callback compares this copy with the current index, so a slow picture of a page already
    // left is not drawn over the present one.
    const int shown = m_index;
    QPointer<ECTSPhotoBrowser> self(this);
    QNImageLoader *loader = m_loader ? m_loader.data() : QNImageLoader::shared();
    loader->load(QUrl(m_urls.at(m_index)), this, [self, target, shown](const QImage &image, const QString &) {
        if (!self || !target || image.isNull() || self->m_index != shown)
            return;
        target->setPixmap(QPixmap::fromImage(image).scaled(self->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

void ECTSPhotoBrowser::close()
{
    hide();
    // Deletion waits for the event loop because close runs inside this widget's own mouse and key
    // handlers, which an immediate delete would pull away.
    deleteLater();
}

void ECTSPhotoBrowser::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position().toPoint();
}

void ECTSPhotoBrowser::mouseReleaseEvent(QMouseEvent *event)
{
    // A sideways swipe pages; a tap closes.
    const int dx = event->position().toPoint().x() - m_pressAt.x();
    if (qAbs(dx) > kPBSwipe) {
        // A drag to the left advances: from x 300 to x 240 dx is -60, which adds 1 to the index.
        setCurrentIndex(m_index + (dx < 0 ? 1 : -1));
        return;
    }
    close();
}

void ECTSPhotoBrowser::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        setCurrentIndex(m_index + 1);
    else if (event->key() == Qt::Key_Left)
        setCurrentIndex(m_index - 1);
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void ECTSPhotoBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(rect());
}

#include "moc_ECTSPhotoBrowser.cpp"
