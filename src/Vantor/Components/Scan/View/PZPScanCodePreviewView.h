#pragma once
// The container's code reader: the camera's picture filling the view, a moving scan line, the
// torch hint in the dark, a pinch zoom and, once, an automatic zoom onto a small first code.
// Construction starts everything: the camera check, then the session. Every code found is
// reported through completionBlock until stopScan; every picture tells dimmedBlock whether it
// is dark. GUI thread.

#include "PZPCaptureDevice.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPropertyAnimation;
class QPushButton;

class PZPScanCodePreviewView : public QWidget
{
    Q_OBJECT
public:
    using CompletionBlock = std::function<void(const QString &text, const QString &type)>;
    using DimmedBlock = std::function<void(bool dimmed)>;

    static PZPScanCodePreviewView *previewViewWithFrame(const QRect &frame, const QStringList &scanType, QWidget *parent);
    PZPScanCodePreviewView(const QRect &frame, const QStringList &scanType, QWidget *parent);
    ~PZPScanCodePreviewView() override;

    void startScan();
    void stopScan();
    void checkStatusWithCompletion(std::function<void(bool granted)> completion);
    void addScanLineAnimation();
    void addPinchGR();
    // A pinch in `state` whose recogniser reads `scale` since it began.
    void pinch(Qt::GestureState state, double scale);
    void openTorch();
    void configVideoScale(double value);
    // A detected code already in the view's coordinates.
    void changeVideoScale(const QList<QPointF> &corners);

    // The capture outputs' callbacks.
    void didOutputMetadataObjects(const QList<PZPDetectedCode> &codes);
    void didOutputSampleBuffer(const QImage &frame);

    CompletionBlock completionBlock;
    DimmedBlock dimmedBlock;

    QStringList scanType() const { return m_scanType; }
    // The kinds switched on in the running session.
    QStringList metadataObjectTypes() const { return m_kinds; }
    bool hsaAutoZooom() const { return m_hsaAutoZooom; }
    bool isRunning() const;
    PZPCaptureDevice *device() const { return m_device.get(); }
    QLabel *scanLine();
    QLabel *torchLabel();
    QPushButton *torchBtn();
    // The torch controls' alpha as the last picture set it (the fade may still run).
    double torchAlpha() const { return m_torchAlpha; }
    // The torch button's selected state (its "on" picture shows while selected).
    bool torchSelected() const { return m_torchSelected; }
    QPropertyAnimation *scanLineAnimation() const { return m_scanLineAnimation; }
    // The picture's point in the view (the picture fills the view, cut to its shape).
    QPointF transformedPoint(const QPointF &picturePoint) const;

    static double lastZoomFactor;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutTorchControls();
    void fadeTorchControls(double alpha);
    void detectLater(const QImage &frame);

    QStringList m_scanType;
    QStringList m_kinds;
    std::shared_ptr<PZPCaptureDevice> m_device;
    QLabel *m_scanLine = nullptr;
    QLabel *m_torchLabel = nullptr;
    QPushButton *m_torchBtn = nullptr;
    QPropertyAnimation *m_scanLineAnimation = nullptr;
    double m_torchAlpha = 0;
    bool m_hsaAutoZooom = false;
    bool m_torchSelected = false;
    bool m_detecting = false;
    bool m_pinchAdded = false;
    QImage m_lastFrame;
};
