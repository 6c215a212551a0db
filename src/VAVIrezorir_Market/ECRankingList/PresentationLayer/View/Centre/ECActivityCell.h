#pragma once
// One activity card of the activity centre: the picture with its ranking badge, the title, the
// state badge, the highest reward and the time, which counts down to the start during preheat
// and to the end while running (the card's own QNTimeCountDown, stopped before every refill),
// or shows the date range once ended. A running activity whose countdown ends is marked ended
// in the shared record, so its next fill shows it ended. Reused by the table; owns its views
// and its countdown. GUI thread.

#include "ECactivityInfoModel.h"
#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QNMarkupLabel;
class QNTimeCountDown;

class ECActivityCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECActivityCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                            QWidget *parent = nullptr);
    ~ECActivityCell() override;

    // Card height plus the gap under it: 196 × the screen ratio + 92.
    static double rowHeight();

    ECactivityInfoModelPtr model() const { return m_model; }
    QNTimeCountDown *timeCountDown();

    QWidget *contentBG() const { return m_contentBG; }
    PZImageView *contentImg() const { return m_contentImg; }
    PZImageView *activityTypeBg() const { return m_activityTypeBg; }
    QLabel *activityType() const { return m_activityType; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }
    QNMarkupLabel *contentLabel() const { return m_contentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    // The picture name of the badge's background (for tests: the drawn image has no name).
    QString activityTypeBgName() const { return m_activityTypeBgName; }

    // Shows the record's state and starts its countdown where it has one.
    void showCountDown();
    // The countdown has ended: a running activity is ended from now on.
    void reloadSelfContent();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();
    void setTimeText(const QString &text);
    void paintState(const QColor &text, const QColor &background);

    ECactivityInfoModelPtr m_model;
    QNTimeCountDown *m_timeCountDown = nullptr;
    QWidget *m_contentBG = nullptr;
    PZImageView *m_contentImg = nullptr;
    PZImageView *m_activityTypeBg = nullptr;
    QLabel *m_activityType = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QNMarkupLabel *m_contentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QString m_activityTypeBgName;
    int m_badgeWidth = 20;
};
