// The order list's section header and footer: the header's list and detail fillings, its tap
// and the detail's copyable number; the footer's lines and the distances that follow from the
// missing ones, the amount line in its two fonts, and the operation strip with "更多", each tap
// reporting exactly the operation it was built from.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECOrderListFooterView.h"
#include "ECOrderListHeaderView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNModelMapper.h"
#include "QNMorePopCell.h"
#include "QNMorePopView.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "UIView_Copy.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QAbstractButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// Numbering starts at 1, so a count of 2 gives types 101 and 102 named 操作1 and 操作2. The tests tell
// operations apart by name alone. A count of 0 gives an empty array, the case in which the footer
// has no strip.
QJsonArray sectionOperations(int count)
{
    QJsonArray operations;
    for (int i = 1; i <= count; ++i)
        operations.append(QJsonObject{{"operationType", 100 + i}, {"name", QStringLiteral("操作%1").arg(i)},
                                      {"permissionCode", ""}});
    return operations;
}

// The base order has every line filled, so a test names only the fields it cares about. A line is
// emptied by passing an empty string, which keeps the key in the JSON with no text.
ECOrderModelPtr sectionOrder(const QJsonObject &extra)
{
    QJsonObject json{{"orderNo", "E20261218000101"},
                     {"createTime", "1766016000"},
                     {"channelTypeName", "微商城"},
                     {"orderStatusName", "待发货"},
                     {"processStoreTitle", "一号门店"},
                     {"deliveryTypeName", "快递发货"},
                     {"paymentAmount", 12.5}};
    // insert() replaces the value of a key that is already there, so the caller's fields win over
    // the defaults: {"paymentAmount", 0.125} takes the place of 12.5.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(json));
}

// One order's section as the list shows it: its header over its footer.
class SectionTestPage : public QNBaseViewController, public ECOrderListHeaderViewDelegate,
                        public ECOrderListFooterViewDelegate
{
public:
    // Header and footer taps go into one list of these, in the order they arrive, so a test can
    // check the sequence as well as the content.
    struct Report
    {
        QWidget *view = nullptr;
        ECOrderModelPtr order;
        // Starts at a value no test passes as a section; both callbacks overwrite it.
        qint64 section = -1;
        QString operation;
    };
    ECOrderListHeaderView *header = nullptr;
    ECOrderListFooterView *footer = nullptr;
    QList<Report> reports;

    // Each view gets its section, currency sign and delegate before its order, so whatever the
    // order fills in already finds them set. The second argument of setDelegate is the object
    // whose lifetime the delegate depends on; here the page plays both parts.
    SectionTestPage(const ECOrderModelPtr &order, qint64 section)
    {
        header = ECOrderListHeaderView::xibView();
        header->setParent(this);
        header->section = section;
        header->setDelegate(this, this);
        header->setOrderModel(order);
        footer = ECOrderListFooterView::xibView();
        footer->setCurrencySign(ECStoreContext::current().currencySign); // as the list hands it
        footer->setParent(this);
        footer->section = section;
        footer->setDelegate(this, this);
        footer->setOrderModel(order);
    }

    void clickHeaderView(ECOrderListHeaderView *view, const ECOrderModelPtr &order, qint64 section) override
    {
        // A header tap carries no operation, so the name stays empty.
        reports.append({view, order, section, QString()});
    }
    void clickFooterView(ECOrderListFooterView *view, const ECOrderModelPtr &order, qint64 section,
                         const ECOrderOpListModel &operation) override
    {
        // Only the name is kept, which is enough because sectionOperations() never repeats one.
        reports.append({view, order, section, operation.name});
    }

protected:
    // The footer starts where the header ends, 100 + 64 = 164. Its 130 points are just enough for
    // the tallest case in footerLines: a strip at 80 that is 50 high. With less height the lower
    // part of the strip would be clipped and could not be tapped.
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        header->setGeometry(0, 100, width(), 64);
        footer->setGeometry(0, 164, width(), 130);
    }
};
} // namespace

// QtTest runs the private slots in order of declaration, and runs a slot once per row where a
// function of the same name ending in _data exists. Each test builds its own page through
// showSection(), so no view or report carries over from one to the next.
class tst_ECOrderListSectionViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed first, while the
    // directory still exists.
    QNPageHarness m_harness;

    // The default section is 3 rather than 0 or the -1 of an empty Report, so finding 3 in a
    // report shows that the number really travelled through the view.
    SectionTestPage *showSection(const QJsonObject &extra, qint64 section = 3)
    {
        return m_harness.push(new SectionTestPage(sectionOrder(extra), section));
    }

    // Index 0 is the right-most button. Gives null when the footer has no strip, so callers that
    // may meet that case check before using the result.
    static QNGeneralButtonsViewButton *slot(ECOrderListFooterView *footer, int j)
    {
        return footer->buttonsView() ? footer->buttonsView()->getButtonWithIndex(j) : nullptr;
    }

