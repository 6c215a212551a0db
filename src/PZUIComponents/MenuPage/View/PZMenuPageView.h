#pragma once
// The page view of the menu page: shows one given page, fills itself with it, and turns a
// drag along its orientation into a move to the neighbour its data source names (a drag of at
// least a quarter of its extent; shorter ones are given up). Every transition it starts ends
// with didFinishAnimating (completed or not). Drags are seen through an application event
// filter, so pages that take the mouse themselves (lists) still swipe. GUI thread; it shows
// the pages but does not own them.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

// The page view's navigation orientation, by its raw values.
enum class PZPageNavigationOrientation : int { horizontal = 0, vertical = 1 };

class PZMenuPageView : public QWidget
{
    Q_OBJECT
public:
    enum class Direction { forward, reverse };

    explicit PZMenuPageView(PZPageNavigationOrientation orientation, QWidget *parent = nullptr);
    ~PZMenuPageView() override;

    PZPageNavigationOrientation navigationOrientation() const { return m_orientation; }

    // The data source: the page before and after a page (null: none).
    std::function<QWidget *(QWidget *page)> viewControllerBefore;
    std::function<QWidget *(QWidget *page)> viewControllerAfter;
    // The delegate: a swipe's transition ended; completed is false when it was given up.
    std::function<void(bool completed)> didFinishAnimating;

    // Shows the page alone (a null page shows nothing). The completion runs on the next loop
    // turn, once the page is on screen, with whether it finished.
    void setViewControllers(QWidget *page, Direction direction, bool animated,
                            std::function<void(bool finished)> completion = {});
    // The page on screen, as a list (empty or one).
    QList<QWidget *> viewControllers() const;
    Direction lastDirection() const { return m_lastDirection; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPage(QWidget *page);
    void finishDrag(QPoint end);

    PZPageNavigationOrientation m_orientation;
    QPointer<QWidget> m_current;
    Direction m_lastDirection = Direction::forward;
    bool m_dragging = false;
    QPoint m_pressAt;
};
