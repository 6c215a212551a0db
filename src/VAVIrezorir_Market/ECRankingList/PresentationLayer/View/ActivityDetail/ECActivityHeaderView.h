#pragma once
// The activity detail page's table header: the banner with its "活动规则" tab, the ranking
// switch (two or more rankings) and the period bar (a ranking awarded per period). It passes
// the bar's period reports on as (activity id, cycle id, status) and tells the page its new
// height. Built once per page and kept; the rules pop-up is made on first use. GUI thread.

#include "ECActivityDetailModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PZImageView;
class QPushButton;
class ECActivityCalendarView;
class ECActivityChangeTypeView;
class ECActivityRuleViewController;

class ECActivityHeaderView : public QWidget
{
    Q_OBJECT
public:
    using CycleInfoBlock = std::function<void(qint64 activityId, qint64 cycleActivityId, int status)>;
    using HeaderHeightBlock = std::function<void(double height)>;

    explicit ECActivityHeaderView(QWidget *parent = nullptr);
    ~ECActivityHeaderView() override;

    const ECActivityDetailModelPtr &detailModel() const { return m_detailModel; }
    void setDetailModel(const ECActivityDetailModelPtr &detailModel);
    const ECActivityRankConfigModel &rankConfigModel() const { return m_rankConfigModel; }
    void setRankConfigModel(const ECActivityRankConfigModel &model) { m_rankConfigModel = model; }

    PZImageView *headerImgView() const { return m_headerImgView; }
    QPushButton *activityRuleBtn() const { return m_activityRuleBtn; }
    ECActivityChangeTypeView *typesView() const { return m_typesView; }
    ECActivityCalendarView *calendarView() const { return m_calendarView; }
    ECActivityRuleViewController *activityRuleVC();
    double typesHeight() const { return m_typesHeight; }
    double calendarHeight() const { return m_calendarHeight; }
    // The header's height for the current ranking.
    double headerHeight() const;

    CycleInfoBlock callBackCycleInfoBlock;
    HeaderHeightBlock callBackCycleHeaderHeightBlock;

    void reloadCalendarView();
    void showRuleBtnAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void subViewInit();
    void layoutHeader();
    double bannerHeight() const;

    ECActivityDetailModelPtr m_detailModel;
    ECActivityRankConfigModel m_rankConfigModel;
    PZImageView *m_headerImgView = nullptr;
    QPushButton *m_activityRuleBtn = nullptr;
    ECActivityChangeTypeView *m_typesView = nullptr;
    ECActivityCalendarView *m_calendarView = nullptr;
    QPointer<ECActivityRuleViewController> m_activityRuleVC;
    double m_typesHeight = 0;
    double m_calendarHeight = 0;
    double m_calendarBarHeight = 0;
};
