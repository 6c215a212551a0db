/*
 * A valid address set on the picture page is either a local file or a server one, and either a
 * still or a GIF. Stills end in showStill; GIF bytes go to startMovie, while the decoded picture
 * is kept in m_still. Loads finish later and reach the page through weak pointers, so it may be
 * deleted while one is pending. m_still stays unscaled: resizing refits from it, and the
 * long-press sheet shares or saves it. The video page opens its player at the first tap on play;
 * from then on the play button is hidden when playback starts and shown again on a pause.
 */
#include "PZPhotoPreviewCell.h"

#include "HeavyModules.h"
#include "MediaSupport.h"
#include "MultimediaService.h"
#include "PZCameraAlbumService.h"
#include "PZMediaPreviewPaging.h"
#include "PZPShareManager.h"
#include "PZPSheetAlertView.h"
#include "PZPToast.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNNotificationCenter.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QImageReader>
#include <QMovie>
#include <QPushButton>
#include <QTimer>

namespace {

// The previews show their media on black, whatever the page's fill.
void fillBlack(QWidget *view)
{
    view->setAutoFillBackground(true);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, Qt::black);
    view->setPalette(pal);
}

// Scales up as well as down. A null image or a page without a size gives a null pixmap, which
// leaves the label blank.
QPixmap photoPreviewFitted(const QImage &image, const QSize &size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

PZPhotoPreviewCell::PZPhotoPreviewCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(kIdentifier));
    fillBlack(this);
    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("pzp_previewImage"));
    m_imageView->setAlignment(Qt::AlignCenter);
    fillBlack(m_imageView);
    // The labels cover the whole page, so they let the mouse through; otherwise the cell would not
    // get the press that starts the long-press timer.
    m_imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_gifView = new QLabel(this);
    m_gifView->setObjectName(QStringLiteral("pzp_previewGif"));
    m_gifView->setAlignment(Qt::AlignCenter);
    m_gifView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_gifView->hide();
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    m_pressTimer->setInterval(kLongPressMs);
    connect(m_pressTimer, &QTimer::timeout, this, [this] { longPress(); });
}

PZPhotoPreviewCell::~PZPhotoPreviewCell() = default;

void PZPhotoPreviewCell::setUrl(const QUrl &url)
{
    m_url = url;
    const bool isGif = PZMediaPreviewPaging::isGif(url.toString());
    // One of the two labels shows at a time. image() and resizeEvent look at this visibility to
    // tell which kind of picture is on the page.
    m_gifView->setVisible(isGif);
    m_imageView->setVisible(!isGif);
    if (!url.isValid() || url.isEmpty())
        return;
    QPointer<PZPhotoPreviewCell> weak(this);
    // A file of the mini program's own (its caller checked the path) is read here: the loader
    // fetches server pictures only.
    if (url.isLocalFile()) {
        const QString file = url.toLocalFile();
        // Queued, so setUrl returns before the file is decoded; isLoaded() and image() change only
        // once the event loop gets here.
        QMetaObject::invokeMethod(this, [weak, file, isGif] {
            if (!weak)
                return;
            QImageReader reader(file);
            const QImage image = reader.read();
            if (!isGif) {
                weak->showStill(image);
                return;
            }
            // For a GIF the decoded picture serves image() and isLoaded() only; what is seen comes
            // from the movie started below.
            weak->m_still = image;
            weak->m_loaded = !image.isNull();
            weak->m_gifView->setGeometry(weak->rect());
        }, Qt::QueuedConnection);
        if (isGif) {
            // The movie needs the raw bytes, not the decoded image, so the file is read a second
            // time, up to the loader's download limit.
            QFile gif(file);
            if (gif.open(QIODevice::ReadOnly))
                startMovie(gif.read(QNImageLoader::shared()->limits().maxDownloadBytes));
        }
        return;
    }
    if (!isGif) {
        QNImageLoader::shared()->load(url, this, [weak](const QImage &image, const QString &) {
            if (weak)
                weak->showStill(image);
        });
        return;
    }
    // A GIF animates from its bytes; whatever the outcome, its view takes the page's size.
    QNImageLoader::shared()->downloadImage(url, this, [weak, url](const QImage &image, const QString &) {
        if (!weak)
            return;
        weak->m_still = image;
        weak->m_loaded = !image.isNull();
        weak->m_gifView->setGeometry(weak->rect());
        // The frames play from the downloaded bytes; without them the first frame stays.
        if (!image.isNull())
            weak->startMovie(QNImageLoader::shared()->cachedBytes(url));
        // Setting a pixmap on a label replaces its movie, so this is done only when no movie could
        // be started.
        if (!weak->m_movie)
            weak->m_gifView->setPixmap(photoPreviewFitted(image, weak->size()));
    }, 15000);
}

