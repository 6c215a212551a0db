// The solution-group page's logos: a solution with a logo address shows the picture from the
// gateway, one without keeps the grey round placeholder and asks for nothing.

#include "QNTestMain.h"
#include "AMChooseAppTVCell.h"
#include "AMChooseAppVC.h"
#include "QNImageLoader.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QTest>

// One page is fed two solutions that differ in whether they have a logo address. The test then
// compares what the two rows show with what the gateway was asked for, so a needless request is
// noticed even when the picture looks right.
class tst_AMChooseAppLogos : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNNavigationViewController *m_nav = nullptr;

    // Returns null while the list has no cell for the row. The test polls on that, since rows
    // exist only after the page has received its answer.
    AMChooseAppTVCell *row(AMChooseAppVC *page, int index)
    {
        return qobject_cast<AMChooseAppTVCell *>(
            page->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(index, 0)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    }

    void init() { QVERIFY(m_stage.reset()); }

    void logos()
    {
        // A full address on the gateway itself, so the download is served locally and turns up in
        // its list of received requests.
        const QString picture = m_gateway->baseUrl() + QStringLiteral("/download/img_sample.webp");
        const QJsonArray solutions{
            QJsonObject{{"id", "9001"}, {"solutionName", "智慧零售"}, {"description", "门店"}, {"storeLogo", picture}, {"tag", 0}},
            QJsonObject{{"id", "9002"}, {"solutionName", "社区团购"}, {"description", "团长"}, {"storeLogo", ""}, {"tag", 0}}};
        // Both products are in one group, so they become rows 0 and 1 of section 0, where row()
        // looks for them.
        m_gateway->setFixture(QStringLiteral("/manage/register/querySolutionList"),
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"solutionGroupInfoList",
                                                                QJsonArray{QJsonObject{{"groupName", "零售解决方案"},
                                                                                       {"products", solutions}}}}}}});
        // Both caches are emptied before the page exists. A picture kept from an earlier run could
        // otherwise be shown without a request, and the count of 1 below would fail.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        auto *page = new AMChooseAppVC;
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QTRY_VERIFY(row(page, 0) && row(page, 1));
        QLabel *withLogo = row(page, 0)->storeLogo();
        QLabel *without = row(page, 1)->storeLogo();
        // The picture arrives after the row is shown, so the size is polled. 64 x 48 is not
        // square, which tells the picture from a round placeholder.
        QTRY_COMPARE(withLogo->pixmap().size(), QSize(64, 48));
        // The grey round placeholder: "F5F5F5" inside, transparent at the corner.
        const QImage placeholder = without->pixmap().toImage();
        QVERIFY(!placeholder.isNull());
        // The middle pixel gives the fill and pixel (0, 0) lies outside the circle. Together they
        // tell a round image from a plain grey square, whose corner would be opaque.
        QCOMPARE(placeholder.pixelColor(placeholder.width() / 2, placeholder.height() / 2).name(), QStringLiteral("#f5f5f5"));
        QCOMPARE(placeholder.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(m_gateway->count(QStringLiteral("/download/img_sample.webp")), 1);
        int downloads = 0;
        // Counts requests for any path under /download/, not just the sample. With the sample
        // itself asked for once, a total of 1 shows that the row with the empty address caused no
        // download.
        for (const SandboxGateway::Received &received : m_gateway->received())
            downloads += received.path.startsWith(QStringLiteral("/download/")) ? 1 : 0;
        QCOMPARE(downloads, 1);
    }
};

QN_TEST_MAIN(tst_AMChooseAppLogos)
#include "tst_AMChooseAppLogos.moc"
