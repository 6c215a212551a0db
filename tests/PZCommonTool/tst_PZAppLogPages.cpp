// The app log's viewer as a developer meets it: hosts pinned and unpinned (the stored list and
// the order they show in), days newest first, a day's requests ten a page with the failures
// behind the filter and the day cleared, a request's foldable, copyable detail, the colour
// texts; and the whole road from a real request to the sandbox through the test tools' list.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZAppLogDateController.h"
#include "PZAppLogDetailController.h"
#include "PZAppLogDomainController.h"
#include "PZAppLogHexColor.h"
#include "PZAppLogListCell.h"
#include "PZAppLogListController.h"
#include "PZAppLogLoadManager.h"
#include "PZAppLogManager.h"
#include "PZAppLogRecordManager.h"
#include "PZAppLogTextCell.h"
#include "PZCommonToolModule.h"
#include "PZNetworkServiceManager.h"
#include "PZSwitchEntranceSettingsController.h"
#include "PZTestTool.h"
#include "PZTestToolWindow.h"
#include "QNAlertController.h"
#include "QNLine.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPublicClassesTestToolRegistration.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {
// The defaults key that holds the pinned host names. The tests seed and read the list under it
// directly, so it has to stay the same text the host page uses; otherwise every seeded list would
// go unseen.
const char *const kPinnedKey = "kPZAppLogDomainTopListNameKey";

// One stored request as the recorder's JSON text. The number n runs through it so that a single
// field tells which record is shown: n = 4 gives the path "/shop/order/4", the ticket "GT-4" and
// the time "09:00:04 000". The request and the answer are JSON texts inside the outer JSON, so a
// reader has to parse twice.
QString appLogRecord(int n, bool success, const QString &apiName = QStringLiteral("A.log.echo"))
{
    // An empty name leaves the key out altogether instead of storing an empty text. The list then
    // shows "--" and the detail page has no "ApiName" section.
    const QJsonObject request = apiName.isEmpty() ? QJsonObject{{"n", n}} : QJsonObject{{"n", n}, {"appApiName", apiName}};
    // Only errcode tells success from failure. The status code stays "200" either way, so a test
    // that sees a failure knows it was read from the answer body and not from HTTP.
    const QJsonObject answer{{"errcode", success ? "0" : "1"}, {"globalTicket", QStringLiteral("GT-%1").arg(n)}};
    const QJsonObject record{
        {"domain", "http://127.0.0.1:18080"},
        {"path", QStringLiteral("/shop/order/%1").arg(n)},
        {"statusCode", "200"},
        {"accurateTime", QStringLiteral("2024-01-10 09:00:%1 000").arg(n % 60, 2, 10, QLatin1Char('0'))},
        {"reqParamsString", QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact))},
        {"respParamsString", QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))},
        {"reqHeadersString", "{\"Content-Type\":\"application/json\"}"},
        {"respHeadersString", "{\"Server\":\"sandbox\"}"},
    };
    // Compact output keeps each record on one line of text.
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// A day file of `records` texts, newest first as the recorder writes them.
void writeDay(const QString &host, const QString &day, const QStringList &records)
{
    // The layout is <folder>/<host>/<day>/<day>.plist, with the day used twice. openDay() builds
    // the same path relative to the log folder, so the two must change together.
    const QString folder = PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + host + QLatin1Char('/') + day;
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + day + QStringLiteral(".plist"));
    // Truncating makes a second write for the same host and day replace the first. The file closes
    // when the function returns, so the text is on disk before a page is opened on it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PZAppLogRecordManager::plistOfTexts(records));
}

// Counts down, so records(3) holds the numbers 2, 1, 0 and the first entry is the newest. The
// success callback gets the record's number, not its position in the list. A count of 0 gives an
// empty list, which still makes a readable day file when passed to writeDay().
QStringList records(int count, const std::function<bool(int)> &success = [](int) { return true; })
{
    QStringList texts;
    for (int n = count - 1; n >= 0; --n)
        texts.append(appLogRecord(n, success(n)));
    return texts;
}

// Reads the defaults rather than the page, so a test can tell what is stored from what is shown.
// The two differ when a stored host has no folder.
QStringList storedPinnedNames()
{
    QStringList names;
    for (const QVariant &v : QNUserDefaults::arrayForKey(QString::fromLatin1(kPinnedKey)))
        names.append(v.toString());
    return names;
}

// Gives an empty text when the row has no cell of this type yet, which lets QTRY_COMPARE keep
// polling until the table has laid the row out.
QString textOfRow(QNTableView *table, int section, int row)
{
    auto *cell = qobject_cast<PZAppLogTextCell *>(table->cellForRowAtIndexPath({section, row}));
    return cell ? cell->titleLabel()->text() : QString();
}

// Finds a row's action by its exact title, so "置顶" never matches a button titled "取消置顶". It
// returns null both for a missing cell and for a missing button. Callers look the button up again
// after each change instead of keeping the pointer, because the row at an index path may by then
// be another host's.
QNButton *rowAction(QNTableView *table, QNIndexPath indexPath, const QString &title)
{
    auto *cell = qobject_cast<PZAppLogTextCell *>(table->cellForRowAtIndexPath(indexPath));
    if (!cell)
        return nullptr;
    for (QNButton *button : cell->actionButtons())
        if (button->currentTitle() == title)
            return button;
    return nullptr;
}