// The movie reads from the buffer for as long as it plays, so both are children of the cell and
// live as long as it does. Empty bytes, or a movie that is already there, leave everything as it
// is.
void PZPhotoPreviewCell::startMovie(const QByteArray &bytes)
{
    if (bytes.isEmpty() || m_movie)
        return;
    auto *buffer = new QBuffer(this);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto *movie = new QMovie(buffer, QByteArray(), this);
    // Jumping to frame 0 decodes it, which proves the bytes readable and gives the size needed
    // below. On failure the movie is deleted before the buffer it reads from.
    if (!movie->isValid() || !movie->jumpToFrame(0) || movie->currentImage().isNull()) {
        delete movie;
        delete buffer;
        return;
    }
    m_movie = movie;
    // Taken before any scaling is set, because later frames come out at the scaled size. A GIF of
    // 800 x 400 on a page of 400 x 800 plays at 400 x 200.
    m_movieSize = movie->currentImage().size();
    fitMovie();
    m_gifView->setMovie(movie);
    movie->start();
}

// Fitted into the page as the still picture is, keeping its proportions.
void PZPhotoPreviewCell::fitMovie()
{
    // A page that has no size yet is skipped; resizeEvent calls this again once it has one.
    if (m_movie && !m_movieSize.isEmpty() && !size().isEmpty())
        m_movie->setScaledSize(m_movieSize.scaled(size(), Qt::KeepAspectRatio));
}

// A null image, as after a failed load, blanks the label and makes isLoaded() false.
void PZPhotoPreviewCell::showStill(const QImage &image)
{
    m_still = image;
    m_loaded = !image.isNull();
    m_imageView->setPixmap(photoPreviewFitted(image, size()));
}

QImage PZPhotoPreviewCell::image() const
{
    // The picture at its own size; a GIF's frame (drawn fitted) only while no still one was read.
    if (m_still.isNull() && m_gifView->isVisible() && m_movie && m_movie->isValid())
        return m_movie->currentImage();
    return m_still;
}

void PZPhotoPreviewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(rect());
    m_gifView->setGeometry(rect());
    fitMovie();
    // Refits from the unscaled picture, so repeated resizing does not add up losses.
    if (!m_still.isNull() && m_imageView->isVisible())
        m_imageView->setPixmap(photoPreviewFitted(m_still, size()));
}

void PZPhotoPreviewCell::setLongPressEnable(bool enable)
{
    m_longPressEnable = enable;
    // Once attached the recogniser stays for the cell's life.
    if (enable)
        m_longPressAttached = true;
}

void PZPhotoPreviewCell::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts the wait. The timer is single-shot, and a new press starts its
    // 500 ms afresh.
    if (m_longPressAttached && event->button() == Qt::LeftButton)
        m_pressTimer->start();
    // The pager above takes the drag.
    event->ignore();
}

void PZPhotoPreviewCell::mouseReleaseEvent(QMouseEvent *event)
{
    cancelPendingLongPress();
    event->ignore();
}

void PZPhotoPreviewCell::cancelPendingLongPress() { m_pressTimer->stop(); }

