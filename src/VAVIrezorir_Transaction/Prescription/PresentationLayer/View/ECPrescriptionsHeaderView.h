#pragma once
// The head of one prescription form's group in a prescription list: the time that matters for
// its status and the status as the server names it; a tap anywhere reports the form to the
// delegate. The detail variant heads the detail's goods block: "处方药", no status, and a long
// press offers to copy the form's number. Made fresh for each group. GUI thread.

#include "ECPrescriptionsModel.h"
#include "ECSectionHeaderBase.h"

#include <QPointer>

class ECPrescriptionsHeaderView;

class ECPrescriptionsHeaderViewDelegate
{
public:
    virtual ~ECPrescriptionsHeaderViewDelegate() = default;
    virtual void clickHeaderView(ECPrescriptionsHeaderView *, const ECPrescriptionsModelPtr &, qint64) {}
};

class ECPrescriptionsHeaderView : public ECSectionHeaderBase
{
    Q_OBJECT
public:
    explicit ECPrescriptionsHeaderView(QWidget *parent = nullptr);
    // The layout's view: the top gap on.
    static ECPrescriptionsHeaderView *xibView();

    // The time line of a form: "下单时间:" (status 1, createTime), "审核时间:" (3 or 4,
    // verifyTime), "关闭时间:" (5, closeTime), else "开方时间:" (prescriptionTime), the time as
    // "yyyy.MM.dd HH:mm:ss" in local time, nothing after the colon when it is empty.
    static QString timeLineText(const ECPrescriptionsModel &form);

    ECPrescriptionsModelPtr prescriptionsModel() const { return m_prescriptionsModel; }
    // The list variant: the time line and the status.
    void setPrescriptionsModel(const ECPrescriptionsModelPtr &form);
    // The detail variant.
    void setUpDetailOrderModel(const ECPrescriptionsModelPtr &form);

    qint64 section = 0;
    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECPrescriptionsHeaderViewDelegate *delegate, QObject *delegateObject = nullptr);
    ECPrescriptionsHeaderViewDelegate *delegate() const;

protected:
    void tapped() override;
    void layoutLabels() override;

private:
    ECPrescriptionsModelPtr m_prescriptionsModel;
    ECPrescriptionsHeaderViewDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};
