#pragma once
// The calendar panel's header: a back control, the title and the week-day names above the
// month grids. The back control runs backBlock. GUI thread; owned by its calendar page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class QNCalendarControllerHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit QNCalendarControllerHeaderView(double statusBarHeight, QWidget *parent = nullptr);

    std::function<void()> backBlock;
    QPushButton *backButton() const { return m_back; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void backAction();

    double m_headerConstraint = 0; // top inset of the content: the status bar
    QPushButton *m_back = nullptr;
    QLabel *m_title = nullptr;
    QList<QLabel *> m_weekDays;
};
