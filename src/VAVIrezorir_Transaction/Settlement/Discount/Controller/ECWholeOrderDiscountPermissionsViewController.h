#pragma once
// The step between the whole-order discount row and its editor: a transparent pop-up over the
// settlement page that loads the permissions of the confirm order, then opens the editor with
// the limits in force, asks whether to get the store manager's authorisation (and runs the SMS
// check), or refuses with a toast and reports 1 to dismissBlock. A tap on it while it loads
// closes it; a late answer then does nothing. Lifetime and thread as its base.

#include "ECEditWholeOrderDiscountViewController.h"
#include "ECModalPresentationViewController.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class ECWholeOrderDiscountPermissionsViewModel;

class ECWholeOrderDiscountPermissionsViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    // `entireOrderDiscountInfo`: the discount in use as the settlement answer holds it (null:
    // none). The request starts at once.
    static ECWholeOrderDiscountPermissionsViewController *permissionControllerWithConfirmOrderKey(
        const QString &confirmOrderKey, const QString &tradeTrackId, bool isShopManagerAuthorized,
        const QVariant &entireOrderDiscountInfo, std::function<void(qint64)> dismissBlock);
    ~ECWholeOrderDiscountPermissionsViewController() override;

    void showFromParentVc(QWidget *parentVc) override;

    ECWholeOrderDiscountPermissionsViewModel *viewModel() const { return m_viewModel.get(); }
    QWidget *parentVc() const { return m_parentVc; }
    std::function<void(qint64)> dismissBlock;

    // What the editor is handed for the limits found.
    ECEditWholeOrderDiscountViewController::Args editorArgs() const;

private:
    ECWholeOrderDiscountPermissionsViewController();
    void handleSuccess();
    void jumpToEdit();
    void askAuthorisation();
    void closeStep();

    std::unique_ptr<ECWholeOrderDiscountPermissionsViewModel> m_viewModel;
    QPointer<QWidget> m_parentVc;
    bool m_answered = false;
};
