#pragma once
// The coupon form's stock section: the number of coupons (0 to 100000000) and the limit per
// customer (1 to 100000000), whole numbers only. Shows a coupon record and, in edit mode, locks
// both fields in grey. GUI thread; owned by the form page.

#include "ECCouponsManagePageListModel.h"
#include "QNBaseXIbMoldView.h"

#include <QList>
#include <QPointer>

#include "ECEditGateTextField.h"
class QLabel;

class ECUpdateCouponsInventoryView : public QNBaseXIbMoldView
{
    Q_OBJECT
public:
    explicit ECUpdateCouponsInventoryView(QWidget *parent = nullptr);

    ECEditGateTextField *inventoryTF() const { return m_inventoryTF; }
    ECEditGateTextField *limitGetTF() const { return m_limitGetTF; }
    QLabel *inventoryImageView() const { return m_inventoryImageView; }
    QList<QLabel *> labelArray;
    QWidget *lineView() const { return m_lineView; }

    ECCouponsManagePageListModel paramsModel;

    bool isEditCoupons() const { return m_editCoupons; }
    void setEditCoupons(bool editCoupons);

    // The trimmed texts as whole numbers; 0 when empty.
    qint64 stock() const;
    qint64 userTakeLimit() const;

    void dataFill(const ECCouponsManagePageListModel &record);

protected:
    void loadData() override;

private:
    void applyLook();

    QPointer<ECEditGateTextField> m_inventoryTF;
    QPointer<ECEditGateTextField> m_limitGetTF;
    QPointer<QLabel> m_inventoryImageView;
    QPointer<QWidget> m_lineView;
    bool m_editCoupons = false;
};
