#pragma once
// The coupon form: creates one of the store's coupons ("displayType" 0) or edits one (1, with
// "cardTemplateId"), from four sections (name and amounts, stock and limit, validity, notice
// and description). "完成" checks the fields (the first error as a toast), sends the add or the
// update, hands the record to the opener and closes the page. In edit mode only the end date
// of a fixed-date coupon, the use notice and the description change, and "完成" waits for the
// coupon's detail. By class name the page takes only "displayType" and "cardTemplateId".
// GUI thread; owned by the navigation stack.

#include "ECCouponsManagePageListModel.h"
#include "QNBaseViewController.h"
#include "UIViewController_ECNavItems.h"

#include <QPointer>

#include <functional>
#include <memory>

#include "ECUpdateCouponsDescView.h"
#include "ECUpdateCouponsInventoryView.h"
#include "ECUpdateCouponsNameView.h"
#include "ECUpdateCouponsTimeView.h"
class ECUpdateCouponsViewModel;
#include "QNBarButtonItem.h"
#include "QNLatestRequest.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECUpdateCouponsViewController : public QNBaseViewController, public UIViewController_ECNavItems
{
    Q_OBJECT
    Q_PROPERTY(qint64 displayType READ displayType WRITE setDisplayType)
    Q_PROPERTY(qint64 cardTemplateId READ cardTemplateId WRITE setCardTemplateId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> displayType;
        std::optional<qint64> cardTemplateId;
        // Typed openers only: told after a successful save (see onUpdateCouponsSuccess).
        std::function<void(bool isEdit, const ECCouponsManagePageListModelPtr &record)> onUpdateCouponsSuccess;
    };
    static ECUpdateCouponsViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECUpdateCouponsViewController(QWidget *parent = nullptr);
    ~ECUpdateCouponsViewController() override;

    qint64 displayType() const { return m_displayType; }
    void setDisplayType(qint64 displayType);
    qint64 cardTemplateId() const { return m_cardTemplateId; }
    void setCardTemplateId(qint64 cardTemplateId);
    qint64 expireDateType() const { return m_expireDateType; }
    void setExpireDateType(qint64 expireDateType);

    // The form's record: empty on first use, the loaded coupon in edit mode.
    const ECCouponsManagePageListModelPtr &editModel();
    ECUpdateCouponsViewModel *viewModel();
    bool tapDoneFlag() const { return m_tapDoneFlag; }
    // True once the coupon to edit has arrived (create mode: always).
    bool isDetailLoaded() const { return m_detailLoaded; }

    std::function<void(bool isEdit, const ECCouponsManagePageListModelPtr &record)> onUpdateCouponsSuccess;
    std::function<void()> finishCallBack;

    ECUpdateCouponsNameView *nameView() const { return m_nameView; }
    ECUpdateCouponsInventoryView *inventoryView() const { return m_inventoryView; }
    ECUpdateCouponsTimeView *timeView() const { return m_timeView; }
    ECUpdateCouponsDescView *descView() const { return m_descView; }
    QNBarButtonItem *doneItem() const { return m_doneItem; }

    void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *button) override;
    void requestAPIUpdateCoupons();
    void requestAPIQueryMerchantCouponDetail();
    void onClickSelectTimeSectionAction();
    void onClickSelectTimeActionStartDate(bool startDate);
    void onClickUseInfoBtnAction();
    void onClickDescBtnAction();
    // The use notice to show and send: the record's, else "满<threshold>元可用".
    QString getCurrentUseInfo() const;

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;

private:
    void createUI();
    void dealtLogic();
    void setViewInitParams();
    void updateDoneItem();
    QString formTitle() const;
    void openTextInput(const QString &title, int maxLength, const QString &text,
                       std::function<void(const QString &)> done);

    qint64 m_displayType = 0;
    qint64 m_cardTemplateId = 0;
    qint64 m_expireDateType = 0;
    bool m_tapDoneFlag = false;
    bool m_detailLoaded = true;
    // Edit mode: the id of the detail asked for, so a second set of the same id asks once.
    qint64 m_detailRequestedFor = -1;
    QNLatestRequest m_detailRequests;
    ECCouponsManagePageListModelPtr m_editModel;
    std::unique_ptr<ECUpdateCouponsViewModel> m_viewModel;
    QPointer<ECUpdateCouponsNameView> m_nameView;
    QPointer<ECUpdateCouponsInventoryView> m_inventoryView;
    QPointer<ECUpdateCouponsTimeView> m_timeView;
    QPointer<ECUpdateCouponsDescView> m_descView;
    QPointer<QNBarButtonItem> m_doneItem;
};
