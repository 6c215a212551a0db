#pragma once
// The container's centred dialog: a title, a content text of at most three lines and one or two
// buttons ("取消" on the left, "确定" on the right), over a dimmed cover of the view it is shown
// in. The cover takes every touch and does nothing with it, so the only ways out are the
// buttons: each runs its action first, then the dialog fades out and removes itself. GUI thread.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QNLineView;

class PZPModalView : public QWidget
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    static constexpr int kMargin = 30;
    static constexpr int kButtonRowHeight = 56;
    static constexpr double kSeparator = 0.5;

    // Made with that frame, not yet on screen; both buttons shown until told otherwise.
    static PZPModalView *modalViewWithFrame(const QRect &frame, const QString &title, const QString &content, Action confirm,
                                            Action cancel);

    void setConfirmText(const QString &text) { m_confirmText = text; }
    void setConfirmColor(const QString &color) { m_confirmColor = color; }
    void setCancelText(const QString &text) { m_cancelText = text; }
    void setCancelColor(const QString &color) { m_cancelColor = color; }
    void setShowCancelBtn(bool show);
    void setConfirm(Action action) { m_confirm = std::move(action); }
    void setCancel(Action action) { m_cancel = std::move(action); }
    bool showCancelBtn() const { return m_showCancelBtn; }

    // Puts in the defaults for empty texts, styles the buttons and fades in over `view`.
    void show(QWidget *view);
    void hide();
    void cancelClick();
    void confirmClick();

    QWidget *popView() const { return m_popView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }
    // The background's dimming, 0 (clear) to 1 (black at 0.6).
    double dimming() const { return m_dim; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PZPModalView(QWidget *parent = nullptr);
    void layoutDialog();
    void fade(bool in);

    QString m_confirmText, m_confirmColor, m_cancelText, m_cancelColor;
    QString m_title;
    bool m_showCancelBtn = true;
    bool m_hiding = false;
    double m_dim = 0;
    Action m_confirm, m_cancel;
    QWidget *m_popView = nullptr;
    QGraphicsOpacityEffect *m_popOpacity = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QNLineView *m_topLine = nullptr;
    QNLineView *m_middleLine = nullptr;
};
