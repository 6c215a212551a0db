#pragma once
// The coupons a card opening grants, folded out from the bottom of the main window over a dimmed
// backdrop: name, value (cash amount or discount), condition, scope and validity per coupon. A
// tap on the backdrop or "关闭" folds it away. show() does nothing without coupons or while it is
// shown. GUI thread; an overlay child of the main window, owned by the page that made it.

#include "ECOpenMemberSingleCouponModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

class ECRechargeCouponsController : public QWidget
{
    Q_OBJECT
public:
    explicit ECRechargeCouponsController(QWidget *parent = nullptr);
    ~ECRechargeCouponsController() override;

    QList<ECOpenMemberSingleCouponModel> couponsList() const { return m_coupons; }
    void setCouponsList(const QList<ECOpenMemberSingleCouponModel> &coupons);

    void show();
    void dismiss();
    bool isShown() const { return m_shown; }
    QWidget *sheet() const { return m_sheet; }
    QPushButton *closeButton() const { return m_close; }
    // The value text a coupon row shows: "￥10.00" for a cash coupon (type 0), "8.5折" else.
    static QString valueText(const ECOpenMemberSingleCouponModel &coupon);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildRows();
    int sheetHeight() const;

    QList<ECOpenMemberSingleCouponModel> m_coupons;
    QWidget *m_sheet = nullptr;
    QWidget *m_rows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QPushButton *m_close = nullptr;
    bool m_shown = false;
};
