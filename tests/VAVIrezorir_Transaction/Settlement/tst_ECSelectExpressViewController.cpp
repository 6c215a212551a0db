// The customer's address sheet over the settlement, against the sandbox's address book: the
// first page (20 of member 5001001's 26 addresses) before the sheet slides up, the rest from the
// cursor when the list is pulled past its end, and each control (a row, its edit control, add,
// cancel, the tint) closing the sheet after the delegate has heard of it.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "ECExpressAddressListViewController.h"
#include "ECOBExpressCell.h"
#include "ECSelectExpressViewController.h"
#include "ECTestCart.h"
#include "ECTestStore.h"
#include "PZThemeManager.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxAddressBook.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSeListRoute = QStringLiteral("/zodud/ec/guideCommon/queryAddressList");
constexpr qint64 kSeMember = 5001001;

// The delivery module's side: what the sheet tells it.
class tstSeDelegate : public QObject
{
    Q_OBJECT
public:
    QStringList events;
    QList<ECSelectExpressModel> models;
    Q_INVOKABLE void addNewAddress() { events << QStringLiteral("add"); }
    Q_INVOKABLE void editDataInfo(const ECSelectExpressModel &model)
    {
        events << QStringLiteral("edit");
        models << model;
    }
    Q_INVOKABLE void didSelectCellInfo(const ECSelectExpressModel &model)
    {
        events << QStringLiteral("select");
        models << model;
    }
};
} // namespace

