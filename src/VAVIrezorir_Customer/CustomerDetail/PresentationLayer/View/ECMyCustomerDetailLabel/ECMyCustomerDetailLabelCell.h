#pragma once
// One tag row of the detail's tags tab: the tag's name (with ":" when it carries a value), the
// value's text, and "删除" at the right edge, which runs onClickDeleteBtnActionBlock. Texts are
// plain. 50 high. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECMyCustomerDetailLabelCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 50;

    explicit ECMyCustomerDetailLabelCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QPushButton *deleteBtn();

    std::function<void()> onClickDeleteBtnActionBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QPushButton *m_deleteBtn = nullptr;
};
