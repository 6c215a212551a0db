#pragma once
// A small spinner, grey unless given another colour. It hides itself while stopped (unless told
// otherwise) and keeps itself centred in its parent widget. GUI thread; owned by its parent.

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

class QNActivityIndicatorView : public QWidget
{
    Q_OBJECT
public:
    explicit QNActivityIndicatorView(QWidget *parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_animating; }
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // How many steps the spokes have turned since it was made (each a twelfth of a turn).
    int step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreInParent();
    QBasicTimer m_timer;
    int m_step = 0;
    QColor m_color = Qt::gray;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
};
