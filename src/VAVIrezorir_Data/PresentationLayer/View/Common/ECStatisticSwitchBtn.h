#pragma once
// The floating button the store data hub lays over its pages to switch between store and guide
// data. The user can drag it anywhere; released, it slides back to the right edge of the screen
// (0.5 s, on the animation clock), kept clear of the top and of the bottom bar. A tap without a
// drag calls switchBtnClickblock. GUI thread; owned by the hub's view.

#include "QNButton.h"

#include <QPointF>
#include <QPointer>

#include <functional>

class QVariantAnimation;

class ECStatisticSwitchBtn : public QNButton
{
    Q_OBJECT
public:
    enum class PanState { Began, Changed, Ended, Cancelled };

    explicit ECStatisticSwitchBtn(QWidget *parent = nullptr);

    // Background, title font and colour, the tap action, the lower-right frame, corner radius and
    // the drag handling.
    void initSwitchBtn();

    QString switchTitle() const { return m_switchTitle; }
    // Stores the title and shows it for the normal state.
    void setSwitchTitle(const QString &switchTitle);
    std::function<void()> switchBtnClickblock;

    // The tap action: calls switchBtnClickblock when set.
    void switchBtnClick();
    // One step of a drag; `translation` is the finger's movement since the previous step (the
    // recogniser's translation, reset to zero after every step).
    void handlePanGesture(PanState state, const QPointF &translation);

    // The centre the button comes to rest at when released with its centre at `centre`, for a
    // screen of `screen` and a button `width` wide.
    static QPointF restingCentre(const QPointF &centre, const QSizeF &screen, double width);
    // Whether the settling slide is running.
    bool isSettling() const;

Q_SIGNALS:
    // Released and come to rest at the right edge (after the slide, or at once without one).
    void rested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_switchTitle;
    QPointer<QVariantAnimation> m_settle;
    bool m_pressed = false;
    bool m_panning = false;
    QPointF m_pressGlobal;
    QPointF m_lastGlobal;
    bool m_initialised = false;
};
