// The identity records and their service against the sandbox gateway: lenient reading of a
// record, the form check before a save and the body a save sends, the answers a save may get,
// paging by the server's position token, the choice of the default or preselected record, and
// ID numbers and card photos kept out of the log.

#include "QNTestMain.h"
#include "QNChooseIdentityInfoViewModel.h"
#include "QNLog.h"
#include "QNNetworkGlobal.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway files fixtures, request counts and last parameters under these exact strings. A name
// that differs from the one the view model sends would still let a check for zero requests pass,
// so keep both in step with the service.
const QString kIdListApi = QStringLiteral("OSUserInfo.idCard.queryIdCardListForB");
const QString kIdSaveApi = QStringLiteral("OSUserInfo.idCard.saveIdCardForB");

// Counts the calls instead of setting a flag, so a finish block that has run twice by the time a
// test looks gives 2 and fails the comparison with 1.
struct IdOutcome
{
    int calls = 0;
    bool success = false;
    QString message;
};

// The returned block holds a reference to outcome, so outcome must live until the block has run.
// The tests keep it as a local and wait for calls to reach 1 before they read it.
QNChooseIdentityInfoViewModel::SaveFinishBlock idRecord(IdOutcome &outcome)
{
    return [&outcome](bool success, const QString &message) {
        ++outcome.calls;
        outcome.success = success;
        outcome.message = message;
    };
}

// Running totals over all loads that share the struct. An error leaves more as the last completed
// load set it, so read more only after a completion.
struct IdLoad
{
    int completes = 0;
    int errors = 0;
    bool more = false;
};

// Builds a successful list answer. Leaving pageResp out drops the pageRespDTO key altogether,
// which is a different case from passing a null nextScrollIndex: without the key the view model
// keeps its earlier token and reports more rows, while a null token ends the list.
QJsonObject idListAnswer(const QJsonArray &list, const QJsonObject &pageResp = {})
{
    QJsonObject data{{"list", list}};
    if (!pageResp.isEmpty())
        data.insert("pageRespDTO", pageResp);
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// A row whose number is derived from its id, so rows stay distinct: id "2" gives the number
// "330106199001012". isDefault is the text "0" or "1", as in the record.
QJsonObject idRow(const QString &id, const QString &isDefault)
{
    return {{"idCardId", id}, {"idCardName", "用户" + id}, {"idCardNumber", "33010619900101" + id}, {"isDefault", isDefault}};
}
} // namespace

