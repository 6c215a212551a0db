#pragma once
// The bottom bar of the goods management page in batch mode: the select-all mark, the selection
// text ("已选%@件%@商品"), the batch put-on and take-off buttons (offered by status tab) and
// cancel. Reports taps through operationButtonBlock with a code (0 select all on, 1 off, 2 take
// off, 3 put on, 4 cancel) and, for 2 and 3, the last selected count it was told. Its bottom edge
// sits a given distance below its parent's bottom (the owner animates that distance to slide it
// in and out). GUI thread; owned by its parent.

#include "ECGoodsListBottomBar.h"

#include <QString>

#include <functional>

class QLabel;
class QPushButton;

class ECGoodsListBottomOperationView : public ECGoodsListBottomBar
{
    Q_OBJECT
public:
    using OperationButtonBlock = std::function<void(quint64 code, const QString &count)>;

    explicit ECGoodsListBottomOperationView(QWidget *parent = nullptr);
    // `type` is the bar's layout type; the management page uses 0.
    static ECGoodsListBottomOperationView *xibView(int type = 0);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *selectedImageView() const { return m_selectAll; }
    QPushButton *onSaleLabel() const { return m_onSale; }
    QPushButton *offSaleLabel() const { return m_offSale; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The spacing between the put-on button's trailing edge and cancel's leading edge.
    int betweenCancelConstraint() const { return m_betweenCancel; }
    bool isSelectedAll() const { return m_isSelectedAll; }
    QString selectedGoodsCount() const { return m_selectedGoodsCount; }
    QString selectedImageName() const { return m_markImage; }
    OperationButtonBlock operationButtonBlock;

    // 80 high (114 with a bottom safe area).
    int barHeight() const;
    void refreshUI(quint64 type);
    void refreshType(quint64 type, const QString &selectedGoodsCount, qint64 allCount);
    void setSelectedAllButtonStatus(bool selected);
    void resetSelectedAllButtonStatus();

    void selectedAllAction();
    void batchOnSaleAction();
    void batchOffSaleAction();
    void cancelAction();

protected:
    int slideHeight() const override { return barHeight(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutButtons();
    void setMark(bool selected);

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_onSale = nullptr;
    QPushButton *m_offSale = nullptr;
    QPushButton *m_cancel = nullptr;
    int m_betweenCancel = 122;
    bool m_isSelectedAll = false;
    QString m_selectedGoodsCount;
    QString m_markImage;
};
