#pragma once
// One poster image at a fixed width (screen width − 50 unless customWidth) inside a vertical
// scroll view, 30 below the top (unless customTop); it scrolls only when taller than the view.
// An address is fetched through the shared e-commerce image manager (the app's one loader of
// server pictures, with its scheme and size caps) under a loading indicator; a failed fetch
// says "加载失败" and keeps the previous image. GUI thread; owned by its page.

#include <QImage>
#include <QWidget>
#include "QNLatestRequest.h"

class QLabel;
class QScrollArea;

class ECScrollImageBaseView : public QWidget
{
    Q_OBJECT
public:
    explicit ECScrollImageBaseView(QWidget *parent = nullptr);

    QScrollArea *bgScrollView() const;
    QLabel *posterImageView() const { return m_imageView; }
    QImage scrollImage() const { return m_image; }
    void setScrollImage(const QImage &image);
    double customWidth() const { return m_customWidth; }
    void setCustomWidth(double width) { m_customWidth = width; }
    double customTop() const { return m_customTop; }
    void setCustomTop(double top) { m_customTop = top; }
    bool isScrollEnabled() const;
    QSizeF contentSize() const { return m_contentSize; }

    void setImageWithUrl(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutImage();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_imageView = nullptr;
    QImage m_image;
    double m_customWidth = 0;
    double m_customTop = 0;
    QSizeF m_contentSize;
    QNLatestRequest m_loadRequests;
};
