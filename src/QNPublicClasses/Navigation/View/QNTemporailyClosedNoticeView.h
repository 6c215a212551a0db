#pragma once
// The dimmed full-screen notice shown when the platform answers that the store is temporarily
// closed: a card in the middle with the server's message and a confirm button. Closing it
// (the button, or a press outside the card) takes the user to the store list, unless the
// stored live-variant flag is on at that moment. install() makes QNTemporailyClosedView
// raise this notice. Lives on the key window until dismissed, then deletes itself. GUI thread.

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QVariantAnimation;

class QNTemporailyClosedNoticeView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message)
public:
    static constexpr int kFadeMs = 200;
    static constexpr const char *kStoreListPage = "AMSelectAccountVC";

    // A new notice, not yet shown (the caller owns it until show()).
    static QNTemporailyClosedNoticeView *temporarilyClosedViewWithMessage(const QString &message);
    // Onto the key window; dropped (deleted) when a notice is already up or there is no window.
    // Answers whether it went on screen.
    bool show();
    void dismiss();
    void finishedAction();

    QString message() const { return m_message; }
    QWidget *popView() const { return m_popView; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    bool isLiveLayout() const { return m_live; }
    double opacity() const { return m_opacity; }
    // The card's own opacity: it fades with the backdrop.
    double cardOpacity() const;

    static void install();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit QNTemporailyClosedNoticeView(const QString &message, bool live);
    void fadeTo(double opacity, std::function<void()> done);
    void layoutCard();

    QString m_message;
    bool m_live = false;
    bool m_dismissing = false;
    double m_opacity = 0;
    QWidget *m_popView = nullptr;
    QGraphicsOpacityEffect *m_cardOpacity = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPointer<QVariantAnimation> m_fade;
};
