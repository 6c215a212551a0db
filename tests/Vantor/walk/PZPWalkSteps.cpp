/*
 * Adds the steps that take an automated walk through a mini program and picture the screens it
 * opens. A step is a name, a condition the walk waits for and an action that saves a picture, taps
 * or both. The tap of one step brings up what the next condition looks for, so the order is fixed.
 * Two helpers behind the conditions keep state between calls: where the page's buttons are, and
 * where the share sheet last stood. The launch view is too short-lived for a step and is caught by
 * an event filter.
 */
#include "PZPWalkSteps.h"

#include "PZMediaPreviewController.h"
#include "PZPAlbumPickerView.h"
#include "PZPCodeRecognizerController.h"
#include "PZPImageShareSheet.h"
#include "PZPhotoPreviewCell.h"
#include "PZPModalView.h"
#include "PZPLaunchLoading.h"
#include "PZPPageController.h"
#include "PZPPhotoPickerController.h"
#include "PZPSheetAlertView.h"
#include "PZPWebView.h"
#include "QNButton.h"
#include "QNTabBarViewController.h"
#include "QNUserInput.h"
#include "QNWalk.h"
#include "WebEngineService.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>


namespace {

QNButton *pzpWalkTab(const QNWalk &walk, const QString &title)
{
    auto *bar = walk.visible<QNTabBarViewController>();
    if (!bar)
        return nullptr;
    for (QNButton *button : bar->tabBarButtons()) {
        if (button->titleForState(QNControlState::Normal) == title)
            return button;
    }
    return nullptr;
}

// The checks run from the outside in, so a page that has no web view or surface yet gives false.
// The qnpkg scheme tells that the surface holds a page from a package, and the loading view has to
// be gone as well.
bool pzpWalkPageShown(PZPPageController *page)
{
    return page && page->webView() && page->webView()->surface()
        && page->webView()->surface()->url().scheme() == QLatin1String("qnpkg") && !page->loadingView();
}

// The widget that takes the web page's touches.
QWidget *pzpWalkSurface(PZPPageController *page)
{
    // Qt WebEngine's view leaves its input to an inner widget, which it sets as its focus proxy,
    // so taps have to go there. The surface is used unchecked: call this for a page that
    // pzpWalkPageShown() has passed.
    QWidget *view = page->webView()->surface()->widget();
    return view && view->focusProxy() ? view->focusProxy() : view;
}

// Where the page draws its button `id`; null until the page has said (it answers on a later turn).
QPoint pzpWalkPageButton(PZPPageController *page, const QString &id)
{
    // Both are kept for the whole process and keyed by id alone. A position is read once and then
    // reused, so it holds for one page whose buttons stay where they are.
    static QHash<QString, QPoint> drawn;
    static QSet<QString> asked;
    if (drawn.contains(id))
        return drawn.value(id);
    // The conditions call this again until it has an answer; asked keeps them from sending the
    // script anew each time.
    if (!asked.contains(id)) {
        asked.insert(id);
        // The script gives the button's centre in the page's viewport: left 20, width 100, top 300
        // and height 40 make (70, 320). The point is used unchanged on the surface's widget, which
        // needs a zoom factor of 1. The callback copies id, as it runs after this call has
        // returned.
        page->webView()->surface()->runJavaScript(
            QStringLiteral("(function () { const r = document.getElementById('%1').getBoundingClientRect();"
                           " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()")
                .arg(id),
            [id](const QVariant &xy) {
                // An element that is not there yet makes the script throw, so the result is no
                // list of two; the id then leaves asked and the next call asks again.
                const QVariantList list = xy.toList();
                if (list.size() == 2)
                    drawn.insert(id, QPoint(list.at(0).toInt(), list.at(1).toInt()));
                else
                    asked.remove(id);
            });
    }
    return {};
}

// The album list over the picker's grid, once it has slid in.
PZPAlbumPickerView *pzpWalkAlbumList(const QNWalk &walk)
{
    auto *picker = walk.visible<PZPPhotoPickerController>();
    PZPAlbumPickerView *list = picker && picker->gridPage() ? PZPAlbumPickerView::openIn(picker->gridPage()) : nullptr;
    return list && list->dimming() == 0.8 ? list : nullptr;
}

// The viewer once its first picture is in.
PZMediaPreviewController *pzpWalkPreview(const QNWalk &walk)
{
    auto *preview = walk.visible<PZMediaPreviewController>();
    // preview may be null here and is used right after, so this relies on settled() being false
    // for null.
    if (!QNWalk::settled(preview))
        return nullptr;
    auto *cell = qobject_cast<PZPhotoPreviewCell *>(preview->cellForItem(preview->currentIndex()));
    return cell && cell->isLoaded() ? preview : nullptr;
}

// The image share sheet once it has slid in and stays put.
PZPImageShareSheet *pzpWalkShareSheet(const QNWalk &walk)
{
    // Two calls in a row have to find the panel in the same place. The first one after it appears
    // compares with an empty rectangle and gives null; the second gives the sheet if nothing
    // moved. Two calls in one turn would compare the panel with itself.
    static QRect last;
    auto *sheet = walk.visible<PZPImageShareSheet>();
    if (!sheet || !sheet->cancelButton() || !QNUserInput::whyUnreachable(sheet->cancelButton()).isEmpty()) {
        last = QRect();
        return nullptr;
    }
    const QRect now = sheet->contentView()->geometry();
    const bool still = now == last;
    last = now;
    // bottom() is the last row inside the rectangle: a panel at y 500, 300 high, has bottom 799
    // and fits a sheet of height 800.
    return still && now.bottom() < sheet->height() ? sheet : nullptr;
}

// Watches the application's drawing for the mini program's launch view and saves its page once,
// queued after the view's first drawing, while it is still up. The view is gone within the first
// tenth of the page's slide (the package is local), so the page is pictured on its own, drawn
// whole as it stands at that moment, not the window with a sliver of it.
class PZPWalkLaunchWatch : public QObject
{
public:
    // One watcher per process, for the first walk that asks; it is that walk's child and goes with
    // it. Later calls change nothing.
    static void watch(QNWalk &walk)
    {
        static PZPWalkLaunchWatch *watcher = nullptr;
        if (!watcher) {
            watcher = new PZPWalkLaunchWatch(walk);
            qApp->installEventFilter(watcher);
        }
    }

protected:
    // Sits on the application and so sees the events of its widgets: the cheap check of the type
    // comes first, and each path returns false so that no event is held back.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_done || event->type() != QEvent::Paint)
            return false;
        auto *launch = qobject_cast<PZPLaunchLoading *>(watched);
        if (!launch || launch->window() != m_walk.window() || !launch->isVisible())
            return false;
        QWidget *page = launch->parentWidget();
        while (page && !qobject_cast<PZPPageController *>(page))
            page = page->parentWidget();
        if (!page)
            return false;
        // Set before the timer is queued, or another paint event before it fires would queue a
        // second picture.
        m_done = true;
        QPointer<PZPLaunchLoading> shown(launch);
        QPointer<QWidget> shownOn(page);
        // The filter runs before the view has handled its paint event, so the picture waits for a
        // later turn of the event loop. Either widget may be deleted by then, which turns its
        // guarded pointer null. With this as the context, the timer is dropped if the watcher goes
        // first.
        QTimer::singleShot(0, this, [this, shown, shownOn] {
            if (shown && shown->isVisible() && shownOn) {
                m_walk.savePage(QStringLiteral("mini-program-launch"), shownOn);
                qApp->removeEventFilter(this);
            } else {
                m_done = false; // gone before it was pictured: the next one is
            }
        });
        return false;
    }

private:
    explicit PZPWalkLaunchWatch(QNWalk &walk) : QObject(&walk), m_walk(walk) {}
    QNWalk &m_walk;
    bool m_done = false;
};

} // namespace

