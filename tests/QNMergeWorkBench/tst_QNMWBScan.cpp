// The aggregated scan: codes read through the camera page's frame source or typed on the
// manual page are looked up against the sandbox gateway, their route opened, and failures shown
// as the alert or the toast the server's code asks for.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZAppConfigSDK.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNCodeReader.h"
#include "QNMWBScanController.h"
#include "QNMWBScanHandleController.h"
#include "QNMWBScanTypeView.h"
#include "QNMWBScanViewCVCell.h"
#include "QNMWBScanViewModel.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Taken from the view model's own constant, so the behaviours, counts and request bodies used here
// refer to the same API the page calls.
const QString kScanApi = QString::fromLatin1(QNMWBScanViewModel::kAggregationScanApiName);

// A camera picture holding `code` as a QR code.
QImage scanPictureOf(const QString &code)
{
    // A new QImage has undefined pixels, so it is filled before drawing. The white also gives the
    // code the light margin a QR reader needs.
    QImage picture(480, 640, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A code 240 wide is centred at (120, 200): (480 - 240) / 2 and (640 - 240) / 2. The temporary
    // painter ends with this statement, before the picture is returned.
    QPainter(&picture).drawImage(120, 200, QNCodeReader::encodeQRCode(code, 240));
    return picture;
}

// The visible button of a shown alert with this title, if any.
QAbstractButton *visibleAlertButton(const QString &title)
{
    // The alert's window is not known to the test, so every top-level window is searched. Hidden
    // buttons are found as well, hence the visibility test. A null result means "not yet" to the
    // callers, which poll with QTRY_VERIFY.
    for (QWidget *window : QApplication::topLevelWidgets())
        for (auto *button : window->findChildren<PZButton *>(QStringLiteral("alertSure")))
            if (button->isVisible() && button->title() == title)
                return button;
    return nullptr;
}
} // namespace

