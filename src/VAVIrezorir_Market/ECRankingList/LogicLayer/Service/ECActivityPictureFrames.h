#pragma once
// Every frame of a server picture, for the animated notice and the float button: the bytes are
// fetched once (addresses as the image loader allows them: https, or http on loopback; at most
// 20 MiB; a 15 s transfer time-out) and decoded frame by frame on a worker thread under an
// allocation limit per frame and a memory budget for all frames together: every frame of an
// animation is a full canvas, so a small file naming a large canvas and many frames would
// otherwise decode to gigabytes. The frames past the budget are left out. A still picture is
// one frame. The completion runs on the GUI thread, later,
// never after its context is gone; it gets no frames when nothing could be loaded or decoded.
// GUI thread.

#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

class ECActivityPictureFrames
{
public:
    using Completion = std::function<void(const QList<QImage> &frames)>;

    static constexpr qint64 kMaxBytes = 20 * 1024 * 1024;
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kMaxFrames = 300;
    static constexpr qint64 kMaxDecodedBytes = 128 * 1024 * 1024;

    static void load(const QUrl &url, QObject *context, Completion done);
    // The frames of picture bytes (any thread); none for bytes that are no picture.
    static QList<QImage> decode(const QByteArray &bytes);
};
