#pragma once
// The time-range filter page: a start and an end button that each open the filter sheet, and
// "重置" / "确认". Confirm hands back the range as millisecond stamps of the two days' starts in
// local time ("" and "" when either is missing). Presented full-screen; GUI thread.

#include "QNBaseViewController.h"

#include <QPointer>

#include <functional>

class QNButton;
class QNGeneralButtonsView;
class QNNavigationViewController;
class QNTimeFilterView;

class QNTimeFilterController : public QNBaseViewController
{
    Q_OBJECT
public:
    using SelectTimeBlock = std::function<void(const QString &start, const QString &end)>;

    explicit QNTimeFilterController(QWidget *parent = nullptr);
    ~QNTimeFilterController() override;

    void show();
    void selectTime(QNButton *button);
    void close(QNButton *button = nullptr);
    void resetAction();
    void confirmAction();
    void configButton(QNButton *button, const QString &timeStr, const QString &defautStr);
    QNTimeFilterView *newFilterView();

    QString startTimeStamp() const { return m_startTimeStamp; }
    QString endTimeStamp() const { return m_endTimeStamp; }
    // Milliseconds as text; a text that is no number leaves the day as it was.
    void setStartTimeStamp(const QString &stamp);
    void setEndTimeStamp(const QString &stamp);
    void setSelectTimeBlock(SelectTimeBlock block) { m_selectTimeBlock = std::move(block); }
    QString startTimeStr() const { return m_startTimeStr; }
    QString endTimeStr() const { return m_endTimeStr; }

    QNButton *startTimeBtn() const { return m_startTimeBtn; }
    QNButton *endTimeBtn() const { return m_endTimeBtn; }
    QNButton *closeBtn() const { return m_closeBtn; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    // Created on first access.
    QNTimeFilterView *filterView();
    QNTimeFilterView *existingFilterView() const { return m_filterView; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepareBottomView();
    QString dayStart(const QString &day) const;

    QString m_startTimeStamp, m_endTimeStamp;
    QString m_startTimeStr, m_endTimeStr;
    SelectTimeBlock m_selectTimeBlock;
    QNButton *m_startTimeBtn = nullptr;
    QNButton *m_endTimeBtn = nullptr;
    QNButton *m_closeBtn = nullptr;
    QNGeneralButtonsView *m_buttonsView = nullptr;
    QPointer<QNTimeFilterView> m_filterView;
    QPointer<QNNavigationViewController> m_navigation;
};
