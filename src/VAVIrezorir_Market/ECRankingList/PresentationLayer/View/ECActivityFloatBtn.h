#pragma once
// The float button's picture: a server picture downloaded and decoded frame by frame, every
// frame shown in turn so that one loop lasts 2 s (a still picture is one frame), drawn
// aspect-fit and clipped. A picture that cannot be loaded keeps the previous one. A tap runs
// floatBtnActionCallBackBlock; the float window it sits in decides what a tap is. GUI thread.

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include "QNLatestRequest.h"

class QTimer;

class ECActivityFloatBtn : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityFloatBtn(QWidget *parent = nullptr);

    std::function<void()> floatBtnActionCallBackBlock;

    void setImageUrl(const QString &imageUrl);
    QString imageUrl() const { return m_imageUrl; }
    int frameCount() const { return int(m_frames.size()); }
    // One frame's time, 2 s shared by the frames (0 without a picture).
    int frameIntervalMs() const;
    bool hasPicture() const { return !m_frames.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setFrames(const QList<QImage> &frames);

    QString m_imageUrl;
    QList<QImage> m_frames;
    int m_frame = 0;
    QNLatestRequest m_requests;
    QTimer *m_timer = nullptr;
};