// Null when the page has no right item or the item's view is not a QNButton. The button's title
// doubles as the sign of the page's mode: "编辑" while browsing, "取消" while the row actions are out.
QNButton *editButton(QWidget *page)
{
    QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
    return item ? qobject_cast<QNButton *>(item->customView()) : nullptr;
}

// An application delegate as the test tools see one: it answers its main window.
class AppLogToolDelegate : public QObject
{
    Q_OBJECT
public:
    // The window is only borrowed: the delegate neither owns nor deletes it, so the window has to
    // outlive it.
    explicit AppLogToolDelegate(QWidget *window) : m_window(window) {}
    // Q_INVOKABLE lets window() be called by name through the meta-object. Other source files
    // cannot name this class, since it sits in an unnamed namespace.
    Q_INVOKABLE QWidget *window() const { return m_window; }

private:
    QWidget *m_window;
};
// The detail page's copy confirmation: a title-less alert without buttons saying "已复制" that
// closes itself (1.3 s later); false when it never showed or never went.
bool copiedAlertCameAndWent(QWidget *window)
{
    QNAlertController *alert = nullptr;
    // The search runs through all descendants of the window, and the assignment inside the lambda
    // hands the alert to the checks below. If the wait times out, !shown ends the next condition
    // before a null alert could be dereferenced.
    const bool shown = QTest::qWaitFor([&] { return (alert = window->findChild<QNAlertController *>()) && alert->isVisible(); });
    if (!shown || !alert->title().isEmpty() || alert->message() != QStringLiteral("已复制") || !alert->buttons().isEmpty())
        return false;
    // Timing starts when the alert is first seen, not at the tap, so the measured time comes out
    // somewhat shorter than the alert's real life. The 600 ms bound below leaves room for that.
    QElapsedTimer open;
    open.start();
    // Searches afresh instead of asking the kept pointer, which may dangle once the alert has
    // closed and been deleted.
    const bool gone = QTest::qWaitFor([&] { return !window->findChild<QNAlertController *>(); }, 4000);
    // Not closed at once: it stays about 1.3 s.
    return gone && open.elapsed() >= 600;
}
} // namespace

// Most tests here follow one pattern: put day files on disk with writeDay(), push a page on the
// shared stage, poll with QTRY_* until its load is done, then compare what the page holds and
// draws. Control goes through real taps on the page's own buttons and rows, and the results are
// checked in the page, on disk, in the defaults or on the clipboard.
class tst_PZAppLogPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One window and navigation stack for the whole run. It is started once on the temporary
    // directory and reset before each test, so pages pushed by a test need no cleanup there.
    QNPageHarness m_stage;

    // Answers the top page only if it has the wanted type, is visible and no transition is
    // running. Null in all other cases, so QTRY_VERIFY around it waits until a push has ended and
    // the next tap lands on a page at rest.
    template <typename Page>
    Page *topPage()
    {
        auto *page = qobject_cast<Page *>(m_stage.navigation()->topViewController());
        return page && page->isVisible() && !m_stage.navigation()->isTransitionRunning() ? page : nullptr;
    }

    // The row count alone is not enough: an empty day has 0 rows before its load as well as after
    // it, so the header must have stopped refreshing too. A load started from the footer is not
    // covered; pagesOfTen() also checks the page index for that.
    static bool listLoaded(PZAppLogListController *page, int rows)
    {
        return page->shownList().size() == rows && !page->tableView()->refreshHeader()->isRefreshing();
    }

    // Goes straight to a day's requests without passing the host and day pages. The arguments are
    // the title and the plist path relative to the log folder, for example
    // "gw.example.com/2024-01-10/2024-01-10.plist", the same path a tap on the day row hands over.
    PZAppLogListController *openDay(const QString &host, const QString &day)
    {
        auto *page = new PZAppLogListController;
        page->setArgs({day, QStringLiteral("%1/%2/%2.plist").arg(host, day)});
        return m_stage.push(page);
    }

