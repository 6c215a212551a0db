/*
 * Runs the code reader and the scanning page without a camera: texts are drawn as QR pictures, and
 * an image source hands them to the page. pushScanner() builds a navigation stack with a plain
 * root and the scanner on top, and the cases that use it delete nav at their end. Cases that feed
 * a picture first wait for isScanning(), then follow the text out through the delegate and the
 * completion handler. Results and page removal may come after the call that caused them, so they
 * are awaited with the QTRY macros.
 */
#include "QNTestMain.h"
#include <QTest>

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "QNBaseScanController.h"
#include "QNBaseViewController.h"
#include "QNCodeReader.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"

// Code reading of pictures, and the scanning page base on a navigation stack fed by an
// injected picture source: hand-over of the scanned text, back and right buttons, leaving the
// stack when covered, and the top bar's geometry.
class tst_QNScanPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsCodes_data();
    void readsCodes();
    void pictureWithoutCode();
    void completionHandsTextOnceAndCloses();
    void delegateSeesTextFirst();
    void backButton_data();
    void backButton();
    void rightButtonCallback();
    void coveredScannerLeavesStack();
    void titleAndBarGeometry();

private:
    // nav is a plain pointer because the case deletes it. The pages are QPointers, so a case can
    // see that the stack destroyed the scanner when the pointer turns null.
    struct Stack
    {
        QNNavigationViewController *nav = nullptr;
        QPointer<QNBaseViewController> root;
        QPointer<QNBaseScanController> scanner;
        QNImageFrameSource *source = nullptr;
    };
    Stack pushScanner();
};

void tst_QNScanPage::readsCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("goods bar code digits") << QStringLiteral("6901234567892");
    QTest::newRow("verification code url") << QStringLiteral("https://m.example.com/v?code=AB12&store=9");
    QTest::newRow("chinese text") << QStringLiteral("核销码：8848");
}

void tst_QNScanPage::readsCodes()
{
    QFETCH(QString, text);
    const QImage qr = QNCodeReader::encodeQRCode(text, 240);
    QVERIFY(!qr.isNull());
    QCOMPARE(QNCodeReader::decode(qr), text);
    // A camera picture is larger, coloured and the code is off-centre.
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(200, 190, 170));
    // The temporary painter dies at the end of this statement, so painting has finished before the
    // photo is decoded. With its corner at (300, 120) the code has 340 by 360 pixels of room.
    QPainter(&photo).drawImage(300, 120, qr);
    QCOMPARE(QNCodeReader::decode(photo), text);
}

void tst_QNScanPage::pictureWithoutCode()
{
    QImage blank(320, 240, QImage::Format_RGB32);
    blank.fill(Qt::white);
    // QString equality treats null and empty alike, so either one counts as "no code found".
    QCOMPARE(QNCodeReader::decode(blank), QString());
    QCOMPARE(QNCodeReader::decode(QImage()), QString());
}

tst_QNScanPage::Stack tst_QNScanPage::pushScanner()
{
    Stack s;
    s.root = new QNBaseViewController;
    s.nav = new QNNavigationViewController(s.root);
    s.nav->resize(375, 812);
    s.nav->show();
    s.scanner = new QNBaseScanController;
    s.source = new QNImageFrameSource;
    // The source goes in before the push, so the page already has it when it comes on top and
    // starts scanning.
    s.scanner->setFrameSource(s.source);
    s.nav->pushViewController(s.scanner, false);
    return s;
}

void tst_QNScanPage::completionHandsTextOnceAndCloses()
{
    Stack s = pushScanner();
    QList<QVariantMap> handed;
    s.scanner->pzminiCompletionHandler = [&handed](const QVariantMap &result) { handed << result; };
    QTRY_VERIFY(s.scanner->isScanning());
    const QImage qr = QNCodeReader::encodeQRCode(QStringLiteral("ORDER-20261217"), 200);
    s.source->feed(qr);
    s.source->feed(qr); // a second picture while the first is read
    QTRY_COMPARE(handed.size(), 1);
    // The whole map is compared, so an extra key beside "code" would fail as well.
    QCOMPARE(handed.first(), (QVariantMap{{QStringLiteral("code"), QStringLiteral("ORDER-20261217")}}));
    QTRY_COMPARE(s.nav->topViewController(), static_cast<QWidget *>(s.root.data()));
    QTRY_VERIFY(s.scanner.isNull());
    // Counted again after the scanner is gone: the second picture must not have produced a late
    // second report.
    QCOMPARE(handed.size(), 1);
    delete s.nav;
}

