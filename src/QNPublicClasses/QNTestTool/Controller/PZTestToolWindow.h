#pragma once
// The floating "呼出测试工具" button of development and test builds. A phone puts it in a window
// of its own at the alert level; here it is an overlay child of the main window, kept above the
// pages (and the stacks presented over them), starting in the strip the window keeps above its
// pages (QNFloatingTool). A tap opens the tool list; a drag moves it within the margins. GUI
// thread; owned by the main window.

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

class PZTestToolWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 65;
    static constexpr int kHeight = 20;

    explicit PZTestToolWindow(QWidget *mainWindow);

    QLabel *titleLabel() const { return m_titleLabel; }
    double topDis() const { return m_topDis; }
    double bottomDis() const { return m_bottomDis; }
    bool isIPhoneX() const;

    // Where the button starts on a screen of `screen` points, its top at `topDis`.
    static QPoint startOrigin(QSizeF screen, double topDis);
    // Where a drag that grips the button at `grip` and reaches `location` (both in main-window
    // points) puts its origin, for a screen of `screen` points.
    static QPoint draggedOrigin(QPointF location, QPointF grip, QSizeF screen, double topDis, double bottomDis);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tapAction();
    void placeAtStart();

    QLabel *m_titleLabel = nullptr;
    QPointer<QWidget> m_mainWindow;
    double m_topDis = 20;
    double m_bottomDis = 0;
    std::optional<QPointF> m_pointInSelf;
    QPointF m_pressAt;
    bool m_moved = false;
    bool m_dragged = false;
};
