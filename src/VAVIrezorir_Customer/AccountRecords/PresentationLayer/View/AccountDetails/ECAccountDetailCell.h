#pragma once
// One record of a customer ledger. Style 1 (promoter account, 73.5 high): the order number with
// its kind, the time, the amount with the currency sign and the order status. Styles 0 (stored
// value) and 2 (points), 97 high: the channel, the signed amount (black for a gain, red for a
// loss; points without currency sign and without a trailing ".00"), the time and the note. Every
// text is plain. GUI thread; owned by its table.

#include "ECStoreContext.h"
#include "ECAccountDetailsDataModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECAccountDetailCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECAccountDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    // A reused cell of the style's layout ("ECAccountDetailCellTwo" for style 1,
    // "ECAccountDetailCellThree" otherwise), else a new one.
    static ECAccountDetailCell *cellFromTableView(QNTableView *tableView, quint64 cellStyle);
    static double cellHeightWithStyle(quint64 cellStyle);

    quint64 cellStyle = 0;
    ECAccountDetailsPageListModelPtr model;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *moneyLabel() const { return m_moneyLabel; }
    QLabel *noteLabel() const { return m_noteLabel; }

    // The sign of the currency of the page's store, set before the record is filled in.
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }

    // The signed amount of styles 0 and 2 into the amount label.
    void setMoneyLabelStyle(double money);
    // Colours the amount label for kind 1 (a gain) or 3 (a loss) and answers its text.
    QString money(double money, int style);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_moneyLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QString m_currencySign = ECStoreContext().currencySign;
};
