#pragma once
// The countdown strip of an activity's detail: "距开始" or "距结束" and the days, hours, minutes
// and seconds left, each number with its unit. Two looks, switched only when the running state
// changes: running, an orange gradient from left to right with white texts; not running, a light
// blue band with blue numbers and lighter blue captions. It holds no timer: the page tells it
// the time left once a second. Every label shows "-" until the first update. Owned by the
// page's strip container; GUI thread.

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QWidget>

#include <memory>

class QLabel;

// The strip's background: a plain colour, or the gradient painted over the whole view.
class ECGroupBuyTimeDownBackground : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupBuyTimeDownBackground(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor backgroundColor() const { return m_color; }
    void setBackgroundColor(const QColor &color) { m_color = color; update(); }
    // The gradient under every other drawing; none paints the plain colour.
    const QLinearGradient *gradient() const { return m_gradient.get(); }
    void setGradient(std::unique_ptr<QLinearGradient> gradient) { m_gradient = std::move(gradient); update(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_color;
    std::unique_ptr<QLinearGradient> m_gradient;
};

class ECGroupBuyActivityDetailTimeDownView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit ECGroupBuyActivityDetailTimeDownView(QWidget *parent = nullptr);
    ~ECGroupBuyActivityDetailTimeDownView() override;

    // Days as they are; hours, minutes and seconds with a leading "0" below 10.
    void showDownTimeIsStartInt(bool isStart, qint64 day, qint64 hour, qint64 minute, qint64 second);
    void showDownTimeIsStart(bool isStart, const QString &day, const QString &hour, const QString &minute,
                             const QString &second);
    bool isStart() const { return m_isStart; }
    // Redraws only when the state changes.
    void setIsStart(bool isStart);
    void reLoadUI(bool isStart);
    // A new left-to-right gradient of the two colours sized to `view`, kept as the strip's.
    const QLinearGradient *setGradualChangingColor(QWidget *view, const QString &fromColor, const QString &toColor);
    const QLinearGradient *graduallayer() const { return m_bgView->gradient(); }

    ECGroupBuyTimeDownBackground *bgView() const { return m_bgView; }
    QLabel *stateLabel() const { return m_stateLabel; }
    QLabel *dayLabel() const { return m_dayLabel; }
    QLabel *hourLabel() const { return m_hourLabel; }
    QLabel *minuteLabel() const { return m_minuteLabel; }
    QLabel *secondLabel() const { return m_secondLabel; }
    QList<QLabel *> numberLabels() const { return {m_dayLabel, m_hourLabel, m_minuteLabel, m_secondLabel}; }
    QList<QLabel *> unitLabels() const { return {m_dayDesLabel, m_hourDesLabel, m_minuteDesLabel, m_secondDesLabel}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    static void colour(QLabel *label, const QColor &color);

    ECGroupBuyTimeDownBackground *m_bgView = nullptr;
    QLabel *m_stateLabel = nullptr;
    QLabel *m_dayLabel = nullptr;
    QLabel *m_dayDesLabel = nullptr;
    QLabel *m_hourLabel = nullptr;
    QLabel *m_hourDesLabel = nullptr;
    QLabel *m_minuteLabel = nullptr;
    QLabel *m_minuteDesLabel = nullptr;
    QLabel *m_secondLabel = nullptr;
    QLabel *m_secondDesLabel = nullptr;
    bool m_isStart = false;
};
