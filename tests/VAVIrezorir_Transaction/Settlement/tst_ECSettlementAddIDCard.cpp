// The new-ID-card page of a cross-border counter order, on the sandbox gateway: the checks a
// user meets typing the card, the confirmation question, the saved card handed back (its id, or
// the typed fields when the server answers none), a refused save that keeps the form, and the
// photos: taken with the ID-card camera, uploaded and watermarked, deleted; a watermark that
// fails leaves the side without a photo.

#include "PZImageView.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECScanIDCardViewController.h"
#include "ECSettlementAddIDCardInfoCell.h"
#include "ECSettlementAddIDCardPhotoCell.h"
#include "ECSettlementAddIDCardViewController.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxIdentityCards.h"
#include "SystemPermissions.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The shadow a bar casts along its top through the house's shadow helper: a layer beside the
// bar that spans its whole width and reaches above its top edge.
bool aicShadowAlongTop(QWidget *bar)
{
    // A null bar or one without a parent counts as no shadow, so a test can poll this with
    // QTRY_VERIFY instead of guarding the call.
    if (!bar || !bar->parentWidget())
        return false;
    // Only direct children of the bar's parent are searched, so a layer of the same name nested
    // deeper in the page is not taken for this bar's shadow.
    for (QWidget *layer : bar->parentWidget()->findChildren<QWidget *>(QStringLiteral("ECShadowLayer"), Qt::FindDirectChildrenOnly)) {
        // Bars under one parent may each have such a layer; the property points back at the widget
        // it was made for and picks out the right one.
        if (layer->property("ec_shadowOf").value<QObject *>() != bar)
            continue;
        const QRect shadow = layer->geometry();
        // The first layer belonging to the bar decides the result. QRect::right() is left + width
        // - 1 on both sides of the comparison, so a layer of exactly the bar's width passes, while
        // its top must lie strictly above the bar's.
        return layer->isVisible() && shadow.left() <= bar->x() && shadow.right() >= bar->geometry().right()
            && shadow.top() < bar->y();
    }
    return false;
}
const QString kAddApi = QStringLiteral("ZODud.billing.addUserIdentifyInfo");
// Seventeen digits and a capital X, 18 characters in all. Each test that gets as far as the
// confirmation with it also shows that a final letter is accepted, and numberNeverInTheLog
// searches the log for a piece cut from its middle.
const QString kNumber = QStringLiteral("11010119900307123X");
} // namespace