class tst_QNChooseIdentityInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One gateway serves the whole class. What a test sets on it or sends to it stays there until
    // init() clears it.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Filled by the log sink and emptied in init(), so the checks on the log see the lines of the
    // running test or data row.
    QStringList m_log;

    // A new view model for each caller, so no token, selection or half-filled record passes from
    // one test to the next. For customer 700123 the gateway's own list has two pages: 5001 and
    // 5002, then 5003.
    std::unique_ptr<QNChooseIdentityInfoViewModel> viewModel()
    {
        auto vm = std::make_unique<QNChooseIdentityInfoViewModel>();
        vm->setRequestVCName(QStringLiteral("0xidentity"));
        vm->customerWid = QStringLiteral("700123");
        return vm;
    }

    // Runs one load and waits for it to end through either callback, so a caller must look at
    // completes and errors to learn which one it was. A time-out is recorded as a failure but
    // returns from this helper alone; the calling test goes on.
    void load(QNChooseIdentityInfoViewModel &vm, bool refresh, IdLoad &outcome)
    {
        // The totals grow over several loads, so the wait is for one more than before: after a
        // first completion before is 1 and the second load is over at 2.
        const int before = outcome.completes + outcome.errors;
        vm.loadDatas(
            refresh,
            [&outcome](bool more) {
                ++outcome.completes;
                outcome.more = more;
            },
            [&outcome] { ++outcome.errors; });
        QTRY_COMPARE(outcome.completes + outcome.errors, before + 1);
    }

    // Takes the count from dataList() but each row from identityAt(), in list order, so a
    // comparison with the result checks the order and that the two accessors agree.
    static QStringList ids(const QNChooseIdentityInfoViewModel &vm)
    {
        QStringList out;
        for (qsizetype i = 0; i < vm.dataList().size(); ++i)
            out << vm.identityAt(i)->idCardId;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        // The next line dereferences the gateway, so a failed start has to end here.
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // The sink is process-wide and captures this object, so cleanupTestCase() has to take it
        // out before the object goes.
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    // The store and the log sink outlive this class, so both are put back: the sink's lambda would
    // otherwise write to a member of a destroyed object.
    void cleanupTestCase()
    {
        QNNetworkGlobal::sharedInstance().setPid("", "", "", "", "");
        QNLogging::setSink({});
        m_gateway->stop();
    }

    void init()
    {
        // A chosen store: the product context then travels in the identity block.
        QNNetworkGlobal::sharedInstance().setPid("11", "100", "", "", "");
        // Qt Test runs init() before each data row as well as each plain test, so a fixture set
        // for one row is gone for the next. Clearing the received requests starts count() at 0,
        // which the exact counts below rely on.
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        m_log.clear();
    }

    void recordReadsLeniently()
    {
        const auto records = QNChooseIdentityInfoModel::listFromJson(QJsonArray{
            QJsonObject{{"idCardId", 5002}, {"isDefault", true}, {"authenticated", " +01"}, {"idCardName", "李四"}},
            QJsonObject{{"idCardId", QJsonValue()}, {"isDefault", "0"}, {"authenticated", "yes"}, {"other", "x"}},
            QJsonObject{{"isDefault", "-0"}, {"authenticated", "false"}},
            QJsonValue("not an object")});
        // Four entries give three records: the plain string is dropped and does not become a blank
        // record.
        QCOMPARE(records.size(), 3);
        // An id sent as a JSON number and a flag sent as a JSON boolean are both stored as text,
        // 5002 as "5002" and true as "1".
        QCOMPARE(records[0].idCardId, QStringLiteral("5002"));
        QCOMPARE(records[0].isDefault, QStringLiteral("1"));
        QVERIFY(records[0].isDefaultIdentity());
        // The flags accept more than "1". Here " +01" and "yes" read as true, while "0", "-0" and
        // "false" read as false, so comparing the text with "1" would give other results than
        // these methods.
        QVERIFY(records[0].isAuthenticated());
        // A JSON null in the first case and an absent key further down both leave a null string,
        // which isNull() tells apart from an empty one.
        QVERIFY(records[1].idCardId.isNull());
        QVERIFY(!records[1].isDefaultIdentity());
        QVERIFY(records[1].isAuthenticated());
        QVERIFY(!records[2].isDefaultIdentity());
        QVERIFY(!records[2].isAuthenticated());
        QVERIFY(records[2].idCardNumber.isNull());
    }

    // The view model makes the record when it is first asked for and hands out the same one until
    // it is set to null. The next request then makes another with isDefault "0" and the other
    // fields null.
    void newRecordStartsFresh()
    {
        auto vm = viewModel();
        const auto first = vm->addIdentityInfoMode();
        QCOMPARE(first->isDefault, QStringLiteral("0"));
        QVERIFY(first->idCardName.isNull() && first->idCardFrontUrl.isNull() && first->authenticated.isNull());
        QCOMPARE(vm->addIdentityInfoMode(), first);
        // Changing the first record makes the last comparison count: if the second record shared
        // its state, isDefault would read "1" there and not "0".
        first->isDefault = QStringLiteral("1");
        vm->setAddIdentityInfoMode(nullptr);
        QVERIFY(vm->addIdentityInfoMode() != first);
        QCOMPARE(vm->addIdentityInfoMode()->isDefault, QStringLiteral("0"));
    }

    // The rows fix the order of the checks as well as their texts: name, then number, then front
    // picture, then back picture. The first failing check supplies the message, so a form with
    // neither name nor number complains about the name.
    void formCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("needPicture");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("message"); // empty: passes and is sent
        const QString number = QStringLiteral("330106199001011234");
        const QString url = QStringLiteral("https://img.example.invalid/a.png");
        QTest::newRow("no name") << "" << number << false << "" << "" << "请输入收件人姓名";
        QTest::newRow("no name before no number") << "" << "" << true << "" << "" << "请输入收件人姓名";
        // The limit counts characters: 21 fail and the 20 of the next row pass. The character used
        // takes three bytes in UTF-8, so a check by bytes would see 60 and wrongly refuse the 20
        // as well.
        QTest::newRow("21 characters") << QString(21, u'李') << number << false << "" << "" << "姓名不能超过二十个字符!";
        QTest::newRow("20 characters") << QString(20, u'李') << number << false << "" << "" << "";
        // The name is not trimmed before the check: three blanks are not empty, so the record is
        // sent.
        QTest::newRow("blanks only") << "   " << number << false << "" << "" << "";
        QTest::newRow("no number") << "张三" << "" << false << "" << "" << "请输入身份证号";
        // Only an empty number is refused on the client; its length and form are left to the
        // answer of the save, so "12" goes out.
        QTest::newRow("short number passes") << "张三" << "12" << false << "" << "" << "";
        QTest::newRow("pictures: neither") << "张三" << number << true << "" << "" << "请上传身份证人像面";
        QTest::newRow("pictures: front only") << "张三" << number << true << url << "" << "请上传身份证国徽面";
        // Gives the same message as having neither picture, since the front is looked at first.
        QTest::newRow("pictures: back only") << "张三" << number << true << "" << url << "请上传身份证人像面";
        QTest::newRow("pictures: both") << "张三" << number << true << url << url << "";
    }

    void formCheck()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, needPicture);
        QFETCH(QString, front);
        QFETCH(QString, back);
        QFETCH(QString, message);
        auto vm = viewModel();
        vm->needPicture = needPicture;
        // The save takes its data from this same record, so filling it here stands for typing into
        // the form.
        const auto record = vm->addIdentityInfoMode();
        record->idCardName = name;
        record->idCardNumber = number;
        record->idCardFrontUrl = front;
        record->idCardBackUrl = back;
        IdOutcome outcome;
        vm->saveIdCardFinish(idRecord(outcome));
        // A passing form answers after a round trip to the gateway, so the result has to be
        // awaited. The same wait serves a refused form.
        QTRY_COMPARE(outcome.calls, 1);
        if (message.isEmpty()) {
            QVERIFY(outcome.success);
            QCOMPARE(outcome.message, QStringLiteral("新增身份信息成功"));
            QCOMPARE(m_gateway->count(kIdSaveApi), 1);
        } else {
            QVERIFY(!outcome.success);
            QCOMPARE(outcome.message, message);
            // Gives a request sent by mistake time to arrive. Without the pause the count could be
            // read as 0 simply because nothing had reached the gateway yet.
            QTest::qWait(20);
            QCOMPARE(m_gateway->count(kIdSaveApi), 0);
        }
    }

    void saveSendsTheRecord()
    {
        auto vm = viewModel();
        // A value other than 0, because toInt() also returns 0 for a missing key and could then
        // not show that the setting was sent.
        vm->needAuthenticate = 2;
        vm->productId = QStringLiteral("p-1");
        vm->productVersionId = QString(QLatin1String("")); // empty: left out of basicInfo
        const auto record = vm->addIdentityInfoMode();
        record->idCardName = QStringLiteral("张三");
        record->idCardNumber = QStringLiteral("33010619900101123X");
        IdOutcome outcome;
        vm->saveIdCardFinish(idRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("新增身份信息成功"));
        // The id comes from the gateway's answer and is written back into the record that was
        // sent, so after a successful save the caller can use that record as the saved identity.
        QCOMPARE(record->idCardId, QStringLiteral("5009"));
        QCOMPARE(record->authenticated, QStringLiteral("1"));

        const QJsonObject param = m_gateway->lastParam(kIdSaveApi);
        QCOMPARE(param.value("idCardName").toString(), QStringLiteral("张三"));
        QCOMPARE(param.value("idCardNumber").toString(), QStringLiteral("33010619900101123X"));
        // The photo addresses were not set on the record, yet they go out as empty strings.
        // isString() is what shows this, because toString() gives an empty string for a null or a
        // missing key too.
        QVERIFY(param.value("idCardFrontUrl").isString());
        QCOMPARE(param.value("idCardFrontUrl").toString(), QString());
        QVERIFY(param.value("idCardBackUrl").isString());
        QCOMPARE(param.value("idCardBackUrl").toString(), QString());
        // saveIdCardFinish() supplies this "1" by itself; the test did not set it on the record.
        QCOMPARE(param.value("authenticated").toString(), QStringLiteral("1"));
        QCOMPARE(param.value("customerWid").toString(), QStringLiteral("700123"));
        QCOMPARE(param.value("isDefault").toString(), QStringLiteral("0"));
        QVERIFY(param.value("needAuthenticate").isDouble());
        QCOMPARE(param.value("needAuthenticate").toInt(), 2);
        // toBool() gives false for a missing key as well, so the type check is what proves that
        // the flag was sent.
        QVERIFY(param.value("needPicture").isBool());
        QCOMPARE(param.value("needPicture").toBool(), false);
        const QJsonObject basic = param.value("basicInfo").toObject();
        QCOMPARE(basic.value("productId").toString(), QStringLiteral("p-1"));
        // productInstanceId was not set and productVersionId was set to an empty string. Both are
        // left out as keys, unlike the photo addresses, which are sent empty.
        QVERIFY(!basic.contains("productInstanceId"));
        QVERIFY(!basic.contains("productVersionId"));

        // Neither the number nor a photo's address reaches the log in the clear.
        const QString log = m_log.join('\n');
        // An empty log would let the next check pass without showing anything.
        QVERIFY(!log.isEmpty());
        QVERIFY(!log.contains(QStringLiteral("33010619900101123X")));
    }

    void photosAndNumbersStayOutOfTheLog_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("valid mainland number") << "330106199001011234";
        // Has letters and brackets, so masking that looked for an eighteen-digit pattern would let
        // it through. The field has to be hidden whatever its value looks like.
        QTest::newRow("mistyped number") << "A1234567(8)";
    }

    void photosAndNumbersStayOutOfTheLog()
    {
        QFETCH(QString, number);
        auto vm = viewModel();
        vm->needPicture = true;
        const auto record = vm->addIdentityInfoMode();
        record->idCardName = QStringLiteral("张三");
        record->idCardNumber = number;
        record->idCardFrontUrl = QStringLiteral("https://img.example.invalid/secret-front-7781.png");
        record->idCardBackUrl = QStringLiteral("https://img.example.invalid/secret-back-7782.png");
        IdOutcome outcome;
        vm->saveIdCardFinish(idRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.success);
        // The hiding must stay in the log: the request body still carries the real address.
        QCOMPARE(m_gateway->lastParam(kIdSaveApi).value("idCardFrontUrl").toString(), record->idCardFrontUrl);
        const QString log = m_log.join('\n');
        // Finding the field's name shows that the request was logged at all, which gives the three
        // absences below their meaning.
        QVERIFY(log.contains(QStringLiteral("idCardNumber")));
        QVERIFY(!log.contains(number));
        QVERIFY(!log.contains(QStringLiteral("secret-front-7781")));
        QVERIFY(!log.contains(QStringLiteral("secret-back-7782")));
    }

    // Each of these answers is a failed save, though three of them carry errcode "0". The message
    // comes from authenticateFailMsg when data is an object, and from errmsg when data is
    // something else or the server refuses.
    void saveAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("check failed") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                      {"data", QJsonObject{{"authenticateFailMsg", "姓名与身份证号不一致"}}}}
                                      << "姓名与身份证号不一致";
        // An object with no id and no fail message gives an empty message; the errmsg "success" is
        // not passed on as the reason for a failure.
        QTest::newRow("empty data") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
                                    << "";
        QTest::newRow("data not an object") << QJsonObject{{"errcode", "0"}, {"errmsg", "已提交"}, {"data", "5009"}}
                                            << "已提交";
        QTest::newRow("server refuses") << QJsonObject{{"errcode", "32001"}, {"errmsg", "身份信息数量已达上限"}}
                                        << "身份信息数量已达上限";
    }

    void saveAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        m_gateway->setFixture(kIdSaveApi, answer);
        auto vm = viewModel();
        const auto record = vm->addIdentityInfoMode();
        record->idCardName = QStringLiteral("张三");
        record->idCardNumber = QStringLiteral("330106199001011234");
        IdOutcome outcome;
        // Calls the save with an explicit value, so the request carries "0" where
        // saveIdCardFinish() sends "1".
        vm->saveIdCardForBWithAuthenticated(QStringLiteral("0"), idRecord(outcome));
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, message);
        // A failed save must leave the record without an id, or it would look like one the server
        // had stored.
        QVERIFY(record->idCardId.isNull());
        QCOMPARE(m_gateway->lastParam(kIdSaveApi).value("authenticated").toString(), QStringLiteral("0"));
    }

    void pagesFollowTheToken()
    {
        auto vm = viewModel();
        vm->productInstanceId = QStringLiteral("pi-9");
        IdLoad outcome;
        // The first argument of load() asks for a refresh, which replaces the rows; with false the
        // next page is added behind them.
        load(*vm, true, outcome);
        QCOMPARE(outcome.completes, 1);
        QVERIFY(outcome.more);
        QCOMPARE(ids(*vm), (QStringList{"5001", "5002"}));
        QCOMPARE(vm->selectedMode, vm->identityAt(0)); // the default one
        QCOMPARE(vm->identityAt(0)->idCardNumber, QStringLiteral("330106199001011234"));
        QJsonObject param = m_gateway->lastParam(kIdListApi);
        // Comparing the whole object shows that scrollIndex is absent from a first request and not
        // sent as null or empty.
        QCOMPARE(param.value("scrollPage").toObject(), (QJsonObject{{"pageSize", 10}}));
        QCOMPARE(param.value("customerWid").toString(), QStringLiteral("700123"));
        QCOMPARE(param.value("basicInfo").toObject().value("productInstanceId").toString(), QStringLiteral("pi-9"));

        load(*vm, false, outcome);
        QCOMPARE(outcome.completes, 2);
        QVERIFY(!outcome.more);
        param = m_gateway->lastParam(kIdListApi);
        // The token from the first answer goes back unchanged, and the page size stays the same.
        QCOMPARE(param.value("scrollPage").toObject(), (QJsonObject{{"scrollIndex", "idc-p2"}, {"pageSize", 10}}));
        QCOMPARE(ids(*vm), (QStringList{"5001", "5002", "5003"}));
        QVERIFY(vm->identityAt(2)->isAuthenticated());

        // A refresh starts over without the token and keeps no rows of before.
        load(*vm, true, outcome);
        QCOMPARE(m_gateway->lastParam(kIdListApi).value("scrollPage").toObject(), (QJsonObject{{"pageSize", 10}}));
        QCOMPARE(ids(*vm), (QStringList{"5001", "5002"}));
    }

    // 5003 is on the second page, so the default record 5001 is chosen after the first load and
    // the choice moves once the preselected row arrives.
    void preselectionAcrossPages()
    {
        auto vm = viewModel();
        vm->idCardId = QStringLiteral("5003");
        IdLoad outcome;
        load(*vm, true, outcome);
        QCOMPARE(vm->selectedMode, vm->identityAt(0));
        load(*vm, false, outcome);
        QCOMPARE(vm->selectedMode, vm->identityAt(2));
    }

    // Rows are gone through in order, and one that is either the default or the preselected id "2"
    // takes the choice from an earlier match. In the second row of data "2" matches at index 0,
    // then the default "3" at index 1 replaces it.
    void lastMatchWins_data()
    {
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<int>("chosen");
        QTest::newRow("default, then preselected") << QJsonArray{idRow("1", "1"), idRow("2", "0"), idRow("3", "0")} << 1;
        QTest::newRow("preselected, then default") << QJsonArray{idRow("2", "0"), idRow("3", "1")} << 1;
        QTest::newRow("only preselected") << QJsonArray{idRow("4", "0"), idRow("2", "0")} << 1;
    }

    void lastMatchWins()
    {
        QFETCH(QJsonArray, rows);
        QFETCH(int, chosen);
        // The null token marks the end of the list, which is why more is false below.
        m_gateway->setFixture(kIdListApi, idListAnswer(rows, {{"nextScrollIndex", QJsonValue()}}));
        auto vm = viewModel();
        vm->idCardId = QStringLiteral("2");
        IdLoad outcome;
        load(*vm, true, outcome);
        QVERIFY(!outcome.more);
        QCOMPARE(vm->selectedMode, vm->identityAt(chosen));
    }

    // The refresh replaces the rows with one that is neither default nor preselected, and the
    // choice is left alone. selectedMode can therefore hold a record that is no longer in
    // dataList(), so don't look for it there without allowing for a miss.
    void noMatchKeepsTheEarlierChoice()
    {
        auto vm = viewModel();
        IdLoad outcome;
        load(*vm, true, outcome);
        const auto chosen = vm->selectedMode;
        QVERIFY(chosen);
        m_gateway->setFixture(kIdListApi, idListAnswer({idRow("7", "0")}, {{"nextScrollIndex", "t-7"}}));
        load(*vm, true, outcome);
        QCOMPARE(ids(*vm), QStringList{"7"});
        QCOMPARE(vm->selectedMode, chosen);
    }

    void answerWithoutTokenKeepsTheOldOne()
    {
        auto vm = viewModel();
        IdLoad outcome;
        load(*vm, true, outcome);
        m_gateway->setFixture(kIdListApi, idListAnswer({idRow("8", "0")}));
        load(*vm, false, outcome);
        // An answer that says nothing about paging does not end the list: the earlier token stays,
        // so more is still reported and a further load would send "idc-p2" again.
        QVERIFY(outcome.more);
        QCOMPARE(vm->nextScrollIndex(), std::optional<QJsonValue>(QJsonValue("idc-p2")));
        QCOMPARE(ids(*vm), (QStringList{"5001", "5002", "8"}));
    }

    void nextPageNeedsAToken()
    {
        // No answer has carried a token yet: more rows are reported, but none is asked for.
        m_gateway->setFixture(kIdListApi, idListAnswer({idRow("8", "0")}));
        auto vm = viewModel();
        IdLoad outcome;
        load(*vm, true, outcome);
        QVERIFY(outcome.more);
        // Drops the first load's request, so the count of 0 below speaks for the second load
        // alone.
        m_gateway->clearReceived();
        load(*vm, false, outcome);
        // The load still ends through the completion callback, with more false, so a caller
        // waiting for an answer is not left hanging.
        QVERIFY(!outcome.more);
        QCOMPARE(m_gateway->count(kIdListApi), 0);
        QCOMPARE(ids(*vm), QStringList{"8"});
    }

    void badAnswersChangeNothing_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("refused") << QJsonObject{{"errcode", "500"}, {"errmsg", "系统繁忙"}};
        QTest::newRow("data not an object") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{}}};
        // The null token here must not be taken over although it is readable: without a list the
        // whole answer is refused, and the test still finds "idc-p2" afterwards.
        QTest::newRow("no list") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageRespDTO", QJsonObject{{"nextScrollIndex", QJsonValue()}}}}}};
    }

    void badAnswersChangeNothing()
    {
        QFETCH(QJsonObject, answer);
        auto vm = viewModel();
        IdLoad outcome;
        load(*vm, true, outcome);
        const auto chosen = vm->selectedMode;
        m_gateway->setFixture(kIdListApi, answer);
        // Even as a refresh, a bad answer leaves rows, choice and token as they were, so the old
        // rows may be dropped only after an answer has proved usable.
        load(*vm, true, outcome);
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(ids(*vm), (QStringList{"5001", "5002"}));
        QCOMPARE(vm->selectedMode, chosen);
        QCOMPARE(vm->nextScrollIndex(), std::optional<QJsonValue>(QJsonValue("idc-p2")));
    }

    // A body that cannot be parsed ends in the error callback, and a view model that had nothing
    // before still has neither rows nor a choice.
    void malformedBodyIsAnError()
    {
        SandboxGateway::Behaviour garbage;
        garbage.malformedBody = true;
        m_gateway->setBehaviour(kIdListApi, garbage);
        auto vm = viewModel();
        IdLoad outcome;
        load(*vm, true, outcome);
        QCOMPARE(outcome.errors, 1);
        QVERIFY(vm->dataList().isEmpty());
        QVERIFY(!vm->selectedMode);
    }

    // A customer without records is a completed load with no rows, not an error.
    void emptyCustomerList()
    {
        auto vm = viewModel();
        vm->customerWid = QStringLiteral("700000");
        IdLoad outcome;
        load(*vm, true, outcome);
        QCOMPARE(outcome.completes, 1);
        QVERIFY(!outcome.more);
        QVERIFY(vm->dataList().isEmpty());
    }
};

QN_TEST_GUILESS_MAIN(tst_QNChooseIdentityInfo)
#include "tst_QNChooseIdentityInfo.moc"
