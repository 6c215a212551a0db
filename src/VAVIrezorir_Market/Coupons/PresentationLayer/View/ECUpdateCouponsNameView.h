#pragma once
// The coupon form's name section: the coupon's name (at most nine characters), the threshold
// (the order amount from which it applies) and the amount taken off, each amount up to
// 10000000 with at most two decimals. Shows a coupon record and, in edit mode, locks all three
// fields in grey. GUI thread; owned by the form page.

#include "ECCouponsManagePageListModel.h"
#include "NSDecimalNumber_QNExtension.h"
#include "QNBaseXIbMoldView.h"

#include <QList>
#include <QPointer>

#include <optional>

#include "ECEditGateTextField.h"
class QLabel;

class ECUpdateCouponsNameView : public QNBaseXIbMoldView
{
    Q_OBJECT
public:
    explicit ECUpdateCouponsNameView(QWidget *parent = nullptr);

    ECEditGateTextField *nameTF() const { return m_nameTF; }
    ECEditGateTextField *fullTF() const { return m_fullTF; }
    ECEditGateTextField *reduceTF() const { return m_reduceTF; }
    QList<QLabel *> labelArray;
    QWidget *lineView() const { return m_lineView; }

    ECCouponsManagePageListModel paramsModel;

    bool isEditCoupons() const { return m_editCoupons; }
    void setEditCoupons(bool editCoupons);
    void setNameTFBecomeFirstResponder(bool become);

    // The name without surrounding white space; empty when nothing is left.
    QString name() const;
    // The amounts' trimmed texts as decimal numbers; nothing when empty.
    std::optional<QNDecimalNumber> cashTicketCondition() const;
    std::optional<QNDecimalNumber> cashTicketAmt() const;

    void dataFill(const ECCouponsManagePageListModel &record);

    // The field's text change: cuts a committed name past nine characters (a composition in
    // progress is left alone) and puts the placeholders back once the name is empty.
    void nameTextDidChange();

protected:
    void loadData() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();
    void applyPlaceholders();

    QPointer<ECEditGateTextField> m_nameTF;
    QPointer<ECEditGateTextField> m_fullTF;
    QPointer<ECEditGateTextField> m_reduceTF;
    QPointer<QWidget> m_lineView;
    bool m_editCoupons = false;
    bool m_composing = false;
};
