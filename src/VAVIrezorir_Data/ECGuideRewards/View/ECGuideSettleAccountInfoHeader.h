#pragma once
// A section header of the settlement account: the title, a red star and, in the online section,
// the info button that asks for the explanations. GUI thread.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGuideSettleAccountInfoHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideSettleAccountInfoHeader(QWidget *parent = nullptr);

    void setTitleStr(const QString &title);
    // true hides the info button.
    void setIsShowPromptBtn(bool hidden);
    std::function<void()> prompBtnClickBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *showPromptBtn() const { return m_showPromptBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_warningLabel = nullptr;
    QPushButton *m_showPromptBtn = nullptr;
};
