// The counter's search page frame: opened by class name as its openers open it, the type picker
// worked by taps, each search handed to the result page (text alone without the picker, text
// and type code with it), the clear button's empty search, refused action names and result
// pages, and the left-packed tag layout of the goods search.

#include "QNTestMain.h"
#include "ECCollectionViewLeftAlignmentFlowLayout.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillBaseSearchViewModel.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "PZAnimationClock.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNWidgetLookCheck.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// A result page as the goods list and the collect-bills list are: it takes searches through the
// typed receiver.
class ECSearchTestResultPage : public QWidget, public ECOpenBillSearchResultHandler
{
public:
    QList<ECOpenBillSearchQuery> received;
    void handleSearchResult(const ECOpenBillSearchQuery &query) override { received.append(query); }
};

// A result page that declares its receiver as an invokable taking one value, as the goods list does.
class ECSearchTestInvokablePage : public QWidget
{
    Q_OBJECT
public:
    QVariantList received;
    Q_INVOKABLE void handleSearchResult(const QVariant &result) { received.append(result); }
    // Never reached by a search, whatever the push names.
    Q_INVOKABLE void wipe() { received.append(QStringLiteral("wiped")); }
};

// A layout collection of one section with fixed item sizes.
class ECSearchTestCollection : public UICollectionViewLayoutCollection, public UICollectionViewCategoryLayoutDelegate
{
public:
    QList<QSizeF> sizes;
    double width = 375;
    int numberOfSections() const override { return 1; }
    int numberOfItemsInSection(int) const override { return int(sizes.size()); }
    QRectF frame() const override { return QRectF(0, 0, width, 600); }
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &indexPath) override
    {
        return sizes.at(indexPath.item);
    }
    QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int) override
    {
        return {width, 30};
    }
};
} // namespace

