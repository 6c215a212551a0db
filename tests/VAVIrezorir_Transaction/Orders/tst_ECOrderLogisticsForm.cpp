// The logistics form as a merchant uses it inside a host page, against the sandbox gateway's
// shipping routes: the rows it starts with and the default company and sender address it loads
// under the host's loading indicator; the delivery-way menu; the company picker (the list read
// once, the current company checked, a quota used up refused with "单号剩余量0", each bill type's
// rows); the service-type menu; the sender-address picker; the waybill number typed past its
// limit and taken in by the host's check before the field loses focus; a waybill scanned from a
// bar-code picture; the heights the host is told; a read-only form; a form gone before its reply.

#include "ECExpressTypeCheckCell.h"
#include "ECExpressTypeController.h"
#include "ECOrderLogisticsCompanyCell.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECScanTrackingSnoController.h"
#include "ECShippAddressCheckCell.h"
#include "ECShippAddressController.h"
#include "ECEditGateTextField.h"
#include "ECTestStore.h"
#include "JWPrinter.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "QN_Title_Detail_Arrows.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
// The gateway is asked by these strings for its request counts, last parameters, held answers and
// fixtures, so each must match the name or path the app sends, character for character.
const QString kLogFormDefaultApi = QStringLiteral("VAVIrezorir.order.queryDefaultExpress");
const QString kLogFormServiceApi = QStringLiteral("VAVIrezorir.order.queryExpressService");
const QString kLogFormQuantityApi = QStringLiteral("VAVIrezorir.order.queryExpressQuantity");
const QString kLogFormAddressApi = QStringLiteral("VAVIrezorir.order.queryMerchantDeliveryAddress");
const QString kLogFormCompanyRoute = QStringLiteral("/zodud/ec/basicMsg/expressCompany");
// The gateway's company list: SF by typed number, SF from a quota of 50, ZTO from a quota of 0,
// YTO electronic, KYSY of an unknown bill type, then companies by typed number.
constexpr int kLogFormSfTyped = 0;
// These are row positions in the company picker, handed straight to the row taps. If the gateway's
// list changes its order, they must change with it. Row 1 is the entry the gateway's defaults
// choose, so openLoadedHost starts there.
constexpr int kLogFormSfQuota = 1;
constexpr int kLogFormZtoNoQuota = 2;
constexpr int kLogFormYto = 3;
constexpr int kLogFormUnknownType = 4;
// The gateway's default sender address, and the first row of the address picker. It is compared as
// shown, so the spaces around the number count.
const QString kLogFormAddress501 = QStringLiteral("浙江省杭州市西湖区文三路 100 号");
const QString kLogFormAddress502 = QStringLiteral("浙江省杭州市滨江区江南大道 200 号");
} // namespace

// A page that embeds the form as the shipping pages do: configured before its view loads, placed
// at the top with the form's height, re-laid out with every height the form reports.
class LogisticsFormTestHost : public QNBaseViewController
{
    Q_OBJECT
public:
    // Order matters here: the height block is set first so that a height reported while
    // `configure` runs is recorded, then the host's set-up runs, and only then does the form
    // become a child of the page. withoutTopSpace relies on it when it expects exactly one height.
    explicit LogisticsFormTestHost(const std::function<void(ECOrderLogisticsController *)> &configure)
    {
        form = new ECOrderLogisticsController;
        // The height is noted before the form is placed. placeForm reads the height from the view
        // model again and does not use the argument.
        form->heightChangeBlock = [this](double height) {
            heights << height;
            placeForm();
        };
        if (configure)
            configure(form);
        // Until here the form has no parent. From here the host owns it and deletes it with
        // itself, which formGoneBeforeReply depends on.
        form->setParent(this);
        placeForm();
    }

    // Places the form over the full width at the form's own height. A host that has no width yet
    // gets 375. The height is rounded up so that a fraction cuts nothing off: 237.0 gives 237,
    // 100.01 gives 101.
    void placeForm()
    {
        if (form)
            form->setGeometry(0, 0, width() > 0 ? width() : 375, int(std::ceil(form->viewModel()->viewHeitht)));
    }

    // Becomes null by itself when the form is deleted; placeForm checks it for that reason.
    QPointer<ECOrderLogisticsController> form;
    // Every height the form has reported, oldest first. Tests read the last one as the present
    // height, and compare the size before and after a step to show that the step reported nothing.
    QList<double> heights;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // The base class handles the resize first; the form is then laid out again to the new
        // width.
        QNBaseViewController::resizeEvent(event);
        placeForm();
    }
};

