/*
 * Puts the customer-detail page, or one of its tabs, on screen and drives it as a user would.
 * startStage readies the theme, harness and gateway; pushTab or openDetail then shows a page, and
 * pickPictures works the album chooser of a remark bar on it. The waits poll with QTest::qWaitFor
 * for up to kPatienceMs, and a wait that runs out comes back as nullptr or false.
 */
#include "ECTestCustomerDetail.h"

#include "ECMyCustomerDetailViewController.h"
#include "ECTextInputView.h"
#include "PZAlbumChooser.h"
#include "PZButton.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace ECTestCustomerDetail {

bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    PZAnimationClock::setInstant(true);
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))) {
        qWarning("startStage: the theme did not load");
        return false;
    }
    if (!harness.start(dir)) {
        qWarning("startStage: the harness did not start");
        return false;
    }
    // The businesses go onto the harness's gateway, so they are registered only once the harness
    // has started.
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    QNTestSession::registerBusiness(*harness.gateway(), QStringLiteral("lumexor"));
    return true;
}

void pushTab(QNPageHarness &harness, QWidget *tab)
{
    auto *host = new QNBaseViewController;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the tab to the host's layout makes the host its parent, so deleting the page deletes
    // the tab.
    layout->addWidget(tab);
    harness.push(host);
}

ECMyCustomerDetailViewController *openDetail(QNNavigationViewController *nav, qint64 wid, qint64 listType,
                                             const std::function<bool(ECMyCustomerDetailViewController *)> &ready)
{
    QNJumpVCViewModel::viewController(nav->topViewController(), QStringLiteral("ECMyCustomerDetailViewController"), false,
                                      {{QStringLiteral("queryWid"), wid}, {QStringLiteral("customerListType"), listType}});
    ECMyCustomerDetailViewController *page = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        page = qobject_cast<ECMyCustomerDetailViewController *>(nav->topViewController());
        // The null check comes first, so `ready` is never called without a page while another one
        // is on top. `ready` replaces only the check for tabs; the slide, loading and transfer
        // conditions hold either way.
        return page && !nav->isTransitionRunning() && (ready ? ready(page) : !page->contentVCs().isEmpty())
            && !page->isLoadingShown() && QNTestTransfers::running() == 0;
    }, kPatienceMs);
    // After a timeout `page` may still point to a page that is not ready, hence the test of
    // `shown`.
    return shown ? page : nullptr;
}

bool pickPictures(ECTextInputView *bar, const QStringList &names, qsizetype chosen)
{
    // Counted before the chooser opens, because the bar may already hold pictures: with 2 held and
    // 3 names, the last wait expects 5, or 3 when `chosen` is 1.
    const qsizetype before = bar->pictures().size();
    if (!QNTestInput::tap(bar->photoButton()))
        return false;
    PZAlbumChooser *chooser = nullptr;
    if (!QTest::qWaitFor([&] { return (chooser = PZAlbumChooser::presented()) && !chooser->cells().isEmpty(); }, kPatienceMs))
        return false;
    for (const QString &name : names) {
        for (PZAlbumCell *cell : chooser->cells()) {
            // A name that matches no cell taps nothing; it shows only through the count awaited at
            // the end.
            if (QFileInfo(cell->asset().filePath).fileName() == name && !QNTestInput::tap(cell))
                return false;
        }
    }
    if (!QNTestInput::tap(chooser->doneButton()))
        return false;
    const qsizetype expected = before + (chosen < 0 ? names.size() : chosen);
    return QTest::qWaitFor([&] { return bar->pictures().size() == expected && !PZAlbumChooser::presented(); },
                           kPatienceMs);
}

} // namespace ECTestCustomerDetail
