#pragma once
// The hint under the invitation cards: one label, empty at first; setText() shows the text.
// GUI thread; owned by the invitation page.

#include <QWidget>

class QLabel;

class ECInviteCustomerPromptView : public QWidget
{
    Q_OBJECT
public:
    explicit ECInviteCustomerPromptView(QWidget *parent = nullptr);

    QLabel *promptLabel() const { return m_promptLabel; }
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_promptLabel = nullptr;
};