class tst_ECSelectExpressViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    tstSeDelegate m_delegate;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // The sheet for `wid`, slid up with its first page; null on failure.
    ECSelectExpressViewController *openSheet(qint64 wid = kSeMember)
    {
        auto *sheet = new ECSelectExpressViewController;
        sheet->delegate = &m_delegate;
        sheet->viewModel()->ecBizWid = wid;
        sheet->show();
        if (!QNTestRunner::waitFor([sheet] { return sheet->listController() && !sheet->isLoadingShown(); }))
            return nullptr;
        if (!QNTestInput::settle(sheet->cancelButton()))
            return nullptr;
        return sheet;
    }

    [[nodiscard]] static bool listSettled(ECExpressAddressListViewController *list)
    {
        return QNTestRunner::waitFor([list] {
            const QNRefreshHeader *header = list->tableView()->refreshHeader();
            const QNRefreshFooter *footer = list->tableView()->refreshFooter();
            return (!header || !header->isRefreshing()) && (!footer || !footer->isRefreshing())
                && QNTestTransfers::running() == 0;
        });
    }

    static ECOBExpressCell *cellAt(ECExpressAddressListViewController *list, int row)
    {
        return qobject_cast<ECOBExpressCell *>(list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway()->service<SandboxAddressBook>().reset();
        ECTestStore::actAsCounter(*gateway());
        m_delegate.events.clear();
        m_delegate.models.clear();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        PZAnimationClock::setManual(false);
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

    // 20 rows at 78 points fill more than 0.6 of the window: the sheet stops there; the rest
    // come from the cursor inside the same height, and a row chosen goes to the delegate.
    void listsTwoCursorPagesAndHandsTheRowOn()
    {
        ECSelectExpressViewController *sheet = openSheet();
        QVERIFY(sheet);
        const QList<QJsonObject> first = QNTestRequests::params(*gateway(), kSeListRoute);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().value("ecBizWid").toVariant().toLongLong(), kSeMember);
        QCOMPARE(first.first().value("size").toInt(), 20);
        QVERIFY(!first.first().contains("pageIndex"));
        QVERIFY(!first.first().contains("nextStartCursorId"));

        const double listHeight = 0.6 * sheet->height();
        QCOMPARE(sheet->H, 50 + listHeight + 50);
        QCOMPARE(sheet->listController()->height(), int(listHeight));
        QTRY_COMPARE(sheet->bgView()->y(), int(sheet->height() - sheet->H));

        ECExpressAddressListViewController *list = sheet->listController();
        QVERIFY(listSettled(list));
        QCOMPARE(list->dataList().size(), 20);
        // The sheet's page is handed over: no second request for it.
        QCOMPARE(QNTestRequests::params(*gateway(), kSeListRoute).size(), 1);
        ECOBExpressCell *top = cellAt(list, 0);
        QVERIFY(top);
        QCOMPARE(top->nameLabel()->text(), QStringLiteral("张三"));
        QCOMPARE(top->phoneNumLable()->text(), QStringLiteral("13900000001"));
        QCOMPARE(top->addressLabel()->text(), QStringLiteral("上海市 上海市 黄浦区 中山东一路1号(200002)"));
        // An address without a postal code shows no brackets.
        ECOBExpressCell *unservable = cellAt(list, 1);
        QVERIFY(unservable);
        QCOMPARE(unservable->addressLabel()->text(), QStringLiteral("西藏自治区 阿里地区 改则县 无人区1号"));

        for (int i = 0; i < 6 && list->dataList().size() < 26; ++i) {
            QN_SWIPE(list->tableView()->viewport(), QPoint(0, -900));
            QVERIFY(listSettled(list));
        }
        QTRY_COMPARE(list->dataList().size(), 26);
        const QJsonObject more = QNTestRequests::params(*gateway(), kSeListRoute).last();
        QCOMPARE(more.value("nextStartCursorId").toString(), QStringLiteral("9021"));
        QCOMPARE(more.value("size").toInt(), 20);
        QCOMPARE(more.value("pageIndex").toInt(), 3); // ceil(20 / 10 + 1)
        QTRY_VERIFY(!list->haveMoreDatas());
        QCOMPARE(sheet->listController()->height(), int(listHeight));

        QPointer<ECSelectExpressViewController> alive(sheet);
        QN_TAP_ROW(list->tableView(), {0, 25});
        QCOMPARE(m_delegate.events, QStringList{"select"});
        QCOMPARE(m_delegate.models.first().ID, QStringLiteral("9026"));
        QTRY_VERIFY(!alive);
    }

    // Pulling down starts over: no cursor goes out, the rows are the first 20 again.
    void refreshDropsTheCursor()
    {
        ECSelectExpressViewController *sheet = openSheet();
        QVERIFY(sheet);
        ECExpressAddressListViewController *list = sheet->listController();
        QVERIFY(listSettled(list));
        QN_SWIPE(list->tableView()->viewport(), QPoint(0, 300));
        QVERIFY(listSettled(list));
        QTRY_COMPARE(QNTestRequests::params(*gateway(), kSeListRoute).size(), 2);
        const QJsonObject refresh = QNTestRequests::params(*gateway(), kSeListRoute).last();
        QVERIFY(!refresh.contains("nextStartCursorId"));
        QCOMPARE(refresh.value("pageIndex").toInt(), 1);
        QCOMPARE(list->dataList().size(), 20);
        QVERIFY(list->haveMoreDatas());
    }

    void controlsCloseTheSheet_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("edit a row") << "edit" << QStringList{"edit"};
        QTest::newRow("add") << "add" << QStringList{"add"};
        QTest::newRow("cancel") << "cancel" << QStringList{};
        QTest::newRow("the tint") << "tint" << QStringList{};
    }
    void controlsCloseTheSheet()
    {
        QFETCH(QString, control);
        ECSelectExpressViewController *sheet = openSheet();
        QVERIFY(sheet);
        QVERIFY(listSettled(sheet->listController()));
        QPointer<ECSelectExpressViewController> alive(sheet);
        if (control == QLatin1String("edit")) {
            ECOBExpressCell *second = cellAt(sheet->listController(), 1);
            QVERIFY(second);
            QN_TAP(second->editButton());
        } else if (control == QLatin1String("add")) {
            QN_TAP(sheet->headerView()->addButton());
        } else if (control == QLatin1String("cancel")) {
            QN_TAP(sheet->cancelButton());
        } else {
            QN_TAP(sheet, QPoint(sheet->width() / 2, 40));
        }
        QTRY_VERIFY(!alive);
        QTEST(m_delegate.events, "events");
        if (control == QLatin1String("edit"))
            QCOMPARE(m_delegate.models.first().ID, QStringLiteral("9002"));
    }

    // Shown, the black 0.6 tint fades in (the cross-dissolve, 0.3 s) and the sheet slides up over
    // 0.3 s once the first page is there; closed animated, the page fades out while the sheet
    // slides down; all easing in and out.
    void tintFadesAndSheetSlides()
    {
        PZAnimationClock::setManual(true);
        auto *sheet = new ECSelectExpressViewController;
        sheet->delegate = &m_delegate;
        sheet->viewModel()->ecBizWid = kSeMember;
        sheet->show();
        QPointer<ECSelectExpressViewController> alive(sheet);
        QCOMPARE(PZViewAnimation::opacityOf(sheet), 0.0);
        // The first page comes while the clock stands, so the tint and the sheet start together
        // (however long the answer took).
        QTRY_VERIFY(sheet->listController() && !sheet->isLoadingShown());
        const int bottom = sheet->height();
        const double H = sheet->H;
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(sheet) - 0.129) < 0.02, qPrintable(QString::number(PZViewAnimation::opacityOf(sheet))));
        // A linear slide would be a quarter of the way up.
        QVERIFY2(qAbs(sheet->bgView()->y() - (bottom - H * 0.129)) <= H * 0.03,
                 qPrintable(QStringLiteral("%1, expected %2").arg(sheet->bgView()->y()).arg(bottom - H * 0.129)));
        PZAnimationClock::advance(0.225);
        QCOMPARE(PZViewAnimation::opacityOf(sheet), 1.0);
        QCOMPARE(sheet->bgView()->y(), int(bottom - H));
        QN_TAP(sheet->cancelButton());
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(sheet) - 0.5) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(sheet))));
        QVERIFY2(qAbs(sheet->bgView()->y() - (bottom - H * 0.5)) <= 2, qPrintable(QString::number(sheet->bgView()->y())));
        PZAnimationClock::advance(0.15);
        QTRY_VERIFY(!alive);
        PZAnimationClock::setManual(false);
    }

    // A customer without addresses: header and cancel only; the list then asks on its own.
    void emptyBookGivesHeaderAndCancel()
    {
        ECSelectExpressViewController *sheet = openSheet(5001018);
        QVERIFY(sheet);
        QCOMPARE(sheet->listController()->height(), 0);
        QCOMPARE(sheet->cancelButton()->y(), 50);
        QVERIFY(listSettled(sheet->listController()));
        QTRY_COMPARE(QNTestRequests::params(*gateway(), kSeListRoute).size(), 2);
    }

    // A failed first page builds no sheet; a touch closes the tinted layer.
    void failedFirstPageLeavesOnlyTheTint()
    {
        gateway()->setBehaviour(kSeListRoute, [] {
            SandboxGateway::Behaviour b;
            b.httpStatus = 500;
            return b;
        }());
        auto *sheet = new ECSelectExpressViewController;
        sheet->delegate = &m_delegate;
        sheet->viewModel()->ecBizWid = kSeMember;
        sheet->show();
        QPointer<ECSelectExpressViewController> alive(sheet);
        QTRY_VERIFY(!sheet->isLoadingShown());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!sheet->bgView());
        QN_TAP(sheet);
        QTRY_VERIFY(!alive);
        QVERIFY(m_delegate.events.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECSelectExpressViewController)
#include "tst_ECSelectExpressViewController.moc"
