#pragma once
// The e-commerce alert: a white card in the middle of the window, dimmed to black at 50 %, with
// an optional title, an optional message of at most two lines (one part of it drawn in the main
// colour) and one or two pill buttons (cancel tag 0, confirm tag 1), optionally over a
// full-screen picture under a dark veil. A button closes the alert and then reports its tag;
// with isTouchBlankViewDismiss a tap outside the card closes it without a report (never while
// a picture's veil covers the blank area). Texts, types and the picture are read once, when the
// class constructor builds the alert. Lifetime and thread as ECBasePresentViewController.

#include "ECBasePresentViewController.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

class ECAlertController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    using CompletionBlock = std::function<void(qint64 tag)>;

    // Button looks: 1 outlined in the main colour, 2 filled with it, 3 light tint, any other:
    // grey border on white.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &backgroundImg, const QString &highlightMessage,
                                                       const QString &cancelButtonTitle, qint64 cancelButtonType,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       bool isTouchBlankViewDismiss, CompletionBlock completionBlock);
    // No picture, blank area inactive.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &highlightMessage,
                                                       const QString &cancelButtonTitle, qint64 cancelButtonType,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       CompletionBlock completionBlock);
    // Also no highlight.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &cancelButtonTitle, qint64 cancelButtonType,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       CompletionBlock completionBlock);
    // One button.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       CompletionBlock completionBlock);
    // One button, the caller's blank-area flag.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       bool isTouchBlankViewDismiss, CompletionBlock completionBlock);
    // One button over a picture.
    static ECAlertController *alertControllerWithTitle(const QString &title, const QString &message,
                                                       const QString &backgroundImg,
                                                       const QString &confirmButtonTitle, qint64 confirmButtonType,
                                                       CompletionBlock completionBlock);

    QString titleText() const { return m_titleText; }
    QString message() const { return m_message; }
    QString highlightMessage() const { return m_highlightMessage; }
    QString backImageName() const { return m_backImageName; }
    QString cancelButtonTitle() const { return m_cancelButtonTitle; }
    qint64 cancelButtonType() const { return m_cancelButtonType; }
    QString confirmButtonTitle() const { return m_confirmButtonTitle; }
    qint64 confirmButtonType() const { return m_confirmButtonType; }
    CompletionBlock completionBlock() const { return m_completionBlock; }
    void setCompletionBlock(CompletionBlock block) { m_completionBlock = std::move(block); }

    QWidget *containerView() const { return m_containerView; }
    QLabel *bgckImageView() const { return m_bgckImageView; }
    QWidget *bottomView() const { return m_bottomView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QPushButton *buttonWithTag(qint64 tag) const;

    // The alert on screen last, while it is open (tests and diagnostics).
    static ECAlertController *lastPresented();

    void show() override;
    void showFromParentVC(QWidget *parentVC) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECAlertController();
    QPushButton *createButtonWithTitle(const QString &title, qint64 type, qint64 tag);
    void handleClickButton(qint64 tag);
    void addBgckImageView();
    void addContainerView();
    void addBottomView();
    void addContentView();
    void placeCard();

    QString m_titleText;
    QString m_message;
    QString m_highlightMessage;
    QString m_backImageName;
    QString m_cancelButtonTitle;
    qint64 m_cancelButtonType = 0;
    QString m_confirmButtonTitle;
    qint64 m_confirmButtonType = 0;
    CompletionBlock m_completionBlock;

    QWidget *m_containerView = nullptr;
    QLabel *m_bgckImageView = nullptr;
    QWidget *m_veil = nullptr;
    QWidget *m_bottomView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
