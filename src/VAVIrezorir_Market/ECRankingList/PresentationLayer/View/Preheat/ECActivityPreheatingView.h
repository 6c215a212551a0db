#pragma once
// What an activity in preheat shows in place of its rank list: the countdown card (to the
// activity's start) over the rules card, both filled from one activity configuration. The owner
// places it. Owns both cards. GUI thread.

#include "ECActivityDetailModel.h"

#include <QWidget>

class ECActivityPreheatCountdownView;
class ECActivityPreheatingRulesView;

class ECActivityPreheatingView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityPreheatingView(QWidget *parent = nullptr);
    ~ECActivityPreheatingView() override;

    ECActivityDetailModelPtr detailModel() const { return m_detailModel; }
    // Keeps the configuration, starts the countdown to its `startDate` and shows its `ruleDesc`.
    // None shows an empty rules card and starts nothing.
    void setDetailModel(const ECActivityDetailModelPtr &detailModel);

    ECActivityPreheatCountdownView *timeBgView() const { return m_timeBgView; }
    ECActivityPreheatingRulesView *contentBgView() const { return m_contentBgView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCards();

    ECActivityDetailModelPtr m_detailModel;
    ECActivityPreheatCountdownView *m_timeBgView = nullptr;
    ECActivityPreheatingRulesView *m_contentBgView = nullptr;
};
