#pragma once
// The top of the group leaderboard page: the head picture, the narrow "活动规则" button at its
// right edge, the period-kind switch and the ranking-type switch. It chains the switches: the
// kind switch's period goes to the type switch, whose board goes to the page together with the
// kind's style. In preheat the switches and the rules button are hidden. GUI thread; owned by
// the page (as the table's header).

#include "ECActivityLeaderBoardModel.h"
#include "ECGroupActivityModel.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class ECGroupActicityTypeSwitchView;
class ECGroupActivityDateSwitchView;
class ECGroupActivityRuleViewController;
class PZImageView;
class QPushButton;

class ECGroupActivityDetailHeaderView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &board, qint32 style)>;

    explicit ECGroupActivityDetailHeaderView(QWidget *parent = nullptr);

    const ECGroupActivityModel &activityModel() const { return m_activityModel; }
    void setActivityModel(const ECGroupActivityModel &model);
    ECActivityLeaderBoardModelPtr leaderBoardModel() const { return m_leaderBoardModel; }
    void setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &root);
    QStringList headerTitleArr() const { return m_headerTitleArr; }
    void setHeaderTitleArr(const QStringList &titles);
    qint32 selectedActivityType() const { return m_selectedActivityType; }
    SelectBlock selectActivityItemCallBackBlock;

    PZImageView *headerImgView() const { return m_headerImgView; }
    QPushButton *activityRuleBtn() const { return m_activityRuleBtn; }
    ECGroupActivityDateSwitchView *dateSwitchView() const { return m_dateSwitchView; }
    ECGroupActicityTypeSwitchView *typeSwitchView() const { return m_typeSwitchView; }
    ECGroupActivityRuleViewController *activityRuleVC();

    void showRuleBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGroupActivityModel m_activityModel;
    ECActivityLeaderBoardModelPtr m_leaderBoardModel;
    QStringList m_headerTitleArr;
    qint32 m_selectedActivityType = 0;
    PZImageView *m_headerImgView = nullptr;
    QPushButton *m_activityRuleBtn = nullptr;
    ECGroupActivityDateSwitchView *m_dateSwitchView = nullptr;
    ECGroupActicityTypeSwitchView *m_typeSwitchView = nullptr;
    QPointer<ECGroupActivityRuleViewController> m_activityRuleVC;
};
