#pragma once
// The floating banner of the clue page: "<n>条新消息 ". It starts hidden; show() and hide() fade
// it over half a second (PZAnimationClock) and un-hide or hide it at the end; a tap runs
// onClickMessageViewBlock. GUI thread; owned by its page.

#include <QPointer>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;

class ECCustomerCluesNewMessageView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 30;
    static constexpr double kTop = 10;

    explicit ECCustomerCluesNewMessageView(QWidget *parent = nullptr);

    QLabel *messageLabel() const { return m_messageLabel; }
    qint64 count() const { return m_count; }
    void setCount(qint64 count);
    std::function<void(ECCustomerCluesNewMessageView *view)> onClickMessageViewBlock;

    void show();
    void hide();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fadeTo(double opacity, bool visibleAtEnd);

    QLabel *m_messageLabel = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPointer<QVariantAnimation> m_animation;
    qint64 m_count = 0;
};
