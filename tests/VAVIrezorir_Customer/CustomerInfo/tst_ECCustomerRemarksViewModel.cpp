// A customer's remarks against the sandbox: the list in pages of 10 with the seven-picture
// remark, a text-only add that carries no pictures, an add with pictures uploaded through the
// media centre, a failed upload that saves nothing, a delete found by the remark's id, and the
// picked order of addresses whatever order the uploads finish in.

#include "QNTestMain.h"
#include "ECCustomerRemarksViewModel.h"
#include "ECTestStore.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCustomerInfo.h"

#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRemarkAddRoute = QStringLiteral("/zodud/ec/guideCustomer/addCustomerRemark");

QImage remarkPicture(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    // A QImage built from a size alone has uninitialised pixels, so the fill is what gives the
    // picture defined content.
    image.fill(colour);
    return image;
}
} // namespace

// The cases share one harness and its gateway, and init resets both the stage and the customer
// sandbox before each of them. That is why the fixed counts below (12 remarks at the start, 14
// after two adds, 11 after a delete) hold whichever case runs first.
class tst_ECCustomerRemarksViewModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the directory given to start() outlives
    // it.
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // Turns the callback load into a blocking call with three outcomes: true for more pages, false
    // for the last page, and nullopt when the load fails or the wait runs out. Comparing with
    // optional(false) therefore tells a last page from a failure.
    std::optional<bool> list(ECCustomerRemarksViewModel &model, bool isHeader)
    {
        std::optional<bool> more;
        bool done = false;
        // The failure callback sets only done, which ends the wait at once and leaves more empty.
        model.loadDatas(isHeader, [&](bool has) { more = has; done = true; }, [&] { done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        return more;
    }

    // Works as list() does: the success callback's flag comes back as it is, while an error or a
    // timeout gives nullopt.
    std::optional<bool> add(ECCustomerRemarksViewModel &model)
    {
        std::optional<bool> result;
        bool done = false;
        model.addCustomerRemarkSuccessBlock([&](bool ok) { result = ok; done = true; }, [&](const QString &) { done = true; });
        if (!QNTestRunner::waitFor([&] { return done; }))
            return std::nullopt;
        return result;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The gateway must be running before its baseUrl() is read below. QVERIFY returns from
        // this function on failure, so the registrations are then skipped.
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl() + QStringLiteral("/"))});
        // The media domain and the storage endpoint both point at the local gateway, so the upload
        // cases run against it. The {bucket} and {region} marks are passed on literally.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway()->baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test calls this before each test function and again for each data row, so pickedOrder
    // gets three resets.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*gateway());
        gateway()->service<SandboxCustomerInfo>().reset();
        QNTestToast::clearAll();
    }

    // Pages of 10 of the customer's 12 remarks, the first with its seven pictures in order.
    void listInPages()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerRemarksViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        // The first page takes 10 of 12 and leaves 2, so more is true; the next page takes those 2
        // and reports false.
        QCOMPARE(list(*model, true), std::optional<bool>(true));
        QCOMPARE(model->dataList().size(), 10);
        QCOMPARE(model->rowAt(0)->pictureRemark.size(), 7);
        QVERIFY(model->rowAt(0)->pictureRemark.first().endsWith(QStringLiteral("album_red.png")));
        QCOMPARE(list(*model, false), std::optional<bool>(false));
        QCOMPARE(model->dataList().size(), 12);
        // QJsonValue equality includes the type, so the page must be sent as a number; a string
        // "2" would fail.
        QCOMPARE(gateway()->lastParam(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList")).value("pageIndex"),
                 QJsonValue(2));
        // A header load replaces the rows instead of appending: the count goes from 12 back to 10,
        // not up to 22.
        QCOMPARE(list(*model, true), std::optional<bool>(true));
        QCOMPARE(model->dataList().size(), 10);
    }

    // A text-only add sends no pictures; after a success the pending text is cleared, so a
    // following picture-only add sends an empty text.
    void textThenPictures()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerRemarksViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        model->wordRemark = QStringLiteral("只有文字");
        QCOMPARE(add(*model), std::optional<bool>(true));
        QJsonObject sent = gateway()->lastParam(kRemarkAddRoute);
        QCOMPARE(sent.value("wordRemark").toString(), QStringLiteral("只有文字"));
        QCOMPARE(sent.value("customerWid"), QJsonValue(1001));
        // The key itself must be absent; an empty array would fail here.
        QVERIFY(!sent.contains("pictureRemark"));
        QVERIFY(model->wordRemark.isEmpty());

        std::optional<bool> uploaded;
        QStringList urls;
        model->uploadImageWithName(QStringLiteral("EC.jpg"), {remarkPicture(Qt::red), remarkPicture(Qt::blue)},
                                   [&](const QStringList &got, bool all) { urls = got; uploaded = all; });
        QTRY_VERIFY_WITH_TIMEOUT(uploaded.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*uploaded, true);
        QCOMPARE(urls.size(), 2);
        // The model keeps the uploaded addresses itself, so the add that follows needs nothing
        // passed to it.
        QCOMPARE(model->pictureRemark, urls);
        QCOMPARE(add(*model), std::optional<bool>(true));
        sent = gateway()->lastParam(kRemarkAddRoute);
        QCOMPARE(sent.value("wordRemark").toString(), QString());
        QCOMPARE(sent.value("pictureRemark").toArray().size(), 2);
        const QJsonArray stored = gateway()->service<SandboxCustomerInfo>().remarks(1001);
        // 12 seeded remarks plus the two adds make 14, and the newest stands first.
        QCOMPARE(stored.size(), 14);
        QCOMPARE(stored.first().toObject().value("pictureRemark").toArray().size(), 2);
    }

    // One failed upload of three: the batch reports it and keeps no pictures for the save.
    void failedUploadKeepsNothing()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerRemarksViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        SandboxGateway::Behaviour refused;
        refused.httpStatus = 500;
        // Only one preUpload call gets the 500; the other two pictures go through.
        refused.times = 1;
        gateway()->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), refused);
        std::optional<bool> uploaded;
        QStringList urls;
        model->uploadImageWithName(QStringLiteral("EC.jpg"),
                                   {remarkPicture(Qt::red), remarkPicture(Qt::green), remarkPicture(Qt::blue)},
                                   [&](const QStringList &got, bool all) { urls = got; uploaded = all; });
        QTRY_VERIFY_WITH_TIMEOUT(uploaded.has_value(), QNTestRunner::kPatienceMs);
        QCOMPARE(*uploaded, false);
        QCOMPARE(urls.size(), 3);
        // The failed picture keeps its slot as an empty string, so the list still has three
        // entries. The check counts the empty one without fixing its position, since any of the
        // three could meet the refusal.
        QCOMPARE(urls.count(QString()), 1);
        QVERIFY(model->pictureRemark.isEmpty());
    }

    // Addresses stand where their pictures were picked, whatever order the uploads finished.
    void pickedOrder_data()
    {
        QTest::addColumn<QList<int>>("finishOrder");
        QTest::newRow("in order") << QList<int>{0, 1, 2};
        QTest::newRow("reversed") << QList<int>{2, 1, 0};
        QTest::newRow("middle last") << QList<int>{0, 2, 1};
    }
    void pickedOrder()
    {
        QFETCH(QList<int>, finishOrder);
        QList<std::pair<int, QString>> finished;
        // Each address carries its picked index. The reversed row builds the pairs 2, 1, 0, and
        // orderedAddresses must still return 0.png, 1.png, 2.png.
        for (int index : finishOrder)
            finished.append({index, QStringLiteral("https://img/%1.png").arg(index)});
        QCOMPARE(ECCustomerRemarksViewModel::orderedAddresses(finished, 3),
                 (QStringList{"https://img/0.png", "https://img/1.png", "https://img/2.png"}));
    }

    // A delete removes exactly the remark of that id, found wherever it now stands.
    void deleteById()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECCustomerRemarksViewModel>(this);
        model->queryWid = SandboxCustomerInfo::FullCustomer;
        QCOMPARE(list(*model, true), std::optional<bool>(true));
        // Copied out now, because row 3 will not stay at index 3.
        const qint64 id = model->rowAt(3)->ID;
        model->remarkId = id;
        std::optional<bool> result;
        // An error is recorded as false, so the case fails at the compare instead of waiting for
        // the timeout.
        model->deleteCustomerRemarkSuccessBlock([&](bool ok) { result = ok; }, [&](const QString &) { result = false; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, true);
        model->dataList().removeAt(0); // the rows moved meanwhile
        // With row 0 gone the remark stands at index 2, so removing by the old index would hit its
        // neighbour. The true result also shows that the successful delete left the row in the
        // list until this call.
        QVERIFY(model->removeRemarkWithId(id));
        // 10 loaded, less the row dropped by hand and the deleted one, leaves 8.
        QCOMPARE(model->dataList().size(), 8);
        for (qsizetype i = 0; i < model->dataList().size(); ++i)
            QVERIFY(model->rowAt(i)->ID != id);
        // Only the deleted remark is gone from the sandbox, 12 to 11; the removeAt(0) above
        // changed just the model's list.
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1001).size(), 11);
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the generated .moc has to be included after it
// for its meta-object code to be built.
QN_TEST_MAIN(tst_ECCustomerRemarksViewModel)
#include "tst_ECCustomerRemarksViewModel.moc"
