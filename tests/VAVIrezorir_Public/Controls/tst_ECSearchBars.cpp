// The e-commerce search bars driven as a user drives them on the main window, and the guide
// base search page against the sandbox gateway: paged search results and the empty-result
// text, which shows the live term as plain text.

#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "QNTestEvents.h"
#include "ECCusmainSearchBar.h"
#include "ECDisplaySearchBarView.h"
#include "ECEditGateTextField.h"
#include "ECExpandSearchBarView.h"
#include "ECSearchBar.h"
#include "ECSearchBarView.h"
#include "ECService.h"
#include "ECShoperGuideBaseSearchController.h"
#include "PZAnimationClock.h"
#include "PZNetworkResponseModel.h"
#include "QNBaseViewController.h"
#include "QNCommonSearchBar.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include "PZThemeManager.h"
#include <QTest>

namespace {
struct GuideSearchRow : QNBaseModel
{
    QString guideName;
};

// A guide search as the later pages build it: the term goes out as searchKey, ten rows a page.
class GuideSearchTestViewModel : public QNBaseViewModel
{
public:
    QString searchStr;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override
    {
        QVariantMap params = getPageBeanParamIsHeader(isHeader);
        params.insert(QStringLiteral("searchKey"), searchStr);
        QPointer<QNBaseViewModel> self(this);
        ECService::postWithUrl(
            QStringLiteral("ec/guideData/queryCustomerDataList"), requestVCName(), params,
            [self, this, isHeader, completeBlock](const PZNetworkResponseModel &response) {
                if (!self)
                    return;
                if (isHeader)
                    dataList().clear();
                const QJsonArray list = response.data.toObject().value(QStringLiteral("list")).toArray();
                for (const QJsonValue &row : list) {
                    auto model = std::make_shared<GuideSearchRow>();
                    model->guideName = row.toObject().value(QStringLiteral("guideName")).toString();
                    dataList().append(model);
                }
                completeBlock(list.size() == kPageSize);
            },
            [errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) { errorBlock(); });
    }
};

const QString kEsbGuideSearchRoute = QStringLiteral("/zodud/ec/guideData/queryCustomerDataList");

// One page of a guide search of twelve hits, from hit `first` on.
QJsonObject esbGuideSearchPage(int first, int count)
{
    QJsonArray list;
    for (int i = first; i < first + count; ++i)
        list.append(QJsonObject{{"wid", QString::number(9000 + i)},
                                {"guideName", QStringLiteral("张导购%1").arg(i)},
                                {"amount", QStringLiteral("%1.00").arg(100 + i)}});
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"list", list}, {"total", 12}}}};
}

class GuideSearchTestPage : public ECShoperGuideBaseSearchController
{
public:
    GuideSearchTestPage() { m_loadsOnOpen = false; }
    QNBaseViewModel *viewModel() override
    {
        if (!m_model)
            m_model = QNBaseViewModel::viewModelWithVC<GuideSearchTestViewModel>(this);
        return m_model.get();
    }
    GuideSearchTestViewModel *model() { return static_cast<GuideSearchTestViewModel *>(viewModel()); }
    void serachAction(const QString &text) override
    {
        searches << text;
        model()->searchStr = text;
        tableHeaderBeginRefreshing();
    }
    QStringList searches;

private:
    std::unique_ptr<QNBaseViewModel> m_model;
};
} // namespace

