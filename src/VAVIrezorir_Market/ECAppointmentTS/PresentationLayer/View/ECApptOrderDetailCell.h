#pragma once
// The appointment detail's own rows: the status row (type 0), the consume row (type 1) and one
// row per linked order (type 2). Types 0 and 1 share the first layout, reused as
// "ECApptOrderDetailCell1"; the order row has the second, reused as "ECApptOrderDetailCell2".
// GUI thread; owned by its table.

#include "ECApptOrderDetailModel.h"
#include "ECApptRelatedOrderInfo.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECApptOrderDetailCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier1 = "ECApptOrderDetailCell1";
    static constexpr const char *kReuseIdentifier2 = "ECApptOrderDetailCell2";

    explicit ECApptOrderDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    // A reused cell of the type's layout, or a new one.
    static ECApptOrderDetailCell *loadCellWithTableView(QNTableView *tableView, int type);

    QLabel *leftLabel() const { return m_leftLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }
    QWidget *line() const { return m_line; }

    void loadStatusData(const ECApptOrderDetailModelPtr &model);
    // Amounts in `currencySign`, the store's currency the page was handed.
    void loadConsumeData(const ECApptOrderDetailModelPtr &model, const QString &currencySign);
    void loadOrderData(const ECApptRelatedOrderInfoPtr &order, const QString &currencySign);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_orderLayout = false;
    QLabel *m_leftLabel = nullptr;
    QLabel *m_rightLabel = nullptr;
    QWidget *m_line = nullptr;
};
