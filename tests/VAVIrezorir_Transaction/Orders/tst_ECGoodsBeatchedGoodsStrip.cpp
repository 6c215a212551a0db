// The package goods strip: one 60 × 60 picture per goods line inset 15 in a 90-high row, the
// units band "N件" only with showCount (made once first shown), the shared placeholder for a
// line without a picture, and pictures reused when the row is filled again. Pictures come from
// the in-process sandbox gateway, and every case waits for its pictures: a load to an outside
// host would leave a name lookup running past the test, into the application's teardown.

#include "QNTestMain.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECGoodsBeatchedGoodsItem.h"
#include "ECOrderGoodsModel.h"
#include "PZImageView.h"
#include "QNModelMapper.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {
ECOrderGoodsModel stripLine(const QString &imageUrl, qint64 units)
{
    ECOrderGoodsModel line;
    line.imageUrl = imageUrl;
    line.deliverySkuNum = units;
    return line;
}

std::unique_ptr<ECGoodsBeatchedGoodsHCell> stripRow()
{
    std::unique_ptr<ECGoodsBeatchedGoodsHCell> cell(ECGoodsBeatchedGoodsHCell::cellFromTableView(nullptr));
    cell->resize(375, 90);
    return cell;
}

// The loader has answered the view: its picture, no longer the placeholder.
bool stripPictured(const ECGoodsBeatchedGoodsItem *item)
{
    return item->cellImageView()->image() != UIImageView_QNExtension::defaultPlaceholder();
}
} // namespace

class tst_ECGoodsBeatchedGoodsStrip : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

    // A picture the gateway serves; `line` tells the addresses of one file apart.
    QString picture(const char *file, int line = 0) const
    {
        QString address = m_gateway.baseUrl() + QStringLiteral("/download/") + QLatin1String(file);
        if (line > 0)
            address += QStringLiteral("?line=%1").arg(line);
        return address;
    }

