#pragma once
// One row of the guide's notice board: a dot, the latest message's title and its short time
// ("上午"/"下午" and the clock time today, "昨天" for yesterday, else the date). GUI thread;
// owned by the board.

#include <QString>
#include <QWidget>

class QLabel;

class ECNoticeBoardContentView : public QWidget
{
    Q_OBJECT
public:
    explicit ECNoticeBoardContentView(QWidget *parent = nullptr);

    QString contentStr() const { return m_contentStr; }
    void setContentStr(const QString &contentStr);
    QString time() const { return m_time; }
    // Milliseconds since 1970 as text; anything that is no number counts as 0.
    void setTime(const QString &time);

    QWidget *pointView() const { return m_pointView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

    // The short time of a millisecond stamp, against the app's clock in the local time zone.
    static QString timeText(const QString &time);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QString m_contentStr;
    QString m_time;
    QWidget *m_pointView = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};
