#pragma once
// One appointment order in the appointment list: the item booked, its state (highlighted while it
// waits to be handled), the customer, the time slot and the booked guide (a line only when there
// is one), and the handle button, shown only for a waiting order, which calls disposeCallBack.
// GUI thread; owned and reused by its table.

#include "ECApptOrderListSubDataInfo.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECApptOrderListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECApptOrderListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                             QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *clientLabel() const { return m_clientLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *guideLabel() const { return m_guideLabel; }
    QPushButton *moreButton() const { return m_moreButton; }
    const ECApptOrderListSubDataInfoPtr &record() const { return m_record; }

    std::function<void()> disposeCallBack;

    // Shows the order; nothing for none.
    void loadDataWith(const ECApptOrderListSubDataInfoPtr &record);
    void disposeAction();

    // The row's height for an order: taller by the guide line when a guide is booked.
    static double heightFor(const ECApptOrderListSubDataInfo &record);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_clientLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QPushButton *m_moreButton = nullptr;
    ECApptOrderListSubDataInfoPtr m_record;
};
