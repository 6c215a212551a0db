// The settlement's personnel module on the counter-billing page against the sandbox gateway, as
// the cashier uses it: a guide chosen from the picker and removed with "不选导购", a guide found
// by name, the customer chosen and removed (through the customer module's picker, as
// its answer arrives), the delivery type switched, and
// for cross-border goods an ID card chosen from the customer's stored cards; the picker opened by
// name takes only what it declares.

#include "ECTestCart.h"
#include "PZImageView.h"
#include "QNRefreshControl.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "ECSettlementAddIDCardInfoCell.h"
#include "ECSettlementAddIDCardViewController.h"
#include "ECTestOrders.h"
#include "SandboxIdentityCards.h"
#include "ECExpandSearchBarView.h"
#include "ECEditGateTextField.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementIDCardInfoViewController.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementPersonnelInfoVC.h"
#include "ECSettlementPersonnelInfoViewModel.h"
#include "ECSettlementSearchGuideViewController.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECSettlementSelectGuideCell.h"
#include "ECSettlementSelectGuideViewController.h"
#include "ECSettlementSelectIDCardInfoCell.h"
#include "ECSettlementShowIDCardCell.h"
#include "ECSettlementNoIDCardCell.h"
#include "QNBaseViewController.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "QNClassRegistry.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The shadow a bar casts along its top through the house's shadow helper: a layer beside the
// bar that spans its whole width and reaches above its top edge.
bool prShadowAlongTop(QWidget *bar)
{
    if (!bar || !bar->parentWidget())
        return false;
    for (QWidget *layer : bar->parentWidget()->findChildren<QWidget *>(QStringLiteral("ECShadowLayer"), Qt::FindDirectChildrenOnly)) {
        if (layer->property("ec_shadowOf").value<QObject *>() != bar)
            continue;
        const QRect shadow = layer->geometry();
        return layer->isVisible() && shadow.left() <= bar->x() && shadow.right() >= bar->geometry().right()
            && shadow.top() < bar->y();
    }
    return false;
}
const QString kPrSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
const QString kPrGuideApi = QStringLiteral("ZODud.guideCommon.findCashierGuiderList");
const QString kPrCardsApi = QStringLiteral("ZODud.billing.queryUserIdentifyInfoes");

// The customer picker's answer: the customer (or nothing), the customer's guide and the scene.
using PrCustomerPicked = std::function<void(const QVariant &, const QVariant &, qint64)>;

QJsonObject prObjectAt(const QJsonObject &root, const QString &path)
{
    QJsonObject object = root;
    for (const QString &key : path.split(QLatin1Char('.')))
        object = object.value(key).toObject();
    return object;
}
} // namespace

