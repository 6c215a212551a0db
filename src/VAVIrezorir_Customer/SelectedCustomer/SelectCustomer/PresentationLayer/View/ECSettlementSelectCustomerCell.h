#pragma once
// The customer picker's customer row: avatar, name, phone, the bound guide ("专属导购：…") and
// one action button, a label that takes taps: "选择" or "开通会员" in the main colour, "取消" in
// grey, or none. Filling the row hides the button; the picker then shows the one its status
// offers. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <functional>

class PZImageView;
class QLabel;

class ECSettlementSelectCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementSelectCustomerCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                            QWidget *parent = nullptr);

    static ECSettlementSelectCustomerCell *cellFromTableView(QNTableView *tableView);

    QPointer<QWidget> customerView;
    QPointer<PZImageView> icon;
    QPointer<QLabel> nameLabel;
    QPointer<QLabel> phoneLabel;
    QPointer<QLabel> descLabel;
    QPointer<QLabel> selectButton;
    int nameLabelTopConstraint = 9;
    int nameLabelBottomConstraint = 5;
    int selectButtonWidthConstraint = 60;
    std::function<void()> didClickButtonBlock;

    // "选择" or "开通会员": filled in the main colour, 76 points wide from four characters on.
    void buildOperationButtonWithTitle(const QString &title);
    // "取消" in grey on light grey.
    void buildCancelButton();
    void didClickSelectButton();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void awakeFromNib();
    void placeViews();
    void styleButton(const QColor &border, const QColor &fill, const QColor &text);
};
