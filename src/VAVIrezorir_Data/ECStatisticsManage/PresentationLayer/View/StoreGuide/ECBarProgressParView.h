#pragma once
// A capsule progress bar: the track and, over it, a fill as wide as the track times
// progressScal; a fraction above 1 is clipped by the track, not clamped. GUI thread.

#include <QColor>
#include <QWidget>

class ECBarProgressParView : public QWidget
{
    Q_OBJECT
public:
    explicit ECBarProgressParView(QWidget *parent = nullptr);

    double progressScal() const { return m_scal; }
    void setProgressScal(double scal);
    QColor progressColor() const { return m_color; }
    void setProgressColor(const QColor &color);
    void setProgressBGColor(const QColor &color);
    bool showBGScal() const { return m_showBGScal; }
    // A transparent track.
    void setShowBGScal(bool show);
    // The fill's width in the bar as drawn.
    double fillWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_scal = 0;
    QColor m_color;
    QColor m_track;
    bool m_showBGScal = false;
};
