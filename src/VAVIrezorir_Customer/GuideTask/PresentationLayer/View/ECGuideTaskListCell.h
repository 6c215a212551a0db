#pragma once
// One guide task row: its customer-range tag, title, time text, progress figure and bar, and the
// button that opens the page the task is carried out on ("去完成" while in progress; "已完成" or
// "已结束", not touchable, once ended). A row showing a countdown task starts its own minute
// timer: one tick at once, then one every 60 seconds, each asking the row's current task to
// recompute its countdown and showing the new text. The timer is the row's child and dies with
// it; a tick that finds the row gone does nothing. Time comes from QNClock, so tests move it
// and call tickAllForTesting(). GUI thread; owned by its table.

#include "ECGuideTaskListModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <optional>

class QLabel;
class QPushButton;
class QTimer;

class ECGuideTaskListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kTickIntervalMs = 60000;

    explicit ECGuideTaskListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);
    ~ECGuideTaskListCell() override;

    const ECGuideTaskListModelPtr &listModel() const { return m_listModel; }

    QWidget *customerView() const { return m_customerView; }
    QLabel *tagLabel() const { return m_tagLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *progressTitleLabel() const { return m_progressTitleLabel; }
    QLabel *progressLabel() const { return m_progressLabel; }
    QWidget *progressView() const { return m_progressView; }
    QPushButton *finishButton() const { return m_finishButton; }
    // The fill of the bar (0 to 1) and its colour, as drawn.
    double progressFill() const;
    QColor progressColour() const;
    QColor buttonColour() const { return m_buttonColour; }

    // The repeating timer, made on first need; null before.
    QTimer *timer() const { return m_timer; }
    bool hasResume() const { return m_hasResume; }

    // Sends {"action": "cellCallBack", "model": the task} to the first handler up the parents.
    void gotoDetailAction();
    // One tick: the current task recomputes its countdown; a new text goes to the time label.
    void getTimeStr();

    // Tests: every started row timer ticks once now (after QNClock::advance()).
    static void tickAllForTesting();
    // Rows whose timer runs now, in the whole process.
    static int runningTimers();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startTimerIfNeeded();
    void layoutViews();

    ECGuideTaskListModelPtr m_listModel;
    QWidget *m_card = nullptr;
    QWidget *m_customerView = nullptr;
    QLabel *m_tagLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_progressTitleLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    QWidget *m_progressView = nullptr;
    QPushButton *m_finishButton = nullptr;
    QColor m_buttonColour;
    QString m_measuredTag;
    int m_measuredTagWidth = 0;
    int m_captionWidth = -1;
    // The state the colours were last applied for; none before the first filling.
    std::optional<bool> m_styledEnded;
    QTimer *m_timer = nullptr;
    bool m_hasResume = false;
};
