// The material filter's view model. Without the network: taps on single- and multiple-choice
// values and on material-group rows, the filter list built from the choice (list order, the
// later of two equal values deciding, sections without a field name left out), and an applied
// filter list marked as chosen again. Against the sandbox gateway: the sections fetch with its
// answer, empty answer, failure and overtaken answer, and the material-group pages with their
// page index, refresh, "more" flag and failure.

#include "QNTestMain.h"
#include "ECMateFilterViewModel.h"
#include "ECTestContentMaterial.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Both names key the gateway's fixtures, behaviours and recorded parameters, so a test that sets
// an answer and then reads what was sent must use the same constant for both.
const QString kSections = QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime");
const QString kGroups = QStringLiteral("VAVIrezorir.guide.queryFeatureArticleTypeAndTime");

// A section whose values are written "text" (unchosen) or "text*" (chosen).
ECMateFilterItemModelPtr section(const QString &fieldName, bool multiple, const QStringList &values)
{
    auto item = std::make_shared<ECMateFilterItemModel>();
    item->fieldName = fieldName;
    item->isMultSelected = multiple ? 1 : 0;
    // The text is taken by copy because the marker is cut from it below; the caller's list stays
    // as written.
    for (QString text : values) {
        auto value = std::make_shared<ECMateFilterItemValueInfoModel>();
        // The marker has to be read before the next line strips it: "2*" becomes the value "2",
        // chosen, and "2" the same value, unchosen.
        value->isChoosed = text.endsWith(QLatin1Char('*'));
        text.remove(QLatin1Char('*'));
        value->value = text;
        // Name and value differ on purpose of the checks: state() reads the value, so a mix-up of
        // the two would show in a comparison.
        value->name = QStringLiteral("名称") + text;
        item->filterValueList.append(value);
    }
    return item;
}

// Rows written "id" or "id*" (chosen).
QList<ECMateFilterCellValueInfoModelPtr> rows(const QStringList &ids)
{
    QList<ECMateFilterCellValueInfoModelPtr> list;
    for (QString text : ids) {
        auto row = std::make_shared<ECMateFilterCellValueInfoModel>();
        row->isChoosed = text.endsWith(QLatin1Char('*'));
        text.remove(QLatin1Char('*'));
        // The texts must be numeric, since toLongLong() turns anything else into 0. "7*" has lost
        // its marker by now and gives the id 7.
        row->valueID = text.toLongLong();
        list.append(row);
    }
    return list;
}

// A section's state in the same notation.
QStringList state(const ECMateFilterItemModelPtr &item)
{
    // The inverse of section(): a section made from {"1", "2*"} reads back as {"1", "2*"}, in list
    // order, so expected states can be written just like the input.
    QStringList out;
    for (const auto &value : item->filterValueList)
        out << value->value + (value->isChoosed ? QStringLiteral("*") : QString());
    return out;
}
// The same for group rows. The ids go from number back to text, so an id written with leading
// zeros would not read back as it was written.
QStringList state(const QList<ECMateFilterCellValueInfoModelPtr> &list)
{
    QStringList out;
    for (const auto &row : list)
        out << QString::number(row->valueID) + (row->isChoosed ? QStringLiteral("*") : QString());
    return out;
}

// The values go in as a QStringList, and that type counts when a built filter list is compared
// with entries made here: in Qt 6 a QVariantList holding the same texts is not equal to it.
QVariantMap entry(const QString &fieldName, const QStringList &values)
{
    return {{"fieldName", fieldName}, {"valueList", values}};
}

// The envelope of a successful answer. The error code is the text "0", not a number; the failing
// cases set another code through the gateway's behaviour instead of through this helper.
QJsonObject success(const QJsonObject &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// The ids run on from `first`: groupPage(21, 15, 35) holds 21 to 35. `total` is sent as given and
// not checked against `count`, so a page can announce more rows than it carries.
QJsonObject groupPage(int first, int count, int total)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"name", QStringLiteral("分组%1").arg(first + i)}, {"id", first + i}});
    return success({{"pageList", list}, {"totalCount", total}});
}
} // namespace

