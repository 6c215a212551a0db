// The image strips and the detail images view, and the uploader behind them: the strip's width,
// its add button going away at the limit, the indexes its taps report, the detail rows' heights
// before and after an image loads (served by the sandbox gateway), an empty list, and the
// uploader's batches against the media centre of the sandbox (every image, uploads finishing out
// of order, a failed one left out with its toast, none, an empty batch).

#include "QNTestMain.h"
#include "ECGSGoodsImagesUploader.h"
#include "ECGSSelectDetailImages.h"
#include "ECGSSelectDetailImagesCell.h"
#include "PZImageView.h"
#include "ECGSSelectImages.h"
#include "ECGSSelectImagesItem.h"
#include "MCNetworkDomainManager.h"
#include "PZAnimationClock.h"
#include "PZMediaCenterConfig.h"
#include "QNPageHarness.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList selectImagesUrls(int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i)
        urls << QStringLiteral("https://img.example.com/%1.png").arg(i);
    return urls;
}

struct SelectImagesBatch
{
    bool done = false;
    QStringList urls;
    std::optional<QString> error;
};
} // namespace

class tst_ECGSSelectImages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QWidget *stagePage()
    {
        auto *page = new QWidget;
        page->resize(375, 700);
        return m_stage.push(page);
    }

    SelectImagesBatch upload(ECGSGoodsImagesUploader &uploader, const QList<QImage> &images)
    {
        SelectImagesBatch batch;
        uploader.requesetUploadImages(
            images, [&](const QStringList &urls) { batch.urls = urls; batch.done = true; },
            [&](const QString &text) { batch.error = text; batch.done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(batch.done, QNTestRunner::kPatienceMs); }();
        return batch;
    }

    static QList<QImage> pictures(int count)
    {
        QList<QImage> list;
        for (int i = 0; i < count; ++i) {
            QImage image(10 + i, 8, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(40 * i, 200, 200));
            list << image;
        }
        return list;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        QNUserDefaults::setDict({{"wid", "10006"}}, QString::fromLatin1(AMUserInfoModelKey));
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    // ---- the strip

    void stripWidthAndAddButton_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<bool>("addButton");
        QTest::newRow("none") << 0 << 15 << true;
        QTest::newRow("one") << 1 << 88 << true;
        QTest::newRow("five") << 5 << 380 << true;
        QTest::newRow("six: at the limit") << 6 << 453 << false;
    }
    void stripWidthAndAddButton()
    {
        QFETCH(int, count);
        QFETCH(int, contentWidth);
        QFETCH(bool, addButton);
        QWidget *page = stagePage();
        auto *strip = new ECGSSelectImages(page);
        strip->maxCount = 6;
        int adds = 0;
        strip->addButtonAction = [&adds] { ++adds; };
        strip->setGeometry(0, 0, 375, 85);
        strip->show();
        strip->setSelectImages(selectImagesUrls(count));
        QCOMPARE(strip->scrollContent()->width(), contentWidth);
        QCOMPARE(strip->items().size(), count);
        QCOMPARE(strip->addButton()->isVisible(), addButton);
        QCOMPARE(strip->addButtonWidthCon(), addButton ? 55.0 : 0.0);
        QCOMPARE(strip->addButtonLeftCon(), addButton ? 15.0 : 0.0);
        if (addButton) {
            QN_TAP(strip->addButton());
            QCOMPARE(adds, 1);
        } else {
            // No room: even a press that reached it does nothing.
            strip->addButtonActionTapped();
            QCOMPARE(adds, 0);
        }
    }

    void stripReportsIndexes()
    {
        QWidget *page = stagePage();
        auto *strip = new ECGSSelectImages(page);
        strip->setGeometry(0, 0, 375, 85);
        strip->show();
        qint64 selected = -1, deleted = -1;
        strip->selectImagesSelectAction = [&](qint64 index) { selected = index; };
        strip->selectImagesDeleateAction = [&](qint64 index) { deleted = index; };
        strip->setSelectImages(selectImagesUrls(3));
        QN_TAP(strip->items().at(2)->deleteBtn());
        QCOMPARE(deleted, qint64(2));
        QN_TAP(strip->items().at(0)->imageBtn());
        QCOMPARE(selected, qint64(0));
        QCOMPARE(strip->items().at(1)->geometry(), QRect(73, 0, 73, 85));
    }

    // ---- the detail images

    void detailHeights()
    {
        QWidget *page = stagePage();
        const int screen = int(QNScreen::mainScreenWidth() > 0 ? QNScreen::mainScreenWidth() : 375);
        auto *view = new ECGSSelectDetailImages(QRect(0, 0, screen, 0), page);
        view->show();
        QCOMPARE(view->detailHeight, 85.0f);
        int changed = 0;
        view->heightChanged = [&changed] { ++changed; };
        QList<ECGSCreatGoodsDetailPictureModelPtr> records;
        for (int i = 0; i < 3; ++i)
            records << std::make_shared<ECGSCreatGoodsDetailPictureModel>();
        // Not loaded (and no address): 100 points a row.
        view->setDetailImages(records);
        QCOMPARE(view->detailHeight, 385.0f);
        QCOMPARE(view->imagesTableView()->height(), 300);
        QCOMPARE(view->selectImagesView()->maxCount, qint64(20));
        // A picture of the sandbox loads: its row follows the picture's ratio.
        records[0]->urlStr = m_gateway->baseUrl() + QStringLiteral("/download/print_qr.png");
        view->setDetailImages(records);
        QTRY_VERIFY_WITH_TIMEOUT(changed > 0, QNTestRunner::kPatienceMs);
        QVERIFY(!records[0]->image.isNull());
        const double expected = double(screen) * records[0]->image.height() / records[0]->image.width();
        QCOMPARE(records[0]->cellHeight, double(float(expected)));
        QCOMPARE(double(view->detailHeight), double(float(85 + expected + 200)));
        // An empty list only resets the heights.
        view->setDetailImages({});
        QCOMPARE(view->detailHeight, 85.0f);
        QCOMPARE(view->imagesTableView()->height(), 0);
        QCOMPARE(view->imagesDataList().size(), 3);
    }

    // A row shows its placeholder whole (aspect fit) while its picture loads, and the picture,
    // once there, filling the row (aspect fill).
    void detailRowPictureModes()
    {
        ECGSSelectDetailImagesCell cell;
        auto record = std::make_shared<ECGSCreatGoodsDetailPictureModel>();
        record->urlStr = m_gateway->baseUrl() + QStringLiteral("/download/print_qr.png");
        cell.fill(record);
        QCOMPARE(cell.cellImageView()->contentMode(), PZImageView::ContentMode::ScaleAspectFit);
        QTRY_VERIFY_WITH_TIMEOUT(!record->image.isNull(), QNTestRunner::kPatienceMs);
        QCOMPARE(cell.cellImageView()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
        // A record that holds its picture already shows it filling the row.
        ECGSSelectDetailImagesCell again;
        again.fill(record);
        QCOMPARE(again.cellImageView()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
    }

    void rowHeightOfAnImage()
    {
        QImage wide(1000, 500, QImage::Format_RGB32);
        const double screen = QNScreen::mainScreenWidth() > 0 ? QNScreen::mainScreenWidth() : 375;
        QCOMPARE(double(ECGSSelectDetailImagesCell::restImageUseHeight(wide)), double(float(screen / 2)));
    }

    // ---- the uploader

    void everyImageUploaded()
    {
        ECGSGoodsImagesUploader uploader;
        const SelectImagesBatch batch = upload(uploader, pictures(3));
        QVERIFY(!batch.error);
        QCOMPARE(batch.urls.size(), 3);
        QCOMPARE(uploader.imgUrls(), batch.urls);
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/image/confirmUpload")), 3);
        // The access key of the build's settings, the signed-in user's wid, account type 10.
        const QList<QJsonObject> received = [this] {
            QList<QJsonObject> bodies;
            for (const SandboxGateway::Received &entry : m_gateway->received()) {
                if (entry.routeKey == QLatin1String("/media/fileupload/preUpload"))
                    bodies << QJsonDocument::fromJson(entry.body).object();
            }
            return bodies;
        }();
        QCOMPARE(received.size(), 3);
        QVERIFY(received.first().value("accessKey").toInteger() > 0);
        QCOMPARE(received.first().value("riskReq").toObject().value("uid").toString(), QStringLiteral("10006"));
        QCOMPARE(received.first().value("riskReq").toObject().value("accountType").toInteger(), 10);
    }

    // The access key is the build's setting; the log of an upload never shows it.
    void accessKeyIsMaskedInTheLog()
    {
        const QString key = QNConfig::sharedQNConfig().updataFileAccessKey();
        QVERIFY(!key.isEmpty());
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECGSGoodsImagesUploader uploader;
        const SelectImagesBatch batch = upload(uploader, pictures(1));
        QNLogging::setSink(nullptr);
        QCOMPARE(batch.urls.size(), 1);
        const QString log = lines.join(QLatin1Char('\n'));
        QVERIFY(log.contains(QStringLiteral("preUpload")));
        QVERIFY(!log.contains(QStringLiteral("\"accessKey\":") + key));
        QVERIFY(!log.contains(QStringLiteral("\"accessKey\": ") + key));
        QVERIFY(!log.contains(QStringLiteral("10006"))); // nor the user's id
    }

    // The third picture's upload finishes first, the first two after it: every address still
    // lands in the place of its own picture.
    void uploadsFinishingOutOfOrder()
    {
        const QString confirm = QStringLiteral("/media/fileupload/image/confirmUpload");
        const auto address = [this](int i) { return m_gateway->baseUrl() + QStringLiteral("/download/goods_%1.png").arg(i); };
        // The media centre names each picture by its own address; the pictures are told apart
        // by their widths (10, 11 and 12 points).
        for (int i = 0; i < 3; ++i) {
            SandboxGateway::Behaviour answer;
            answer.bodyContains = QStringLiteral("\"imgWidth\":%1").arg(10 + i);
            answer.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", ""},
                                                       {"data", QJsonObject{{"url", address(i)}, {"mediaId", 7100 + i}}}})
                                 .toJson(QJsonDocument::Compact);
            answer.hold = i < 2;
            answer.times = 1;
            m_gateway->addBehaviour(confirm, answer);
        }
        ECGSGoodsImagesUploader uploader;
        SelectImagesBatch batch;
        uploader.requesetUploadImages(
            pictures(3), [&](const QStringList &urls) { batch.urls = urls; batch.done = true; },
            [&](const QString &text) { batch.error = text; batch.done = true; });
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(confirm), 2, QNTestRunner::kPatienceMs);
        // The third is done while the first two wait.
        QTRY_COMPARE_WITH_TIMEOUT(uploader.pendingUploads(), 2, QNTestRunner::kPatienceMs);
        QVERIFY(!batch.done);
        m_gateway->release(confirm);
        QTRY_VERIFY_WITH_TIMEOUT(batch.done, QNTestRunner::kPatienceMs);
        QVERIFY(!batch.error);
        QCOMPARE(batch.urls, (QStringList{address(0), address(1), address(2)}));
        QCOMPARE(uploader.imgUrls(), batch.urls);
        QCOMPARE(uploader.pendingUploads(), 0);
    }

    void failedUploadIsLeftOut()
    {
        ECGSGoodsImagesUploader uploader;
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("40001");
        refused.errmsg = QStringLiteral("文件过大");
        refused.times = 1;
        m_gateway->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), refused);
        const SelectImagesBatch batch = upload(uploader, pictures(3));
        QVERIFY(!batch.error);
        QCOMPARE(batch.urls.size(), 2);
        QVERIFY(QNTestToast::appears(QStringLiteral("文件过大")));
        // The media centre's message is the HUD's text below the centre, and the page beneath
        // keeps its touches.
        QVERIFY(QNSVP::recentMessages().contains(QStringLiteral("文件过大")));
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::isShowing(), QNTestRunner::kPatienceMs);
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("文件过大"));
        QVERIFY(QNSVP::currentOffsetY() > 0);
        QVERIFY(QNSVP::touchesPassThrough());
    }

    void noUploadSucceeds_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("all refused") << 2;
        QTest::newRow("an empty batch") << 0;
    }
    void noUploadSucceeds()
    {
        QFETCH(int, count);
        ECGSGoodsImagesUploader uploader;
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("40001");
        refused.errmsg = QStringLiteral("文件过大");
        m_gateway->setBehaviour(QStringLiteral("/media/fileupload/preUpload"), refused);
        const SelectImagesBatch batch = upload(uploader, pictures(count));
        QCOMPARE(batch.error, std::optional<QString>(QString()));
        QVERIFY(batch.urls.isEmpty());
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/preUpload")), count);
        if (count)
            QVERIFY(QNTestToast::appears(QStringLiteral("文件过大")));
    }
};

QN_TEST_MAIN(tst_ECGSSelectImages)
#include "tst_ECGSSelectImages.moc"
