// Media uploads against the sandbox gateway: pre-upload, the signed storage PUT streamed from
// the file with progress, confirm; the pre-upload's decisions, each stage's failure, the tools
// that describe the content, and memory that stays flat for a multi-megabyte file.

#include "QNTestMain.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZMediaCenterTool.h"
#include "PZMediaCenterUpload.h"
#include "PZMediaCenterUploadModel.h"
#include "QNTestRequests.h"
#include "SandboxGateway.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct UploadOutcome
{
    int successes = 0;
    int failures = 0;
    QString url;
    QVariant data;
    QString message;
    QList<float> progress;
};

qint64 uploadPeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

const char *const kUploadPreUpload = "/media/fileupload/preUpload";
} // namespace

class tst_PZMediaCenterUpload : public QObject
{
    Q_OBJECT
    std::unique_ptr<SandboxGateway> m_gateway;
    QTemporaryDir m_dir;

    QJsonObject preUploadAnswer() const
    {
        QFile file(SandboxGateway::defaultFixturesDir() + QStringLiteral("/paths/media/fileupload/preUpload.json"));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    void answerPreUploadWith(bool goOn, bool compensate, const QJsonObject &fileInfo = {})
    {
        QJsonObject answer = preUploadAnswer();
        QJsonObject data = answer.value(QStringLiteral("data")).toObject();
        data.insert(QStringLiteral("continue"), goOn);
        data.insert(QStringLiteral("compensate"), compensate);
        data.insert(QStringLiteral("fileInfo"), fileInfo);
        answer.insert(QStringLiteral("data"), data);
        m_gateway->setFixture(QString::fromLatin1(kUploadPreUpload), answer);
    }
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
    static void runFile(UploadOutcome &out, const QString &path, uint type)
    {
        PZMediaCenterUpload::uploadFileWithFilePath(
            path, QVariant(qint64(5005)), QVariant(2), QStringLiteral("10.0.0.8"), QStringLiteral("u-1"), type,
            [&out](float p) { out.progress << p; },
            [&out](const QString &url, const QVariant &data) {
                ++out.successes;
                out.url = url;
                out.data = data;
            },
            [&out](const QString &message) {
                ++out.failures;
                out.message = message;
            });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
    }

    void init()
    {
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        PZMediaCenterConfig::sharedInstance().reset();
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        auto &domains = MCNetworkDomainManager::sharedManager();
        domains.reset();
        domains.setNetworkBusiness(QString::fromLatin1(PZMediaCenterConfig::kBusiness),
                                   {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"),
                                                                     m_gateway->baseUrl() + QLatin1Char('/'))});
    }