bool PZPhotoPreviewCell::longPressPending() const { return m_pressTimer->isActive(); }

void PZPhotoPreviewCell::longPress()
{
    // Taken before the sheet opens and captured by value: the choice acts on the frame that was
    // showing when the press began, even if the GIF plays on or the cell is deleted meanwhile.
    const QImage picture = image();
    PZPSheetAlertView *sheet = PZPSheetAlertView::sheetAlertViewWithItemList(
        {QStringLiteral("发送给朋友"), QStringLiteral("保存图片")},
        [picture](int index, const QString &) {
            if (index == 0) {
                PZPShareManager::shareManager().shareImage(picture, QImage(), QString(), QString(), 0);
            } else if (index == 1) {
                PZCameraAlbumService::saveImageToAlbumWithImage(picture, [](bool success, const QString &) {
                    if (success)
                        PZPToast::showText(QStringLiteral("保存成功"));
                });
            }
        },
        [] {});
    sheet->show();
}

PZPVideoPreviewCell::PZPVideoPreviewCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QLatin1String(kIdentifier));
    fillBlack(this);
    m_surface = new QWidget(this);
    // A press on the running video has to reach the cell, whose mousePressEvent pauses it.
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_play = new QPushButton(this);
    m_play->setObjectName(QStringLiteral("pzp_previewPlay"));
    m_play->setFixedSize(64, 64);
    m_play->setIconSize(QSize(64, 64));
    m_play->setFlat(true);
    m_play->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_play->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_preview_play"), QSize(64, 64)))));
    connect(m_play, &QPushButton::clicked, this, [this] { playOrPause(); });
    // The observer's block holds the cell weakly, so it does nothing once the cell is gone.
    QPointer<PZPVideoPreviewCell> weak(this);
    QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("photoPreviewCollectionViewDidScroll"), [weak](const QNNotification &) {
        if (weak)
            weak->pausePlayer();
    });
}

// Defined here because the header only forward-declares the player, and deleting it needs the full
// type. As a member it goes before QWidget deletes the children, so the player ends while its
// surface still exists.
PZPVideoPreviewCell::~PZPVideoPreviewCell() = default;

// Before the first play the address is only remembered, and playOrPause hands it to the player it
// opens. An existing player gets the new source at once.
void PZPVideoPreviewCell::setUrl(const QUrl &url)
{
    m_url = url;
    if (m_player)
        m_player->setSource(url);
}

bool PZPVideoPreviewCell::isPlaying() const { return m_player && m_player->isPlaying(); }

// May be called at any time: with no player, or one already paused, it just makes sure the play
// button shows.
void PZPVideoPreviewCell::pausePlayer()
{
    if (m_player && m_player->isPlaying())
        m_player->pause();
    m_play->show();
}

void PZPVideoPreviewCell::playOrPause()
{
    if (!m_player) {
        // Without playback or the multimedia module nothing changes: the button stays, and the
        // next tap tries again.
        platform::MultimediaService *media = platform::MediaSupport::playbackAvailable() ? platform::HeavyModules::multimedia() : nullptr;
        if (!media)
            return;
        m_player = media->openVideo(m_surface);
        if (!m_player)
            return;
        m_player->setSource(m_url);
    }
    if (m_player->isPlaying()) {
        pausePlayer();
    } else {
        m_player->play();
        // With the button out of the way, the next tap in the middle lands on the cell and pauses.
        m_play->hide();
    }
}

void PZPVideoPreviewCell::mousePressEvent(QMouseEvent *event)
{
    if (isPlaying())
        pausePlayer();
    event->ignore();
}

void PZPVideoPreviewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_surface->setGeometry(rect());
    // Centres the button: on a page of 400 x 700 the 64 x 64 button goes to (168, 318).
    m_play->move((width() - m_play->width()) / 2, (height() - m_play->height()) / 2);
}

#include "moc_PZPhotoPreviewCell.cpp"
