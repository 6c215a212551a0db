#pragma once
// The pull-to-refresh header and the load-more footer that QNTableView hosts. They hold their
// state and text; the table places them and turns drags into beginRefreshing(). The action
// runs synchronously when refreshing begins. Owned by their table; GUI thread.

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;
class QColor;
class QNActivityIndicatorView;

class QNRefreshHeader : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing };

    explicit QNRefreshHeader(std::function<void()> refreshingAction = {}, QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    void beginRefreshing();
    void endRefreshing();
    // Pull progress while dragging (Idle <-> Pulling); the table calls it.
    void setPulling(bool pastThreshold);

    // Hidden: no pulling and no place in the table.
    bool isRefreshHidden() const { return m_refreshHidden; }
    void setRefreshHidden(bool hidden);

    QLabel *stateLabel() const { return m_stateLabel; }
    QLabel *lastUpdatedTimeLabel() const { return m_lastUpdatedTimeLabel; }

    // The normal style's arrow and loading indicator, for a header that asks for them: the arrow
    // shows while idle and turns upside down once a release would refresh; while refreshing it
    // gives way to the indicator, spinning in `color`. Both sit at the header's centre, for a
    // header whose labels are hidden. Null until set.
    void setArrowImage(const QImage &image);
    QLabel *arrowView() const { return m_arrowView; }
    bool isArrowTurned() const { return m_arrowTurned; }
    void setLoadingColor(const QColor &color);
    QNActivityIndicatorView *loadingView() const { return m_loadingView; }

Q_SIGNALS:
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setState(State state);
    void showStateMarks();
    std::function<void()> m_action;
    State m_state = State::Idle;
    bool m_refreshHidden = false;
    bool m_arrowTurned = false;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_lastUpdatedTimeLabel = nullptr;
    QLabel *m_arrowView = nullptr;
    QImage m_arrowImage;
    QNActivityIndicatorView *m_loadingView = nullptr;
};

class QNRefreshFooter : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Refreshing, NoMoreData };

    explicit QNRefreshFooter(std::function<void()> refreshingAction = {}, QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    // Only an idle, shown footer starts loading.
    void beginRefreshing();
    void endRefreshing();
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();

    bool isRefreshHidden() const { return m_refreshHidden; }
    void setRefreshHidden(bool hidden);

    QLabel *stateLabel() const { return m_stateLabel; }

Q_SIGNALS:
    void stateChanged();

private:
    void setState(State state);
    std::function<void()> m_action;
    State m_state = State::Idle;
    bool m_refreshHidden = false;
    QLabel *m_stateLabel = nullptr;
};
