#pragma once
// The e-commerce alert: a white card in the middle of the dimmed window with an optional title,
// an optional message of at most two lines and one or two pill buttons (cancel tag 0, confirm
// tag 1). A button closes the alert and then reports its tag; with isTouchBlankViewDismiss a
// tap outside the card closes it without a report. An overlay inside the window it is shown
// in; deletes itself when closed. GUI thread.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECAlertController : public QWidget
{
    Q_OBJECT
public:
    using CompletionBlock = std::function<void(qint64 tag)>;

    // Button looks: 1 outlined in the main colour, 2 filled with it, 3 light tint, other: grey
    // border on white.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &cancelButtonTitle, qint64 cancelButtonType,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       bool isTouchBlankViewDismiss, CompletionBlock completionBlock);
    // One button.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       bool isTouchBlankViewDismiss, CompletionBlock completionBlock);

    // Over the window of `parentVC` (the key window when none).
    void showFromParentVC(QWidget *parentVC);
    void show();
    void dismiss();

    QString titleText() const { return m_titleText; }
    QString message() const { return m_message; }
    QWidget *containerView() const { return m_containerView; }
    QPushButton *buttonWithTag(qint64 tag) const;
    // The alert on screen last, while it is open (tests and diagnostics).
    static ECAlertController *lastPresented();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ECAlertController();
    QPushButton *createButtonWithTitle(const QString &title, qint64 type, qint64 tag);
    void handleClickButton(qint64 tag);
    void placeCard();

    QString m_titleText;
    QString m_message;
    bool m_isTouchBlankViewDismiss = false;
    CompletionBlock m_completionBlock;
    QWidget *m_containerView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    bool m_blankPressed = false;
    bool m_closed = false;
};