using Sections = QList<ECMateFilterItemModelPtr>;
using Entries = QList<QVariantMap>;

// The gateway is shared by the whole run, while each test makes its own view model, so choices and
// held rows do not pass from one test to the next. Tests without the network write straight into
// filterItemInfoList() and filterCellInfoList(), which give access to the held lists themselves.
// Sections and rows are shared pointers, so a test that keeps one sees what the view model does to
// it.
class tst_ECMateFilterViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory handed over at the
    // start outlives the gateway.
    std::unique_ptr<SandboxGateway> m_gateway;

    // The test object stands in as the controller the factory asks for. The caller owns the
    // result, which ends with the test function, also when a failed check returns early.
    std::unique_ptr<ECMateFilterViewModel> viewModel() { return QNBaseViewModel::viewModelWithVC<ECMateFilterViewModel>(this); }

    // Loads material-group pages until `count` rows are held (the gateway answers 20 a page).
    bool loadRows(ECMateFilterViewModel &vm, int count, int total)
    {
        bool refresh = true;
        // With a count of 0 the loop is never entered and no request is sent, which leaves the
        // view model as new; the "first load" row of groupPageIndex() relies on this.
        while (vm.filterCellInfoList().size() < count) {
            const int held = int(vm.filterCellInfoList().size());
            // Each page continues where the held rows end. For a count of 40 the first round
            // serves ids 1 to 20 and the second 21 to 40; qMin shortens the last page when fewer
            // than 20 are missing.
            m_gateway->setFixture(kGroups, groupPage(held + 1, qMin(20, count - held), total));
            bool done = false;
            vm.queryFeatureArticle(refresh, 3, [&](bool) { done = true; }, [&] { done = true; });
            // The wait runs the event loop, without which the answer could not arrive. A timeout
            // is handed back as false so that the caller's QVERIFY fails in the test itself.
            if (!QTest::qWaitFor([&] { return done; }, ECTestContentMaterial::kPatienceMs))
                return false;
            // Only the first request refreshes; a further refresh would replace the rows gathered
            // so far instead of adding to them.
            refresh = false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        m_gateway = ECTestContentMaterial::startGateway(m_dir);
        // When this check fails, Qt Test runs none of the test functions, so they can use the
        // gateway without testing the pointer.
        QVERIFY(m_gateway);
    }
    void cleanupTestCase() { m_gateway->stop(); }
    void init()
    {
        ECTestContentMaterial::beginCase(*m_gateway);
        // A transfer left over from the previous test must end first:
        // overtakenSectionsAnswerIsDropped() counts the running transfers and would count it too.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // ---- choosing

    void tapSectionValue_data()
    {
        // `tapped` is an index into `before`, and `haveFilter` is what both the block and
        // isHaveFilterInfo() must say after the tap.
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("haveFilter");
        QTest::newRow("multiple: choose") << true << QStringList{"1", "2*", "3"} << 0 << QStringList{"1*", "2*", "3"} << true;
        QTest::newRow("multiple: unchoose the last") << true << QStringList{"1", "2*"} << 1 << QStringList{"1", "2"} << false;
        QTest::newRow("single: choose") << false << QStringList{"1", "2", "3"} << 1 << QStringList{"1", "2*", "3"} << true;
        QTest::newRow("single: another value moves the choice")
            << false << QStringList{"1*", "2", "3"} << 2 << QStringList{"1", "2", "3*"} << true;
        QTest::newRow("single: the chosen value unchooses it")
            << false << QStringList{"1", "2*", "3"} << 1 << QStringList{"1", "2", "3"} << false;
        // A single choice goes by the value's text, not by the object tapped: tapping index 0 also
        // chooses index 2, as both read "1", while "2" loses its mark.
        QTest::newRow("single: values of the same text flip together")
            << false << QStringList{"1", "2*", "1"} << 0 << QStringList{"1*", "2", "1*"} << true;
    }
    void tapSectionValue()
    {
        QFETCH(bool, multiple);
        QFETCH(QStringList, before);
        QFETCH(int, tapped);
        QFETCH(QStringList, after);
        QFETCH(bool, haveFilter);
        auto vm = viewModel();
        const auto item = section("status", multiple, before);
        // The view model has to hold the section as well as get it passed to the tap, since
        // isHaveFilterInfo() is asked about the held lists.
        vm->filterItemInfoList() = {item};
        // An optional tells a block that was never called from one called with false, which a
        // plain bool would confuse.
        std::optional<bool> reported;
        vm->collectionSectionModel(item, item->filterValueList[tapped], [&](bool have) { reported = have; });
        QCOMPARE(state(item), after);
        QCOMPARE(reported, std::optional<bool>(haveFilter));
        QCOMPARE(vm->isHaveFilterInfo(), haveFilter);
    }

    void tapGroupRow()
    {
        auto vm = viewModel();
        vm->filterCellInfoList() = rows({"12", "7"});
        QVERIFY(!vm->isHaveFilterInfo());
        QList<bool> reports;
        vm->collectionCellModel(vm->filterCellInfoList()[1], [&](bool have) { reports << have; });
        QCOMPARE(state(vm->filterCellInfoList()), (QStringList{"12", "7*"}));
        vm->collectionCellModel(vm->filterCellInfoList()[1], [&](bool have) { reports << have; });
        // The block hears the state after the tap: true once row 7 is chosen, then false, because
        // the second tap undoes the only choice.
        QCOMPARE(reports, (QList<bool>{true, false}));
        // No block: the tap still applies.
        vm->collectionCellModel(vm->filterCellInfoList()[0], nullptr);
        // The two earlier taps cancelled each other out, so a choice found here can come only from
        // the tap without a block.
        QVERIFY(vm->isHaveFilterInfo());
    }

    // ---- building the filter list

    void buildFilterList_data()
    {
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QStringList>("groupRows");
        QTest::addColumn<Entries>("expected");
        // A field without a choice yields no entry at all, not an entry with an empty value list.
        QTest::newRow("nothing chosen") << Sections{section("status", true, {"1", "2"}), section("time", false, {"a", "b"})}
                                        << QStringList{"12", "7"} << Entries{};
        QTest::newRow("multiple: list order, not tap order")
            << Sections{section("status", true, {"1*", "2", "3*"})} << QStringList{} << Entries{entry("status", {"1", "3"})};
        // The first "1" is chosen but the later one is not, so "1" drops out and only "2" is sent.
        QTest::newRow("multiple: the later of two equal values decides (unchosen)")
            << Sections{section("status", true, {"1*", "2*", "1"})} << QStringList{} << Entries{entry("status", {"2"})};
        // The reverse case, which also fixes the order: "1" takes the place of its later
        // occurrence and so follows "2".
        QTest::newRow("multiple: the later of two equal values decides (chosen)")
            << Sections{section("status", true, {"1", "2*", "1*"})} << QStringList{} << Entries{entry("status", {"2", "1"})};
        QTest::newRow("single: nothing chosen, no entry") << Sections{section("time", false, {"a", "b"})} << QStringList{} << Entries{};
        QTest::newRow("single: the last chosen wins")
            << Sections{section("time", false, {"a*", "b", "c*"})} << QStringList{} << Entries{entry("time", {"c"})};
        QTest::newRow("empty field name contributes nothing")
            << Sections{section("", true, {"1*"}), section("time", false, {"a*"})} << QStringList{} << Entries{entry("time", {"a"})};
        // The rows' numeric ids are sent as texts; the unchosen 3 is left out and the others keep
        // their row order, 12 before 7.
        QTest::newRow("group rows in row order") << Sections{} << QStringList{"12*", "3", "7*"}
                                                 << Entries{entry("featureArticleType", {"12", "7"})};
        QTest::newRow("sections first, then the groups")
            << Sections{section("status", true, {"1*"}), section("time", false, {"a", "b*"})} << QStringList{"12*"}
            << Entries{entry("status", {"1"}), entry("time", {"b"}), entry("featureArticleType", {"12"})};
    }
    void buildFilterList()
    {
        QFETCH(Sections, sections);
        QFETCH(QStringList, groupRows);
        QFETCH(Entries, expected);
        auto vm = viewModel();
        vm->filterItemInfoList() = sections;
        vm->filterCellInfoList() = rows(groupRows);
        // The stale entry shows that building replaces the previous filter list; if it were only
        // added to, "stale" would turn up in the comparison.
        vm->setQueryFilterList({entry("stale", {"x"})});
        bool completed = false;
        vm->formatFilterInfoListcompleteBlock([&] { completed = true; });
        // Checked without waiting, so the block must have run before the call returned.
        QVERIFY(completed);
        QCOMPARE(vm->queryFilterList(), expected);
    }

    // ---- marking an applied filter list

    void markAppliedFilter_data()
    {
        QTest::addColumn<Sections>("sections");
        QTest::addColumn<QStringList>("groupRows");
        QTest::addColumn<Entries>("applied");
        QTest::addColumn<QList<QStringList>>("after"); // each section's state, then the rows'
        // Two sections share the field "status" and both are marked. The first loses 1 and 3 and
        // gains 2; the second gains 2 and loses 4. The time section and the group row are not
        // named in the applied list and keep their marks.
        QTest::newRow("one value of a field; other fields keep theirs")
            << Sections{section("status", true, {"1*", "2", "3*"}), section("status", false, {"2", "4*"}),
                        section("time", false, {"a*", "b"})}
            << QStringList{"12*"} << Entries{entry("status", {"2"})}
            << QList<QStringList>{{"1", "2*", "3"}, {"2*", "4"}, {"a*", "b"}, {"12*"}};
        // Marking does not enforce the single choice. What is then sent is settled when the list
        // is built, as markedSingleChoiceSendsTheLaterValue() shows.
        QTest::newRow("single choice marked with two values keeps both")
            << Sections{section("time", false, {"a", "b", "c"})} << QStringList{} << Entries{entry("time", {"a", "c"})}
            << QList<QStringList>{{"a*", "b", "c*"}, {}};
        // Row 12 loses its mark because the entry does not list it, and the id 99, which no row
        // has, is passed over.
        QTest::newRow("group rows by their id text")
            << Sections{section("status", true, {"1*"})} << QStringList{"12*", "7", "30"}
            << Entries{entry("featureArticleType", {"7", "30", "99"})} << QList<QStringList>{{"1*"}, {"12", "7*", "30*"}};
        QTest::newRow("a field no section has changes nothing")
            << Sections{section("status", true, {"1*", "2"})} << QStringList{"12*"} << Entries{entry("other", {"2"})}
            << QList<QStringList>{{"1*", "2"}, {"12*"}};
        // An entry with an empty list differs from a missing entry: the field is named, so 1 and 2
        // are both unchosen.
        QTest::newRow("an empty list unchooses the field's values")
            << Sections{section("status", true, {"1*", "2*"})} << QStringList{} << Entries{entry("status", {})}
            << QList<QStringList>{{"1", "2"}, {}};
    }
    void markAppliedFilter()
    {
        QFETCH(Sections, sections);
        QFETCH(QStringList, groupRows);
        QFETCH(Entries, applied);
        QFETCH(QList<QStringList>, after);
        auto vm = viewModel();
        vm->filterItemInfoList() = sections;
        vm->filterCellInfoList() = rows(groupRows);
        vm->setQueryFilterList(applied);
        bool completed = false;
        vm->setDefaultSelectioncompleteBlock([&] { completed = true; });
        QVERIFY(completed);
        QList<QStringList> actual;
        // `sections` and the view model share the same items, so the marks can be read here. The
        // rows' state always follows, even with no rows, hence the trailing empty list in some
        // expectations.
        for (const auto &item : sections)
            actual << state(item);
        actual << state(vm->filterCellInfoList());
        QCOMPARE(actual, after);
    }

    // Marking leaves "a*", "b", "c*", and building takes the last chosen value, so an applied {a,
    // c} comes back as {c}. Both calls must also accept a null block.
    void markedSingleChoiceSendsTheLaterValue()
    {
        auto vm = viewModel();
        vm->filterItemInfoList() = {section("time", false, {"a", "b", "c"})};
        vm->setQueryFilterList({entry("time", {"a", "c"})});
        vm->setDefaultSelectioncompleteBlock(nullptr);
        vm->formatFilterInfoListcompleteBlock(nullptr);
        QCOMPARE(vm->queryFilterList(), Entries{entry("time", {"c"})});
    }

    void appliedListFromJsonValues()
    {
        // A list page may keep "valueList" as a plain list of values.
        auto vm = viewModel();
        vm->filterItemInfoList() = {section("status", true, {"1", "2"})};
        vm->filterCellInfoList() = rows({"12"});
        // The group id is the number 12 here, not a text, and must still match the row.
        vm->setQueryFilterList({{{"fieldName", "status"}, {"valueList", QVariantList{"2"}}},
                                {{"fieldName", "featureArticleType"}, {"valueList", QVariantList{12}}}});
        vm->setDefaultSelectioncompleteBlock(nullptr);
        QCOMPARE(state(vm->filterItemInfoList()[0]), (QStringList{"1", "2*"}));
        QCOMPARE(state(vm->filterCellInfoList()), QStringList{"12*"});
    }

    // ---- the sections fetch

    void fetchSections()
    {
        // The second section comes without a value list and must still be kept. No value carries a
        // chosen flag, so all of them are expected unchosen.
        m_gateway->setFixture(kSections, success({{"filterList", QJsonArray{
            QJsonObject{{"isMultSelected", 0}, {"fieldName", "activityStatus"}, {"filterName", "活动状态"},
                        {"filterValueList", QJsonArray{QJsonObject{{"name", "进行中"}, {"value", "1"}},
                                                       QJsonObject{{"name", "未开始"}, {"value", "2"}}}}},
            QJsonObject{{"isMultSelected", 1}, {"fieldName", "channel"}, {"filterName", "渠道"}}}}}));
        auto vm = viewModel();
        // The old, chosen value makes the closing isHaveFilterInfo() check meaningful: it can be
        // false only if the answer has replaced this section.
        vm->filterItemInfoList() = {section("old", true, {"9*"})};
        Sections handed;
        bool done = false;
        vm->requestActivityTypeAndTimeWithpageType(5, [&](const Sections &list) { handed = list; done = true; },
                                                   [&](const QString &) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, ECTestContentMaterial::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kSections).value(QStringLiteral("pageType")).toInteger(), 5);
        QCOMPARE(handed.size(), 2);
        // Shared pointers compare by address, so this asks for the very same section objects in
        // the block and in the view model, not equal copies.
        QCOMPARE(vm->filterItemInfoList(), handed);
        QCOMPARE(handed[0]->filterName, QStringLiteral("活动状态"));
        QCOMPARE(state(handed[0]), (QStringList{"1", "2"}));
        QCOMPARE(handed[1]->isMultSelected, Q_INT64_C(1));
        QVERIFY(!vm->isHaveFilterInfo());
    }

    void fetchSectionsWithoutList()
    {
        m_gateway->setFixture(kSections, success({}));
        auto vm = viewModel();
        vm->filterItemInfoList() = {section("old", true, {"9*"})};
        bool done = false;
        // Starts with one section, so that an empty list afterwards proves the block was handed
        // one.
        Sections handed{section("x", true, {})};
        vm->requestActivityTypeAndTimeWithpageType(1, [&](const Sections &list) { handed = list; done = true; }, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(done, ECTestContentMaterial::kPatienceMs);
        QVERIFY(handed.isEmpty());
        // A successful answer without a list clears the held sections, whereas a failed fetch,
        // tested next, keeps them.
        QVERIFY(vm->filterItemInfoList().isEmpty());
    }

    void fetchSectionsFails()
    {
        m_gateway->setBehaviour(kSections, {.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("筛选项加载失败")});
        auto vm = viewModel();
        const auto kept = section("status", true, {"1*"});
        vm->filterItemInfoList() = {kept};
        QString message;
        bool succeeded = false;
        vm->requestActivityTypeAndTimeWithpageType(2, [&](const Sections &) { succeeded = true; },
                                                   [&](const QString &text) { message = text; });
        QTRY_COMPARE_WITH_TIMEOUT(message, QStringLiteral("筛选项加载失败"), ECTestContentMaterial::kPatienceMs);
        QVERIFY(!succeeded);
        // The same object must still be held after the failure, so the user's choice of "1"
        // survives it.
        QCOMPARE(vm->filterItemInfoList(), Sections{kept});
        QVERIFY(QNTestToast::appears(QStringLiteral("筛选项加载失败")));
    }

    void sectionsAnswerOfWrongKinds()
    {
        m_gateway->setFixture(kSections, success({{"filterList", QJsonArray{QJsonObject{{"fieldName", "a"},
            {"filterValueList", QJsonArray{QJsonObject{{"value", "1"}}}}}}}}));
        m_gateway->setBehaviour(kSections, {.wrongTypes = true});
        auto vm = viewModel();
        int successes = 0;
        int failures = 0;
        vm->requestActivityTypeAndTimeWithpageType(1, [&](const Sections &) { ++successes; },
                                                   [&](const QString &) { ++failures; });
        // Either outcome is accepted, success or failure, but one of the two blocks has to be
        // called.
        QTRY_COMPARE_WITH_TIMEOUT(successes + failures, 1, ECTestContentMaterial::kPatienceMs);
        // Whatever the service made of it, no section of a wrong shape is kept.
        for (const auto &item : vm->filterItemInfoList())
            QVERIFY(item->fieldName.isEmpty() && item->filterValueList.isEmpty());
    }

    void overtakenSectionsAnswerIsDropped()
    {
        // The first answer is slow and arrives after the second.
        m_gateway->setBehaviour(kSections, {.delayMs = 400, .times = 1});
        m_gateway->setFixture(kSections, success({{"filterList", QJsonArray{QJsonObject{{"fieldName", "a"}}}}}));
        auto vm = viewModel();
        int calls = 0;
        vm->requestActivityTypeAndTimeWithpageType(1, [&](const Sections &) { ++calls; }, nullptr);
        // The first request must be under way before the fixture changes and the second one
        // starts, or there would be nothing to overtake.
        QTRY_COMPARE(QNTestTransfers::running(), 1);
        m_gateway->setFixture(kSections, success({{"filterList", QJsonArray{QJsonObject{{"fieldName", "b"}}}}}));
        vm->requestActivityTypeAndTimeWithpageType(1, [&](const Sections &) { ++calls; }, nullptr);
        // Waits for both transfers rather than just the second answer, since the late first answer
        // could replace the sections only when it arrives.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestContentMaterial::kPatienceMs);
        // One call for two requests: the overtaken request's success block stays silent, and the
        // "b" section is the one kept.
        QCOMPARE(calls, 1);
        QCOMPARE(vm->filterItemInfoList().size(), 1);
        QCOMPARE(vm->filterItemInfoList()[0]->fieldName, QStringLiteral("b"));
    }

    // ---- material-group pages

    void groupPageIndex_data()
    {
        // With 20 rows a page the expected index is held / 20 + 1, so 0, 20 and 40 rows give 1, 2
        // and 3. A refresh asks for page 1 whatever is held.
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<int>("pageIndex");
        QTest::newRow("first load") << 0 << false << 1;
        QTest::newRow("20 held") << 20 << false << 2;
        QTest::newRow("40 held") << 40 << false << 3;
        QTest::newRow("refresh with 40 held") << 40 << true << 1;
    }
    void groupPageIndex()
    {
        QFETCH(int, held);
        QFETCH(bool, refresh);
        QFETCH(int, pageIndex);
        auto vm = viewModel();
        QVERIFY(loadRows(*vm, held, 100));
        // Ids 500 to 519 cannot be confused with the preloaded 1 to 40, so finding 519 last proves
        // that this page was put at the end, or took the place of all rows on a refresh.
        m_gateway->setFixture(kGroups, groupPage(500, 20, 100));
        bool done = false;
        vm->queryFeatureArticle(refresh, 3, [&](bool) { done = true; }, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, ECTestContentMaterial::kPatienceMs);
        const QJsonObject sent = m_gateway->lastParam(kGroups);
        QCOMPARE(sent.value(QStringLiteral("pageIndex")).toInteger(), pageIndex);
        QCOMPARE(sent.value(QStringLiteral("pageSize")).toInteger(), 20);
        QCOMPARE(sent.value(QStringLiteral("pageType")).toInteger(), 3);
        QCOMPARE(vm->filterCellInfoList().size(), refresh ? 20 : held + 20);
        QCOMPARE(vm->filterCellInfoList().last()->valueID, Q_INT64_C(519));
        QCOMPARE(vm->dataList().size(), vm->filterCellInfoList().size());
        // The first row is compared by address: dataList() must hold the same row objects, not
        // copies, or a choice made through one list would be missing from the other.
        QCOMPARE(vm->dataList().first().get(), vm->filterCellInfoList().first().get());
    }

    void groupPagesReportMore()
    {
        auto vm = viewModel();
        QList<bool> more;
        m_gateway->setFixture(kGroups, groupPage(1, 20, 35));
        vm->queryFeatureArticle(true, 3, [&](bool m) { more << m; }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(more.size(), 1, ECTestContentMaterial::kPatienceMs);
        m_gateway->setFixture(kGroups, groupPage(21, 15, 35));
        vm->queryFeatureArticle(false, 3, [&](bool m) { more << m; }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(more.size(), 2, ECTestContentMaterial::kPatienceMs);
        // After the first page 20 of 35 rows are held, so there is more; the second brings 20 + 15
        // = 35 and the flag turns false.
        QCOMPARE(more, (QList<bool>{true, false}));
        QCOMPARE(vm->filterCellInfoList().size(), 35);
        // A refresh brings fresh, unchosen rows in place of the held ones.
        vm->collectionCellModel(vm->filterCellInfoList()[0], nullptr);
        m_gateway->setFixture(kGroups, success({{"totalCount", 2}, {"pageList", QJsonArray{QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}}}));
        vm->queryFeatureArticle(true, 3, [&](bool m) { more << m; }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(more.size(), 3, ECTestContentMaterial::kPatienceMs);
        // Row 1 had been chosen just before the refresh and comes back under the same id without
        // its mark, so choices are not carried over.
        QCOMPARE(state(vm->filterCellInfoList()), (QStringList{"1", "2"}));
        QCOMPARE(more.last(), false);
    }

    void groupPageFailsOrIsEmpty()
    {
        auto vm = viewModel();
        QVERIFY(loadRows(*vm, 20, 40));
        // The failure applies to one request only, so the next one gets the fixture's answer
        // again.
        m_gateway->setBehaviour(kGroups, {.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("分组加载失败"), .times = 1});
        int errors = 0;
        bool completed = false;
        vm->queryFeatureArticle(false, 3, [&](bool) { completed = true; }, [&] { ++errors; });
        QTRY_COMPARE_WITH_TIMEOUT(errors, 1, ECTestContentMaterial::kPatienceMs);
        QVERIFY(!completed);
        // A failed page costs nothing already loaded: the 20 rows stay.
        QCOMPARE(vm->filterCellInfoList().size(), 20);
        // An answer without rows adds none.
        m_gateway->setFixture(kGroups, success({{"totalCount", 40}}));
        std::optional<bool> more;
        vm->queryFeatureArticle(false, 3, [&](bool m) { more = m; }, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(more.has_value(), ECTestContentMaterial::kPatienceMs);
        // 20 of 40 rows are held, so more are still expected, although this answer brought none;
        // an empty page alone does not end the paging.
        QCOMPARE(*more, true);
        QCOMPARE(vm->filterCellInfoList().size(), 20);
    }
};

QN_TEST_MAIN(tst_ECMateFilterViewModel)
#include "tst_ECMateFilterViewModel.moc"
