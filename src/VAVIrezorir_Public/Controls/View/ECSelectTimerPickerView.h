#pragma once
// Side-by-side wheel columns whose rows are views supplied by a delegate; each column snaps to
// whole rows, a tap selects the row under it, and every selection is reported with that
// column's row views so the delegate can restyle them. Columns are screen width / columns
// wide; the selection band sits half the visible rows down. Built on the app's column picker.
// GUI thread; the delegate is not owned.

#include "QNSelectTimerPickerView.h"

#include <QPointer>
#include <QStringList>

class ECSelectTimerPickerView;

class ECSelectTimerPickerViewDelegate
{
public:
    virtual ~ECSelectTimerPickerViewDelegate() = default;
    virtual int numberOfSections() = 0;
    virtual int numberOfRowsInSection(int section) = 0;
    virtual double rowHeight() = 0;
    virtual QWidget *viewForRow(int row, int section) = 0;
    virtual QStringList titlesForPickView(ECSelectTimerPickerView *pickerView) = 0;
    virtual void didselectRow(int row, int section, const QList<QWidget *> &itemArray) = 0;
};

class ECSelectTimerPickerView : public QNColumnPickerBase
{
    Q_OBJECT
public:
    explicit ECSelectTimerPickerView(QWidget *parent = nullptr);

    // A delegate that is a QObject (delegateObject) is dropped when it goes away.
    void setDelegate(ECSelectTimerPickerViewDelegate *delegate, QObject *delegateObject = nullptr);
    ECSelectTimerPickerViewDelegate *delegate() const;
    // Rebuilds one column after its row count changed; keeps the row, or the new last row.
    void updateColumn(int section);
    QWidget *columnView(int section) const;

protected:
    bool hasOwner() const override { return delegate() != nullptr; }
    int ownerSections() const override { return delegate()->numberOfSections(); }
    int ownerRows(int section) const override { return delegate()->numberOfRowsInSection(section); }
    double ownerRowHeight() const override { return delegate()->rowHeight(); }
    QWidget *ownerView(int row, int section) override { return delegate()->viewForRow(row, section); }
    std::optional<QStringList> ownerTitles() override { return delegate()->titlesForPickView(this); }
    void ownerDidSelect(int row, int section, const QList<QWidget *> &items) override
    {
        delegate()->didselectRow(row, section, items);
    }
    double columnWidth() const override;
    bool showsTitle(int section, const QStringList &titles) const override { return section < titles.size(); }
    QColor titleColor() const override;
    QColor separatorColor() const override;
    void addSeparators(int c, int columns, double width) override;

private:
    ECSelectTimerPickerViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_tracked = false;
};
