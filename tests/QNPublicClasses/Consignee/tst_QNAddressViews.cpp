// The add-address page's recognition box and address suggestions, shown on a page and driven
// by taps, typing and scrolling: layout of the box, suggestion rows and their first line, the
// no-result header (also after a failed search), the pick callback and the load-more control.

#include "QNTestMain.h"
#include "PZButton.h"
#include "QNAddressRecognitionView.h"
#include "QNAddressSearchTVCell.h"
#include "QNAddressSearchView.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRoundedBox.h"
#include "QNShippingAddressAddViewModel.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include "PZLabel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Fills the five fields a suggestion row is checked against; anything else in the item keeps its
// default.
QNAddressSearchItemModel addressHit(const QString &name, const QString &province, const QString &city,
                                    const QString &district, const QString &address)
{
    QNAddressSearchItemModel item;
    item.name = name;
    item.provinceName = province;
    item.cityName = city;
    item.districtName = district;
    item.address = address;
    return item;
}

// Row i is numbered 100 + i, so every hit has its own address and a test can tell which row it
// got: index 1 is 江南大道101号. A count of 0 gives an empty list.
QList<QNAddressSearchItemModel> addressHits(int count)
{
    QList<QNAddressSearchItemModel> hits;
    for (int i = 0; i < count; ++i)
        hits << addressHit(QStringLiteral("星光大厦%1座").arg(i), QStringLiteral("浙江省"), QStringLiteral("杭州市"),
                           QStringLiteral("滨江区"), QStringLiteral("江南大道%1号").arg(100 + i));
    return hits;
}

// Gives the hint as the user would see it. No header, no label and a hidden label all come back as
// an empty string, so callers can ask just whether the hint shows. isVisible() also needs every
// ancestor to be shown, so the list must have had show() called first.
QString addressHintText(QNAddressSearchView *view)
{
    if (!view->headerView())
        return QString();
    auto *hint = view->headerView()->findChild<QLabel *>(QStringLiteral("addressSearchHint"));
    return hint && hint->isVisible() ? hint->text() : QString();
}
} // namespace

