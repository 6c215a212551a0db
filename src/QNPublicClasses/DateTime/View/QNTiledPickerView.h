#pragma once
// Column pickers sized to their own width: QNTiledPickerView is the column picker whose rows fade
// with their distance from its middle and which draws at most two lines framing the selection
// slot; QNTiledTimePickerView owns one as a year / month / day picker that opens on today and
// reports the picked date as "yyyy-MM-dd" text. GUI thread.

#include "QNSelectTimerPickerView.h"

#include <QPointer>
#include <QStringList>

#include <functional>

// The owner of a QNTiledPickerView: every answer is required.
class QNTiledPickerViewDelegate
{
public:
    virtual ~QNTiledPickerViewDelegate() = default;
    virtual int numberOfSections() = 0;
    virtual int numberOfRowsInSection(int section) = 0;
    virtual double rowHeight() = 0;
    virtual QWidget *viewForRow(int row, int section) = 0;
    virtual void didselectRow(int row, int section, const QList<QWidget *> &itemArray) = 0;
};

class QNTiledPickerView : public QNColumnPickerBase
{
    Q_OBJECT
public:
    explicit QNTiledPickerView(QWidget *parent = nullptr);
    // Creates it with the frame and the owner, then builds.
    static QNTiledPickerView *pickerViewWithFrame(const QRect &frame, QNTiledPickerViewDelegate *delegate,
                                                  QObject *delegateObject, QWidget *parent);

    // Weak: owners that are QObjects are tracked.
    void setDelegate(QNTiledPickerViewDelegate *delegate, QObject *delegateObject);
    QNTiledPickerViewDelegate *delegate() const;
    // True suppresses the two lines framing the slot; set before building.
    bool isNeedSeparator = false;

    void setupView() { setUpView(); }
    // Removes everything, builds again, then picks the row column 0 rests on.
    void reloadData();
    void updateSection(int section);
    // The opacity a row view was given by the last fade pass (1 when it has none).
    static double rowAlpha(const QWidget *rowView);

protected:
    bool hasOwner() const override { return delegate() != nullptr; }
    int ownerSections() const override { return delegate()->numberOfSections(); }
    int ownerRows(int section) const override { return delegate()->numberOfRowsInSection(section); }
    double ownerRowHeight() const override { return delegate()->rowHeight(); }
    QWidget *ownerView(int row, int section) override { return delegate()->viewForRow(row, section); }
    std::optional<QStringList> ownerTitles() override { return std::nullopt; }
    void ownerDidSelect(int row, int section, const QList<QWidget *> &items) override;
    double columnWidth() const override;
    bool showsTitle(int, const QStringList &) const override { return false; }
    QColor titleColor() const override;
    QColor separatorColor() const override;
    void addSeparators(int c, int columns, double width) override;
    void columnsMoved() override;

private:
    QNTiledPickerViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};

class QLabel;

class QNTiledTimePickerView : public QWidget, public QNTiledPickerViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(QString dateStr READ dateStr)
public:
    explicit QNTiledTimePickerView(QWidget *parent = nullptr);

    QString dateStr() const { return m_dateStr; }
    void setDateChangeBlock(std::function<void(const QString &)> block) { m_dateChangeBlock = std::move(block); }

    // Null until the first layout.
    QNTiledPickerView *picker() const { return m_picker; }
    const QStringList &years() const { return m_years; }
    const QStringList &months() const { return m_months; }
    const QStringList &days() const { return m_days; }
    const QStringList &leapYearArray() const { return m_leapYearArray; }

    int numberOfSections() override { return 3; }
    int numberOfRowsInSection(int section) override;
    double rowHeight() override { return 40; }
    QWidget *viewForRow(int row, int section) override;
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNTiledPickerView *ensurePicker();
    void makeLists();
    void selectDefaults();
    void refreshDays(const QString &monthText);

    QPointer<QNTiledPickerView> m_picker;
    QStringList m_years, m_months, m_days, m_leapYearArray;
    QString m_selectedYear, m_selectedMonth, m_selectedDay;
    int m_nowYear = 0;
    QDateTime m_nowDate;
    QString m_dateStr;
    std::function<void(const QString &)> m_dateChangeBlock;
};
