#pragma once
// The performance overlay of development, test and pre-release builds: a tab at the top right
// of the main window showing the memory in use; a tap expands it to a bar with memory, CPU,
// frame rate, system and app version and the class of the page on screen, another tap shrinks
// it; it is dragged up and down, and a long press copies the page's class name with a toast.
// A phone gives it a window of its own at the alert level; here it is an overlay child of the
// main window, kept above the pages, starting in the strip the window keeps above them
// (QNFloatingTool). The frame rate counts the main window's frames (the platform frame clock)
// and the figures are taken once a second. GUI thread; owned by the app delegate for the life
// of the process.

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <memory>

class QTimer;
namespace platform {
class FrameClock;
}

// The overlay's text; no behaviour of its own.
class PZMarginLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// The overlay's root page: empty.
class PZMarginViewController : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class PZMarginViewWindow : public QWidget
{
    Q_OBJECT
public:
    // Over `mainWindow` (none: made but not shown, as before the main window exists).
    explicit PZMarginViewWindow(QWidget *mainWindow = nullptr);
    ~PZMarginViewWindow() override;

    bool isShowBig() const { return m_isShowBig; }
    bool isMove() const { return m_isMove; }
    float fps() const { return m_fps; }
    double topY() const { return m_topY; }
    QString className() const { return m_className; }
    PZMarginLabel *marginLabel() const { return m_marginLabel; }
    bool isIPhoneX() const;

    void tapAction();
    void longtapAction();
    // One refresh of the screen at `timestamp` seconds.
    void updateDisplay(double timestamp);
    // The figures with the whole frame rate `fps`.
    void takeReadings(qint64 fps);
    void disPlayMarginLabelText();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSizeF screenSize() const;
    void addReceiveClassNameAction(const QVariant &object);
    QString expandedText(const QString &fpsText) const;

    QPointer<QWidget> m_mainWindow;
    PZMarginLabel *m_marginLabel = nullptr;
    PZMarginViewController *m_rootViewController = nullptr;
    std::unique_ptr<platform::FrameClock> m_displayLink;
    QTimer *m_longPress = nullptr;
    bool m_isShowBig = false;
    bool m_isMove = false;
    float m_fps = 0;
    double m_topY = 0;
    double m_screenUpdatesBeginTime = 0;
    qint64 m_fpsCount = 0;
    QString m_className;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_longPressed = false;
};
