#pragma once
// The sheet of the bottom pop-up: a background part (the first child, whose height measures a
// drag), a header strip with a drag handle, and the content area that the controller fills. A
// press and drag on the sheet is reported as a pan (state, translation and velocity in points)
// to onGestureBlock. Its bottom constant lifts the sheet by that many points (negative sinks
// it). Owned by its controller; GUI thread.

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <functional>

// One event of the sheet's drag, as a pan recogniser reports it.
struct ECPanGesture
{
    enum class State { Began, Changed, Ended, Cancelled };
    State state = State::Began;
    QPointF translation; // from the press, in points
    QPointF velocity;    // points per second
};

class ECBasePopView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 24;

    explicit ECBasePopView(QWidget *parent = nullptr);

    QWidget *bgView() const { return m_bgView; }
    QWidget *headerView() const { return m_headerView; }
    QWidget *sliderView() const { return m_sliderView; }
    QWidget *contentView() const { return m_contentView; }

    std::function<void(const ECPanGesture &)> onGestureBlock() const { return m_onGestureBlock; }
    void setOnGestureBlock(std::function<void(const ECPanGesture &)> block) { m_onGestureBlock = std::move(block); }
    // The drag recogniser's action.
    void onGeestureAction(const ECPanGesture &gesture);

    double popViewBottomConstraints() const { return m_bottomConstant; }
    void setPopViewBottomConstraints(double constant);

    QColor bgViewColor() const { return m_bgViewColor; }
    void setBgViewColor(const QColor &color);
    QColor headerViewColor() const { return m_headerViewColor; }
    void setHeaderViewColor(const QColor &color);
    QColor sliderViewColor() const { return m_sliderViewColor; }
    void setSliderViewColor(const QColor &color);
    QColor contentViewColor() const { return m_contentViewColor; }
    void setContentViewColor(const QColor &color);

    // Header plus what the content asks for.
    int preferredHeight() const;

Q_SIGNALS:
    // The lift or the content's height changed: the controller places the sheet again.
    void geometryNeedsUpdate();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutParts();

    QWidget *m_bgView = nullptr;
    QWidget *m_headerView = nullptr;
    QWidget *m_sliderView = nullptr;
    QWidget *m_contentView = nullptr;
    std::function<void(const ECPanGesture &)> m_onGestureBlock;
    double m_bottomConstant = 0;
    QColor m_bgViewColor;
    QColor m_headerViewColor;
    QColor m_sliderViewColor;
    QColor m_contentViewColor;
    bool m_dragging = false;
    QPointF m_pressGlobal;
    QPointF m_lastGlobal;
    quint64 m_lastTimestamp = 0;
    QPointF m_velocity;
};
