#pragma once
// A self-removing text toast over the key window: one at a time (the newest replaces the one on
// show), centred vertically, rounded by half its height, removed after its duration. Shown
// toasts carry the tag 999 (the dynamic property "tag"). GUI thread; the window owns it.

#include <QWidget>

class QLabel;

class ECToastView : public QWidget
{
    Q_OBJECT
public:
    // Nothing for an empty text ("", "<null>", "null", "(null)"); a text of blanks shows.
    static ECToastView *showWithText(const QString &text);
    static ECToastView *showWithText(const QString &text, double duration);

    ~ECToastView() override;

    QLabel *textLabel() const { return m_label; }

private:
    explicit ECToastView(const QString &text, QWidget *window);
    void layoutInWindow();

    QLabel *m_label = nullptr;
};
