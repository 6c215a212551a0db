#pragma once
// The customer calendar's header bar: a back button and a title, below the room the status bar
// takes (44 on a notched device and 20 on others while no status bar is shown, as on the
// desktop). GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECCustomerCalendarHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerCalendarHeaderView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *backButton() const { return m_backButton; }
    // The top space kept free for the status bar.
    double headerConstraint() const { return m_headerConstraint; }

    std::function<void()> backBlock;

    void setTitle(const QString &title);
    void backAction();

    // The status bar's room: its frame's height while shown, else 44 with a bottom safe area
    // and 20 without.
    static double statusBarRoom(bool statusBarShown, double statusBarFrameHeight, bool notched);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_backButton = nullptr;
    double m_headerConstraint = 0;
};
