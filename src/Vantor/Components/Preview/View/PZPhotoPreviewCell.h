#pragma once
// The media preview's pages. A picture page shows its address's picture fitted into the page
// on black (a GIF animates); with the long press on, holding a finger on it offers "发送给朋友"
// and "保存图片". A video page plays its address and pauses when the pager scrolls. GUI thread.

#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>


class QLabel;
class QMovie;
class QPushButton;
class QTimer;

namespace platform {
class VideoPlayer;
}

class PZPhotoPreviewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;
    static inline const char *kIdentifier = "PZPhotoPreviewCell";

    explicit PZPhotoPreviewCell(QWidget *parent = nullptr);
    ~PZPhotoPreviewCell() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool longPressEnable() const { return m_longPressEnable; }
    void setLongPressEnable(bool enable);
    // The long press began.
    void longPress();
    // The pager took the finger over (a drag), or it was lifted: no long press.
    void cancelPendingLongPress();
    // A finger is down and the long press will begin unless it moves or lifts.
    bool longPressPending() const;

    QLabel *imageView() const { return m_imageView; }
    QLabel *gifView() const { return m_gifView; }
    // The GIF's frames while they play (none for a still picture or a GIF not loaded).
    QMovie *movie() const { return m_movie; }
    // The picture on show: the still one, or the GIF's current frame while the GIF view shows.
    QImage image() const;
    bool isLoaded() const { return m_loaded; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showStill(const QImage &image);
    void startMovie(const QByteArray &bytes);
    void fitMovie();

    QUrl m_url;
    bool m_longPressEnable = false;
    bool m_longPressAttached = false;
    bool m_loaded = false;
    QImage m_still;
    QLabel *m_imageView = nullptr;
    QLabel *m_gifView = nullptr;
    QMovie *m_movie = nullptr;
    QSize m_movieSize;
    QTimer *m_pressTimer = nullptr;
};

class PZPVideoPreviewCell : public QWidget
{
    Q_OBJECT
public:
    static inline const char *kIdentifier = "PZPVideoPreviewCell";

    explicit PZPVideoPreviewCell(QWidget *parent = nullptr);
    ~PZPVideoPreviewCell() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    QPushButton *playButton() const { return m_play; }
    bool isPlaying() const;
    void pausePlayer();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void playOrPause();

    QUrl m_url;
    QWidget *m_surface = nullptr;
    QPushButton *m_play = nullptr;
    std::unique_ptr<platform::VideoPlayer> m_player;
};
