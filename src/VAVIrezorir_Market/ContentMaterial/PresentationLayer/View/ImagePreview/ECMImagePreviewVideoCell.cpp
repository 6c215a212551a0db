/*
 * Plays one video in a child surface, with a player that the first successful play() opens and the
 * page keeps until it is destroyed. Taps, scroll notifications and application state changes end
 * in play() or pause(), and the player's callbacks come back through refreshControl(). That method
 * derives the play icon from isPlaying() and tells the owner about changes, so no separate playing
 * flag has to be kept in step.
 */
#include "ECMImagePreviewVideoCell.h"

#include "ECMImagePreviewStyle.h"
#include "QNNotificationCenter.h"
#include "QNImageAsset.h"
#include "VideoPlayback.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>

namespace IPS = ECMImagePreviewStyle;

ECMImagePreviewVideoCell::ECMImagePreviewVideoCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMImagePreviewVideoCell"));
    setAutoFillBackground(true);
    IPS::setBackground(this, QColor(Qt::black));
    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("ECMImagePreviewVideoSurface"));
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_playControl = new QLabel(this);
    m_playControl->setObjectName(QStringLiteral("ECMImagePreviewPlayControl"));
    m_playControl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_playControl->setAlignment(Qt::AlignCenter);
    const QImage icon = QNImageAsset::imageNamed(QStringLiteral("ec_cm_preview_play"));
    // Scaled to fit twice the 64-pixel control, 128, and shrunk again by setScaledContents(),
    // which keeps detail on high-density screens.
    if (!icon.isNull())
        m_playControl->setPixmap(QPixmap::fromImage(icon).scaled(IPS::kPlayControlSize * 2, IPS::kPlayControlSize * 2,
                                                                Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_playControl->setScaledContents(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("ECMImagePreviewVideoMessage"));
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFont(IPS::systemFont(IPS::kCounterFont));
    IPS::setTextColor(m_message, QColor(Qt::white));
    m_message->hide();

    QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("photoPreviewCollectionViewDidScroll"),
                                                      [this](const QNNotification &) { pause(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            pause();
    });
}

ECMImagePreviewVideoCell::~ECMImagePreviewVideoCell()
{
    // The player's callbacks reach into this page: stop them before the widgets go.
    if (m_player) {
        m_player->stateChanged = nullptr;
        m_player->finished = nullptr;
        m_player->failed = nullptr;
    }
    // Reset here, while m_surface and the labels still exist: the base class deletes the child
    // widgets after this body has run.
    m_player.reset();
}

void ECMImagePreviewVideoCell::setVideoUrl(const QUrl &url)
{
    m_url = url;
    // Before the first play there is no player; the address is just stored, and play() hands it
    // over.
    if (m_player)
        m_player->setSource(url);
    refreshControl();
}

void ECMImagePreviewVideoCell::play()
{
    if (!m_player) {
        m_player = platform::VideoPlayback::open(m_surface);
        // m_player stays empty in this case, so the next tap tries to open a player again.
        if (!m_player) {
            m_message->setText(tr("当前设备无法播放视频"));
            m_message->show();
            return;
        }
        m_player->stateChanged = [this](platform::VideoPlayer::State) { refreshControl(); };
        m_player->finished = [this] { refreshControl(); };
        m_player->failed = [this](const QString &) {
            m_message->setText(tr("视频加载失败"));
            m_message->show();
            refreshControl();
        };
        m_player->setSource(m_url);
    }
    m_message->hide();
    if (m_player->atEnd())
        m_player->setPosition(0);
    m_player->play();
    refreshControl();
}

void ECMImagePreviewVideoCell::pause()
{
    if (m_player && m_player->isPlaying())
        m_player->pause();
    refreshControl();
}

bool ECMImagePreviewVideoCell::isPlaying() const { return m_player && m_player->isPlaying(); }

// The position does not matter: a tap anywhere on the page toggles playback.
void ECMImagePreviewVideoCell::pageTapped(QPoint)
{
    if (isPlaying())
        pause();
    else
        play();
}

void ECMImagePreviewVideoCell::refreshControl()
{
    const bool playing = isPlaying();
    // isHidden() reads the icon's own flag; isVisible() would also be false whenever the page
    // itself is hidden. play() can arrive here twice, through stateChanged and directly, and
    // playingChanged is called just for the call that flips the icon.
    const bool changed = m_playControl->isHidden() != playing;
    m_playControl->setVisible(!playing);
    if (changed && playingChanged)
        playingChanged(playing);
}

void ECMImagePreviewVideoCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The video fills the screen part of the page, a gap in from each side.
    m_surface->setGeometry(IPS::kPageGap, 0, qMax(0, width() - 2 * IPS::kPageGap), height());
    QRect control(0, 0, IPS::kPlayControlSize, IPS::kPlayControlSize);
    control.moveCenter(rect().center());
    m_playControl->setGeometry(control);
    // Below the icon rather than over it, so after a failure the message and the icon that starts
    // another try are both readable.
    m_message->setGeometry(0, control.bottom() + IPS::kPageGap, width(), IPS::kCounterHeight);
}

#include "moc_ECMImagePreviewVideoCell.cpp"
