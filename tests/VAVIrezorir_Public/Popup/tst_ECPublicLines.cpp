// Shared pieces drawn at a device pixel ratio of 2: the alert's plain button border is half a
// point (one device pixel), the goods poster's white card is rounded 12 and cut to it, the
// stock count field's caret is 6769D9 (not only its selection), and a border added to a view
// is drawn whole at every ratio.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECGoodsMorePicsPosterView.h"
#include "ECUpdateInventoryView.h"
#include "QNCaret.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"
#include "UIView_ECExt.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class tst_ECPublicLines : public QObject
{
    Q_OBJECT

private slots:
    // The pages' theme colours come from the colour map.
    void initTestCase() { QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))); }

    void alertButtonBorder()
    {
        std::unique_ptr<ECAlertController> alert(ECAlertController::alertControllerWithTitle(
            QStringLiteral("操作完成"), QStringLiteral("批量重发成功"), QStringLiteral("取消"), 0, QStringLiteral("确认"), 2,
            [](qint64) {}));
        QPushButton *cancel = alert->buttonWithTag(0);
        QVERIFY(cancel);
        cancel->resize(120, 40);
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(cancel, 2), QColor(0xCA, 0xCC, 0xD1)), 1);
    }

    void posterCardRounded()
    {
        ECGoodsMorePicsPosterView poster;
        QWidget *card = poster.imagesBGView();
        QVERIFY(card->width() > 24);
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(card, 2, backdrop);
        QCOMPARE(QNTestLines::at(image, {0, 0}), backdrop);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner})
            QN_COMPARE_CORNER(image, QRectF(card->rect()), corner, 12, backdrop, QColor(Qt::white), 14);
    }

    // A border added to a view: half a point is the thinnest line whole at every ratio (one
    // device pixel of its colour, never a half-covered pixel at ratio 1), a point two pixels at 2.
    void addedBorder_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("devicePixels");
        QTest::newRow("half a point at ratio 1") << 0.5 << qreal(1) << 1;
        QTest::newRow("half a point at ratio 2") << 0.5 << qreal(2) << 1;
        QTest::newRow("a point at ratio 2") << 1.0 << qreal(2) << 2;
        QTest::newRow("half a point at ratio 3") << 0.5 << qreal(3) << 1;
    }
    void addedBorder()
    {
        QFETCH(double, points);
        QFETCH(qreal, ratio);
        QFETCH(int, devicePixels);
        QWidget button;
        button.resize(120, 40);
        const QColor colour(0xE1, 0xE0, 0xE6);
        UIView_ECExt::addBorderWithColor(&button, colour, points);
        // Down the middle of the top edge: the border's rows of its own colour, then the face.
        const QImage image = QNTestLines::drawn(&button, ratio, Qt::white);
        int rows = 0;
        while (rows < image.height() && image.pixelColor(image.width() / 2, rows) == colour)
            ++rows;
        QCOMPARE(rows, devicePixels);
        QCOMPARE(image.pixelColor(image.width() / 2, rows), QColor(Qt::white));
    }

    void countFieldCaret()
    {
        ECUpdateInventoryView view;
        QCOMPARE(QNCaret::color(view.textTF()), QColor(0x67, 0x69, 0xD9));
    }
};

QN_TEST_MAIN(tst_ECPublicLines)
#include "tst_ECPublicLines.moc"