// One sandbox gateway and one router setup, made in initTestCase(), serve the whole run, and
// init() wipes what a test left in them. A camera test calls openCamera() for a new page, feeds it
// pictures through scan(), and then looks at the request body the gateway received, the routes
// collected in m_opened, or the toast or alert shown. The router callbacks just record, so opening
// a route puts no page on top of the camera. Lookups are asynchronous, so their results are
// awaited with the QTRY_ macros.
class tst_QNMWBScan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNNavigationViewController> m_nav;
    // A QPointer turns null when the page is destroyed, which is how
    // pageGoneBeforeRestartIsLeftAlone() sees that it has gone.
    QPointer<QNMWBScanController> m_page;
    // Set anew by openCamera() and handed to the page. scan() uses it unchecked, so openCamera()
    // has to come first.
    QNImageFrameSource *m_source = nullptr;
    // Filled by both router callbacks and emptied by init(), so its size is the number of routes
    // opened in the current test or data row.
    QList<PZAppConfigRouterItemPtr> m_opened;

    // Reads the latest lookup alone. Call it once the outcome of the scan is visible, or it may
    // still show an earlier request or an empty object.
    QJsonObject lastScanParam() const
    {
        return QNTestRequests::lastBody(*m_gateway, kScanApi).value("param").toObject();
    }

    // The camera page in a stack, shown, with its types loaded and pictures from the test.
    void openCamera()
    {
        // The old stack goes before the new page is built. Left to the assignment below, it would
        // be destroyed after the new page exists, with two camera pages alive in between.
        m_nav.reset();
        auto *page = new QNMWBScanController;
        m_page = page;
        m_source = new QNImageFrameSource;
        // The source is in place before the page is shown, so scanning starts on the test's
        // pictures.
        page->setFrameSource(m_source);
        m_nav = std::make_unique<QNNavigationViewController>(page);
        m_nav->resize(375, 812);
        m_nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
        // Waiting for the loading to end as well as for the camera lets callers read the types and
        // the strip straight away.
        QTRY_VERIFY(!m_page->isLoadingShown());
        QTRY_VERIFY(m_page->isScanning());
    }

    void scan(const QString &code) { m_source->feed(scanPictureOf(code)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Animations finish at once, so the tests do not spend time on them.
        PZAnimationClock::setInstant(true);
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // The gateway's address is known only once it has started, so the domain and the server
        // addresses are set after that, and before the SDK is initialised.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
        QNMergeWorkBenchModule::registerModule();
        auto &router = PZAppConfigRouter::sharedInstance();
        // The router is marked as configured by hand, and its list is filled by hand below, so the
        // tests do not depend on fetching a configuration.
        router.hasConfigInfo = true;
        // Both push callbacks append to the same list: a test cares that a route was opened, not
        // which of the two kinds handled it.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = QStringLiteral("page://{bosId}/{key}/other/taskRecord");
        item->implType = PZAppConfigRouterItemModel::WebPage;
        item->setAppKey(QStringLiteral("VAVIrezorir_Other"));
        router.routerModel().setRouterList({item});
    }

    void cleanupTestCase()
    {
        // The pages go before the gateway stops, so no page is left talking to a server that has
        // ended.
        m_nav.reset();
        m_gateway->stop();
    }

    // Qt Test runs this before each test function and each data row. Checks such as count(...) ==
    // 1 or m_opened.size() == 1 rely on starting from zero here.
    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        PZToastPresenter::clearRecentMessages();
        m_opened.clear();
    }

    void alertFormFollowsTheErrorCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("alert");
        QTest::newRow("listed code") << "001460110021002" << true;
        QTest::newRow("another listed code") << "001460110021007" << true;
        // The five-digit tail is enough by itself; the long prefix of the rows above is not
        // required.
        QTest::newRow("trailing part") << "21003" << true;
        QTest::newRow("other code") << "001460110020001" << false;
        // This is the first listed code with a 1 appended. It still contains 21002, but now ends
        // in 10021, so a match in the middle must not count.
        QTest::newRow("no trailing part") << "0014601100210021" << false;
        QTest::newRow("empty") << "" << false;
    }

    void alertFormFollowsTheErrorCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, alert);
        // The decision is a static function of the code alone, so these rows need neither the page
        // nor the gateway.
        QCOMPARE(QNMWBScanViewModel::judgingShowAlert(code), alert);
    }

    void stripCentresTheChosenType()
    {
        QList<QNMWBScanTypeModel> types(3);
        types[0].scanTypeTitle = "核销";
        types[1].scanTypeTitle = "订单";
        types[2].scanTypeTitle = "商品条码";
        // The starting choice is carried by the model passed in, so it has to be set before the
        // strip is built.
        types[0].setIsSelected(true);
        QWidget host;
        host.resize(375, 60);
        auto *strip = new QNMWBScanTypeView(QRect(0, 0, 375, 60), types, &host);
        QList<QString> chosen;
        strip->selectedBlock = [&](const QNMWBScanTypeModel &type) { chosen << type.scanTypeTitle; };
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The widths are read from the strip's types and not from the local list, because the
        // strip does the measuring. A chosen title must come out wider than the same title
        // unchosen.
        const QList<QNMWBScanTypeModel> &measured = strip->types();
        for (const QNMWBScanTypeModel &type : measured)
            QVERIFY(type.selectedItemWidth > type.normalItemWidth && type.normalItemWidth > 15);
        // The first (bold 20, blue) title starts at the screen's centre.
        QCOMPARE(strip->contentX(), 187.5 - measured[0].selectedItemWidth / 2);
        QCOMPARE(strip->cells().at(0)->titleLabel()->font().pixelSize(), 20);
        QCOMPARE(strip->cells().at(0)->titleLabel()->styleSheet().contains("#2589ff"), true);
        QN_TAP(strip->cells().at(0)); // already chosen
        QVERIFY(chosen.isEmpty());
        QN_TAP(strip->cells().at(2));
        QCOMPARE(chosen, QStringList{"商品条码"});
        // The content's left edge for which the third title's middle falls on 187.5. With widths
        // of 60 and 60 before a chosen title of 100 it is 187.5 - 60 - 60 - 50 = 17.5; the third
        // title then starts at 137.5 and its middle is at 187.5.
        const double x = 187.5 - measured[0].normalItemWidth - measured[1].normalItemWidth - measured[2].selectedItemWidth / 2;
        QTRY_COMPARE(strip->contentX(), x);
        // The offset is fractional but widget geometry is whole pixels, so the cell's real middle
        // may be off by rounding.
        QTRY_VERIFY(qAbs(strip->cells().at(2)->geometry().x() + strip->cells().at(2)->width() / 2.0 - 187.5) <= 1.5);
    }

    void cameraCodeOpensItsRoute()
    {
        openCamera();
        // The types' strip: the first type is in effect.
        QVERIFY(m_page->selectedView());
        QCOMPARE(m_page->selectedView()->cells().size(), 3);
        QCOMPARE(m_page->viewModel()->selectedModel()->scanTypeStr, QString("VERIFY_CODE"));
        // Choosing another type before scanning shows that the request's entryKey follows the
        // strip and not the type that was in effect at first.
        QN_TAP(m_page->selectedView()->cells().at(1));
        QCOMPARE(m_page->viewModel()->selectedModel()->scanTypeStr, QString("ORDER_NO"));
        // Taken before the scan, as the lower bound for the timestamp in the request.
        const qint64 before = QNClock::nowMs();
        scan("T1001");
        QTRY_COMPARE(m_opened.size(), 1);
        const QJsonObject param = lastScanParam();
        QCOMPARE(param.value("code").toString(), QString("T1001"));
        QCOMPARE(param.value("codeSource").toString(), QString("AUTO_IDETIFY"));
        QCOMPARE(param.value("entryKey").toString(), QString("ORDER_NO"));
        // Thirteen digits is the length of a present-day time in milliseconds since 1970; seconds
        // would give ten.
        QCOMPARE(param.value("timestamp").toString().size(), 13);
        QVERIFY(param.value("timestamp").toString().toLongLong() >= before);
        QCOMPARE(param.value("wid").toString(), QString("9"));
        // The properties reach the route as a JSON text inside one parameter, not as a nested
        // object.
        QCOMPARE(m_opened.first()->useParams.value("scanProperties").toString(), QString("{\"taskNo\":\"T1001\"}"));
        // Scanning resumes for the next code.
        QTRY_VERIFY(m_page->isScanning());
    }

    // Types it cannot read are told and make no strip; the camera scans without a type.
    void unreadableTypesAreTold_data()
    {
        // Made huge the list is no strip to build either.
        QNTestBadAnswers::Telling telling;
        telling.huge = QStringLiteral("扫码类型数据有误，请稍后重试");
        QNTestBadAnswers::addRows(telling.huge, telling);
    }
    void unreadableTypesAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Toasts from earlier rows are dropped, so the message consumed below can only come from
        // this one.
        QNTestToast::clearAll();
        const QString typesApi = QString::fromLatin1(QNMWBScanViewModel::kScanTabListApiName);
        // The types are requested while the page opens, so the fault must be set before
        // openCamera().
        m_gateway->setBehaviour(typesApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        openCamera();
        // One request counted and no transfer running means the answer has arrived, so the checks
        // below do not pass merely because nothing has happened yet.
        QTRY_VERIFY(m_gateway->count(typesApi) == 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!m_page->selectedView());
        QVERIFY(!m_page->viewModel()->selectedModel());
        QVERIFY(m_page->viewModel()->getScanTypes().isEmpty());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    // A code's answer it cannot read is told and opens no route.
    void unreadableCodeAnswerOpensNothing_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.huge.clear(); // no list in it: made huge it is the answer as it is
        QNTestBadAnswers::addRows(QStringLiteral("扫码结果数据有误，请稍后重试"), telling);
    }
    void unreadableCodeAnswerOpensNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        openCamera();
        QNTestToast::clearAll();
        // The fault is put on the lookup API alone, so the types still load normally and the page
        // is in its usual state when the code arrives.
        m_gateway->setBehaviour(kScanApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        scan("T1001");
        QTRY_VERIFY(m_gateway->count(kScanApi) == 1 && QNTestTransfers::running() == 0);
        // An empty message marks a row whose answer can still be read, so the route is expected to
        // open as usual.
        if (message.isEmpty()) {
            QTRY_COMPARE(m_opened.size(), 1);
        } else {
            QVERIFY(QNTestToast::consume(message));
            QVERIFY(m_opened.isEmpty());
        }
        // Holds for both branches: the camera comes back whether the answer opened a route or was
        // told as an error.
        QTRY_VERIFY(m_page->isScanning());
        m_gateway->clearBehaviours();
        QNTestToast::clearAll();
    }

    void failuresShowTheirForm()
    {
        openCamera();
        // The toast form: scanning comes back by itself.
        scan("NOT-A-KNOWN-CODE");
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains("未识别的码，请重新扫描"));
        // Checked right after the toast appears, while the restart is still waiting out its delay.
        QVERIFY(!m_page->isScanning());
        QTRY_VERIFY(m_page->isScanning());
        QVERIFY(m_opened.isEmpty());

        // The alert form: scanning waits for "我知道了".
        scan("USED");
        QAbstractButton *ok = nullptr;
        // The assignment inside the condition is intended: each retry searches again, and ok keeps
        // the button once it is found.
        QTRY_VERIFY((ok = visibleAlertButton("我知道了")));
        // Waits past the restart delay with 300 ms to spare. A restart by timer would have
        // happened by then, so a camera still off shows that it waits for the button.
        QTest::qWait(QNMWBScanController::kRestartDelayMs + 300);
        QVERIFY(!m_page->isScanning());
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(m_page->isScanning());
        // A failure takes one form, so the alert's text must not turn up as a toast too.
        QVERIFY(!PZToastPresenter::recentMessages().contains("该码已被使用"));
    }

    void pageGoneBeforeRestartIsLeftAlone()
    {
        openCamera();
        scan("NOT-A-KNOWN-CODE");
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains("未识别的码，请重新扫描"));
        // The user leaves before the camera would come back.
        m_nav.reset();
        // The page may be deleted later than the reset itself, so its end is awaited.
        QTRY_VERIFY(!m_page);
        // Lets the pending restart fall due with the page gone. Nothing is compared afterwards;
        // getting through the wait without a crash is the result.
        QTest::qWait(QNMWBScanController::kRestartDelayMs + 200);
    }

    // A restart that falls due while the manual entry covers the camera leaves it off.
    void coveredPageKeepsItsCameraOff()
    {
        openCamera();
        scan("NOT-A-KNOWN-CODE");
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains("未识别的码，请重新扫描"));
        QN_TAP(m_page->handleButton());
        QTRY_VERIFY(qobject_cast<QNMWBScanHandleController *>(m_nav->topViewController()));
        // The camera page can still be on screen during the transition, so its visibility is
        // judged after the end.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        // The toast came before the tap, so this wait reaches beyond the moment the restart was
        // due.
        QTest::qWait(QNMWBScanController::kRestartDelayMs + 300);
        QVERIFY(!m_page->isScanning());
        QVERIFY(!m_page->isVisible());
    }

    void withoutTypesTheCodeGoesAlone()
    {
        // Unlike the unreadable answers above, this is a well-formed answer carrying an error
        // code.
        SandboxGateway::Behaviour refusal;
        refusal.errcode = "500";
        refusal.errmsg = "扫码类型获取失败";
        m_gateway->setBehaviour(QString::fromLatin1(QNMWBScanViewModel::kScanTabListApiName), refusal);
        openCamera();
        QVERIFY(!m_page->selectedView());
        // Manual entry must stay reachable although there is no strip.
        QVERIFY(m_page->handleButton()->isVisible());
        QVERIFY(!m_page->viewModel()->selectedModel());
        scan("T1001");
        QTRY_COMPARE(m_opened.size(), 1);
        // Without a type the key is left out altogether, not sent as an empty string.
        QVERIFY(!lastScanParam().contains("entryKey"));
    }

    void typedCodeIsLookedUp()
    {
        openCamera();
        QN_TAP(m_page->handleButton());
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        auto *handle = qobject_cast<QNMWBScanHandleController *>(m_nav->topViewController());
        QVERIFY(handle);
        // No type was tapped in this test, so the manual page receives the first one, both as its
        // key and as its title.
        QCOMPARE(handle->entryKey(), QString("VERIFY_CODE"));
        QCOMPARE(handle->windowTitle(), QString("核销"));
        // The camera page stays under it, its camera off.
        QVERIFY(m_nav->viewControllers().contains(m_page.data()));
        QVERIFY(!m_page->isScanning());
        QPushButton *query = handle->bottomButton();
        QVERIFY(!query->isEnabled());
        // The button follows the text at every edit: one character enables it, and deleting that
        // character disables it again.
        QN_TYPE(handle->textField(), "U");
        QVERIFY(query->isEnabled());
        QN_KEY(handle->textField(), Qt::Key_Backspace);
        QVERIFY(!query->isEnabled());
        QN_TYPE(handle->textField(), "EXPIRED");
        QN_TAP(query);
        QAbstractButton *ok = nullptr;
        QTRY_VERIFY((ok = visibleAlertButton("我知道了")));
        // The same API is called as for the camera; codeSource tells the two apart, AUTO_IDETIFY
        // there and MANUAL_INPUT here.
        QCOMPARE(lastScanParam().value("codeSource").toString(), QString("MANUAL_INPUT"));
        QCOMPARE(lastScanParam().value("entryKey").toString(), QString("VERIFY_CODE"));
        QN_SETTLE(ok);
        QN_TAP(ok);
        QCOMPARE(handle->textField()->text(), QString("EXPIRED")); // the text stays
        QN_SETTLE(handle->textField());
        QN_TYPE(handle->textField(), "T1001");
        QN_TAP(query);
        QTRY_COMPARE(m_opened.size(), 1);
        // The loading display must end on success too, or it would still cover the page when the
        // user comes back to it.
        QTRY_VERIFY(!handle->isLoadingShown());

        // The scan icon goes back to the camera, which scans again.
        m_opened.clear();
        QN_TAP(handle->scanImageView());
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        // The cast gives both sides of the comparison one type, which the macro needs. Comparing
        // with m_page shows that the original camera page is back and not a new one.
        QTRY_COMPARE(m_nav->topViewController(), static_cast<QWidget *>(m_page.data()));
        QTRY_VERIFY(m_page->isScanning());
    }
};

QN_TEST_MAIN(tst_QNMWBScan)
#include "tst_QNMWBScan.moc"