// Each test opens a fresh page through openPage() and drives it by taps and typing. It then
// compares three things: what the gateway received, what the page shows, and what the page handed
// back to m_handedBack.
class tst_ECSettlementAddIDCard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before it and the temporary directory outlives the
    // stage that was started on it.
    QNPageHarness m_stage;
    // One map for each call of the hand-back block, appended rather than overwritten, so a second
    // call is not hidden behind the first. init() empties it.
    QList<QVariantMap> m_handedBack;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Opened the way the settlement opens it: by class name, with the hand-back block.
    ECSettlementAddIDCardViewController *openPage()
    {
        QVariantMap params;
        // The key is the name under which the page receives the block. The block captures this
        // test object, which lives longer than the pages it opens.
        params.insert(QStringLiteral("didSuccessAddIDCardBlock"),
                      QVariant::fromValue(CTMediatorBlock([this](const QVariant &handBack) {
                          m_handedBack.append(handBack.toMap());
                      })));
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECSettlementAddIDCardViewController"),
                                          params);
        // Being on top is not enough: while the push is still running the page is moving, and a
        // tap aimed at a control could miss it. So both transition checks must be clear as well.
        if (!QNTestRunner::waitFor([&] {
                return qobject_cast<ECSettlementAddIDCardViewController *>(nav()->topViewController())
                    && !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning();
            }))
            return nullptr;
        auto *page = qobject_cast<ECSettlementAddIDCardViewController *>(nav()->topViewController());
        // Null covers a page that never arrived as well as a confirm button that never settled,
        // which is why callers check the pointer before using it.
        return QNTestInput::settle(page->confirmButton()) ? page : nullptr;
    }

    static ECSettlementAddIDCardInfoCell *textCell(ECSettlementAddIDCardViewController *page)
    {
        // Hidden cells are passed over, since a table may keep cells that are not showing a row.
        // With no visible cell the result is null.
        for (auto *cell : page->tableView()->findChildren<ECSettlementAddIDCardInfoCell *>())
            if (cell->isVisible())
                return cell;
        return nullptr;
    }

    static ECSettlementAddIDCardPhotoCell *photoCell(ECSettlementAddIDCardViewController *page, bool front)
    {
        // The side is read from the cell's model, not from its position. A cell without a model is
        // skipped before the model is read, and null means the side is not shown at the moment, so
        // a test can poll for it.
        for (auto *cell : page->tableView()->findChildren<ECSettlementAddIDCardPhotoCell *>())
            if (cell->isVisible() && cell->dataModel() && cell->dataModel()->isFrontImage == front)
                return cell;
        return nullptr;
    }

    // Types the name and number as a user does, each field tapped first.
    bool fillCard(ECSettlementAddIDCardViewController *page, const QString &name, const QString &number)
    {
        ECSettlementAddIDCardInfoCell *cell = textCell(page);
        if (!cell)
            return false;
        // The chain stops at the first step that fails. Empty strings go the same way as the
        // others, so the blank rows of checksBeforeSending still tap both fields.
        return QNTestInput::tap(cell->inputNameView()) && QNTestInput::type(cell->inputNameView(), name)
            && QNTestInput::tap(cell->inputIDCardView()) && QNTestInput::type(cell->inputIDCardView(), number);
    }

    static bool alertShows(const QString &title) { return ECTestOrders::alertShows(title); }

    bool answerAlert(const QString &button)
    {
        // The question has to be up before its button can be looked for. A question that never
        // comes, a missing button and a failed tap all return false.
        if (!QNTestRunner::waitFor([] { return alertShows(QStringLiteral("请确认身份证信息")); }))
            return false;
        QPushButton *choice = ECTestOrders::alertButton(button);
        return choice && QNTestInput::settle(choice) && QNTestInput::tap(choice);
    }

    void answerAdd(const QByteArray &body)
    {
        SandboxGateway::Behaviour fixed;
        fixed.rawBody = body;
        gateway()->setBehaviour(kAddApi, fixed);
    }

    // Takes a photo of one side: taps the placeholder, feeds the camera a picture, taps the shutter.
    bool takePhoto(ECSettlementAddIDCardViewController *page, bool front)
    {
        // Returns right after the shutter is tapped. Upload and watermark are still to come, so
        // callers wait for the delete button to show and the loading to end before they look at
        // the photo.
        ECSettlementAddIDCardPhotoCell *cell = photoCell(page, front);
        if (!cell || !QNTestInput::tap(cell->scanImageView()))
            return false;
        ECScanIDCardViewController *camera = nullptr;
        if (!QNTestRunner::waitFor([&] {
                // The camera is looked for under the window, and the last one found is taken. A
                // camera left from an earlier photo would satisfy this wait at once, which is why
                // deletedPhotoCanBeTakenAgain removes it before the second photo.
                const auto pages = m_stage.window()->findChildren<ECScanIDCardViewController *>();
                camera = pages.isEmpty() ? nullptr : pages.constLast();
                return camera != nullptr;
            }))
            return false;
        // Catches a placeholder that opens the camera for the other side of the card; without this
        // check the photo would still be taken and the mix-up would surface later, if at all.
        if (camera->scanDirection() != (front ? ECScanIDCardViewController::kFront : ECScanIDCardViewController::kBack))
            return false;
        auto *source = new QNImageFrameSource;
        camera->setFrameSource(source);
        if (!QNTestInput::settle(camera->photoButton()))
            return false;
        // The picture is fed only once scanObj() exists, so that the frame has a scanner to arrive
        // at.
        if (!QNTestRunner::waitFor([&] { return camera->scanObj() != nullptr; }))
            return false;
        // A flat colour has nothing on it to be read as a card, so the photo comes from the
        // shutter tap and not from recognition.
        QImage frame(750, 1624, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        source->feed(frame);
        return QNTestInput::tap(camera->photoButton());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The stage comes first: the addresses set below are built from gateway()->baseUrl(),
        // which needs a running gateway.
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        // Photos go to the media centre, which the sandbox gateway plays too.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway()->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        // Camera permission is answered from memory as already granted, so no system prompt can
        // stand between the tap and the camera. The status has to be entered before the move,
        // which leaves this pointer null.
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera),
                                     platform::SystemPermissions::Authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_handedBack.clear();
        // The singleton outlives a test. A customer chosen in one would otherwise go out with the
        // next card and break the rows that expect no customerWid.
        ECOpenBillGoodsSingleton::clearInstance();
        // A request still under way from the test before could be counted as one of this test's,
        // so the test starts only when nothing is running.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        // Qt Test runs cleanup() after a failed test too, so a camera left open halfway is removed
        // here. findChildren returns a list of its own, so deleting cameras does not disturb the
        // loop.
        for (auto *camera : m_stage.window()->findChildren<ECScanIDCardViewController *>())
            delete camera;
        QVERIFY(m_stage.reset());
    }

    void formAsOpened()
    {
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("新增身份证信息"));
        QCOMPARE(page->confirmButton()->text(), QStringLiteral("确认"));
        QVERIFY(QNTestInput::reachable(page->confirmButton()));
        QCOMPARE(page->bottomView()->height(), 60);
        QTRY_VERIFY(aicShadowAlongTop(page->bottomView()));
        auto *header = page->tableView()->findChild<QLabel *>(QStringLiteral("photoHeaderTitle"));
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->text(), QStringLiteral("身份证正反面照片(选填)"));
        for (bool front : {true, false}) {
            ECSettlementAddIDCardPhotoCell *cell = photoCell(page, front);
            QVERIFY(cell);
            QCOMPARE(cell->tipLabel()->text(), front ? QStringLiteral("点击拍摄人像面") : QStringLiteral("点击拍摄国徽面"));
            QVERIFY(!cell->deleteButton()->isVisible());
            // 208 by 152 is the size of the empty placeholder; with a photo the same view becomes
            // 205 by 130. The two sizes tell the states apart here and in the photo tests.
            QCOMPARE(cell->scanImageView()->size(), QSize(208, 152));
            QVERIFY(!cell->scanImageView()->image().isNull());
        }
    }

    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("message"); // empty: the confirmation is asked
        // Character 0x674E is 李, so this is the longest name that passes: twenty of them are
        // accepted, and one 李 more makes the 21 that are refused.
        const QString twenty = QString(20, QChar(0x674E));
        QTest::newRow("both blank") << QString() << QString() << QStringLiteral("请输入身份证信息");
        QTest::newRow("only white space") << QStringLiteral("  ") << QStringLiteral(" ") << QStringLiteral("请输入身份证信息");
        QTest::newRow("only the number") << QString() << kNumber << QStringLiteral("请输入客户的真实姓名");
        QTest::newRow("only the name") << QStringLiteral("张三") << QString() << QStringLiteral("请输入客户的身份号码");
        QTest::newRow("name of 21") << twenty + QStringLiteral("李") << kNumber << QStringLiteral("姓名不能超过20个字符");
        // 2 spaces and 19 characters make 21, so leading spaces count towards the limit of 20,
        // although a name of nothing but spaces is treated as blank.
        QTest::newRow("19 and two leading spaces") << QStringLiteral("  ") + QString(19, QChar(0x674E)) << kNumber
                                                   << QStringLiteral("姓名不能超过20个字符");
        QTest::newRow("15 digits") << QStringLiteral("张三") << QStringLiteral("110101900307123")
                                   << QStringLiteral("请填写正确的身份证格式");
        // Six digits, a space and eleven digits make 18 characters. The length is right, so the
        // refusal can only come from the character itself; the hyphen row works the same way.
        QTest::newRow("with a space") << QStringLiteral("张三") << QStringLiteral("110101 99003071234")
                                      << QStringLiteral("请填写正确的身份证格式");
        QTest::newRow("with a hyphen") << QStringLiteral("张三") << QStringLiteral("110101-99003071234")
                                       << QStringLiteral("请填写正确的身份证格式");
        // 17 ordinary digits and a full-width 4, again 18 characters. Unicode classes the last one
        // as a digit too, so a check with QChar::isDigit() would let it through where this row
        // expects a refusal.
        QTest::newRow("full-width digit") << QStringLiteral("张三") << QStringLiteral("11010119900307123４")
                                          << QStringLiteral("请填写正确的身份证格式");
        QTest::newRow("name of 20 passes") << twenty << kNumber << QString();
        // Letters in the first two places are accepted, so the form checks length and kind of
        // character but not whether the number could exist.
        QTest::newRow("letters anywhere pass") << QStringLiteral("张三") << QStringLiteral("AB0101199003071234") << QString();
    }

    void checksBeforeSending()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, message);
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(fillCard(page, name, number));
        QN_TAP(page->confirmButton());
        if (message.isEmpty()) {
            QTRY_VERIFY(alertShows(QStringLiteral("请确认身份证信息")));
            QVERIFY(ECTestOrders::alertButton(QStringLiteral("取消")));
        } else {
            QTRY_COMPARE(QNSVP::lastMessage(), message);
            QVERIFY(!alertShows(QStringLiteral("请确认身份证信息")));
        }
        // Holds for both branches: a refused form sends nothing, and neither does a question that
        // is still unanswered.
        QCOMPARE(QNTestRequests::params(*gateway(), kAddApi).size(), 0);
    }

    void cancelledQuestionSendsNothing()
    {
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QTRY_VERIFY(alertShows(QStringLiteral("请确认身份证信息")));
        // The question repeats the card as the name, two spaces and the number, so the user can
        // compare it with the real one before it is saved.
        QVERIFY(ECTestOrders::alertShows(QStringLiteral("张三  ") + kNumber));
        QVERIFY(answerAlert(QStringLiteral("取消")));
        QTRY_VERIFY(!alertShows(QStringLiteral("请确认身份证信息")));
        QCOMPARE(QNTestRequests::params(*gateway(), kAddApi).size(), 0);
        // Cancelling answers the question only: the page stays on top with the number still in its
        // field, ready to be corrected.
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(textCell(page)->inputIDCardView()->text(), kNumber);
    }

    void savedCardHandedBack_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QVariantMap>("handBack");
        QTest::newRow("stored with an id, for the bill's customer")
            << QByteArray(R"({"errcode":0,"data":{"result":true,"id":"8801"}})") << qint64(5001001)
            << QVariantMap{{"idCardId", "8801"}};
        QTest::newRow("no id: the typed card, no customer")
            << QByteArray(R"({"errcode":0,"data":{"result":true}})") << qint64(0)
            << QVariantMap{{"idCardName", "张三"}, {"idCardNo", kNumber}};
        // A null id has to count as no id. Handing it on as an empty idCardId would leave the
        // settlement with neither an id nor the typed card.
        QTest::newRow("null id: the typed card")
            << QByteArray(R"({"errcode":0,"data":{"result":true,"id":null}})") << qint64(0)
            << QVariantMap{{"idCardName", "张三"}, {"idCardNo", kNumber}};
    }

    void savedCardHandedBack()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, customer);
        QFETCH(QVariantMap, handBack);
        // The customer is in place before the page opens. For 0 nothing is set, and since init()
        // cleared the singleton the page finds no customer.
        if (customer > 0) {
            ECSettlementSelectCustomerModel chosen;
            chosen.wid = customer;
            ECOpenBillGoodsSingleton::shareInstance()->customerInfo = chosen;
        }
        answerAdd(answer);
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        // The page leaves the stack after the save and may be deleted while the test still looks
        // at it. The QPointer then turns null, where a plain pointer would dangle.
        QPointer<ECSettlementAddIDCardViewController> watched(page);
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QVERIFY(answerAlert(QStringLiteral("确定")));
        QTRY_COMPARE(m_handedBack.size(), 1);
        // Whole maps are compared, so an extra key fails as well: with an id the typed name and
        // number must not be handed back beside it.
        QCOMPARE(m_handedBack.constFirst(), handBack);
        QTRY_VERIFY(!watched || nav()->topViewController() != watched);

        const QList<QJsonObject> sent = QNTestRequests::params(*gateway(), kAddApi);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sent.constFirst();
        QCOMPARE(body.value("idcardName").toString(), QStringLiteral("张三"));
        QCOMPARE(body.value("idcardNumber").toString(), kNumber);
        QVERIFY(!body.contains("idcardFrontUrl"));
        QVERIFY(!body.contains("idcardBackUrl"));
        QCOMPARE(body.value("customerType").toInteger(), customer > 0 ? 1 : 0);
        // Without a customer the key must be missing altogether; a customerWid of 0 in the body
        // would fail here.
        QCOMPARE(body.contains("customerWid"), customer > 0);
        if (customer > 0)
            QCOMPARE(body.value("customerWid").toInteger(), customer);
    }

    // However the save's answer is lost, it is asked again under its id: the card is stored
    // once, and handed back with the id the gateway gave it on the first send.
    void lostSaveIsAskedAgainAndStoredOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostSaveIsAskedAgainAndStoredOnce()
    {
        QFETCH(QString, kind);
        const ECTestLostAnswer::Scope scope(*gateway());
        // The real store service this time: the counter of store 7001, which may bill.
        const QString store = QNGlobalVariable::sharedQNGlobalVariable().storeId();
        const std::optional<QString> scene = QNUserDefaults::strForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        // The guard is set before actAsStore changes the shared store and scene, and it runs on
        // each way out, including the early return of a failed QVERIFY. A scene that was not set
        // before is removed again instead of being written back empty.
        const auto restore = qScopeGuard([&] {
            QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
            if (scene)
                QNUserDefaults::setStr(*scene, QString::fromLatin1(ECStoreSceneTypeKey));
            else
                QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        });
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.openbilling"));
        ECSettlementSelectCustomerModel chosen;
        chosen.wid = SandboxIdentityCards::TwoCardsCustomer;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = chosen;
        const SandboxIdentityCards &cards = gateway()->service<SandboxIdentityCards>();
        // This customer already has cards in the sandbox, so the test counts from here: one more
        // afterwards means the repeated request stored nothing twice.
        const qsizetype before = cards.cards(chosen.wid).size();
        gateway()->setBehaviour(kAddApi, ECTestLostAnswer::behaviour(kind));
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QVERIFY(answerAlert(QStringLiteral("确定")));
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kAddApi, kind));
        QTRY_COMPARE_WITH_TIMEOUT(m_handedBack.size(), 1, QNTestRunner::kPatienceMs);
        const QJsonArray stored = cards.cards(chosen.wid);
        QCOMPARE(stored.size(), before + 1);
        // The id goes through QVariant so that it compares as text whether the sandbox keeps it as
        // a number or a string.
        QCOMPARE(m_handedBack.constFirst().value(QStringLiteral("idCardId")).toString(),
                 stored.last().toObject().value(QStringLiteral("id")).toVariant().toString());
        const QStringList ids = QNTestRequests::requestIds(*gateway(), kAddApi);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        // Both sends carry the same non-empty request id, which is what lets the server recognise
        // the second as a repeat of the first.
        QCOMPARE(ids.last(), ids.first());
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
    }

    void refusedSaveKeepsTheForm_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the server refuses with the message
        QTest::addColumn<QString>("message");
        QTest::newRow("result false") << QByteArray(R"({"errcode":0,"data":{"result":false}})") << QStringLiteral("保存失败");
        // Only a true boolean counts as saved. The text "yes" is refused even though an id comes
        // with it.
        QTest::newRow("result of another type") << QByteArray(R"({"errcode":0,"data":{"result":"yes","id":"1"}})")
                                                << QStringLiteral("保存失败");
        QTest::newRow("refused by the server") << QByteArray() << QStringLiteral("身份证信息已存在");
    }

    void refusedSaveKeepsTheForm()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        if (answer.isEmpty())
            gateway()->setBehaviour(kAddApi, {.errcode = "60001", .errmsg = message});
        else
            answerAdd(answer);
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QVERIFY(answerAlert(QStringLiteral("确定")));
        QVERIFY(QNTestToast::appears(message));
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(m_handedBack.isEmpty());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(textCell(page)->inputNameView()->text(), QStringLiteral("张三"));
        QCOMPARE(textCell(page)->inputIDCardView()->text(), kNumber);
    }

    void photosTakenUploadedAndDeleted()
    {
        // The answer has no id on purpose: with one, only idCardId would be handed back, and the
        // photo's address could not be checked in the hand-back below.
        answerAdd(R"({"errcode":0,"data":{"result":true}})");
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(takePhoto(page, true));
        // The camera closes and the watermarked photo shows on its side only.
        QTRY_VERIFY(photoCell(page, true) && photoCell(page, true)->deleteButton()->isVisible());
        QTRY_VERIFY(!page->isLoadingShown());
        ECSettlementAddIDCardPhotoCell *front = photoCell(page, true);
        QCOMPARE(front->tipLabel()->text(), QStringLiteral("人像面"));
        QCOMPARE(front->scanImageView()->size(), QSize(205, 130));
        QCOMPARE(front->tipLabelTop(), 19);
        const QString marked = gateway()->baseUrl() + QStringLiteral("/download/album_green.png");
        QCOMPARE(front->dataModel()->waterMarkImageUrl, marked);
        QCOMPARE(QNTestRequests::params(*gateway(), QStringLiteral("/media/image/ci/watermark")).size(), 1);
        QVERIFY(!photoCell(page, false)->deleteButton()->isVisible());

        // A side with a photo takes no second one.
        QN_TAP(front->scanImageView());
        // The camera of the first photo may still hang under the window after it closed, so either
        // none is left or the last one is not visible.
        QVERIFY(m_stage.window()->findChildren<ECScanIDCardViewController *>().isEmpty()
                || !m_stage.window()->findChildren<ECScanIDCardViewController *>().constLast()->isVisible());

        // The photo's address goes with the card.
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QVERIFY(answerAlert(QStringLiteral("确定")));
        QTRY_COMPARE(m_handedBack.size(), 1);
        // The address appears under two spellings: idCardFrontUrl in the hand-back, idcardFrontUrl
        // in the request. The side without a photo is left out of both.
        QCOMPARE(m_handedBack.constFirst().value("idCardFrontUrl").toString(), marked);
        QVERIFY(!m_handedBack.constFirst().contains("idCardBackUrl"));
        const QJsonObject body = QNTestRequests::params(*gateway(), kAddApi).constLast();
        QCOMPARE(body.value("idcardFrontUrl").toString(), marked);
        QVERIFY(!body.contains("idcardBackUrl"));
    }

    void deletedPhotoCanBeTakenAgain()
    {
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(takePhoto(page, false));
        QTRY_VERIFY(photoCell(page, false) && photoCell(page, false)->deleteButton()->isVisible());
        QTRY_VERIFY(!page->isLoadingShown());
        ECSettlementAddIDCardPhotoCell *back = photoCell(page, false);
        QCOMPARE(back->tipLabel()->text(), QStringLiteral("国徽面"));
        // The count is taken before the tap and compared afterwards, so the check does not depend
        // on how many requests the first photo needed.
        const int uploads = QNTestRequests::params(*gateway(), QStringLiteral("/media/image/ci/watermark")).size();
        QN_TAP(back->deleteButton());
        QTRY_VERIFY(!back->deleteButton()->isVisible());
        QCOMPARE(back->tipLabel()->text(), QStringLiteral("点击拍摄国徽面"));
        QCOMPARE(back->scanImageView()->size(), QSize(208, 152));
        QVERIFY(back->dataModel()->waterMarkImageUrl.isEmpty());
        // Deleting asks the server nothing.
        QCOMPARE(QNTestRequests::params(*gateway(), QStringLiteral("/media/image/ci/watermark")).size(), uploads);
        for (auto *camera : m_stage.window()->findChildren<ECScanIDCardViewController *>())
            delete camera;
        QVERIFY(takePhoto(page, false));
        QTRY_VERIFY(photoCell(page, false)->deleteButton()->isVisible());
    }

    void failedWatermarkLeavesNoPhoto_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("refused") << QByteArray(R"({"errcode":"40001","errmsg":"水印图片不存在"})");
        // The second row is an answer that succeeds but brings no address; it has to end like a
        // refusal, since there is nothing to show or to send with the card.
        QTest::newRow("no address") << QByteArray(R"({"errcode":0,"data":{"mediaId":"m-1"}})");
    }

    void failedWatermarkLeavesNoPhoto()
    {
        QFETCH(QByteArray, answer);
        SandboxGateway::Behaviour fixed;
        fixed.rawBody = answer;
        gateway()->setBehaviour(QStringLiteral("/media/image/ci/watermark"), fixed);
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(takePhoto(page, true));
        // The request is awaited first. Right after the shutter the loading may not have started
        // yet, and the next line would then pass too early.
        QTRY_COMPARE(QNTestRequests::params(*gateway(), QStringLiteral("/media/image/ci/watermark")).size(), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY(!QNSVP::recentMessages().isEmpty());
        ECSettlementAddIDCardPhotoCell *front = photoCell(page, true);
        QVERIFY(!front->deleteButton()->isVisible());
        QVERIFY(front->dataModel()->waterMarkImageUrl.isEmpty());
        QCOMPARE(front->tipLabel()->text(), QStringLiteral("点击拍摄人像面"));
    }

    void numberNeverInTheLog()
    {
        QStringList lines;
        // The sink writes into the local list by reference, so it is taken out again before the
        // lines are read and the list goes out of scope.
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        answerAdd(R"({"errcode":0,"data":{"result":true,"id":"8802"}})");
        ECSettlementAddIDCardViewController *page = openPage();
        QVERIFY(page);
        QVERIFY(fillCard(page, QStringLiteral("张三"), kNumber));
        QN_TAP(page->confirmButton());
        QVERIFY(answerAlert(QStringLiteral("确定")));
        QTRY_COMPARE(m_handedBack.size(), 1);
        QNLogging::setSink({});
        // An empty log would pass the loop below without proving anything, so at least one line
        // must have been caught.
        QVERIFY(!lines.isEmpty());
        // Besides the whole number, its characters 7 to 15 are searched for, so a line that cuts
        // or masks only the ends of the number fails too.
        for (const QString &line : lines)
            QVERIFY2(!line.contains(kNumber) && !line.contains(QStringLiteral("199003071")), qPrintable(line));
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that its Q_OBJECT code would not be linked.
QN_TEST_MAIN(tst_ECSettlementAddIDCard)
#include "tst_ECSettlementAddIDCard.moc"
