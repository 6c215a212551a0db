#pragma once
// The period-kind switch of the group leaderboard: one button per kind of the board tree
// (every day, top five, sprint, by position) over the sub-switch of the chosen kind, which picks
// the period. Given a tree it rebuilds the buttons and chooses the first running kind (or the
// first); the sub-switch's report goes up with the kind's style. GUI thread; owned by the header.

#include "ECActivityLeaderBoardModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECGroupActivityEveryDaySwitchView;
class ECGroupActivitySprintSwitchView;
class ECGroupActivityTop5SwitchView;
class QPushButton;

class ECGroupActivityDateSwitchView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &period, qint32 style)>;

    explicit ECGroupActivityDateSwitchView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr leaderBoardModel() const { return m_leaderBoardModel; }
    void setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &root);
    qint32 sctivityStyle() const { return m_sctivityStyle; }
    SelectBlock selectDateSwitchCallBackBlock;

    ECGroupActivityEveryDaySwitchView *everyDaySwitchView() const { return m_everyDaySwitchView; }
    ECGroupActivityTop5SwitchView *top5SwitchView() const { return m_top5SwitchView; }
    ECGroupActivitySprintSwitchView *sprintSwitchView() const { return m_sprintSwitchView; }
    const QList<QPushButton *> &activityBtnArr() const { return m_activityBtnArr; }

    void rightBtnClick(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createeUI();
    void addSwitchButton();
    QPushButton *switchBtnWithTitle(const QString &title);
    void layoutButtons();
    void relay(const ECActivityLeaderBoardModelPtr &period);

    ECActivityLeaderBoardModelPtr m_leaderBoardModel;
    qint32 m_sctivityStyle = 0;
    ECGroupActivityEveryDaySwitchView *m_everyDaySwitchView = nullptr;
    ECGroupActivityTop5SwitchView *m_top5SwitchView = nullptr;
    ECGroupActivitySprintSwitchView *m_sprintSwitchView = nullptr;
    QList<QPushButton *> m_activityBtnArr;
};