// Drives the form through real taps and keys on a page stack, and checks both what is shown and
// what the gateway was asked. The stage is started once and reset before each test. Most tests
// open a host with openHost, or with openLoadedHost when they need a company and an address
// already chosen, and then look rows up by key, since their positions change with the bill type.
class tst_ECOrderLogisticsForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory the stage was started with
    // outlasts the stage.
    QNPageHarness m_stage;
    // Taken from m_stage in initTestCase, once the stage has started; null until then.
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // The top page if it is a `Page` and no transition is running, otherwise null. Null thus means
    // "not yet" as well as "another page", so callers poll it, and a page still moving in or out
    // is never tapped.
    template<class Page>
    Page *settledTop() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<Page *>(nav()->topViewController());
    }

    // Returns as soon as the host is pushed, without waiting for its view or for any load. The
    // pointer holds until the host is popped, which deletes it.
    LogisticsFormTestHost *openHost(const std::function<void(ECOrderLogisticsController *)> &configure = {})
    {
        auto *host = new LogisticsFormTestHost(configure);
        m_stage.push(host);
        return host;
    }

    // The host with the gateway's defaults loaded (SF from a quota, address 501).
    LogisticsFormTestHost *openLoadedHost()
    {
        LogisticsFormTestHost *host = openHost();
        // The QTRY macros leave a function with a plain return, which a function with a result
        // cannot have, so they run inside a void lambda. A failed wait leaves only the lambda: the
        // test is marked failed, but the host is still returned.
        [&] {
            // The company has to be waited for first. The loading indicator alone would also pass
            // before the load had begun; once the company is there, the indicator covers the
            // service and quota requests that follow it.
            QTRY_VERIFY(host->form->viewModel()->expressesModel().has_value());
            QTRY_VERIFY(!host->isLoadingShown());
        }();
        return host;
    }

    // The row keys in the order shown. They change with the bill type and the delivery way, so
    // they tell which form the merchant sees.
    static QStringList rows(ECOrderLogisticsController *form) { return form->viewModel()->cellTypes; }

    // Null if there is no cell at the row, or if the cell is of another class. shownRows uses that
    // to tell the kinds of row apart.
    static QN_Title_Detail_Arrows *arrowsRow(ECOrderLogisticsController *form, const QString &key)
    {
        return qobject_cast<QN_Title_Detail_Arrows *>(
            form->tableView()->cellForRowAtIndexPath({0, form->rowOfCellType(key)}));
    }
    static ECOrderLogisticsCompanyCell *companyRow(ECOrderLogisticsController *form)
    {
        return qobject_cast<ECOrderLogisticsCompanyCell *>(
            form->tableView()->cellForRowAtIndexPath({0, form->rowOfCellType("courierCompany")}));
    }
    static ECOrderSendGoodsScanSnNo *numberRow(ECOrderLogisticsController *form)
    {
        return qobject_cast<ECOrderSendGoodsScanSnNo *>(
            form->tableView()->cellForRowAtIndexPath({0, form->rowOfCellType("courierNumber")}));
    }

    // The entries as texts, top to bottom, with the closing "取消" entry included, so an index here
    // is also the row to tap.
    static QStringList menuEntries(QNFilterViewController *menu)
    {
        QStringList entries;
        for (const QVariant &entry : menu->dataList())
            entries << entry.toString();
        return entries;
    }

    // Taps the company row and waits for the picker's list.
    ECExpressTypeController *openCompanyPicker(ECOrderLogisticsController *form)
    {
        // Null if the tap itself fails. The row is found by its key at the moment of the tap, so
        // the helper works whatever rows the form has.
        if (!QNTestTable::tapRow(form->tableView(), {0, form->rowOfCellType("courierCompany")}))
            return nullptr;
        ECExpressTypeController *picker = nullptr;
        [&] {
            QTRY_VERIFY((picker = settledTop<ECExpressTypeController>()));
            // The picker opens before its list has come, so the first ten rows are waited for. A
            // shorter list would never get through here, which is why pickerTitles, with four
            // companies, opens the picker itself.
            QTRY_VERIFY(picker->tableView()->numberOfRowsInSection(0) >= 10);
        }();
        return picker;
    }

    // Picks row `row` of the company picker and waits to be back on the host.
    bool chooseCompany(LogisticsFormTestHost *host, int row)
    {
        // Suits only companies that are accepted. One refused for its quota leaves the picker on
        // top, and the wait below then runs out and gives false.
        ECExpressTypeController *picker = openCompanyPicker(host->form);
        if (!picker || !QNTestTable::tapRow(picker->tableView(), {0, row}))
            return false;
        // Coming back is not enough: a new company may start its service and quota requests under
        // the host's indicator, and callers read the rows they lead to. qWaitFor is used because
        // it gives a bool, where a QTRY macro could not return from this function.
        return QTest::qWaitFor([&] { return settledTop<LogisticsFormTestHost>() == host && !host->isLoadingShown(); },
                               QNTestRunner::kPatienceMs);
    }

    ECExpressTypeCheckCell *pickerRow(ECExpressTypeController *picker, int row) const
    {
        return qobject_cast<ECExpressTypeCheckCell *>(picker->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // A parcel's waybill bar code as a picture file, read back as a camera would hand it in.
    QImage waybillPicture(const QString &number)
    {
        // The code is drawn at three times its size with a white margin of 60 on every side. A
        // code of 200 by 50 gives a picture of 720 by 270, with the bars from 60 to 660. The whole
        // factor keeps the bars' widths in proportion, and the margin sets them off from the
        // picture's edge.
        const QImage code = JWPrinterImage::barCodeImageWithInfo(number);
        QImage photo(code.width() * 3 + 120, code.height() * 3 + 120, QImage::Format_RGB32);
        photo.fill(Qt::white);
        {
            // The painter has its own block so that it has finished with the picture before the
            // picture is saved.
            QPainter painter(&photo);
            painter.drawImage(QRect(60, 60, code.width() * 3, code.height() * 3), code);
        }
        // One file name for all calls: each picture overwrites the one before.
        const QString file = m_dir.filePath(QStringLiteral("waybill.png"));
        // A failed save gives a null picture, which the caller checks before feeding it to the
        // scanner.
        if (!photo.save(file))
            return QImage();
        return QImage(file);
    }

    // What a shown form shows, row by row: its place and its texts.
    static QStringList shownRows(ECOrderLogisticsController *form)
    {
        // Makes one line per row so that two forms can be compared as lists. Without the top space
        // the first row reads "deliveryWay 0.01+50 发货方式|需要物流": key, top, height, title and detail.
        QStringList shown;
        const QStringList keys = rows(form);
        for (int row = 0; row < keys.size(); ++row) {
            QString line = keys.at(row) + QLatin1Char(' ');
            // The place is part of the line, so a row with the right text at the wrong height or
            // offset still counts as a difference.
            const QRectF place = form->tableView()->rectForRowAtIndexPath({0, row});
            line += QStringLiteral("%1+%2 ").arg(place.top()).arg(place.height());
            // The first cast that succeeds decides the kind of row. The company row has its own
            // cell class and is tried only under its own key. The number row adds no text of its
            // own, only its place. Whatever is left is marked "no cell", which setUpBeforeShown
            // looks for.
            if (QN_Title_Detail_Arrows *cell = arrowsRow(form, keys.at(row)))
                line += cell->cellTitle() + QLatin1Char('|') + cell->cellDetail();
            else if (ECOrderLogisticsCompanyCell *cell = keys.at(row) == "courierCompany" ? companyRow(form) : nullptr)
                line += cell->cellTitleLabel()->text() + QLatin1Char('|') + cell->cellDetailLabel()->text();
            else if (!numberRow(form) || keys.at(row) != "courierNumber")
                line += QStringLiteral("no cell");
            shown << line;
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before the stage starts, so that the transitions and menus the tests wait for take
        // no real time.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        // The prefix is the one the company list's route begins with; the second business is
        // registered without one.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // The theme is fixed for the whole run, as newForm compares a text colour by its hex
        // value.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // There is no cleanup slot, and quotaCheckFails and pickerTitles leave their fixtures set,
        // so this reset is what stands between one test and the next.
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.order#all"));
        // Several tests wait for the same message, such as "请选择快递公司". One left over from the test
        // before would satisfy the wait at once, so both the shown and the remembered messages go.
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
    }

    // A form the host fills itself: two rows, nothing asked, 115 points.
    void newForm()
    {
        LogisticsFormTestHost *host = openHost([](ECOrderLogisticsController *form) {
            // 15 of top space and two rows of 50. It is checked inside the set-up to show that the
            // height is right before the view has loaded.
            QCOMPARE(form->viewModel()->viewHeitht, 115.0);
            // Must be set before the form loads, because loading is what asks for the defaults.
            // Without it the gateway would be asked and SF filled in.
            form->isFillData = true;
        });
        ECOrderLogisticsController *form = host->form;
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany"}));
        QCOMPARE(form->viewModel()->viewHeitht, 115.0);
        QVERIFY(form->showEdit());
        QVERIFY(form->shoTopSpace());
        QTRY_VERIFY(arrowsRow(form, "deliveryWay"));
        QN_REACHABLE(arrowsRow(form, "deliveryWay"));
        QCOMPARE(arrowsRow(form, "deliveryWay")->cellTitle(), QStringLiteral("发货方式"));
        QCOMPARE(arrowsRow(form, "deliveryWay")->cellDetail(), QStringLiteral("需要物流"));
        QVERIFY(arrowsRow(form, "deliveryWay")->cellArrowsImageview()->isVisible());
        QCOMPARE(companyRow(form)->cellTitleLabel()->text(), QStringLiteral("快递公司"));
        QCOMPARE(companyRow(form)->cellDetailLabel()->text(), QStringLiteral("请选择"));
        // QColor gives its name in lower case, hence the upper-casing before the comparison.
        QCOMPARE(companyRow(form)->cellDetailColor().name().toUpper(), QStringLiteral("#CACCD1"));
        QVERIFY(!companyRow(form)->quotaLabel()->isVisible());
        QVERIFY(!host->isLoadingShown());
        // Together with the hidden indicator this shows that nothing was asked: the rows are
        // already on screen by now, so a load would have begun.
        QCOMPARE(m_gateway->count(kLogFormDefaultApi), 0);
        // The check gives its result at once, while the message it shows is waited for.
        QCOMPARE(form->valiuelogisticsSign(), false);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择快递公司"));
    }

    // A form set up by its host before it is shown (its rows only measured then, filled when it
    // loads) shows what the same set-up shows on a form already shown: rows, height and texts.
    void setUpBeforeShown_data()
    {
        // The column types are those of the view model's setters. QFETCH wants exactly the
        // column's type, so the plain numbers in the rows below are cast.
        QTest::addColumn<quint64>("billType");
        QTest::addColumn<qint64>("signType");
        QTest::addColumn<bool>("topSpace");
        QTest::newRow("electronic waybill (the package edit tab)")
            << ECOrderLogisticsViewModel::BillTypeElectronic << qint64(0) << false;
        QTest::newRow("quota") << ECOrderLogisticsViewModel::BillTypeQuota << qint64(0) << true;
        QTest::newRow("typed number") << ECOrderLogisticsViewModel::BillTypeTyped << qint64(0) << true;
        // An electronic waybill would bring four rows, but sign type 1 wins over the bill type and
        // leaves only the delivery way.
        QTest::newRow("no logistics") << ECOrderLogisticsViewModel::BillTypeElectronic << qint64(1) << false;
        QTest::newRow("nothing chosen") << ECOrderLogisticsViewModel::BillTypeNone << qint64(0) << true;
    }
    void setUpBeforeShown()
    {
        QFETCH(quint64, billType);
        QFETCH(qint64, signType);
        QFETCH(bool, topSpace);
        // One set-up used on both forms, so that the moment it runs is the only difference. The
        // address is written into the model directly and goes first, so that it is there when the
        // setters after it change the rows.
        const auto setUp = [&](ECOrderLogisticsController *form) {
            form->viewModel()->shippAddressModel.address = kLogFormAddress501;
            form->setShoTopSpace(topSpace);
            form->viewModel()->setLogisticsbillType(billType);
            form->viewModel()->setLogisticsSignType(signType);
        };
        LogisticsFormTestHost *early = openHost([&](ECOrderLogisticsController *form) {
            form->isFillData = true;
            setUp(form);
        });
        QTRY_VERIFY(early->form->isViewLoaded() && early->form->isVisible());
        // Taken while the first host is still on top; the second host covers it a few lines below.
        const QStringList before = shownRows(early->form);
        const double beforeHeight = early->form->viewModel()->viewHeitht;

        // Filled by the host as well, so that no defaults come in between and change the second
        // form.
        LogisticsFormTestHost *late = openHost([](ECOrderLogisticsController *form) { form->isFillData = true; });
        QTRY_VERIFY(late->form->isViewLoaded() && late->form->isVisible());
        setUp(late->form);
        QCOMPARE(early->form->viewModel()->cellTypes, late->form->viewModel()->cellTypes);
        QCOMPARE(beforeHeight, late->form->viewModel()->viewHeitht);
        QCOMPARE(before, shownRows(late->form));
        // Two forms that both lacked their cells would compare as equal; this rules that out.
        QVERIFY(!before.join(QLatin1Char('\n')).contains(QStringLiteral("no cell")));
    }

    // Without the top space the form is its rows (and a hair) high, and says so.
    void withoutTopSpace()
    {
        LogisticsFormTestHost *host = openHost([](ECOrderLogisticsController *form) {
            form->isFillData = true;
            form->setShoTopSpace(false);
        });
        ECOrderLogisticsController *form = host->form;
        QVERIFY(!form->shoTopSpace());
        // Two rows of 50 and the 0.01 that stands in place of the 15 of top space.
        QCOMPARE(form->viewModel()->viewHeitht, 100.01);
        // Exactly one report: the change is told when it is made, and loading the view does not
        // tell it again.
        QCOMPARE(host->heights.size(), 1);
        QCOMPARE(host->heights.first(), 100.01);
        QCOMPARE(form->tableView()->rectForRowAtIndexPath({0, 0}).top(), 0.01);
    }

    // The defaults and then the company's service and quota, under the host's loading indicator.
    void defaultsUnderHostLoading()
    {
        // Both answers are held before the host opens, as the form asks for its defaults while
        // loading. Letting them go one at a time shows the states in between.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kLogFormDefaultApi, hold);
        m_gateway->setBehaviour(kLogFormQuantityApi, hold);
        LogisticsFormTestHost *host = openHost();
        ECOrderLogisticsController *form = host->form;
        QTRY_COMPARE(m_gateway->heldCount(kLogFormDefaultApi), 1);
        QTRY_VERIFY(host->isLoadingShown());
        // Only the defaults are let go. Their company leads to two further requests, service and
        // quota, of which the quota stays held.
        m_gateway->release(kLogFormDefaultApi);
        // The service has come back; the quota is still out: the indicator stays.
        QTRY_COMPARE(m_gateway->heldCount(kLogFormQuantityApi), 1);
        QTRY_COMPARE(m_gateway->count(kLogFormServiceApi), 1);
        QTRY_VERIFY(form->viewModel()->serviceModel().has_value());
        QVERIFY(host->isLoadingShown());
        // This also lets the held quota answer go; no release is called for it.
        m_gateway->clearBehaviours();
        QTRY_VERIFY(!host->isLoadingShown());
        QCOMPARE(m_gateway->lastParam(kLogFormServiceApi).value("companyCode").toString(), QStringLiteral("SF"));
        QCOMPARE(m_gateway->lastParam(kLogFormQuantityApi).value("channelCode").toString(), QStringLiteral("SF_EWB"));
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany", "serviceType", "shippingAddress"}));
        // On the form, bill type 1 brings the service and address rows and the quota line, 2 the
        // same rows without the quota, and 3 or 0 the row for a typed number. companyPicker goes
        // through the others.
        QCOMPARE(form->viewModel()->logisticsbillType(), quint64(1));
        QTRY_COMPARE(companyRow(form)->quotaLabel()->text(), QStringLiteral("单号剩余量：50"));
        QVERIFY(companyRow(form)->quotaLabel()->isVisible());
        QCOMPARE(companyRow(form)->cellDetailLabel()->text(), QStringLiteral("顺丰速运-电子面单"));
        QCOMPARE(arrowsRow(form, "shippingAddress")->cellDetail(), kLogFormAddress501);
        QCOMPARE(arrowsRow(form, "serviceType")->cellDetail(), QStringLiteral("请选择"));
        // Every row but the last has its bottom line.
        QVERIFY(arrowsRow(form, "deliveryWay")->showBottomLine());
        QVERIFY(companyRow(form)->showBottomLine());
        QVERIFY(arrowsRow(form, "serviceType")->showBottomLine());
        QVERIFY(!arrowsRow(form, "shippingAddress")->showBottomLine());
        // Two types to choose from: the row offers its menu.
        QVERIFY(arrowsRow(form, "serviceType")->cellArrowsImageview()->isVisible());
        // 15 + 50 + (50 + the quota line) + 50 + 50; the host was told and follows.
        QCOMPARE(form->viewModel()->viewHeitht, 237.0);
        QCOMPARE(host->heights.last(), 237.0);
        QCOMPARE(form->height(), 237);
        // The check names the first thing missing. Company and address came with the defaults, so
        // the service type is what it asks for.
        QCOMPARE(form->valiuelogisticsSign(), false);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择服务类型"));
    }

    void deliveryWayMenu_data()
    {
        QTest::addColumn<bool>("distribution");
        QTest::newRow("ordinary order") << false;
        QTest::newRow("distribution order") << true;
    }
    // Opens the menu from the first row and follows what each choice does to the rows and to the
    // height told to the host. A distribution order is not offered "无需物流", so that case ends with
    // its cancel entry.
    void deliveryWayMenu()
    {
        QFETCH(bool, distribution);
        LogisticsFormTestHost *host = openHost([distribution](ECOrderLogisticsController *form) {
            form->isFillData = true;
            form->setIsDistribution(distribution);
        });
        ECOrderLogisticsController *form = host->form;
        QTRY_VERIFY(arrowsRow(form, "deliveryWay"));
        // Counted after the form is shown, so that only what the menu causes is compared.
        const int heightsBefore = int(host->heights.size());
        QN_TAP_ROW(form->tableView(), {0, 0});
        QTRY_VERIFY(form->filterViewController() && form->filterViewController()->isVisible());
        QNFilterViewController *menu = form->filterViewController();
        // The menu is let come to rest before its rows are tapped.
        QN_SETTLE(menu->tableView());
        if (distribution) {
            QCOMPARE(menuEntries(menu), (QStringList{"需要物流", "取消"}));
            // With one way less in the menu, row 1 is the cancel entry here; for an ordinary order
            // the same row is "无需物流".
            QN_TAP_ROW(menu->tableView(), {0, 1});
            // After cancelling, the menu may be gone or only hidden; either will do.
            QTRY_VERIFY(!form->filterViewController() || !form->filterViewController()->isVisible());
            QCOMPARE(form->viewModel()->logisticsSignType(), qint64(0));
            QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany"}));
            QCOMPARE(host->heights.size(), heightsBefore);
            return;
        }
        QCOMPARE(menuEntries(menu), (QStringList{"需要物流", "无需物流", "取消"}));
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_COMPARE(rows(form), QStringList{"deliveryWay"});
        QCOMPARE(arrowsRow(form, "deliveryWay")->cellDetail(), QStringLiteral("无需物流"));
        // 15 of top space and the one row left: 65.
        QCOMPARE(host->heights.last(), 65.0);
        QTRY_COMPARE(form->height(), 65);
        // Without logistics nothing else is asked.
        QVERIFY(form->valiuelogisticsSign());
        QTRY_VERIFY(!form->filterViewController()->isVisible());
        QN_TAP_ROW(form->tableView(), {0, 0});
        QTRY_VERIFY(form->filterViewController()->isVisible());
        QN_SETTLE(form->filterViewController()->tableView());
        QN_TAP_ROW(form->filterViewController()->tableView(), {0, 0});
        QTRY_COMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany"}));
        // Choosing logistics again restores the company row and with it 15 + 50 + 50.
        QCOMPARE(host->heights.last(), 115.0);
    }

    // The list of 23 companies, read once; the current company checked; each bill type's rows.
    void companyPicker()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        ECExpressTypeController *picker = openCompanyPicker(form);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("选择物流公司"));
        // The list comes in pages: ten of the 23 companies are there at first. The rows this test
        // taps are all among them.
        QCOMPARE(picker->tableView()->numberOfRowsInSection(0), 10);
        QTRY_VERIFY(pickerRow(picker, kLogFormSfQuota));
        QCOMPARE(pickerRow(picker, kLogFormSfTyped)->cellTitleLabel()->text(), QStringLiteral("顺丰速运-手填单号"));
        QCOMPARE(pickerRow(picker, kLogFormSfQuota)->cellTitleLabel()->text(), QStringLiteral("顺丰速运-电子面单"));
        // One code, two bill types: only the chosen entry is checked.
        QVERIFY(pickerRow(picker, kLogFormSfQuota)->isCheck());
        QVERIFY(!pickerRow(picker, kLogFormSfTyped)->isCheck());
        QCOMPARE(m_gateway->lastParam(kLogFormCompanyRoute).value("expressChannel").toInt(), 2);
        // Counted after the picker has opened, as loading the defaults has already asked for the
        // quota of SF once.
        const int quotaAsks = m_gateway->count(kLogFormQuantityApi);

        // Electronic waybill without a quota: chosen without asking for one.
        QN_TAP_ROW(picker->tableView(), {0, kLogFormYto});
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QTRY_VERIFY(!host->isLoadingShown());
        QCOMPARE(m_gateway->count(kLogFormQuantityApi), quotaAsks);
        QCOMPARE(form->viewModel()->expressesModel()->companyCode, QStringLiteral("YTO"));
        QCOMPARE(form->viewModel()->logisticsbillType(), quint64(2));
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany", "serviceType", "shippingAddress"}));
        QTRY_VERIFY(companyRow(form));
        QVERIFY(!companyRow(form)->quotaLabel()->isVisible());
        // YTO offers no service type: nothing to pick, no arrow.
        QVERIFY(!arrowsRow(form, "serviceType")->cellArrowsImageview()->isVisible());
        // 15 and four rows of 50. The same rows came to 237 for SF, so the quota line takes 22.
        QCOMPARE(host->heights.last(), 215.0);

        // Again: the list is not read a second time and the new company is checked.
        picker = openCompanyPicker(form);
        QVERIFY(picker);
        QCOMPARE(m_gateway->count(kLogFormCompanyRoute), 1);
        QTRY_VERIFY(pickerRow(picker, kLogFormYto));
        // The check mark follows the form's present company and not the one the picker was first
        // opened with.
        QVERIFY(pickerRow(picker, kLogFormYto)->isCheck());
        QVERIFY(!pickerRow(picker, kLogFormSfQuota)->isCheck());
        // The same company again changes nothing and asks nothing.
        const int serviceAsks = m_gateway->count(kLogFormServiceApi);
        QN_TAP_ROW(picker->tableView(), {0, kLogFormYto});
        // Tapping the company already chosen still closes the picker, although nothing changes.
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QCOMPARE(m_gateway->count(kLogFormServiceApi), serviceAsks);

        // An unknown bill type gets the row for its number; a typed-number company too.
        QVERIFY(chooseCompany(host, kLogFormUnknownType));
        QCOMPARE(form->viewModel()->logisticsbillType(), quint64(0));
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany", "courierNumber"}));
        QVERIFY(chooseCompany(host, kLogFormSfTyped));
        QCOMPARE(form->viewModel()->logisticsbillType(), quint64(3));
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany", "courierNumber"}));
        // Counted from before the last three choices: neither the unknown type nor the typed
        // number asks for service types, as neither has a service row.
        QCOMPARE(m_gateway->count(kLogFormServiceApi), serviceAsks);
        QCOMPARE(form->valiuelogisticsSign(), false);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请输入快递单号"));
    }

    // A company whose quota is used up stays unchosen; one with numbers left is chosen.
    void quotaUsedUpIsRefused()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        // Moves off SF first. The refusal can then be seen to keep a company other than the
        // default, and the tap on SF at the end is a real change, since the company already chosen
        // would be asked nothing.
        QVERIFY(chooseCompany(host, kLogFormYto));
        ECExpressTypeController *picker = openCompanyPicker(form);
        QVERIFY(picker);
        const int quotaAsks = m_gateway->count(kLogFormQuantityApi);
        QN_TAP_ROW(picker->tableView(), {0, kLogFormZtoNoQuota});
        // The quota is asked at the tap, before the company is taken over, so a refusal has
        // nothing to undo on the form.
        QTRY_COMPARE(m_gateway->count(kLogFormQuantityApi), quotaAsks + 1);
        QCOMPARE(m_gateway->lastParam(kLogFormQuantityApi).value("channelCode").toString(), QStringLiteral("ZTO_EWB"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("单号剩余量0"));
        QTRY_VERIFY(!picker->isLoadingShown());
        // The picker stays open so that the merchant can pick another company.
        QCOMPARE(settledTop<ECExpressTypeController>(), picker);
        QCOMPARE(form->viewModel()->expressesModel()->companyCode, QStringLiteral("YTO"));
        QVERIFY(pickerRow(picker, kLogFormYto)->isCheck());
        QVERIFY(!pickerRow(picker, kLogFormZtoNoQuota)->isCheck());
        // SF has 50 left.
        QN_TAP_ROW(picker->tableView(), {0, kLogFormSfQuota});
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QTRY_VERIFY(!host->isLoadingShown());
        // Both SF entries have the same company code, so the id that tells the entries apart is
        // compared.
        QCOMPARE(form->viewModel()->expressesModel()->expressesID(), QStringLiteral("SF_2"));
        QCOMPARE(form->viewModel()->quantityModel->quantity, qint64(50));
    }

    // A failing quota check keeps the picker open with the server's message.
    void quotaCheckFails()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECExpressTypeController *picker = openCompanyPicker(host->form);
        QVERIFY(picker);
        // Set only after the host has loaded: the defaults ask for the quota of SF through the
        // same call and would have got this error instead.
        m_gateway->setFixture(kLogFormQuantityApi, QJsonObject{{"errcode", "60002"}, {"errmsg", "面单账户异常"}});
        QN_TAP_ROW(picker->tableView(), {0, kLogFormZtoNoQuota});
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("面单账户异常"));
        QTRY_VERIFY(!picker->isLoadingShown());
        QCOMPARE(settledTop<ECExpressTypeController>(), picker);
        // The form still holds the entry the defaults gave it, as a failed check is treated like a
        // refusal.
        QCOMPARE(host->form->viewModel()->expressesModel()->expressesID(), QStringLiteral("SF_2"));
    }

    void serviceTypeMenu()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        // The menu's controller is made by the tap, so it is waited for before it is read.
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("serviceType")});
        QTRY_VERIFY(form->serviceTypeFilterController() && form->serviceTypeFilterController()->isVisible());
        QNFilterViewController *menu = form->serviceTypeFilterController();
        QCOMPARE(menuEntries(menu), (QStringList{"顺丰标快", "顺丰特快", "取消"}));
        QN_SETTLE(menu->tableView());
        QN_TAP_ROW(menu->tableView(), {0, 1});
        QTRY_COMPARE(arrowsRow(form, "serviceType")->cellDetail(), QStringLiteral("顺丰特快"));
        // The second entry was tapped. The model must hold the chosen type itself, not only the
        // text shown in the row.
        QCOMPARE(form->viewModel()->serviceModel()->selServiceType.expressServiceType, QStringLiteral("2"));
        QCOMPARE(form->viewModel()->serviceModel()->expressCashBizId, QStringLiteral("SF-BIZ-1001"));
        // Complete: company, type, address and quota.
        QVERIFY(form->valiuelogisticsSign());
    }

    // A company with one service type: taken at once, no menu.
    void singleServiceType()
    {
        // Filled by the host, so that the gateway's default SF does not replace the company set
        // below.
        LogisticsFormTestHost *host = openHost([](ECOrderLogisticsController *form) {
            form->isFillData = true;
        });
        ECOrderLogisticsController *form = host->form;
        ECExpressesModel zto;
        zto.companyName = QStringLiteral("中通快递");
        zto.companyCode = QStringLiteral("ZTO");
        zto.channelCode = QStringLiteral("ZTO_EWB");
        // This number and the form's logisticsbillType do not count alike. A company with 2 here
        // has its quota checked, as with bill type 1 on the form, while the form's own 2 is the
        // electronic waybill without a quota.
        zto.billTypeId = 2;
        zto.accountId = 1002;
        form->viewModel()->setExpressesModel(zto);
        // Asks for what picking the company would have asked for, as the picker is not used here.
        form->beginQuantityCountAndServiceType();
        QTRY_VERIFY(form->viewModel()->serviceModel().has_value());
        QTRY_VERIFY(!host->isLoadingShown());
        // The single type is filled in without a tap. The row then has nothing to offer, so it has
        // no arrow, and a tap makes no menu.
        QTRY_COMPARE(arrowsRow(form, "serviceType")->cellDetail(), QStringLiteral("标准快递"));
        QVERIFY(!arrowsRow(form, "serviceType")->cellArrowsImageview()->isVisible());
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("serviceType")});
        QVERIFY(!form->serviceTypeFilterController());
        // Its quota is 0: the check stops there.
        QCOMPARE(form->viewModel()->validationMessage(), QStringLiteral("请选择发货地址"));
        // The check stops at the first thing wrong, and the address comes before the quota. Only
        // with an address filled in does the used-up quota come to light.
        form->viewModel()->shippAddressModel.address = kLogFormAddress501;
        QCOMPARE(form->valiuelogisticsSign(), false);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("单号剩余量0"));
    }

    // A host that fills an electronic waybill itself: the service row asks for the company first.
    void serviceTypeWithoutCompany()
    {
        LogisticsFormTestHost *host = openHost([](ECOrderLogisticsController *form) {
            form->isFillData = true;
            // The bill type alone decides the rows, so the service row is there although no
            // company has been chosen.
            form->viewModel()->setLogisticsbillType(2);
        });
        ECOrderLogisticsController *form = host->form;
        QCOMPARE(rows(form), (QStringList{"deliveryWay", "courierCompany", "serviceType", "shippingAddress"}));
        QTRY_VERIFY(arrowsRow(form, "serviceType"));
        QCOMPARE(arrowsRow(form, "shippingAddress")->cellDetail(), QString());
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("serviceType")});
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择快递公司"));
        QVERIFY(!form->serviceTypeFilterController());
        // Service types belong to a company; without one the tap ends in the message and no
        // request goes out.
        QCOMPARE(m_gateway->count(kLogFormServiceApi), 0);
        QVERIFY(!host->isLoadingShown());
    }

    void addressPicker()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("shippingAddress")});
        ECShippAddressController *picker = nullptr;
        QTRY_VERIFY((picker = settledTop<ECShippAddressController>()));
        QCOMPARE(picker->windowTitle(), QStringLiteral("选择发货地址"));
        QTRY_COMPARE(picker->tableView()->numberOfRowsInSection(0), 3);
        // Takes `picker` by reference, so that after the picker is opened a second time it reads
        // the rows of the new page and not of the one that is gone.
        auto row = [&](int index) {
            return qobject_cast<ECShippAddressCheckCell *>(picker->tableView()->cellForRowAtIndexPath({0, index}));
        };
        QTRY_VERIFY(row(2));
        QCOMPARE(row(0)->cellTitleLabel()->text(), kLogFormAddress501);
        QVERIFY(row(0)->isCheck());
        QVERIFY(!row(1)->isCheck());
        // Another address reports one height, even though the number of rows stays the same;
        // choosing it again must add none.
        const int heightsBefore = int(host->heights.size());
        QN_TAP_ROW(picker->tableView(), {0, 1});
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QCOMPARE(form->viewModel()->shippAddressModel.ID, QStringLiteral("502"));
        QTRY_COMPARE(arrowsRow(form, "shippingAddress")->cellDetail(), kLogFormAddress502);
        QCOMPARE(host->heights.size(), heightsBefore + 1);
        // Again: the list is kept, the new address checked; the same one changes nothing.
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("shippingAddress")});
        QTRY_VERIFY((picker = settledTop<ECShippAddressController>()));
        QTRY_VERIFY(row(1));
        QVERIFY(row(1)->isCheck());
        // Still one request after two openings: the form keeps the list it has read.
        QCOMPARE(m_gateway->count(kLogFormAddressApi), 1);
        QN_TAP_ROW(picker->tableView(), {0, 1});
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QCOMPARE(host->heights.size(), heightsBefore + 1);
    }

    // Typed past the limit: 32 units kept, "超出最大字数"; the host's check takes the number in
    // before the field has lost focus.
    void typedNumber()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        QVERIFY(chooseCompany(host, kLogFormSfTyped));
        QTRY_VERIFY(numberRow(form));
        ECEditGateTextField *field = numberRow(form)->textField();
        // 40 characters are typed; the limit keeps the first 32, "SF" and 30 digits.
        QN_TYPE(field, QStringLiteral("SF12345678901234567890123456789012345678"));
        QCOMPARE(field->text(), QStringLiteral("SF123456789012345678901234567890"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出最大字数"));
        QVERIFY(field->hasFocus());
        // While the field has the focus, the model has not been told of the number. The host's
        // check must fetch it, or a merchant who types and goes straight on to ship would be told
        // the number is missing.
        QCOMPARE(form->viewModel()->sacnNo, QString());
        QVERIFY(form->valiuelogisticsSign());
        QCOMPARE(form->viewModel()->sacnNo, QStringLiteral("SF123456789012345678901234567890"));

        // Pasted over a selection: what fits goes where the selection was.
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
        QN_TYPE(field, QStringLiteral("SF12"));
        // Selects the "12" of "SF12". What stays is two characters, so 30 of the 40 pasted nines
        // fit within 32.
        field->setSelection(2, 2);
        QApplication::clipboard()->setText(QString(40, QLatin1Char('9')));
        QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("SF") + QString(30, QLatin1Char('9')));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出最大字数"));
        // Leaving the field reports it too.
        QN_TAP(companyRow(form)->cellTitleLabel());
        QTRY_COMPARE(form->viewModel()->sacnNo, QStringLiteral("SF") + QString(30, QLatin1Char('9')));
    }

    // The second row is longer than the 32 characters the field lets a merchant type, which shows
    // that the limit is not applied to a scan.
    void scannedNumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kept");
        QTest::newRow("waybill number") << QStringLiteral("SF1234567890123") << QStringLiteral("SF1234567890123");
        QTest::newRow("40 digits stay whole")
            << QStringLiteral("1234567890123456789012345678901234567890")
            << QStringLiteral("1234567890123456789012345678901234567890");
    }
    void scannedNumber()
    {
        QFETCH(QString, code);
        QFETCH(QString, kept);
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        QVERIFY(chooseCompany(host, kLogFormSfTyped));
        QTRY_VERIFY(numberRow(form));
        QVERIFY(numberRow(form)->scanButton()->isVisible());
        QN_TAP(numberRow(form)->scanButton());
        ECScanTrackingSnoController *scan = nullptr;
        QTRY_VERIFY((scan = settledTop<ECScanTrackingSnoController>()));
        QCOMPARE(scan->windowTitle(), QStringLiteral("快递单号"));
        QCOMPARE(scan->scanHint(), QStringLiteral("将快递单条形码放入框内，即可自动扫描"));
        // Stands in for the camera: the page gets its pictures from here.
        auto *source = new QNImageFrameSource;
        scan->setFrameSource(source);
        // The picture is fed only once the page is scanning, so that the frame has a running
        // scanner to read it.
        QTRY_VERIFY(scan->isScanning());
        const QImage picture = waybillPicture(code);
        QVERIFY(!picture.isNull());
        source->feed(picture);
        // The page closes by itself when it has read a code, and hands the number to the form.
        QTRY_COMPARE(settledTop<LogisticsFormTestHost>(), host);
        QCOMPARE(form->viewModel()->sacnNo, kept);
        QTRY_COMPARE(numberRow(form)->textField()->text(), kept);
        // The text is put in by the form and not typed, so no message about the limit may appear,
        // not even for 40 digits.
        QVERIFY(!QNSVP::recentMessages().contains(QStringLiteral("超出最大字数")));
        // Going into the field and ending the editing reports what it holds: the whole number.
        QN_TAP(numberRow(form)->textField());
        QN_KEY(numberRow(form)->textField(), Qt::Key_Return);
        // Ending the editing hands the field's text to the model again. Were the limit applied
        // then, the 40 digits would be cut to 32 here.
        QCOMPARE(form->viewModel()->sacnNo, kept);
        QVERIFY(form->valiuelogisticsSign());
    }

    // Read-only: no arrows, no scan button, the field closed, taps do nothing.
    void readOnly()
    {
        LogisticsFormTestHost *host = openLoadedHost();
        ECOrderLogisticsController *form = host->form;
        QVERIFY(chooseCompany(host, kLogFormSfTyped));
        // Set on a form that is already shown, so the rows on screen have to change and not only
        // those made later.
        form->setShowEdit(false);
        QTRY_VERIFY(numberRow(form));
        QVERIFY(!numberRow(form)->scanButton()->isVisible());
        QVERIFY(!numberRow(form)->textField()->isEnabled());
        QVERIFY(!arrowsRow(form, "deliveryWay")->cellArrowsImageview()->isVisible());
        QVERIFY(!companyRow(form)->arrowsImageView()->isVisible());
        // The company row first, then the delivery way: the first would open a page and the second
        // a menu. Neither may be there afterwards.
        QN_TAP_ROW(form->tableView(), {0, 1});
        QN_TAP_ROW(form->tableView(), {0, 0});
        QVERIFY(!form->filterViewController());
        QCOMPARE(settledTop<LogisticsFormTestHost>(), host);
    }

    // Entries the picker titles in its own way: a missing bill type name leaves the hyphen, a
    // missing or "null" company name an empty row; an address of "null" is an empty row, and an
    // address without an id checks nothing.
    void pickerTitles()
    {
        const QJsonArray companies{QJsonObject{{"companyName", "极兔速递"}, {"companyCode", "JT"}, {"billTypeId", 1}},
                                   QJsonObject{{"companyCode", "NN"}, {"billTypeId", 1}, {"billTypeValue", "手填单号"}},
                                   QJsonObject{{"companyName", "null"}, {"companyCode", "NL"}, {"billTypeId", 3}},
                                   QJsonObject{{"companyName", "德邦快递"}, {"companyCode", "DBL"}, {"billTypeId", 1},
                                               {"billTypeValue", "手填单号"}}};
        // The total equals the number of entries, so there is no further page; the footer checked
        // below must then be missing or hidden.
        m_gateway->setFixture(kLogFormCompanyRoute,
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pageList", companies}, {"totalCount", 4}}}});
        // One entry has an id but the text "null", the other a text but an empty id, so that title
        // and check mark are tested apart.
        const QJsonArray addresses{QJsonObject{{"id", "601"}, {"address", "null"}},
                                   QJsonObject{{"id", ""}, {"address", "无编号的地址"}}};
        m_gateway->setFixture(kLogFormAddressApi,
                              QJsonObject{{"errcode", "0"},
                                          {"data", QJsonObject{{"merchantDeliveryAddressList", addresses}, {"totalCount", 2}}}});
        LogisticsFormTestHost *host = openHost([](ECOrderLogisticsController *form) {
            form->isFillData = true;
            // The address row is needed for the second half, and this bill type brings it without
            // a company being chosen.
            form->viewModel()->setLogisticsbillType(2);
        });
        ECOrderLogisticsController *form = host->form;
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("courierCompany")});
        ECExpressTypeController *picker = nullptr;
        QTRY_VERIFY((picker = settledTop<ECExpressTypeController>()));
        // The last of the four entries; once its cell is there, the rows above it can be read.
        QTRY_VERIFY(pickerRow(picker, 3));
        QCOMPARE(pickerRow(picker, 0)->cellTitleLabel()->text(), QStringLiteral("极兔速递-"));
        QCOMPARE(pickerRow(picker, 1)->cellTitleLabel()->text(), QString());
        QCOMPARE(pickerRow(picker, 2)->cellTitleLabel()->text(), QString());
        QCOMPARE(pickerRow(picker, 3)->cellTitleLabel()->text(), QStringLiteral("德邦快递-手填单号"));
        // The form has no company yet, so no entry may look chosen, not even those with parts of
        // their data missing.
        for (int row = 0; row < 4; ++row)
            QVERIFY(!pickerRow(picker, row)->isCheck());
        QVERIFY(picker->tableView()->refreshFooter() == nullptr || picker->tableView()->refreshFooter()->isRefreshHidden());
        // Removes the first host and its picker, so that the address half starts with a form of
        // its own.
        QVERIFY(m_stage.popToRoot());

        host = openHost([](ECOrderLogisticsController *form) {
            form->isFillData = true;
            form->viewModel()->setLogisticsbillType(2);
        });
        form = host->form;
        QN_TAP_ROW(form->tableView(), {0, form->rowOfCellType("shippingAddress")});
        ECShippAddressController *addressPicker = nullptr;
        QTRY_VERIFY((addressPicker = settledTop<ECShippAddressController>()));
        auto row = [&](int index) {
            return qobject_cast<ECShippAddressCheckCell *>(addressPicker->tableView()->cellForRowAtIndexPath({0, index}));
        };
        QTRY_VERIFY(row(1));
        QCOMPARE(row(0)->cellTitleLabel()->text(), QString());
        QCOMPARE(row(1)->cellTitleLabel()->text(), QStringLiteral("无编号的地址"));
        QVERIFY(!row(0)->isCheck());
        // No address has been chosen on this form, and this entry's id is empty: nothing on either
        // side must not count as the same address.
        QVERIFY(!row(1)->isCheck());
    }

    // The host goes before the defaults answer: nothing happens.
    void formGoneBeforeReply()
    {
        SandboxGateway::Behaviour hold;
        // Keeps the answer back until the form is gone; otherwise it could arrive first and the
        // test would show nothing.
        hold.hold = true;
        m_gateway->setBehaviour(kLogFormDefaultApi, hold);
        // Held weakly, so that the test can see when the page has really been deleted.
        QPointer<LogisticsFormTestHost> host = openHost();
        QTRY_COMPARE(m_gateway->heldCount(kLogFormDefaultApi), 1);
        QVERIFY(m_stage.popToRoot());
        // Waits for the deletion itself. Releasing the answer while the host still lived would
        // test another case.
        QTRY_VERIFY(host.isNull());
        m_gateway->release(kLogFormDefaultApi);
        // The answer has to be fully dealt with before the count is read; a service request that
        // merely had not gone out yet would give 0 as well.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->count(kLogFormServiceApi), 0);
    }
};

// The moc output is included after this because the classes with Q_OBJECT are declared in this
// .cpp and not in a header.
QN_TEST_MAIN(tst_ECOrderLogisticsForm)
#include "tst_ECOrderLogisticsForm.moc"