class tst_ECSearchBars : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    template<class Bar>
    Bar *showBar(Bar *bar, int height = 50)
    {
        auto *page = new QNBaseViewController;
        bar->setParent(page);
        bar->setGeometry(0, 80, 375, height);
        m_stage.push(page);
        return bar;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
        // The theme's colours, so a colour id is told apart from the others.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void displayBarsReportTaps()
    {
        auto *bar = showBar(new ECDisplaySearchBarView);
        int areaTaps = 0;
        QPushButton *scanned = nullptr;
        bar->didClickSearchAreaViewBlock = [&areaTaps] { ++areaTaps; };
        bar->didClickRightBtnBlock = [&scanned](QPushButton *button) { scanned = button; };
        QCOMPARE(bar->searchButton()->text(), QStringLiteral("搜索商品"));
        QN_TAP(bar->searchButton());
        QN_TAP(bar->rightButton());
        QCOMPARE(areaTaps, 1);
        QCOMPARE(scanned, bar->rightButton());
        QCOMPARE(bar->rightButton()->geometry(), QRect(375 - 42, 9, 32, 32));
        // The search area: 10 in from the left, 10 short of the scan button, 32 high, centred.
        QCOMPARE(bar->searchButton()->geometry(), QRect(10, 9, 375 - 42 - 10 - 10, 32));
        QCOMPARE(bar->searchButton()->font().pixelSize(), 15);

        auto *head = showBar(ECCusmainSearchBar::xibView(), 45);
        int touches = 0;
        head->didClickSearchBarBlock = [&touches] { ++touches; };
        head->setSearchPlaceholder(QStringLiteral("搜索客户"));
        QCOMPARE(head->searchButton()->text(), QStringLiteral("搜索客户"));
        QN_TAP(head);
        QCOMPARE(touches, 1);
    }

    // The field box is "F7F7FA" all along, under the text field too (the field draws no base).
    void expandBarFieldGroundShowsUnderTheText()
    {
        auto *bar = showBar(new ECExpandSearchBarView);
        bar->setPlaceholderString(QStringLiteral("请输入素材关键字"));
        QTRY_VERIFY(bar->isVisible());
        const QImage drawn = bar->grab().toImage();
        // The box: 10 from the left, 5 short of the 40-point search button 10 from the right.
        for (const int x : {60, 200, 300})
            QCOMPARE(QColor(drawn.pixel(QPoint(x, 25 - 16 + 3))).name(), QStringLiteral("#f7f7fa"));
    }

    void expandBarDigitsClearAndExpand()
    {
        auto *bar = showBar(new ECExpandSearchBarView);
        bar->setKeyboardType(Qt::ImhDigitsOnly);
        bar->setIsInputLimitNumber(true);
        bar->setPlaceholderString(QStringLiteral("请输入客户手机号"));
        QStringList searched;
        int expands = 0;
        bar->didClickSearchButtonBlock = [&searched](const QString &text) { searched << text; };
        bar->didClickExpandButtonBlock = [&expands] { ++expands; };
        // Without an image the expand button is inert.
        QVERIFY(bar->clearButton()->isHidden());
        QN_TAP(bar->expandButton());
        QCOMPARE(expands, 0);
        bar->setExpandButtonImage(QNImageAsset::imageNamed(QStringLiteral("ec_openBill_scan")));
        QN_TAP(bar->expandButton());
        QCOMPARE(expands, 1);

        QN_TYPE(bar->textField(), QStringLiteral("138a"), false);
        QCOMPARE(bar->textField()->text(), QStringLiteral("138"));
        QVERIFY(!bar->clearButton()->isHidden());
        QVERIFY(bar->expandButton()->isHidden());
        // A paste with a letter among digits is refused whole; digits go in.
        QApplication::clipboard()->setText(QStringLiteral("00x1"));
        QN_KEY(bar->textField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bar->textField()->text(), QStringLiteral("138"));
        QApplication::clipboard()->setText(QStringLiteral("0012"));
        QN_KEY(bar->textField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(bar->textField()->text(), QStringLiteral("1380012"));
        // The return key searches and ends editing: the expand button is back over the text.
        QN_KEY(bar->textField(), Qt::Key_Return);
        QCOMPARE(searched, QStringList{QStringLiteral("1380012")});
        QVERIFY(!bar->textField()->hasFocus());
        QVERIFY(bar->clearButton()->isHidden());
        QVERIFY(!bar->expandButton()->isHidden());
        // Editing again with text shows the clear button, which empties the field silently.
        QN_TAP(bar->textField());
        QVERIFY(!bar->clearButton()->isHidden());
        QN_TAP(bar->clearButton());
        QCOMPARE(bar->textField()->text(), QString());
        QVERIFY(bar->clearButton()->isHidden());
        QCOMPARE(searched.size(), 1);
        // Deleting down to empty hides the clear button; an empty search still reports.
        QN_TYPE(bar->textField(), QStringLiteral("5"), false);
        QN_KEY(bar->textField(), Qt::Key_Backspace);
        QVERIFY(bar->clearButton()->isHidden());
        QN_TAP(bar->searchButton());
        QCOMPARE(searched.last(), QString());
    }

    void searchBarViewEmptyRuleAndClearTypes()
    {
        auto *bar = showBar(new ECSearchBarView);
        bar->setEmptyCanSearch(false);
        QStringList searched;
        bar->searchActionCallback = [&searched](const QString &text) { searched << text; };
        QN_TAP(bar->textField());
        QN_KEY(bar->textField(), Qt::Key_Return);
        QVERIFY(searched.isEmpty());
        QVERIFY(!bar->textField()->hasFocus());
        QN_TAP(bar->searchBtn());
        QVERIFY(searched.isEmpty());
        // Typing shows the clear icon (type 2); the search button hands the text over.
        QN_TYPE(bar->textField(), QStringLiteral("<img src=x>"), false);
        QVERIFY(!bar->clearIcon()->isHidden());
        QCOMPARE(bar->textFieldRightCon(), 32);
        QN_TAP(bar->searchBtn());
        QCOMPARE(searched, QStringList{QStringLiteral("<img src=x>")});
        QVERIFY(bar->clearIcon()->isHidden());
        // Type 1 always shows the icon, type 0 never.
        bar->setClearType(1);
        QVERIFY(!bar->clearIcon()->isHidden());
        QN_TAP(bar->textField());
        QN_TAP(bar->searchBtn());
        QVERIFY(!bar->clearIcon()->isHidden());
        bar->setClearType(0);
        QN_TYPE(bar->textField(), QStringLiteral("1"), false);
        QVERIFY(bar->clearIcon()->isHidden());
        bar->setShowSearchIcon(true);
        QCOMPARE(bar->textFieldLeftCon(), 32);
        bar->setShowSearchBtn(false);
        QCOMPARE(bar->searchBtnCon(), 0);
        QVERIFY(bar->searchBtn()->isHidden());
    }

    // The field's left and right constraints and the search button's width follow each setting.
    void searchBarViewConstraints_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("button");
        QTest::addColumn<uint>("clearType");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("clearShown");
        QTest::newRow("icon, button, type 1") << true << true << 1u << 32 << 52 << 32 << true;
        QTest::newRow("no icon, no button, type 0") << false << false << 0u << 5 << 0 << 5 << false;
        QTest::newRow("type 2 before editing") << true << false << 2u << 32 << 0 << 5 << false;
        QTest::newRow("another type keeps type 1's icon") << false << true << 7u << 5 << 52 << 32 << true;
    }
    void searchBarViewConstraints()
    {
        QFETCH(bool, icon);
        QFETCH(bool, button);
        QFETCH(uint, clearType);
        QFETCH(int, left);
        QFETCH(int, buttonWidth);
        QFETCH(int, right);
        QFETCH(bool, clearShown);
        auto *bar = showBar(new ECSearchBarView);
        bar->setClearType(1);
        bar->setShowSearchIcon(icon);
        bar->setShowSearchBtn(button);
        bar->setClearType(clearType);
        QCOMPARE(bar->textFieldLeftCon(), left);
        QCOMPARE(bar->searchIcon()->isHidden(), !icon);
        QCOMPARE(bar->searchBtnCon(), buttonWidth);
        QCOMPARE(bar->searchBtn()->isHidden(), !button);
        QCOMPARE(bar->textFieldRightCon(), right);
        QCOMPARE(bar->clearIcon()->isHidden(), !clearShown);
        // The clear icon empties the field and tells the page nothing.
        QStringList searched;
        bar->searchActionCallback = [&searched](const QString &text) { searched << text; };
        bar->setWillSearchKey(QStringLiteral("连衣裙"));
        QCOMPARE(bar->textField()->text(), QStringLiteral("连衣裙"));
        if (clearShown) {
            QN_TAP(bar->clearIcon());
            QCOMPARE(bar->textField()->text(), QString());
        }
        QVERIFY(searched.isEmpty());
    }

    void expandBarLayoutAndDefaults()
    {
        auto *bar = showBar(new ECExpandSearchBarView);
        QCOMPARE(bar->searchButton()->text(), QStringLiteral("搜索"));
        QCOMPARE(bar->searchButton()->palette().color(QPalette::ButtonText).name(), QStringLiteral("#191919"));
        QCOMPARE(bar->searchButton()->font().pixelSize(), 15);
        QCOMPARE(bar->textField()->palette().color(QPalette::Text).name(), QStringLiteral("#191919"));
        QCOMPARE(bar->textField()->font().pixelSize(), 15);
        // 40 × 25 at 10 from the right; the 32-high box from 10 to 5 short of it; the clear and
        // expand buttons 20 × 20, 10 inside the box's right edge.
        QCOMPARE(bar->searchButton()->geometry().size(), QSize(40, 25));
        QCOMPARE(bar->searchButton()->geometry().right() + 1, 375 - 10);
        QWidget *box = bar->clearButton()->parentWidget();
        QCOMPARE(box->x(), 10);
        QCOMPARE(box->geometry().right() + 1, bar->searchButton()->x() - 5);
        QCOMPARE(box->height(), 32);
        QCOMPARE(bar->clearButton()->size(), QSize(20, 20));
        QCOMPARE(bar->clearButton()->geometry().right() + 1, box->width() - 10);
        QCOMPARE(bar->expandButton()->geometry(), bar->clearButton()->geometry());
        QCOMPARE(bar->textField()->geometry().right() + 1, bar->clearButton()->x() - 10);
        QCOMPARE(bar->textField()->height(), 32);
    }

    void searchBarCancelKeepsTheLastSearch()
    {
        auto *bar = showBar(new ECSearchBar);
        QStringList searched;
        bar->searchActionCallback = [&searched](const QString &text) { searched << text; };
        QCOMPARE(bar->searchBar()->placeholder(), QStringLiteral("可按商品名称模糊搜索"));
        QCOMPARE(bar->searchBar()->searchBarField()->placeholderColor(),
                 std::optional<QColor>(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"))));
        QN_TYPE(bar->searchBar()->searchBarField(), QStringLiteral("连衣裙"), false);
        QN_TAP(bar->searchBtn());
        QCOMPARE(bar->searchStr(), QStringLiteral("连衣裙"));
        QN_TYPE(bar->searchBar()->searchBarField(), QStringLiteral("短"), false);
        QN_KEY(bar->searchBar()->searchBarField(), Qt::Key_Return);
        QCOMPARE(searched, (QStringList{QStringLiteral("连衣裙"), QStringLiteral("连衣裙短")}));
        QVERIFY(!bar->searchBar()->searchBarField()->hasFocus());
        // Cancel closes the keyboard and leaves the last search as it was.
        bar->searchBar()->setShowsCancelButton(true);
        QN_TYPE(bar->searchBar()->searchBarField(), QStringLiteral("裤"), false);
        QVERIFY(bar->searchBar()->searchBarField()->hasFocus());
        QN_TAP(bar->searchBar()->cancelButton());
        QVERIFY(!bar->searchBar()->searchBarField()->hasFocus());
        QCOMPARE(bar->searchStr(), QStringLiteral("连衣裙短"));
        QCOMPARE(searched.size(), 2);
    }

    void guideSearchPagesThroughTheGateway()
    {
        auto *page = m_stage.push(new GuideSearchTestPage);
        // Nothing is loaded before the first search: nothing was asked, nothing is on its way.
        QNTestEvents::settle();
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_stage.gateway()->count(QStringLiteral("/zodud/ec/guideData/queryCustomerDataList")), 0);
        QCOMPARE(page->searchBar()->searchBar()->placeholder(), QStringLiteral("搜索客户昵称、手机号"));
        // The page's placeholder replaces the bar's styled one and shows in the system style.
        QVERIFY(!page->searchBar()->searchBar()->searchBarField()->placeholderColor());
        page->setSearchPlaceholder(QStringLiteral("搜索客户昵称"));
        QCOMPARE(page->searchBar()->searchBar()->placeholder(), QStringLiteral("搜索客户昵称"));
        QCOMPARE(page->tableView()->y(), 50);
        // The route's own service answers the signed-in guide's customers; this page only needs
        // two pages of a search, so the gateway answers them as given.
        m_stage.gateway()->setFixture(kEsbGuideSearchRoute, esbGuideSearchPage(1, 10));
        QN_TYPE(page->searchBar()->searchBar()->searchBarField(), QStringLiteral("张"), false);
        QN_TAP(page->searchBar()->searchBtn());
        QTRY_COMPARE(page->dataList().size(), 10);
        QCOMPARE(m_stage.gateway()->lastParam(QStringLiteral("/zodud/ec/guideData/queryCustomerDataList"))
                     .value(QStringLiteral("searchKey")).toString(), QStringLiteral("张"));
        m_stage.gateway()->setFixture(kEsbGuideSearchRoute, esbGuideSearchPage(11, 2));
        page->tableViewDidTriggerFooterRefresh();
        QTRY_COMPARE(page->dataList().size(), 12);
        QCOMPARE(m_stage.gateway()->lastParam(QStringLiteral("/zodud/ec/guideData/queryCustomerDataList"))
                     .value(QStringLiteral("pageIndex")).toInt(), 2);
        QCOMPARE(page->searches, QStringList{QStringLiteral("张")});
        m_stage.gateway()->clearFixtures();
    }

    // The bar across the page has no magnifier; an empty field is searched too.
    void emptySearchReachesThePage()
    {
        auto *page = m_stage.push(new GuideSearchTestPage);
        QVERIFY(page->searchBar()->searchBar()->searchBarField()->actions().isEmpty());
        QVERIFY(!page->searchBar()->searchBar()->searchIconAction());
        QCOMPARE(page->searchBar()->geometry(), QRect(0, 0, 375, 50));
        QN_TAP(page->searchBar()->searchBtn());
        QCOMPARE(page->searches, QStringList{QString()});
        QTRY_COMPARE(m_stage.gateway()->count(QStringLiteral("/zodud/ec/guideData/queryCustomerDataList")), 1);
    }

    void emptyResultShowsTheLiveTermAsPlainText()
    {
        auto *page = m_stage.push(new GuideSearchTestPage);
        const QString hostile = QStringLiteral("<b>李</b>&amp;");
        QN_TYPE(page->searchBar()->searchBar()->searchBarField(), hostile, false);
        QN_KEY(page->searchBar()->searchBar()->searchBarField(), Qt::Key_Return);
        QTRY_COMPARE(m_stage.gateway()->count(QStringLiteral("/zodud/ec/guideData/queryCustomerDataList")), 1);
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        auto *label = page->tableView()->emptyDataSetView()->findChild<QLabel *>(QStringLiteral("emptyText"));
        QVERIFY(label && label->isVisible());
        QTextDocument shown;
        shown.setHtml(label->text());
        QCOMPARE(shown.toPlainText(), QStringLiteral("未搜索到 \"") + hostile + QStringLiteral("\""));
        const QNString::AttributedString message = page->emptyDescription();
        QCOMPARE(message.colorAt(0)->name(), QStringLiteral("#111111"));
        QCOMPARE(message.fontAt(0), std::optional<QNString::Font>(QNString::Font(13)));
        QCOMPARE(message.fontAt(6), std::optional<QNString::Font>(QNString::Font(13)));
        // The quotes and the blank keep the label's own style.
        QVERIFY(!message.colorAt(4));
        QVERIFY(!message.colorAt(5));
        QCOMPARE(message.colorAt(6), std::optional<QColor>(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"))));
        // Editing without searching again changes the term the empty state shows.
        QN_KEY(page->searchBar()->searchBar()->searchBarField(), Qt::Key_Backspace);
        QCOMPARE(page->searchStr(), hostile.chopped(1));
        QVERIFY(page->descriptionForEmptyDataSet(page->tableView()).contains(QStringLiteral("&amp;am")));
        // A one-character term also in the prefix colours the prefix's place.
        page->searchBar()->searchBar()->setText(QStringLiteral("搜"));
        QCOMPARE(page->emptyDescription().colorAt(1), std::optional<QColor>(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"))));
    }
};

QN_TEST_MAIN(tst_ECSearchBars)
#include "tst_ECSearchBars.moc"
