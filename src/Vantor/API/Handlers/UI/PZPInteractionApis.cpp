/*
 * Shows toasts, loading HUDs, dialogs and action sheets over the calling page, and keeps the
 * switch and text for the question asked before a page is left. Two weak pointers shared by the
 * whole process remember the latest toast and the latest loading HUD, so that a hide call, served
 * by another handler class, finds what a show call put up. Those calls answer at once. The dialog
 * and the sheet answer when the user decides: the handler holds itself before showing them and
 * releases itself after the answer.
 */
#include "PZPInteractionApis.h"

#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPModalView.h"
#include "PZPSheetAlertView.h"
#include "PZPStringCategory.h"
#include "PZPToast.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// Weak, so it turns null by itself when the HUD is deleted; users test it each time. It is
// returned by reference so that showToast can put a new HUD in.
QPointer<PZPToastHud> &interactionToastHud()
{
    static QPointer<PZPToastHud> hud;
    return hud;
}

// Kept apart from the toast's pointer, so hideLoading leaves a toast alone and hideToast leaves
// the loading HUD alone.
QPointer<PZPToastHud> &interactionLoadingHud()
{
    static QPointer<PZPToastHud> hud;
    return hud;
}

QVariantMap interactionAnswer(const QString &errMsg) { return {{QStringLiteral("errMsg"), errMsg}}; }

// The view of the calling page; the dialogs and toasts go over it.
QWidget *interactionPageView(QObject *currentVC) { return qobject_cast<QWidget *>(currentVC); }

// mask true: the HUD takes every touch over the page; otherwise touches reach the page.
void interactionApplyMask(PZPToastHud *hud, const QVariant &mask)
{
    // A page that sends no mask gives an invalid variant, which reads as false, so touches go
    // through by default.
    hud->setAttribute(Qt::WA_TransparentForMouseEvents, !mask.toBool());
}

// The picture a toast names inside the running package; none when the name leaves the package
// (".." or an absolute path) or the file cannot be read.
QImage interactionPackageImage(const QString &name)
{
    const PZPAppPtr app = PZPAppManager::sharedManager().currentApp();
    if (!app || app->packageExeDir().isEmpty())
        return {};
    // canonicalFilePath resolves links and "..", and is empty for a path that does not exist. Both
    // sides are resolved, so a link inside the package that points outside it is seen as outside.
    const QString root = QFileInfo(app->packageExeDir()).canonicalFilePath();
    const QString path = QFileInfo(QDir(app->packageExeDir()).filePath(name)).canonicalFilePath();
    // The added slash keeps a neighbour out: with the root /a/pkg, the path /a/pkg2/x.png begins
    // with the root but not with /a/pkg/.
    if (root.isEmpty() || path.isEmpty() || QDir::isAbsolutePath(name) || !path.startsWith(root + QLatin1Char('/')))
        return {};
    return QImage(path);
}

} // namespace

PZPToastHud *PZShowToastApi::hud() { return interactionToastHud().data(); }
PZPToastHud *PZShowLoadingApi::hud() { return interactionLoadingHud().data(); }

void PZShowToastApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QString title = PZPStringCategory::pzp_converStringFromResponse(p.value(QStringLiteral("title")));
    const QString icon = p.value(QStringLiteral("icon")).toString();
    const QString image = p.value(QStringLiteral("image")).toString();
    QWidget *view = interactionPageView(currentVC());
    if (view) {
        PZPToastHud *shown = nullptr;
        // An image wins over the icon. If it cannot be loaded, the HUD is given an empty picture;
        // the icon is not tried instead.
        if (!image.isEmpty()) {
            shown = PZPToast::showHudAddedTo(view, interactionPackageImage(image));
        } else if (icon.isEmpty() || icon == QLatin1String("success")) {
            // A missing icon reads as an empty string and so counts as success.
            shown = PZPToast::showHudAddedTo(view, QNImageAsset::imageNamed(QStringLiteral("toast_success"), QSize(40, 40)));
        } else if (icon == QLatin1String("error")) {
            shown = PZPToast::showHudAddedTo(view, QNImageAsset::imageNamed(QStringLiteral("toast_error"), QSize(40, 40)));
        } else if (icon == QLatin1String("loading")) {
            shown = PZPToast::showLoadingHudAddedTo(view);
        } else if (icon == QLatin1String("none")) {
            shown = PZPToast::showTextHudAddedTo(view);
        }
        // An unknown icon shows nothing new: the last toast, if still up, takes the rest.
        if (shown)
            interactionToastHud() = shown;
    }
    // Taken from the shared pointer, not from shown: when the calling page has no view, an earlier
    // toast that is still up gets the new title, mask and time as well.
    if (PZPToastHud *hud = interactionToastHud().data()) {
        const QVariant duration = p.value(QStringLiteral("duration"));
        // The page sends milliseconds: 2000 becomes 2.0 seconds. Without the key it is 1.5
        // seconds; a value that is not a number reads as 0.
        const double seconds = p.contains(QStringLiteral("duration")) ? duration.toDouble() / 1000.0 : 1.5;
        interactionApplyMask(hud, p.value(QStringLiteral("mask")));
        hud->setLabelText(title);
        hud->hideAfterDelay(seconds);
    }
    success()(interactionAnswer(QStringLiteral("showToast:ok")));
}

void PZHideToastApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // With no toast up there is nothing to do, and the page still gets its ok.
    if (PZPToastHud *hud = interactionToastHud().data())
        hud->hideAfterDelay(0);
    success()(interactionAnswer(QStringLiteral("hideToast:ok")));
}

void PZShowLoadingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QString title = PZPStringCategory::pzp_converStringFromResponse(p.value(QStringLiteral("title")));
    // The pointer remembers one HUD only. Without this the older one would lose its place there,
    // and hideLoading could no longer reach it.
    if (PZPToastHud *old = interactionLoadingHud().data())
        old->hideAfterDelay(0);
    if (QWidget *view = interactionPageView(currentVC())) {
        // No hide delay is set, unlike for a toast: the HUD waits for hideLoading or the next
        // showLoading.
        PZPToastHud *hud = PZPToast::showLoadingHudAddedTo(view);
        interactionLoadingHud() = hud;
        hud->setLabelText(title);
        interactionApplyMask(hud, p.value(QStringLiteral("mask")));
    }
    success()(interactionAnswer(QStringLiteral("showLoading:ok")));
}

void PZHideLoadingApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    if (PZPToastHud *hud = interactionLoadingHud().data())
        hud->hideAfterDelay(0);
    success()(interactionAnswer(QStringLiteral("hideLoading:ok")));
}

void PZShowModalApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    const QString cancelText = p.value(QStringLiteral("cancelText")).toString();
    const QString confirmText = p.value(QStringLiteral("confirmText")).toString();
    // size counts UTF-16 units, not width: four common Chinese characters pass, while "Cancel"
    // with its six letters is refused.
    if (cancelText.size() > 4 || confirmText.size() > 4) {
        fail()(interactionAnswer(QStringLiteral("showModal:fail confirmText length should not larger than 4 Chinese characters")));
        return;
    }
    QWidget *view = interactionPageView(currentVC());
    if (!view) {
        // No page to show over: nobody could ever answer the dialog.
        fail()(interactionAnswer(QStringLiteral("showModal:fail 页面已关闭")));
        return;
    }
    // The key is looked for first because a missing value would read as false and take the cancel
    // button away.
    const bool showCancel = p.contains(QStringLiteral("showCancel")) ? p.value(QStringLiteral("showCancel")).toBool() : true;
    QPointer<PZShowModalApi> self(this);
    auto decided = [self](bool confirmed) {
        if (!self)
            return;
        // Either button is a success for the page; the two flags are opposites, so confirming
        // sends cancel false and confirm true.
        self->success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("showModal:ok")},
                                    {QStringLiteral("cancel"), !confirmed},
                                    {QStringLiteral("confirm"), confirmed}});
        // The page's callback has just run and may have destroyed the handler, hence the second
        // test.
        if (self)
            self->release();
    };
    PZPModalView *modal = PZPModalView::modalViewWithFrame(view->rect(), p.value(QStringLiteral("title")).toString(),
                                                           p.value(QStringLiteral("content")).toString(),
                                                           [decided] { decided(true); }, [decided] { decided(false); });
    // The dialog is set up fully before show. Colours and texts the page left out are handed over
    // as empty strings.
    modal->setShowCancelBtn(showCancel);
    modal->setCancelColor(p.value(QStringLiteral("cancelColor")).toString());
    modal->setCancelText(cancelText);
    modal->setConfirmColor(p.value(QStringLiteral("confirmColor")).toString());
    modal->setConfirmText(confirmText);
    holdUntilReleased();
    modal->show(view);
}

void PZShowActionSheetApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap p = vueParams();
    // Anything but a list counts as no items.
    QStringList items;
    const QVariant list = p.value(QStringLiteral("itemList"));
    // A single string is not a list here, so it leaves items empty and ends in the error below.
    if (list.typeId() == QMetaType::QVariantList || list.typeId() == QMetaType::QStringList) {
        for (const QVariant &item : list.toList())
            items << PZPStringCategory::pzp_converStringFromResponse(item);
    }
    if (items.isEmpty()) {
        fail()(interactionAnswer(QStringLiteral("showActionSheet:fail parameter error: parameter.itemList should have at least 1 item")));
        return;
    }
    // One to six items are allowed; the seventh is refused before a sheet is made.
    if (items.size() >= 7) {
        fail()(interactionAnswer(QStringLiteral("showActionSheet:fail parameter error: itemList should not be large than 6")));
        return;
    }
    QPointer<PZShowActionSheetApi> self(this);
    PZPSheetAlertView *sheet = PZPSheetAlertView::sheetAlertViewWithAlertText(
        p.value(QStringLiteral("alertText")).toString(), items,
        [self](int index, const QString &) {
            if (!self)
                return;
            // tapIndex is the index the sheet reports, passed on unchanged.
            self->success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("showActionSheet")}, {QStringLiteral("tapIndex"), index}});
            if (self)
                self->release();
        },
        [self] {
            if (!self)
                return;
            self->fail()(interactionAnswer(QStringLiteral("showActionSheet:fail cancel")));
            if (self)
                self->release();
        });
    // Tested before the hold, so that this way out leaves nothing to release.
    if (!sheet) {
        fail()(interactionAnswer(QStringLiteral("showActionSheet:fail 没有可显示的窗口")));
        return;
    }
    // A missing or unreadable colour gives no value, and the sheet keeps the colour it has.
    if (const std::optional<QColor> colour = QNHexColor::colorWithHexString(p.value(QStringLiteral("itemColor")).toString()))
        sheet->setItemColor(*colour);
    holdUntilReleased();
    sheet->show();
}

void PZEnableAlertBeforeUnloadApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    QString message = vueParams().value(QStringLiteral("message")).toString();
    if (message.isEmpty())
        message = QStringLiteral("离开此页面?");
    // The switch and the text live in the shared global, so they outlast this handler and a later
    // enable call replaces the text.
    PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
    global.alertBeforeUnloadEnable = true;
    global.alertMessage = message;
    success()(interactionAnswer(QStringLiteral("enableAlertBeforeUnload:ok")));
}

void PZDisableAlertBeforeUnloadApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Only the switch is turned off. The old text can stay, since enabling writes a text of its
    // own every time.
    PZPAppGlobal::sharedPZPAppGlobal().alertBeforeUnloadEnable = false;
    success()(interactionAnswer(QStringLiteral("disableAlertBeforeUnload:ok")));
}

#include "moc_PZPInteractionApis.cpp"
