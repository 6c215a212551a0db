#pragma once
// The range calendar of the date-range sheet: the shared range calendar on a dimmed ground whose
// header and day table slide in from the right to 45 points from the left edge (0.3 s) and back
// out; a tap on the dimmed area slides them out. A range is at most 31 days, both ends counted:
// a second day further away is refused with "最多选择31天" and the first day stays chosen. A
// child of the sheet, covering it; GUI thread.

#include "QNCalendarController.h"

#include <QPointer>

class QPushButton;
class QVariantAnimation;

class ECStatisticsDataOverCalendarController : public QNCalendarController
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverCalendarController(QWidget *parent = nullptr);

    void showStartAnimate() override;
    void showEndAnimate() override;
    void clickCalendarAction(qint64 section, qint64 itemIndex) override;
    // The dimmed area's action.
    void btnAction();

    // The header's and table's left edge (the screen width while out).
    double panelLeft() const { return m_panelLeft; }
    QPushButton *spaceButton() const { return m_spaceButton; }
    static QString beyondMaxDaysMessage();

protected:
    void viewDidLoad() override;
    void layoutPanel() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slidePanel(bool in);

    QPointer<QPushButton> m_spaceButton;
    QPointer<QVariantAnimation> m_slide;
    double m_panelLeft = -1;
    bool m_in = false;
};
