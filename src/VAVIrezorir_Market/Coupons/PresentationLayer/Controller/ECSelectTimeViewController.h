#pragma once
// The coupon's fixed validity dates: a start box and an end box over a year–month–day wheel.
// The merchant picks the start, then the end (a tap on a box picks that one; an existing
// coupon keeps its start, so only its end can be picked); "完成" or the wheel's done on the end
// checks the pair and hands both dates back to onClickDoneBlock (texts "yyyy年MM月dd日" and
// milliseconds: the start day at 00:00:00, the end day at 23:59:59, device time zone), then
// pops. A refused pair shows its reason and keeps the page as it is; the wheel's cancel pops
// without a result. "Today" comes from the app's clock. GUI thread; owned by the navigation
// stack.

#include "QNBaseViewController.h"
#include "UIViewController_ECNavItems.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ECSelectTimeViewModel;
class QLabel;
class QNSelectTimerView;
class QPushButton;
struct QNSelectTimerModel;

class ECSelectTimeViewController : public QNBaseViewController, public UIViewController_ECNavItems
{
    Q_OBJECT
public:
    using DoneBlock = std::function<void(const QString &startDate, double startTimeStamp, const QString &expireDate,
                                         double expireTimeStamp)>;

    explicit ECSelectTimeViewController(QWidget *parent = nullptr);
    ~ECSelectTimeViewController() override;

    bool isEditCoupons() const { return m_editCoupons; }
    void setEditCoupons(bool editCoupons);
    bool isSelectStartDate() const { return m_selectStartDate; }
    void setSelectStartDate(bool selectStartDate);
    double startTimeStamp() const { return m_startTimeStamp; }
    void setStartTimeStamp(double timeStamp);
    double expireTimeStamp() const { return m_expireTimeStamp; }
    void setExpireTimeStamp(double timeStamp);
    QString startDate() const { return m_startDate; }
    void setStartDate(const QString &date);
    QString expireDate() const { return m_expireDate; }
    void setExpireDate(const QString &date);
    // The date being edited: 1 start, 2 end.
    unsigned timeViewType() const { return m_timeViewType; }
    DoneBlock onClickDoneBlock;

    ECSelectTimeViewModel *viewModel();
    QNSelectTimerView *timeView();

    QLabel *bgImageView() const { return m_bgImageView; }
    QPushButton *leftBgView() const { return m_leftBgView; }
    QPushButton *rightBgView() const { return m_rightBgView; }
    QLabel *startDateLabel() const { return m_startDateLabel; }
    QLabel *startTipsLabel() const { return m_startTipsLabel; }
    QLabel *expireDateLabel() const { return m_expireDateLabel; }
    QLabel *expireLabel() const { return m_expireLabel; }
    QAbstractButton *doneButton() const { return m_doneButton; }
    // The picture the edited box shows ("ec_coupons_st_bg_left" or "ec_coupons_st_bg_right").
    QString bgImageName() const { return m_bgImageName; }

    void setSelectBtnStyle(bool start);
    void refreshTimeViewInputParams();
    void onClickLeftViewAction();
    void onClickRightViewAction();
    // The checks, then the result and the pop.
    void onClickDoneBtnAction();
    void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *button) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void createTimeView();
    void placeViews();
    void applyStartLook();
    void startRowChanged(const QNSelectTimerModel &model);
    void expireRowChanged(const QNSelectTimerModel &model);
    void popPage();

    bool m_editCoupons = false;
    bool m_selectStartDate = false;
    double m_startTimeStamp = 0;
    double m_expireTimeStamp = 0;
    QString m_startDate;
    QString m_expireDate;
    unsigned m_timeViewType = 2;
    QString m_bgImageName;
    std::unique_ptr<ECSelectTimeViewModel> m_viewModel;
    QPointer<QNSelectTimerView> m_timeView;
    QPointer<QLabel> m_bgImageView;
    QPointer<QPushButton> m_leftBgView;
    QPointer<QPushButton> m_rightBgView;
    QPointer<QLabel> m_startDateLabel;
    QPointer<QLabel> m_startTipsLabel;
    QPointer<QLabel> m_expireDateLabel;
    QPointer<QLabel> m_expireLabel;
    QPointer<QAbstractButton> m_doneButton;
};
