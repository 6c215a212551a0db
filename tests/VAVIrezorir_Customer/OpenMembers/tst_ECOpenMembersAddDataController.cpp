// The add-data form against the sandbox's membership opening, as payment collection opens it
// (the customer target's "OpenMembersAddData" after a free card's phone and code were checked):
// the card that asks for the member's data shows its form; every field kind is filled through
// its own picker and submitted, and the result page follows; "暂不补充"; a required field left
// empty; a date before the field's earliest day; a bind the sandbox refuses, back to the
// open-membership page; a card that asks for no data goes straight to the result page; a bind
// whose answer is lost judged by the phone's check read again, bound once.

#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECEditGateTextField.h"
#include "ECOpenMembersAddCustomFieldCell.h"
#include "ECOpenMembersAddDataController.h"
#include "ECOpenMembersSectionFooterView.h"
#include "ECOpenMemeberGroupHeaderCell.h"
#include "ECSelectTimerView.h"
#include "ECService.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "MCNetworkDomainManager.h"
#include "PZAnimationClock.h"
#include "PZMediaCenterConfig.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSelectAreaController.h"
#include "QNSelectAreaListController.h"
#include "QNSelectReceiveAddressController.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxOpenMembers.h"
#include "VAVIrezorir_CustomerModule.h"
#include "WBImagePickerController.h"

#include "ECCustomerAddInfoViewController.h"
#include "ECOpenMembersController.h"
#include "ECOpenMembersViewModel.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

namespace {
constexpr qint64 kOmFormTemplate = 93003;  // free, asks for the member's data
constexpr qint64 kOmPlainTemplate = 93001; // free, asks for none
const QString kOmFormPhone = QStringLiteral("13900001006");
constexpr qint64 kOmFormCustomer = 1006;

QStringList omFormAreaNames(QNSelectAreaListController *page)
{
    QStringList names;
    for (qsizetype i = 0; i < page->viewModel()->dataList().size(); ++i)
        names << page->viewModel()->areaAt(i)->name;
    return names;
}
} // namespace