    void leadingBytesAndSizes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileCode");
        QTest::addColumn<int>("codeLength");
        QTest::newRow("three bytes") << QByteArray("\x00\xff\x10", 3) << "00ff10" << 6;
        QTest::newRow("100 bytes give 72 of them") << QByteArray(100, 'a') << QString() << 144;
        QTest::newRow("empty") << QByteArray() << "" << 0;
    }
    void leadingBytesAndSizes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileCode);
        QFETCH(int, codeLength);
        const PZMediaCenterUploadModel fromData = PZMediaCenterUploadModel::modelWithData(content, 1);
        QCOMPARE(fromData.fileCode.size(), codeLength);
        if (!fileCode.isNull())
            QCOMPARE(fromData.fileCode, fileCode);
        QCOMPARE(fromData.filemD5,
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        // The same content read from a file, in pieces, describes itself the same way.
        const PZMediaCenterUploadModel fromFile = PZMediaCenterUploadModel::modelWithFilePath(
            writeFile(QStringLiteral("lead-%1.bin").arg(codeLength), content), 1);
        QCOMPARE(fromFile.fileCode, fromData.fileCode);
        QCOMPARE(fromFile.filemD5, fromData.filemD5);
        QCOMPARE(fromFile.fileSize, QString::number(content.size()));
        QVERIFY(fromFile.body.isEmpty());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::newRow("1024 bytes") << quint64(1024) << "1024.00 Bytes" << "Bytes";
        QTest::newRow("1536 bytes") << quint64(1536) << "1.50 KB" << "KB";
        QTest::newRow("1048576 bytes") << quint64(1048576) << "1024.00 KB" << "KB";
        QTest::newRow("1048577 bytes") << quint64(1048577) << "1.00 MB" << "MB";
    }
    void sizeTexts()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QCOMPARE(PZMediaCenterTool::getFileSizeWithUnitSize(bytes), text);
        QCOMPARE(PZMediaCenterTool::getFileSizeUnitWithSize(bytes), unit);
    }

    void compressionTarget()
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QCOMPARE(PZMediaCenterTool::compressImage(image, 0), image);
        // Already below the target: re-encoded at full quality, same size.
        const QImage small = PZMediaCenterTool::compressImage(image, 100);
        QCOMPARE(small.size(), image.size());
    }

    void proposedNamesFollowTheDeclaredType()
    {
        const QString pdf = writeFile(QStringLiteral("report.pdf"), QByteArray("%PDF-1.4 test"));
        const PZMediaCenterUploadModel common = PZMediaCenterUploadModel::modelWithFilePath(pdf, 0);
        QCOMPARE(common.object, QStringLiteral("report.pdf"));
        QCOMPARE(common.mimetype, QStringLiteral("application/pdf"));
        QCOMPARE(common.filePathExtension, QStringLiteral("PDF"));
        const PZMediaCenterUploadModel image = PZMediaCenterUploadModel::modelWithFilePath(pdf, 1);
        QCOMPARE(image.object, QStringLiteral("IMAGE_%1.png").arg(image.filemD5));
        QCOMPARE(image.mimetype, QStringLiteral("image/*"));
        const PZMediaCenterUploadModel missing =
            PZMediaCenterUploadModel::modelWithFilePath(m_dir.filePath(QStringLiteral("absent.doc")), 0);
        QCOMPARE(missing.fileSize, QStringLiteral("0"));
        QVERIFY(missing.mimetype.isEmpty());
        QCOMPARE(missing.filemD5, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    }

    void accessKeyAndRegionDefaults()
    {
        auto &config = PZMediaCenterConfig::sharedInstance();
        QCOMPARE(config.region(), QStringLiteral("ap-guangzhou"));
        config.updateRegion(QString());
        QCOMPARE(config.region(), QStringLiteral("ap-guangzhou"));
        QVERIFY(config.accessKey() > 0);
        const int before = config.registeredRegionCount();
        config.updateRegion(QStringLiteral("ap-beijing"));
        config.updateRegion(QStringLiteral("ap-beijing"));
        QCOMPARE(config.registeredRegionCount(), before + 1);
    }

    // "continue": storage then confirm, with progress; the confirm names the server's key.
    void continuedUploadStoresSignsAndConfirms_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("confirmPath");
        QTest::addColumn<QString>("requireType");
        QTest::newRow("image") << 1u << "/media/fileupload/image/confirmUpload" << "IMAGE";
        QTest::newRow("audio") << 2u << "/media/fileupload/audio/confirmUpload" << "AUDIO";
        QTest::newRow("video") << 3u << "/media/fileupload/video/confirmUpload" << "VIDEO";
        QTest::newRow("other file") << 9u << "/media/fileupload/confirmUpload" << "";
    }
    void continuedUploadStoresSignsAndConfirms()
    {
        QFETCH(uint, type);
        QFETCH(QString, confirmPath);
        QFETCH(QString, requireType);
        const QByteArray content(300 * 1024, 'z');
        const QString path = writeFile(QStringLiteral("clip-%1.bin").arg(type), content);
        UploadOutcome out;
        runFile(out, path, type);
        QTRY_COMPARE(out.successes + out.failures, 1);
        QVERIFY2(out.failures == 0, qPrintable(out.message));
        QVERIFY(out.url.startsWith(m_gateway->baseUrl()));
        QVERIFY(!out.progress.isEmpty());
        QCOMPARE(out.progress.constLast(), 1.0f);

        const QJsonObject pre = QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kUploadPreUpload));
        QCOMPARE(pre.value(QStringLiteral("accessKey")).toInteger(), 5005);
        QCOMPARE(pre.value(QStringLiteral("fileSize")).toString(), QString::number(content.size()));
        QCOMPARE(pre.value(QStringLiteral("fileMd5")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
        QCOMPARE(pre.value(QStringLiteral("requireType")).toString(), requireType);
        QCOMPARE(pre.contains(QStringLiteral("requireType")), !requireType.isEmpty());
        QCOMPARE(pre.value(QStringLiteral("riskReq")).toObject(),
                 QJsonObject({{"accountType", 2}, {"remoteIp", "10.0.0.8"}, {"uid", "u-1"}}));

        const QList<SandboxGateway::StoredObject> stored = m_gateway->storedObjects();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.constFirst().path,
                 QStringLiteral("/cos/merchant-media-1250000000/ap-shanghai/merchant/2026/12/object-0001.bin"));
        QCOMPARE(stored.constFirst().size, qint64(content.size()));
        QCOMPARE(stored.constFirst().md5, pre.value(QStringLiteral("fileMd5")).toString());

        const QJsonObject confirm = QNTestRequests::lastBody(*m_gateway, confirmPath);
        QCOMPARE(confirm.value(QStringLiteral("srcFileName")).toString(),
                 QStringLiteral("merchant/2026/12/object-0001.bin"));
        QCOMPARE(confirm.value(QStringLiteral("preProcessInfo")).toObject().value(QStringLiteral("ticket")).toString(),
                 QStringLiteral("pp-0001"));
        QCOMPARE(confirm.contains(QStringLiteral("imgWidth")), type == 1);
        QCOMPARE(PZMediaCenterConfig::sharedInstance().region(), QStringLiteral("ap-shanghai"));
        QCOMPARE(PZMediaCenterConfig::sharedInstance().credentials().secretId, QStringLiteral("SBXsecretId0001"));
    }

    void imageReportsItsSizeInPoints()
    {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        image.setDevicePixelRatio(2);
        UploadOutcome out;
        PZMediaCenterUpload::uploadImage(
            image, nullptr, [&out](const QString &url, const QVariant &) { ++out.successes; out.url = url; },
            [&out](const QString &m) { ++out.failures; out.message = m; });
        QTRY_COMPARE(out.successes + out.failures, 1);
        QCOMPARE(out.failures, 0);
        const QJsonObject confirm = QNTestRequests::lastBody(*m_gateway, QStringLiteral("/media/fileupload/image/confirmUpload"));
        QCOMPARE(confirm.value(QStringLiteral("imgWidth")).toDouble(), 100.0);
        QCOMPARE(confirm.value(QStringLiteral("imgHeight")).toDouble(), 50.0);
        // No key given: the configuration's built-in one.
        QCOMPARE(QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kUploadPreUpload)).value(QStringLiteral("accessKey")).toInteger(),
                 PZMediaCenterConfig::sharedInstance().accessKey());
        QCOMPARE(QNTestRequests::lastBody(*m_gateway, QString::fromLatin1(kUploadPreUpload)).value(QStringLiteral("contentType")).toString(),
                 QStringLiteral("image/*"));
    }

    void compensateConfirmsAtOnceAndNeitherEndsAtOnce()
    {
        const QString path = writeFile(QStringLiteral("small.bin"), QByteArray(2048, 'k'));
        answerPreUploadWith(true, true); // both: treated as "continue"
        UploadOutcome both;
        runFile(both, path, 9);
        QTRY_COMPARE(both.successes + both.failures, 1);
        QCOMPARE(m_gateway->storedObjects().size(), 1);

        m_gateway->clearReceived();
        answerPreUploadWith(false, true);
        UploadOutcome compensate;
        runFile(compensate, path, 9);
        QTRY_COMPARE(compensate.successes + compensate.failures, 1);
        QCOMPARE(compensate.successes, 1);
        QVERIFY(compensate.progress.isEmpty());
        QVERIFY(m_gateway->storedObjects().isEmpty());
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/confirmUpload")), 1);

        m_gateway->clearReceived();
        answerPreUploadWith(false, false, QJsonObject{{"url", "https://cdn.example.invalid/known.bin"}, {"mediaId", 42}});
        UploadOutcome neither;
        runFile(neither, path, 9);
        QTRY_COMPARE(neither.successes + neither.failures, 1);
        QCOMPARE(neither.url, QStringLiteral("https://cdn.example.invalid/known.bin"));
        QCOMPARE(neither.data.toMap().value(QStringLiteral("mediaId")).toInt(), 42);
        QVERIFY(neither.progress.isEmpty());
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/confirmUpload")), 0);

        // Nothing more to do but no address either: not a success.
        m_gateway->clearReceived();
        answerPreUploadWith(false, false);
        UploadOutcome empty;
        runFile(empty, path, 9);
        QTRY_COMPARE(empty.successes + empty.failures, 1);
        QCOMPARE(empty.failures, 1);
    }

    void stageFailures_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("confirms");
        QTest::newRow("pre-upload refused") << kUploadPreUpload << 0 << "50010" << "文件类型不支持" << 0;
        QTest::newRow("storage refused") << "/cos/" << 403 << "" << "cos 上传失败：HTTP 403" << 0;
        QTest::newRow("confirm refused") << "/media/fileupload/confirmUpload" << 0 << "50020" << "确认失败" << 1;
    }
    void stageFailures()
    {
        QFETCH(QString, route);
        QFETCH(int, status);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        QFETCH(int, confirms);
        SandboxGateway::Behaviour fault;
        fault.httpStatus = status;
        fault.errcode = errcode;
        fault.errmsg = message;
        m_gateway->setBehaviour(route, fault);
        UploadOutcome out;
        runFile(out, writeFile(QStringLiteral("fail.bin"), QByteArray(4096, 'f')), 9);
        QTRY_COMPARE(out.successes + out.failures, 1);
        QCOMPARE(out.failures, 1);
        QCOMPARE(out.message, message);
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/confirmUpload")), confirms);
    }

    // Credentials that the storage does not accept fail the storage stage.
    void storageRefusesForeignCredentials()
    {
        QJsonObject answer = preUploadAnswer();
        QJsonObject data = answer.value(QStringLiteral("data")).toObject();
        const QJsonObject issued = data.value(QStringLiteral("cosTempInfo")).toObject();
        QJsonObject forged = issued;
        forged.insert(QStringLiteral("secretKey"), QStringLiteral("not-the-issued-key"));
        data.insert(QStringLiteral("cosTempInfo"), forged);
        answer.insert(QStringLiteral("data"), data);
        m_gateway->setFixture(QString::fromLatin1(kUploadPreUpload), answer);
        auto model = std::make_shared<PZMediaCenterUploadModel>(PZMediaCenterUploadModel::modelWithData("abc", 9));
        model->bucket = issued.value(QStringLiteral("bucket")).toString();
        model->object = QStringLiteral("x/y.bin");
        model->region = issued.value(QStringLiteral("region")).toString();
        model->credentials = {issued.value(QStringLiteral("secretId")).toString(), QStringLiteral("wrong"),
                              issued.value(QStringLiteral("sessionToken")).toString()};
        QString error;
        int calls = 0;
        PZMediaCenterUpload::cosUploadWithModel(model, nullptr, [&](const QString &e) { ++calls; error = e; });
        QTRY_COMPARE(calls, 1);
        QCOMPARE(error, QStringLiteral("HTTP 403"));
        QVERIFY(m_gateway->storedObjects().isEmpty());
    }

    // A later pre-upload replaces the configuration's credentials while an earlier upload is
    // still on its way: that upload signs with the credentials issued for it.
    void uploadSignsWithItsOwnCredentials()
    {
        const QJsonObject issued = preUploadAnswer()
                                       .value(QStringLiteral("data")).toObject()
                                       .value(QStringLiteral("cosTempInfo")).toObject();
        auto model = std::make_shared<PZMediaCenterUploadModel>(PZMediaCenterUploadModel::modelWithData("abc", 9));
        model->bucket = issued.value(QStringLiteral("bucket")).toString();
        model->object = QStringLiteral("x/own.bin");
        model->region = issued.value(QStringLiteral("region")).toString();
        model->credentials = {issued.value(QStringLiteral("secretId")).toString(),
                              issued.value(QStringLiteral("secretKey")).toString(),
                              issued.value(QStringLiteral("sessionToken")).toString()};
        PZMediaCenterConfig::sharedInstance().setSecretId(QStringLiteral("laterId"), QStringLiteral("laterKey"),
                                                          QStringLiteral("laterToken"));
        QString error = QStringLiteral("not called");
        PZMediaCenterUpload::cosUploadWithModel(model, nullptr, [&](const QString &e) { error = e; });
        QTRY_VERIFY(error != QStringLiteral("not called"));
        QCOMPARE(error, QString());
        QCOMPARE(m_gateway->storedObjects().size(), 1);
    }

    // A confirm that succeeds without naming the stored file's address is no success.
    void confirmWithoutAnAddressFails()
    {
        m_gateway->setFixture(QStringLiteral("/media/fileupload/confirmUpload"),
                              QJsonObject{{"errcode", "0"}, {"errmsg", ""}, {"data", QJsonObject{{"mediaId", 7002}}}});
        UploadOutcome out;
        runFile(out, writeFile(QStringLiteral("nourl.bin"), QByteArray(4096, 'n')), 9);
        QTRY_COMPARE(out.successes + out.failures, 1);
        QCOMPARE(out.failures, 1);
        QVERIFY(!out.message.isEmpty());
        QCOMPARE(m_gateway->storedObjects().size(), 1);
        QCOMPARE(m_gateway->count(QStringLiteral("/media/fileupload/confirmUpload")), 1);
    }

    // A file several times larger than anything the process should buffer: progress arrives in
    // steps and the peak resident size grows by far less than the file.
    void multiMegabyteUploadStaysFlatInMemory()
    {
#ifdef QN_SANITIZED
        // AddressSanitizer keeps freed blocks in quarantine: the process's peak is its, not ours.
        QSKIP("peak memory is not measurable under AddressSanitizer");
#endif
        const qint64 size = 48LL * 1024 * 1024;
        const QString path = m_dir.filePath(QStringLiteral("large.bin"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray chunk(1024 * 1024, Qt::Uninitialized);
            for (qint64 written = 0; written < size; written += chunk.size()) {
                for (int i = 0; i < chunk.size(); i += 4096)
                    chunk[i] = char((written / chunk.size() + i) & 0xff);
                file.write(chunk);
            }
        }
        const qint64 before = uploadPeakRssKb();
        QVERIFY(before > 0);
        UploadOutcome out;
        runFile(out, path, 3);
        QTRY_VERIFY_WITH_TIMEOUT(out.successes + out.failures == 1, 120000);
        QVERIFY2(out.failures == 0, qPrintable(out.message));
        const qint64 after = uploadPeakRssKb();
        QVERIFY(out.progress.size() > 2);
        QCOMPARE(out.progress.constLast(), 1.0f);
        for (int i = 1; i < out.progress.size(); ++i)
            QVERIFY(out.progress.at(i) >= out.progress.at(i - 1));
        QCOMPARE(m_gateway->storedObjects().constLast().size, size);
        const qint64 growthKb = after - before;
        qInfo("peak RSS growth for a %lld KB upload: %lld KB", size / 1024, growthKb);
        QVERIFY2(growthKb < size / 1024 / 4, qPrintable(QStringLiteral("peak RSS grew by %1 KB").arg(growthKb)));
    }
};

QN_TEST_GUILESS_MAIN(tst_PZMediaCenterUpload)
#include "tst_PZMediaCenterUpload.moc"
