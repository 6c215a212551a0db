// The state of one package tab: which of the package's operations each kind of page keeps (and
// none while goods are under after-sale), the bar's button models with and without the tip, the
// merge of the package's and the order's rows, and the two rider requests against the sandbox
// gateway (their bodies, a refusal inside the answer, a tip that is no amount).

#include "ECSinglePackageEditViewModel.h"
#include "ECSinglePackageInfoViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Cancel and tip requests both go to this one API, so the tests set its answer, count its calls
// and read the last body sent under this name; operateType in the body tells the two apart (27
// cancel, 28 tip).
const QString kSpiOperateApi = QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder");

// A package offering `types` (named "op<type>"), with goods whose rightsStatus are `rights`.
ECOrderBeatchLogisticsOrderModel spiPackage(const QList<qint64> &types, const QList<qint64> &rights = {},
                                            const QString &deliveryNo = QStringLiteral("DN1"))
{
    // The operations carry no permissionCode, and the tests expect the mapped package to keep them
    // all. Types {27, 28} give operations named "op27" and "op28", and those names come back as
    // button titles.
    QJsonArray operations;
    for (qint64 type : types)
        operations.append(QJsonObject{{"operationType", type}, {"name", QStringLiteral("op%1").arg(type)}});
    QJsonArray goods;
    // One item per status, so {0, 1} is a package of two items, the second under after-sale. Empty
    // `rights` give a package without goods.
    for (qint64 status : rights)
        goods.append(QJsonObject{{"itemId", "I"}, {"rightsStatus", status}});
    return QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(
        QJsonObject{{"id", "P1"}, {"deliveryNo", deliveryNo}, {"operationList", operations}, {"itemList", goods}});
}

// Reduces operations to their types in list order, so a comparison with the result checks the
// order as well as the content.
QList<qint64> spiTypes(const QList<ECOrderOpListModel> &operations)
{
    QList<qint64> types;
    for (const ECOrderOpListModel &operation : operations)
        types << operation.operationType;
    return types;
}

// Every row starts with its underline on, so a merge that leaves the flag alone shows up as a
// wrong underline. The value is made from the key ("a" gives "a-v"), which lets a copied row be
// traced to its source after its key has changed.
QList<QNCommonCellModelPtr> spiRows(const QStringList &keys)
{
    QList<QNCommonCellModelPtr> rows;
    for (const QString &key : keys) {
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(key);
        row->value = key + QStringLiteral("-v");
        row->showUnderLine = true;
        rows << row;
    }
    return rows;
}

// Counts calls instead of holding one flag, so a request that reports both success and failure, or
// reports twice before it is read, doesn't pass for a normal one. `text` is that of the last call.
struct SpiOutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
    bool done() const { return successes + failures > 0; }
};
} // namespace

