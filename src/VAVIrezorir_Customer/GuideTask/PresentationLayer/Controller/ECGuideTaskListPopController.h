#pragma once
// The task completion reminder card laid over the whole window (navigation bar included) on a
// black mask at 60 %: "您有N条任务完成啦！", the titles of the first completed tasks (up to four
// labels), a more row once four or more tasks were completed, and a close control. The card is
// 230 + 23.5 × min(count, 4) points high. The close control or a touch outside the card closes
// it; the more row closes it and, once it is gone, calls the go-to-ended block. Deleted after it
// closes. GUI thread.

#include "ECGuideTaskListPopModel.h"
#include "ECModalPresentationViewController.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;

class ECGuideTaskListPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr int kTitleLabelCount = 4;

    static ECGuideTaskListPopController *guideTaskListPop(const ECGuideTaskListPopModel &model,
                                                          std::function<void()> goToFinishedBlock);

    explicit ECGuideTaskListPopController(QWidget *parent = nullptr);

    void show() override;
    void dismiss(std::function<void()> completion = {});

    void moreAction();
    void closeAction();

    QWidget *popView() const { return m_popView; }
    double popViewHeight() const { return m_popViewHeight; }
    QLabel *countTitleLabel() const { return m_countTitleLabel; }
    const QList<QLabel *> &titleLabels() const { return m_titleLabels; }
    QLabel *moreLabel() const { return m_moreLabel; }
    QPushButton *moreButton() const { return m_moreButton; }
    QPushButton *closeButton() const { return m_closeButton; }

protected:
    void initData() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fill();
    void layoutCard();

    ECGuideTaskListPopModel m_model;
    std::function<void()> m_goToFinishedBlock;
    QWidget *m_popView = nullptr;
    double m_popViewHeight = 230;
    QLabel *m_countTitleLabel = nullptr;
    QList<QLabel *> m_titleLabels;
    QPushButton *m_moreButton = nullptr;
    QLabel *m_moreLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
