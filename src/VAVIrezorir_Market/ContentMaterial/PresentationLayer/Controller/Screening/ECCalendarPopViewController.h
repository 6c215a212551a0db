#pragma once
// The publish-time calendar of the screening page, shown as a right-hand side panel: the range
// calendar over a bar with "取消". A completed range goes to didSelectedDateBlock and closes
// the panel; "取消" or a tap on the dimmed strip closes it without handing anything back.
// Built at once in the constructor. The screening page keeps one for its lifetime and shows it
// in a new container each time (the container gives it back to its owner when it closes).
// GUI thread.

#include "QNBaseViewController.h"

#include <QDateTime>

#include <functional>
#include <optional>

class ECCalendarView;
class ECModalPresentationFilterController;
class QPushButton;

class ECCalendarPopViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECCalendarPopViewController(QWidget *parent = nullptr);
    ~ECCalendarPopViewController() override;

    ECCalendarView *calendarView() const { return m_calendarView; }
    QPushButton *cancelButton() const { return m_cancelBtn; }

    std::function<void(const QDateTime &start, const QDateTime &end)> didSelectedDateBlock;

    void configStartDate(const std::optional<QDateTime> &startDate, const std::optional<QDateTime> &endDate);
    void showFromViewController(QWidget *viewController);
    void handleClickCancelBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    ECCalendarView *m_calendarView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QWidget *m_lineView = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPointer<QWidget> m_owner;
    QPointer<ECModalPresentationFilterController> m_container;
};
