#pragma once
// The waybill-number row of the package pages: the row's key directly followed by its value,
// a copy button whose tap runs copyBlock (what is copied is the host's choice), and a separator
// shown only when the row asks for one. Text shown as plain text. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <functional>

class QLabel;
class QPushButton;

class ECDetailLogisticsNOCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECDetailLogisticsNOCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);
    static ECDetailLogisticsNOCell *cellFromTableView(QNTableView *tableView);
    // The row as a key-value row shows it: a key the server sent without its colon gets one
    // ("发货时间" reads "发货时间："), so label and value never run together. The row itself when
    // its key has one (or none at all).
    static QNCommonCellModelPtr withColon(const QNCommonCellModelPtr &row);

    std::function<void()> copyBlock;

    void dataFill(const QNCommonCellModelPtr &row);
    // The button's tap.
    void copyAction(QPushButton *sender);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    QPushButton *copyButton() const { return m_copyButton; }
    // The space under the text.
    int cellkeyBottomCon() const { return m_cellkeyBottomCon; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    using QNBaseTableViewCell::dataFill;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    QPushButton *m_copyButton = nullptr;
    int m_cellkeyBottomCon = 3;
};
