#pragma once
// One key-value row of the membership result page and of the add-data form: the key on the
// left, the value on the right and, for a row that links to the customer (isFold), an arrow
// with the value moved in beside it. Built in code; reuse identifier
// "ECOpenMemberResultInfoCell". GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QLabel;

class ECOpenMemberResultInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECOpenMemberResultInfoCell";

    explicit ECOpenMemberResultInfoCell(CellStyle style = CellStyle::Default,
                                        const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                                        QWidget *parent = nullptr);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightContentLabel() const { return m_rightContentLabel; }
    QLabel *arrowIcon() const { return m_arrowIcon; }

    using QNBaseTableViewCell::setBaseModel;
    // Stores the row and shows it (none: an empty row without arrow).
    void setBaseModel(const QNCommonCellModelPtr &row);
    const QNCommonCellModelPtr &rowModel() const { return m_row; }

    // The right label's distance from the cell's right edge: 30 for a link row, else 15.
    int rightContentInset() const { return m_rightInset; }

protected:
    using QNBaseTableViewCell::dataFill;
    void dataFill(const QNCommonCellModelPtr &row);
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_rightContentLabel = nullptr;
    QLabel *m_arrowIcon = nullptr;
    QNCommonCellModelPtr m_row;
    int m_rightInset = 15;
};