class tst_ECOpenMembersAddDataController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<ECOpenMembersController> m_opener;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() { return m_stage.navigation(); }
    bool settled() { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // One gateway request as the app sends it; its answer's errcode.
    QString ask(const char *api, const QVariantMap &params)
    {
        QString code;
        bool done = false;
        ECService::postWithLumexorUrl(
            QString::fromLatin1(api), QString(), params, false,
            [&](const PZNetworkResponseModel &) { code = QStringLiteral("0"); done = true; },
            [&](const PZNetworkResponseModel &response, const PZNetworkError &) {
                code = response.errcode.isEmpty() ? QStringLiteral("-1") : response.errcode;
                done = true;
            });
        [[maybe_unused]] const bool came = QNTestRunner::waitFor([&] { return done; });
        return code;
    }

    // The phone and code checked as the open-membership page checks them; the code.
    QString verifiedCode(const QString &phone, qint64 wid, qint64 templateId)
    {
        if (ask(SandboxOpenMembers::SendCodeApi, {{"phone", phone}}) != QLatin1String("0"))
            return {};
        const QString code = gateway().service<SandboxOpenMembers>().smsCode(phone);
        if (ask(SandboxOpenMembers::VerifyCodeApi, {{"phone", phone}, {"checkCode", code},
                                                    {"membershipCardTemplateId", templateId}, {"customerWid", wid}})
            != QLatin1String("0"))
            return {};
        return code;
    }

    // Payment collection's hand-over after a free card: the bind parameters, source type 2 and
    // a successful payment, through the customer target. The form once its first answers came.
    ECOpenMembersAddDataController *openForm(qint64 templateId, const QString &checkCode,
                                             qint64 payStatus = ECSettlementPayResultModel::Succeeded)
    {
        m_opener = m_stage.push(new ECOpenMembersController);
        if (!QNTestRunner::waitFor([this] { return settled(); }))
            return nullptr;
        const QVariantMap bind{{"regionCode", "86"},
                               {"phone", kOmFormPhone},
                               {"checkCode", checkCode},
                               {"membershipCardTemplateId", templateId},
                               {"customerWid", kOmFormCustomer},
                               {"guiderInfo", QVariantMap{{"guideWid", 10006}, {"guideName", "王导购"}}},
                               {"offlineCardWay", QVariantMap{{"type", 1}}},
                               {"isPaySuccess", false},
                               {"isQuickBindCard", true}};
        ECSettlementPayResultModel pay;
        pay.payResultStatus = payStatus;
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersAddData"),
            {{"superController", QVariant::fromValue<QObject *>(m_opener.data())},
             {"viewModel.quickBindCardParams", bind},
             {"viewModel.sourceType", 2},
             {"viewModel.payInfo", QVariant::fromValue(pay)}},
            false);
        // The target pushes the form at once.
        QPointer<ECOpenMembersAddDataController> form =
            qobject_cast<ECOpenMembersAddDataController *>(nav()->topViewController());
        if (!form || !QNTestRunner::waitFor([&] { return !form || settled(); }))
            return nullptr;
        return form;
    }

    bool formReady(ECOpenMembersAddDataController *form)
    {
        return QNTestRunner::waitFor([form] {
            return form->isFormShown() && !form->isLoadingShown() && QNTestTransfers::running() == 0;
        });
    }

    ECOpenMembersAddCustomFieldCell *fieldCell(ECOpenMembersAddDataController *form, QNIndexPath indexPath)
    {
        if (!QNTestTable::tapRow(form->tableView(), indexPath))
            return nullptr;
        return qobject_cast<ECOpenMembersAddCustomFieldCell *>(form->tableView()->cellForRowAtIndexPath(indexPath));
    }

    [[nodiscard]] bool typeInto(ECOpenMembersAddDataController *form, QNIndexPath indexPath, const QString &text)
    {
        ECOpenMembersAddCustomFieldCell *cell = fieldCell(form, indexPath);
        return cell && QNTestInput::type(cell->inputView(), text) && QNTestInput::key(cell->inputView(), Qt::Key_Return);
    }

    // Taps wheel rows (at most two away from the current one) until `section` shows `title`.
    [[nodiscard]] bool wheelTo(ECSelectTimerView *wheel, int section, const QStringList &titles, const QString &title)
    {
        ECSelectTimerPickerView *picker = wheel->picekerView();
        const int wanted = int(titles.indexOf(title));
        if (wanted < 0)
            return false;
        for (int step = 0; step < 200 && picker->rowInSlot(section) != wanted; ++step) {
            const int now = picker->rowInSlot(section);
            const int next = qBound(now - 2, wanted, now + 2);
            QWidget *row = picker->itemViewsArray().at(section).at(next);
            if (!QNTestInput::tap(picker->columnView(section), row->mapTo(picker->columnView(section), row->rect().center())))
                return false;
        }
        return picker->rowInSlot(section) == wanted;
    }

    // Opens the date field at `indexPath`, turns the wheel to the date and confirms.
    [[nodiscard]] bool chooseDate(ECOpenMembersAddDataController *form, QNIndexPath indexPath, const QDate &date)
    {
        if (!QNTestTable::tapRow(form->tableView(), indexPath))
            return false;
        ECSelectTimerView *wheel = nullptr;
        if (!QNTestRunner::waitFor([&] { return (wheel = m_stage.window()->findChild<ECSelectTimerView *>()) && wheel->isVisible(); }))
            return false;
        if (!QNTestInput::settle(wheel->confirmButton()))
            return false;
        QStringList months;
        for (int m = 1; m <= 12; ++m)
            months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        QStringList days;
        for (int d = 1; d <= 31; ++d)
            days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        return wheelTo(wheel, 0, wheel->years(), QString::number(date.year()))
               && wheelTo(wheel, 1, months, months.at(date.month() - 1))
               && wheelTo(wheel, 2, days, days.at(date.day() - 1)) && QNTestInput::tap(wheel->confirmButton());
    }

    [[nodiscard]] bool chooseRegion(ECOpenMembersAddDataController *form, QNIndexPath indexPath, const QStringList &names)
    {
        if (!QNTestTable::tapRow(form->tableView(), indexPath))
            return false;
        QNSelectReceiveAddressController *sheet = form->selectAddress();
        if (!QNTestRunner::waitFor([sheet] { return sheet->btnsView() && sheet->isVisible(); })) {
            return false;
        }
        if (!QNTestInput::settle(sheet->btnsView()->getButtonWithIndex(0)))
            return false;
        for (const QString &name : names) {
            QNSelectAreaController *picker = sheet->selectArea();
            QNSelectAreaListController *page = picker->subPageControllers().value(picker->selectedIndex());
            if (!page || !QNTestRunner::waitFor([&] { return omFormAreaNames(page).contains(name); }))
                return false;
            const int row = int(omFormAreaNames(page).indexOf(name));
            QNTableViewCell *cell = nullptr;
            if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
                return false;
            if (!QNTestInput::tap(cell))
                return false;
        }
        // The picker confirms on its own once the district is chosen.
        return QNTestRunner::waitFor([sheet] { return !sheet->isVisible(); });
    }

    [[nodiscard]] bool chooseAlbumPhoto(ECOpenMembersAddDataController *form, QNIndexPath indexPath)
    {
        if (!QNTestTable::tapRow(form->tableView(), indexPath))
            return false;
        QNAlertController *sheet = nullptr;
        if (!QNTestRunner::waitFor([&] { return (sheet = QNAlertView::lastPresented()) != nullptr; }))
            return false;
        QPushButton *album = sheet->buttonWithTitle(QStringLiteral("从相册选取"));
        if (!album || !QNTestInput::settle(album) || !QNTestInput::tap(album))
            return false;
        WBImagePickerController *picker = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return form->photoPicker() && (picker = form->photoPicker()->imagePickerController()) && picker->isVisible();
            }))
            return false;
        // The album is the desktop's file chooser, a window of its own: hand its answer over.
        QImage picked(400, 300, QImage::Format_RGB32);
        picked.fill(Qt::green);
        picker->finishWithInfo({{WBPickerInfo::kMediaType, WBPickerInfo::kImageType}, {WBPickerInfo::kOriginalImage, picked}});
        return true;
    }

    QNGeneralButtonsViewButton *barButton(ECOpenMembersAddDataController *form, const QString &title)
    {
        for (int i = 0; i < 2; ++i) {
            auto *button = form->bottomButtonsView()->getButtonWithIndex(i);
            if (button && button->text() == title)
                return button;
        }
        return nullptr;
    }

    ECOpenMemeberCardFieldsModel fieldOf(ECOpenMembersAddDataController *form, QNIndexPath indexPath)
    {
        return form->viewModel()->fieldAt(indexPath).value_or(ECOpenMemeberCardFieldsModel());
    }

