#pragma once
// The shared flag page ("标记"): five coloured flag buttons (tags 101 to 105, in id order), a
// note of at most 200 characters and "保存". It keeps track of the chosen flag and decides on
// "保存" whether anything changed; it sends nothing itself: subclasses save in
// requestWithSignIconId() and pop the page on success (the base never pops after calling it).
// The opener sets signViewModel()'s initial flag and note before pushing the page. GUI thread;
// owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QList>
#include <QPointer>

class ECPublicDetailSignViewModel;
class QNPlaceholderTextView;
class QPushButton;

class ECPublicDetailSignViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kMaxNoteLength = 200;

    explicit ECPublicDetailSignViewController(QWidget *parent = nullptr);
    ~ECPublicDetailSignViewController() override;

    // Created on first read.
    ECPublicDetailSignViewModel *signViewModel();

    // Not owned. It may offer, as an invokable method, requestSuccessfulWithIconId(qint64,QString).
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    const QList<QPushButton *> &signButtonCollection() const { return m_signButtonCollection; }
    QNPlaceholderTextView *textView() const { return m_textView; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    // Whether "保存" takes touches.
    bool isConfirmActive() const;
    // Whether the button shows the chosen look.
    static bool isButtonChosen(const QPushButton *button);

    // The save hook: the base does nothing.
    virtual void requestWithSignIconId(qint64 iconId, const QString &signContent);
    // Tells the delegate of a successful save, when it has the method.
    void delegateActionWithIconId(qint64 iconId, const QString &refuseText);
    void confirmButtonAction();
    static void setUpButtonItem(QPushButton *button, bool isSelected);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutViews();
    void iconButtonAction(QPushButton *button);
    void activateConfirmButton();
    void onNoteChanged();
    void endEditing();
    void popPage();

    ECPublicDetailSignViewModel *m_signViewModel = nullptr;
    QPointer<QObject> m_delegate;
    QList<QPushButton *> m_signButtonCollection;
    QNPlaceholderTextView *m_textView = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
