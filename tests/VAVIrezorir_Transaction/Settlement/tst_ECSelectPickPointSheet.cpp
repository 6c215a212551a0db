// The pickup-point sheet against the sandbox gateway, opened the way the delivery module opens
// it: the sites with their distances when the position is known and without them when it is
// not, the site chosen before checked, a tapped site handed back after the sheet closes, the
// next page loaded from the footer, and a first page that fails.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECOBPickPointCell.h"
#include "ECPresentationOverlay.h"
#include "ECSelectPickPointViewController.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRoundedBox.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "SandboxGateway.h"
#include "QNMainWindow.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
const QString kPpSitesApi = QStringLiteral("VAVIrezorir.common.newPageListSites");
} // namespace

class tst_ECSelectPickPointSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;
    std::optional<ECSelectPickPointModel> m_chosen;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // As the delivery module does it: position, then the site in use, then the block and show().
    ECSelectPickPointViewController *open(const QString &latitude, const QString &longitude, qint64 siteId)
    {
        auto *sheet = new ECSelectPickPointViewController;
        sheet->latitude = latitude;
        sheet->longitude = longitude;
        sheet->setSiteId(siteId);
        sheet->pickPointBlock = [this](const ECSelectPickPointModel &site) { m_chosen = site; };
        sheet->show();
        return sheet;
    }
    static ECOBPickPointCell *row(ECSelectPickPointViewController *sheet, int index)
    {
        return sheet->tableView() ? qobject_cast<ECOBPickPointCell *>(sheet->tableView()->cellForRowAtIndexPath({0, index}))
                                  : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(ECTestCart::startStage(m_harness, m_dir)); }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        for (auto *overlay : m_harness.window()->findChildren<ECPresentationOverlay *>())
            delete overlay;
        QVERIFY(m_harness.reset());
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        QNSVP::dismissAll();
        m_chosen.reset();
        m_page = m_harness.push(new QNBaseViewController);
    }

    void sitesWithAndWithoutPosition_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("firstDistance"); // empty: no distance control
        QTest::newRow("position known") << "31.240000" << "121.470000" << "1.1km";
        QTest::newRow("no position") << "" << "" << "";
        QTest::newRow("half a position") << "31.240000" << "" << "";
    }
    void sitesWithAndWithoutPosition()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, firstDistance);
        ECSelectPickPointViewController *sheet = open(latitude, longitude, 303);
        QTRY_VERIFY(sheet->isPresented() && sheet->bgView() && sheet->bgView()->isVisible());
        const QJsonObject query = gateway()->lastParam(kPpSitesApi).value("queryParameter").toObject();
        QCOMPARE(query.value("sourceType").toInt(), 3);
        QCOMPARE(query.contains("latitude"), !firstDistance.isEmpty());
        QCOMPARE(query.contains("longitude"), !firstDistance.isEmpty());
        if (!firstDistance.isEmpty())
            QCOMPARE(query.value("latitude").toDouble(), 31.24);
        QCOMPARE(gateway()->lastParam(kPpSitesApi).value("pageIndex").toInt(), 1);
        QCOMPARE(sheet->dataSource().size(), qsizetype(10));
        QVERIFY(sheet->hasMoreData);

        ECOBPickPointCell *first = row(sheet, 0);
        QVERIFY(first);
        QCOMPARE(first->pointNameLabel()->text(), QStringLiteral("中山路自提点"));
        QCOMPARE(first->pointDisBtn()->isVisible(), !firstDistance.isEmpty());
        if (!firstDistance.isEmpty()) {
            QCOMPARE(first->pointDisBtn()->text(), firstDistance);
            // The distance and its icon end 20 in from the card's right edge, whatever its length.
            QCOMPARE(first->pointDisBtn()->geometry().right() + 1, first->backView()->width() - 20);
            QCOMPARE(first->pointDisBtn()->width(), first->pointDisBtn()->sizeHint().width());
        }
        // The site in use (303, the third) carries the check mark, no other.
        ECOBPickPointCell *third = row(sheet, 2);
        QVERIFY(third && third->stateImage()->isVisible());
        QVERIFY(!first->stateImage()->isVisible());
        // The cards: white, radius 5, clipped, a one-point border, blue on the site in use.
        for (ECOBPickPointCell *card : {first, third}) {
            const QNRoundedBox *box = QNRoundedBox::of(card->backView());
            QVERIFY(box);
            QCOMPARE(box->look().radius, 5.0);
            QVERIFY(box->look().clip);
            QCOMPARE(box->look().borderWidth, 1.0);
            QCOMPARE(box->look().fill, QColor(QStringLiteral("#FFFFFF")));
            QCOMPARE(box->look().borderColor, QColor(card == third ? QStringLiteral("#2589FF") : QStringLiteral("#FFFFFF")));
        }
        QCOMPARE(third->pointAddressLabel()->text(), QStringLiteral("徐汇区漕溪北路88号"));
        // The design's faces: the title and the site name in PingFang SC Semibold 15, the address,
        // the distance and "取消" in PingFang SC Regular 15 (the CJK face stands in for both).
        const QString cjk = QNStyleKit::font(QNStyleKit::Family::Cjk, 15, QNStyleKit::Pixels::Rounded).family();
        for (QWidget *semibold : {static_cast<QWidget *>(sheet->titleLabel()), static_cast<QWidget *>(first->pointNameLabel())}) {
            QCOMPARE(semibold->font().weight(), QFont::DemiBold);
            QCOMPARE(semibold->font().pixelSize(), 15);
        }
        for (QWidget *regular : {static_cast<QWidget *>(first->pointAddressLabel()), static_cast<QWidget *>(first->pointDisBtn()),
                                 static_cast<QWidget *>(sheet->cancelButton())}) {
            QCOMPARE(regular->font().family(), cjk);
            QCOMPARE(regular->font().pixelSize(), 15);
            QVERIFY(regular->font().weight() < QFont::DemiBold);
        }
        // A long address grows its row: 70 plus the address text.
        const ECSelectPickPointModel &longAddress = sheet->dataSource().at(4);
        QCOMPARE(longAddress.siteId, qint64(305));
        QCOMPARE(longAddress.cellHeight, ECOBPickPointCell::measuredHeight(longAddress.address));
        QVERIFY(longAddress.cellHeight > sheet->dataSource().at(2).cellHeight);
        QVERIFY(sheet->dataSource().at(2).cellHeight > 70);
        // The whole address fits in its row: no line is cut off.
        sheet->tableView()->scrollToRowAtIndexPath({0, 4});
        ECOBPickPointCell *tall = nullptr;
        QTRY_VERIFY((tall = row(sheet, 4)) && tall->isVisible());
        QLabel *address = tall->pointAddressLabel();
        QVERIFY(address->heightForWidth(address->width()) <= address->height());
        // The sheet stays within 0.8 of the screen and sits on its bottom edge.
        QVERIFY(sheet->H <= 0.8 * QNScreen::mainScreenHeight() + 0.5);

        QN_TAP_ROW(sheet->tableView(), {0, 1});
        QTRY_VERIFY(m_chosen.has_value());
        QCOMPARE(m_chosen->siteId, qint64(302));
        QCOMPARE(m_chosen->siteName, QStringLiteral("人民广场自提点"));
        QTRY_VERIFY(!sheet->isPresented());
    }

    // The footer loads page 2, added under page 1; the cancel button closes without a choice.
    void nextPageThenCancel()
    {
        QPointer<ECSelectPickPointViewController> sheet = open(QString(), QString(), 0);
        QTRY_VERIFY(sheet->isPresented() && sheet->tableView());
        QVERIFY(sheet->tableView()->refreshFooter() && !sheet->tableView()->refreshFooter()->isRefreshHidden());
        for (int i = 0; i < 10; ++i)
            QVERIFY(row(sheet, i) == nullptr || !row(sheet, i)->stateImage()->isVisible());
        sheet->tableView()->refreshFooter()->beginRefreshing();
        QTRY_COMPARE(sheet->dataSource().size(), qsizetype(13));
        QCOMPARE(gateway()->lastParam(kPpSitesApi).value("pageIndex").toInt(), 2);
        QCOMPARE(sheet->pageNum, qint64(2));
        QVERIFY(!sheet->hasMoreData);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!sheet || !sheet->isPresented());
        QVERIFY(!m_chosen.has_value());
    }

    // A first page that fails builds no sheet; the tinted page closes on a tap and reports nothing.
    void failedFirstPage()
    {
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50000");
        refuse.errmsg = QStringLiteral("服务繁忙");
        gateway()->setBehaviour(kPpSitesApi, refuse);
        QPointer<ECSelectPickPointViewController> sheet = open(QString(), QString(), 0);
        QTRY_VERIFY(sheet->isPresented());
        QTRY_COMPARE(gateway()->count(kPpSitesApi), 1);
        QVERIFY(!sheet->bgView());
        QN_TAP(sheet, QPoint(sheet->width() / 2, sheet->height() / 2));
        QTRY_VERIFY(!sheet || !sheet->isPresented());
        QVERIFY(!m_chosen.has_value());
    }
};

QN_TEST_MAIN(tst_ECSelectPickPointSheet)
#include "tst_ECSelectPickPointSheet.moc"
