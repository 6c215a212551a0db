// Region records, the chosen region path and the loader of one region level, against the
// sandbox gateway's region fixtures (provinces → cities → districts → streets).

#include "QNTestMain.h"
#include "QNAreasViewModel.h"
#include "QNSTAreaModel.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <QSignalSpy>
#include <QTest>

namespace {
const QString kRegionApi = QStringLiteral("App.Area.AreaListByParentId");

// Counts calls rather than setting flags, so a callback that fires twice shows up as 2. "more"
// starts as true, so a later check for false passes only if the completion callback really wrote
// it.
struct RegionLoadOutcome
{
    int completes = 0;
    int errors = 0;
    bool more = true;
};

// Leaves every field other than name and areaCode at its default. An empty name still yields a
// real record, which pathNames() relies on to tell "chosen but unnamed" from "not chosen".
QNAreaModel regionNamed(const QString &name, const QString &code = QString())
{
    QNAreaModel area;
    area.name = name;
    area.areaCode = code;
    return area;
}

// Reads the rows through areaAt() instead of the list itself, so each list comparison also
// exercises that accessor. The index stays below the list size, so every result can be
// dereferenced.
QStringList regionNames(const QNAreasViewModel &vm)
{
    QStringList names;
    for (qsizetype i = 0; i < vm.dataList().size(); ++i)
        names << vm.areaAt(i)->name;
    return names;
}
} // namespace

