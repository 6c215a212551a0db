#pragma once
// One booking in the booking information tab: title and state on the first line, then the store
// and the booked time span. Rows size themselves to their text; the tab measures each once and
// keeps the height in the booking. Not selectable. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECMyCustomerDetailBookingInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailBookingInfoCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *shopLabel() const { return m_shopLabel; }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_shopLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};
