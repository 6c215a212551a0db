#pragma once
// The agreement line of the sign-in and registration pages: a tick button and "阅读并同意"
// followed by the agreement links. The page owns the tick's meaning (it toggles agreeBtn and
// gates its own button on it); the line opens a tapped link in the app's web page, pushed on
// the top page's navigation stack. GUI thread; owned by its page.

#include "AMConfiGurableTextView.h"

#include <QWidget>

class PZButton;

class AMAgreeOptionView : public QWidget, public AMConfiGurableTextViewDelegate
{
    Q_OBJECT
public:
    explicit AMAgreeOptionView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    ~AMAgreeOptionView() override;

    // The tick; checked means ticked. Its image follows the checked state.
    PZButton *agreeBtn() const { return m_agreeBtn; }
    AMConfiGurableTextView *infoTextView() const { return m_infoTextView; }

    // true: password sign-in (service agreement and privacy rules); false: every other use
    // (the registration agreement as well).
    void updateLoginType(bool isPasswordLogin);

    // Opens `urlString` in the app's web page from the top page.
    void titleDidClickedString(const QString &text, const QString &urlString) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();
    void refreshTickImage();

    PZButton *m_agreeBtn = nullptr;
    AMConfiGurableTextView *m_infoTextView = nullptr;
};
