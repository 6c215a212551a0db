#pragma once
// The horizontal progress bar: a light-grey pill track with a brand-coloured pill bar filling it
// from the left by `progress` (unclamped). The type, fixed at creation, forces the track's
// height (thin 4, regular 6, custom: the frame's). The bar is resized only when `progress` is
// written, so owners set the frame first and the progress after it. GUI thread; owns its bar.

#include "PZProgressMetrics.h"

#include <QLabel>
#include <QRectF>

class PZUIProgressView : public QLabel
{
    Q_OBJECT
public:
    explicit PZUIProgressView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    ~PZUIProgressView() override;

    // The only way to a type other than custom; the caller assigns the frame afterwards.
    static PZUIProgressView *progressType(PZProgressType type);

    QLabel *progressView() const { return m_progressView; }
    // Takes over the given bar (the old one is deleted).
    void setProgressView(QLabel *progressView);

    double progress() const { return m_progressValue; }
    void setProgress(double progress);

    QRectF frame() const { return m_frame; }
    // Applies the type's height rule and corner radius.
    void setFrame(const QRectF &frame);

    void updateCornerRadius(double cornerRadius);

    PZProgressType type() const { return m_progressType; }
    // The bar's unrounded frame as last set.
    QRectF progressViewFrame() const { return m_progressFrame; }

private:
    void setBaseFrame(const QRectF &frame);

    QLabel *m_progressView = nullptr;
    PZProgressType m_progressType = PZProgressType::custom;
    double m_progressValue = 0;
    QRectF m_frameValue;
    QRectF m_frame;
    QRectF m_progressFrame;
};
