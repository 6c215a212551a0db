// The goods-code scan page on a navigation stack fed by an injected picture source: the title
// and camera hint, the entry bar against the scanning frame, typing with the empty-code check,
// hand-over of typed and scanned codes to a delegate that may have only one of the two methods,
// and the page closing in every case.

#include "QNTestMain.h"
#include "ECScanGoodsCodeViewController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCodeReader.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A delegate with both methods.
class ScanGoodsBothDelegate : public QObject
{
    Q_OBJECT
public:
    // Records the calls in order as "method:code:type", so one list comparison checks which method
    // was chosen, the code it got and its type: typing 6 gives "search:6:1".
    QStringList calls;
    Q_INVOKABLE void getSearchKey(const QString &code, qint64 type) { calls << QStringLiteral("search:%1:%2").arg(code).arg(type); }
    Q_INVOKABLE void getScanCode(const QString &code, qint64 type) { calls << QStringLiteral("scan:%1:%2").arg(code).arg(type); }
};

// A delegate that answers only scanned codes.
class ScanGoodsScanOnlyDelegate : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void getScanCode(const QString &code, qint64 type) { calls << QStringLiteral("scan:%1:%2").arg(code).arg(type); }
};

// A delegate that answers only typed codes.
class ScanGoodsSearchOnlyDelegate : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void getSearchKey(const QString &code, qint64 type) { calls << QStringLiteral("search:%1:%2").arg(code).arg(type); }
};