private slots:
    void initTestCase() { QVERIFY(m_gateway.start()); }
    void cleanupTestCase() { m_gateway.stop(); }

    void bandFollowsShowCount_data()
    {
        QTest::addColumn<bool>("showCount");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("band");
        QTest::newRow("express tab: band shown") << true << qint64(3) << "3件";
        QTest::newRow("edit tab: no band") << false << qint64(3) << "3件";
        QTest::newRow("one unit") << true << qint64(1) << "1件";
    }
    void bandFollowsShowCount()
    {
        QFETCH(bool, showCount);
        QFETCH(qint64, units);
        QFETCH(QString, band);
        auto cell = stripRow();
        // Pages set the flag together with the lines.
        cell->setShowCount(showCount);
        cell->setDataList({stripLine(picture("goods_cap.png"), units)});
        ECGoodsBeatchedGoodsItem *item = cell->imageViewAt(0);
        QVERIFY(item);
        QCOMPARE(item->showCount(), showCount);
        QCOMPARE(item->countLabel()->isHidden(), !showCount);
        QCOMPARE(item->countLabel()->text(), band);
        QCOMPARE(item->imageUrl(), picture("goods_cap.png"));
        QCOMPARE(UIImageView_QNExtension::currentURLString(item->cellImageView()), picture("goods_cap.png"));
        QTRY_VERIFY(stripPictured(item));
    }

    // A strip without counts (the edit tab's) makes no band; turned on later, the band shows the
    // units of the lines the row was last filled with, and follows later fills.
    void bandMadeWhenShown_data()
    {
        QTest::addColumn<QList<qint64>>("hiddenFills");
        QTest::addColumn<qint64>("shownFill");
        QTest::addColumn<QString>("band");
        QTest::newRow("on after one fill") << QList<qint64>{4} << qint64(-1) << "4件";
        QTest::newRow("on after two fills") << QList<qint64>{4, 7} << qint64(-1) << "7件";
        QTest::newRow("filled again once on") << QList<qint64>{4} << qint64(9) << "9件";
        QTest::newRow("no units") << QList<qint64>{0} << qint64(-1) << "0件";
    }
    void bandMadeWhenShown()
    {
        QFETCH(QList<qint64>, hiddenFills);
        QFETCH(qint64, shownFill);
        QFETCH(QString, band);
        auto cell = stripRow();
        cell->setShowCount(false);
        for (qint64 units : hiddenFills)
            cell->setDataList({stripLine(QString(), units)});
        ECGoodsBeatchedGoodsItem *item = cell->imageViewAt(0);
        QVERIFY(item);
        QVERIFY(!item->findChild<QLabel *>());
        cell->setShowCount(true);
        if (shownFill >= 0)
            cell->setDataList({stripLine(QString(), shownFill)});
        QCOMPARE(cell->imageViewAt(0), item);
        QLabel *label = item->findChild<QLabel *>(QStringLiteral("goodsCount"));
        QVERIFY(label);
        QCOMPARE(label, item->countLabel());
        QVERIFY(!label->isHidden());
        QCOMPARE(label->text(), band);
        QCOMPARE(label->geometry(), QRect(0, 44, 60, 16));
        // Off again: the band stays made, hidden.
        cell->setShowCount(false);
        QCOMPARE(item->countLabel(), label);
        QVERIFY(label->isHidden());
    }

    // The band: white 10-point text, centred, on RGB (33, 33, 33) at 80 %, along the picture's
    // bottom edge, 16 high.
    void bandLook()
    {
        auto cell = stripRow();
        cell->setShowCount(true);
        cell->setDataList({stripLine(QString(), 2)});
        ECGoodsBeatchedGoodsItem *item = cell->imageViewAt(0);
        QLabel *band = item->countLabel();
        QCOMPARE(band->parentWidget(), static_cast<QWidget *>(item->cellImageView()));
        QCOMPARE(item->cellImageView()->geometry(), QRect(0, 0, 60, 60));
        QCOMPARE(band->geometry(), QRect(0, 44, 60, 16));
        QCOMPARE(band->alignment(), Qt::AlignCenter);
        QCOMPARE(band->textFormat(), Qt::PlainText);
        QCOMPARE(band->font().pixelSize(), 10);
        QCOMPARE(band->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QColor back = band->palette().color(QPalette::Window);
        QCOMPARE(back.red(), 33);
        QCOMPARE(back.green(), 33);
        QCOMPARE(back.blue(), 33);
        QCOMPARE(back.alpha(), 204);
    }

    // A line without a picture shows the loader's shared placeholder.
    void noPictureShowsThePlaceholder()
    {
        auto cell = stripRow();
        cell->setDataList({stripLine(QString(), 1)});
        ECGoodsBeatchedGoodsItem *item = cell->imageViewAt(0);
        QVERIFY(UIImageView_QNExtension::currentURLString(item->cellImageView()).isEmpty());
        QCOMPARE(item->cellImageView()->image(), UIImageView_QNExtension::defaultPlaceholder());
    }

    // The strip fills the 90-high row; its content is inset 15 on every side, so pictures scroll
    // out to the row's edges. Wider than the row it scrolls sideways only.
    void stripLayout()
    {
        auto cell = stripRow();
        QList<ECOrderGoodsModel> lines;
        for (int i = 0; i < 8; ++i)
            lines << stripLine(picture("goods_scarf.png", i + 1), i + 1);
        cell->setDataList(lines);
        QScrollArea *strip = cell->stripView();
        QCOMPARE(strip->geometry(), QRect(0, 0, 375, 90));
        QCOMPARE(strip->widget()->width(), 15 + 8 * 60 + 7 * 15 + 15);
        QCOMPARE(strip->widget()->height(), 90);
        QCOMPARE(strip->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(strip->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The scroll range is the shown strip's.
        cell->show();
        QVERIFY(QTest::qWaitForWindowExposed(cell.get()));
        QTRY_COMPARE(strip->horizontalScrollBar()->maximum(), 15 + 8 * 60 + 7 * 15 + 15 - 375);
        QCOMPARE(strip->verticalScrollBar()->maximum(), 0);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(cell->imageViewAt(i)->geometry(), QRect(15 + i * 75, 15, 60, 60));
        // Scrolled to the end, the first picture has gone past the row's left edge, not under a
        // margin of the row's own.
        strip->horizontalScrollBar()->setValue(strip->horizontalScrollBar()->maximum());
        QCOMPARE(cell->imageViewAt(0)->mapTo(cell.get(), QPoint(0, 0)).x(), 15 - 240);
        QCOMPARE(strip->viewport()->mapTo(cell.get(), QPoint(0, 0)), QPoint(0, 0));
        for (int i = 0; i < 8; ++i)
            QTRY_VERIFY(stripPictured(cell->imageViewAt(i)));
    }

    // An empty list: nothing in the white strip. A refilled row reuses its pictures, each set
    // again for its new line.
    void emptyAndReused()
    {
        auto cell = stripRow();
        cell->setDataList({});
        QVERIFY(!cell->imageViewAt(0));
        QCOMPARE(cell->stripView()->widget()->width(), 0);

        cell->setShowCount(true);
        cell->setDataList({stripLine(picture("goods_cap.png"), 1), stripLine(picture("goods_shirt.png"), 2)});
        ECGoodsBeatchedGoodsItem *first = cell->imageViewAt(0);
        ECGoodsBeatchedGoodsItem *second = cell->imageViewAt(1);
        cell->setShowCount(false);
        cell->setDataList({stripLine(picture("goods_snack.png"), 5)});
        QCOMPARE(cell->imageViewAt(0), first);
        QCOMPARE(cell->imageViewAt(1), second);
        QVERIFY(second->isHidden());
        QCOMPARE(first->imageUrl(), picture("goods_snack.png"));
        QCOMPARE(first->countLabel()->text(), QStringLiteral("5件"));
        QVERIFY(first->countLabel()->isHidden());
        // The hidden picture still finishes the load it was given.
        QTRY_VERIFY(stripPictured(first) && stripPictured(second));
    }
};

QN_TEST_MAIN(tst_ECGoodsBeatchedGoodsStrip)
#include "tst_ECGoodsBeatchedGoodsStrip.moc"
