#pragma once
// The app's one window, phone-sized (375 x 812 logical pixels), hosting the root scene. The
// scene switcher replaces its root page; the previous root is deleted. Making it bounds the
// process's pixmap cache (the style's painted buttons) to kStylePixmapCacheKb. GUI thread.

#include <QWidget>

class QNMainWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStylePixmapCacheKb = 128;
    explicit QNMainWindow(QWidget *parent = nullptr);
    Q_INVOKABLE void setRootPage(QWidget *page);
    QWidget *rootPage() const { return m_root; }
    // Keeps a strip of `height` points above the root page, as a phone's status bar, for the
    // floating tools of developer builds (QNFloatingTool); the window stays the main screen.
    void reserveStatusStrip(int height);
    int statusStripHeight() const { return m_statusStrip; }
    // Where finding the page on screen starts (the utility kit walks down from here).
    Q_INVOKABLE QWidget *rootViewController() const { return m_root; }

protected:
    // The window is the app's "main screen": layouts sized against the screen follow it.
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_root = nullptr;
    class QVBoxLayout *m_layout = nullptr;
    int m_statusStrip = 0;
};
