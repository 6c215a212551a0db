#pragma once
// A three-wheel date picker (year 1990–2189, month, day) on the library's wheel. It opens on
// today, keeps the day wheel as long as the picked month of the picked year, and keeps the
// picked date as "yyyy-MM-dd" text in `dateStr`, telling `dateChangeBlock` after each pick by the
// user. Picks made in code through the wheel change neither. GUI thread.

#include <QString>
#include <QWidget>

#include <functional>

class PZPickerWheel;

class QNDatePicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString dateStr READ dateStr)
public:
    explicit QNDatePicker(QWidget *parent = nullptr);
    explicit QNDatePicker(const QRect &frame, QWidget *parent = nullptr);

    PZPickerWheel *picker() const { return m_picker; }
    // Empty until the wheels have settled shortly after the build.
    QString dateStr() const { return m_dateStr; }
    void setDateChangeBlock(std::function<void(const QString &)> block) { m_dateChangeBlock = std::move(block); }

    static int howManyDaysInThisYear(long year, long month);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepareDatePicker();
    void userPicked(int row, int component);
    int pickedYear() const;
    int pickedMonth() const;
    void updateDateStr();

    PZPickerWheel *m_picker = nullptr;
    QString m_dateStr;
    std::function<void(const QString &)> m_dateChangeBlock;
};