// Each test builds its view as a child of m_page, which owns it and supplies the width that the
// expected geometry is worked out from. The harness is started once for the whole class, while the
// page is new for every test function and every data row.
class tst_QNAddressViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first, while the temporary directory still
    // exists.
    QNPageHarness m_stage;
    QNBaseViewController *m_page = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Runs before each test function and each data row. If the reset fails, QVERIFY returns before
    // m_page is replaced and Qt Test skips that test, so no test works with the previous page.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        m_page = m_stage.push(new QNBaseViewController);
    }

    void recognitionBox()
    {
        auto *box = new QNAddressRecognitionView(QRect(0, 0, m_page->width(), 139), QString(), m_page);
        box->show();
        QVERIFY(QNTestInput::settle(box->contentTextField()));
        QVERIFY(box->contentTextField()->toPlainText().isEmpty());
        QCOMPARE(box->contentTextField()->geometry(), QRect(14, 0, m_page->width() - 28, 87));
        QCOMPARE(box->recognitionBtn()->title(), QStringLiteral("快速识别"));
        // The button sits 14 below the 87 high text view and 14 from the right edge. On a page 375
        // wide that is x = 375 - 14 - 60 = 301 and y = 101; it ends at 125, leaving 14 of the
        // box's 139 below it.
        QCOMPARE(box->recognitionBtn()->geometry(), QRect(m_page->width() - 14 - 60, 87 + 14, 60, 24));

        const QString pasted = QStringLiteral("孙丽 13511112222 浙江省杭州市滨江区江南大道100号");
        QN_TYPE(box->contentTextField(), pasted);
        QCOMPARE(box->contentTextField()->toPlainText(), pasted);
        // The spy records only what is emitted after it is made, so it has to come before the tap.
        // Comparing with exactly 1 also catches a tap that emits twice.
        QSignalSpy taps(box->recognitionBtn(), &QAbstractButton::clicked);
        QN_TAP(box->recognitionBtn());
        QCOMPARE(taps.size(), 1);
    }

    // The box as drawn: its text view's colours, type size and inset, neither scrolling nor
    // limited, on a white box.
    void recognitionBoxLooks()
    {
        auto *box = new QNAddressRecognitionView(QRect(0, 0, m_page->width(), 139), QString(), m_page);
        box->show();
        QTextEdit *text = box->contentTextField();
        QVERIFY(QNTestInput::settle(text));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(text->palette().color(QPalette::Text), QColor(0x21, 0x21, 0x21));
        QCOMPARE(text->palette().color(QPalette::Base), QColor(0xF5, 0xF5, 0xF5));
        // pixelSize() is -1 for a font sized in points, so this holds only if the size was set in
        // pixels.
        QCOMPARE(text->font().pixelSize(), 14);
        QCOMPARE(text->document()->documentMargin(), 10.0);
        // All four corners round at 5, the text view cut to them.
        const QNRoundedBox *corners = QNRoundedBox::of(text);
        QVERIFY(corners);
        QCOMPARE(corners->look().radius, 5.0);
        QVERIFY(corners->look().clip);
        QVERIFY(!corners->look().open);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(text->placeholderText().isEmpty());
        const QString longText(600, QChar(u'址'));
        // The 600 characters go in with one call, so a limit that trims on textChanged would make
        // the text read back shorter.
        text->setPlainText(longText);
        QCOMPARE(text->toPlainText(), longText);
    }

    // A suggestion row and the no-result line as drawn.
    void suggestionLooks_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QRect>("frame");
        // The width of 0 is a placeholder, as suggestionLooks() works the real one out from the
        // row. The first line covers 20 to 35 and the second 39 to 53, which fits the 54 high row.
        QTest::newRow("first line") << "area" << QColor(0x21, 0x21, 0x21) << 13 << QRect(14, 20, 0, 15);
        QTest::newRow("second line") << "address" << QColor(0x9E, 0x9E, 0x9E) << 12 << QRect(14, 39, 0, 14);
        QTest::newRow("no result") << "hint" << QColor(0x9E, 0x9E, 0x9E) << 13 << QRect(14, 20, 0, 15);
    }

    // The "which" column decides where the label comes from: the header of a list that was never
    // loaded, or the cell of a single loaded hit. The checks at the end are the same for all
    // three.
    void suggestionLooks()
    {
        QFETCH(QString, which);
        QFETCH(QColor, color);
        QFETCH(int, pixelSize);
        QFETCH(QRect, frame);
        auto *list = new QNAddressSearchView(QRect(0, 0, 300, 300), m_page);
        list->show();
        PZLabel *label = nullptr;
        // The no-result line is measured against the list, giving 300 - 28 = 272; the other branch
        // replaces this with the cell's own width.
        int rowWidth = 300;
        if (which == QLatin1String("hint")) {
            QVERIFY(QNTestInput::settle(list));
            // No data has been loaded yet, so a new list already has its no-result header.
            QVERIFY(list->headerView());
            QCOMPARE(list->headerView()->height(), 55);
            QCOMPARE(list->headerView()->palette().color(QPalette::Window), QColor(0xF5, 0xF5, 0xF5));
            label = list->headerView()->findChild<PZLabel *>(QStringLiteral("addressSearchHint"));
        } else {
            list->reloadDataArray(addressHits(1));
            // The index is {section, row}. The cell may not exist straight after the reload, so
            // this polls while events are processed.
            QTRY_VERIFY(list->tableView()->cellForRowAtIndexPath({0, 0}));
            auto *cell = qobject_cast<QNAddressSearchTVCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
            QVERIFY(cell);
            QCOMPARE(cell->palette().color(QPalette::Window), QColor(0xF5, 0xF5, 0xF5));
            label = which == QLatin1String("area") ? cell->areaLabel() : cell->addressLabel();
            rowWidth = cell->width();
        }
        QVERIFY(label);
        QCOMPARE(label->textColor(), color);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        // 14 in from both sides of the row (or of the list, for the no-result line).
        QCOMPARE(label->geometry(), QRect(frame.x(), frame.y(), rowWidth - 28, frame.height()));
    }

    // The line is name, province, city and district joined with no separator, and an empty part
    // leaves no gap.
    void firstLineOfAHit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("region");
        QTest::addColumn<QString>("line");
        QTest::newRow("everything") << "西溪印象城" << QStringList{"浙江省", "杭州市", "余杭区"} << "西溪印象城浙江省杭州市余杭区";
        // Three empty strings, not an empty list, because firstLineOfAHit() indexes region 0 to 2
        // without checking its size.
        QTest::newRow("name only") << "西溪印象城" << QStringList{"", "", ""} << "西溪印象城";
        QTest::newRow("no name") << "" << QStringList{"浙江省", "杭州市", "余杭区"} << "浙江省杭州市余杭区";
    }

    void firstLineOfAHit()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, region);
        QFETCH(QString, line);
        auto *list = new QNAddressSearchView(QRect(0, 0, m_page->width(), 300), m_page);
        list->show();
        list->reloadDataArray({addressHit(name, region[0], region[1], region[2], QStringLiteral("五常大道1号"))});
        QTRY_VERIFY(list->tableView()->cellForRowAtIndexPath({0, 0}));
        auto *cell = qobject_cast<QNAddressSearchTVCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->areaLabel()->text(), line);
        QCOMPARE(cell->addressLabel()->text(), QStringLiteral("五常大道1号"));
        // The height is 54 for all three data rows, so a missing name or region does not shrink
        // the row.
        QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 54.0);
    }

    void noResultHeaderComesAndGoes()
    {
        auto *list = new QNAddressSearchView(QRect(0, 0, m_page->width(), 300), m_page);
        list->show();
        QVERIFY(QNTestInput::settle(list));
        const QString hint = QStringLiteral("未找到地址，可以尝试只输入小区、写字楼或学校名");
        QCOMPARE(addressHintText(list), hint);
        list->reloadDataArray(addressHits(2));
        // Read straight after the reload without polling, so the row count and the hint's removal
        // must take effect within reloadDataArray() itself. Only the hint's return further down is
        // given time.
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        QVERIFY(addressHintText(list).isEmpty());
        list->reloadDataArray({});
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QTRY_COMPARE(addressHintText(list), hint);
    }

    void failedSearchShowsNoRows()
    {
        auto *list = new QNAddressSearchView(QRect(0, 0, m_page->width(), 300), m_page);
        list->show();
        // Three rows are loaded first, so the count of 0 at the end shows that the failed search
        // cleared them.
        list->reloadDataArray(addressHits(3));
        auto vm = std::make_unique<QNShippingAddressAddViewModel>();
        vm->setRequestVCName(QStringLiteral("0xaddviews"));
        SandboxGateway::Behaviour busy;
        busy.errcode = QStringLiteral("500");
        busy.errmsg = QStringLiteral("服务繁忙");
        // Has to be set before the search begins, so that the request meets the error reply.
        m_stage.gateway()->setBehaviour(QStringLiteral("OSUserInfo.address.searchAddress"), busy);
        bool done = false;
        vm->searchAddressWithTitle(QStringLiteral("星光"), 1,
                                   [&](bool, const QList<QNAddressSearchItemModel> &items) {
                                       // The success flag is ignored and the items are passed on
                                       // as they come; a failed search empties the list because it
                                       // delivers no items.
                                       list->reloadDataArray(items);
                                       done = true;
                                   });
        QTRY_VERIFY(done);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QTRY_VERIFY(!addressHintText(list).isEmpty());
    }

    void tappingARowPicksItsHit()
    {
        auto *list = new QNAddressSearchView(QRect(0, 0, m_page->width(), 300), m_page);
        list->show();
        QList<QNAddressSearchItemModel> picked;
        list->setDidSelectedAddress([&](const QNAddressSearchItemModel &item) { picked << item; });
        list->reloadDataArray(addressHits(3));
        QTRY_VERIFY(list->tableView()->cellForRowAtIndexPath({0, 1}));
        QN_TAP(list->tableView()->cellForRowAtIndexPath({0, 1}));
        // Checked before first(), which must not be called on an empty list.
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.first().address, QStringLiteral("江南大道101号"));
    }

    // Ten rows of 54 make 540 in a list 300 high, so a scroll of 3000 goes well past the end. Two
    // such scrolls are expected to give one load, and the callback fires again only after new rows
    // have arrived.
    void endOfTheRowsLoadsMore()
    {
        int loads = 0;
        auto *list = new QNAddressSearchView(QRect(0, 0, m_page->width(), 300), [&loads] { ++loads; }, m_page);
        list->show();
        list->reloadDataArray(addressHits(10));
        QVERIFY(QNTestInput::settle(list->tableView()));
        QN_SCROLL(list->tableView(), QPoint(0, -3000));
        QN_SCROLL(list->tableView(), QPoint(0, -3000));
        QTRY_COMPARE(loads, 1);
        // The next page arrives: the control is ready again for the following one.
        list->reloadDataArray(addressHits(20));
        QN_SCROLL(list->tableView(), QPoint(0, -6000));
        QN_SCROLL(list->tableView(), QPoint(0, -3000));
        QTRY_COMPARE(loads, 2);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QN_TEST_MAIN(tst_QNAddressViews)
#include "tst_QNAddressViews.moc"
