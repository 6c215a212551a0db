// The sub-environment headers: the two stored lists and what their pages write, the body's
// "headers" the request hook builds from them, and the page with its editor card against the
// sandbox gateway (add, enable, the next request carries the pair).

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZNetworkServiceManager.h"
#include "PZSubEnvChangeCell.h"
#include "PZSubEnvChangeController.h"
#include "PZSubEnvChangeLists.h"
#include "PZSubEnvChangePopController.h"
#include "QNBarButtonItem.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNRequestResponseRefactor.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNUserDefaults.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>

namespace {
// Enabled items are stored under this key, and those configured but not enabled under the next
// one. The tests read and write both keys directly, so they check what is stored as well as what
// the page shows.
const QString kUse = QStringLiteral("kPZSubEnvChangeUseDataList");
const QString kNor = QStringLiteral("kPZSubEnvChangeNorDataList");

QVariantMap subEnvItem(const QString &key, const QString &value, const QString &desc = QString())
{
    return {{"key", key}, {"value", value}, {"desc", desc}};
}

// The stored items without the flag the page adds.
QVariantList subEnvStored(const QString &listKey)
{
    QVariantList items = QNUserDefaults::arrayForKey(listKey);
    for (QVariant &item : items) {
        QVariantMap map = item.toMap();
        map.remove("isUse");
        // toMap() returns a copy, so the stripped map has to be put back into the list.
        item = map;
    }
    return items;
}
} // namespace

