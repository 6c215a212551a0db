#pragma once
// The page performance panel: one page's load and render times and the number, time and
// failures of its requests. A phone gives it a window of its own above the app's window; here
// it is an overlay child of the main window, 20 points from its right edge and 35 from its top.
// The monitor's host shows, hides and fills the one panel through PZPagePerfPanel; a tap on the
// panel hides it again. GUI thread; owned by the main window.

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class PZPagePerfView : public QWidget
{
    Q_OBJECT
public:
    explicit PZPagePerfView(QWidget *mainWindow);

    // A new label showing `title` in `color`, left-aligned, in the panel's face.
    static QLabel *labelWithTitle(const QString &title, bool bold, const QColor &color);
    // Shows each measurement's "value" (a missing one as 0) from the measurements by key.
    void updateWithPagePerf(const QJsonObject &pagePerf);
    // The six value rows back to their first texts.
    void clear();

    QLabel *loadLabel() const { return m_loadLabel; }
    QLabel *firstRenderLabel() const { return m_firstRenderLabel; }
    QLabel *secondRenderLabel() const { return m_secondRenderLabel; }
    QLabel *reqNumLabel() const { return m_reqNumLabel; }
    QLabel *reqElapsedLabel() const { return m_reqElapsedLabel; }
    QLabel *reqFailedLabel() const { return m_reqFailedLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_mainWindow;
    QLabel *m_title = nullptr;
    QLabel *m_pagePerfLabel = nullptr;
    QLabel *m_loadLabel = nullptr;
    QLabel *m_firstRenderLabel = nullptr;
    QLabel *m_secondRenderLabel = nullptr;
    QLabel *m_networkPerfLabel = nullptr;
    QLabel *m_reqNumLabel = nullptr;
    QLabel *m_reqElapsedLabel = nullptr;
    QLabel *m_reqFailedLabel = nullptr;
    QWidget *m_sepLine = nullptr;
};

// The page performance monitor's two operations for its host, over the one panel it makes on
// first use (over `mainWindow` given to the first call that shows it).
namespace PZPagePerfPanel {
void setPagePerfVisible(bool visible, QWidget *mainWindow = nullptr);
// Fills the panel on the GUI thread; callable from any thread.
void updatePerfView(const QJsonObject &pagePerf);
// The panel, or none before it was first shown.
PZPagePerfView *panel();
// The monitor's round entry, made on first use: 60 by 60, corner radius 30, clipped, black at
// 0.8. Placing it is the host's business (unparented until then; it lives for the process).
QWidget *apmEntry();
} // namespace PZPagePerfPanel
