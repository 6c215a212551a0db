#pragma once
// Photographs one side of a resident ID card (0 the portrait side, 1 the national-emblem side)
// and hands back the part of the picture inside the on-screen card frame: exactly what the
// user saw there, mapped through the preview's aspect-fill. The photo stays in memory and goes
// only to didScanImageBlock (the opener uploads it); it is never written to a file or the album.
// Presented over its opener; closes on "取消", the permission alert's "取消" or after the photo.
// GUI thread.

#include "ECModalPresentationViewController.h"

#include <QImage>
#include <QPointer>

#include <functional>

class ECIDCardCaptureSession;
class ECIDCardScanView;
class QLabel;
class QNScanFrameSource;
class QPushButton;
class QTimer;

class ECScanIDCardViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr qint64 kFront = 0;
    static constexpr qint64 kBack = 1;
    static constexpr int kStartDelayMs = 300;

    explicit ECScanIDCardViewController(qint64 scanDirection, QWidget *parent = nullptr);
    ~ECScanIDCardViewController() override;

    qint64 scanDirection() const { return m_scanDirection; }
    void setDidScanImageBlock(std::function<void(const QImage &image)> block) { m_didScanImageBlock = std::move(block); }

    // Replaces the camera (taken over; used by the session made at the first start).
    void setFrameSource(QNScanFrameSource *source);

    void showFromParentVc(QWidget *parentVc) override;
    void startScan();
    void stopScan();
    void openOrCloseFlash(QPushButton *button);
    void handleClickPhotoAction();
    // `rect` (view points) of `image` as shown aspect-filled in this page; the result's
    // device-independent size is the rectangle's size.
    QImage imageFromRect(const QRectF &rect, const QImage &img) const;
    void requestCameraPemissionWithResult(std::function<void(bool granted)> result);
    void showAlertWithMessage(const QString &message, std::function<void(int index)> actionBlock);

    ECIDCardCaptureSession *scanObj() const { return m_scanObj; }
    ECIDCardScanView *scanView() const { return m_scanView; }
    QWidget *photoView() const { return m_photoView; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *photoButton() const { return m_photoButton; }
    QPushButton *flashButton() const { return m_flashButton; }
    QLabel *guideImageView() const { return m_guideImageView; }
    bool isStartPending() const;

protected:
    void initData() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawScanView();
    void askCameraPermission();
    void addControls();
    void layoutControls();
    void setPageBackground(const QColor &color);

    qint64 m_scanDirection = kFront;
    std::function<void(const QImage &)> m_didScanImageBlock;
    QNScanFrameSource *m_pendingSource = nullptr;
    ECIDCardCaptureSession *m_scanObj = nullptr;
    ECIDCardScanView *m_scanView = nullptr;
    QWidget *m_photoView = nullptr;
    QLabel *m_guideImageView = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_photoButton = nullptr;
    QPushButton *m_flashButton = nullptr;
    QTimer *m_startTimer = nullptr;
    bool m_capturing = false;
};
