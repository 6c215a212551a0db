/*
 * Drives the store picker in tests as a user would: waits until it shows rows, scrolls for more
 * until the wanted store is listed, taps it and waits for the picker to close. The picker may be a
 * presented sheet or a page on top of a navigation stack. Failures are recorded at the caller's
 * file and line and returned as false; qFail does not leave the calling test, so the caller must
 * check the result.
 */
#include "ECTestStorePicker.h"

#include "ECMBSelectStoreController.h"
#include "ECPVSelectStoreController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"

#include <QByteArray>
#include <QTest>

namespace {
// Limits each single wait, not a whole choice, which makes several waits in a row.
constexpr int kTestStorePickerWaitMs = 30000;

// Gives the picker only once it can be tapped. A sheet on its way out does not count, and a page
// is looked for only when no sheet qualifies.
ECPVSelectStoreController *testStorePickerShown(QWidget *window)
{
    ECPVSelectStoreController *picker = nullptr;
    for (auto *sheet : window->findChildren<ECMBSelectStoreController *>()) {
        if (sheet->isPresented() && !sheet->isClosing() && sheet->isVisible())
            picker = sheet->storeController();
    }
    if (!picker) {
        for (auto *page : window->findChildren<ECPVSelectStoreController *>()) {
            QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
            if (nav && nav->topViewController() == page && !nav->isTransitionRunning() && page->isVisible())
                picker = page;
        }
    }
    // A list still refreshing or without rows counts as not shown, so the polling goes on; a list
    // that stays empty ends in the timeout.
    if (!picker || !picker->isVisible() || picker->tableView()->refreshHeader()->isRefreshing()
        || picker->tableView()->totalRows() == 0)
        return nullptr;
    return picker;
}

// A sheet still presented, or the picker page still on top of its stack or leaving it.
bool testStorePickerOpen(QWidget *window)
{
    for (auto *sheet : window->findChildren<ECMBSelectStoreController *>())
        if (sheet->isPresented())
            return true;
    for (auto *page : window->findChildren<ECPVSelectStoreController *>()) {
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(page);
        if (nav && (nav->topViewController() == page || nav->isTransitionRunning()))
            return true;
    }
    return false;
}

// The index in the loaded data is also the row in table section 0 that chooseStore taps; -1 means
// the store is not among the rows loaded so far.
int testStorePickerRow(ECPVSelectStoreController *picker, qint64 storeId)
{
    for (int row = 0; row < picker->viewModel()->dataList().size(); ++row) {
        if (picker->viewModel()->storeAt(row)->itemId == storeId)
            return row;
    }
    return -1;
}

bool testStorePickerFail(const QByteArray &message, const char *file, int line)
{
    QTest::qFail(message.constData(), file, line);
    return false;
}
} // namespace

namespace ECTestStorePicker {

QWidget *waitForPicker(QWidget *window)
{
    ECPVSelectStoreController *picker = nullptr;
    (void)QTest::qWaitFor([&] { return (picker = testStorePickerShown(window)) != nullptr; }, kTestStorePickerWaitMs);
    // Each poll assigns the pointer, so after a timeout it is null and the wait's own result is
    // not needed.
    return picker;
}

bool chooseStore(QWidget *window, qint64 storeId, const char *file, int line)
{
    // The cast holds because waitForPicker returns nothing but this type or null.
    auto *picker = static_cast<ECPVSelectStoreController *>(waitForPicker(window));
    if (!picker)
        return testStorePickerFail("no store picker came", file, line);
    int row = testStorePickerRow(picker, storeId);
    // The limit of 40 scrolls ends the search even if the list keeps reporting more data.
    for (int turn = 0; row < 0 && picker->haveMoreDatas() && turn < 40; ++turn) {
        // The row is looked up again only after the transfers and then the footer have finished;
        // earlier, the new rows might not be in the list yet.
        if (!QNTestInput::scroll(picker->tableView()->viewport(), QPoint(0, -1200)))
            return testStorePickerFail("the store list cannot be scrolled", file, line);
        (void)QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, kTestStorePickerWaitMs);
        (void)QTest::qWaitFor([picker] { return !picker->tableView()->refreshFooter()->isRefreshing(); },
                              kTestStorePickerWaitMs);
        row = testStorePickerRow(picker, storeId);
    }
    if (row < 0)
        return testStorePickerFail("the store picker does not list store " + QByteArray::number(storeId), file, line);
    if (!QNTestTable::tapRow(picker->tableView(), {0, row}, file, line))
        return false;
    // Returning before the picker has gone could let the test's next step land on it.
    if (!QTest::qWaitFor([window] { return !testStorePickerOpen(window); }, kTestStorePickerWaitMs))
        return testStorePickerFail("the store picker stayed open", file, line);
    return true;
}

} // namespace ECTestStorePicker