// Each load test builds a fresh view model with loader(), starts a request with load(), spins the
// event loop with QTRY_COMPARE until a callback has counted, and only then looks at the rows and
// at what the gateway received. All tests share one gateway, which init() resets between them. The
// mapping and path tests send no requests.
class tst_QNRegionData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // The callbacks hold a reference to outcome, so it has to stay alive until one of them has
    // run. Use a new outcome for each load, otherwise counts from an earlier load would satisfy
    // the wait at once.
    void load(QNAreasViewModel &vm, bool isHeader, RegionLoadOutcome &outcome)
    {
        vm.loadDatas(
            isHeader,
            [&outcome](bool more) {
                ++outcome.completes;
                outcome.more = more;
            },
            [&outcome] { ++outcome.errors; });
    }

    // Sets only the level and the parent. isRegister, isShowCountryList and showCountry keep their
    // defaults, and a test that depends on another value sets it before calling load().
    std::unique_ptr<QNAreasViewModel> loader(qint64 type, const QString &parent = QString())
    {
        auto vm = std::make_unique<QNAreasViewModel>();
        vm->setRequestVCName(QStringLiteral("0xregion"));
        vm->areaListType = type;
        vm->parentCode = parent;
        return vm;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        // QVERIFY returns on failure, so the gateway is not dereferenced below if it failed to
        // start.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Qt Test runs this before every data row, not just once per function. Without it, the
    // malformed reply set in failureKeepsRows() would leak into registerMode(), and the exact
    // request counts would include earlier rows.
    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
    }

    void recordMapsLeniently()
    {
        // The JSON types are deliberately crossed: numbers go into string fields (12 becomes "12",
        // 330100 becomes "330100") and the string "2" goes into the integer areaLevel.
        const auto area = QNModelMapper::map<QNAreaModel>(QJsonObject{
            {"id", 12}, {"areaCode", 330100}, {"parentCode", "330000"}, {"areaName", "杭州市"},
            {"areaLevel", "2"}, {"levelType", 2}, {"isLeaf", 0}, {"postCode", "310000"}, {"country", "1"}});
        QCOMPARE(area.Id, QStringLiteral("12"));
        QCOMPARE(area.areaCode, QStringLiteral("330100"));
        QCOMPARE(area.parentCode, QStringLiteral("330000"));
        QCOMPARE(area.name, QStringLiteral("杭州市")); // "areaName" stands in for a missing "name"
        QCOMPARE(area.areaLevel, qint64(2));
        QCOMPARE(area.levelType, qint64(2));
        QCOMPARE(area.isLeaf, QStringLiteral("0"));
        QCOMPARE(area.postCode, QStringLiteral("310000"));

        // When both keys are present, "name" wins and "areaName" is ignored.
        const auto both = QNModelMapper::map<QNAreaModel>(QJsonObject{{"name", "西湖区"}, {"areaName", "别名"}});
        QCOMPARE(both.name, QStringLiteral("西湖区"));
        // An array where an integer is expected gives 0 and a JSON null gives an empty name;
        // neither one stops the mapping.
        const auto broken = QNModelMapper::map<QNAreaModel>(QJsonObject{{"areaLevel", QJsonArray{1}}, {"name", QJsonValue()}});
        QCOMPARE(broken.areaLevel, qint64(0));
        QVERIFY(broken.name.isEmpty());
    }

    void pathNames_data()
    {
        // "-" leaves the level unset, while "" sets a record whose name is empty. The two differ
        // in the result, as the last row shows.
        QTest::addColumn<QStringList>("levels"); // country, province, city, district, street; "-" = not chosen
        QTest::addColumn<QString>("fullAreaName");
        QTest::addColumn<QString>("areaName");
        QTest::addColumn<QString>("last");       // name of laststModel, "-" when absent
        QTest::newRow("nothing") << QStringList{"-", "-", "-", "-", "-"} << "全部" << "全部" << "-";
        QTest::newRow("province and city") << QStringList{"-", "浙江省", "杭州市", "-", "-"} << "浙江省杭州市"
                                           << "杭州市" << "杭州市";
        QTest::newRow("whole path") << QStringList{"中国", "浙江省", "杭州市", "西湖区", "北山街道"}
                                    << "中国浙江省杭州市西湖区北山街道" << "北山街道" << "北山街道";
        // The country counts only towards the full name. Alone, it leaves areaName() at the
        // fallback "全部" and laststModel() empty.
        QTest::newRow("country alone") << QStringList{"中国", "-", "-", "-", "-"} << "中国" << "全部" << "-";
        QTest::newRow("country row without name") << QStringList{"", "-", "-", "-", "-"} << "全部" << "全部" << "-";
        QTest::newRow("null spellings count as empty") << QStringList{"(null)", "<null>", "null", "西湖区", "-"}
                                                       << "西湖区" << "西湖区" << "西湖区";
        // The name skips the unnamed district and falls back to the city, yet laststModel() still
        // returns the district, with its empty name.
        QTest::newRow("deepest chosen has no name") << QStringList{"-", "浙江省", "杭州市", "", "-"} << "浙江省杭州市"
                                                    << "杭州市" << "";
    }

    void pathNames()
    {
        QFETCH(QStringList, levels);
        QFETCH(QString, fullAreaName);
        QFETCH(QString, areaName);
        QFETCH(QString, last);
        QNSTAreaModel path;
        // The order must match the "levels" column, since index i picks both the text and the
        // member to fill.
        std::optional<QNAreaModel> *regionLevels[] = {&path.stcountryModel, &path.stprovinceModel, &path.stcityModel,
                                               &path.stdistrictModel, &path.ststreedModel};
        for (int i = 0; i < 5; ++i) {
            if (levels.at(i) != QLatin1String("-"))
                *regionLevels[i] = regionNamed(levels.at(i));
        }
        QCOMPARE(path.fullAreaName(), fullAreaName);
        QCOMPARE(path.areaName(), areaName);
        if (last == QLatin1String("-"))
            QVERIFY(!path.laststModel());
        else
            QCOMPARE(path.laststModel().value().name, last);
    }

    // Below province level, a list without a parent code sends no request, and register mode
    // extends this to provinces. Only the plain province list can load without a parent.
    void listsWithoutParent_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("isRegister");
        QTest::addColumn<int>("requests");
        QTest::newRow("city") << qint64(2) << false << 0;
        QTest::newRow("district") << qint64(3) << false << 0;
        QTest::newRow("street") << qint64(4) << false << 0;
        QTest::newRow("province in register mode") << qint64(1) << true << 0;
        QTest::newRow("province") << qint64(1) << false << 1;
    }

    void listsWithoutParent()
    {
        QFETCH(qint64, type);
        QFETCH(bool, isRegister);
        QFETCH(int, requests);
        auto vm = loader(type);
        vm->isRegister = isRegister;
        // Planted so that the empty list expected below proves the old rows were cleared, not
        // merely that nothing was added.
        vm->dataList().append(std::make_shared<QNAreaModel>(regionNamed("旧行")));
        RegionLoadOutcome outcome;
        load(*vm, true, outcome);
        // Completion is reported even when no request goes out, so a caller waiting on the
        // callback is not left hanging.
        QTRY_COMPARE(outcome.completes, 1);
        QVERIFY(!outcome.more);
        QCOMPARE(m_gateway->received().size(), requests);
        if (requests == 0) {
            QVERIFY(vm->dataList().isEmpty());
        } else {
            // An empty parent is sent as "1" for provinces. The list then holds "全部" followed by
            // the four fetched provinces.
            QCOMPARE(m_gateway->lastParam(kRegionApi).value("areaCode").toString(), QStringLiteral("1"));
            QCOMPARE(regionNames(*vm), (QStringList{"全部", "北京市", "浙江省", "广东省", "四川省"}));
        }
    }

    void walksDownTheLevels_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cities of Zhejiang") << qint64(2) << "330000" << QStringList{"杭州市", "宁波市"};
        QTest::newRow("districts of Hangzhou") << qint64(3) << "330100" << QStringList{"上城区", "西湖区", "余杭区"};
        QTest::newRow("streets of Xihu") << qint64(4) << "330106" << QStringList{"北山街道", "文新街道"};
        QTest::newRow("city named by areaName") << qint64(2) << "510000" << QStringList{"成都市"};
        // An unknown parent is not an error: the request is sent, completion fires and the list is
        // empty.
        QTest::newRow("unknown parent") << qint64(3) << "999999" << QStringList{};
    }

    void walksDownTheLevels()
    {
        QFETCH(qint64, type);
        QFETCH(QString, parent);
        QFETCH(QStringList, names);
        auto vm = loader(type, parent);
        RegionLoadOutcome outcome;
        load(*vm, true, outcome);
        QTRY_COMPARE(outcome.completes, 1);
        QVERIFY(!outcome.more);
        QCOMPARE(regionNames(*vm), names);
        const auto received = m_gateway->received();
        QCOMPARE(received.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(received.last().body).object();
        QCOMPARE(body.value("appApiName").toString(), kRegionApi);
        QCOMPARE(body.value("param").toObject().value("areaCode").toString(), parent);
        // The unknown parent has no row 0 to inspect. For the others, the record's areaLevel
        // equals the requested type, for example 2 for cities.
        if (!names.isEmpty()) {
            QCOMPARE(vm->areaAt(0)->parentCode, parent);
            QCOMPARE(vm->areaAt(0)->areaLevel, type);
        }
        // Indexes just past the end and below zero give an empty result. For the unknown parent
        // this checks areaAt(0) on an empty list.
        QVERIFY(!vm->areaAt(names.size()));
        QVERIFY(!vm->areaAt(-1));
    }

    // The first row meets all three conditions, and each later row breaks exactly one, so a
    // failure points at the condition responsible.
    void allRowOnlyOnProvinceRefresh_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("showCountry");
        QTest::addColumn<bool>("isHeader");
        QTest::addColumn<bool>("hasAll");
        QTest::newRow("province refresh") << qint64(1) << true << true << true;
        QTest::newRow("showCountry off") << qint64(1) << false << true << false;
        QTest::newRow("not a refresh") << qint64(1) << true << false << false;
        QTest::newRow("city list") << qint64(2) << true << true << false;
    }

    void allRowOnlyOnProvinceRefresh()
    {
        QFETCH(qint64, type);
        QFETCH(bool, showCountry);
        QFETCH(bool, isHeader);
        QFETCH(bool, hasAll);
        // The city list needs a parent here; without one it would finish with no rows and the
        // first-row lookup below would have nothing to read.
        auto vm = loader(type, type == 1 ? QString() : QStringLiteral("440000"));
        vm->showCountry = showCountry;
        RegionLoadOutcome outcome;
        load(*vm, isHeader, outcome);
        QTRY_COMPARE(outcome.completes, 1);
        const auto first = vm->areaAt(0).value();
        QCOMPARE(first.name == QStringLiteral("全部"), hasAll);
        if (hasAll) {
            QCOMPARE(first.Id, QStringLiteral("quanbu"));
            QCOMPARE(first.areaLevel, qint64(0));
            // One "全部" row plus four provinces.
            QCOMPARE(vm->dataList().size(), 5);
        }
    }

    void refreshReplacesRows()
    {
        auto vm = loader(2, QStringLiteral("330000"));
        RegionLoadOutcome first;
        load(*vm, true, first);
        QTRY_COMPARE(first.completes, 1);
        // The same view model is reused with another parent. If a refresh appended, the two cities
        // of 330000 would still stand before the new ones.
        vm->parentCode = QStringLiteral("440000");
        RegionLoadOutcome second;
        load(*vm, true, second);
        QTRY_COMPARE(second.completes, 1);
        QCOMPARE(regionNames(*vm), (QStringList{"广州市", "深圳市"}));
    }

    void failureKeepsRows()
    {
        auto vm = loader(3, QStringLiteral("440300"));
        RegionLoadOutcome ok;
        load(*vm, true, ok);
        QTRY_COMPARE(ok.completes, 1);
        SandboxGateway::Behaviour broken;
        broken.errcode = QStringLiteral("500");
        broken.errmsg = QStringLiteral("系统繁忙");
        m_gateway->setBehaviour(kRegionApi, broken);
        // Pointing at a different parent makes the row check meaningful: a load that went through
        // would show the districts of 330100 instead of 福田区 and 南山区.
        vm->parentCode = QStringLiteral("330100");
        RegionLoadOutcome failed;
        load(*vm, true, failed);
        QTRY_COMPARE(failed.errors, 1);
        // A failed load calls only the error callback, never both.
        QCOMPARE(failed.completes, 0);
        QCOMPARE(regionNames(*vm), (QStringList{"福田区", "南山区"}));

        // An unparsable body must end the same way as an error code: one error call and the two
        // old rows untouched.
        SandboxGateway::Behaviour garbage;
        garbage.malformedBody = true;
        m_gateway->setBehaviour(kRegionApi, garbage);
        RegionLoadOutcome malformed;
        load(*vm, true, malformed);
        QTRY_COMPARE(malformed.errors, 1);
        QCOMPARE(vm->dataList().size(), 2);
    }

    void registerMode_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<bool>("countryList");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("sendsAreaCode");
        QTest::addColumn<QString>("firstName"); // name, else countryName
        QTest::newRow("countries") << qint64(0) << true << "" << "/manage/register/queryAllCountry" << true << "中国";
        // Provinces in register mode send no areaCode at all, even though the parent is "1". The
        // empty firstName skips the row check.
        QTest::newRow("provinces") << qint64(1) << false << "1" << "/manage/register/queryAreaByParentCode" << false
                                   << "";
        QTest::newRow("cities") << qint64(2) << false << "330000" << "/manage/register/queryAreaByParentCode" << true
                                << "杭州市";
    }

    void registerMode()
    {
        QFETCH(qint64, type);
        QFETCH(bool, countryList);
        QFETCH(QString, parent);
        QFETCH(QString, route);
        QFETCH(bool, sendsAreaCode);
        QFETCH(QString, firstName);
        auto vm = loader(type, parent);
        vm->isRegister = true;
        vm->isShowCountryList = countryList;
        // Keeps the added "全部" row out, so row 0 is a fetched record.
        vm->showCountry = false;
        RegionLoadOutcome outcome;
        load(*vm, true, outcome);
        // Either ending is accepted because the route and parameters are the main concern. Rows
        // with a firstName still need a successful load, since they read row 0.
        QTRY_COMPARE(outcome.completes + outcome.errors, 1);
        QCOMPARE(m_gateway->count(route), 1);
        QCOMPARE(m_gateway->count(kRegionApi), 0);
        const QJsonObject param = m_gateway->lastParam(route);
        QCOMPARE(param.contains("areaCode"), sendsAreaCode);
        if (countryList) {
            // The country list has an empty parent, which is sent as "0", unlike the "1" used for
            // provinces outside register mode.
            QCOMPARE(param.value("areaCode").toString(), QStringLiteral("0"));
            QCOMPARE(vm->areaAt(0)->countryName, firstName);
        } else if (!firstName.isEmpty()) {
            QCOMPARE(vm->areaAt(0)->name, firstName);
        }
    }
};

QN_TEST_GUILESS_MAIN(tst_QNRegionData)
#include "tst_QNRegionData.moc"
