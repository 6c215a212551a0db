#pragma once
// The number keyboard's delete key: a button that handles its own presses so that holding it
// repeats. A press shows the pressed pictures; after half a second of holding one step runs
// every tenth of a second; the release runs one more step and shows the rest pictures; a press
// taken away (the key hidden or disabled while held) ends without a step. Each step plays the
// keyboard click. A child of its keyboard; GUI thread.

#include <QColor>
#include <QImage>
#include <QPushButton>

#include <functional>

class QTimer;

class QNNumberKeyButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QNNumberKeyButton(QWidget *parent = nullptr);
    ~QNNumberKeyButton() override;

    QImage selectedBgImage;
    QImage normalBgImage;
    QImage selectedImage;
    QImage normalImage;
    // One delete step.
    std::function<void()> clickBlock;

    // The repeating timer; running only while the key is held past the first half second.
    QTimer *backspaceTimer() const { return m_backspaceTimer; }
    void startBackspaceTimer();
    void endBackspaceTimer();
    static void playClick();

    // The rest picture shown from the start.
    void showRestImages();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void touchCancelled();

    QTimer *m_startTimer = nullptr;
    QTimer *m_backspaceTimer = nullptr;
    bool m_tracking = false;
    QColor m_backgroundColor = Qt::white;
    QImage m_shownBgImage;
    QImage m_shownImage;
};
