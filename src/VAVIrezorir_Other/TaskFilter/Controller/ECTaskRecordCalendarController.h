#pragma once
// The filter's calendar sheet: covers the whole page with a dimmed backdrop and slides the
// calendar (header and months) in from the right to leave a 45-point strip of the page. A tap
// on the strip, the back control or a right swipe closes it; callBackBlock runs as it starts to
// close. Hidden while closed. GUI thread; a child of the filter page.

#include "QNCalendarController.h"

#include <functional>

class QPushButton;
class QVariantAnimation;

class ECTaskRecordCalendarController : public QNCalendarController
{
    Q_OBJECT
public:
    explicit ECTaskRecordCalendarController(QWidget *parent = nullptr);
    ~ECTaskRecordCalendarController() override;

    void setCallBackBlock(std::function<void()> block) { m_callBackBlock = std::move(block); }
    // The transparent strip left of the calendar that closes it.
    QPushButton *blankButton() const { return m_blankButton; }
    // Left edge of the calendar: the screen width while closed, 45 once open.
    double panelX() const { return m_panelX; }

    void showStartAnimate() override;
    void showEndAnimate() override;
    void subDismiss() override;

protected:
    void viewDidLoad() override;
    void layoutPanel() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slideTo(double x, std::function<void()> done);

    std::function<void()> m_callBackBlock;
    QPushButton *m_blankButton = nullptr;
    QVariantAnimation *m_slide = nullptr;
    double m_panelX = -1;
};
