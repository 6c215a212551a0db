#pragma once
// The every-day ladder's row of days, scrolling sideways. Given the kind, it shows its days and,
// 0.3 s later, chooses the default day (the last when the kind has ended, the first when it has
// not begun, else the last running day, or the last day) as a tap would; a tap chooses a day.
// Each choice marks the days and reports the chosen one. A kind given again while a default
// choice is pending replaces that choice, so one kind is reported once. GUI thread; owned by the
// date switch; the pending choice dies with the view.

#include "ECActivityLeaderBoardModel.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

class ECGroupActivityEveryDayCell;
class QScrollArea;

class ECGroupActivityEveryDaySwitchView : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECActivityLeaderBoardModelPtr &day)>;

    explicit ECGroupActivityEveryDaySwitchView(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr leaderBoardModel() const { return m_leaderBoardModel; }
    void setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &kind);
    const QList<ECActivityLeaderBoardModelPtr> &dataSource() const { return m_dataSource; }
    SelectBlock selectItemCallBackBlock;

    QScrollArea *contentView() const { return m_contentView; }
    // The day's cell, or null.
    ECGroupActivityEveryDayCell *cellAt(int position) const;
    bool isDefaultChoicePending() const { return m_defaultChoice.isActive(); }
    // Drops a default choice still pending (another kind was chosen meanwhile).
    void cancelDefaultChoice() { m_defaultChoice.stop(); }

    // Chooses the day at `position` (a tap, or the default choice).
    void collectionViewDidSelectItemAtIndexPath(int position);

    static int defaultPosition(const ECActivityLeaderBoardModel &kind);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutCells();

    ECActivityLeaderBoardModelPtr m_leaderBoardModel;
    QList<ECActivityLeaderBoardModelPtr> m_dataSource;
    QScrollArea *m_contentView = nullptr;
    QWidget *m_row = nullptr;
    QList<ECGroupActivityEveryDayCell *> m_cells;
    QTimer m_defaultChoice;
};
