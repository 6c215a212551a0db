// The records and the view model of a merchant-started refund: the line rules (amount texts,
// the server's amount against the merchant's, the type choice, gifts and promotion notices), the
// lines and operations an order offers, and against the sandbox gateway the selection with
// linked goods, the recalculation and the submission bodies.

#include "ECRightsMerchantsLaunchedRightsModel.h"
#include "ECRightsMerchantsLaunchedRightsViewModel.h"
#include "ECRightsPageTest.h"
#include "QNModelMapper.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Order number that loaded() hands to the view model. The submission test also uses it to look the
// order up in the sandbox store, so both have to name the same order.
const QString kRlVmOrder = QStringLiteral("2026121800000051");
const QString kRlVmCashier = QStringLiteral("VAVIrezorir.order.createCashierRightsPage");
const QString kRlVmApply = QStringLiteral("VAVIrezorir.order.applyRights");
// Top and trousers are linked: selecting the top brings the trousers with it, and tapping the
// trousers takes both out again. The shoes can be selected on their own.
constexpr qint64 kRlVmTop = 800000005101;
constexpr qint64 kRlVmTrousers = 800000005102;
constexpr qint64 kRlVmShoes = 800000005103;
// The gift never shows among the offered lines, yet a submission that contains the shoes carries
// it as the last entry.
constexpr qint64 kRlVmGift = 800000005105;
// Two whole permission codes joined by a semicolon. init() grants them to the stage and
// offeredOperations() parses the same text, so changing it shifts which operations count as held.
const QString kRlVmRights = QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all");

// Keeps the order in which the lines were sent, so comparisons check the order too. An entry
// without a numeric "itemId" yields 0 instead of being skipped, which makes it show up as a
// mismatch.
QList<qint64> rlVmIds(const QJsonArray &entries)
{
    QList<qint64> ids;
    for (const QJsonValue &entry : entries)
        ids.append(entry.toObject().value("itemId").toInteger());
    return ids;
}

QList<qint64> rlVmSelected(ECRightsMerchantsLaunchedRightsViewModel &vm)
{
    QList<qint64> ids;
    for (const ECRightsMLRightsItemPtr &line : vm.seletItems())
        ids.append(line->ID);
    return ids;
}
} // namespace

class tst_ECRightsMerchantsLaunchedRightsViewModel : public ECRightsPageTest
{
    Q_OBJECT

    std::unique_ptr<ECRightsMerchantsLaunchedRightsViewModel> loaded()
    {
        // Gives a view model that has read the order through the gateway. The failure callback is
        // left empty, so a refused read appears as a timeout on `done`.
        auto vm = std::make_unique<ECRightsMerchantsLaunchedRightsViewModel>();
        vm->setRequestVCName(QStringLiteral("tst_ECRightsMerchantsLaunchedRightsViewModel"));
        vm->orderNo = kRlVmOrder;
        bool done = false;
        vm->queryOrderDetailToRights([&done] { done = true; }, {});
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a bare return, which does not compile
        // where a value is returned; the lambda takes that return. After a timeout the failure is
        // recorded but the view model is still handed back, so callers check what they
        // dereference.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, ECTestOrders::kPatienceMs); }();
        return vm;
    }

