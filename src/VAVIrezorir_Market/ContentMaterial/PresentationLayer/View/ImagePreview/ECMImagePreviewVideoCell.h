#pragma once
// A video page of the media preview: the video on black with its own play control (an icon in
// the middle while the video is not playing). A tap plays, from the start when the video had
// ended, and a second tap pauses. It pauses when the pages scroll (the notification
// "photoPreviewCollectionViewDidScroll"), when it leaves the screen and when the application
// leaves the foreground. The player comes from platform::VideoPlayback on the first play, so
// paging past a video loads no media back end; without one the page says so. GUI thread; owned
// by the pager.

#include "ECMImagePreviewPager.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace platform {
class VideoPlayer;
}

class ECMImagePreviewVideoCell : public QWidget, public ECMImagePreviewPage
{
    Q_OBJECT
public:
    explicit ECMImagePreviewVideoCell(QWidget *parent = nullptr);
    ~ECMImagePreviewVideoCell() override;

    void setVideoUrl(const QUrl &url);
    QUrl videoUrl() const { return m_url; }
    int index = -1;

    void play();
    void pause();
    bool isPlaying() const;
    // The play control as it stands (shown while not playing).
    QLabel *playControl() const { return m_playControl; }
    // The line shown when this machine cannot play videos.
    QLabel *messageLabel() const { return m_message; }
    platform::VideoPlayer *player() const { return m_player.get(); }

    // Told each time the video starts or stops playing.
    std::function<void(bool playing)> playingChanged;

    void pageTapped(QPoint pos) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshControl();

    QUrl m_url;
    QWidget *m_surface = nullptr;
    QLabel *m_playControl = nullptr;
    QLabel *m_message = nullptr;
    std::unique_ptr<platform::VideoPlayer> m_player;
};
