// The workbench's public views as a user meets them: the chip bar, the section header and the
// search row.

#include "QNTestMain.h"
#include "PZSearchBar.h"
#include "PZSwitch.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMWBPublicMenuBar.h"
#include "QNMWBPublicMenuBarCVCell.h"
#include "QNMWBPublicSearchView.h"
#include "QNTestInput.h"
#include "QNTestLines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QTest>

// The tests share one pattern: window() makes a fresh host of 375 by 300, the view under test is
// built as its child and configured, showWindow() puts it on screen, and then sizes, pixels or
// callback results are compared. The views are created with a bare new because the Qt parent chain
// up to m_window deletes them. The taps and typing go through the QN_ macros, so the callbacks are
// reached by way of the widgets.
class tst_QNMWBPublicViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    // Assigning a new host deletes the previous one with its children, so pointers to views from
    // an earlier call dangle. Call it once per test, before showWindow(), which uses the same
    // m_window.
    QWidget *window()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 300);
        return m_window.get();
    }

    // A QVERIFY that fails here returns from this helper alone; the calling test is marked as
    // failed but carries on.
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    // The gap check subtracts one more because QRect::right() is left + width - 1. A chip at 0
    // that is 48 wide has right() 47, so a neighbour at 58 gives 58 - 47 - 1 = 10.
    void chipsAreAsWideAsTheirTitles()
    {
        auto *bar = new QNMWBPublicMenuBar(window());
        bar->makeConstraints();
        bar->setDataList({"全部", "系统公告", "一个很长的公告类型"});
        bar->reloadData();
        showWindow();
        QCOMPARE(bar->height(), 52);
        const QList<QNMWBPublicMenuBarCVCell *> chips = bar->cells();
        QCOMPARE(chips.size(), 3);
        QFont font = chips.first()->titleLabel()->font();
        // The expected widths use the normal weight for the selected first chip too, whatever
        // weight its label has at the moment, so selecting a chip is not expected to change its
        // width.
        font.setWeight(QFont::Normal);
        const QFontMetrics metrics(font);
        for (QNMWBPublicMenuBarCVCell *chip : chips) {
            // The 20 is the room for both sides of the title together. A title 28 wide expects 48
            // and passes from 46 to 50, which absorbs rounding in the text metrics.
            QVERIFY(qAbs(chip->width() - (metrics.horizontalAdvance(chip->titleLabel()->text()) + 20)) <= 2);
            QCOMPARE(chip->height(), 28);
        }
        // Nothing was tapped or chosen, so index 0 is the selection a fresh bar starts with.
        QVERIFY(chips.at(0)->isSelected());
        QVERIFY(!chips.at(1)->isSelected());
        // 10 between chips, the strip 14 from the left and 12 from the top.
        QCOMPARE(chips.at(1)->x() - chips.at(0)->geometry().right() - 1, 10);
        QCOMPARE(bar->collectionView()->geometry().topLeft(), QPoint(14, 12));
        // The hairline along the top is half a point: one device pixel at ratio 2.
        const QImage drawn = QNTestLines::drawn(bar, 2);
        QCOMPARE(QNTestLines::thickness(drawn, QColor("#F2F2F2")), 1);
        // A half-point line covers 0 to 0.5, so 0.25 samples its middle.
        QCOMPARE(QNTestLines::at(drawn, QPointF(200, 0.25)), QColor("#F2F2F2"));
    }

    void tapsSelectOnceAndReportTheItem()
    {
        auto *bar = new QNMWBPublicMenuBar(window());
        bar->makeConstraints();
        // The items here are maps and not plain strings, so the bar needs to know which entry
        // holds the title.
        bar->titleKey = "annTypeName";
        bar->setDataList({QVariantMap{{"annTypeName", "全部"}}, QVariantMap{{"annTypeName", "系统公告"}, {"annType", "S"}}});
        bar->reloadData();
        QList<int> reported;
        QVariant item;
        // The callback writes to locals by reference, while the bar lives on in m_window after the
        // test returns. It must not fire after that point.
        bar->selectedItemBlock = [&](int index, const QVariant &value) {
            reported << index;
            item = value;
        };
        showWindow();
        QN_TAP(bar->cells().at(0)); // already selected
        QVERIFY(reported.isEmpty());
        QN_TAP(bar->cells().at(1));
        QCOMPARE(reported, QList<int>{1});
        // The callback gets the item itself and not just its title: annType, which the bar does
        // not display, comes back with it.
        QCOMPARE(item.toMap().value("annType").toString(), QString("S"));
        QVERIFY(bar->cells().at(1)->isSelected());
        QVERIFY(!bar->cells().at(0)->isSelected());
        // Choosing in code behaves as a tap.
        bar->changeSelectedIndex(0);
        // The 1 is from the tap above and the 0 from the call in code, so both ways report through
        // the same callback.
        QCOMPARE(reported, (QList<int>{1, 0}));
        // New titles keep the selected index.
        bar->changeSelectedIndex(1);
        bar->setDataList({QVariantMap{{"annTypeName", "甲"}}, QVariantMap{{"annTypeName", "乙"}}, QVariantMap{{"annTypeName", "丙"}}});
        bar->reloadData();
        // The cells are asked for again after the reload instead of being kept from before, as the
        // list has grown from two items to three.
        QCOMPARE(bar->cells().size(), 3);
        QCOMPARE(bar->cells().at(2)->titleLabel()->text(), QString("丙"));
        QVERIFY(bar->cells().at(1)->isSelected());
    }

    void headerShowsWhatItsTypeAsks()
    {
        auto *header = QNMWBPublicHeaderView::headerView(nullptr);
        header->setParent(window());
        header->setGeometry(0, 0, 375, 60);
        showWindow();
        // The type goes first because it decides where the second text of setUpTitle() ends up.
        // The window is already shown, since isVisible() is false for children of a hidden window.
        header->setUpWithType(QNMWBPublicHeaderView::TypeSwitch);
        header->setUpTitle("常用功能", "显示在工作台", true);
        QVERIFY(header->titleLabel()->isVisible());
        QVERIFY(!header->subTitleLabel()->isVisible()); // the switch's label takes the text
        QCOMPARE(header->selSwitchLabel()->text(), QString("显示在工作台"));
        QVERIFY(header->buttonSwitch()->isVisible());
        QVERIFY(header->buttonSwitch()->isOn);
        QVERIFY(!header->addButton()->isVisible());
        QList<bool> switched;
        header->switchBlock = [&](bool on) { switched << on; };
        QN_TAP(header->buttonSwitch());
        // The switch started on, so one tap reports the new state, false, exactly once.
        QCOMPARE(switched, QList<bool>{false});

        // The same header asked again as a title-only header, then with the add button.
        header->setUpWithType(QNMWBPublicHeaderView::TypeTitle);
        header->setUpTitle("数据概览", QString());
        QVERIFY(!header->subTitleLabel()->isVisible());
        QVERIFY(!header->buttonSwitch()->isVisible());
        QVERIFY(!header->selSwitchLabel()->isVisible());
        header->setUpWithType(QNMWBPublicHeaderView::TypeAdd);
        header->setUpTitle("快捷操作", "最多5个");
        QVERIFY(header->subTitleLabel()->isVisible());
        int added = 0;
        header->addBlock = [&] { ++added; };
        QN_TAP(header->addButton());
        QCOMPARE(added, 1);
        QCOMPARE(header->titleLabel()->y(), 20);
    }

    // The switch is drawn in its state's colours on the white header of a list: off a grey
    // track right of the thumb, on the brand colour left of it.
    void headerSwitchIsDrawnInItsColours_data()
    {
        // trackX is a point inside the switch on the side the thumb has left free: 30 when it
        // rests at the left, 5 when it rests at the right.
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("trackX");
        QTest::newRow("off") << false << 30;
        QTest::newRow("on") << true << 5;
    }

    void headerSwitchIsDrawnInItsColours()
    {
        QFETCH(bool, on);
        QFETCH(int, trackX);
        // As a list shows it: inside a list's viewport, which paints with the base role.
        auto *list = new QAbstractScrollArea(window());
        // Without a frame the viewport starts at the list's own corner, so header coordinates
        // equal window coordinates for the pixel checks below.
        list->setFrameShape(QFrame::NoFrame);
        list->setGeometry(0, 0, 375, 300);
        auto *header = QNMWBPublicHeaderView::headerView(nullptr);
        header->setParent(list->viewport());
        header->setGeometry(0, 0, 375, 52);
        header->setUpWithType(QNMWBPublicHeaderView::TypeSwitch);
        header->setUpTitle("消息通知", "在工作台显示", on);
        showWindow();
        PZSwitch *control = header->buttonSwitch();
        QN_REACHABLE(control);
        // The whole window is grabbed, not the switch alone, so that the backgrounds painted
        // behind it are in the picture.
        const QImage picture = m_window->grab().toImage();
        const QPoint track = control->mapTo(m_window.get(), QPoint(trackX, control->height() / 2));
        // The grabbed image is indexed in device pixels, so points are scaled first: at ratio 2
        // the point (200, 45) is read at (400, 90).
        const QColor drawn = picture.pixelColor(track * picture.devicePixelRatio());
        QVERIFY2(drawn != QColor(Qt::white), qPrintable(drawn.name()));
        if (!on)
            QCOMPARE(drawn.name(), QString("#cfcfcf"));
        // At y 45 the sample still lies inside the header, which is 52 high, so this checks the
        // header's background and not the list below it.
        QVERIFY(picture.pixelColor(QPoint(200, 45) * picture.devicePixelRatio()) == QColor(Qt::white));
    }

    void searchRunsOnlyWithText()
    {
        auto *search = QNMWBPublicSearchView::searchView("输入应用名称", window());
        search->makeConstraints();
        QStringList searched;
        search->searchBlock = [&](const QString &text) { searched << text; };
        showWindow();
        QLineEdit *field = search->searchBar()->searchTextFiled();
        QCOMPARE(field->placeholderText(), QString("输入应用名称"));
        QCOMPARE(search->height(), 54);
        // The field gets the focus first; otherwise the later check that the tap took it away
        // would prove nothing.
        search->searchFocus();
        QN_TAP(search->searchButton()); // empty: nothing, the keyboard goes
        QVERIFY(searched.isEmpty());
        QVERIFY(!field->hasFocus());
        QN_TYPE(field, "订单");
        QN_TYPE(field, "", true); // typed and cleared
        // Editing the text does not search by itself; it takes the Return key or the button.
        QVERIFY(searched.isEmpty());
        QN_TYPE(field, "  ");
        QN_KEY(field, Qt::Key_Return);
        QCOMPARE(searched, QStringList{"  "}); // spaces are passed on unchanged
        QVERIFY(!field->hasFocus());
        QN_TYPE(field, "核销");
        QN_TAP(search->searchButton());
        QCOMPARE(searched, (QStringList{"  ", "核销"}));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the
// definition it depends on.
QN_TEST_MAIN(tst_QNMWBPublicViews)
#include "tst_QNMWBPublicViews.moc"