void tst_QNScanPage::delegateSeesTextFirst()
{
    Stack s = pushScanner();
    QStringList order;
    s.scanner->setScanResultDelegate([&order](const QString &text) { order << QStringLiteral("delegate:") + text; });
    s.scanner->pzminiCompletionHandler = [&order](const QVariantMap &r) { order << QStringLiteral("handler:") + r.value("code").toString(); };
    QTRY_VERIFY(s.scanner->isScanning());
    s.source->feed(QNCodeReader::encodeQRCode(QStringLiteral("X1"), 160));
    // Both callbacks write into one list, so this checks their order as well as their texts.
    QTRY_COMPARE(order, (QStringList{QStringLiteral("delegate:X1"), QStringLiteral("handler:X1")}));
    delete s.nav;
}

void tst_QNScanPage::backButton_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("default back pops") << false;
    QTest::newRow("callback takes over") << true;
}

void tst_QNScanPage::backButton()
{
    QFETCH(bool, withCallback);
    Stack s = pushScanner();
    int calls = 0;
    if (withCallback)
        s.scanner->backBtnDidClickedEvent = [&calls, &s](QNBaseScanController *page) {
            // On a mismatch QCOMPARE leaves only the lambda, before the count goes up, so the
            // check of calls below fails too.
            QCOMPARE(page, s.scanner.data());
            ++calls;
        };
    auto *back = s.scanner->findChild<QPushButton *>(QStringLiteral("scanBackButton"));
    QVERIFY(back);
    QN_TAP(back);
    if (withCallback) {
        QCOMPARE(calls, 1);
        // The callback replaces the pop: the scanner must still be on top.
        QCOMPARE(s.nav->topViewController(), static_cast<QWidget *>(s.scanner.data()));
    } else {
        QTRY_COMPARE(s.nav->topViewController(), static_cast<QWidget *>(s.root.data()));
    }
    delete s.nav;
}

void tst_QNScanPage::rightButtonCallback()
{
    Stack s = pushScanner();
    QN_TAP(s.scanner->rightNavcBarBtn); // no callback: nothing
    int calls = 0;
    s.scanner->rightBtnDidClickedEvent = [&calls](QNBaseScanController *) { ++calls; };
    QN_TAP(s.scanner->rightNavcBarBtn);
    QCOMPARE(calls, 1);
    // Root and scanner are both still there; the right button does not close the page.
    QCOMPARE(s.nav->viewControllers().size(), 2);
    delete s.nav;
}

void tst_QNScanPage::coveredScannerLeavesStack()
{
    Stack s = pushScanner();
    QTRY_VERIFY(s.scanner->isScanning());
    auto *result = new QNBaseViewController;
    s.nav->pushViewController(result, true);
    // The push is animated, so the final stack is awaited. The scanner drops out from between root
    // and result, and going back from result then lands on root.
    QTRY_COMPARE(s.nav->viewControllers(), (QList<QWidget *>{s.root.data(), result}));
    s.nav->popViewControllerAnimated(false);
    QCOMPARE(s.nav->topViewController(), static_cast<QWidget *>(s.root.data()));
    QTRY_VERIFY(s.scanner.isNull());
    delete s.nav;
}

void tst_QNScanPage::titleAndBarGeometry()
{
    QNBaseScanController early;
    early.setTitle(QStringLiteral("扫码核销"));
    early.setFrameSource(new QNImageFrameSource);
    early.resize(375, 812);
    early.show();
    QCOMPARE(early.labTitle->text(), QStringLiteral("扫码核销"));
    QCOMPARE(early.labTitle->geometry(), QRect(95, 0, 185, 44)); // x 95 to 280
    // Starts where the title ends, 95 + 185 = 280, and ends at 360, 15 short of the page width of
    // 375.
    QCOMPARE(early.rightNavcBarBtn->geometry(), QRect(280, 0, 80, 44));
    early.setTitle(QStringLiteral("扫一扫"));
    QCOMPARE(early.labTitle->text(), QStringLiteral("扫一扫"));
    QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(&early));
    // The back button shows the app's white back picture, the same one the dark bar uses.
    auto *back = early.findChild<QPushButton *>(QStringLiteral("scanBackButton"));
    QVERIFY(back);
    const QImage named = QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backWhite"));
    QVERIFY(!named.isNull());
    QImage shown = back->icon().pixmap(named.size()).toImage();
    // Ratio and format are made equal on both sides, so the comparison rests on the pixels.
    shown.setDevicePixelRatio(named.devicePixelRatio());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), named.convertToFormat(QImage::Format_ARGB32));
}

QN_TEST_MAIN(tst_QNScanPage)
#include "tst_QNScanPage.moc"
