// Shared pieces drawn at a device pixel ratio of 2: the alert's plain button border is half a
// point (one device pixel), the goods poster's white card is rounded 12 and cut to it, and the
// stock count field's caret is 6769D9 (not only its selection).

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECGoodsMorePicsPosterView.h"
#include "ECUpdateInventoryView.h"
#include "QNCaret.h"
#include "PZThemeManager.h"
#include "QNTestLines.h"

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
    }

    void countFieldCaret()
    {
        ECUpdateInventoryView view;
        QCOMPARE(QNCaret::color(view.textTF()), QColor(0x67, 0x69, 0xD9));
    }
};

QN_TEST_MAIN(tst_ECPublicLines)
#include "tst_ECPublicLines.moc"