namespace PZPWalkSteps {

// Queues the steps and returns; their lambdas run later and keep a reference to the walk, which
// has to outlive them. They look their widgets up anew each time, so no pointer to a closed screen
// is kept.
void addMiniProgram(QNWalk &walk)
{
    // The first mini program of the process comes with its launch view, up only while its page
    // loads (less than the page's slide): its page is pictured right after the view's first drawing.
    PZPWalkLaunchWatch::watch(walk);
    walk.add(QStringLiteral("mini program starting"), [&walk] { return QNWalk::settled(walk.visible<PZPPageController>()); },
             [] {});
    walk.add(QStringLiteral("mini program page"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return QNWalk::settled(page) && pzpWalkPageShown(page)
                        && page->webView()->surface()->title() == QStringLiteral("数据报表");
             },
             [&walk] {
                 walk.save(QStringLiteral("mini-program"));
             });
    // The page's own buttons ask the user: a dialog, then an action sheet.
    walk.add(QStringLiteral("mini program dialog button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 // The condition itself asks the page: the first call sends the script and gives
                 // null, a later one finds the answer. When the action runs, the point is stored
                 // and comes at once.
                 return QNWalk::settled(page) && !pzpWalkPageButton(page, QStringLiteral("modalButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("modalButton")));
             });
    walk.add(QStringLiteral("mini program dialog"),
             [&walk] {
                 auto *modal = walk.visible<PZPModalView>();
                 return modal && modal->dimming() == 1.0;
             },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-modal"));
                 walk.tap(walk.visible<PZPModalView>()->confirmBtn());
             });
    walk.add(QStringLiteral("mini program sheet button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 // The dialog has to be gone first, or the tap could land on it. The later button
                 // steps wait in the same way for what the step before them opened.
                 return !walk.visible<PZPModalView>() && QNWalk::settled(page)
                        && !pzpWalkPageButton(page, QStringLiteral("sheetButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("sheetButton")));
             });
    walk.add(QStringLiteral("mini program action sheet"),
             [&walk] {
                 auto *sheet = walk.visible<PZPSheetAlertView>();
                 // The panel rests with kBelowScreen of its height under the lower edge: in a
                 // sheet 800 high, a panel of 300 rests at y = 500 + kBelowScreen. The count of 3
                 // also makes cells().at(1) valid in the action.
                 return sheet && sheet->cells().size() == 3
                        && sheet->panel()->y() + sheet->panel()->height() == sheet->height() + PZPSheetAlertView::kBelowScreen;
             },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-action-sheet"));
                 walk.tap(walk.visible<PZPSheetAlertView>()->cells().at(1));
             });
    // The page's picture button opens the album's photo picker, closed again by its close button.
    walk.add(QStringLiteral("mini program picture button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return !walk.visible<PZPSheetAlertView>() && QNWalk::settled(page)
                        && !pzpWalkPageButton(page, QStringLiteral("pictureButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("pictureButton")));
             });
    walk.add(QStringLiteral("mini program photo picker"),
             [&walk] { return QNWalk::settled(walk.visible<PZPPhotoPickerController>()); },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-photo-picker"));
                 walk.tap(walk.visible<PZPPhotoPickerController>()->titleView());
             });
    // Its album title opens the album list; a second tap closes it, the close button the picker.
    walk.add(QStringLiteral("mini program album list"), [&walk] { return pzpWalkAlbumList(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-album-list"));
                 walk.tap(walk.visible<PZPPhotoPickerController>()->titleView());
             });
    walk.add(QStringLiteral("mini program photo picker after the album list"),
             [&walk] {
                 auto *picker = walk.visible<PZPPhotoPickerController>();
                 return QNWalk::settled(picker) && !PZPAlbumPickerView::openIn(picker->gridPage());
             },
             [&walk] { walk.tap(walk.visible<PZPPhotoPickerController>()->leftBarButton()); });
    // The page's scan button opens the container's code scanner; going back answers a cancel.
    walk.add(QStringLiteral("mini program scan button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return !walk.visible<PZPSheetAlertView>() && !walk.visible<PZPPhotoPickerController>() && QNWalk::settled(page)
                        && !pzpWalkPageButton(page, QStringLiteral("scanButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("scanButton")));
             });
    walk.add(QStringLiteral("mini program code scanner"),
             [&walk] { return QNWalk::settled(walk.visible<PZPCodeRecognizerController>()); },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-scanner"));
                 walk.tap(walk.visible<PZPCodeRecognizerController>()->backBtn());
             });
    // The page's chart: shown in the viewer, then handed to the share sheet.
    walk.add(QStringLiteral("mini program chart button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return !walk.visible<PZPCodeRecognizerController>() && QNWalk::settled(page) && QNWalk::topOf(page) == page
                        && !pzpWalkPageButton(page, QStringLiteral("previewButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("previewButton")));
             });
    walk.add(QStringLiteral("mini program picture viewer"), [&walk] { return pzpWalkPreview(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-preview"));
                 walk.tap(pzpWalkPreview(walk)->backButton());
             });
    walk.add(QStringLiteral("mini program share button"),
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 return !walk.visible<PZMediaPreviewController>() && QNWalk::settled(page)
                        && !pzpWalkPageButton(page, QStringLiteral("shareButton")).isNull();
             },
             [&walk] {
                 auto *page = walk.visible<PZPPageController>();
                 walk.tap(pzpWalkSurface(page), pzpWalkPageButton(page, QStringLiteral("shareButton")));
             });
    walk.add(QStringLiteral("mini program share sheet"), [&walk] { return pzpWalkShareSheet(walk) != nullptr; },
             [&walk] {
                 walk.save(QStringLiteral("mini-program-share-sheet"));
                 // Taken from the walk and not from pzpWalkShareSheet(), whose result depends on
                 // the call before it.
                 walk.tap(walk.visible<PZPImageShareSheet>()->cancelButton());
             });
    walk.add(QStringLiteral("mini program after its questions"),
             [&walk] {
                 // The dialog is not in this list, as the sheet button's step has already waited
                 // for it to go. The back tap then leaves the mini program.
                 return !walk.visible<PZPSheetAlertView>() && !walk.visible<PZPPhotoPickerController>()
                        && !walk.visible<PZPCodeRecognizerController>() && !walk.visible<PZMediaPreviewController>()
                        && !walk.visible<PZPImageShareSheet>() && QNWalk::settled(walk.visible<PZPPageController>());
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visible<PZPPageController>())); });
    walk.add(QStringLiteral("apps tab after the mini program"),
             [&walk] { return !walk.visible<PZPPageController>() && QNWalk::settled(walk.visibleNamed("QNMWBApplyController")); },
             [&walk] { walk.tap(pzpWalkTab(walk, QStringLiteral("工作台"))); });
}

} // namespace PZPWalkSteps