// One harness and one navigation stack serve the whole class: started once, reset before a test
// and popped to the root after it, so a test may rely on its page being the sole one above the
// root.
class tst_ECScanGoodsCodeViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    struct Pushed
    {
        // Guarded, because the page closes itself during the tests: the pointer turns null if the
        // page is deleted, where a raw one would dangle.
        QPointer<ECScanGoodsCodeViewController> page;
        QNImageFrameSource *source = nullptr;
    };

    // Gives the page its picture source and delegate before the push, so both are in place when
    // the page appears and starts to scan.
    Pushed pushPage(QObject *delegate)
    {
        Pushed pushed;
        pushed.page = new ECScanGoodsCodeViewController;
        pushed.source = new QNImageFrameSource;
        pushed.page->setFrameSource(pushed.source);
        pushed.page->setCodeDelegate(delegate);
        m_stage.push(pushed.page.data());
        return pushed;
    }

    // The bottom page of the stack. The top page being this one again is how the tests see that
    // the scan page closed.
    QWidget *root() const { return m_stage.navigation()->viewControllers().constFirst(); }

    // Taps the entry bar, so the typing field appears.
    bool startTyping(ECScanGoodsCodeViewController *page)
    {
        // The entry button may be built some time after the push, so it is awaited before anything
        // uses it.
        if (!QNTestRunner::waitFor([page] { return page->entryButton() != nullptr; }))
            return false;
        if (!QNTestInput::settle(page->entryButton()) || !QNTestInput::tap(page->entryButton()))
            return false;
        return QNTestRunner::waitFor([page] { return page->searchTextField() && page->searchTextField()->isVisible(); });
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        QNSVP::dismissAll();
        QVERIFY(m_stage.popToRoot());
    }

    void titleHintAndEntryBar()
    {
        Pushed pushed = pushPage(nullptr);
        ECScanGoodsCodeViewController *page = pushed.page;
        QTRY_VERIFY(page->entryButton());
        QCOMPARE(page->title(), QStringLiteral("扫描商品码"));
        QCOMPARE(page->labTitle->text(), QStringLiteral("扫描商品码"));
        auto *hint = page->findChild<QLabel *>(QStringLiteral("scanHintLabel"));
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("扫描商品码"));
        // The hint sits under the scanning frame across the page, clear of the back button.
        QTRY_VERIFY(hint->geometry().top() > page->scanRect().bottom());
        QCOMPARE(hint->width(), page->width() - 40);
        auto *back = page->findChild<QPushButton *>(QStringLiteral("scanBackButton"));
        QVERIFY(back);
        // mapTo brings the back button into the page's coordinates; its own geometry() is relative
        // to its parent and could not be compared with the hint's.
        QVERIFY(!hint->geometry().intersects(QRect(back->mapTo(page, QPoint(0, 0)), back->size())));
        QCOMPARE(page->entryButton()->text(), QStringLiteral("请输入商品条码"));
        // The bar's bottom edge 35 points above the scanning rectangle, 37.5 points from each side.
        const QRect bar = page->searchView()->geometry();
        // QRect::bottom() is top + height - 1, hence the + 1: a bar with top 100 and height 40 has
        // bottom() 139 and its real lower edge at 140.
        QCOMPARE(bar.bottom() + 1, page->scanRect().top() - 35);
        QCOMPARE(bar.height(), 40);
        // 37.5 does not fit the whole-number QRect, so 37 and 38 both pass.
        QVERIFY(qAbs(bar.left() - 37.5) <= 0.5);
        QVERIFY(qAbs((page->width() - bar.right() - 1) - 37.5) <= 0.5);
        QCOMPARE(page->entryButton()->geometry(), page->searchView()->rect());
    }

    void entryBarFollowsScreenSize()
    {
        Pushed pushed = pushPage(nullptr);
        ECScanGoodsCodeViewController *page = pushed.page;
        QTRY_VERIFY(page->searchView());
        page->resize(414, 896); // a larger phone
        QCOMPARE(page->searchView()->geometry().bottom() + 1, page->scanRect().top() - 35);
        // Two side margins of 37.5 make 75, so the bar must be 339 wide here rather than keep the
        // width it was first laid out with.
        QCOMPARE(page->searchView()->width(), 414 - 75);
    }

    void emptyCodeIsRefused()
    {
        ScanGoodsBothDelegate delegate;
        Pushed pushed = pushPage(&delegate);
        ECScanGoodsCodeViewController *page = pushed.page;
        QVERIFY(startTyping(page));
        QVERIFY(page->searchTextField()->hasFocus());
        QN_TAP(page->searchButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("商品条码不能为空！"));
        QVERIFY(delegate.calls.isEmpty());
        QVERIFY(page->searchTextField()->hasFocus()); // the keyboard stays open
        QCOMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page));
        // One character is enough.
        QN_TYPE(page->searchTextField(), QStringLiteral("6"), false);
        QN_TAP(page->searchButton());
        // Compared at once, without waiting: the delegate is called during the tap, while the
        // closing of the page below may take longer.
        QCOMPARE(delegate.calls, QStringList{QStringLiteral("search:6:1")});
        QTRY_COMPARE(m_stage.navigation()->topViewController(), root());
    }

    void handsOnCode_data()
    {
        // An empty calls list means the page finds no fitting method and must close without
        // falling back to the other one.
        QTest::addColumn<QString>("delegateKind");
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<QStringList>("calls");
        const QString code = QStringLiteral("6901234567892");
        QTest::newRow("typed, both methods") << "both" << false << QStringList{QStringLiteral("search:6901234567892:1")};
        QTest::newRow("scanned, both methods") << "both" << true << QStringList{QStringLiteral("scan:6901234567892:2")};
        QTest::newRow("scanned, scan method only") << "scan" << true << QStringList{QStringLiteral("scan:6901234567892:2")};
        QTest::newRow("typed, scan method only") << "scan" << false << QStringList{};
        QTest::newRow("typed, search method only") << "search" << false << QStringList{QStringLiteral("search:6901234567892:1")};
        QTest::newRow("scanned, search method only") << "search" << true << QStringList{};
        QTest::newRow("scanned, no delegate") << "none" << true << QStringList{};
    }

    void handsOnCode()
    {
        QFETCH(QString, delegateKind);
        QFETCH(bool, scanned);
        QFETCH(QStringList, calls);
        ScanGoodsBothDelegate both;
        ScanGoodsScanOnlyDelegate scanOnly;
        ScanGoodsSearchOnlyDelegate searchOnly;
        // The casts give the branches one common type, which ?: needs; "none" falls through to a
        // null delegate.
        QObject *delegate = delegateKind == "both" ? static_cast<QObject *>(&both)
                            : delegateKind == "scan" ? static_cast<QObject *>(&scanOnly)
                            : delegateKind == "search" ? static_cast<QObject *>(&searchOnly)
                                                       : nullptr;
        Pushed pushed = pushPage(delegate);
        ECScanGoodsCodeViewController *page = pushed.page;
        if (scanned) {
            QTRY_VERIFY(page->isScanning());
            // A code 200 pixels wide drawn at (140, 80) is centred, as (480 - 200) / 2 = 140 and
            // (360 - 200) / 2 = 80. That leaves the white margin a QR reader needs around it.
            QImage photo(480, 360, QImage::Format_RGB32);
            photo.fill(Qt::white);
            const QImage code = QNCodeReader::encodeQRCode(QStringLiteral("6901234567892"), 200);
            // The unnamed painter is destroyed at the end of this statement, so painting is
            // finished before the picture is handed to the source.
            QPainter(&photo).drawImage(140, 80, code);
            pushed.source->feed(photo);
        } else {
            QVERIFY(startTyping(page));
            QN_TYPE(page->searchTextField(), QStringLiteral("6901234567892"), false);
            QN_TAP(page->searchButton());
        }
        // The page closes whether or not the delegate took the code.
        QTRY_COMPARE(m_stage.navigation()->topViewController(), root());
        // At most one of the three was given to the page, so joining the lists also shows that the
        // other two stayed untouched.
        QStringList got = both.calls + scanOnly.calls + searchOnly.calls;
        QCOMPARE(got, calls);
    }
};

// The .moc include below has to stay: the Q_OBJECT classes are declared in this .cpp, so their
// generated meta-object code is compiled in here and linking fails without it.
QN_TEST_MAIN(tst_ECScanGoodsCodeViewController)
#include "tst_ECScanGoodsCodeViewController.moc"