private slots:
    void initTestCase()
    {
        // Switched on before the first page is made, so the waits in the tests are not spent on
        // animations.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZCommonToolModule::registerModule();
        QNPublicClasses::registerTestTool();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test runs this before each test function and again for each data row. Each row therefore
    // starts without log folders, pinned names or leftover toasts, and a host written by one row
    // cannot show up in the next.
    void init()
    {
        QVERIFY(m_stage.reset());
        QDir(PZAppLogRecordManager::appLogFolder()).removeRecursively();
        // The key is removed, not set to an empty list, so a test that seeds nothing runs with no
        // stored list at all.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(kPinnedKey));
        QNTestToast::clearAll();
    }

    // --- hosts: pinned first, the rest by name -------------------------------------------------

    void pinnedAndNormalSections_data()
    {
        // "hosts" get a folder each and "stored" goes into the defaults; "pinned" and "normal" are
        // the two sections expected. Section 0 is the stored list without the names that have no
        // folder, in stored order; section 1 is the hosts that are not stored. With folders a, b,
        // c, d and c, a stored, that gives c, a above and b, d below.
        QTest::addColumn<QStringList>("hosts");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("pinned");
        QTest::addColumn<QStringList>("normal");
        QTest::newRow("nothing stored: all by name") << QStringList{"a.com", "B.com", "c.com"} << QStringList()
                                                    << QStringList() << QStringList{"a.com", "B.com", "c.com"};
        QTest::newRow("stored order kept, normal keeps its order")
            << QStringList{"a.com", "b.com", "c.com", "d.com"} << QStringList{"c.com", "a.com"} << QStringList{"c.com", "a.com"}
            << QStringList{"b.com", "d.com"};
        // This row and the next swap the stored order, so the name without a folder is skipped
        // both at the end and at the start of the list.
        QTest::newRow("A then B stored, only A has a folder") << QStringList{"A"} << QStringList{"A", "B"} << QStringList{"A"}
                                                              << QStringList();
        QTest::newRow("B then A stored, only A has a folder") << QStringList{"A"} << QStringList{"B", "A"} << QStringList{"A"}
                                                              << QStringList();
        // The stored "A.com" matches no folder, so nothing is pinned and "a.com" stays among the
        // normal hosts.
        QTest::newRow("exact comparison: case differs") << QStringList{"a.com"} << QStringList{"A.com"} << QStringList()
                                                        << QStringList{"a.com"};
        // No day is written here, yet the page still has to come up with its two sections, both
        // empty.
        QTest::newRow("no hosts") << QStringList() << QStringList{"a.com"} << QStringList() << QStringList();
    }
    void pinnedAndNormalSections()
    {
        QFETCH(QStringList, hosts);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, pinned);
        QFETCH(QStringList, normal);
        for (const QString &host : hosts)
            writeDay(host, QStringLiteral("2024-01-10"), records(1));
        // Even an empty list is stored as an array, so the first row covers a key that is present
        // but empty. pinUnpinAndDeleteByTheRowActions() covers the key being absent.
        QVariantList items;
        for (const QString &name : stored)
            items.append(name);
        QNUserDefaults::setArray(items, QString::fromLatin1(kPinnedKey));
        auto *page = m_stage.push(new PZAppLogDomainController);
        // The load has ended once both sections exist, pinned first and normal second. The plain
        // comparisons below rely on this wait.
        QTRY_COMPARE(page->dataList().size(), 2);
        QCOMPARE(page->windowTitle(), QStringLiteral("网络日志列表"));
        QCOMPARE(page->dataList().at(0), pinned);
        // Names sorted by plain comparison: upper case before lower case.
        QStringList expectedNormal = normal;
        // "B.com" sorts before "a.com" because 'B' is 66 and 'a' is 97, so the first row expects
        // B.com, a.com, c.com.
        std::sort(expectedNormal.begin(), expectedNormal.end());
        QCOMPARE(page->dataList().at(1), expectedNormal);
        // The load itself leaves the stored list alone.
        QCOMPARE(storedPinnedNames(), stored);
        // Both headers always show.
        QTRY_VERIFY(page->tableView()->headerViewForSection(0) && page->tableView()->headerViewForSection(1));
        QCOMPARE(page->tableView()->headerViewForSection(0)->findChild<QLabel *>()->text(), QStringLiteral("置顶列表"));
        QCOMPARE(page->tableView()->headerViewForSection(1)->findChild<QLabel *>()->text(), QStringLiteral("通常列表"));
        // Header and row texts in their own colours, inside the table.
        const auto drawn = [](const QLabel *label) { return label->palette().color(label->foregroundRole()); };
        // The colour comes from the label's effective palette, so one inherited from the table by
        // mistake would show here.
        QCOMPARE(drawn(page->tableView()->headerViewForSection(0)->findChild<QLabel *>()), QColor(0x21, 0x21, 0x21));
        // Without an unpinned host section 1 has no row 0, and there would be no cell to check.
        if (!normal.isEmpty()) {
            auto *cell = qobject_cast<PZAppLogTextCell *>(page->tableView()->cellForRowAtIndexPath({1, 0}));
            QVERIFY(cell);
            QCOMPARE(drawn(cell->titleLabel()), QColor(0x19, 0x19, 0x19));
        }
    }

    void pinUnpinAndDeleteByTheRowActions()
    {
        for (const char *host : {"a.com", "b.com", "c.com"})
            writeDay(QString::fromLatin1(host), QStringLiteral("2024-01-10"), records(1));
        auto *page = m_stage.push(new PZAppLogDomainController);
        // value(1) gives an empty list while the page has no sections yet, where at(1) would
        // assert. That makes it fit for polling.
        QTRY_COMPARE(page->dataList().value(1).size(), 3);
        QN_SETTLE(page->tableView());
        // No actions until the edit item is tapped.
        QVERIFY(!rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶")));
        QCOMPARE(editButton(page)->currentTitle(), QStringLiteral("编辑"));
        QN_TAP(editButton(page));
        QTRY_COMPARE(editButton(page)->currentTitle(), QStringLiteral("取消"));
        QTRY_VERIFY(rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶")));
        QVERIFY(rowAction(page->tableView(), {1, 1}, QStringLiteral("删除")));
        // White titles on their colours at 0.9 alpha: red "#FF5050" to delete, blue "#1D72FF" to pin.
        const QColor red = rowAction(page->tableView(), {1, 1}, QStringLiteral("删除"))->currentBackgroundImage().pixelColor(0, 0);
        const QColor blue = rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶"))->currentBackgroundImage().pixelColor(0, 0);
        // rgb() leaves the alpha out, so the alpha is compared on its own below. The tolerance
        // there is needed because 0.9 has no exact 8-bit value: 230 / 255 is about 0.902.
        QCOMPARE(red.rgb(), QColor(0xff, 0x50, 0x50).rgb());
        QCOMPARE(blue.rgb(), QColor(0x1d, 0x72, 0xff).rgb());
        QVERIFY(qAbs(red.alphaF() - 0.9) < 0.01 && qAbs(blue.alphaF() - 0.9) < 0.01);
        // Pin b.com, then c.com: the latest pinned first; the rest keep their order.
        QN_TAP(rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶")));
        // Row {1, 1} was b.com. Once it has moved up, the normal section is a.com, c.com, so the
        // same index path now means c.com, and the next tap pins that one.
        QTRY_COMPARE(page->dataList().value(0), QStringList{"b.com"});
        QCOMPARE(page->dataList().at(1), (QStringList{"a.com", "c.com"}));
        QTRY_VERIFY(rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶")));
        QN_TAP(rowAction(page->tableView(), {1, 1}, QStringLiteral("置顶")));
        QTRY_COMPARE(page->dataList().value(0), (QStringList{"c.com", "b.com"}));
        QCOMPARE(storedPinnedNames(), (QStringList{"c.com", "b.com"}));
        QCOMPARE(page->dataList().at(1), QStringList{"a.com"});
        // A pinned row offers "取消置顶".
        QTRY_VERIFY(rowAction(page->tableView(), {0, 1}, QStringLiteral("取消置顶")));
        // Row {0, 1} is b.com, the older of the two pins. Unpinning takes it out of the stored
        // list and puts it back in its place by name, after a.com.
        QN_TAP(rowAction(page->tableView(), {0, 1}, QStringLiteral("取消置顶")));
        QTRY_COMPARE(page->dataList().value(0), QStringList{"c.com"});
        QCOMPARE(storedPinnedNames(), QStringList{"c.com"});
        QCOMPARE(page->dataList().at(1), (QStringList{"a.com", "b.com"}));
        // Deleting a pinned host removes its folder and row but leaves it stored.
        QTRY_VERIFY(rowAction(page->tableView(), {0, 0}, QStringLiteral("删除")));
        QN_TAP(rowAction(page->tableView(), {0, 0}, QStringLiteral("删除")));
        QTRY_VERIFY(page->dataList().value(0).isEmpty());
        QVERIFY(!QDir(PZAppLogRecordManager::appLogFolder() + QStringLiteral("/c.com")).exists());
        // Deleting touches only the folder. Because the name stays stored, the host returns to
        // section 0 and not to section 1 when a folder for it appears again.
        QCOMPARE(storedPinnedNames(), QStringList{"c.com"});
        // Recorded again: back among the pinned.
        writeDay(QStringLiteral("c.com"), QStringLiteral("2024-01-11"), records(1));
        page->tableView()->refreshHeader()->beginRefreshing();
        QTRY_COMPARE(page->dataList().value(0), QStringList{"c.com"});
        QN_TAP(editButton(page));
        QTRY_COMPARE(editButton(page)->currentTitle(), QStringLiteral("编辑"));
        // Row {1, 0} still holds a.com, so the button is missing because editing has ended and not
        // because the section is empty.
        QTRY_VERIFY(!rowAction(page->tableView(), {1, 0}, QStringLiteral("删除")));
    }

    void unpinningDropsStoredHostsWithoutFolders()
    {
        writeDay(QStringLiteral("A"), QStringLiteral("2024-01-10"), records(1));
        // C is stored but has no folder, so the page shows only A as pinned. Unpinning A must then
        // leave nothing stored: C goes as well, although no row for it was ever touched.
        QNUserDefaults::setArray({QStringLiteral("A"), QStringLiteral("C")}, QString::fromLatin1(kPinnedKey));
        auto *page = m_stage.push(new PZAppLogDomainController);
        QTRY_COMPARE(page->dataList().value(0), QStringList{"A"});
        QN_SETTLE(page->tableView());
        QN_TAP(editButton(page));
        QTRY_VERIFY(rowAction(page->tableView(), {0, 0}, QStringLiteral("取消置顶")));
        QN_TAP(rowAction(page->tableView(), {0, 0}, QStringLiteral("取消置顶")));
        QTRY_COMPARE(page->dataList().value(1), QStringList{"A"});
        // A valid value here means the key still exists with an empty list. storedPinnedNames()
        // alone could not tell that from a removed key.
        QVERIFY(QNUserDefaults::idForKey(QString::fromLatin1(kPinnedKey)).isValid());
        QCOMPARE(storedPinnedNames(), QStringList());
    }

    // --- days ------------------------------------------------------------------------------------

    void daysNewestFirst_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("order");
        // The input is neither in the expected order nor its exact reverse, so returning it
        // unchanged or merely reversing it would fail.
        QTest::newRow("dates") << QStringList{"2024-01-09", "2024-01-10", "2023-12-31"}
                               << QStringList{"2024-01-10", "2024-01-09", "2023-12-31"};
        // A name that counts as 0 is smaller than any date, so it ends up last.
        QTest::newRow("a name without digits reads 0") << QStringList{"notes", "2024-01-10"} << QStringList{"2024-01-10", "notes"};
        QTest::newRow("one day") << QStringList{"2024-01-10"} << QStringList{"2024-01-10"};
    }
    void daysNewestFirst()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, order);
        QCOMPARE(PZAppLogDateController::sortedDays(names), order);
    }

    void aHostsDaysOpenDeleteAndLeaveTheHost()
    {
        for (const char *day : {"2024-01-09", "2024-01-10", "2023-12-31"})
            writeDay(QStringLiteral("gw.example.com"), QString::fromLatin1(day), records(2));
        auto *domains = m_stage.push(new PZAppLogDomainController);
        QTRY_COMPARE(domains->dataList().value(1), QStringList{"gw.example.com"});
        QN_TAP_ROW(domains->tableView(), {1, 0});
        PZAppLogDateController *days = nullptr;
        QTRY_VERIFY((days = topPage<PZAppLogDateController>()));
        QCOMPARE(days->windowTitle(), QStringLiteral("gw.example.com"));
        QTRY_COMPARE(days->dataList(), (QStringList{"2024-01-10", "2024-01-09", "2023-12-31"}));
        QTRY_COMPARE(textOfRow(days->tableView(), 0, 0), QStringLiteral("2024-01-10"));
        // Delete every day: the host stays, its folder empty.
        QN_TAP(editButton(days));
        // The first row is deleted three times, leaving 2, 1 and 0 days. Waiting for the new size
        // before the next round keeps a tap from landing on a row that is already on its way out.
        for (int left = 3; left > 0; --left) {
            QTRY_VERIFY(rowAction(days->tableView(), {0, 0}, QStringLiteral("删除")));
            QN_TAP(rowAction(days->tableView(), {0, 0}, QStringLiteral("删除")));
            QTRY_COMPARE(days->dataList().size(), left - 1);
        }
        QVERIFY(QDir(PZAppLogRecordManager::appLogFolder() + QStringLiteral("/gw.example.com")).exists());
        // The host page still lies under the day page in the navigation stack, so it can be
        // reloaded through the pointer kept from the start. A host without days must still be
        // listed.
        domains->tableView()->refreshHeader()->beginRefreshing();
        QTRY_COMPARE(domains->dataList().value(1), QStringList{"gw.example.com"});
    }

    void aDayOpensItsRequestsByPath()
    {
        writeDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"), records(3));
        auto *days = new PZAppLogDateController;
        days->setArgs({QStringLiteral("gw.example.com")});
        m_stage.push(days);
        QTRY_COMPARE(days->dataList().size(), 1);
        QN_TAP_ROW(days->tableView(), {0, 0});
        PZAppLogListController *list = nullptr;
        QTRY_VERIFY((list = topPage<PZAppLogListController>()));
        // The path is built from the host in the page's arguments and the tapped day, relative to
        // the log folder.
        QCOMPARE(list->path(), QStringLiteral("gw.example.com/2024-01-10/2024-01-10.plist"));
        QCOMPARE(list->windowTitle(), QStringLiteral("2024-01-10"));
        QTRY_VERIFY(listLoaded(list, 3));
    }

    // --- a day's requests ------------------------------------------------------------------------

    void pagesOfTen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("pages"); // rows shown after each load
        // Each number is the total shown after that load, not the size of the page added: 25
        // records give 10, 20, 25. With exactly ten the first load is full and yet the last, so a
        // full page alone must not be taken to mean that more follow.
        QTest::newRow("empty day") << 0 << QList<int>{0};
        QTest::newRow("exactly ten") << 10 << QList<int>{10};
        QTest::newRow("eleven") << 11 << QList<int>{10, 11};
        QTest::newRow("twenty-five") << 25 << QList<int>{10, 20, 25};
    }
    void pagesOfTen()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, pages);
        writeDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"), records(count));
        PZAppLogListController *page = openDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"));
        QNRefreshFooter *footer = page->tableView()->refreshFooter();
        // The first load is started by opening the page, later ones by the footer. The page index
        // counts loaded pages from 1, so round i waits for i + 1. For 25 records hasNext() has to
        // read true, true, false.
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                footer->beginRefreshing();
            QTRY_VERIFY(listLoaded(page, pages.at(i)) && page->pageIndex() == i + 1);
            const bool more = i + 1 < pages.size();
            QCOMPARE(page->hasNext(), more);
            QTRY_COMPARE(footer->isRefreshHidden(), !more);
        }
        // Newest first, in file order.
        if (count > 0)
            QCOMPARE(page->shownList().first().path, QStringLiteral("/shop/order/%1").arg(count - 1));
        // A load past the end adds nothing.
        footer->beginRefreshing();
        // The row count stays the same here and cannot show when the load has ended, so the
        // footer's own state is awaited.
        QTRY_VERIFY(!footer->isRefreshing());
        QCOMPARE(page->shownList().size(), pages.last());
        QVERIFY(!page->hasNext());
    }

    void theFilterShowsFailuresAndClearingEmptiesTheDay()
    {
        // Of 12: 2, 5, 8 and 11 failed.
        writeDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"), records(12, [](int n) { return n % 3 != 2; }));
        PZAppLogListController *page = openDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"));
        QTRY_VERIFY(listLoaded(page, 10));
        // The button carries its image's name as a dynamic property, which lets the test tell the
        // two states apart without comparing pixels.
        QCOMPARE(page->filterButton()->property("imageName").toString(), QStringLiteral("PZAppLog_UnFailed_Icon"));
        QN_TAP(page->filterButton());
        // type() is 1 while only failures are shown and 0 for all requests. It is checked together
        // with the rows, so that a list left from before the switch does not count.
        QTRY_VERIFY(page->type() == 1 && listLoaded(page, 4));
        QCOMPARE(page->filterButton()->property("imageName").toString(), QStringLiteral("PZAppLog_Failed_Icon"));
        // The filter keeps the newest-first order: 11, 8, 5, 2.
        QCOMPARE(page->shownList().first().path, QStringLiteral("/shop/order/11"));
        for (const PZAppLogLoadModel &m : page->shownList())
            QVERIFY(!m.isSuccess);
        QTRY_VERIFY(page->tableView()->refreshFooter()->isRefreshHidden());
        QN_TAP(page->filterButton());
        // Switching the filter off starts again at the first page, so 10 rows show and not all 12.
        QTRY_VERIFY(page->type() == 0 && listLoaded(page, 10));
        // Clearing with the filter on: the filter goes off, the list empties, the day stays.
        QN_TAP(page->filterButton());
        QTRY_VERIFY(page->type() == 1 && listLoaded(page, 4));
        QN_TAP(page->clearButton());
        // Checked without waiting, so the message has to be there by the time the tap returns.
        QVERIFY(QNTestToast::consume(QStringLiteral("清空成功")));
        QTRY_VERIFY(page->type() == 0 && listLoaded(page, 0));
        QCOMPARE(page->filterButton()->property("imageName").toString(), QStringLiteral("PZAppLog_UnFailed_Icon"));
        // loadSubPath() answers an optional. An unreadable host folder would become an empty list
        // here and fail the comparison, so this proves that the day is still listed after the
        // clearing.
        QCOMPARE(PZAppLogLoadManager::loadSubPath(QStringLiteral("gw.example.com")).value_or(QStringList()),
                 QStringList{"2024-01-10"});
    }

    void rowTextsAndDots()
    {
        writeDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"),
                 {appLogRecord(2, false, QString()), appLogRecord(1, true)});
        PZAppLogListController *page = openDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"));
        QTRY_VERIFY(listLoaded(page, 2));
        PZAppLogListCell *failed = nullptr;
        PZAppLogListCell *ok = nullptr;
        QTRY_VERIFY((failed = qobject_cast<PZAppLogListCell *>(page->tableView()->cellForRowAtIndexPath({0, 0})))
                    && (ok = qobject_cast<PZAppLogListCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}))));
        // Row 0 is record 2, the failed one without an API name, because the list was written with
        // it first.
        QCOMPARE(failed->titleLabel()->text(), QStringLiteral("/shop/order/2"));
        QCOMPARE(failed->apiLabel()->text(), QStringLiteral("--"));
        QCOMPARE(failed->statusLabel()->text(), QStringLiteral("HTTP status: 200"));
        // The dot is red although the status text says 200, so its colour follows the answer's
        // errcode and not the HTTP status.
        QCOMPARE(failed->statusColour(), QColor(0xff, 0x50, 0x50));
        QCOMPARE(ok->apiLabel()->text(), QStringLiteral("A.log.echo"));
        QCOMPARE(ok->statusColour(), QColor(0x1a, 0xfd, 0x9c));
        QCOMPARE(ok->timeLabel()->text(), QStringLiteral("2024-01-10 09:00:01 000"));
        // The colours the labels draw in, inside the table (not the list's own text colour).
        const auto drawn = [](const QLabel *label) { return label->palette().color(label->foregroundRole()); };
        QCOMPARE(drawn(ok->titleLabel()), QColor(0x19, 0x19, 0x19));
        for (const QLabel *secondary : {ok->apiLabel(), ok->statusLabel(), ok->timeLabel()})
            QCOMPARE(drawn(secondary), QColor(0x61, 0x61, 0x6a));
    }

    void anUnreadableDayShowsNothing()
    {
        // Written by hand because writeDay() can only produce well-formed files.
        const QString folder = PZAppLogRecordManager::appLogFolder() + QStringLiteral("/gw.example.com/2024-01-10");
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/2024-01-10.plist"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The XML breaks off inside a dictionary, so no list of records can be read from it. The
        // page has to end as it does for an empty day: no rows and a hidden footer.
        file.write("<plist><dict><key>");
        file.close();
        PZAppLogListController *page = openDay(QStringLiteral("gw.example.com"), QStringLiteral("2024-01-10"));
        QTRY_VERIFY(listLoaded(page, 0));
        QVERIFY(page->tableView()->refreshFooter()->isRefreshHidden());
    }

    // --- a request's detail ----------------------------------------------------------------------

    void sectionsFollowTheRecord_data()
    {
        QTest::addColumn<QString>("apiName");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("with an API name") << "A.log.echo"
                                          << QStringList{"接口名", "ApiName", "请求Headers", "请求参数", "响应Headers", "请求响应"};
        // Without a name the "ApiName" section is left out, not shown empty, so every later
        // section moves up by one.
        QTest::newRow("without") << "" << QStringList{"接口名", "请求Headers", "请求参数", "响应Headers", "请求响应"};
    }
    void sectionsFollowTheRecord()
    {
        QFETCH(QString, apiName);
        QFETCH(QStringList, titles);
        auto *detail = new PZAppLogDetailController;
        // The page gets a parsed record directly, so no day file is needed for the detail tests.
        detail->setArgs({PZAppLogLoadModel::initWithJSON(appLogRecord(4, true, apiName))});
        m_stage.push(detail);
        QTRY_COMPARE(detail->dataList().size(), titles.size());
        QCOMPARE(detail->windowTitle(), QStringLiteral("接口详情"));
        QStringList got;
        for (const PZAppLogDetailModel &section : detail->dataList())
            got.append(section.title);
        QCOMPARE(got, titles);
        // The first section joins the record's domain and path into the full address.
        QCOMPARE(detail->dataList().first().content, QStringLiteral("http://127.0.0.1:18080/shop/order/4"));
        QTRY_VERIFY(detail->tableView()->headerViewForSection(0));
        QN_TAP(detail->copyAllButton());
        QVERIFY(copiedAlertCameAndWent(m_stage.window()));
        QString all;
        // Builds the expected clipboard text section by section: title, full-width colon, line
        // break, content, line break.
        for (const PZAppLogDetailModel &section : detail->dataList())
            all += section.title + QStringLiteral("：\n") + section.content + QLatin1Char('\n');
        QCOMPARE(QGuiApplication::clipboard()->text(), all);
        // The loop takes its titles and contents from the page itself, so this literal start pins
        // the format down independently.
        QVERIFY(all.startsWith(QStringLiteral("接口名：\nhttp://127.0.0.1:18080/shop/order/4\n")));
    }

    void ticketCopyFoldingAndSectionCopy()
    {
        auto *detail = new PZAppLogDetailController;
        detail->setArgs({PZAppLogLoadModel::initWithJSON(appLogRecord(4, true))});
        m_stage.push(detail);
        QTRY_COMPARE(detail->dataList().size(), 6);
        // The button exists because the answer holds a globalTicket; aRecordWithoutTicketOrBody()
        // covers the other case.
        QVERIFY(detail->copyTicketButton());
        QN_TAP(detail->copyTicketButton());
        QVERIFY(copiedAlertCameAndWent(m_stage.window()));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("GT-4"));
        // Fold the address section by its arrow: the row goes to 0, the arrow points down.
        QNTableView *table = detail->tableView();
        PZAppLogDetailHeaderView *header = nullptr;
        QTRY_VERIFY((header = qobject_cast<PZAppLogDetailHeaderView *>(table->headerViewForSection(0))) && header->isVisible());
        // Kept to prove that folding loses nothing: after folding and unfolding, both the row and
        // the section's viewHeight must have this value again.
        const double measured = detail->dataList().first().viewHeight;
        QVERIFY(measured > 30);
        QCOMPARE(header->arrowImageName(), QStringLiteral("PZAppLog_Arrow_Up"));
        // The header's bottom rule: half a point of "#E1E1E0".
        auto *rule = qobject_cast<QNLineView *>(header->lineView());
        QVERIFY(rule);
        QCOMPARE(rule->points(), 0.5);
        QCOMPARE(rule->color(), QColor(0xe1, 0xe1, 0xe0));
        // No separator lines; the sections stand apart on the page colour, in 10-point footers.
        PZAppLogDetailCell *row = nullptr;
        QTRY_VERIFY((row = qobject_cast<PZAppLogDetailCell *>(table->cellForRowAtIndexPath({0, 0}))));
        QVERIFY(!row->showsSeparator());
        QWidget *footer = table->footerViewForSection(0);
        QVERIFY(footer);
        QCOMPARE(footer->height(), 10);
        QCOMPARE(footer->palette().color(footer->backgroundRole()), QColor(0xf7, 0xf7, 0xfa));
        QN_TAP(header->iconImageView());
        QTRY_VERIFY(!detail->dataList().first().isSpread);
        QTRY_COMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 0.0);
        // The header is asked for again after folding, since the table may have put another view
        // in its place.
        QTRY_VERIFY((header = qobject_cast<PZAppLogDetailHeaderView *>(table->headerViewForSection(0))));
        QCOMPARE(header->arrowImageName(), QStringLiteral("PZAppLog_Arrow_Down"));
        QN_TAP(header->iconImageView());
        QTRY_VERIFY(detail->dataList().first().isSpread);
        QTRY_COMPARE(table->rectForRowAtIndexPath({0, 0}).height(), measured);
        QCOMPARE(detail->dataList().first().viewHeight, measured);
        // A section's own copy button.
        QTRY_VERIFY((header = qobject_cast<PZAppLogDetailHeaderView *>(table->headerViewForSection(1))) && header->isVisible());
        QN_TAP(header->cpButton());
        QVERIFY(copiedAlertCameAndWent(m_stage.window()));
        // A section's button copies the content alone, without the title that the copy-all text
        // puts in front.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("A.log.echo"));
    }

    void aRecordWithoutTicketOrBody()
    {
        const QJsonObject record{{"domain", "http://127.0.0.1:18080"}, {"path", "/x"}, {"statusCode", "500"},
                                 {"respParamsString", "<b>not json</b>"}};
        auto *detail = new PZAppLogDetailController;
        detail->setArgs({PZAppLogLoadModel::initWithJSON(QString::fromUtf8(QJsonDocument(record).toJson()))});
        m_stage.push(detail);
        // Five sections, because a record without request parameters has no API name either.
        QTRY_COMPARE(detail->dataList().size(), 5);
        // The answer is not JSON, so there is no ticket to read and the page makes no button for
        // one.
        QVERIFY(!detail->copyTicketButton());
        QVERIFY(detail->copyAllButton());
        // Index 2 is the request parameters. The record has no such key, and the page shows the
        // text "(null)" for it.
        QCOMPARE(detail->dataList().at(2).content, QStringLiteral("(null)"));
        // Server text is shown as it came, never as markup.
        PZAppLogDetailCell *cell = nullptr;
        // Section 4 is the last one, the answer body. With rich text off, "<b>" stays visible as
        // three characters.
        QTRY_VERIFY((cell = qobject_cast<PZAppLogDetailCell *>(detail->tableView()->cellForRowAtIndexPath({4, 0}))));
        QVERIFY(!cell->detailTextView()->acceptRichText());
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("with #") << "#F7F7FA" << QColor(0xf7, 0xf7, 0xfa, 0xff);
        QTest::newRow("without #") << "F7F7FA" << QColor(0xf7, 0xf7, 0xfa, 0xff);
        // Each digit stands for a doubled pair, so F becomes FF.
        QTest::newRow("three digits") << "#FFF" << QColor(0xff, 0xff, 0xff, 0xff);
        // The order is RRGGBBAA, so 80 is the alpha. Qt's own parsing of eight digits takes the
        // alpha first, so QColor's string constructor cannot stand in for this function.
        QTest::newRow("eight digits, alpha last") << "1D72FF80" << QColor(0x1d, 0x72, 0xff, 0x80);
        // Text that cannot be read gives fully transparent black, not opaque black.
        QTest::newRow("nothing scans") << "zz" << QColor(0, 0, 0, 0);
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // rgba() includes the alpha, which the last two rows depend on.
        QCOMPARE(pz_app_log_colorWithHexString(text).rgba(), colour.rgba());
    }

    // --- from a real request to its detail, by taps ------------------------------------------------

    void aRealRequestThroughTheTestTools()
    {
        // Recording has to be on before the request goes out, or there would be nothing for the
        // viewer to show at the end.
        PZAppLogManager::setAutoRecord(true);
        PZAppLogManager::startAppLogModules();
        bool answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {{"n", 1}}, {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        QTRY_VERIFY(answered);
        // An answer in the callback does not mean that the record is on disk yet. Both waits are
        // needed before a page reads the folder.
        PZAppLogManager::waitForQueue();
        PZAppLogRecordManager::waitForAppends();

        AppLogToolDelegate delegate(m_stage.window());
        PZTestTool::addPropsForDelegate(&delegate);
        // A QPointer turns null if the button's window is destroyed elsewhere, so the check below
        // and the later uses do not work on a dangling pointer.
        QPointer<PZTestToolWindow> button = PZTestTool::installedWindow();
        QVERIFY(button);
        QCOMPARE(button->titleLabel()->text(), QStringLiteral("呼出测试工具"));
        QN_TAP(button);
        PZSwitchEntranceSettingsController *tools = nullptr;
        QTRY_VERIFY((tools = topPage<PZSwitchEntranceSettingsController>()));
        QN_SETTLE(tools->tableView());
        // The bundled table's second entry.
        QN_TAP_ROW(tools->tableView(), {0, 1});
        PZAppLogDomainController *domains = nullptr;
        QTRY_VERIFY((domains = topPage<PZAppLogDomainController>()));
        // The host appears as the bare address, without scheme or port.
        QTRY_VERIFY(domains->dataList().value(1).contains(QStringLiteral("127.0.0.1")));
        // Over the viewer the button opens nothing.
        QN_TAP(button);
        QVERIFY(topPage<PZAppLogDomainController>());
        // The row is looked up by name, so the test does not depend on where the host sorts.
        const int hostRow = int(domains->dataList().at(1).indexOf(QStringLiteral("127.0.0.1")));
        QN_TAP_ROW(domains->tableView(), {1, hostRow});
        PZAppLogDateController *days = nullptr;
        QTRY_VERIFY((days = topPage<PZAppLogDateController>()) && days->dataList().size() == 1);
        QN_TAP_ROW(days->tableView(), {0, 0});
        PZAppLogListController *list = nullptr;
        QTRY_VERIFY((list = topPage<PZAppLogListController>()) && listLoaded(list, 1));
        QCOMPARE(list->shownList().first().path, QStringLiteral("/test/echo"));
        QN_TAP_ROW(list->tableView(), {0, 0});
        PZAppLogDetailController *detail = nullptr;
        QTRY_VERIFY((detail = topPage<PZAppLogDetailController>()) && !detail->dataList().isEmpty());
        QVERIFY(detail->dataList().first().content.endsWith(QStringLiteral("/test/echo")));
        // init() neither removes the button nor turns recording off, so the test undoes both
        // itself. Otherwise later requests in this run would go on being recorded.
        delete button;
        PZAppLogManager::stopAppLogModules();
        PZAppLogManager::setAutoRecord(false);
    }
};

// Both Q_OBJECT classes are declared in this source file and not in a header, so the generated moc
// code has to be included below, after their definitions.
QN_TEST_MAIN(tst_PZAppLogPages)
#include "tst_PZAppLogPages.moc"
