#pragma once
// The order detail's operations row drawn as plain buttons, one per entry (copy, coupon codes,
// print, extend receipt, cancel, after-sale, "更多"), each titled by its entry's key. Stands in
// for the detail's own operations cell until that cell is part of the build. A tap reports the
// entry to `entryAction`. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QList>

#include <functional>

class QPushButton;

class ECOrderDetailOpEntriesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECOrderDetailOpMultipleCell";

    explicit ECOrderDetailOpEntriesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    std::function<void(const QNCommonCellModelPtr &entry)> entryAction;

    void setEntries(const QList<QNCommonCellModelPtr> &entries);
    const QList<QPushButton *> &buttons() const { return m_buttons; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutButtons();

    QList<QNCommonCellModelPtr> m_entries;
    QList<QPushButton *> m_buttons;
};
