#pragma once
// The on/off switch: a rounded track with a thumb at the left end when off and at the right end
// when on, coloured (or imaged) separately per state; it jumps between looks without animation.
// Left alone, a tap toggles it. Once an owner registers a target, taps only reach the owner,
// who decides and calls setIsOn; the switch never goes back to toggling itself.
// The brand colour is read when the switch is made. GUI thread; the switch owns its parts.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

class PZSwitch : public QWidget
{
    Q_OBJECT
public:
    enum class ControlEvent { touchUpInside };

    explicit PZSwitch(const QRectF &frame, QWidget *parent = nullptr);
    ~PZSwitch() override;

    // 35 × 20 at the origin, rounded with radius 10.
    static PZSwitch *pzSwitch();

    // Plain properties: assigning one changes nothing on screen until the next refresh.
    std::optional<QImage> onTintImage;
    std::optional<QImage> offTintImage;
    QColor onTintColor;
    QColor offTintColor;
    std::optional<QImage> onThumbTintImage;
    QColor onThumbTintColor;
    std::optional<QImage> offThumbTintImage;
    QColor offThumbTintColor;
    QSizeF thumbSize;
    bool isOn = false;

    void setIsOn(bool on);
    // The switch and its track get `cornerRadius`; the thumb half its current width.
    void setCornerRadius(double cornerRadius);
    // Stops self-toggling, then calls `action` on every matching event while `target` lives.
    // isOn still holds the old state while the action runs.
    void addTarget(const QObject *target, std::function<void()> action,
                   ControlEvent events = ControlEvent::touchUpInside);
    // Redraws from the properties.
    void updateStatus();
    // The self-toggle.
    void initOn();
    // The layout pass: thumb size from the height, track over the whole switch, refresh.
    void layoutSubviews();

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    bool hasTapRecognizer() const { return m_tapAttached; }

    // The parts, for inspection: their unrounded frames and the widgets.
    QRectF thumbFrame() const { return m_thumbFrame; }
    QRectF trackFrame() const { return m_trackFrame; }
    QLabel *tintView() const { return m_tintView; }
    QLabel *thumbTintView() const { return m_thumbTintView; }

Q_SIGNALS:
    void touchUpInside();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Target
    {
        QPointer<const QObject> target;
        std::function<void()> action;
    };

    QLabel *m_tintView = nullptr;
    QLabel *m_thumbTintView = nullptr;
    bool m_tapAttached = false;
    bool m_pressed = false;
    QList<Target> m_targets;
    QRectF m_frame;
    QRectF m_thumbFrame;
    QRectF m_trackFrame;
};
