// The tagging page as a merchant uses it, against the sandbox gateway on both tag back ends:
// tagging one customer and a batch of three (the gateway re-read each time), the limit of ten
// tags refused with its message, a business tag created from the search and found first in the
// library, a search and the return to the library, one marking per tap while a marking is on
// its way, a value sheet closed by the dimmed area withdrawing its tag, the batch header, and the
// load-more text only where a further page may follow; a creation or marking whose answer is
// lost judged by the tags read again, done once, a second tap carrying the same request id.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECCollectionTagsViewController.h"
#include "ECCustomerPublicViewModel.h"
#include "ECCollectionTagsHeaderView.h"
#include "ECCustomerTagsView.h"
#include "ECMyCustomerPageListModel.h"
#include "ECTaggingHeaderView.h"
#include "ECEditGateTextField.h"
#include "ECTagTextPopController.h"
#include "ECTaggingListHeaderView.h"
#include "ECTaggingListViewController.h"
#include "ECTaggingViewController.h"
#include "ECTaggingViewModel.h"
#include "QNRefreshControl.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "ECTestLostAnswer.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNCommonSearchBar.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRoundedBox.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerTags.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTgpAddUserTag = QStringLiteral("ZODud.guideCustomer.addUserTag");
const QString kTgpAddTagAttr = QStringLiteral("ZODud.guideCustomer.addTagAttr");
const QString kTgpMarkOld = QStringLiteral("/zodud/ec/guideCustomer/markCustomerTag");
const QString kTgpOldSearch = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerBusinessTagList");
const QString kTgpAddOldTag = QStringLiteral("/zodud/ec/guideCustomer/addCustomerBusinessTag");
const QString kTgpTagsByUser = QStringLiteral("VAVIrezorir.guideCustomer.queryTagAttrByUser");
const QString kTgpRights = QStringLiteral(
    "zoDud#work.customermanage#all;zoDud#work.customermanage#tagging;zoDud#work.customermanage#newTags");

// The visible widgets under `root` that are instances of the class named `className`.
QList<QWidget *> tgpVisibleOf(QWidget *root, const char *className)
{
    QList<QWidget *> found;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (widget->isVisible() && widget->inherits(className))
            found << widget;
    }
    return found;
}
} // namespace