class tst_ECSettlementPersonnelPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;
    QList<std::pair<QString, QVariantMap>> m_calls;

    // The settlement's call for the customer module's picker; the module is not part of this
    // test, so what its page would show (the fallback page) is left at once and the parameters
    // of the call are handed back.
    std::optional<QVariantMap> customerPickerAsked()
    {
        const QString name = QStringLiteral("VAVIrezorir_Customer/SelectCustomer");
        auto asked = [&] {
            return std::any_of(m_calls.cbegin(), m_calls.cend(), [&](const auto &call) { return call.first == name; });
        };
        if (!QTest::qWaitFor(asked, QNTestRunner::kPatienceMs))
            return std::nullopt;
        QVariantMap params;
        for (const auto &call : std::as_const(m_calls))
            if (call.first == name)
                params = call.second;
        m_calls.clear();
        (void)QTest::qWaitFor([&] { return !nav()->isTransitionRunning(); }, QNTestRunner::kPatienceMs);
        if (nav()->topViewController()->property("missingName").isValid()) {
            nav()->popViewControllerAnimated(false);
            (void)QTest::qWaitFor([&] { return !nav()->isTransitionRunning(); }, QNTestRunner::kPatienceMs);
        }
        return params;
    }

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    template<class T>
    T *topPage() const
    {
        return nav()->isTransitionRunning() ? nullptr : qobject_cast<T *>(nav()->topViewController());
    }

    static ECSettlementPersonnelInfoVC *module(ECOpenBillSettlementViewController *page)
    {
        return page->findChild<ECSettlementPersonnelInfoVC *>();
    }
    // The module's row titled `title`, with its position; -1 when none shows.
    static int rowIndex(ECOpenBillSettlementViewController *page, const QString &title)
    {
        ECSettlementPersonnelInfoViewModel *model = module(page)->personnelViewModel();
        for (qsizetype i = 0; i < model->dataList().size(); ++i) {
            if (model->rowAt(i)->title == title)
                return int(i);
        }
        return -1;
    }
    // What the row titled `title` shows in its value field.
    static QString rowText(ECOpenBillSettlementViewController *page, const QString &title)
    {
        const int row = rowIndex(page, title);
        if (row < 0)
            return QStringLiteral("<no row>");
        auto *cell = qobject_cast<ECSettlementPersonnelInfoCell *>(module(page)->tableView()->cellForRowAtIndexPath({0, row}));
        return cell ? cell->detailField()->text() : QStringLiteral("<no cell>");
    }
    bool tapRow(ECOpenBillSettlementViewController *page, const QString &title)
    {
        const int row = rowIndex(page, title);
        if (row < 0)
            return false;
        page->scrollView()->ensureWidgetVisible(module(page), 0, 0);
        return QNTestTable::tapRow(module(page)->tableView(), {0, row});
    }
    // Waits for the page's next answer after an edit counted `before` requests.
    bool repriced(ECOpenBillSettlementViewController *page, int before)
    {
        return QNTestRunner::waitFor([&] {
            return gateway()->count(kPrSettleApi) > before && !page->isRequesting() && topPage<ECOpenBillSettlementViewController>();
        });
    }
    ECSettlementSelectGuideViewController *openGuidePicker(ECOpenBillSettlementViewController *page)
    {
        if (!tapRow(page, QStringLiteral("导购")))
            return nullptr;
        ECSettlementSelectGuideViewController *picker = nullptr;
        if (!QNTestRunner::waitFor([&] {
                picker = topPage<ECSettlementSelectGuideViewController>();
                return picker && picker->guideViewModel()->dataList().size() == 10;
            }))
            return nullptr;
        return picker;
    }
    static ECSettlementSelectGuideCell *guideCell(QNTableView *table, int row)
    {
        return qobject_cast<ECSettlementSelectGuideCell *>(table->cellForRowAtIndexPath({0, row}));
    }
    // The answer's guide as the row writes it: name, "/", job number.
    static QString answeredGuide(ECOpenBillSettlementViewController *page)
    {
        const auto &guide = page->viewModel()->responseModel().confirmOrderBizInfo.guideInfo;
        if (!guide)
            return QString();
        return guide->jobNumber.isEmpty() ? guide->guideName() : guide->guideName() + "/" + guide->jobNumber;
    }
    ECOpenBillSettlementViewController *bringToSettlement()
    {
        return ECTestCart::bringToSettlement(m_page, {{80003, 800031, 2}}, 5001001);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
    }
    void cleanupTestCase()
    {
        CTMediator::sharedInstance()->setCallObserver({});
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(ECTestCart::resetStage(m_harness));
        m_calls.clear();
        m_page = m_harness.push(new QNBaseViewController);
    }

    // A guide tapped in the picker re-prices the order with that guide, and the row shows the
    // answer's guide; opened again the picker marks it; "不选导购" takes the guide off.
    void guideChosenAndRemoved()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        ECSettlementSelectGuideViewController *picker = openGuidePicker(page);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("选择导购"));
        QCOMPARE(gateway()->lastParam(kPrGuideApi).value("pageIndex").toInt(), 1);
        QCOMPARE(gateway()->lastParam(kPrGuideApi).value("pageSize").toInt(), 10);
        ECSettlementSelectGuideCell *li = guideCell(picker->tableView(), 1);
        QVERIFY(li);
        QCOMPARE(li->guideNameLabel()->shownText(), QStringLiteral("李娜"));
        QCOMPARE(li->guideNumberLabel()->text(), QStringLiteral("A002"));
        QCOMPARE(li->guidePhone()->text(), QStringLiteral("13800130002"));
        // A guide without job number.
        QCOMPARE(guideCell(picker->tableView(), 2)->guideNumberLabel()->text(), QStringLiteral("- -"));

        int before = gateway()->count(kPrSettleApi);
        QN_TAP_ROW(picker->tableView(), {0, 1});
        QVERIFY(repriced(page, before));
        const QJsonObject biz = gateway()->lastParam(kPrSettleApi).value("confirmBizInfoReq").toObject();
        QCOMPARE(biz.value("guideWidId").toVariant().toLongLong(), qint64(6100002));
        QCOMPARE(biz.value("isSelectGuide").toBool(), true);
        QCOMPARE(page->viewModel()->responseModel().confirmOrderBizInfo.guideInfo->guideWid(), qint64(6100002));
        QTRY_COMPARE(rowText(page, QStringLiteral("导购")), answeredGuide(page));
        QVERIFY(!answeredGuide(page).isEmpty());

        picker = openGuidePicker(page);
        QVERIFY(picker);
        QTRY_VERIFY(guideCell(picker->tableView(), 1) && guideCell(picker->tableView(), 1)->selectButton()->isChecked());
        QVERIFY(!guideCell(picker->tableView(), 0)->selectButton()->isChecked());
        before = gateway()->count(kPrSettleApi);
        QN_TAP(picker->noGuideButton());
        QVERIFY(repriced(page, before));
        const QJsonObject cleared = gateway()->lastParam(kPrSettleApi).value("confirmBizInfoReq").toObject();
        QCOMPARE(cleared.value("isSelectGuide").toBool(true), false);
        QVERIFY(!cleared.contains("guideWidId") || cleared.value("guideWidId").isNull());
        QTRY_COMPARE(rowText(page, QStringLiteral("导购")), QString());
    }

    // A name typed in the search finds the guide, highlighted; a name nobody has says so; the
    // guide chosen there leaves search and picker at once and reaches the settlement.
    void guideFoundBySearch()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        ECSettlementSelectGuideViewController *picker = openGuidePicker(page);
        QVERIFY(picker);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(picker);
        QVERIFY(item && item->customView());
        QN_TAP(item->customView());
        ECSettlementSearchGuideViewController *search = nullptr;
        QTRY_VERIFY((search = topPage<ECSettlementSearchGuideViewController>()));
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索导购"));
        // Nothing loads before a search; the field has the keyboard.
        QCOMPARE(gateway()->count(kPrGuideApi), 1);
        QTRY_VERIFY(search->searchBar()->textField()->hasFocus());

        QN_TYPE(search->searchBar()->textField(), QStringLiteral("不存在"));
        QN_KEY(search->searchBar()->textField(), Qt::Key_Return);
        QTRY_COMPARE(gateway()->count(kPrGuideApi), 2);
        QCOMPARE(prObjectAt(gateway()->lastParam(kPrGuideApi), "queryParameter").value("guiderName").toString(),
                 QStringLiteral("不存在"));
        QTRY_VERIFY(search->tableView()->totalRows() == 0 && !search->tableView()->refreshHeader()->isRefreshing());
        bool described = false;
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     for (auto *label : search->tableView()->findChildren<QNMarkupLabel *>())
                                         if (label->isVisible() && label->shownText() == QStringLiteral("无姓名“不存在”的导购，请确认后重试"))
                                             described = true;
                                     return described;
                                 }()),
                                 5000);

        QN_TYPE(search->searchBar()->textField(), QStringLiteral("芳"));
        QN_KEY(search->searchBar()->textField(), Qt::Key_Return);
        QTRY_COMPARE(search->searchViewModel()->dataList().size(), qsizetype(1));
        ECSettlementSelectGuideCell *found = nullptr;
        QTRY_VERIFY((found = guideCell(search->tableView(), 0)));
        QCOMPARE(found->guideNameLabel()->shownText(), QStringLiteral("王芳"));
        QVERIFY(found->guideNameLabel()->shownMarkup().contains(QStringLiteral("芳</span>")));

        const int before = gateway()->count(kPrSettleApi);
        QN_TAP_ROW(search->tableView(), {0, 0});
        QVERIFY(repriced(page, before));
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(gateway()->lastParam(kPrSettleApi).value("confirmBizInfoReq").toObject().value("guideWidId").toVariant().toLongLong(),
                 qint64(6100001));
    }

    // The picker opened by name: the current guide comes from the declared key path, a block
    // of any other type is not taken, undeclared keys reach nothing.
    void pickerByNameTakesOnlyWhatItDeclares()
    {
        QWidget *opened = QNJumpVCViewModel::viewController(
            m_page, QStringLiteral("ECSettlementSelectGuideViewController"), true,
            {{"viewModel.selectedGuideWid", "6100004"}, {"didSelectGuideBlock", "alert(1)"}, {"windowTitle", "forged"},
             {"viewModel.totalCount", 99}});
        auto *picker = qobject_cast<ECSettlementSelectGuideViewController *>(opened);
        QVERIFY(picker);
        QCOMPARE(picker->guideViewModel()->selectedGuideWid, qint64(6100004));
        QVERIFY(!picker->didSelectGuideBlock);
        QTRY_COMPARE(picker->guideViewModel()->dataList().size(), qsizetype(10));
        QCOMPARE(picker->guideViewModel()->totalCount, qint64(26));
        QTRY_VERIFY(topPage<ECSettlementSelectGuideViewController>());
        QCOMPARE(picker->windowTitle(), QStringLiteral("选择导购"));
        QTRY_VERIFY(guideCell(picker->tableView(), 3) && guideCell(picker->tableView(), 3)->selectButton()->isChecked());
        QN_TAP_ROW(picker->tableView(), {0, 0});
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(m_page));
    }

    // The customer picker answering with nobody removes the buyer; the member chosen becomes
    // the buyer and the row shows the member's nickname.
    void customerChosenAndRemoved()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        // The cart's customer carries no nickname: the row shows its placeholder.
        QCOMPARE(rowText(page, QStringLiteral("客户")), QString());
        QVERIFY(tapRow(page, QStringLiteral("客户")));
        std::optional<QVariantMap> asked = customerPickerAsked();
        QVERIFY(asked);
        QCOMPARE(asked->value(QStringLiteral("viewModel.sourceType")).toLongLong(), qint64(0));
        PrCustomerPicked picked = asked->value(QStringLiteral("didSelectGuideBlock")).value<PrCustomerPicked>();
        QVERIFY(picked);
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(page));
        // "不选客户" in the picker: nobody.
        int before = gateway()->count(kPrSettleApi);
        picked(QVariant(), QVariant(), 0);
        QVERIFY(repriced(page, before));
        QVERIFY(!gateway()->lastParam(kPrSettleApi).contains("ecBizWid")
                || gateway()->lastParam(kPrSettleApi).value("ecBizWid").toVariant().toLongLong() == 0);
        QTRY_COMPARE(rowText(page, QStringLiteral("客户")), QString());

        QVERIFY(tapRow(page, QStringLiteral("客户")));
        asked = customerPickerAsked();
        QVERIFY(asked);
        picked = asked->value(QStringLiteral("didSelectGuideBlock")).value<PrCustomerPicked>();
        QVERIFY(picked);
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(page));
        // The sandbox member chosen in the member scene.
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5001001;
        customer.setNickname(QStringLiteral("积分会员"));
        before = gateway()->count(kPrSettleApi);
        picked(QVariant::fromValue(customer), QVariant(), 1);
        QVERIFY(repriced(page, before));
        QCOMPARE(gateway()->lastParam(kPrSettleApi).value("ecBizWid").toVariant().toLongLong(), qint64(5001001));
        QTRY_COMPARE(rowText(page, QStringLiteral("客户")), QStringLiteral("积分会员"));
        QCOMPARE(page->viewModel()->responseModel().customerInfo->sourceType, qint64(1));
    }

    // The delivery-type sheet marks the type in use; another one re-prices the order with it.
    void deliveryTypeSwitched()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        const auto &types = page->viewModel()->responseModel().deliveryTypeList;
        QVERIFY(types.size() >= 2);
        const QString current = rowText(page, QStringLiteral("配送方式"));
        qsizetype currentIndex = -1;
        for (qsizetype i = 0; i < types.size(); ++i)
            if (types.at(i).deliveryTypeName == current)
                currentIndex = i;
        QVERIFY(currentIndex >= 0);
        QVERIFY(tapRow(page, QStringLiteral("配送方式")));
        QNFilterViewController *sheet = ECTestCart::openSheet(m_harness.window());
        QVERIFY(sheet);
        QCOMPARE(sheet->selectedIndex(), currentIndex);
        const qsizetype other = currentIndex == 0 ? 1 : 0;
        const int before = gateway()->count(kPrSettleApi);
        QN_TAP_ROW(sheet->tableView(), {0, int(other)});
        QVERIFY(repriced(page, before));
        QCOMPARE(gateway()->lastParam(kPrSettleApi).value("confirmBizInfoReq").toObject().value("deliveryType").toVariant().toLongLong(),
                 types.at(other).deliveryType);
        QTRY_COMPARE(rowText(page, QStringLiteral("配送方式")), types.at(other).deliveryTypeName);
    }

    // Cross-border goods: the card row shows the holder and the masked number; "切换" lists the
    // customer's stored cards with the carried one marked; another card re-prices the order with
    // it and the row shows it, masked; the carried card tapped again hands nothing back.
    void idCardChosenFromTheList()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        // The server's answer for an order with cross-border goods, the card it carries echoed.
        auto answerWithCard = [&](const QString &id, const QString &name, const QString &number) {
            QJsonObject data = page->viewModel()->responseModel().rawData;
            QJsonObject biz = data.value("confirmOrderBizInfo").toObject();
            biz.insert("hasOverseaGoods", true);
            biz.insert("idCardInfo", QJsonObject{{"idCardId", id}, {"idCardName", name}, {"idCardNo", number}});
            data.insert("confirmOrderBizInfo", biz);
            gateway()->setFixture(kPrSettleApi, {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        };
        answerWithCard("110", QStringLiteral("张三"), "110101199003074514");
        int before = gateway()->count(kPrSettleApi);
        QVERIFY(tapRow(page, QStringLiteral("配送方式")));
        QNFilterViewController *sheet = ECTestCart::openSheet(m_harness.window());
        QVERIFY(sheet);
        QN_TAP_ROW(sheet->tableView(), {0, int(sheet->selectedIndex())});
        QVERIFY(repriced(page, before));
        const int cardRow = rowIndex(page, QStringLiteral("身份证"));
        QVERIFY(cardRow >= 0);
        ECSettlementShowIDCardCell *cell = nullptr;
        QTRY_VERIFY((cell = qobject_cast<ECSettlementShowIDCardCell *>(module(page)->tableView()->cellForRowAtIndexPath({0, cardRow}))));
        QCOMPARE(cell->contentLabel()->text(), QStringLiteral("张三"));
        QCOMPARE(cell->detailContentLabel()->text(), QStringLiteral("110***********4514"));

        page->scrollView()->ensureWidgetVisible(module(page), 0, 0);
        QN_TAP(cell->switchButton());
        ECSettlementIDCardInfoViewController *list = nullptr;
        QTRY_VERIFY((list = topPage<ECSettlementIDCardInfoViewController>()));
        QTRY_COMPARE(list->viewModel()->dataList().size(), qsizetype(2));
        QVERIFY(prShadowAlongTop(list->findChild<QWidget *>(QStringLiteral("idCardBottomBar"))));
        QCOMPARE(gateway()->lastParam(kPrCardsApi).value("customerWid").toVariant().toLongLong(), qint64(5001001));
        ECSettlementSelectIDCardInfoCell *first = nullptr;
        ECSettlementSelectIDCardInfoCell *second = nullptr;
        QTRY_VERIFY((first = qobject_cast<ECSettlementSelectIDCardInfoCell *>(list->tableView()->cellForRowAtIndexPath({0, 0})))
                    && (second = qobject_cast<ECSettlementSelectIDCardInfoCell *>(list->tableView()->cellForRowAtIndexPath({0, 1}))));
        QVERIFY(first->tagImageView()->isVisible());
        QVERIFY(!second->tagImageView()->isVisible());
        QCOMPARE(second->nameLabel()->text(), QStringLiteral("李四"));
        QCOMPARE(second->IDCardLabel()->text(), QStringLiteral("310***********0027"));
        // Only the portrait side of the second card has a photo.
        QVERIFY(second->frontImageView()->isVisible());
        QVERIFY(!second->backImageView()->isVisible());

        answerWithCard("111", QStringLiteral("李四"), "310104198512120027");
        before = gateway()->count(kPrSettleApi);
        QN_TAP_ROW(list->tableView(), {0, 1});
        QVERIFY(repriced(page, before));
        QCOMPARE(prObjectAt(gateway()->lastParam(kPrSettleApi), "confirmBizInfoReq.idCardInfo").value("idCardId").toString(),
                 QStringLiteral("111"));
        QTRY_VERIFY(([&] {
            auto *shown = qobject_cast<ECSettlementShowIDCardCell *>(
                module(page)->tableView()->cellForRowAtIndexPath({0, rowIndex(page, QStringLiteral("身份证"))}));
            return shown && shown->contentLabel()->text() == QStringLiteral("李四")
                && shown->detailContentLabel()->text() == QStringLiteral("310***********0027");
        }()));

        // The carried card tapped again: the page closes and nothing is sent.
        cell = qobject_cast<ECSettlementShowIDCardCell *>(
            module(page)->tableView()->cellForRowAtIndexPath({0, rowIndex(page, QStringLiteral("身份证"))}));
        QVERIFY(cell);
        page->scrollView()->ensureWidgetVisible(module(page), 0, 0);
        QN_TAP(cell->switchButton());
        QTRY_VERIFY((list = topPage<ECSettlementIDCardInfoViewController>()));
        QTRY_COMPARE(list->viewModel()->dataList().size(), qsizetype(2));
        QVERIFY(list->viewModel()->rowAt(1)->isSelected);
        QN_TAP_ROW(list->tableView(), {0, 1});
        QTRY_VERIFY(topPage<ECOpenBillSettlementViewController>());
        QTRY_VERIFY(!page->isRequesting());
        // The page's update on appearance still carries the card it had.
        QCOMPARE(prObjectAt(gateway()->lastParam(kPrSettleApi), "confirmBizInfoReq.idCardInfo").value("idCardId").toString(),
                 QStringLiteral("111"));
    }

    // Cross-border goods without a card: the add row opens the entry page by its class name,
    // and the card typed there goes to the settlement as the order's card.
    void idCardAddOpensTheEntryPage()
    {
        ECOpenBillSettlementViewController *page = bringToSettlement();
        QVERIFY(page);
        QJsonObject data = page->viewModel()->responseModel().rawData;
        QJsonObject biz = data.value("confirmOrderBizInfo").toObject();
        biz.insert("hasOverseaGoods", true);
        biz.remove("idCardInfo");
        data.insert("confirmOrderBizInfo", biz);
        gateway()->setFixture(kPrSettleApi, {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        const int before = gateway()->count(kPrSettleApi);
        QVERIFY(tapRow(page, QStringLiteral("配送方式")));
        QNFilterViewController *sheet = ECTestCart::openSheet(m_harness.window());
        QVERIFY(sheet);
        QN_TAP_ROW(sheet->tableView(), {0, int(sheet->selectedIndex())});
        QVERIFY(repriced(page, before));
        ECSettlementPersonnelInfoViewModel *model = module(page)->personnelViewModel();
        QTRY_COMPARE(model->dataList().size(), qsizetype(4));
        QCOMPARE(model->rowAt(2)->cellClassName, QStringLiteral("ECSettlementNoIDCardCell"));
        QCOMPARE(module(page)->height(), 185);
        ECSettlementNoIDCardCell *cell = nullptr;
        QTRY_VERIFY((cell = qobject_cast<ECSettlementNoIDCardCell *>(module(page)->tableView()->cellForRowAtIndexPath({0, 2}))));
        page->scrollView()->ensureWidgetVisible(module(page), 0, 0);
        QN_TAP(cell->addButton());
        ECSettlementAddIDCardViewController *entry = nullptr;
        QTRY_VERIFY((entry = topPage<ECSettlementAddIDCardViewController>()));
        QN_SETTLE(entry->confirmButton());
        ECSettlementAddIDCardInfoCell *form = nullptr;
        QTRY_VERIFY((form = entry->tableView()->findChild<ECSettlementAddIDCardInfoCell *>()));
        QN_TAP(form->inputNameView());
        QN_TYPE(form->inputNameView(), QStringLiteral("王五"));
        QN_TAP(form->inputIDCardView());
        QN_TYPE(form->inputIDCardView(), QStringLiteral("44030519900101123X"));
        const int beforeCard = gateway()->count(kPrSettleApi);
        QN_TAP(entry->confirmButton());
        QTRY_VERIFY(ECTestOrders::alertShows(QStringLiteral("请确认身份证信息")));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确定"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        // The bill's customer keeps the card: the settlement gets the stored card's id.
        QVERIFY(repriced(page, beforeCard));
        const QJsonObject card = prObjectAt(gateway()->lastParam(kPrSettleApi), "confirmBizInfoReq.idCardInfo");
        const QJsonArray stored = gateway()->service<SandboxIdentityCards>().cards(5001001);
        QCOMPARE(stored.size(), 3);
        QCOMPARE(card.value("idCardId").toVariant().toString(), stored.last().toObject().value("id").toVariant().toString());
    }
};

QN_TEST_MAIN(tst_ECSettlementPersonnelPage)
#include "tst_ECSettlementPersonnelPage.moc"
