#pragma once
// The coupon form's validity section: the style (fixed start and end dates, or days after
// receipt) with its choice arrow, the two dates or the two day counts (days until effect
// 0 to 1000, valid days 1 to 2000). In edit mode everything is grey and locked but the end
// date of a fixed-date coupon. Taps are reported through the three callbacks; the page opens
// the pickers. GUI thread; owned by the form page.

#include "ECCouponsManagePageListModel.h"
#include "QNBaseXIbMoldView.h"

#include <QPointer>

#include <functional>

#include "ECEditGateTextField.h"
class QLabel;
class QPushButton;

class ECUpdateCouponsTimeView : public QNBaseXIbMoldView
{
    Q_OBJECT
public:
    explicit ECUpdateCouponsTimeView(QWidget *parent = nullptr);

    QLabel *timeImageView() const { return m_timeImageView; }
    QLabel *timeTitleLabel() const { return m_timeTitleLabel; }
    QLabel *timeRightImageView() const { return m_timeRightImageView; }
    QPushButton *timeSectionArrowBtn() const { return m_timeSectionArrowBtn; }
    QLabel *timeLeftTipsLabel() const { return m_timeLeftTipsLabel; }
    QLabel *timeRightTipsLabel() const { return m_timeRightTipsLabel; }
    QLabel *timeLeftDateLabel() const { return m_timeLeftDateLabel; }
    QLabel *timeRightDateLabel() const { return m_timeRightDateLabel; }
    QPushButton *timeLeftBtn() const { return m_timeLeftBtn; }
    QPushButton *timeRightBtn() const { return m_timeRightBtn; }
    ECEditGateTextField *timeLeftDayTF() const { return m_timeLeftDayTF; }
    ECEditGateTextField *timeRightDayTF() const { return m_timeRightDayTF; }
    QLabel *timeLeftDayUnitLabel() const { return m_timeLeftDayUnitLabel; }
    QLabel *timeRightDayUnitLabel() const { return m_timeRightDayUnitLabel; }

    ECCouponsManagePageListModel paramsModel;

    bool isEditCoupons() const { return m_editCoupons; }
    void setEditCoupons(bool editCoupons);
    qint64 expireDateType() const { return m_expireDateType; }
    void setExpireDateType(qint64 expireDateType);

    std::function<void()> onClickTimeSectionArrowBtnBlock;
    std::function<void()> onClickSelectTimeLeftBlock;
    std::function<void()> onClickSelectTimeRightBlock;

    // The day fields' trimmed texts as whole numbers; -1 when empty.
    qint64 startDayCount() const;
    qint64 expDayCount() const;

    void dataFill(const ECCouponsManagePageListModel &record);

    void onClickTimeSectionArrowBtnAction();
    void onClickSelectTimeLeftAction();
    void onClickSelectTimeRightAction();

protected:
    void loadData() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLook();
    void applyStyle();
    void setImage(QLabel *view, const QString &name);

    QPointer<QLabel> m_timeImageView;
    QPointer<QLabel> m_timeTitleLabel;
    QPointer<QLabel> m_timeRightImageView;
    QPointer<QPushButton> m_timeSectionArrowBtn;
    QPointer<QLabel> m_timeLeftTipsLabel;
    QPointer<QLabel> m_timeRightTipsLabel;
    QPointer<QLabel> m_timeLeftDateLabel;
    QPointer<QLabel> m_timeRightDateLabel;
    QPointer<QPushButton> m_timeLeftBtn;
    QPointer<QPushButton> m_timeRightBtn;
    QPointer<ECEditGateTextField> m_timeLeftDayTF;
    QPointer<ECEditGateTextField> m_timeRightDayTF;
    QPointer<QLabel> m_timeLeftDayUnitLabel;
    QPointer<QLabel> m_timeRightDayUnitLabel;
    bool m_editCoupons = false;
    qint64 m_expireDateType = 0;
};
