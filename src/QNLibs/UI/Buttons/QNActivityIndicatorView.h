#pragma once
// A small grey spinner. It hides itself while stopped (unless told otherwise) and keeps itself
// centred in its parent widget. GUI thread; owned by its parent.

#include <QBasicTimer>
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreInParent();
    QBasicTimer m_timer;
    int m_step = 0;
    bool m_animating = false;
    bool m_hidesWhenStopped = true;
};