    // Runs one selection change of the line `id` to its end.
    bool tapLine(ECRightsMerchantsLaunchedRightsViewModel &vm, qint64 id)
    {
        // An id that is not among the offered lines has no model, and the tap then reports false
        // instead of going on with a null pointer.
        const ECRightsMLRightsItemPtr line = vm.fillterOlItemModel(id);
        if (!line)
            return false;
        // True when the line was the one selected line left: the view model has then emptied the
        // selection itself, and there is no request to wait for.
        if (vm.cancleItemIsLast(line))
            return true;
        bool done = false;
        vm.createCashierRightsPage(line, [&done] { done = true; }, {});
        // Both conditions matter, because one tap can cost two requests, as with the linked
        // trousers. A refusal leaves `done` unset, so it can never come back as true.
        return QNTestRunner::waitFor([&] { return done && QNTestTransfers::running() == 0; });
    }

private slots:
    void initTestCase() { QVERIFY(startStage()); }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, kRlVmRights));
        // Transfers still running from the test before have to end first; otherwise they could add
        // requests to the record that is cleared next and upset the counts.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // A fixture left by an earlier test would go on answering in place of the sandbox
        // handlers.
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
    }

    // The server says 80.00 in all rows. After a quantity edit it replaces the shown text in both
    // directions; after an amount edit it acts as a ceiling, so 100.00 drops to 80.00 while 50.00
    // stays.
    void shownAmount_data()
    {
        QTest::addColumn<quint64>("lastEdit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quantity edit, higher shown") << quint64(1) << "100.00" << "80.00";
        QTest::newRow("quantity edit, lower shown") << quint64(1) << "50.00" << "80.00";
        QTest::newRow("amount edit, higher shown") << quint64(2) << "100.00" << "80.00";
        QTest::newRow("amount edit, lower shown") << quint64(2) << "50.00" << "50.00";
        // An empty text is not taken as a low amount entered by the merchant: the server's amount
        // fills it even after an amount edit.
        QTest::newRow("nothing shown") << quint64(2) << "" << "80.00";
    }
    void shownAmount()
    {
        QFETCH(quint64, lastEdit);
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        ECRightsMLRightsItemModel line;
        // The edit type and the shown text have to be in place before setApplyAmount(), since the
        // setter picks the new shown text from them at that moment.
        line.lastEditType = lastEdit;
        line.edditApplyAmount = shown;
        line.setApplyAmount(QStringLiteral("80.00"));
        QCOMPARE(line.edditApplyAmount, expected);
        // The server's own amount is stored unchanged even where the merchant's lower 50.00
        // remains the shown one.
        QCOMPARE(line.applyAmount(), QStringLiteral("80.00"));
    }

    void amountTexts_data()
    {
        QTest::addColumn<QJsonValue>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("12.5") << QJsonValue(12.5) << "12.50";
        QTest::newRow("text 12.5") << QJsonValue("12.5") << "12.50";
        QTest::newRow("empty") << QJsonValue("") << "0.00";
        // 0.125 is exact in binary and so a true tie between 0.12 and 0.13. printf resolves it to
        // the even digit, 0.12, where rounding half up would give 0.13.
        QTest::newRow("half cent rounds as printf does") << QJsonValue("0.125") << "0.12";
    }
    void amountTexts()
    {
        QFETCH(QJsonValue, given);
        QFETCH(QString, stored);
        // One value goes into both fields, so the two setters are held to the same two-decimal
        // form for numbers and texts alike.
        const auto line = QNModelMapper::map<ECRightsMLRightsItemModel>(QJsonObject{{"maxPrice", given}, {"applyAmount", given}});
        QCOMPARE(line.maxPrice(), stored);
        QCOMPARE(line.applyAmount(), stored);
        // The setter called directly with a null text gives 0.00 as well, so the rule does not
        // depend on the JSON mapping.
        ECRightsMLRightsItemModel empty;
        empty.setMaxPrice(QString());
        QCOMPARE(empty.maxPrice(), QStringLiteral("0.00"));
    }

    void lineRules()
    {
        // Numbers arrive here both as JSON numbers and as texts ("42", "32"), and the mapping has
        // to accept either. No type is chosen in the data and no quantity is given.
        const auto line = QNModelMapper::map<ECRightsMLRightsItemModel>(QJsonObject{
            {"orderItemId", "42"},
            {"rightsTypeList", QJsonArray{QJsonObject{{"lable", 1}, {"value", "仅退款"}}, QJsonObject{{"lable", 2}, {"value", "退货退款"}}}},
            {"bizInfo", QJsonObject{{"bizType", 13}}},
            {"bizInfoList", QJsonArray{QJsonObject{{"bizType", "32"}, {"subBizType", 1}}}}});
        QCOMPARE(line.ID, 42);
        QCOMPARE(line.editRightsSkuNum(), line.rightsSkuNum);
        QVERIFY(line.isGift);
        QCOMPARE(line.bizInfoTost, QStringLiteral("优惠套装商品发货前需一同退款"));
        // With nothing chosen yet, the first offered type becomes the choice.
        QCOMPARE(line.selectRightsTypeModel->lable, 1);
        ECRightsMLRightsItemModel chosen = line;
        chosen.selectRightsTypeModel = line.rightsTypeList().at(1);
        // The new list has 3 in first place and a separately built 2 in second. Ending up with 2
        // shows that the earlier choice is found again by its `lable` and not replaced by the
        // first entry.
        chosen.setRightsTypeList({ECRightsMLRightsItemRightsTypeModel{{}, 3, "换货"}, ECRightsMLRightsItemRightsTypeModel{{}, 2, "退货退款"}});
        QCOMPARE(chosen.selectRightsTypeModel->lable, 2); // still offered: kept
        chosen.setRightsTypeList({ECRightsMLRightsItemRightsTypeModel{{}, 3, "换货"}});
        QCOMPARE(chosen.selectRightsTypeModel->lable, 3); // gone: the first
        chosen.setRightsTypeList({});
        // An empty list clears the choice altogether, so code that reads it has to test it before
        // dereferencing.
        QVERIFY(!chosen.selectRightsTypeModel);
        ECRightsMLRightsItemModel n;
        n.setBizInfo({{"bizType", 12}});
        QCOMPARE(n.bizInfoTost, QStringLiteral("N元N件商品发货前需一同退款"));
        // The same object goes from 12 to 7: a type without a notice must clear the text the
        // previous type left behind.
        n.setBizInfo({{"bizType", 7}});
        QVERIFY(n.bizInfoTost.isEmpty());
    }

    // A code is matched as a whole, and a joined code needs all of its parts to be held. An
    // operation without a code is open to everyone.
    void offeredOperations_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no code") << "" << true;
        QTest::newRow("held code") << "zoDud#work.rights#all" << true;
        // "al" is contained in the held "all", so a plain substring search would wrongly offer
        // this operation.
        QTest::newRow("part of a held code") << "zoDud#work.rights#al" << false;
        QTest::newRow("joined, both held") << "zoDud#work.order#all;zoDud#work.rights#all" << true;
        QTest::newRow("joined, one held") << "zoDud#work.rights#all;zoDud#work.rights#audit" << false;
    }
    void offeredOperations()
    {
        QFETCH(QString, code);
        QFETCH(bool, offered);
        ECRightsOperationModel operation;
        operation.permissionCode = code;
        QCOMPARE(ECRightsMerchantsLaunchedRightsModel::isOffered(operation, QNPermissionCodes::Granted(kRlVmRights)), offered);
    }

    void linesOffered()
    {
        const auto vm = loaded();
        QVERIFY(vm->rightsModel);
        // The gift, the line under after-sale are not listed; the joined code the user lacks half
        // of is not offered.
        QList<qint64> ids;
        for (const ECRightsMLRightsItemPtr &line : vm->rightsModel->itemList())
            ids.append(line->ID);
        // The comparison covers the order of the lines as well as which ones are there.
        QCOMPARE(ids, (QList<qint64>{kRlVmTop, kRlVmTrousers, kRlVmShoes, 800000005104}));
        QCOMPARE(vm->rightsModel->orderStatus, 1);
        const QList<QNGeneralButtonsModel> buttons = vm->loadOpBtnsModel();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0).title, QStringLiteral("确认退款"));
        QCOMPARE(buttons.at(1).title, QStringLiteral("提交申请"));
        QCOMPARE(buttons.at(0).generalButtonType, 3);
    }

    void linkedGoodsComeAndGoTogether()
    {
        const auto vm = loaded();
        QVERIFY(tapLine(*vm, kRlVmTop));
        // Just the tapped top is sent. The trousers join the selection from the server's answer,
        // which means the link is not worked out before the request.
        QCOMPARE(rlVmIds(m_gateway->lastParam(kRlVmCashier).value("orderItemList").toArray()), QList<qint64>{kRlVmTop});
        QCOMPARE(rlVmSelected(*vm), (QList<qint64>{kRlVmTop, kRlVmTrousers}));
        QVERIFY(vm->fillterOlItemModel(kRlVmTop)->isLinkGoods);
        QVERIFY(vm->fillterOlItemModel(kRlVmTrousers)->isLinkGoods);
        QCOMPARE(vm->fillterOlItemModel(kRlVmTop)->applyAmount(), QStringLiteral("100.00"));

        QVERIFY(tapLine(*vm, kRlVmShoes));
        const QJsonArray sent = m_gateway->lastParam(kRlVmCashier).value("orderItemList").toArray();
        // A later tap sends the lines already selected, the linked one included, followed by the
        // new one.
        QCOMPARE(rlVmIds(sent), (QList<qint64>{kRlVmTop, kRlVmTrousers, kRlVmShoes}));
        // Type codes of a selection change go under "rightsStatus", no quantity.
        QCOMPARE(sent.at(0).toObject().value("rightsStatus").toInteger(), 1);
        QVERIFY(!sent.at(0).toObject().contains("rightsSkuNum"));
        QCOMPARE(rlVmSelected(*vm), (QList<qint64>{kRlVmTop, kRlVmTrousers, kRlVmShoes}));
        QVERIFY(!vm->fillterOlItemModel(kRlVmShoes)->isLinkGoods);

        // A tap on the linked trousers takes the whole suit out, then the shoes are recalculated.
        const int before = m_gateway->count(kRlVmCashier);
        QVERIFY(tapLine(*vm, kRlVmTrousers));
        // lastParam() shows the second of the two requests, so the count is what proves that the
        // first was sent.
        QCOMPARE(m_gateway->count(kRlVmCashier), before + 2);
        QCOMPARE(rlVmIds(m_gateway->lastParam(kRlVmCashier).value("orderItemList").toArray()), QList<qint64>{kRlVmShoes});
        QCOMPARE(rlVmSelected(*vm), QList<qint64>{kRlVmShoes});
        const ECRightsMLRightsItemPtr top = vm->fillterOlItemModel(kRlVmTop);
        // The top was not tapped itself, yet it loses its selection, link mark, amount and edited
        // quantity, so selecting it again starts from fresh values.
        QVERIFY(!top->isSelect && !top->isLinkGoods);
        QCOMPARE(top->applyAmount(), QStringLiteral("0.00"));
        QCOMPARE(top->editRightsSkuNum(), top->rightsSkuNum);

        // The only selected line leaves without a request.
        const int sentSoFar = m_gateway->count(kRlVmCashier);
        QVERIFY(tapLine(*vm, kRlVmShoes));
        QVERIFY(vm->seletItems().isEmpty());
        QCOMPARE(m_gateway->count(kRlVmCashier), sentSoFar);
    }

    void recalculationAndSubmissionBodies()
    {
        const auto vm = loaded();
        QVERIFY(tapLine(*vm, kRlVmShoes));
        // A second selected line lets the bodies be checked for both an edited line (index 0) and
        // an untouched one (index 1).
        QVERIFY(tapLine(*vm, 800000005104));
        const ECRightsMLRightsItemPtr shoes = vm->fillterOlItemModel(kRlVmShoes);
        QCOMPARE(shoes->maxPrice(), QStringLiteral("239.80"));
        shoes->selectRightsTypeModel = shoes->rightsTypeList().at(1);
        shoes->setEditRightsSkuNum(1);
        // The edit type steers both directions: after a quantity edit the body leaves
        // "applyAmount" out, and the answer overwrites the shown amount.
        shoes->lastEditType = ECRightsMLRightsItemModel::EditQuantity;
        bool done = false;
        vm->updateCashierRightsPagesuccessBlock([&done] { done = true; }, {});
        QTRY_VERIFY(done);
        QJsonArray sent = m_gateway->lastParam(kRlVmCashier).value("orderItemList").toArray();
        // Comparing the whole object also rules out extra keys, "applyAmount" among them.
        QCOMPARE(sent.at(0).toObject(), (QJsonObject{{"itemId", kRlVmShoes}, {"rightsType", 2}, {"rightsSkuNum", 1}}));
        // The server's amount for one unit replaces the shown one after a quantity change.
        QCOMPARE(shoes->maxPrice(), QStringLiteral("119.90"));
        QCOMPARE(shoes->edditApplyAmount, QStringLiteral("119.90"));

        shoes->edditApplyAmount = QStringLiteral("100.50");
        shoes->lastEditType = ECRightsMLRightsItemModel::EditAmount;
        // Reset because `done` is still true from the call before, and the wait below would pass
        // at once.
        done = false;
        vm->updateCashierRightsPagesuccessBlock([&done] { done = true; }, {});
        QTRY_VERIFY(done);
        sent = m_gateway->lastParam(kRlVmCashier).value("orderItemList").toArray();
        QCOMPARE(sent.at(0).toObject().value("applyAmount").toString(), QStringLiteral("100.50"));
        QVERIFY(!sent.at(1).toObject().contains("applyAmount"));
        // 100.50 lies below the 119.90 allowed for one unit, so the merchant's amount is accepted
        // and comes back unchanged.
        QCOMPARE(shoes->applyAmount(), QStringLiteral("100.50"));

        // The operation reaches applyRights() through opListModel and not as an argument, so it
        // has to be set before the call.
        vm->opListModel.operationType = 11;
        QString result;
        vm->applyRights([&result](const QString &message) { result = message; }, {});
        QTRY_COMPARE(result, QStringLiteral("操作成功"));
        const QJsonObject body = m_gateway->lastParam(kRlVmApply);
        QCOMPARE(body.value("orderNo").toString(), kRlVmOrder);
        QCOMPARE(body.value("operationSource").toInteger(), 3);
        QCOMPARE(body.value("refundMethod").toInteger(), 1);
        QCOMPARE(body.value("confirmPermission").toBool(), true);
        QCOMPARE(body.value("isShowAccount").toInteger(), 0);
        QCOMPARE(body.value("rightsCauseType").toInteger(), 9);
        QCOMPARE(body.value("rightsType").toInteger(), 2);
        // Only the kind of the value is checked here, not which name is sent.
        QVERIFY(body.value("operatorName").isString());
        const QJsonArray items = body.value("orderItemList").toArray();
        // The selected lines, then the gift that goes with the shoes.
        QCOMPARE(rlVmIds(items), (QList<qint64>{kRlVmShoes, 800000005104, kRlVmGift}));
        // Unlike the recalculation after a quantity edit, the submission carries amount and
        // quantity together.
        QCOMPARE(items.at(0).toObject(),
                 (QJsonObject{{"itemId", kRlVmShoes}, {"rightsType", 2}, {"applyAmount", "100.50"}, {"rightsSkuNum", 1}}));
        // Read back from the sandbox's stored order, so this shows the effect of the submission
        // and not the view model's own state.
        const QJsonArray lines = m_gateway->service<SandboxOrders>().order(kRlVmOrder)->value("itemList").toArray();
        for (const QJsonValue &line : lines) {
            // The stored ids are texts; toString() on a JSON number would give an empty text and
            // therefore 0.
            const qint64 id = line.toObject().value("id").toString().toLongLong();
            if (id == kRlVmShoes || id == kRlVmGift)
                QCOMPARE(line.toObject().value("rightsStatus").toInt(), 1);
        }
    }

    void refusalChangesNothing()
    {
        const auto vm = loaded();
        // The shoes are selected first so that there is a selection the refusal could damage.
        QVERIFY(tapLine(*vm, kRlVmShoes));
        m_gateway->setFixture(kRlVmCashier, QJsonObject{{"errcode", "30030"}, {"errmsg", "帆布鞋已在售后中"}});
        QString message;
        const ECRightsMLRightsItemPtr socks = vm->fillterOlItemModel(800000005104);
        vm->createCashierRightsPage(socks, {}, [&message](const QString &m) { message = m; });
        QTRY_COMPARE(message, QStringLiteral("帆布鞋已在售后中"));
        QCOMPARE(rlVmSelected(*vm), QList<qint64>{kRlVmShoes});
        QVERIFY(!socks->isSelect);
        // An answer without data is a failure too.
        m_gateway->setFixture(kRlVmCashier, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}});
        message.clear();
        vm->createCashierRightsPage(socks, {}, [&message](const QString &m) { message = m; });
        // The answer reports success with errcode "0" but has nothing to apply, so the view model
        // supplies its own message and the socks stay unselected.
        QTRY_COMPARE(message, QString::fromUtf8(ECRightsMerchantsLaunchedRightsViewModel::MalformedAnswerMessage));
        QVERIFY(!socks->isSelect);
    }
};

QN_TEST_MAIN(tst_ECRightsMerchantsLaunchedRightsViewModel)
#include "tst_ECRightsMerchantsLaunchedRightsViewModel.moc"