// Covers the sub-environment headers at three levels: the request hook that turns stored items
// into body headers, the list functions that move, delete and save items, and the page with its
// editor card, driven by taps and typing. The stored defaults link them: the lists and the page
// write there, and the hook reads from there when a request is built. One harness and its gateway
// serve the whole class, so init() resets the harness and clears the keys before each test.
class tst_PZSubEnvChange : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Finds a row by its full label text, prefix included, as in "key: lane". It searches the
    // visible cells and returns null when none matches, which lets a QTRY macro poll it. Call it
    // again after a tap that changes the lists, because the row may then be shown by another cell.
    PZSubEnvChangeCell *cellShowing(PZSubEnvChangeController *page, const QString &keyText)
    {
        for (QNTableViewCell *cell : page->tableView()->visibleCells()) {
            auto *row = qobject_cast<PZSubEnvChangeCell *>(cell);
            if (row && row->keyLabel()->text() == keyText)
                return row;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // With animations instant, the tests need not wait for fades. The one test about the
        // dissolve switches this off for itself and back on at its end.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNUserDefaults::removeObjectForKey(kUse);
        QNUserDefaults::removeObjectForKey(kNor);
        // This key holds the sub-environment label, which would otherwise reach the headers of a
        // later test.
        QNUserDefaults::removeObjectForKey("PZEnvironmentConfiguration");
    }

    // --- the body's "headers" ------------------------------------------------------------

    void bodyHeaders_data()
    {
        QTest::addColumn<QVariantList>("enabled");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QJsonObject>("callerHeaders");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("nothing stored") << QVariantList() << QString() << QJsonObject() << QJsonObject();
        QTest::newRow("one pair") << QVariantList{subEnvItem("lane", "blue", "测试")} << QString() << QJsonObject()
                                  << QJsonObject{{"lane", "blue"}};
        // Of the three items just env has both a key and a value, so it alone becomes a header.
        QTest::newRow("empty key or value adds nothing")
            << QVariantList{subEnvItem("", "x"), subEnvItem("lane", ""), subEnvItem("env", "qa2")} << QString()
            << QJsonObject() << QJsonObject{{"env", "qa2"}};
        QTest::newRow("the later of one key wins")
            << QVariantList{subEnvItem("lane", "blue"), subEnvItem("lane", "green")} << QString() << QJsonObject()
            << QJsonObject{{"lane", "green"}};
        // Shows the order of precedence. The caller's channel 1 gives way to the list's 9, the
        // label feature-x gives way to the pair with the same key, and the caller's own entry
        // stays because nothing else names it.
        QTest::newRow("pairs win over the caller and the label")
            << QVariantList{subEnvItem("tavelo-sub-env-label", "from-list"), subEnvItem("channel", "9")}
            << QStringLiteral("feature-x") << QJsonObject{{"channel", "1"}, {"own", "kept"}}
            << QJsonObject{{"tavelo-sub-env-label", "from-list"}, {"channel", "9"}, {"own", "kept"}};
        QTest::newRow("the label alone") << QVariantList() << QStringLiteral("feature-x") << QJsonObject()
                                         << QJsonObject{{"tavelo-sub-env-label", "feature-x"}};
        // A bare string is no item, and the number 5 is no text value. Both are skipped without
        // stopping the loop, so the valid pair after them still arrives.
        QTest::newRow("other item types are no headers")
            << QVariantList{QVariant(QStringLiteral("lane")), QVariantMap{{"key", "n"}, {"value", 5}},
                            subEnvItem("ok", "1")}
            << QString() << QJsonObject() << QJsonObject{{"ok", "1"}};
    }
    void bodyHeaders()
    {
        QFETCH(QVariantList, enabled);
        QFETCH(QString, label);
        QFETCH(QJsonObject, callerHeaders);
        QFETCH(QJsonObject, expected);
        QNUserDefaults::setArray(enabled, kUse);
        // The not-enabled list never travels.
        QNUserDefaults::setArray({subEnvItem("off", "1")}, kNor);
        // A null label leaves the configuration unset, which init() has already cleared, so those
        // rows run with no label at all.
        if (!label.isNull())
            QNUserDefaults::setDict({{"environmentType", 0}, {"subEnvironmentTag", label}}, "PZEnvironmentConfiguration");
        // The hook is called directly, so no request is sent. A missing "headers" entry and an
        // empty one both read as an empty object here, and the first row accepts either.
        QNRequestResponseRefactor hooks;
        const QJsonObject headers =
            hooks.refactorPOSTParams({}, {{"headers", callerHeaders}}).value("headers").toObject();
        QCOMPARE(headers, expected);
    }

    // --- the lists ---------------------------------------------------------------------------

    void loadMarksEachListsItems()
    {
        // The list an item is stored in decides its flag, not the flag stored with it: a has none
        // and b says 0, yet both load as 1. In the other list c says 1 and loads as 0.
        QNUserDefaults::setArray({subEnvItem("a", "1"), QVariantMap{{"key", "b"}, {"value", "2"}, {"isUse", 0}}}, kUse);
        QNUserDefaults::setArray({QVariantMap{{"key", "c"}, {"value", "3"}, {"isUse", 1}}}, kNor);
        // Index 0 holds the enabled items and index 1 the others, matching the two sections of the
        // page's table.
        const auto lists = PZSubEnvChangeLists::load();
        QCOMPARE(lists[0].size(), 2);
        QCOMPARE(lists[1].size(), 1);
        for (const auto &model : lists[0]) {
            QVERIFY(model->isUse);
            // The flag lives in two places, the model's field and its source map, and the two must
            // agree.
            QCOMPARE(model->sourceParams.value("isUse").toInt(), 1);
        }
        QVERIFY(!lists[1].first()->isUse);
        QCOMPARE(lists[1].first()->sourceParams.value("isUse").toInt(), 0);
        QCOMPARE(lists[1].first()->key, QStringLiteral("c"));
    }

    void toggleAndDelete_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("deleteIt");
        QTest::addColumn<QStringList>("enabledAfter");
        QTest::addColumn<QStringList>("otherAfter");
        // A toggled item goes to the end of the other list: c leaves section 1 and lands behind a
        // and b.
        QTest::newRow("enable the only configured item") << 1 << 0 << false << QStringList{"a", "b", "c"} << QStringList{};
        // Here a leaves the enabled list and is appended behind c, so the order of the other list
        // is c, a.
        QTest::newRow("disable an enabled item") << 0 << 0 << false << QStringList{"b"} << QStringList{"c", "a"};
        QTest::newRow("delete the last configured item") << 1 << 0 << true << QStringList{"a", "b"} << QStringList{};
        QTest::newRow("delete an enabled item") << 0 << 1 << true << QStringList{"a"} << QStringList{"c"};
    }
    void toggleAndDelete()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(bool, deleteIt);
        QFETCH(QStringList, enabledAfter);
        QFETCH(QStringList, otherAfter);
        QNUserDefaults::setArray({subEnvItem("a", "1"), subEnvItem("b", "2")}, kUse);
        QNUserDefaults::setArray({subEnvItem("c", "3")}, kNor);
        auto lists = PZSubEnvChangeLists::load();
        // This copies the shared pointer and not the model. The functions need the very object
        // held in the list, and the copy keeps it alive once the list has dropped it.
        const auto model = lists[size_t(section)].at(row);
        QVERIFY(deleteIt ? PZSubEnvChangeLists::remove(lists, section, row, model)
                         : PZSubEnvChangeLists::toggle(lists, section, row, model));
        // Reads the keys back from storage and not from the lists in memory, so a change that was
        // never written would fail here.
        auto keys = [](const QString &listKey) {
            QStringList out;
            for (const QVariant &item : QNUserDefaults::arrayForKey(listKey))
                out << item.toMap().value("key").toString();
            return out;
        };
        QCOMPARE(keys(kUse), enabledAfter);
        QCOMPARE(keys(kNor), otherAfter);
        // An emptied list is an empty array, not a missing key.
        QVERIFY(QNUserDefaults::idForKey(section == 0 ? kUse : kNor).isValid());
    }

    void aReplacedModelActsOnNothing()
    {
        QNUserDefaults::setArray({subEnvItem("a", "1")}, kUse);
        auto lists = PZSubEnvChangeLists::load();
        // Same contents, another object: what a cell holds after a reload replaced its model.
        const auto stale = std::make_shared<PZSubEnvChangeModel>(lists[0].first()->sourceParams);
        // Section and row are right and the contents are equal, yet the call is refused, because
        // the model must be the same object as the one listed.
        QVERIFY(!PZSubEnvChangeLists::toggle(lists, 0, 0, stale));
        // The list has a single item, so row 5 is out of range and must be turned down before
        // anything is indexed.
        QVERIFY(!PZSubEnvChangeLists::remove(lists, 0, 5, lists[0].first()));
        QCOMPARE(subEnvStored(kUse), (QVariantList{subEnvItem("a", "1")}));
        QVERIFY(QNUserDefaults::arrayForKey(kNor).isEmpty());
    }

    // The editor writes onto the list as stored now: an item stored since the page loaded stays.
    void editorSavesOntoTheStoredList_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QVariantList>("expected");
        // The new item goes behind "later", which the loaded lists do not know about.
        QTest::newRow("add") << false
                             << QVariantList{subEnvItem("a", "1"), subEnvItem("later", "9"), subEnvItem("n", "v", "d")};
        // Item a is replaced at its own position, so n comes first and "later" keeps its place.
        QTest::newRow("edit keeps the place and the other fields")
            << true << QVariantList{subEnvItem("n", "v", "d"), subEnvItem("later", "9")};
    }
    void editorSavesOntoTheStoredList()
    {
        QFETCH(bool, editing);
        QFETCH(QVariantList, expected);
        QNUserDefaults::setArray({subEnvItem("a", "1")}, kNor);
        const auto lists = PZSubEnvChangeLists::load();
        // Storage now holds one item more than the loaded lists. Writing the loaded list back as a
        // whole would lose it.
        QNUserDefaults::setArray({subEnvItem("a", "1"), subEnvItem("later", "9")}, kNor);
        if (editing)
            QVERIFY(PZSubEnvChangeLists::saveEdited(kNor, lists[1].first(), lists[1], "n", "v", "d"));
        else
            PZSubEnvChangeLists::saveAdded(kNor, lists[1], "n", "v", "d");
        QCOMPARE(subEnvStored(kNor), expected);
        // An edited item keeps the flag it was given at loading, 0 for this list. An added one is
        // stored without a flag and gets one at the next load.
        if (editing)
            QCOMPARE(QNUserDefaults::arrayForKey(kNor).first().toMap().value("isUse").toInt(), 0);
        else
            QVERIFY(!QNUserDefaults::arrayForKey(kNor).last().toMap().contains("isUse"));
    }

    void editingAModelNoLongerListedStoresNothing()
    {
        QNUserDefaults::setArray({subEnvItem("a", "1")}, kNor);
        const auto lists = PZSubEnvChangeLists::load();
        // The model is still stored, but the list handed in is empty, so it no longer counts as
        // shown by the page.
        QVERIFY(!PZSubEnvChangeLists::saveEdited(kNor, lists[1].first(), {}, "x", "y", "z"));
        // Removed from storage since the load: nothing to edit either.
        QNUserDefaults::setArray({}, kNor);
        // The reverse case: the page still lists the model while storage has lost it. The edit
        // must fail and must not bring the item back.
        QVERIFY(!PZSubEnvChangeLists::saveEdited(kNor, lists[1].first(), lists[1], "x", "y", "z"));
        QVERIFY(QNUserDefaults::arrayForKey(kNor).isEmpty());
    }

    // --- the page and its editor, as a user ----------------------------------------------------

    void addEnableAndTheNextRequestCarriesIt()
    {
        auto *page = m_stage.push(new PZSubEnvChangeController);
        // The data is an optional that stays empty until the page has loaded its lists, so the
        // counts below mean nothing before this.
        QTRY_VERIFY(page->dataList().has_value());
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        QCOMPARE(page->tableView()->totalRows(), 0);
        // The two section titles, in their own colour inside the table.
        QLabel *title = nullptr;
        // The label is assigned inside the polled condition. The header is tested first because
        // findChild() cannot be called on a header that does not exist yet.
        QTRY_VERIFY(page->tableView()->headerViewForSection(1)
                    && (title = page->tableView()->headerViewForSection(1)->findChild<QLabel *>(QStringLiteral("PZSubEnvSectionTitle"))));
        QCOMPARE(title->text(), QStringLiteral("可配置的子环境"));
        QCOMPARE(title->palette().color(title->foregroundRole()), QColor(0x21, 0x21, 0x21));
        auto *add = qobject_cast<QAbstractButton *>(page->addBarButton()->customView());
        QVERIFY(add);
        QN_TAP(add);
        PZSubEnvChangePopController *pop = nullptr;
        // Polled until the card exists and is visible, since it is presented some time after the
        // tap.
        QTRY_VERIFY((pop = m_stage.window()->findChild<PZSubEnvChangePopController *>()) && pop->isVisible());
        QN_TYPE(pop->keyTextField(), "lane");
        QN_TYPE(pop->valueTextField(), "blue");
        QN_TYPE(pop->descTextField(), "蓝色泳道");
        QN_TAP(pop->confirmButton());
        QTRY_VERIFY(cellShowing(page, "key: lane"));
        // A new pair starts in the second section, not enabled, so it is not sent until its button
        // is tapped.
        QCOMPARE(page->dataList()->at(1).size(), 1);
        PZSubEnvChangeCell *cell = cellShowing(page, "key: lane");
        QCOMPARE(cell->descLabel()->text(), QStringLiteral("描述: 蓝色泳道"));
        // The button's text follows the state: this one while the pair is off, another once it is
        // enabled.
        QCOMPARE(cell->useButton()->text(), QStringLiteral("配置子环境"));
        QN_TAP(cell->useButton());
        QTRY_COMPARE(page->dataList()->at(0).size(), 1);
        // The row has moved to the other section, so the cell found earlier is not used again.
        QTRY_VERIFY(cellShowing(page, "key: lane"));
        QCOMPARE(cellShowing(page, "key: lane")->useButton()->text(), QStringLiteral("清除子环境"));
        QCOMPARE(subEnvStored(kUse), (QVariantList{subEnvItem("lane", "blue", "蓝色泳道")}));
        QCOMPARE(QNUserDefaults::arrayForKey(kNor), QVariantList());

        bool answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {{"n", 1}}, {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        // The answer must be in before the gateway's last body is read. The callback also refers
        // to a local flag, so the test has to stay here until it has run.
        QTRY_VERIFY(answered);
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway()).value("headers").toObject().value("lane").toString(),
                 QStringLiteral("blue"));

        // Disabled again: the next request goes without it.
        QN_TAP(cellShowing(page, "key: lane")->useButton());
        QTRY_COMPARE(page->dataList()->at(1).size(), 1);
        // Without this reset the next wait would pass on the first answer, and the old body with
        // lane in it would be read.
        answered = false;
        PZNetworkServiceManager::POST(QStringLiteral("gw"), QStringLiteral("/test/echo"), QString(), {{"n", 2}}, {},
                                      [&answered](bool, const PZNetworkResponseModel &) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(!QNTestRequests::lastBody(*m_stage.gateway()).value("headers").toObject().contains("lane"));
    }

    void cancelAndATouchBesideTheCardSaveNothing()
    {
        QNUserDefaults::setArray({subEnvItem("a", "1", "旧")}, kNor);
        auto *page = m_stage.push(new PZSubEnvChangeController);
        QTRY_VERIFY(cellShowing(page, "key: a"));
        QN_TAP(cellShowing(page, "key: a")->editButton());
        PZSubEnvChangePopController *pop = nullptr;
        QTRY_VERIFY((pop = m_stage.window()->findChild<PZSubEnvChangePopController *>()) && pop->isVisible());
        QCOMPARE(pop->keyTextField()->text(), QStringLiteral("a"));
        QCOMPARE(pop->descTextField()->text(), QStringLiteral("旧"));
        QN_TYPE(pop->valueTextField(), "2");
        QN_TAP(pop->cancelButton());
        // Waits until the card has left the window's children and is not merely hidden; otherwise
        // the next findChild() could return the old card.
        QTRY_VERIFY(!m_stage.window()->findChild<PZSubEnvChangePopController *>());
        QCOMPARE(subEnvStored(kNor), (QVariantList{subEnvItem("a", "1", "旧")}));

        QN_TAP(cellShowing(page, "key: a")->editButton());
        QTRY_VERIFY((pop = m_stage.window()->findChild<PZSubEnvChangePopController *>()) && pop->isVisible());
        // Typing puts the focus in a field, which brings up the keyboard that the first touch
        // below is meant to close.
        QN_TYPE(pop->valueTextField(), "2");
        // The first touch beside the card only closes the keyboard, the second closes the card.
        const QPoint beside(pop->width() / 2, pop->popContainer()->geometry().top() / 2);
        // The point lies halfway between the top of the page and the top of the card: a card
        // starting at 200 is missed at 100.
        QN_TAP(pop, beside);
        QVERIFY(pop->isVisible());
        QN_TAP(pop, beside);
        QTRY_VERIFY(!m_stage.window()->findChild<PZSubEnvChangePopController *>());
        QCOMPARE(subEnvStored(kNor), (QVariantList{subEnvItem("a", "1", "旧")}));

        // A save edits the item in its place.
        QN_TAP(cellShowing(page, "key: a")->editButton());
        QTRY_VERIFY((pop = m_stage.window()->findChild<PZSubEnvChangePopController *>()) && pop->isVisible());
        QN_TYPE(pop->valueTextField(), "2");
        QN_TAP(pop->confirmButton());
        // The row can be missing while the table reloads, so it is checked for null before its
        // label is read.
        QTRY_VERIFY(cellShowing(page, "key: a") && cellShowing(page, "key: a")->valueLabel()->text() == "value: 2");
        QCOMPARE(subEnvStored(kNor), (QVariantList{subEnvItem("a", "2", "旧")}));
        QN_TAP(cellShowing(page, "key: a")->deleteButton());
        QTRY_COMPARE(page->tableView()->totalRows(), 0);
        QCOMPARE(QNUserDefaults::arrayForKey(kNor), QVariantList());
    }

    // The card comes in with a cross-dissolve of 0.3 s and leaves with one before the list
    // hears of the save.
    void theCardDissolvesInAndOut()
    {
        // Real durations are needed from here on, as instant animations would hide the states in
        // between.
        PZAnimationClock::setInstant(false);
        QNUserDefaults::setArray({subEnvItem("a", "1", "旧")}, kNor);
        auto *page = m_stage.push(new PZSubEnvChangeController);
        QTRY_VERIFY(cellShowing(page, "key: a"));
        QN_TAP(cellShowing(page, "key: a")->editButton());
        // A QPointer turns null when the card is deleted, which is how the end of the fade is
        // detected further down. A plain pointer would be left dangling.
        QPointer<PZSubEnvChangePopController> pop;
        QTRY_VERIFY((pop = m_stage.window()->findChild<PZSubEnvChangePopController *>()) && pop->isVisible());
        // Read as soon as the card is visible, while the dissolve is still under way.
        QVERIFY(pop->presentedOpacity() < 1.0);
        QTRY_COMPARE(pop->presentedOpacity(), 1.0);
        PZAnimationClock::setInstant(true);
        QN_TYPE(pop->valueTextField(), "2");
        PZAnimationClock::setInstant(false);
        QN_TAP(pop->confirmButton());
        // Saved at once; still fading out, the list shows the old row until the card has gone.
        QCOMPARE(subEnvStored(kNor), (QVariantList{subEnvItem("a", "2", "旧")}));
        // Checked without waiting, right after the tap, so these lines see the moment between the
        // save and the end of the fade.
        QVERIFY(pop && pop->isVisible());
        QCOMPARE(cellShowing(page, "key: a")->valueLabel()->text(), QStringLiteral("value: 1"));
        QTRY_VERIFY(pop.isNull());
        QTRY_COMPARE(cellShowing(page, "key: a")->valueLabel()->text(), QStringLiteral("value: 2"));
        PZAnimationClock::setInstant(true);
    }

    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("six digits") << "1D72FF" << QColor(0x1D, 0x72, 0xFF, 255);
        QTest::newRow("with a hash") << "#191919" << QColor(0x19, 0x19, 0x19, 255);
        // Every digit is repeated: F, 7 and A become FF, 77 and AA.
        QTest::newRow("three digits doubled") << "F7A" << QColor(0xFF, 0x77, 0xAA, 255);
        // The alpha comes last here, 80 in hexadecimal or 128, whereas QColor's own eight-digit
        // names put it first.
        QTest::newRow("eight digits keep their alpha") << "FF000080" << QColor(255, 0, 0, 0x80);
        // Text that cannot be parsed gives a valid, fully transparent black and not an invalid
        // QColor; the comparison tells the two apart.
        QTest::newRow("not a number") << "zz" << QColor(0, 0, 0, 0);
    }
    // Declared among the slots so that the test runner finds it, and defined below, after the
    // include it depends on.
    void colourTexts();
};

#include "QNTestToolStyle.h"

void tst_PZSubEnvChange::colourTexts()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(QNTestToolStyle::subEnv_colorWithHexStr(text), colour);
}

QN_TEST_MAIN(tst_PZSubEnvChange)
#include "tst_PZSubEnvChange.moc"
