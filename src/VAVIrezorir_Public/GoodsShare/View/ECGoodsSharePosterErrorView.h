#pragma once
// Shown by a share page in place of its poster when the server gave none: a message and a
// reload button that runs rereloadAction (nothing when none is set). GUI thread; owned by its page.

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class ECGoodsSharePosterErrorView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsSharePosterErrorView(QWidget *parent = nullptr);
    static ECGoodsSharePosterErrorView *xibView() { return new ECGoodsSharePosterErrorView; }

    std::function<void()> rereloadAction;

    QLabel *messageLabel() const { return m_messageLabel; }
    QPushButton *reloadButton() const { return m_reloadButton; }
    void reLoadAction();

private:
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_reloadButton = nullptr;
};
