#pragma once
// One customer group row: the group's name (the first occurrence of the searched name picked
// out in blue), the number of customers it covers and its description. The name is painted, so
// a server text is never read as markup. GUI thread; reused by its table.

#include "ECCustomerGroupModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerGroupCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerGroupCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    // Set by the list before the row is filled.
    QString searchKey;

    QWidget *groupNameLabel() const { return m_groupNameLabel; }
    QString groupNameText() const;
    // Where the searched name is picked out in the name; length 0 when it is not.
    qsizetype keyLocation() const;
    qsizetype keyLength() const;
    QLabel *numberLabel() const { return m_numberLabel; }
    QLabel *descLabel() const { return m_descLabel; }

    // The row's height for its content at `width`.
    static int heightFor(const ECCustomerGroupModel &group, int width);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    QWidget *m_groupNameLabel = nullptr;
    QLabel *m_numberLabel = nullptr;
    QLabel *m_descLabel = nullptr;
};