private slots:
    void initTestCase()
    {
        // Dates of the form's rules are the merchant's local days (UTC+8).
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway().baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway().baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(gateway());
        gateway().service<SandboxOpenMembers>().reset();
        QVERIFY(QNTestRunner::waitFor([] { return QNTestTransfers::running() == 0; }));
        QNTestToast::clearAll();
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void formShowsTheTemplatesGroups()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        QVERIFY(!code.isEmpty());
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form);
        QVERIFY(formReady(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("开通会员"));
        QNTableView *table = form->tableView();
        // The info section and the template's three groups.
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(form->viewModel()->keyValueList().first().key(), QStringLiteral("手机号"));
        QCOMPARE(form->viewModel()->keyValueList().first().value, kOmFormPhone);
        QCOMPARE(table->numberOfRowsInSection(1), 7);
        QCOMPARE(table->numberOfRowsInSection(2), 5);
        // The repeatable group: one unit (its header row and two fields) with the add footer.
        QCOMPARE(table->numberOfRowsInSection(3), 3);
        QCOMPARE(form->tableViewHeightForHeaderInSection(table, 1), 85.0);
        QCOMPARE(form->tableViewHeightForHeaderInSection(table, 3), 10.0);
        QCOMPARE(form->tableViewHeightForFooterInSection(table, 3), 50.0);
        QVERIFY(barButton(form, QStringLiteral("暂不补充")));
        QVERIFY(barButton(form, QStringLiteral("提交资料")));
        // The card is bound already: the quick bind went through.
        QVERIFY(gateway().service<SandboxOpenMembers>().isMember(kOmFormCustomer));
    }

    // Each row of the basic group has its own name column, its name's fitting width plus 5, so
    // titles of different lengths put their values at different places.
    void eachRowHasItsOwnNameColumn()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        QVERIFY(!code.isEmpty());
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form);
        QVERIFY(formReady(form));
        QSet<int> starts;
        QSet<QString> titles;
        for (int row = 0; row < form->tableView()->numberOfRowsInSection(1); ++row) {
            auto *cell = qobject_cast<ECOpenMembersAddCustomFieldCell *>(form->tableView()->cellForRowAtIndexPath({1, row}));
            if (!cell || !cell->isVisible())
                continue;
            QWidget *value = cell->inputView()->isVisible() ? static_cast<QWidget *>(cell->inputView()) : cell->valueLabel();
            const QString title = cell->titleLabel()->text();
            if (!value->isVisible() || title.isEmpty())
                continue;
            titles.insert(title);
            starts.insert(value->mapTo(form, QPoint(0, 0)).x());
            const double own = QFontMetrics(cell->titleLabel()->font()).horizontalAdvance(title) + 5;
            QCOMPARE(cell->fieldModel()->cellTitleWidth, own);
            QCOMPARE(cell->titleLabel()->width(), int(own));
        }
        QVERIFY2(titles.size() >= 3, qPrintable(QStringList(titles.values()).join(QLatin1Char(','))));
        QVERIFY(starts.size() > 1);
    }

    // Units of the repeatable group: two added (the limit is 3, the footer then goes), the
    // second removed; the first has no "删除".
    void unitsAreAddedAndRemoved()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QNTableView *table = form->tableView();
        QVERIFY(typeInto(form, {3, 1}, QStringLiteral("小明")));
        QTRY_COMPARE(fieldOf(form, {3, 1}).value, QStringLiteral("小明"));
        for (int added = 1; added <= 2; ++added) {
            // Scrolled down to the group's footer, as a user does.
            ECOpenMembersSectionFooterView *footer = nullptr;
            for (int turn = 0; turn < 20; ++turn) {
                footer = qobject_cast<ECOpenMembersSectionFooterView *>(table->footerViewForSection(3));
                if (footer && footer->isVisible()
                    && table->viewport()->rect().contains(footer->geometry().adjusted(0, 0, 0, -1)))
                    break;
                footer = nullptr;
                QN_SCROLL(table->viewport(), QPoint(0, -120));
            }
            QVERIFY(footer);
            QN_TAP(footer->addGroupInfoBtn());
            QCOMPARE(table->numberOfRowsInSection(3), 3 * (added + 1));
        }
        QCOMPARE(form->tableViewHeightForFooterInSection(table, 3), 0.001);
        // A new unit starts empty.
        QCOMPARE(fieldOf(form, {3, 4}).value, QString());
        QVERIFY(fieldOf(form, {3, 4}).canModify);
        QVERIFY(typeInto(form, {3, 7}, QStringLiteral("小红")));
        QN_TAP_ROW(table, {3, 0});
        auto *first = qobject_cast<ECOpenMemeberGroupHeaderCell *>(table->cellForRowAtIndexPath({3, 0}));
        QVERIFY(first);
        QVERIFY(!first->deleteBtn()->isVisible());
        QN_TAP_ROW(table, {3, 3});
        auto *second = qobject_cast<ECOpenMemeberGroupHeaderCell *>(table->cellForRowAtIndexPath({3, 3}));
        QVERIFY(second);
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("孩子信息 2"));
        QN_TAP(second->deleteBtn());
        QCOMPARE(table->numberOfRowsInSection(3), 6);
        QCOMPARE(fieldOf(form, {3, 1}).value, QStringLiteral("小明"));
        QCOMPARE(fieldOf(form, {3, 4}).value, QStringLiteral("小红"));
        QCOMPARE(form->tableViewHeightForFooterInSection(table, 3), 50.0);
    }

    void requiredFieldLeftEmptyIsRefused()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        // Only spaces count as empty.
        QVERIFY(typeInto(form, {1, 0}, QStringLiteral("   ")));
        QTRY_COMPARE(fieldOf(form, {1, 0}).value, QStringLiteral("   "));
        QN_TAP(barButton(form, QStringLiteral("提交资料")));
        QVERIFY(QNTestToast::appears(QStringLiteral("姓名为必填项")));
        QCOMPARE(gateway().count(QString::fromLatin1(SandboxOpenMembers::BindDataApi)), 0);
        QCOMPARE(nav()->topViewController(), form);
        // A malformed e-mail address is named with its field.
        QVERIFY(typeInto(form, {1, 0}, QStringLiteral("杨丽")));
        QVERIFY(typeInto(form, {1, 1}, QStringLiteral("13900001006")));
        QVERIFY(typeInto(form, {1, 5}, QStringLiteral("yang@li")));
        QTRY_COMPARE(fieldOf(form, {1, 5}).value, QStringLiteral("yang@li"));
        QNTestToast::clearAll();
        QN_TAP(barButton(form, QStringLiteral("提交资料")));
        // The sex option, required, comes next in form order.
        QVERIFY(QNTestToast::appears(QStringLiteral("性别为必填项")));
    }

    // Moving from one field to the next by a tap, as a member does: the first text is kept and
    // the tapped field keeps the focus, so the next typing lands in it.
    void tappingTheNextFieldKeepsBothTexts()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        ECOpenMembersAddCustomFieldCell *name = fieldCell(form, {1, 0});
        QVERIFY(name);
        QVERIFY(QNTestInput::type(name->inputView(), QStringLiteral("杨丽")));
        QVERIFY(fieldCell(form, {1, 1}));
        QTRY_COMPARE(fieldOf(form, {1, 0}).value, QStringLiteral("杨丽"));
        // The keys go wherever the focus is after the tap, as a keyboard's do.
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("13900001006"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(fieldOf(form, {1, 1}).value, QStringLiteral("13900001006"));
        QCOMPARE(fieldOf(form, {1, 0}).value, QStringLiteral("杨丽"));
    }

    // A stored value is measured again at once: a long name grows its row while the field the
    // guide moved to keeps the focus.
    void storedValueRowIsMeasuredAgain()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QCOMPARE(form->tableView()->rectForRowAtIndexPath({1, 0}).height(), 50.0);
        ECOpenMembersAddCustomFieldCell *name = fieldCell(form, {1, 0});
        QVERIFY(name);
        const QString longName = QString(40, QChar(u'杨'));
        QVERIFY(QNTestInput::type(name->inputView(), longName));
        ECOpenMembersAddCustomFieldCell *next = fieldCell(form, {1, 1});
        QVERIFY(next);
        QTRY_COMPARE(fieldOf(form, {1, 0}).value, name->inputView()->text());
        QVERIFY(form->tableView()->rectForRowAtIndexPath({1, 0}).height() > 50.0);
        QCOMPARE(form->tableView()->rectForRowAtIndexPath({1, 0}).height(), fieldOf(form, {1, 0}).cellHeight);
        QTRY_VERIFY(QApplication::focusWidget());
        QVERIFY(next->isAncestorOf(QApplication::focusWidget()) || next->inputView() == QApplication::focusWidget());
    }

    // Before the field's earliest day: the range toast and the old value; the earliest day
    // itself is taken.
    void dateOutOfBoundsKeepsTheValue()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QVERIFY(chooseDate(form, {1, 3}, QDate(1949, 12, 31)));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入1950-01-01~%1范围的日期").arg(today)));
        QCOMPARE(fieldOf(form, {1, 3}).value, QString());
        QVERIFY(chooseDate(form, {1, 3}, QDate(1950, 1, 1)));
        QTRY_COMPARE(fieldOf(form, {1, 3}).value, QStringLiteral("1950-01-01"));
    }

    // Numbers outside the rule's bounds are refused with them, the old value shows again.
    void numberOutOfBoundsKeepsTheValue()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QVERIFY(typeInto(form, {2, 4}, QStringLiteral("300")));
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入50.000000~250.000000范围的数字")));
        QCOMPARE(fieldOf(form, {2, 4}).value, QString());
        QVERIFY(typeInto(form, {2, 4}, QStringLiteral("250")));
        QTRY_COMPARE(fieldOf(form, {2, 4}).value, QStringLiteral("250"));
    }

    // Every field kind through its own picker, submitted; the result page follows with the
    // member's rows and the form leaves the stack.
    void freeCardThroughTheFormToTheResult()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QVERIFY(typeInto(form, {1, 0}, QStringLiteral("杨丽")));
        QVERIFY(typeInto(form, {1, 1}, QStringLiteral("13900001006")));
        QN_TAP_ROW(form->tableView(), {1, 2});
        ECCustomerAddInfoViewController *sex = nullptr;
        QTRY_VERIFY((sex = m_stage.window()->findChild<ECCustomerAddInfoViewController *>()) && sex->isVisible());
        QN_TAP_ROW(sex->tableView(), {0, 1});
        QTRY_COMPARE(fieldOf(form, {1, 2}).value, QStringLiteral("女"));
        QVERIFY(chooseDate(form, {1, 3}, QDate(1990, 5, 20)));
        QTRY_COMPARE(fieldOf(form, {1, 3}).value, QStringLiteral("1990-05-20"));
        QVERIFY(typeInto(form, {1, 4}, QStringLiteral("110101199005200022")));
        QVERIFY(typeInto(form, {1, 5}, QStringLiteral("yangli@example.com")));
        QVERIFY(chooseRegion(form, {1, 6}, {"浙江省", "杭州市", "西湖区"}));
        QTRY_COMPARE(fieldOf(form, {1, 6}).value, QStringLiteral("浙江省杭州市西湖区"));
        QVERIFY(typeInto(form, {2, 1}, QStringLiteral("1024")));
        QVERIFY(chooseAlbumPhoto(form, {2, 2}));
        QTRY_VERIFY(!fieldOf(form, {2, 2}).value.isEmpty());
        QVERIFY(QNTestRunner::waitFor([form] { return !form->isLoadingShown(); }));
        QVERIFY(typeInto(form, {2, 4}, QStringLiteral("165.5")));
        QVERIFY(typeInto(form, {3, 1}, QStringLiteral("小明")));
        QTRY_COMPARE(fieldOf(form, {3, 1}).value, QStringLiteral("小明"));
        QN_TAP(barButton(form, QStringLiteral("提交资料")));
        QPointer<ECOpenMembersAddDataController> guard(form);
        QTRY_VERIFY(settled() && nav()->topViewController()
                    && QByteArray(nav()->topViewController()->metaObject()->className()) == "ECOpenMembersResultController");
        QTRY_VERIFY(!guard || !nav()->viewControllers().contains(guard.data()));
        // The sandbox keeps the member's data on the card.
        const auto card = gateway().service<SandboxOpenMembers>().card(kOmFormCustomer);
        QVERIFY(card);
        const QJsonArray groups = card->value(QStringLiteral("cardGroupList")).toArray();
        QCOMPARE(groups.at(0).toObject().value("fieldList").toArray().at(0).toObject().value("value").toString(),
                 QStringLiteral("杨丽"));
        QCOMPARE(groups.at(0).toObject().value("fieldList").toArray().at(6).toObject().value("value").toString(),
                 QStringLiteral("浙江省杭州市西湖区"));
    }

    void skipReturnsToTheRoot()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form && formReady(form));
        QN_TAP(barButton(form, QStringLiteral("暂不补充")));
        QVERIFY(QNTestToast::appears(QStringLiteral("客户在C端页面自行补充")));
        QTRY_VERIFY(settled() && nav()->viewControllers().size() == 1);
        QCOMPARE(gateway().count(QString::fromLatin1(SandboxOpenMembers::BindDataApi)), 0);
    }

    // The sandbox refuses the bind (the code was never checked): the dialog with its message;
    // "确定" returns to the open-membership page with the form's callback.
    void failedBindReturnsToTheOpenMembershipPage()
    {
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, QStringLiteral("000000"));
        QVERIFY(form);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("验证码已失效，请重新获取"));
        QCOMPARE(alert->message(), QStringLiteral("即将返回开通会员，请重新操作"));
        QVERIFY(!form->isFormShown());
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("确定"));
        QVERIFY(ok);
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(settled() && nav()->topViewController() == m_opener.data());
        // The open-membership page takes the payment as made.
        QVERIFY(m_opener->viewModel()->isPaySuccess());
        QVERIFY(!gateway().service<SandboxOpenMembers>().isMember(kOmFormCustomer));
    }

    // The card's template answered in a shape the form cannot be built of: told, no form (nothing
    // to submit over the member's data), and 确定 leads back to the open-membership page.
    void cardInfoLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("会员卡信息格式错误")); }
    void cardInfoLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        QVERIFY(!code.isEmpty());
        const QString cardInfo = QString::fromLatin1(SandboxOpenMembers::CardInfoApi);
        gateway().setBehaviour(cardInfo, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        gateway().clearBehaviours();
        QVERIFY(gateway().count(cardInfo) >= 1);
        // The alert tells it; a toast the engine may have added goes, so the next row starts clean.
        QNTestToast::clearAll();
        QCOMPARE(alert->title(), message);
        QVERIFY(!form->isFormShown());
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("确定"));
        QVERIFY(ok);
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(settled() && nav()->topViewController() == m_opener.data());
        QCOMPARE(gateway().count(QString::fromLatin1(SandboxOpenMembers::BindDataApi)), 0);
    }

    // A template the form reads as it is: a group without fields is an empty heading, a field
    // without its name an unnamed field. The form is shown, nothing told.
    void sparseTemplateIsShown()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        QVERIFY(!code.isEmpty());
        const QString cardInfo = QString::fromLatin1(SandboxOpenMembers::CardInfoApi);
        gateway().setFixture(cardInfo,
                             QJsonObject{{"errcode", "0"},
                                         {"data", QJsonObject{{"cardTemplateInfo",
                                                               QJsonObject{{"cardGroupList",
                                                                            QJsonArray{QJsonObject{{"type", 0}},
                                                                                       QJsonObject{{"groupName", "基本信息"},
                                                                                                   {"fieldList", QJsonArray{QJsonObject{{"type", 1}}}}}}}}}}}});
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form);
        QTRY_VERIFY(form->isFormShown());
        gateway().clearFixtures();
        QVERIFY(!QNTestToast::shown(QStringLiteral("会员卡信息格式错误")));
        QNAlertController *alert = QNAlertView::lastPresented();
        QVERIFY(!alert || !alert->isVisible() || alert->title() != QStringLiteral("会员卡信息格式错误"));
    }

    // The sandbox's own template served as sparse as a good answer may be (its nulls, empty
    // lists and empty texts left out): the form is shown, nothing told.
    void sparseServedTemplateIsShown()
    {
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, kOmFormTemplate);
        QVERIFY(!code.isEmpty());
        SandboxGateway::EveryLoad sparse;
        sparse.sparse = true;
        gateway().setEveryLoad(sparse);
        ECOpenMembersAddDataController *form = openForm(kOmFormTemplate, code);
        QVERIFY(form);
        QTRY_VERIFY(gateway().count(QString::fromLatin1(SandboxOpenMembers::CardInfoApi)) >= 1 && QNTestTransfers::running() == 0);
        gateway().setEveryLoad({});
        QTRY_VERIFY(form->isFormShown());
        QNAlertController *alert = QNAlertView::lastPresented();
        QVERIFY(!alert || !alert->isVisible() || alert->title() != QStringLiteral("会员卡信息格式错误"));
    }

    // The answer of the quick bind is lost after the server bound the card: the phone's check read
    // again shows the customer a member, the user is told "网络异常，已刷新最新状态" and no
    // failure, and the flow goes on as after the answer (the form, or the result page); bound once.
    void lostAnswerOfTheBind_data()
    {
        QTest::addColumn<qint64>("templateId");
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("a card with member data, ") + kind)) << kOmFormTemplate << kind;
            QTest::newRow(qPrintable(QStringLiteral("a card without, ") + kind)) << kOmPlainTemplate << kind;
        }
    }
    void lostAnswerOfTheBind()
    {
        QFETCH(qint64, templateId);
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        const QString route = QString::fromLatin1(SandboxOpenMembers::QuickBindApi);
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, templateId);
        gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        openForm(templateId, code);
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        if (templateId == kOmFormTemplate) {
            auto *form = qobject_cast<ECOpenMembersAddDataController *>(nav()->topViewController());
            QVERIFY(form && formReady(form));
        } else {
            QTRY_VERIFY(settled() && nav()->topViewController()
                        && QByteArray(nav()->topViewController()->metaObject()->className()) == "ECOpenMembersResultController");
        }
        QCOMPARE(gateway().count(route), 1);
        QVERIFY(gateway().service<SandboxOpenMembers>().isMember(kOmFormCustomer));
        // No failure dialog on the way ("开卡失败" or the engine's text over "即将返回开通会员").
        QNAlertController *alert = QNAlertView::lastPresented();
        QVERIFY2(!alert || !alert->isVisible() || alert->message() != QStringLiteral("即将返回开通会员，请重新操作"),
                 qPrintable(alert ? alert->title() + QLatin1Char('/') + alert->message() : QString()));
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // A card that asks for no data, and a payment that did not succeed: no form, the result
    // page after the delay.
    void noFormGoesToTheResult_data()
    {
        QTest::addColumn<qint64>("templateId");
        QTest::addColumn<qint64>("payStatus");
        QTest::addColumn<bool>("binds");
        QTest::newRow("a card without member data") << kOmPlainTemplate << qint64(0) << true;
        QTest::newRow("a payment still waiting") << kOmFormTemplate << qint64(1) << false;
    }
    void noFormGoesToTheResult()
    {
        QFETCH(qint64, templateId);
        QFETCH(qint64, payStatus);
        QFETCH(bool, binds);
        const QString code = verifiedCode(kOmFormPhone, kOmFormCustomer, templateId);
        // The form may have gone on to the result page already.
        openForm(templateId, code, payStatus);
        QTRY_VERIFY(settled() && nav()->topViewController()
                    && QByteArray(nav()->topViewController()->metaObject()->className()) == "ECOpenMembersResultController");
        for (QWidget *page : nav()->viewControllers())
            QVERIFY(!qobject_cast<ECOpenMembersAddDataController *>(page));
        QCOMPARE(gateway().service<SandboxOpenMembers>().isMember(kOmFormCustomer), binds);
    }

    // The page closed during its 1.5-second delay: nothing is pushed afterwards.
    void closedPageDuringTheDelayPushesNothing()
    {
        PZAnimationClock::setInstant(false);
        ECSettlementPayResultModel waiting;
        waiting.payResultStatus = ECSettlementPayResultModel::Waiting;
        auto *form = new ECOpenMembersAddDataController;
        form->setArgs({93003, kOmFormCustomer, kOmFormPhone, 2, {{"phone", kOmFormPhone}}, waiting});
        QPointer<ECOpenMembersAddDataController> guard = m_stage.push(form);
        QTRY_VERIFY(guard && guard->isLoadingShown());
        QVERIFY(m_stage.popToRoot());
        QTRY_VERIFY(!guard);
        // A probe on the same clock, started after the form's delay, ends after it.
        QObject probe;
        bool probed = false;
        PZAnimationClock::after(1.5, &probe, [&probed] { probed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(probed, QNTestRunner::kPatienceMs);
        PZAnimationClock::setInstant(true);
        QCOMPARE(nav()->viewControllers().size(), 1);
        QVERIFY(settled());
    }
};

QN_TEST_MAIN(tst_ECOpenMembersAddDataController)
#include "tst_ECOpenMembersAddDataController.moc"
