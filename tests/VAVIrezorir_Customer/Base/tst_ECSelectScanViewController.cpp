// The customer scan page and the member query scanner against the sandbox, fed a QR picture: the
// found customer handed on by search type, the look-up body, a refused code with "返回" and
// "重试" (scanning again until a customer is found), "手动查找", and the pickers' "不选客户".

#include "QNTestMain.h"
#include "ECQueryMemberViewController.h"
#include "ECSelectScanViewController.h"
#include "ECTestCodePhoto.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSelectScanApi = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
} // namespace

class tst_ECSelectScanViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the stage, which was started with that
    // directory, is gone when the directory is removed.
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *navigation() const { return m_stage.navigation(); }

    // The caller gets the frame source back through the second argument and feeds pictures to it
    // later. The source is set before the page is pushed, so the page already has it when it
    // appears.
    template<class Page>
    Page *pushScanner(Page *page, QNImageFrameSource **source)
    {
        *source = new QNImageFrameSource;
        page->setFrameSource(*source);
        return m_stage.push(page);
    }
    // The last alert presented can still be known after it was closed, so a hidden one counts as
    // none. The null result lets a test poll this with QTRY_VERIFY until the alert is up.
    static QNAlertController *shownAlert()
    {
        QNAlertController *alert = QNAlertView::lastPresented();
        return alert && alert->isVisible() ? alert : nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // gateway() dereferences the stage's pointer without a check, so it is used only once
        // start() has succeeded; a failed QVERIFY leaves the function before this line.
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // The guide of store 7002, whose own customers are 2001-2012.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), QStringLiteral("zoDud#work.mycustomer"));
        // The session is read, given one new field and set back, so its other values stay as they
        // are after actAsStoreOf().
        SandboxGateway::Session session = gateway().session();
        session.wid = QStringLiteral("10006");
        gateway().setSession(session);
    }
    void cleanup()
    {
        // A test that fails early returns with its alert still up, and shownAlert() in the next
        // test could take it for its own. The alert goes before the pages are reset.
        if (QNAlertController *alert = QNAlertView::lastPresented())
            delete alert;
        QVERIFY(m_stage.reset());
    }

    void foundCustomerHandedOn_data()
    {
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<quint64>("searchType");
        // The two numberings differ: list type 1 gives search type 1, but list type 2 gives 3.
        QTest::newRow("my customers") << qint64(1) << quint64(1);
        QTest::newRow("the store's customers") << qint64(2) << quint64(3);
    }
    void foundCustomerHandedOn()
    {
        QFETCH(qint64, listType);
        QFETCH(quint64, searchType);
        QNImageFrameSource *source = nullptr;
        auto *page = new ECQueryMemberViewController;
        page->setCustomerListType(listType);
        QCOMPARE(page->searchType(), searchType);
        QStringList found;
        // Calls are collected in a list rather than noted in a flag, so a customer handed on twice
        // by the time of the comparison shows up as a mismatch.
        page->setOnScanSuccessActionBlock([&found](const QString &wid) { found << wid; });
        pushScanner(page, &source);
        QCOMPARE(page->labTitle->text(), QStringLiteral("查询会员"));
        QCOMPARE(page->scanHint(), QStringLiteral("扫描客户出示的二维码"));
        QN_REACHABLE(page->bottomButton());
        QCOMPARE(page->bottomButton()->currentTitle(), QStringLiteral("手动查找"));
        QCOMPARE(page->bottomBar()->height(), 60);

        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST2003")));
        QTRY_COMPARE(found, QStringList{QStringLiteral("2003")});
        QTRY_VERIFY(!page->isLoadingShown());
        const QJsonObject param = QNTestRequests::lastBody(gateway(), kSelectScanApi).value("param").toObject();
        QCOMPARE(param.value("searchWid").toString(), QStringLiteral("QNCUST2003"));
        // The page holds a search type here, yet its request leaves the key out; the picker in
        // pickerScanHandsBackAndCloses() does send one.
        QVERIFY(!param.contains("searchType"));
        // The opener decides where to go: the scanner stays.
        QCOMPARE(navigation()->topViewController(), page);
    }

    void refusedCodeAsksAndScansAgain()
    {
        QNImageFrameSource *source = nullptr;
        // A QPointer turns null when the page is deleted, where a plain pointer would dangle.
        QPointer<ECSelectScanViewController> page = new ECSelectScanViewController;
        page->setSearchType(1);
        QStringList found;
        page->setOnScanSuccessActionBlock([&found](const QString &wid) { found << wid; });
        pushScanner(page.data(), &source);
        QCOMPARE(page->labTitle->text(), QStringLiteral("选择客户"));

        // Another guide's customer is not this guide's to see.
        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST2013")));
        QNAlertController *alert = nullptr;
        // QTRY_VERIFY evaluates its expression again on each try, so the assignment fetches the
        // alert anew until one is visible. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((alert = shownAlert()));
        QCOMPARE(alert->message(), QStringLiteral("该客户不是您的客户，无法查看"));
        QVERIFY(alert->title().isEmpty());
        QVERIFY(alert->buttonWithTitle(QStringLiteral("返回")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("重试")));
        // The next picture must wait until scanning has started again after the tap. By then the
        // refused code must not have reached the success block.
        QTRY_VERIFY(page->isScanning());
        QVERIFY(found.isEmpty());

        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST2001")));
        QTRY_COMPARE(found, QStringList{QStringLiteral("2001")});
        QCOMPARE(navigation()->topViewController(), page.data());
    }

    void backAfterARefusalLeaves()
    {
        QNImageFrameSource *source = nullptr;
        QPointer<ECSelectScanViewController> page = new ECSelectScanViewController;
        page->setSearchType(1);
        pushScanner(page.data(), &source);
        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST9999")));
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = shownAlert()));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("返回")));
        // One controller left means that the scanner was popped and only the page below it
        // remains.
        QTRY_COMPARE(navigation()->viewControllers().size(), 1);
    }

    void manualSearchGoesBack()
    {
        QNImageFrameSource *source = nullptr;
        auto *page = new ECQueryMemberViewController;
        page->setCustomerListType(1);
        pushScanner(page, &source);
        // No picture is fed: the button alone takes the user back to the page below.
        QN_TAP(page->bottomButton());
        QTRY_COMPARE(navigation()->viewControllers().size(), 1);
    }

    void pickerScanHandsBackAndCloses()
    {
        QNImageFrameSource *source = nullptr;
        auto *page = new ECSelectScanViewController;
        page->setSearchType(2);
        QList<qint64> handedBack;
        // The block gets three values; only the first, the customer's id, matters here.
        page->didScanEndBlock = [&handedBack](qint64 wid, qint64, const QString &) { handedBack << wid; };
        pushScanner(page, &source);
        QCOMPARE(page->rightNavcBarBtn->text(), QStringLiteral("不选客户"));
        QN_TAP(page->rightNavcBarBtn);
        // Compared without waiting, so the 0 that stands for "no customer" has to be handed back
        // by the time the tap returns. The same page then still reads a picture, and the list
        // grows to 0, 2002.
        QCOMPARE(handedBack, QList<qint64>{0});

        source->feed(ECTestCodePhoto::photo(QStringLiteral("QNCUST2002")));
        QTRY_COMPARE(handedBack, (QList<qint64>{0, 2002}));
        // The type sent is not the type set: setSearchType(2) above leads to 1 in the body.
        QCOMPARE(QNTestRequests::lastBody(gateway(), kSelectScanApi).value("param").toObject().value("searchType").toInt(), 1);
        QTRY_COMPARE(navigation()->viewControllers().size(), 1);
    }
};

QN_TEST_MAIN(tst_ECSelectScanViewController)
#include "tst_ECSelectScanViewController.moc"
