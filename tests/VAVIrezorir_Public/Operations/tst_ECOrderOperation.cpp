// The order operation record (parameters always a dictionary, the permission gate) and the
// picture row: caption, thumbnail, line, and the tap that opens the picture only when there is
// an address and someone listening.

#include "QNTestMain.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECOrderOpListModel.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "UIImageView_QNExtension.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_ECOrderOperation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    ECOrderDetailViewImageCell *rowOnPage(const QString &key, const QString &value, bool line)
    {
        auto *page = m_harness.push(new QNBaseViewController);
        auto *cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, QString(), page);
        cell->setGeometry(0, 100, page->width(), 80);
        QNCommonCellModel model;
        model.setKey(key);
        model.value = value;
        model.showUnderLine = line;
        cell->dataFill(model);
        cell->show();
        return cell;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }

    void init() { QVERIFY(m_harness.reset()); }
    void cleanup() { QVERIFY(m_harness.popToRoot()); }

    // An answer without "parameter" reads as an empty dictionary that takes writes; one with it
    // keeps its entries; a wrong type is an empty one.
    void operationRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariantMap>("parameter");
        QTest::newRow("no parameter") << QByteArray(R"({"operationType": 3, "name": "发货"})") << QVariantMap();
        QTest::newRow("with parameter") << QByteArray(R"({"operationType": "3", "parameter": {"orderNo": "E1"}})")
                                        << QVariantMap{{"orderNo", "E1"}};
        QTest::newRow("parameter not an object") << QByteArray(R"({"operationType": 3, "parameter": [1]})")
                                                 << QVariantMap();
    }
    void operationRecord()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariantMap, parameter);
        ECOrderOpListModel op = QNModelMapper::map<ECOrderOpListModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(op.operationType, 3);
        QCOMPARE(op.parameter, parameter);
        op.parameter.insert(QStringLiteral("extra"), 1);
        QCOMPARE(op.parameter.value(QStringLiteral("extra")).toInt(), 1);
    }

    void permissionGate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no code") << QString() << QStringLiteral("a;b") << true;
        QTest::newRow("granted") << QStringLiteral("zoDud#order.ship") << QStringLiteral("x;zoDud#order.ship;y") << true;
        QTest::newRow("not granted") << QStringLiteral("zoDud#order.ship") << QStringLiteral("zoDud#order") << false;
    }
    void permissionGate()
    {
        QFETCH(QString, code);
        QFETCH(QString, permissions);
        QFETCH(bool, kept);
        ECOrderOpListModel op;
        op.permissionCode = code;
        QCOMPARE(op.isPermitted(permissions), kept);
    }

    // A picture row: caption, the thumbnail's address, the line by the flag; a tap hands the
    // address over once.
    void imageRowOpensPicture()
    {
        ECOrderDetailViewImageCell *cell =
            rowOnPage(QStringLiteral("处方图片"), QStringLiteral("https://img.example.invalid/a.png"), false);
        QStringList opened;
        cell->viewImageBlock = [&](const QString &url) { opened << url; };
        QCOMPARE(cell->cellLabel()->text(), QStringLiteral("处方图片"));
        QVERIFY(!cell->sepLine()->isVisible());
        QVERIFY(UIImageView_QNExtension::currentURLString(cell->cellImageView()).startsWith(
            QStringLiteral("https://img.example.invalid/a.png?imageMogr2/thumbnail/100x100")));
        QN_TAP(cell->imageButton());
        QCOMPARE(opened, QStringList{QStringLiteral("https://img.example.invalid/a.png")});
    }

    // An empty address shows the placeholder and ignores taps; so does a row without a block.
    void imageRowIgnoresTaps()
    {
        ECOrderDetailViewImageCell *empty = rowOnPage(QStringLiteral("身份证"), QString(), true);
        int calls = 0;
        empty->viewImageBlock = [&](const QString &) { ++calls; };
        QVERIFY(empty->sepLine()->isVisible());
        QVERIFY(!empty->cellImageView()->image().isNull());
        QN_TAP(empty->imageButton());
        QCOMPARE(calls, 0);
        ECOrderDetailViewImageCell *noBlock =
            rowOnPage(QStringLiteral("身份证"), QStringLiteral("https://img.example.invalid/b.png"), true);
        QN_TAP(noBlock->imageButton()); // nothing to call, nothing breaks
    }
};

QN_TEST_MAIN(tst_ECOrderOperation)
#include "tst_ECOrderOperation.moc"
