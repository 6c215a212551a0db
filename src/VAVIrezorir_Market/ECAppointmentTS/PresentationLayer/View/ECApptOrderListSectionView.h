#pragma once
// The header of one booking day in the appointment list: the day's label and date, and how many
// orders the server counts on it. GUI thread; owned by the table that shows it.

#include <QWidget>

class QLabel;

class ECApptOrderListSectionView : public QWidget
{
    Q_OBJECT
public:
    // The identifier a table reuses the headers by.
    static constexpr const char *kReuseIdentifier = "ECApptOrderListSectionView";

    explicit ECApptOrderListSectionView(QWidget *parent = nullptr);

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *countLabel() const { return m_countLabel; }

    // A header showing `date` and "共<count>个".
    static ECApptOrderListSectionView *loadSectionViewWithDate(const QString &date, qint64 count);
    // Shows another day (a reused header).
    void loadDate(const QString &date, qint64 count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_timeLabel = nullptr;
    QLabel *m_countLabel = nullptr;
};