private slots:
    // Test mode comes before the harness starts, so standard paths looked up from then on are the
    // test ones. The theme is loaded here because the button colours are later compared with a
    // theme colour.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before every data row too, not just once per test function, so each row starts from the
    // same account and scene.
    void init()
    {
        // The service store is kept in the new-retail line's store scenes.
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez")}},
                                QStringLiteral("AMSelAccountModel"));
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
    }
    void cleanup()
    {
        // A failed check returns from the test at once and can leave a list open. It is closed
        // here because moreListsTheRest takes the first one shown and would otherwise pick up the
        // old one.
        for (QNMorePopView *pop : QNMorePopView::shownPopViews())
            pop->removeFromSuperview();
        QVERIFY(m_harness.reset());
    }

    // The list header: time as formatted by the order, channel, status, 20 points of space
    // above; a tap reports the view, its order and its section.
    void headerShowsTheOrderAndReportsTaps()
    {
        SectionTestPage *page = showSection({});
        ECOrderListHeaderView *header = page->header;
        QCOMPARE(header->cellTitleLabel()->text(), QStringLiteral("下单时间:%1").arg(header->orderModel()->createTime()));
        // 1766016000 seconds is midnight UTC on 18 December 2025. Only year and month are checked
        // because the local day is the 17th or the 18th depending on the time zone.
        QVERIFY(header->orderModel()->createTime().startsWith(QStringLiteral("2025.12.")));
        QCOMPARE(header->cellSubTitleLabel()->text(), QStringLiteral("微商城"));
        QCOMPARE(header->cellDetaillabel()->text(), QStringLiteral("待发货"));
        QVERIFY(header->isShowSpces());
        QCOMPARE(header->cellTitleLabel()->y(), 20);
        QVERIFY(header->cellSubTitleLabel()->geometry().left() > header->cellTitleLabel()->geometry().right());
        QVERIFY(header->cellDetaillabel()->geometry().right() <= header->width() - 15);

        QN_TAP(header, QPoint(200, 40));
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.at(0).view, static_cast<QWidget *>(header));
        // Compares the pointers, so the report must hold the very order the header was given, not
        // an equal copy.
        QCOMPARE(page->reports.at(0).order, header->orderModel());
        QCOMPARE(page->reports.at(0).section, qint64(3));
    }

    // The detail variant: the order number instead of the time, the subtitle untouched, and a
    // long press offers to copy the number (and opens nothing).
    void detailHeaderCopiesTheNumber()
    {
        SectionTestPage *page = showSection({});
        ECOrderListHeaderView *header = page->header;
        header->setIsShowSpces(false);
        // This order has another channel, 门店, while the header was first filled with 微商城. That the
        // subtitle still reads 微商城 below shows the detail filling leaves it alone.
        header->setUpDetailOrderModel(sectionOrder({{"orderStatusName", "已完成"}, {"channelTypeName", "门店"}}));
        QCOMPARE(header->cellTitleLabel()->text(), QStringLiteral("订单编号:E20261218000101"));
        QCOMPARE(header->cellDetaillabel()->text(), QStringLiteral("已完成"));
        QCOMPARE(header->cellSubTitleLabel()->text(), QStringLiteral("微商城"));
        QCOMPARE(header->topSpaceHeiCon(), 0.0);
        QCOMPARE(header->cellTitleLabel()->y(), 0);

        // Seeds the clipboard with other text, so the comparison at the end can pass only if the
        // menu item really copied the number.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QN_REACHABLE(header);
        // The press is held while the event loop runs, because the menu appears only after a
        // delay. Releasing before it shows would make this an ordinary tap.
        QTest::mousePress(header, Qt::LeftButton, {}, QPoint(30, 30));
        QWidget *menu = nullptr;
        QTRY_VERIFY((menu = UIView_Copy::copyMenu(header)));
        QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(30, 30));
        QN_SETTLE(UIView_Copy::copyMenuItem(menu));
        QN_TAP(UIView_Copy::copyMenuItem(menu));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("E20261218000101"));
        // Neither the release that ended the long press nor the tap on the menu item may count as
        // a tap on the header.
        QVERIFY(page->reports.isEmpty());
        QTRY_VERIFY(!UIView_Copy::copyMenu(header));
    }

    // Missing lines move the lower ones up and the strip 21 points each.
    void footerLines_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("storeLine");
        QTest::addColumn<double>("payTop");
        QTest::addColumn<double>("priceTop");
        QTest::addColumn<int>("stripTop");
        QTest::newRow("store and delivery type") << "一号门店" << "快递发货" << "服务门店:一号门店" << 5.0 << 5.0 << 80;
        QTest::newRow("no store") << "" << "快递发货" << "" << 0.0 << 5.0 << 59;
        QTest::newRow("no delivery type") << "一号门店" << "" << "服务门店:一号门店" << 5.0 << 0.0 << 59;
        QTest::newRow("neither") << "" << "" << "" << 0.0 << 0.0 << 38;
    }
    void footerLines()
    {
        QFETCH(QString, store);
        QFETCH(QString, delivery);
        QFETCH(QString, storeLine);
        QFETCH(double, payTop);
        QFETCH(double, priceTop);
        QFETCH(int, stripTop);
        // One operation is passed so that there is a strip to measure.
        SectionTestPage *page = showSection({{"processStoreTitle", store}, {"deliveryTypeName", delivery},
                                             {"operationList", sectionOperations(1)}});
        ECOrderListFooterView *footer = page->footer;
        QCOMPARE(footer->serverStore()->text(), storeLine);
        QCOMPARE(footer->cellpayStylelabel()->text(), delivery);
        QCOMPARE(footer->cellpayStylelabelTopCon(), payTop);
        QCOMPARE(footer->cellPriceLabelTopCon(), priceTop);
        QCOMPARE(footer->opButtonBGViewTopCon(), double(stripTop));
        QCOMPARE(footer->opButtonBGView()->y(), stripTop);
        QCOMPARE(footer->opButtonBGView()->height(), 50);
        // The amount line sits under what is shown, above the strip.
        const int priceTopY = footer->cellPricelabel()->y();
        QVERIFY(priceTopY >= 10);
        // bottom() is the last row of pixels inside the label, so being less than the strip's top
        // means the two do not overlap.
        QVERIFY(footer->cellPricelabel()->geometry().bottom() < stripTop);
        if (delivery.isEmpty() && store.isEmpty())
            QCOMPARE(priceTopY, 10);
    }

    // 12.5 under "￥": "实收款:￥12.50", the amount in the 15-point bold font, the rest in 13.
    void amountLineInTwoFonts_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bold");
        QTest::newRow("12.5") << QJsonValue(12.5) << "实收款:￥12.50" << "12.50";
        // 0.125 is exact in binary and so a true tie. printf rounds it to the even digit, 0.12,
        // where rounding half up would give 0.13.
        QTest::newRow("printf rounding") << QJsonValue(0.125) << "实收款:￥0.12" << "0.12";
        QTest::newRow("text amount") << QJsonValue("1234.5") << "实收款:￥1234.50" << "1234.50";
    }
    void amountLineInTwoFonts()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, text);
        QFETCH(QString, bold);
        SectionTestPage *page = showSection({{"paymentAmount", amount}});
        QTextDocument rendered;
        // The label holds HTML, so it is parsed into a document to compare the visible text and
        // the font of each run rather than the markup itself.
        rendered.setHtml(page->footer->cellPricelabel()->text());
        QCOMPARE(rendered.toPlainText(), text);
        // For "实收款:￥12.50" the amount starts at 5 and is 5 characters long, so a fragment starting
        // at 5 to 9 belongs to it and one starting at 0 does not.
        const qsizetype at = text.indexOf(bold);
        for (QTextBlock::iterator it = rendered.begin().begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool isAmount = fragment.position() >= at && fragment.position() < at + bold.size();
            QCOMPARE(fragment.charFormat().fontWeight() >= QFont::Bold, isAmount);
            QCOMPARE(fragment.charFormat().font().pixelSize(), isAmount ? 15 : 13);
            // The amount must be one unbroken fragment; split into "12" and ".50", its first part
            // would already fail here.
            if (isAmount)
                QCOMPARE(fragment.text(), bold);
        }
    }

    // Server texts (store name, currency sign) stay text, never markup.
    void serverTextsStayText()
    {
        // The sign has to be set before the page is built, since the page's constructor hands it
        // to the footer. It is reset straight afterwards, ahead of the comparisons, because a
        // failing one returns at once and would leave the odd sign for later tests.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("<i>$</i>"));
        SectionTestPage *page = showSection({{"processStoreTitle", "<b>店</b>"}});
        ECCurrencySetting::sharedmanager().resetForTesting();
        QCOMPARE(page->footer->serverStore()->text(), QStringLiteral("服务门店:<b>店</b>"));
        // A QLabel left on automatic detection would render the tags in the store name as bold
        // text.
        QCOMPARE(page->footer->serverStore()->textFormat(), Qt::PlainText);
        QTextDocument rendered;
        rendered.setHtml(page->footer->cellPricelabel()->text());
        // The tags survive parsing only if the sign was escaped; raw markup would leave just
        // "$12.50" after the colon.
        QCOMPARE(rendered.toPlainText(), QStringLiteral("实收款:<i>$</i>12.50"));
    }

    // Up to four operations are four buttons, the first one right-most; none builds no strip.
    void fourOperationsFourButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("four") << 4;
    }
    void fourOperationsFourButtons()
    {
        QFETCH(int, count);
        SectionTestPage *page = showSection({{"operationList", sectionOperations(count)}});
        ECOrderListFooterView *footer = page->footer;
        if (count == 0) {
            // With no strip there is no button to look up, so the row ends here.
            QVERIFY(!footer->buttonsView());
            return;
        }
        for (int j = 0; j < count; ++j) {
            QNGeneralButtonsViewButton *button = slot(footer, j);
            QVERIFY(button);
            QVERIFY(button->isVisible());
            QCOMPARE(button->currentTitle(), QStringLiteral("操作%1").arg(j + 1));
            QCOMPARE(button->titleColorForState(button->currentState()),
                     PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
            if (j > 0)
                QVERIFY(button->x() < slot(footer, j - 1)->x());
        }
        // Tapped from the last button to the first, so the reports come in the opposite order to
        // the operations. With four, report 0 is 操作4 and report 3 is 操作1, which is the count - i
        // below.
        for (int j = count - 1; j >= 0; --j)
            QN_TAP(slot(footer, j));
        QCOMPARE(page->reports.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(page->reports.at(i).operation, QStringLiteral("操作%1").arg(count - i));
            QCOMPARE(page->reports.at(i).section, qint64(3));
            QCOMPARE(page->reports.at(i).view, static_cast<QWidget *>(footer));
        }
    }

    // Five operations: three buttons and "更多", whose list holds the fifth and fourth; every
    // tap reports exactly the operation whose name was tapped.
    void moreListsTheRest()
    {
        SectionTestPage *page = showSection({{"operationList", sectionOperations(5)}});
        ECOrderListFooterView *footer = page->footer;
        QCOMPARE(slot(footer, 0)->currentTitle(), QStringLiteral("操作1"));
        QCOMPARE(slot(footer, 2)->currentTitle(), QStringLiteral("操作3"));
        QCOMPARE(slot(footer, 3)->currentTitle(), QStringLiteral("更多"));
        QN_TAP(slot(footer, 1));
        QCOMPARE(page->reports.size(), 1);
        QCOMPARE(page->reports.last().operation, QStringLiteral("操作2"));

        // Choosing a row closes the list, so it is opened afresh for each name.
        for (const QString &name : {QStringLiteral("操作4"), QStringLiteral("操作5")}) {
            QN_TAP(slot(footer, 3));
            QNMorePopView *pop = nullptr;
            // The empty check comes first because first() must not be called on an empty list. The
            // pointer is assigned inside the condition so that waiting and fetching are one step.
            QTRY_VERIFY(!QNMorePopView::shownPopViews().isEmpty() && (pop = QNMorePopView::shownPopViews().first()));
            QCOMPARE(pop->tableView()->numberOfRowsInSection(0), 2);
            QNMorePopCell *target = nullptr;
            QStringList rows;
            for (int r = 0; r < 2; ++r) {
                auto *cell = qobject_cast<QNMorePopCell *>(pop->tableView()->cellForRowAtIndexPath({0, r}));
                QVERIFY(cell);
                rows << cell->titleNameLabel()->text();
                // The row is found by its text and not its index, so the final comparison ties the
                // reported operation to the name that was visible.
                if (cell->titleNameLabel()->text() == name)
                    target = cell;
            }
            // Last operation first. As both names are in this list, passing the check also means
            // that target has been found before it is used.
            QCOMPARE(rows, (QStringList{"操作5", "操作4"}));
            QN_SETTLE(target);
            QN_TAP(target);
            QTRY_VERIFY(QNMorePopView::shownPopViews().isEmpty());
            QCOMPARE(page->reports.last().operation, name);
        }
        // One report from 操作2 and two from the list; opening 更多 itself reports nothing.
        QCOMPARE(page->reports.size(), 3);
    }

    // A footer whose delegate has gone drops the tap.
    void tapWithoutDelegateIsDropped()
    {
        SectionTestPage *page = showSection({{"operationList", sectionOperations(2)}});
        auto *other = new QObject;
        // The page stays the delegate but its lifetime is now tied to other. The page is still
        // alive when the button is tapped, so only the deletion of other can explain the missing
        // report.
        page->footer->setDelegate(page, other);
        delete other;
        QN_TAP(slot(page->footer, 0));
        QVERIFY(page->reports.isEmpty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
QN_TEST_MAIN(tst_ECOrderListSectionViews)
#include "tst_ECOrderListSectionViews.moc"