// The tests of kept operations, buttons and rows use a model on the stack and no gateway answer.
// The request tests set the gateway's answer first, then create the model through viewModelWithVC
// with this test object. Qt Test calls init() before each data row too, which is why a count of
// exactly 1 or 0 requests can be checked per row.
class tst_ECSinglePackageInfoViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started in still
    // exists.
    QNPageHarness m_harness;
    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Starts a request and spins the event loop until one of its callbacks has come. `call` gets
    // the success and the failure callback; both write to the local `outcome` by reference, so
    // they are valid only until this method returns.
    template<class Call>
    SpiOutcome run(Call call)
    {
        SpiOutcome outcome;
        call([&](const QString &text) { ++outcome.successes; outcome.text = text; },
             [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        // The QTRY macro leaves its function with a plain `return;`, which doesn't compile in a
        // method that returns a value, so it sits in a lambda of its own. On a timeout only the
        // lambda ends: the failure is recorded and the caller gets an outcome with both counts at
        // 0.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        // Needs the started harness, since the gateway belongs to it; one registration serves all
        // tests of the class.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        PZToastPresenter::clearRecentMessages();
        // Drops the permission codes that permissionCodesAreWhole() stores. Clearing them here and
        // not at the end of that test works even when it stops halfway; left behind, they could
        // filter the operations of later tests.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    }

    // ---- Kept operations

    void keptOperations_data()
    {
        // The column types must match exactly what the rows stream and what QFETCH names. That is
        // why the rows write quint64(0): a plain 0 is an int, and Qt Test aborts on a type
        // mismatch.
        QTest::addColumn<quint64>("kind");
        QTest::addColumn<QList<qint64>>("offered");
        QTest::addColumn<QList<qint64>>("rights");
        QTest::addColumn<QList<qint64>>("kept");
        QTest::addColumn<bool>("hasRightGoods");
        // Holds the types the kinds keep (5 and 21, 11, 15) mixed with 12, 27, 28 and 22, which no
        // row here expects to be kept.
        const QList<qint64> all{12, 5, 21, 11, 15, 27, 28, 22};
        // Type 12 is dropped and the rest stay in the order offered. The item with status 0
        // doesn't hold anything back.
        QTest::newRow("express keeps 5 and 21") << quint64(0) << QList<qint64>{12, 5, 21} << QList<qint64>{0}
                                                << QList<qint64>{5, 21} << false;
        QTest::newRow("express among everything") << quint64(0) << all << QList<qint64>{} << QList<qint64>{5, 21} << false;
        QTest::newRow("city keeps 11") << quint64(1) << all << QList<qint64>{0, 0} << QList<qint64>{11} << false;
        QTest::newRow("self-pickup keeps 15") << quint64(2) << all << QList<qint64>{} << QList<qint64>{15} << false;
        QTest::newRow("another kind keeps nothing") << quint64(3) << all << QList<qint64>{} << QList<qint64>{} << false;
        // One item with status 1 is enough to empty the list, even beside an item with status 0.
        QTest::newRow("express, goods under after-sale") << quint64(0) << QList<qint64>{5, 21} << QList<qint64>{0, 1}
                                                         << QList<qint64>{} << true;
        QTest::newRow("city, goods under after-sale") << quint64(1) << QList<qint64>{11} << QList<qint64>{1}
                                                      << QList<qint64>{} << true;
        // For kind 2 the same status 1 neither empties the list nor sets the flag.
        QTest::newRow("self-pickup ignores the after-sale") << quint64(2) << QList<qint64>{15} << QList<qint64>{1}
                                                            << QList<qint64>{15} << false;
        QTest::newRow("after-sale ended (status 2) is no hold") << quint64(0) << QList<qint64>{5} << QList<qint64>{2}
                                                                 << QList<qint64>{5} << false;
        QTest::newRow("nothing offered") << quint64(0) << QList<qint64>{} << QList<qint64>{} << QList<qint64>{} << false;
    }
    void keptOperations()
    {
        QFETCH(quint64, kind);
        QFETCH(QList<qint64>, offered);
        QFETCH(QList<qint64>, rights);
        QFETCH(QList<qint64>, kept);
        QFETCH(bool, hasRightGoods);
        ECSinglePackageInfoViewModel model;
        // Kind 0 is the default, so tests that don't set a kind, such as laterPackages(), run as
        // an express page.
        QCOMPARE(model.singlePackageInfoType, quint64(0));
        // Set before the package, because writing the package is what rebuilds the kept list, and
        // the kind decides what is kept.
        model.singlePackageInfoType = kind;
        model.setPackInfo(spiPackage(offered, rights));
        QCOMPARE(spiTypes(model.operationList()), kept);
        QCOMPARE(model.hasRightGoods(), hasRightGoods);
        // The package itself keeps what the server offered.
        QCOMPARE(spiTypes(model.packInfo().operationList()), offered);
    }

    // Once goods were under after-sale the flag stays, and each write rebuilds the kept list.
    void laterPackages()
    {
        ECSinglePackageInfoViewModel model;
        model.setPackInfo(spiPackage({5, 21}, {1}));
        QVERIFY(model.hasRightGoods());
        // The list is full again while the flag is still true, so the flag can't be read as the
        // state of the current package.
        model.setPackInfo(spiPackage({5, 21}, {0}));
        QVERIFY(model.hasRightGoods());
        QCOMPARE(spiTypes(model.operationList()), (QList<qint64>{5, 21}));
        // Empty because kind 0 doesn't keep type 12, not because of after-sale. It also shows that
        // 5 and 21 from the previous package don't linger.
        model.setPackInfo(spiPackage({12}));
        QVERIFY(model.operationList().isEmpty());
    }

    // The package's operations the user has no right to never reach the tab: codes are whole.
    void permissionCodesAreWhole()
    {
        // Two codes are stored, separated by ";". The codes of operations 5 and 15 are both parts
        // of stored ones: "zoDud#work.order#all" begins the first, "work.ztorder" ends the second.
        // A substring search would let both through; compared whole, only the code of 21 matches.
        QNUserDefaults::setEncryptStr(QStringLiteral("zoDud#work.order#allDelivery;zoDud#work.ztorder"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        const QJsonArray operations{
            QJsonObject{{"operationType", 5}, {"name", "修改物流"}, {"permissionCode", "zoDud#work.order#all"}},
            QJsonObject{{"operationType", 21}, {"name", "取消物流"}, {"permissionCode", "zoDud#work.order#allDelivery"}},
            QJsonObject{{"operationType", 15}, {"name", "核销"}, {"permissionCode", "work.ztorder"}}};
        ECSinglePackageInfoViewModel model;
        model.setPackInfo(QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(QJsonObject{{"operationList", operations}}));
        QCOMPARE(spiTypes(model.operationList()), (QList<qint64>{21}));
        // Kind 0 would drop 15 from the kept list anyway, so the check above says nothing about
        // it. The buttons come from all of the package's operations, so a single button shows that
        // 15 was filtered out by its code.
        QCOMPARE(model.loadOpBtnsModel().size(), 1);
    }

    // ---- Buttons

    void buttons_data()
    {
        QTest::addColumn<QList<qint64>>("offered");
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QStringList>("titles");
        // The expected generalButtonType: 1 for the last button shown, 0 for those before it. A
        // lone button is the last one and gets 1.
        QTest::addColumn<QList<qint64>>("looks");
        QTest::addColumn<QList<qint64>>("standsFor");
        // Every row runs as kind 1, whatever its name says, and 12 still gets a button: the page's
        // kind doesn't narrow the buttons.
        QTest::newRow("express 12, 5, 21") << QList<qint64>{12, 5, 21} << false << QStringList{"op12", "op5", "op21"}
                                           << QList<qint64>{0, 0, 1} << QList<qint64>{12, 5, 21};
        QTest::newRow("one operation") << QList<qint64>{11} << false << QStringList{"op11"} << QList<qint64>{1}
                                       << QList<qint64>{11};
        QTest::newRow("city 27, 28: tip first") << QList<qint64>{27, 28} << true << QStringList{"op28", "op27"}
                                                << QList<qint64>{0, 1} << QList<qint64>{28, 27};
        // With a tip (28) on offer the whole order is reversed. Moving only the tip to the front
        // would give 28, 11, 27 instead of 28, 27, 11.
        QTest::newRow("city 11, 27, 28 reversed") << QList<qint64>{11, 27, 28} << true
                                                  << QStringList{"op28", "op27", "op11"} << QList<qint64>{0, 0, 1}
                                                  << QList<qint64>{28, 27, 11};
        QTest::newRow("tip alone") << QList<qint64>{28} << true << QStringList{"op28"} << QList<qint64>{1}
                                   << QList<qint64>{28};
        QTest::newRow("none") << QList<qint64>{} << false << QStringList{} << QList<qint64>{} << QList<qint64>{};
    }
    void buttons()
    {
        QFETCH(QList<qint64>, offered);
        QFETCH(bool, tips);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, looks);
        QFETCH(QList<qint64>, standsFor);
        ECSinglePackageInfoViewModel model;
        // Kind 1 keeps only 11 in operationList(), so buttons for 27 and 28 show that they aren't
        // built from the kept list.
        model.singlePackageInfoType = 1;
        model.setPackInfo(spiPackage(offered));
        QCOMPARE(model.isHasAddTips(), tips);
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QStringList shownTitles;
        QList<qint64> shownLooks;
        QList<qint64> operations;
        for (const QNGeneralButtonsModel &button : buttons) {
            shownTitles << button.title;
            shownLooks << button.generalButtonType;
            // The way a tap takes: the button gives its position, and the position gives the
            // operation. Positions follow the order shown, so for {27, 28} the first button must
            // lead to 28, although the package lists 27 first.
            const std::optional<ECOrderOpListModel> operation =
                model.operationOfButton(ECSinglePackageInfoViewModel::positionOfButton(button));
            // Stops the test before the empty optional would be dereferenced on the next line.
            QVERIFY(operation);
            operations << operation->operationType;
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownLooks, looks);
        QCOMPARE(operations, standsFor);
        // One past the last button finds nothing; with no buttons at all, that is position 0.
        QVERIFY(!model.operationOfButton(buttons.size()));
        // -1 is what positionOfButton() gives for a button the model didn't make, so such a button
        // ends in no operation.
        QVERIFY(!model.operationOfButton(-1));
    }

    // Two buttons that look alike still stand for their own operations.
    void alikeButtonsKeepTheirOperations()
    {
        const QJsonArray operations{QJsonObject{{"operationType", 5}, {"name", "处理"}},
                                    QJsonObject{{"operationType", 21}, {"name", "处理"}}};
        ECSinglePackageInfoViewModel model;
        model.setPackInfo(QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(QJsonObject{{"operationList", operations}}));
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QCOMPARE(buttons.size(), 2);
        // The titles are equal, so a lookup by title would find operation 5 for both buttons. The
        // position tells them apart.
        QCOMPARE(model.operationOfButton(ECSinglePackageInfoViewModel::positionOfButton(buttons.at(1)))->operationType, 21);
        QCOMPARE(ECSinglePackageInfoViewModel::positionOfButton(QNGeneralButtonsModel()), qsizetype(-1));
    }

    // The edit tab's buttons come from all of the package's operations, in order.
    void editTabButtons()
    {
        ECSinglePackageEditViewModel model;
        model.setPackInfo(spiPackage({12, 22}));
        // The kept list has only 22, while the buttons below include 12 as well, so the two lists
        // differ in length and in index.
        QCOMPARE(spiTypes(model.operationList()), (QList<qint64>{22}));
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0).title, QStringLiteral("op12"));
        QCOMPARE(buttons.at(0).generalButtonType, 0);
        QCOMPARE(buttons.at(1).title, QStringLiteral("op22"));
        QCOMPARE(buttons.at(1).generalButtonType, 1);
        // Position 1 counts the buttons. In the kept list 22 is at index 0, so using this position
        // there would run past its end.
        QCOMPARE(model.operationOfButton(1)->operationType, 22);
        QVERIFY(!model.operationOfButton(2));
    }

    // ---- Row merge

    void mergeRows_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("package");
        QTest::addColumn<QStringList>("keys");
        // An underline separates the two groups: it sits on the last package row, and only when
        // order rows follow.
        QTest::addColumn<QList<bool>>("underlines");
        // Extra height goes to the first and the last row of the merged list, 0 to those between.
        // With two rows, both get 10.
        QTest::addColumn<QList<double>>("moreHeights");
        QTest::newRow("both") << QStringList{"收货人", "地址"} << QStringList{"快递公司", "运单号"}
                              << QStringList{"快递公司", "运单号", "收货人：", "地址："}
                              << QList<bool>{false, true, false, false} << QList<double>{10, 0, 0, 10};
        QTest::newRow("order rows only") << QStringList{"收货人", "地址"} << QStringList{}
                                         << QStringList{"收货人：", "地址："} << QList<bool>{false, false}
                                         << QList<double>{10, 10};
        QTest::newRow("package rows only") << QStringList{} << QStringList{"运单号", "状态"}
                                           << QStringList{"运单号", "状态"} << QList<bool>{false, false}
                                           << QList<double>{10, 10};
        // A single row is first and last at once and still gets 10, not 20.
        QTest::newRow("one row") << QStringList{"收货人"} << QStringList{} << QStringList{"收货人："}
                                 << QList<bool>{false} << QList<double>{10};
        QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << QList<bool>{} << QList<double>{};
    }
    void mergeRows()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, package);
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, underlines);
        QFETCH(QList<double>, moreHeights);
        const QList<QNCommonCellModelPtr> orderRows = spiRows(order);
        const QList<QNCommonCellModelPtr> packageRows = spiRows(package);
        ECSinglePackageInfoViewModel model;
        // The order rows are passed first, yet the package rows come first in the result. Swapping
        // the arguments would compile, as both have the same type.
        model.mergeReceiveKeyValue(orderRows, packageRows);
        QStringList shownKeys;
        QList<bool> shownLines;
        QList<double> shownMore;
        for (const QNCommonCellModelPtr &row : model.keyValues) {
            shownKeys << row->key();
            shownLines << row->showUnderLine;
            shownMore << row->moreHeight;
        }
        QCOMPARE(shownKeys, keys);
        QCOMPARE(shownLines, underlines);
        QCOMPARE(shownMore, moreHeights);
        // The caller's order rows keep their keys; the package rows are the caller's own objects.
        for (qsizetype i = 0; i < orderRows.size(); ++i) {
            // The colon is added to a copy. If it were written to the caller's row, merging the
            // same rows again would meet a key that already ends in "：".
            QCOMPARE(orderRows.at(i)->key(), order.at(i));
            // Order row i stands after all the package rows: with two of them, order row 0 is at
            // index 2. The value shows that the copy was made from the right row.
            QCOMPARE(model.keyValues.at(package.size() + i)->value, order.at(i) + QStringLiteral("-v"));
            QVERIFY(model.keyValues.at(package.size() + i) != orderRows.at(i));
        }
        // Because these are the same objects, the underlines and heights the merge sets on package
        // rows are visible to the caller too.
        for (qsizetype i = 0; i < packageRows.size(); ++i)
            QVERIFY(model.keyValues.at(i) == packageRows.at(i));
    }

    // A second merge rebuilds the list whole.
    void mergeAgainReplaces()
    {
        ECSinglePackageInfoViewModel model;
        model.mergeReceiveKeyValue(spiRows({"a", "b"}), spiRows({"c"}));
        // Two order rows and one package row. After the empty merge below, the list must hold 0
        // rows, not these 3.
        QCOMPARE(model.keyValues.size(), 3);
        model.mergeReceiveKeyValue({}, {});
        QVERIFY(model.keyValues.isEmpty());
    }

    // ---- Rider requests

    void riderRequests_data()
    {
        QTest::addColumn<bool>("tip");
        QTest::addColumn<qint64>("operateType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("answer");
        // Which callback is expected: true for success, false for failure. `text` is what that
        // callback must receive.
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("text");
        const QByteArray ok = R"({"errcode":"0","errmsg":"ok","data":{"success":true}})";
        QTest::newRow("cancel") << false << qint64(27) << QString() << ok << true << QStringLiteral("操作成功");
        // An answer with errcode "0" and no data counts as done; in the rows below it takes an
        // explicit success of false to turn such an answer into a refusal.
        QTest::newRow("cancel, answer without data") << false << qint64(27) << QString()
                                                      << QByteArray(R"({"errcode":"0","errmsg":"ok"})") << true
                                                      << QStringLiteral("操作成功");
        // The request itself went through (errcode "0"), and the refusal is inside data. Checking
        // errcode alone would report success here.
        QTest::newRow("cancel refused inside the answer")
            << false << qint64(27) << QString()
            << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false,"failReason":"骑手已取货"}})") << false
            << QStringLiteral("骑手已取货");
        // Without a failReason the failure callback still gets a text, the general "操作失败".
        QTest::newRow("cancel refused without a reason")
            << false << qint64(27) << QString() << QByteArray(R"({"errcode":"0","errmsg":"ok","data":{"success":false}})")
            << false << QStringLiteral("操作失败");
        // Here the request as a whole is refused, so the text comes from errmsg and there is no
        // data to look at.
        QTest::newRow("cancel, request failed") << false << qint64(27) << QString()
                                                << QByteArray(R"({"errcode":"30020","errmsg":"配送单不存在"})") << false
                                                << QStringLiteral("配送单不存在");
        QTest::newRow("tip 5") << true << qint64(28) << QStringLiteral("5") << ok << true << QStringLiteral("操作成功");
        // The trailing zero matters: the body must carry "2.50" as typed, which a trip through a
        // number would turn into 2.5.
        QTest::newRow("tip 2.50") << true << qint64(28) << QStringLiteral("2.50") << ok << true << QStringLiteral("操作成功");
        // 3 is a well-formed amount, so it passes the model's own check and is sent; the refusal
        // comes from the gateway.
        QTest::newRow("tip refused") << true << qint64(28) << QStringLiteral("3")
                                     << QByteArray(R"({"errcode":"30021","errmsg":"小费超出范围"})") << false
                                     << QStringLiteral("小费超出范围");
    }
    void riderRequests()
    {
        QFETCH(bool, tip);
        QFETCH(qint64, operateType);
        QFETCH(QString, typed);
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        QFETCH(QString, text);
        gateway()->setFixture(kSpiOperateApi, QJsonDocument::fromJson(answer).object());
        auto model = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
        model->singlePackageInfoType = 1;
        // A delivery number other than the helper's default "DN1", so the check of the body shows
        // that the number comes from this package.
        model->setPackInfo(spiPackage({27, 28}, {}, QStringLiteral("CD2044001")));
        model->operateType = operateType;
        model->tipsStr = typed;
        // The two callbacks are lambdas of different types, so the parameters have to be `auto`.
        const SpiOutcome outcome = run([&](auto success, auto failure) {
            if (tip)
                model->merchantAddTipsSuccessBlock(success, failure);
            else
                model->merchantCancelSuccessBlock(success, failure);
        });
        // Both counts are compared, so a request that calls the right callback and then the other
        // one as well fails.
        QCOMPARE(outcome.successes, done ? 1 : 0);
        QCOMPARE(outcome.failures, done ? 0 : 1);
        QCOMPARE(outcome.text, text);
        QCOMPARE(gateway()->count(kSpiOperateApi), 1);
        const QJsonObject sent = gateway()->lastParam(kSpiOperateApi);
        QCOMPARE(sent.value("deliveryOrderNo").toString(), QStringLiteral("CD2044001"));
        QCOMPARE(sent.value("operateType").toInteger(), operateType);
        if (tip) {
            // The tip goes as the text typed, not as a number.
            QVERIFY(sent.value("tipFee").isString());
            QCOMPARE(sent.value("tipFee").toString(), typed);
        } else {
            // A cancel leaves the key out altogether; sending it with an empty text would fail
            // here.
            QVERIFY(!sent.contains("tipFee"));
        }
    }

    // A tip that is no positive amount of at most two decimals, and a package without a delivery
    // order, send nothing.
    void nothingSent_data()
    {
        QTest::addColumn<bool>("tip");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("deliveryNo");
        QTest::addColumn<QString>("text");
        const QString badTip = QStringLiteral("请输入正确的小费金额");
        // The tip rows all have a delivery number, so only the tip can be the reason for the
        // failure.
        QTest::newRow("empty tip") << true << QString() << QStringLiteral("DN") << badTip;
        QTest::newRow("zero") << true << QStringLiteral("0") << QStringLiteral("DN") << badTip;
        // Has the right form with two decimals but isn't above zero, so checking the form alone
        // isn't enough.
        QTest::newRow("zero with decimals") << true << QStringLiteral("0.00") << QStringLiteral("DN") << badTip;
        QTest::newRow("negative") << true << QStringLiteral("-1") << QStringLiteral("DN") << badTip;
        // Positive, but with three decimals. It must be refused, not rounded to an amount the user
        // didn't type.
        QTest::newRow("three decimals") << true << QStringLiteral("1.005") << QStringLiteral("DN") << badTip;
        // A parser that reads leading digits and stops would take this for 5; the whole text has
        // to be an amount.
        QTest::newRow("not a number") << true << QStringLiteral("5元") << QStringLiteral("DN") << badTip;
        QTest::newRow("cancel without delivery order") << false << QString() << QString()
                                                       << QStringLiteral("未找到配送单，请刷新后重试");
    }
    void nothingSent()
    {
        QFETCH(bool, tip);
        QFETCH(QString, typed);
        QFETCH(QString, deliveryNo);
        QFETCH(QString, text);
        // This answer would count as success, so if a request did go out, the success callback
        // would come and the failure count below would be 0.
        gateway()->setFixture(kSpiOperateApi, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}});
        auto model = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
        model->setPackInfo(spiPackage({27, 28}, {}, deliveryNo));
        model->operateType = tip ? 28 : 27;
        model->tipsStr = typed;
        const SpiOutcome outcome = run([&](auto success, auto failure) {
            if (tip)
                model->merchantAddTipsSuccessBlock(success, failure);
            else
                model->merchantCancelSuccessBlock(success, failure);
        });
        // The refusal still arrives through the failure callback, so a page can show it just like
        // one from the gateway.
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.text, text);
        QCOMPARE(gateway()->count(kSpiOperateApi), 0);
    }

    void params()
    {
        ECSinglePackageInfoViewModel model;
        model.operateType = 27;
        // Without a package the map has no deliveryOrderNo key at all, not one with an empty
        // value.
        QCOMPARE(model.getParams(), (QVariantMap{{"operateType", qint64(27)}}));
        model.setPackInfo(spiPackage({27}, {}, QStringLiteral("CD9")));
        // Once a package is set, its deliveryNo goes out under the name deliveryOrderNo, beside
        // the unchanged operateType.
        QCOMPARE(model.getParams(), (QVariantMap{{"deliveryOrderNo", "CD9"}, {"operateType", qint64(27)}}));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header; without it the class's meta-object code would be missing when linking.
QN_TEST_MAIN(tst_ECSinglePackageInfoViewModel)
#include "tst_ECSinglePackageInfoViewModel.moc"