class tst_ECOpenBillSearch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    // Pushed the way the goods tab and the collect-bills page push it.
    ECOpenBillBaseSearchViewController *open(const QString &className, ECSearchTestResultPage *result,
                                             const QString &action = QStringLiteral("handleSearchResult:"))
    {
        QVariantMap params{{QStringLiteral("resultViewController"), QVariant::fromValue<QObject *>(result)},
                           {QStringLiteral("handleSearchAction"), action}};
        QWidget *page = QNJumpVCViewModel::viewController(m_harness.navigation(), className, false, params);
        auto *search = qobject_cast<ECOpenBillBaseSearchViewController *>(page);
        if (!search)
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return !m_harness.navigation()->isTransitionRunning() && search->isVisible(); }))
            return nullptr;
        return search;
    }

    static QWidget *typeRow(ECOpenBillBaseSearchViewController *page, int row)
    {
        QNFilterViewController *list = page->filterViewController();
        QNTableViewCell *cell = nullptr;
        (void)QNTestRunner::waitFor([&] { return (cell = list->tableView()->cellForRowAtIndexPath({0, row})) != nullptr
                                     && !list->isAnimating(); });
        return cell;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init() { QVERIFY(m_harness.reset()); }

    // The types in picker order; an index outside the list keeps the choice.
    void searchTypes_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("goods name") << qint64(0) << qint64(0) << QStringLiteral("请输入商品名称");
        QTest::newRow("merchant code") << qint64(1) << qint64(1) << QStringLiteral("请输入商家编码");
        QTest::newRow("SKU bar code: no type 2") << qint64(2) << qint64(3) << QStringLiteral("请输入SKU条码");
        QTest::newRow("SPU code") << qint64(3) << qint64(4) << QStringLiteral("请输入SPU编码");
        QTest::newRow("past the end keeps SPU") << qint64(4) << qint64(4) << QStringLiteral("请输入SPU编码");
        QTest::newRow("negative keeps SPU") << qint64(-1) << qint64(4) << QStringLiteral("请输入SPU编码");
    }
    void searchTypes()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, type);
        QFETCH(QString, placeholder);
        ECOpenBillBaseSearchViewModel model;
        QCOMPARE(model.selectedSearchModel().type, 0);
        QCOMPARE(model.fillerTitleArray(), (QStringList{"商品名称", "商家编码", "SKU条码", "SPU编码"}));
        model.setSelectedIndex(3);
        model.setSelectedIndex(index);
        QCOMPARE(model.selectedSearchModel().type, type);
        QCOMPARE(model.selectedSearchModel().placeholder, placeholder);
    }

    // The goods search: the type picked by taps travels with the typed text on the next search;
    // the search button and the keyboard's search key both search.
    void goodsSearchSendsTextAndType_data()
    {
        QTest::addColumn<int>("pick"); // -1: no pick
        QTest::addColumn<bool>("byReturnKey");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("type");
        QTest::newRow("no pick: goods name") << -1 << false << QStringLiteral("商品名称") << qint64(0);
        QTest::newRow("SKU bar code") << 2 << false << QStringLiteral("SKU条码") << qint64(3);
        QTest::newRow("SPU code, search key") << 3 << true << QStringLiteral("SPU编码") << qint64(4);
        QTest::newRow("merchant code") << 1 << false << QStringLiteral("商家编码") << qint64(1);
    }
    void goodsSearchSendsTextAndType()
    {
        QFETCH(int, pick);
        QFETCH(bool, byReturnKey);
        QFETCH(QString, title);
        QFETCH(qint64, type);
        auto *result = new ECSearchTestResultPage;
        auto *page = open(QStringLiteral("ECOpenBillSerachGoodsViewController"), result);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索商品"));
        QVERIFY(result->isVisible());
        QVERIFY(page->contentView()->isAncestorOf(result));
        QCOMPARE(page->inputView()->placeholderText(), QStringLiteral("请输入商品名称"));
        if (pick >= 0) {
            QN_TAP(page->searchTypeView());
            QCOMPARE(page->rightArrowsImageName(), QStringLiteral("EC_Public_UpArrows"));
            // The list drops from right under the search row.
            const QPoint rowBottom = page->searchArea()->mapTo(page->window(), QPoint(0, page->searchArea()->height()));
            QCOMPARE(int(page->filterViewController()->insets().top), rowBottom.y());
            QWidget *row = typeRow(page, pick);
            QVERIFY(row);
            QN_SETTLE(row);
            QN_TAP(row);
            QTRY_COMPARE(page->rightArrowsImageName(), QStringLiteral("EC_Public_DownArrows"));
            QTRY_VERIFY(!page->filterViewController()->isVisible());
        }
        QCOMPARE(page->searchTypeLabel()->text(), title);
        QN_TYPE(page->inputView(), QStringLiteral("矿泉水"));
        if (byReturnKey)
            QN_KEY(page->inputView(), Qt::Key_Return);
        else
            QN_TAP(page->searchButton());
        QCOMPARE(result->received.size(), 1);
        QCOMPARE(result->received.last(), (ECOpenBillSearchQuery{QStringLiteral("矿泉水"), type}));
    }

    // The search field is the app's round-ended grey box: its middle is the box's grey, its
    // corners the row's white, and the platform draws no frame around it.
    void searchFieldIsRoundEnded()
    {
        auto *page = open(QStringLiteral("ECOpenBillSerachGoodsViewController"), new ECSearchTestResultPage);
        QVERIFY(page);
        QN_REACHABLE(page->inputView());
        const QImage shot = page->searchArea()->grab().toImage();
        const QRect field(page->inputView()->mapTo(page->searchArea(), QPoint(0, 0)), page->inputView()->size());
        const QColor box = QColor(QStringLiteral("#F7F7FA"));
        QCOMPARE(shot.pixelColor(field.center().x(), field.top() + 2), box);
        for (const QPoint corner : {field.topLeft() + QPoint(1, 1), field.topRight() + QPoint(-1, 1),
                                    field.bottomLeft() + QPoint(1, -1), field.bottomRight() + QPoint(-1, -1)})
            QCOMPARE(shot.pixelColor(corner), QColor(Qt::white));
        const QStringList faults = QNWidgetLookCheck::phoneWidgetFaults(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The placeholder starts 5 from the field's left edge, drawn in 8A8A8F, on both pages.
    void placeholderInsetAndColour_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("goods search") << QStringLiteral("ECOpenBillSerachGoodsViewController");
        QTest::newRow("collect bills") << QStringLiteral("ECOpenBillBaseSearchViewController");
    }
    void placeholderInsetAndColour()
    {
        QFETCH(QString, className);
        auto *page = open(className, new ECSearchTestResultPage);
        QVERIFY(page);
        QLineEdit *field = page->inputView();
        QN_REACHABLE(field);
        QVERIFY(field->text().isEmpty());
        // A search takes the focus off the field, so no caret stands over the text's start.
        QN_TAP(page->searchButton());
        QTRY_VERIFY(!field->hasFocus());
        const QImage shot = field->grab().toImage();
        const QColor box(QStringLiteral("#F7F7FA"));
        const QColor ink(QStringLiteral("#8A8A8F"));
        // Columns 0-2 are the round end; the placeholder's first ink sits at 5, give or take
        // its glyph's side bearing.
        int firstInk = -1;
        int darkest = 255 * 3;
        QColor darkestColour;
        for (int x = 3; x < shot.width() / 2; ++x) {
            for (int y = shot.height() / 4; y < shot.height() * 3 / 4; ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (c == box)
                    continue;
                if (firstInk < 0)
                    firstInk = x;
                const int sum = c.red() + c.green() + c.blue();
                if (sum < darkest) {
                    darkest = sum;
                    darkestColour = c;
                }
            }
        }
        QVERIFY2(firstInk >= 5 && firstInk <= 6, qPrintable(QString::number(firstInk)));
        QCOMPARE(darkestColour.name(), ink.name());
    }

    // Picking the chosen type again changes nothing but the placeholder and the focus.
    void pickingSameTypeAgain()
    {
        auto *result = new ECSearchTestResultPage;
        auto *page = open(QStringLiteral("ECOpenBillSerachGoodsViewController"), result);
        QVERIFY(page);
        for (int round = 0; round < 2; ++round) {
            QN_TAP(page->searchTypeView());
            QVERIFY(!page->inputView()->hasFocus());
            QWidget *row = typeRow(page, 2);
            QVERIFY(row);
            QN_SETTLE(row);
            QN_TAP(row);
            QTRY_VERIFY(!page->filterViewController()->isVisible());
            QCOMPARE(page->searchTypeLabel()->text(), QStringLiteral("SKU条码"));
            QCOMPARE(page->inputView()->placeholderText(), QStringLiteral("请输入SKU条码"));
            QTRY_VERIFY(page->inputView()->hasFocus());
        }
        QN_TYPE(page->inputView(), QStringLiteral("6901234567890"));
        QN_TAP(page->searchButton());
        QCOMPARE(result->received, (QList<ECOpenBillSearchQuery>{{QStringLiteral("6901234567890"), 3}}));
    }

    // Opened directly (the collect-bills page): no type area, the result page gets the text
    // alone; the clear button sends an empty search at once.
    void baseSearchSendsBareTextAndClears()
    {
        auto *result = new ECSearchTestResultPage;
        auto *page = open(QStringLiteral("ECOpenBillBaseSearchViewController"), result);
        QVERIFY(page);
        QVERIFY(!page->searchTypeView());
        for (QLabel *label : page->findChildren<QLabel *>())
            QVERIFY(!label->isVisible() || label->text() != QStringLiteral("商品名称"));
        QTRY_VERIFY(page->inputView()->hasFocus());
        QN_TYPE(page->inputView(), QStringLiteral("凑单"));
        QN_TAP(page->searchButton());
        QCOMPARE(result->received, (QList<ECOpenBillSearchQuery>{{QStringLiteral("凑单"), std::nullopt}}));
        QToolButton *clear = nullptr;
        for (QToolButton *button : page->inputView()->findChildren<QToolButton *>()) {
            if (button->isVisible())
                clear = button;
        }
        QVERIFY(clear);
        QN_SETTLE(clear);
        QN_TAP(clear);
        QTRY_COMPARE(result->received.size(), 2);
        QCOMPARE(result->received.last(), (ECOpenBillSearchQuery{QString(), std::nullopt}));
        QCOMPARE(page->inputView()->text(), QString());
    }

    // Only the known receiving method delivers, and only to a page that takes searches; a name
    // from the push never reaches any other method.
    void refusedActionsAndPages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("other method") << QStringLiteral("deleteLater");
        QTest::newRow("without colon") << QStringLiteral("handleSearchResult");
        QTest::newRow("empty") << QString();
    }
    void refusedActionsAndPages()
    {
        QFETCH(QString, action);
        auto *result = new ECSearchTestResultPage;
        auto *page = open(QStringLiteral("ECOpenBillBaseSearchViewController"), result, action);
        QVERIFY(page);
        QN_TYPE(page->inputView(), QStringLiteral("x"));
        QN_TAP(page->searchButton());
        QVERIFY(result->received.isEmpty());
        QVERIFY(page->contentView()->isAncestorOf(result)); // still there, nothing deleted
    }
    // The invokable receiver gets the map of the goods search, the text of the plain search; a
    // pushed name other than the known one reaches nothing.
    void invokableReceiver_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("expected");
        QTest::newRow("goods search") << QStringLiteral("ECOpenBillSerachGoodsViewController") << QStringLiteral("handleSearchResult:")
                                      << QVariantList{QVariantMap{{"searchText", "矿泉水"}, {"type", qint64(0)}}};
        QTest::newRow("plain search") << QStringLiteral("ECOpenBillBaseSearchViewController") << QStringLiteral("handleSearchResult:")
                                      << QVariantList{QStringLiteral("矿泉水")};
        QTest::newRow("other method named") << QStringLiteral("ECOpenBillBaseSearchViewController") << QStringLiteral("wipe")
                                            << QVariantList{};
    }
    void invokableReceiver()
    {
        QFETCH(QString, className);
        QFETCH(QString, action);
        QFETCH(QVariantList, expected);
        auto *result = new ECSearchTestInvokablePage;
        QVariantMap params{{QStringLiteral("resultViewController"), QVariant::fromValue<QObject *>(result)},
                           {QStringLiteral("handleSearchAction"), action}};
        auto *page = qobject_cast<ECOpenBillBaseSearchViewController *>(
            QNJumpVCViewModel::viewController(m_harness.navigation(), className, false, params));
        QVERIFY(page);
        QVERIFY(result->parentWidget()); // adopted at once
        QTRY_VERIFY(page->isVisible() && !m_harness.navigation()->isTransitionRunning());
        QN_TYPE(page->inputView(), QStringLiteral("矿泉水"));
        QN_TAP(page->searchButton());
        QCOMPARE(result->received, expected);
    }

    void resultPageWithoutReceiver()
    {
        auto *plain = new QLabel(QStringLiteral("plain"));
        QVariantMap params{{QStringLiteral("resultViewController"), QVariant::fromValue<QObject *>(plain)},
                           {QStringLiteral("handleSearchAction"), QStringLiteral("handleSearchResult:")},
                           {QStringLiteral("windowTitle"), QStringLiteral("forged")}};
        QWidget *pushed = QNJumpVCViewModel::viewController(m_harness.navigation(),
                                                            QStringLiteral("ECOpenBillBaseSearchViewController"), false, params);
        auto *page = qobject_cast<ECOpenBillBaseSearchViewController *>(pushed);
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索商品"));
        QVERIFY(plain->isVisible());
        QN_TAP(page->searchButton()); // nothing to receive it: no failure, no message
        QVERIFY(page->isVisible());
    }

    // Tags of different widths start at the left inset with exactly the item spacing between
    // them; a line of one tag starts at the left inset; the header stays where it was.
    void leftAlignedLayout_data()
    {
        QTest::addColumn<QList<QSizeF>>("sizes");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<int>>("rows");
        const QSizeF a(60, 30), b(100, 30), c(200, 30), wide(300, 30);
        // Width 375, insets 15: a row holds 345 points.
        QTest::newRow("one row") << QList<QSizeF>{a, b, a} << QList<double>{15, 85, 195} << QList<int>{0, 0, 0};
        QTest::newRow("wraps") << QList<QSizeF>{c, b, b} << QList<double>{15, 225, 15} << QList<int>{0, 0, 1};
        QTest::newRow("single tag lines") << QList<QSizeF>{wide, wide} << QList<double>{15, 15} << QList<int>{0, 1};
    }
    void leftAlignedLayout()
    {
        QFETCH(QList<QSizeF>, sizes);
        QFETCH(QList<double>, xs);
        QFETCH(QList<int>, rows);
        ECSearchTestCollection collection;
        collection.sizes = sizes;
        ECCollectionViewLeftAlignmentFlowLayout layout;
        layout.sectionInset = PZLayoutInsets{0, 15, 0, 15};
        layout.minimumInteritemSpacing = 10;
        layout.minimumLineSpacing = 10;
        layout.setDeleagte(&collection);
        layout.setCollectionView(&collection);
        layout.prepareLayout();
        const QList<UICollectionViewLayoutAttributes> base = layout.attriArray();
        const QList<UICollectionViewLayoutAttributes> attributes =
            layout.layoutAttributesForElementsInRect(QRectF(0, 0, 375, 600));
        QCOMPARE(attributes.size(), base.size());
        QList<double> gotX;
        QList<double> gotY;
        for (qsizetype i = 0; i < attributes.size(); ++i) {
            const UICollectionViewLayoutAttributes &element = attributes.at(i);
            if (element.representedElementCategory == UICollectionViewLayoutAttributes::Category::cell) {
                gotX.append(element.frame.x());
                gotY.append(element.frame.y());
                QCOMPARE(element.frame.size(), base.at(i).frame.size());
                QCOMPARE(element.frame.y(), base.at(i).frame.y());
            } else {
                QCOMPARE(element.frame, base.at(i).frame); // headers keep their places
            }
        }
        QCOMPARE(gotX, xs);
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(gotY.at(i), gotY.first() + rows.at(i) * 40.0);
        // The base's own frames are left as they were: a row of two gets the free width shared.
        if (sizes.size() == 2 && rows.last() == 1)
            QCOMPARE(layout.attriArray().constLast().frame.x(), base.constLast().frame.x());
    }
};

QN_TEST_MAIN(tst_ECOpenBillSearch)
#include "tst_ECOpenBillSearch.moc"
