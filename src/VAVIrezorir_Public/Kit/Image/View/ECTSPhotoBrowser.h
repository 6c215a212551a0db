#pragma once
// A full-screen viewer of server pictures: laid over the key window on black, it shows the
// picture at the current index (loaded through the app's image loader, so only https or
// loopback addresses load), grows out of the tapped view's place, pages with the arrow keys or a
// swipe, and closes on a tap. GUI thread; the window owns it while shown, it deletes itself when
// closed.

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QNImageLoader;

class ECTSPhotoBrowser : public QWidget
{
    Q_OBJECT
public:
    // Shows `urls` from `index`; null when there is no window or nothing to show.
    static ECTSPhotoBrowser *showImages(const QStringList &urls, int index, QWidget *sourceView);
    // The same through `loader` (null: the shared one), for pictures kept out of the disk cache.
    static ECTSPhotoBrowser *showImages(const QStringList &urls, int index, QWidget *sourceView, QNImageLoader *loader);

    QStringList urls() const { return m_urls; }
    int currentIndex() const { return m_index; }
    QLabel *imageView() const { return m_imageView; }
    QRect sourceRect() const { return m_sourceRect; }
    void setCurrentIndex(int index);
    void close();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECTSPhotoBrowser(QWidget *window);

    QStringList m_urls;
    QPointer<QNImageLoader> m_loader;
    int m_index = 0;
    QLabel *m_imageView = nullptr;
    QRect m_sourceRect;
    QPoint m_pressAt;
};