class tst_ECTaggingPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxCustomerTags &tags() const { return m_gateway->service<SandboxCustomerTags>(); }

    // The page opened by class name as its openers open it, once its collection has loaded.
    ECTaggingViewController *openPage(const QVariantMap &params)
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECTaggingViewController"), false,
                                          params);
        ECTaggingViewController *page = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            page = qobject_cast<ECTaggingViewController *>(nav()->topViewController());
            return page && page->isVisible() && !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning()
                && QNTestTransfers::running() == 0 && !page->tagsViewController()->dataList().isEmpty();
        }, ECTestCustomerDetail::kPatienceMs);
        return shown ? page : nullptr;
    }
    ECTaggingViewController *openForOne(qint64 wid)
    {
        return openPage({{QStringLiteral("queryWid"), wid}, {QStringLiteral("customerListType"), qint64(2)}});
    }
    ECTaggingViewController *openForBatch(const QList<qint64> &wids)
    {
        ECMyCustomerRows rows;
        for (qint64 wid : wids)
            rows << ECMyCustomerPageListModel::handOff(wid, QString());
        return openPage({{QStringLiteral("selectedCustomerArr"), QVariant::fromValue(rows)},
                         {QStringLiteral("type"), 1},
                         {QStringLiteral("customerListType"), qint64(2)}});
    }

    // Taps the pill of the cloud that shows `name`, as a user taps it.
    [[nodiscard]] static bool tapTag(ECTaggingViewController *page, const QString &name)
    {
        ECCustomerTagsView *cloud = page->tagsViewController()->tagsView();
        const ECCTagsPageListModelList shown = cloud->tagsArr();
        for (int i = 0; i < shown.size(); ++i) {
            if (shown.at(i)->tagName != name)
                continue;
            const QRect rect = cloud->visualRectForItem(i);
            return !rect.isEmpty() && QNTestInput::tap(cloud->collectionView()->viewport(), rect.center());
        }
        qWarning("no pill %s", qPrintable(name));
        return false;
    }
    static QStringList cloudNames(ECTaggingViewController *page)
    {
        QStringList names;
        for (const ECCTagsPageListModelPtr &tag : page->tagsViewController()->tagsView()->tagsArr())
            names << tag->tagName;
        return names;
    }
    static QAbstractButton *confirmButton(ECTaggingViewController *page)
    {
        return page->tagsViewController()->bottomBtnView()->getButtonWithIndex(0);
    }

    // The value sheet that is up, its slide ended.
    QWidget *sheet()
    {
        QWidget *found = nullptr;
        const bool up = QTest::qWaitFor([&] {
            const QList<QWidget *> sheets = tgpVisibleOf(m_stage.window(), "ECCustomerTagListViewController");
            found = sheets.isEmpty() ? nullptr : sheets.first();
            return found != nullptr;
        }, ECTestCustomerDetail::kPatienceMs);
        return up ? found : nullptr;
    }
    // Taps the value rows `values` of the sheet that is up and, for a multiple choice, "确定"/"确认".
    [[nodiscard]] bool chooseValues(const QStringList &values, bool confirm)
    {
        QWidget *up = sheet();
        if (!up)
            return false;
        for (const QString &value : values) {
            QWidget *row = nullptr;
            for (QLabel *label : up->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == value)
                    row = label;
            }
            if (!row || !QNTestInput::tap(row))
                return false;
        }
        if (confirm) {
            QAbstractButton *button = nullptr;
            for (QAbstractButton *candidate : up->findChildren<QAbstractButton *>()) {
                if (candidate->isVisible() && (candidate->text() == QStringLiteral("确认") || candidate->text() == QStringLiteral("确定")))
                    button = candidate;
            }
            if (!button || !QNTestInput::tap(button))
                return false;
        }
        return QTest::qWaitFor([&] { return tgpVisibleOf(m_stage.window(), "ECCustomerTagListViewController").isEmpty(); },
                               ECTestCustomerDetail::kPatienceMs);
    }

    // Tapping the pill of a tag on the old back end chooses it.
    [[nodiscard]] bool chooseOld(ECTaggingViewController *page, const QString &name)
    {
        return tapTag(page, name);
    }

    [[nodiscard]] bool submitAndLeave(ECTaggingViewController *page)
    {
        QPointer<ECTaggingViewController> watched(page);
        if (!QNTestInput::tap(confirmButton(page)))
            return false;
        return QTest::qWaitFor([&] {
            return !nav()->viewControllers().contains(watched.data()) && !nav()->isTransitionRunning()
                && QNTestTransfers::running() == 0;
        }, ECTestCustomerDetail::kPatienceMs);
    }

    // The text tag "备注" tapped, `text` typed into its pop-up and confirmed, the pop-up gone.
    bool typeNoteTag(ECTaggingViewController *page, const QString &text)
    {
        if (!tapTag(page, QStringLiteral("备注")))
            return false;
        ECTagTextPopController *pop = nullptr;
        const auto popUp = [this] { return m_stage.window()->findChild<ECTagTextPopController *>(); };
        if (!QTest::qWaitFor([&] { return (pop = popUp()) && pop->isVisible(); }, ECTestCustomerDetail::kPatienceMs)
            || !QNTestInput::settle(pop->confirmButton()) || !QNTestInput::type(pop->textField(), text)
            || !QNTestInput::tap(pop->confirmButton()))
            return false;
        return QTest::qWaitFor([&] { return !popUp() || !popUp()->isVisible(); }, ECTestCustomerDetail::kPatienceMs);
    }

    // The request ids every request on the route carried, oldest first.
    QStringList requestIds(const QString &route) const
    {
        return QNTestRequests::requestIds(*m_gateway, route);
    }
    static void verifyNoFailureTold()
    {
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }
    // Types `name` into the search (old back end) and taps the create-tag bar.
    [[nodiscard]] bool tapCreate(ECTaggingViewController *page, const QString &name)
    {
        if (!QNTestInput::type(page->searchBar()->searchBarField(), name))
            return false;
        ECTaggingListViewController *list = page->listViewController();
        if (!QTest::qWaitFor([&] { return list->isVisible() && QNTestTransfers::running() == 0 && list->headerView(); },
                             ECTestCustomerDetail::kPatienceMs))
            return false;
        return QNTestInput::tap(list->headerView());
    }

    void useBackEnd(int status)
    {
        m_gateway->service<SandboxCustomerBook>().setUpgradeStatus(status);
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        CTMediatorFallbackPage::install();
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_CustomerModule::registerModule();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_gateway->service<SandboxCustomerBook>().reset();
        tags().reset();
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), kTgpRights);
        ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().removeCustomerUpgradeType();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void tagOneCustomer_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("tag system 2.0") << 2;
        QTest::newRow("old back end") << 1;
    }
    void tagOneCustomer()
    {
        QFETCH(int, status);
        useBackEnd(status);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("打标签"));
        QVERIFY(page->headerView() == nullptr || !page->headerView()->isVisible());
        if (status == 2) {
            QVERIFY(tapTag(page, QStringLiteral("喜欢的颜色")));
            QVERIFY(chooseValues({QStringLiteral("红色"), QStringLiteral("蓝色")}, true));
            QVERIFY(tapTag(page, QStringLiteral("会员偏好")));
            QVERIFY(chooseValues({QStringLiteral("线下")}, false));
            // The newest choice leads the cloud.
            QCOMPARE(cloudNames(page).mid(0, 2), (QStringList{"会员偏好", "喜欢的颜色"}));
            QVERIFY(submitAndLeave(page));
            QVERIFY(QNTestToast::appears(QStringLiteral("打标签成功")));
            QCOMPARE(tags().tagIds(1002), (QList<qint64>{81002, 81001}));
            QCOMPARE(tags().attrIds(1002, 81001), (QList<qint64>{810011, 810012}));
            QCOMPARE(tags().attrIds(1002, 81002), (QList<qint64>{810022}));
        } else {
            QVERIFY(chooseOld(page, QStringLiteral("高价值")));
            QVERIFY(chooseOld(page, QStringLiteral("VIP")));
            QVERIFY(submitAndLeave(page));
            QVERIFY(QNTestToast::appears(QStringLiteral("打标签成功")));
            QList<qint64> held = tags().oldTagIds(1002);
            std::sort(held.begin(), held.end());
            QCOMPARE(held, (QList<qint64>{82001, 82008}));
        }
    }

    // A library shorter than the page never shows the load-more text under it: a full first
    // page that leaves room brings the next at once, until a short page ends the list.
    void loadMoreOnlyBeforeAFurtherPage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("minTags");
        QTest::newRow("tag system 2.0, one full page") << 2 << 10;
        QTest::newRow("old back end, more than a page") << 1 << 11;
    }
    void loadMoreOnlyBeforeAFurtherPage()
    {
        QFETCH(int, status);
        QFETCH(int, minTags);
        useBackEnd(status);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QNTableView *collection = page->tagsViewController()->tagsView()->collectionView();
        QTRY_VERIFY(collection->refreshHeader() && !collection->refreshHeader()->isRefreshing());
        QTRY_VERIFY(page->tagsViewController()->tagsView()->tagsArr().size() >= minTags);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCoreApplication::processEvents();
        QVERIFY(collection->contentHeight() < collection->height());
        QNRefreshFooter *footer = collection->refreshFooter();
        QVERIFY(footer);
        const auto seen = [footer] {
            return footer->isVisible() && footer->stateLabel()->isVisible() && !footer->visibleRegion().isEmpty()
                && footer->stateLabel()->text() == QStringLiteral("上拉可以加载更多");
        };
        QVERIFY2(!seen(), qPrintable(footer->stateLabel()->text()));
    }

    void tagBatchOfThree_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("tag system 2.0") << 2;
        QTest::newRow("old back end") << 1;
    }
    void tagBatchOfThree()
    {
        QFETCH(int, status);
        useBackEnd(status);
        const QList<qint64> wids{1002, 1009, 1012};
        ECTaggingViewController *page = openForBatch(wids);
        QVERIFY(page);
        QVERIFY(page->headerView()->isVisible());
        QCOMPARE(page->headerView()->numberLabel()->text(), QStringLiteral("已选3人"));
        QCOMPARE(page->headerView()->avatarViews().size(), 3);
        QCOMPARE(page->searchBarBgView()->y(), 50);
        if (status == 2) {
            QVERIFY(tapTag(page, QStringLiteral("购买力")));
            QVERIFY(chooseValues({QStringLiteral("高")}, false));
        } else {
            QVERIFY(chooseOld(page, QStringLiteral("新客")));
        }
        QVERIFY(submitAndLeave(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("打标签成功")));
        for (qint64 wid : wids) {
            if (status == 2) {
                QCOMPARE(tags().tagIds(wid), (QList<qint64>{81004}));
                QCOMPARE(tags().attrIds(wid, 81004), (QList<qint64>{810041}));
            } else {
                QCOMPARE(tags().oldTagIds(wid), (QList<qint64>{82002}));
            }
        }
    }

    // With nothing chosen "确认" has the pale look and sends nothing; the newest choice leads the
    // cloud, a withdrawn one leaves it, and the choice outlives a pull to refresh, never shown
    // beside the server's fresh copy of the same tag.
    void choiceLeadsTheCloudAndOutlivesARefresh()
    {
        useBackEnd(1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        ECCollectionTagsViewController *collection = page->tagsViewController();
        QNGeneralButtonsViewButton *confirm = collection->bottomBtnView()->getButtonWithIndex(0);
        QVERIFY(confirm);
        QCOMPARE(confirm->layerBackgroundColor(), QColor(QStringLiteral("#BDDBFF")));
        const int marked = m_gateway->count(kTgpMarkOld);
        QN_TAP(confirm);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kTgpMarkOld), marked);

        QVERIFY(chooseOld(page, QStringLiteral("高价值")));
        QVERIFY(chooseOld(page, QStringLiteral("VIP")));
        QCOMPARE(cloudNames(page).mid(0, 2), (QStringList{"VIP", "高价值"}));
        QCOMPARE(confirm->layerBackgroundColor(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QVERIFY(chooseOld(page, QStringLiteral("高价值")));
        QCOMPARE(collection->selectTagsArr().size(), 1);
        QCOMPARE(cloudNames(page).value(0), QStringLiteral("VIP"));
        QVERIFY(!collection->tagsView()->tagsArr().value(1)->isSelected);

        // The library comes from the business tag list, the route the old search asks too.
        const int listed = m_gateway->count(kTgpOldSearch);
        QVERIFY(QNTestInput::swipe(collection->tagsView()->collectionView()->viewport(), QPoint(0, 400)));
        QTRY_VERIFY(m_gateway->count(kTgpOldSearch) > listed);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(cloudNames(page).value(0), QStringLiteral("VIP"));
        QCOMPARE(cloudNames(page).count(QStringLiteral("VIP")), 1);
        QVERIFY(collection->tagsView()->tagsArr().value(0)->isSelected);
        QCOMPARE(collection->selectTagsArr().size(), 1);
    }

    // A marking the server answers with false shows nothing and leaves the page and its choice.
    void falseMarkingKeepsThePage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("tag system 2.0") << 2 << kTgpAddUserTag << QJsonValue(false);
        QTest::newRow("old back end") << 1 << kTgpMarkOld << QJsonValue(QJsonObject{{"isSuccess", false}});
    }
    void falseMarkingKeepsThePage()
    {
        QFETCH(int, status);
        QFETCH(QString, route);
        QFETCH(QJsonValue, data);
        useBackEnd(status);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        if (status == 2) {
            QVERIFY(tapTag(page, QStringLiteral("老客户")));
            QVERIFY(chooseValues({QStringLiteral("是")}, false));
        } else {
            QVERIFY(chooseOld(page, QStringLiteral("VIP")));
        }
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        const int before = m_gateway->count(route);
        QN_TAP(confirmButton(page));
        QTRY_COMPARE(m_gateway->count(route), before + 1);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->tagsViewController()->isLoadingShown());
        QVERIFY(!QNTestToast::shown(QStringLiteral("打标签成功")));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(page->tagsViewController()->selectTagsArr().size(), 1);
        m_gateway->clearFixtures();
    }

    // Eleven chosen tags are refused on submission with the message; nothing is sent.
    void eleventhTagRefused()
    {
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        const QStringList singles{"会员偏好", "购买力", "生日月份", "到店时段", "老客户"};
        const QStringList values{"线上", "高", "十二月", "上午", "是"};
        for (int i = 0; i < singles.size(); ++i) {
            QVERIFY(tapTag(page, singles.at(i)));
            QVERIFY(chooseValues({values.at(i)}, false));
        }
        const QStringList multiples{"喜欢的颜色", "兴趣爱好", "性格"};
        const QStringList multipleValues{"红色", "运动", "开朗"};
        for (int i = 0; i < multiples.size(); ++i) {
            QVERIFY(tapTag(page, multiples.at(i)));
            QVERIFY(chooseValues({multipleValues.at(i)}, true));
        }
        QCOMPARE(page->tagsViewController()->selectTagsArr().size(), 8);
        // Two more from the search results: the tags beyond the first page.
        for (const auto &[name, value] : {std::pair<QString, QString>{"尺码", "M"}, {"肤质", "干性"}, {"常购品类", "服装"}}) {
            QN_TYPE(page->searchBar()->searchBarField(), name);
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            QTRY_COMPARE(cloudNames(page), QStringList{name});
            QVERIFY(tapTag(page, name));
            QVERIFY(chooseValues({value}, name != QStringLiteral("肤质")));
            QTRY_VERIFY(page->tagsViewController()->bottomBtnView()->isVisible());
        }
        QCOMPARE(page->tagsViewController()->selectTagsArr().size(), 11);
        const int before = m_gateway->count(kTgpAddUserTag);
        QN_TAP(confirmButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("最多可选择 10 个标签")));
        QCOMPARE(m_gateway->count(kTgpAddUserTag), before);
        QVERIFY(nav()->viewControllers().contains(page));
        QVERIFY(tags().tagIds(1002).isEmpty());
    }

    // Old back end: a tap chooses a tag whatever its record carries; a record of an attribute
    // kind with values, none of them chosen, is marked as tapped.
    void oldBackEndMarksAttributeRecordAsTapped()
    {
        useBackEnd(1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        ECCustomerTagsView *cloud = page->tagsViewController()->tagsView();
        QTRY_VERIFY(cloud->tagsArr().size() > 0);
        ECCTagsPageListModelPtr tag;
        for (const ECCTagsPageListModelPtr &shown : cloud->tagsArr()) {
            if (shown->tagName == QStringLiteral("VIP"))
                tag = shown;
        }
        QVERIFY(tag);
        // As an old back end may send it: a kind and values beside the tag.
        tag->type = ECCTagsPageListModel::TypeMultipleValues;
        auto value = std::make_shared<ECCTagsAttrValueModel>();
        value->attrId = 7;
        value->text = QStringLiteral("金卡");
        tag->tagAttrValues = {value};
        QVERIFY(chooseOld(page, QStringLiteral("VIP")));
        QCOMPARE(page->tagsViewController()->selectTagsArr().size(), 1);
        QVERIFY(submitAndLeave(page));
        QCOMPARE(tags().oldTagIds(1002), (QList<qint64>{tag->tagId}));
    }

    // Old back end: a tag created from the search text is chosen and leads the library.
    void createTagFromSearch()
    {
        useBackEnd(1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        const QString name = QStringLiteral("周末客");
        QN_TYPE(page->searchBar()->searchBarField(), name);
        ECTaggingListViewController *list = page->listViewController();
        QTRY_VERIFY(list->isVisible() && QNTestTransfers::running() == 0 && list->headerView());
        QCOMPARE(list->taggingViewModel()->tagName, name);
        QN_TAP(list->headerView());
        QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->message(), QStringLiteral("标签增加成功"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("知道了")));
        const qint64 created = tags().oldTagNamed(name);
        QVERIFY(created != 0);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(page->searchBar()->text(), QString());
        QTRY_VERIFY(page->tagsViewController()->bottomBtnView()->isVisible());
        QTRY_COMPARE(cloudNames(page).value(0), name);
        QVERIFY(submitAndLeave(page));
        QCOMPARE(tags().oldTagIds(1002), (QList<qint64>{created}));
    }

    // Old back end: the create-tag bar shows above the results only with the right to create;
    // no result says what was searched.
    void createBarFollowsRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("bar");
        QTest::newRow("with the create right") << kTgpRights << true;
        QTest::newRow("tagging only")
            << QStringLiteral("zoDud#work.customermanage#all;zoDud#work.customermanage#tagging") << false;
    }
    void createBarFollowsRight()
    {
        QFETCH(QString, rights);
        QFETCH(bool, bar);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"), rights);
        useBackEnd(1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QN_TYPE(page->searchBar()->searchBarField(), QStringLiteral("无此标签"));
        ECTaggingListViewController *list = page->listViewController();
        QTRY_VERIFY(list->isVisible() && QNTestTransfers::running() == 0 && list->tableView()->isEmptyDataSetVisible());
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(list->headerView() != nullptr && list->headerView()->isVisible(), bar);
        QVERIFY(list->descriptionForEmptyDataSet(list->tableView()).contains(QStringLiteral("未搜索到")));
        QVERIFY(list->descriptionForEmptyDataSet(list->tableView()).contains(QStringLiteral("“无此标签”")));
    }

    // Old back end: a text of spaces shows the list but asks nothing.
    void oldSearchOfSpacesSendsNothing()
    {
        useBackEnd(1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        const int before = m_gateway->count(kTgpOldSearch);
        QN_TYPE(page->searchBar()->searchBarField(), QStringLiteral("   "));
        QTRY_VERIFY(page->listViewController()->isVisible());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kTgpOldSearch), before);
    }

    // Tag system 2.0: a search filters the cloud, hides the bar; clearing it brings the library back.
    void searchThenReturnToLibrary()
    {
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        const QStringList library = cloudNames(page);
        QN_TYPE(page->searchBar()->searchBarField(), QStringLiteral("颜色"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(cloudNames(page), QStringList{"喜欢的颜色"});
        QVERIFY(!page->listViewController()->isVisible());
        QVERIFY(!page->tagsViewController()->bottomBtnView()->isVisible());
        // The cloud keeps the page less the bar's 60 points (94 with a home indicator).
        ECCollectionTagsViewController *collection = page->tagsViewController();
        const int barHeight = PZIphoneAdaptation::isIPhoneX() ? 94 : 60;
        QCOMPARE(collection->tagsView()->geometry(), QRect(0, 0, collection->width(), collection->height() - barHeight));
        QN_KEY(page->searchBar()->searchBarField(), Qt::Key_A, Qt::ControlModifier);
        QN_KEY(page->searchBar()->searchBarField(), Qt::Key_Backspace);
        QTRY_COMPARE(cloudNames(page), library);
        QVERIFY(page->tagsViewController()->bottomBtnView()->isVisible());
        // Choosing among results hands the tag in and returns to the library with it first.
        QN_TYPE(page->searchBar()->searchBarField(), QStringLiteral("尺码"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(cloudNames(page), QStringList{"尺码"});
        QVERIFY(tapTag(page, QStringLiteral("尺码")));
        QVERIFY(chooseValues({QStringLiteral("L")}, true));
        QCOMPARE(page->searchBar()->text(), QString());
        QTRY_VERIFY(page->tagsViewController()->bottomBtnView()->isVisible());
        QTRY_COMPARE(cloudNames(page).value(0), QStringLiteral("尺码"));
    }

    // While a marking is on its way, further taps send nothing; one tap is one change.
    void submitOncePerTap()
    {
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QVERIFY(tapTag(page, QStringLiteral("老客户")));
        QVERIFY(chooseValues({QStringLiteral("是")}, false));
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kTgpAddUserTag, hold);
        QN_TAP(confirmButton(page));
        QTRY_COMPARE(m_gateway->heldCount(kTgpAddUserTag), 1);
        QVERIFY(page->tagsViewController()->isSubmitting());
        // A second tap where the button is, delivered to whatever is on top there now.
        QAbstractButton *button = confirmButton(page);
        const QPoint at = button->mapTo(m_stage.window(), button->rect().center());
        QWidget *under = m_stage.window()->childAt(at);
        QVERIFY(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(m_stage.window(), at));
        QTRY_COMPARE(QNTestTransfers::running(), 1);
        QCOMPARE(m_gateway->count(kTgpAddUserTag), 1);
        m_gateway->clearBehaviours();
        QTRY_VERIFY(!nav()->viewControllers().contains(page));
        QCOMPARE(m_gateway->count(kTgpAddUserTag), 1);
        QCOMPARE(tags().tagIds(1002), (QList<qint64>{81010}));
    }

    // A value sheet closed by the dimmed area withdraws its tag: nothing goes out without a value.
    void sheetClosedByDimmedAreaWithdrawsTag()
    {
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QVERIFY(tapTag(page, QStringLiteral("兴趣爱好")));
        QVERIFY(chooseValues({QStringLiteral("阅读")}, true));
        QCOMPARE(page->tagsViewController()->selectTagsArr().size(), 1);
        QVERIFY(tapTag(page, QStringLiteral("兴趣爱好")));
        QWidget *up = sheet();
        QVERIFY(up);
        QN_TAP(up, QPoint(up->width() / 2, 20));
        QTRY_VERIFY(tgpVisibleOf(m_stage.window(), "ECCustomerTagListViewController").isEmpty());
        QTRY_VERIFY(page->tagsViewController()->selectTagsArr().isEmpty());
        const int before = m_gateway->count(kTgpAddUserTag);
        QN_TAP(confirmButton(page));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kTgpAddUserTag), before);
        QVERIFY(nav()->viewControllers().contains(page));
    }

    // A text tag takes its text in the pop-up and is marked with it beside an attribute tag.
    void textTagMarkedWithItsText()
    {
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QVERIFY(typeNoteTag(page, QStringLiteral("设计师")));
        QVERIFY(tapTag(page, QStringLiteral("老客户")));
        QVERIFY(chooseValues({QStringLiteral("是")}, false));
        const int attrsBefore = m_gateway->count(kTgpAddTagAttr);
        QVERIFY(submitAndLeave(page));
        QCOMPARE(m_gateway->count(kTgpAddTagAttr), attrsBefore + 1);
        QList<qint64> held = tags().tagIds(1002);
        std::sort(held.begin(), held.end());
        QCOMPARE(held, (QList<qint64>{81003, 81010}));
        QCOMPARE(tags().attrIds(1002, 81003).size(), 1);
        // A new value for the new text, not the value another customer holds.
        QVERIFY(!tags().attrIds(1002, 81003).contains(890001));
    }

    // The answer of a change is lost after the server made it: the tags read again show it made,
    // the user is told "网络异常，已刷新最新状态" and no failure, the page ends as after its
    // answer, and the server made the change once.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            for (const char *change : {"mark, tag system 2.0", "mark, old back end", "create a business tag"})
                QTest::newRow(qPrintable(QString::fromLatin1(change) + QStringLiteral(", ") + kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        const bool upgraded = change.contains(QStringLiteral("2.0"));
        useBackEnd(upgraded ? 2 : 1);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        if (change.startsWith(QStringLiteral("create"))) {
            const QString name = QStringLiteral("周末客");
            m_gateway->setBehaviour(kTgpAddOldTag, ECTestLostAnswer::behaviour(kind));
            QVERIFY(tapCreate(page, name));
            QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kTgpAddOldTag, kind));
            QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
            QNAlertController *alert = QNAlertView::lastPresented();
            QCOMPARE(alert->message(), QStringLiteral("标签增加成功"));
            QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
            QN_TAP(alert->buttonWithTitle(QStringLiteral("知道了")));
            const qint64 created = tags().oldTagNamed(name);
            QVERIFY(created != 0);
            QTRY_COMPARE(cloudNames(page).value(0), name);
            QCOMPARE(m_gateway->count(kTgpAddOldTag), 1);
            QCOMPARE(page->tagsViewController()->selectTagsArr().value(0)->tagId, created);
            verifyNoFailureTold();
            return;
        }
        const QString route = upgraded ? kTgpAddUserTag : kTgpMarkOld;
        if (upgraded) {
            QVERIFY(tapTag(page, QStringLiteral("喜欢的颜色")));
            QVERIFY(chooseValues({QStringLiteral("红色")}, true));
        } else {
            QVERIFY(chooseOld(page, QStringLiteral("高价值")));
        }
        m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        QPointer<ECTaggingViewController> watched(page);
        QN_TAP(confirmButton(page));
        // The submit also brings the library's next page; the user's time-out is the change's alone.
        QTRY_VERIFY(m_gateway->count(route) == 1 && QNTestTransfers::running() <= 1);
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!nav()->viewControllers().contains(watched.data()));
        QCOMPARE(m_gateway->count(route), 1);
        if (upgraded) {
            QCOMPARE(tags().tagIds(1002), (QList<qint64>{81001}));
            QCOMPARE(tags().attrIds(1002, 81001), (QList<qint64>{810011}));
        } else {
            QCOMPARE(tags().oldTagIds(1002), (QList<qint64>{82001}));
        }
        verifyNoFailureTold();
    }

    // A lost answer whose re-read fails, or that lost the text values before any marking twice
    // (the values are held by no record, so their lost answer is asked for again once): the
    // failure is told and the page stays; a second tap resends the same change under the same
    // request id and the customer ends with each tag and value once.
    void secondTapAfterALostAnswerIsDoneOnce_data()
    {
        QTest::addColumn<QString>("lost");
        QTest::addColumn<int>("sends");
        QTest::newRow("marking, its re-read down") << kTgpAddUserTag << 2;
        QTest::newRow("the text's value, lost when asked again too") << kTgpAddTagAttr << 3;
    }
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        QFETCH(QString, lost);
        QFETCH(int, sends);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QVERIFY(typeNoteTag(page, QStringLiteral("设计师")));
        SandboxGateway::Behaviour cut = ECTestLostAnswer::behaviour(QStringLiteral("truncated body"));
        cut.times = sends - 1;
        m_gateway->setBehaviour(lost, cut);
        if (lost == kTgpAddUserTag) {
            SandboxGateway::Behaviour readDown;
            readDown.httpStatus = 502;
            readDown.malformedBody = true;
            readDown.times = 1;
            m_gateway->setBehaviour(kTgpTagsByUser, readDown);
        }
        QN_TAP(confirmButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(confirmButton(page)->isEnabled());
        QCOMPARE(nav()->topViewController(), page);
        QNTestToast::clearAll();

        QPointer<ECTaggingViewController> watched(page);
        QN_TAP(confirmButton(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("打标签成功")));
        QTRY_VERIFY(!nav()->viewControllers().contains(watched.data()));
        QCOMPARE(tags().tagIds(1002), (QList<qint64>{81003}));
        QCOMPARE(tags().attrIds(1002, 81003).size(), 1);
        const QStringList ids = requestIds(lost);
        QCOMPARE(ids.size(), sends);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.count(ids.first()), sends);
    }

    // The text values' answer lost once: asked for again under the same request id, it brings
    // the values the server made the first time, and the marking goes on with them: the
    // customer has the tag and one value, told "网络异常，已刷新最新状态" and no failure.
    void lostTextValuesAreAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostTextValuesAreAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        useBackEnd(2);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QVERIFY(typeNoteTag(page, QStringLiteral("设计师")));
        m_gateway->setBehaviour(kTgpAddTagAttr, ECTestLostAnswer::behaviour(kind));
        QPointer<ECTaggingViewController> watched(page);
        QN_TAP(confirmButton(page));
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kTgpAddTagAttr, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!nav()->viewControllers().contains(watched.data()));
        QCOMPARE(tags().tagIds(1002), (QList<qint64>{81003}));
        QCOMPARE(tags().attrIds(1002, 81003).size(), 1);
        const QStringList ids = requestIds(kTgpAddTagAttr);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(m_gateway->count(kTgpAddUserTag), 1);
        verifyNoFailureTold();
    }

    // The delayed return to the library never reaches a page that was closed meanwhile.
    void delayedReturnAfterLeaving()
    {
        useBackEnd(2);
        PZAnimationClock::setInstant(false);
        ECTaggingViewController *page = openForOne(1002);
        QVERIFY(page);
        QN_TYPE(page->searchBar()->searchBarField(), QStringLiteral("性格"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_COMPARE(cloudNames(page), QStringList{"性格"});
        QVERIFY(tapTag(page, QStringLiteral("性格")));
        QWidget *up = sheet();
        QVERIFY(up);
        QN_SETTLE(up->findChild<QNGeneralButtonsViewButton *>());
        QVERIFY(chooseValues({QStringLiteral("安静")}, true));
        // Left before the 0.35 seconds are over.
        QPointer<ECTaggingViewController> watched(page);
        QPointer<ECCollectionTagsViewController> collection(page->tagsViewController());
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(watched.isNull() && collection.isNull());
        // The stage goes on (the delayed call, due meanwhile, died with the page).
        QVERIFY(openForOne(1002));
        PZAnimationClock::setInstant(true);
    }

    void batchHeader_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("avatars");
        QTest::newRow("eight customers: five avatars")
            << QStringList(8, QString()) << QStringLiteral("已选8人") << 5;
        QTest::newRow("three, one without an address")
            << QStringList{"https://img.example.com/a.png", QString(), "https://img.example.com/c.png"}
            << QStringLiteral("已选3人") << 3;
    }
    void batchHeader()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QString, label);
        QFETCH(int, avatars);
        ECTaggingHeaderView header;
        header.resize(375, 50);
        header.setImageMArr(addresses);
        header.show();
        QCOMPARE(header.numberLabel()->text(), label);
        QCOMPARE(header.avatarViews().size(), avatars);
        for (int i = 0; i < avatars; ++i) {
            QWidget *avatar = header.avatarViews().at(i);
            QCOMPARE(avatar->geometry(), QRect(15 + 20 * i, 10, 30, 30));
            // A white container of radius 15 clipping its content; the picture 25 × 25 of radius 12.5.
            const QNRoundedBox *box = QNRoundedBox::of(avatar);
            QVERIFY(box);
            QCOMPARE(box->look().radius, 15.0);
            QVERIFY(box->look().clip);
            QCOMPARE(box->look().fill, QColor(Qt::white));
            const auto *picture = avatar->findChild<PZImageView *>();
            QVERIFY(picture);
            QCOMPARE(picture->size(), QSize(25, 25));
            QCOMPARE(picture->geometry().center(), avatar->rect().center());
            QCOMPARE(picture->cornerRadius(), 12.5);
        }
        QCOMPARE(header.bgImgView()->height() - header.avatarViews().last()->geometry().bottom() - 1, 10);
    }
};

QN_TEST_MAIN(tst_ECTaggingPage)
#include "tst_ECTaggingPage.moc"
