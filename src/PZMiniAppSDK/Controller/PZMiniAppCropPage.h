#pragma once
// The photo choice's crop page: the photo filled into the window (aspect fill), the crop
// rectangle drawn clear over a dimmed photo, and "取消" / "完成" at the bottom. "完成" hands the
// part of the photo under the rectangle to the completion; "取消" closes it with no result.
// Covers the window it is shown over and deletes itself when closed. GUI thread.

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class QNButton;

class PZMiniAppCropPage : public QWidget
{
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &cropped)>;

    // Shown over `window` (the key window when null); null when there is no window.
    static PZMiniAppCropPage *presentOver(QWidget *window, const QImage &photo, const QRectF &cropRect, Completion completion);
    static PZMiniAppCropPage *presented();

    QRectF cropRect() const { return m_crop; }
    QNButton *cancelButton() const { return m_cancel; }
    QNButton *doneButton() const { return m_done; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PZMiniAppCropPage(QWidget *window, const QImage &photo, const QRectF &cropRect, Completion completion);
    void close(bool deliver);

    QImage m_photo;
    QRectF m_crop;
    Completion m_completion;
    QNButton *m_cancel = nullptr;
    QNButton *m_done = nullptr;
    bool m_closed = false;
};
