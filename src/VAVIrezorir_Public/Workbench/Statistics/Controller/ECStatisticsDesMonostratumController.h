#pragma once
// The explanation layer of the statistics pages: a faint dim cover over the whole key window
// with a white rounded list of explanations placed below the tapped info button (optionally
// with a small triangle pointing at it). A tap on the dim area takes the layer off the window;
// taps inside the list keep it. Texts are simple markup whose "<b>…</b>" part (the indicator's
// name) is drawn in the condensed bold face. The page that holds it parents it to itself; while
// shown it is a child of the window and goes back to its holder when closed. GUI thread.

#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QPointer>
#include <QStringList>

class QLabel;

class ECStatisticsDesMonostratumController : public QNBaseViewController,
                                             public QNTableViewDataSource,
                                             public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int kMaxListHeight = 300;

    explicit ECStatisticsDesMonostratumController(QWidget *parent = nullptr);

    QNTableView *tableView();
    QStringList dataArray() const { return m_dataArray; }
    QLabel *icon();

    void showToController(QWidget *controller, const QStringList &dataList, double pointY);
    void showToController(QWidget *controller, const QStringList &dataList, double pointY, double pointX);
    // Has no effect.
    void showToController(QWidget *controller, const QStringList &dataList, const QPointF &actionPoint);
    // Takes the layer off the window.
    void tapAction();
    bool isShown() const { return m_shown; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool showList(const QStringList &dataList, double pointY);

    QNTableView *m_tableView = nullptr;
    QLabel *m_icon = nullptr;
    QStringList m_dataArray;
    QPointer<QWidget> m_owner;
    bool m_shown = false;
};
