#pragma once
// The SDK's progress HUD over the key window: a round indicator that fills from 0 to 1 while a
// package downloads or a photo uploads, turned to a text-only message at the end, and hidden
// (animated) after a delay. At most one for the process; it deletes itself once hidden. GUI
// thread; progress reported elsewhere must be carried to it first.

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

class PZMiniAppProgressHUD : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Round, Text };
    static constexpr int kMinWidth = 150;
    static constexpr int kMinHeight = 100;

    // A new HUD in round progress mode at 0 over `window` (the key window when null), shown
    // animated; one already on screen is taken down first.
    static PZMiniAppProgressHUD *showHUDAddedTo(QWidget *window = nullptr);
    // The HUD on screen, if any.
    static PZMiniAppProgressHUD *current();

    Mode mode() const { return m_mode; }
    double progress() const { return m_progress; }
    // Clamped to 0..1.
    void setProgress(double fraction);
    QString text() const { return m_text; }
    // Text only from now on.
    void showText(const QString &text);
    // Fades out `delayMs` from now, then deletes itself; 0 fades at once.
    void hideAnimated(int delayMs = 0);
    // Removed at once, without the fade.
    void hideNow();
    int hideDelayMs() const { return m_hideDelayMs; }
    bool isHiding() const { return m_hiding; }
    // The box drawn in the middle of the window: at least 150 by 100.
    QSize boxSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PZMiniAppProgressHUD(QWidget *window);
    void place();

    Mode m_mode = Mode::Round;
    double m_progress = 0;
    QString m_text;
    int m_hideDelayMs = -1;
    bool m_hiding = false;
    QPointer<QPropertyAnimation> m_fade;
};
