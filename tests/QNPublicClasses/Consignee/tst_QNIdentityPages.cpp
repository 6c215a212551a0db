// The identity list and the add-identity page on the app's stack, driven by taps and typing
// against the sandbox gateway: rows, marks and tags, choosing a row, the empty list, delivered
// parameters, adding an identity (checks, default switch, save, reload of the list), and card
// photos picked from the album or taken with the camera and uploaded to the media centre.

#include "QNTestMain.h"
#include "MCNetworkDomainManager.h"
#include "PZAlbumChooser.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZCameraAlbumService.h"
#include "PZEmptyStatusView.h"
#include "PZToastPresenter.h"
#include "PZMediaCenterConfig.h"
#include "PZToastOverlay.h"
#include "PhotoAlbum.h"
#include "QNAddIdentityInfoVC.h"
#include "QNChooseIdentityInfoTVCell.h"
#include "QNChooseIdentityInfoVC.h"
#include "QNDeliverParams.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kIdPagesListApi = QStringLiteral("OSUserInfo.idCard.queryIdCardListForB");
const QString kIdPagesSaveApi = QStringLiteral("OSUserInfo.idCard.saveIdCardForB");
const QString kIdPagesPreUpload = QStringLiteral("/media/fileupload/preUpload");

// Writes a one-colour picture as a file for the album. The check inside returns from this helper
// alone on a failed save, so the caller goes on with the failure recorded.
void writeIdPicture(const QString &path, Qt::GlobalColor color)
{
    QImage image(QSize(64, 40), QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}
} // namespace

class tst_QNIdentityPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_albumDir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Both flags have to be down before the stack is touched: a tap or a look at the top page in
    // the middle of a transition could meet the page that is leaving. Gives false on a time-out.
    bool settledStack() const
    {
        return QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning() && !nav()->viewTransitionInProgress(); });
    }

    // The row's cell once the table shows it.
    static QNChooseIdentityInfoTVCell *identityCell(QNChooseIdentityInfoVC *page, int row)
    {
        // cellForRowAtIndexPath() gives null until the table has made a cell for the row, so it is
        // asked again until one appears. On a time-out the caller gets null and has to check for
        // it.
        QNTableViewCell *cell = nullptr;
        if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
            return nullptr;
        return qobject_cast<QNChooseIdentityInfoTVCell *>(cell);
    }

    // Pushes the page and waits for its first load to settle, giving null on a time-out. The
    // header must have stopped refreshing as well as the row count being right: with rows 0 the
    // count already fits before any answer has come.
    QNChooseIdentityInfoVC *pushList(QNChooseIdentityInfoVC *page, int rows)
    {
        m_stage.push(page);
        if (!QNTestRunner::waitFor([page, rows] { return page->tableView()->numberOfRowsInSection(0) == rows
                                                   && !page->tableView()->refreshHeader()->isRefreshing(); }))
            return nullptr;
        return page;
    }

    // The add page opened from the list's bottom button.
    QNAddIdentityInfoVC *openAddPage(QNChooseIdentityInfoVC *list)
    {
        auto *button = list->bottomView()->findChild<PZButton *>();
        PZToastOverlay::removeAll(list->window()); // an earlier message would cover the button
        if (!button || !QNTestInput::tap(button) || !settledStack())
            return nullptr;
        auto *add = qobject_cast<QNAddIdentityInfoVC *>(nav()->topViewController());
        // The page being on top is not enough for typing, so the name field has to come to rest
        // first.
        if (!add || !QNTestInput::settle(add->idCardNameTextField()))
            return nullptr;
        return add;
    }

    // The newest sheet comes last in the list. It is listed before it is fully shown, so the wait
    // also asks isShowIng(); on a time-out the result is null even if a sheet was found.
    static PZAlertController *shownSheet()
    {
        PZAlertController *sheet = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            const auto sheets = PZAlertController::presentedSheets();
            sheet = sheets.isEmpty() ? nullptr : sheets.constLast();
            return sheet && sheet->isShowIng();
        });
        return shown ? sheet : nullptr;
    }

    // The text a user reads on a row of an action sheet.
    static QString sheetRowTitle(PZAlertController *sheet, int row)
    {
        // value() gives null for a row that does not exist, so at() is reached for existing rows
        // alone. The title is a label beside the button in the same row widget, hence the step up
        // to the parent.
        QWidget *rowView = sheet->actionButtons().value(row) ? sheet->actionButtons().at(row)->parentWidget() : nullptr;
        auto *label = rowView ? rowView->findChild<QLabel *>(QStringLiteral("sheetRowTitle")) : nullptr;
        return label ? label->text() : QString();
    }

    // Opens the album from a slot's sheet and picks the pictures named, then "完成".
    bool pickFromAlbum(PZButton *slot, const QStringList &names)
    {
        // Puts the reason into the test log, because the caller's QVERIFY can only say that the
        // pick returned false.
        const auto fail = [](const char *why) {
            qWarning("pickFromAlbum: %s", why);
            return false;
        };
        // The sheet of an earlier pick is gone, and so is its chooser.
        if (!QNTestRunner::waitFor([] { return PZAlertController::presentedSheets().isEmpty() && !PZAlbumChooser::presented(); }))
            return fail("an earlier sheet or chooser stays");
        if (!QNTestInput::tap(slot))
            return false;
        PZAlertController *sheet = shownSheet();
        // The sheet has two rows, the camera at 0 and the album at 1, and the rest of this method
        // depends on that order. The titles are checked before the tap so that a changed order is
        // reported and the camera is not opened by mistake.
        if (!sheet || sheet->actionButtons().size() != 2 || !QNTestInput::settle(sheet->actionButtons().at(1)))
            return fail("no photo sheet");
        if (sheetRowTitle(sheet, 0) != QStringLiteral("拍照") || sheetRowTitle(sheet, 1) != QStringLiteral("相册"))
            return fail("sheet titles");
        if (!QNTestInput::tap(sheet->actionButtons().at(1)))
            return false;
        PZAlbumChooser *chooser = nullptr;
        // Waits for the cells as well as the chooser, since the pictures may appear after the
        // window does.
        if (!QNTestRunner::waitFor([&] { return (chooser = PZAlbumChooser::presented()) != nullptr && !chooser->cells().isEmpty(); }))
            return fail("no chooser");
        if (!QNTestInput::settle(chooser->cancelButton()))
            return false;
        // Each name is compared with the file name of every cell. A name that matches no cell is
        // passed over, so a misspelt one ends in the cancel branch below and still returns true.
        for (const QString &name : names) {
            for (PZAlbumCell *cell : chooser->cells())
                if (QFileInfo(cell->asset().filePath).fileName() == name && !QNTestInput::tap(cell))
                    return false;
        }
        // With nothing chosen the chooser is left through its cancel button, which is how a call
        // with an empty list of names plays a user who changes their mind.
        if (chooser->chosen().isEmpty())
            return QNTestInput::tap(chooser->cancelButton());
        return QNTestInput::tap(chooser->doneButton());
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid() && m_albumDir.isValid());
        // The album holds exactly these two pictures, and the tests count on two cells in the
        // chooser.
        writeIdPicture(QDir(m_albumDir.path()).filePath("front.png"), Qt::red);
        writeIdPicture(QDir(m_albumDir.path()).filePath("back.png"), Qt::blue);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
    }

    void cleanupTestCase()
    {
        // Ends the use of the memory album, whose folder belongs to this class's temporary
        // directory.
        platform::PhotoAlbum::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        SandboxGateway *gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
        // Sends the media centre's requests to the sandbox gateway. The base address needs the
        // slash added at its end here.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway->baseUrl() + QStringLiteral("/"))});
        // The file itself is stored through a second address, so this one is pointed at the
        // gateway too; without it the upload would leave the sandbox after its first step.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        // A new album for each test, reading the folder filled in initTestCase().
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
    }

    // A test that stops half way may leave a chooser, a camera or a sheet on screen, where it
    // would cover the next test's page. The first two are deleted outright; the sheets are
    // dismissed and the wait makes sure they are gone.
    void cleanup()
    {
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
        if (PZCameraPanel *camera = PZCameraPanel::presented())
            delete camera;
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void rowsShowTagsNumbersAndTheChoice()
    {
        auto *page = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("身份信息"));
        QNChooseIdentityInfoTVCell *first = identityCell(page, 0);
        QNChooseIdentityInfoTVCell *second = identityCell(page, 1);
        QVERIFY(first && second);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 81.0);

        // 张三: default and verified, chosen.
        QVERIFY(first->defoutTag()->isVisible());
        QCOMPARE(first->defoutTag()->text(), QStringLiteral("默认"));
        QCOMPARE(first->defoutTag()->size(), QSize(28, 14));
        QCOMPARE(first->idCardName()->text(), QStringLiteral("张三"));
        // Left margin 14, tag width 28 and gap 4 put the name at 46.
        QCOMPARE(first->idCardName()->x(), 14 + 28 + 4);
        QVERIFY(first->verifiedTag()->isVisible());
        QCOMPARE(first->verifiedTag()->title(), QStringLiteral("已认证"));
        // QRect's right() is the last column inside the rectangle, one less than x plus width, so
        // 1 is added before the gap of 4.
        QCOMPARE(first->verifiedTag()->x(), first->idCardName()->geometry().right() + 1 + 4);
        QCOMPARE(first->idCardNumber()->text(), QStringLiteral("330106199001011234"));
        // The page was given no preselected id, so the default record carries the mark.
        QVERIFY(first->isSeldcted());

        // 李四: neither default nor verified; the collapsed tag leaves the name at 18.
        QVERIFY(!second->defoutTag()->isVisible());
        // The hidden tag gives up its width of 28 but the gap of 4 stays: 14 + 0 + 4 is 18.
        QCOMPARE(second->idCardName()->x(), 18);
        QVERIFY(!second->verifiedTag()->isVisible());
        QCOMPARE(second->idCardNumber()->text(), QStringLiteral("11010519851203002X"));
        QVERIFY(!second->isSeldcted());
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        // The row's line: "F2F2F2", 14 in from both edges, half a point high (one device pixel
        // at a ratio of 2).
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(first), QColor(0xF2, 0xF2, 0xF2)), 1);
    }

    // A row's texts as drawn: colours, weights and sizes of the name, the number and the tag.
    void rowTextLooks()
    {
        auto *page = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(page);
        QNChooseIdentityInfoTVCell *row = identityCell(page, 0);
        QVERIFY(row);
        QCOMPARE(row->idCardName()->palette().color(QPalette::WindowText), QColor(0x21, 0x21, 0x21));
        QCOMPARE(row->idCardName()->font().pixelSize(), 15);
        QCOMPARE(row->idCardName()->font().weight(), QFont::Medium);
        QCOMPARE(row->idCardName()->geometry().top(), 20);
        QCOMPARE(row->idCardName()->height(), 18);
        QCOMPARE(row->idCardNumber()->palette().color(QPalette::WindowText), QColor(0x75, 0x75, 0x75));
        QCOMPARE(row->idCardNumber()->font().pixelSize(), 13);
        // The number starts 8 below the name, at 20 + 18 + 8 = 46. Its width leaves out the left
        // margin, the 16-wide mark and a 14 on either side of that mark, 58 in all.
        QCOMPARE(row->idCardNumber()->geometry(),
                 QRect(14, 20 + 18 + 8, row->width() - 14 - 16 - 14 - 14, 15));
        QCOMPARE(row->defoutTag()->font().pixelSize(), 10);
        QCOMPARE(row->verifiedTag()->titleColor(UIControlState::normal), QColor(0x07, 0xC1, 0x60));
        QCOMPARE(row->verifiedTag()->titleFont().pixelSize(), 10);
        QCOMPARE(row->verifiedTag()->size(), QSize(46, 14));
        const std::optional<QBrush> tagFill = UIView_PZ::backgroundColor(row->verifiedTag());
        QVERIFY(tagFill);
        QColor verifiedFill(0x07, 0xC1, 0x60);
        verifiedFill.setAlphaF(0.1);
        // Compares the 8-bit values, because QColor keeps its channels at a finer resolution and
        // two equal-looking alphas of 0.1 may differ there.
        QCOMPARE(tagFill->color().rgba(), verifiedFill.rgba());
        QCOMPARE(row->selectedIcon()->size(), QSize(16, 16));
        QCOMPARE(row->selectedIcon()->geometry().right() + 1, row->width() - 14);
        // Centred in the 81-point row: 32.5 from the top, drawn from 32.
        QCOMPARE(row->selectedIcon()->y(), 32);
    }

    void nextPageMovesThePreselectedMark()
    {
        // 5003 is not on the first page, so the default row has the mark until the next page is
        // in.
        auto *page = pushList(new QNChooseIdentityInfoVC("700123", "", "", "", 2, false, "5003"), 2);
        QVERIFY(page);
        QVERIFY(identityCell(page, 0)->isSeldcted());
        QNRefreshFooter *footer = page->tableView()->refreshFooter();
        QVERIFY(footer && !footer->isRefreshHidden());
        // Far more than the two rows are high, so the table reaches its end and the footer asks
        // for the next page.
        QN_SCROLL(page->tableView(), QPoint(0, -2400));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        QCOMPARE(m_stage.gateway()->lastParam(kIdPagesListApi).value("scrollPage").toObject().value("scrollIndex").toString(),
                 QStringLiteral("idc-p2"));
        // The cell is looked up again on each try, because the table may show a row in another
        // cell after the new rows arrive.
        QTRY_VERIFY(identityCell(page, 2) && identityCell(page, 2)->isSeldcted());
        // The mark has moved and not been added: the first row must lose it when the third gains
        // it.
        QVERIFY(!identityCell(page, 0)->isSeldcted());
        QVERIFY(identityCell(page, 2)->verifiedTag()->isVisible());
    }

    void tapReportsTheRowAndCloses_data()
    {
        QTest::addColumn<bool>("withBlock");
        QTest::newRow("with a callback") << true;
        QTest::newRow("without a callback") << false;
    }

    void tapReportsTheRowAndCloses()
    {
        QFETCH(bool, withBlock);
        // Choosing a row closes and destroys the page, so it is held in a QPointer that turns null
        // and can be waited on.
        QPointer<QNChooseIdentityInfoVC> page = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(page);
        QStringList reported;
        if (withBlock)
            page->setSelectIdentityBlock([&reported](const QNChooseIdentityInfoModel &r) { reported << r.idCardId; });
        QN_TAP(identityCell(page, 1));
        QVERIFY(settledStack());
        QTRY_VERIFY(!page);
        // The callback gets the tapped record once, before the page is gone. Without a callback
        // the tap still closes the page.
        QCOMPARE(reported, withBlock ? QStringList{"5002"} : QStringList());
    }

    void emptyListShowsItsOwnState()
    {
        auto *page = pushList(new QNChooseIdentityInfoVC("700000", "", "", ""), 0);
        QVERIFY(page);
        QWidget *empty = nullptr;
        // The assignment sits inside the waited condition, so the empty view is looked up afresh
        // until it exists and is visible.
        QTRY_VERIFY((empty = UIView_PZ::viewWithTag(page->tableView(), UIView_PZ::EmptyViewTag)) && empty->isVisible());
        auto *status = qobject_cast<PZEmptyStatusView *>(empty);
        QVERIFY2(status, empty->metaObject()->className());
        QCOMPARE(status->titleLabel()->text(), QStringLiteral("还没有身份信息诶"));
        QTRY_VERIFY(status->titleLabel()->isVisible());
        // The table has an empty display of its own, which must stay hidden or two messages would
        // show at once.
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        auto *add = page->bottomView()->findChild<PZButton *>();
        QVERIFY(add);
        QCOMPARE(add->title(), QStringLiteral("新增身份信息"));
        // The empty state must not cover the add button, the one way on from an empty list.
        QN_REACHABLE(add);
    }

    void deliveredParametersReachTheFirstRequest()
    {
        auto *page = new QNChooseIdentityInfoVC("700123", "p-old", "", "");
        // Delivered before the push, so the new customer replaces the constructor's value before
        // the page loads.
        QNDeliverParams::setQnDeliverParams(page, QVariantMap{{"customerWid", "700000"}, {"needPicture", true}});
        QVERIFY(pushList(page, 0));
        // Exactly one request shows that the old customer was not asked for first.
        QCOMPARE(m_stage.gateway()->count(kIdPagesListApi), 1);
        QCOMPARE(m_stage.gateway()->lastParam(kIdPagesListApi).value("customerWid").toString(), QStringLiteral("700000"));
        // A field that was not delivered keeps the value from the constructor.
        QCOMPARE(page->viewModel()->productId, QStringLiteral("p-old"));
        QVERIFY(!page->viewModel()->needPicture); // not a delivered field
    }

    // The add page's rows, photo slots and switch where the page lays them out (W the width).
    void addPageLayout()
    {
        QPointer<QNChooseIdentityInfoVC> list = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(list);
        QNAddIdentityInfoVC *add = openAddPage(list);
        QVERIFY(add);
        // The width is read after the page has settled; all the expected positions below are
        // derived from it, so the test holds for any window width.
        const int w = add->width();
        // The blocks stand directly under each other: 54 and 54 put the photos at 108, 175 more
        // and a gap of 10 put the default row at 293.
        QCOMPARE(add->idCardNameView()->geometry(), QRect(0, 0, w, 54));
        QCOMPARE(add->idCardNumberView()->geometry(), QRect(0, 54, w, 54));
        QCOMPARE(add->idCardPhotoView()->geometry(), QRect(0, 108, w, 175));
        QCOMPARE(add->setDefoutView()->geometry(), QRect(0, 108 + 175 + 10, w, 54));
        QCOMPARE(add->idCardPhotoTitleLabel()->geometry(), QRect(14, 18, 250, 17));

        // Inputs: from the 60-wide label's right edge plus 28 scaled, to 14 before the edge.
        QLineEdit *name = add->idCardNameTextField();
        // The gap of 28 scales with the screen and is rounded to whole pixels, while the margin of
        // 14 and the label width of 60 are fixed.
        const int inputLeft = 14 + 60 + qRound(UIScreen_PZ::rateWidth(28));
        QCOMPARE(name->geometry(), QRect(inputLeft, 0, w - 14 - inputLeft, 54));
        QCOMPARE(name->font().pixelSize(), 14);
        QCOMPARE(name->palette().color(QPalette::Text), QColor(0x21, 0x21, 0x21));
        QCOMPARE(name->palette().color(QPalette::PlaceholderText), QColor(0xC4, 0xC4, 0xC4));

        // Two slots of (W − 42) / 2 by 0.65 of that, 14 apart; each delete button centred on
        // its slot's top-right corner.
        const double slotWidth = (w - 42) / 2.0;
        const QRectF front(14, 49, slotWidth, 0.65 * slotWidth);
        const QRectF back(14 + slotWidth + 14, 49, slotWidth, 0.65 * slotWidth);
        QCOMPARE(add->idCardFrontBtn()->frame(), front);
        QCOMPARE(add->idCardBackBtn()->frame(), back);
        // QRectF's right() is x plus width with no 1 to add, unlike QRect's. Half of the 28-wide
        // button lies on each side of the corner.
        QCOMPARE(add->deleteIdCardFrontBtn()->frame(), QRectF(front.right() - 14, front.top() - 14, 28, 28));
        QCOMPARE(add->deleteIdCardBackBtn()->frame(), QRectF(back.right() - 14, back.top() - 14, 28, 28));
        QCOMPARE(add->idCardFrontBtn()->titleColor(UIControlState::normal), QColor(0x75, 0x75, 0x75));
        QCOMPARE(add->idCardFrontBtn()->titleFont().pixelSize(), 12);
        const std::optional<QBrush> slotFill = UIView_PZ::backgroundColor(add->idCardFrontBtn());
        QVERIFY(slotFill);
        QCOMPARE(slotFill->color(), QColor(0xF5, 0xF5, 0xF5));

        // Flush with the right edge and centred in the 54-high row: (54 - 44) / 2 is 5.
        QCOMPARE(add->setDefoutBtn()->frame(), QRectF(w - 44, 5, 44, 44));
    }

    void addAnIdentity()
    {
        QPointer<QNChooseIdentityInfoVC> list = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(list);
        QNAddIdentityInfoVC *add = openAddPage(list);
        QVERIFY(add);
        QCOMPARE(add->windowTitle(), QStringLiteral("新增身份信息"));
        // The name row's line: "F2F2F2" at x 14, W − 28 wide, half a point at the row's bottom.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(add->idCardNameView()), QColor(0xF2, 0xF2, 0xF2)), 1);
        QCOMPARE(add->idCardPhotoTitleLabel()->text(), QStringLiteral("身份证正反面照片（选填）"));
        QCOMPARE(add->idCardNameTextField()->placeholderText(), QStringLiteral("请输入收件人姓名"));
        QCOMPARE(add->idCardNumberTextField()->placeholderText(), QStringLiteral("请输入身份证号码"));
        QVERIFY(!add->deleteIdCardFrontBtn()->isVisible() && !add->deleteIdCardBackBtn()->isVisible());
        QCOMPARE(add->idCardFrontBtn()->title(), QStringLiteral("点击拍摄/上传人像面"));
        QCOMPARE(add->idCardBackBtn()->title(), QStringLiteral("点击拍摄/上传国徽面"));
        auto *save = add->bottomView()->findChild<PZButton *>();
        QVERIFY(save);
        QCOMPARE(save->title(), QStringLiteral("保存并使用"));

        // The checks, in order, as toasts; nothing is sent.
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入收件人姓名")));
        // Typing replaces what the field holds; the next name is sent without any of these 21
        // characters.
        QN_TYPE(add->idCardNameTextField(), QString(21, u'李'));
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("姓名不能超过二十个字符!")));
        QN_TYPE(add->idCardNameTextField(), QStringLiteral("赵六"));
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("请输入身份证号")));
        QCOMPARE(m_stage.gateway()->count(kIdPagesSaveApi), 0);
        // A failed check must leave the add page open with its input.
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(add));

        // The default switch on and off again.
        QN_TAP(add->setDefoutBtn());
        QVERIFY(add->setDefoutBtn()->isChecked());
        // The add page edits the record held by the list page's view model, so the switch can be
        // read there at once. This sharing is also how the list knows the saved identity
        // afterwards.
        QCOMPARE(list->viewModel()->addIdentityInfoMode()->isDefault, QStringLiteral("1"));
        QN_TAP(add->setDefoutBtn());
        QVERIFY(!add->setDefoutBtn()->isChecked());

        QN_TYPE(add->idCardNumberTextField(), QStringLiteral("330106199202021236"));
        // Read before the save, since the reload starts by itself after it.
        const int listLoads = m_stage.gateway()->count(kIdPagesListApi);
        QPointer<QNAddIdentityInfoVC> closing = add;
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("新增身份信息成功")));
        QVERIFY(settledStack());
        // Waits for the page to be destroyed, not just hidden, so a page kept alive by one of its
        // callbacks would be noticed.
        QTRY_VERIFY(!closing);
        // The saved record stays in the view model with its new id after the page has closed; it
        // is replaced when an add page is opened again, as the end of this test shows.
        QCOMPARE(list->viewModel()->addIdentityInfoMode()->idCardId, QStringLiteral("5009"));
        QCOMPARE(nav()->topViewController(), static_cast<QWidget *>(list.data()));
        const QJsonObject sent = m_stage.gateway()->lastParam(kIdPagesSaveApi);
        QCOMPARE(sent.value("idCardName").toString(), QStringLiteral("赵六"));
        QCOMPARE(sent.value("idCardNumber").toString(), QStringLiteral("330106199202021236"));
        // The switch was turned on and off again, so the record has to be back at "0".
        QCOMPARE(sent.value("isDefault").toString(), QStringLiteral("0"));
        QCOMPARE(sent.value("idCardFrontUrl").toString(), QString());
        QCOMPARE(sent.value("needAuthenticate").toInt(), 2);
        // The list loads again from the first page.
        QTRY_COMPARE(m_stage.gateway()->count(kIdPagesListApi), listLoads + 1);
        QVERIFY(!m_stage.gateway()->lastParam(kIdPagesListApi).value("scrollPage").toObject().contains("scrollIndex"));

        // A second add page starts from a fresh record.
        QNAddIdentityInfoVC *again = openAddPage(list);
        QVERIFY(again);
        QVERIFY(again->idCardNameTextField()->text().isEmpty());
        QVERIFY(!again->setDefoutBtn()->isChecked());
        // The page and the record are both checked: an empty form over the old record would send
        // the earlier id or flag with the next save.
        QCOMPARE(list->viewModel()->addIdentityInfoMode()->isDefault, QStringLiteral("0"));
        QVERIFY(list->viewModel()->addIdentityInfoMode()->idCardId.isNull());
    }

    void photosFromTheAlbum()
    {
        QPointer<QNChooseIdentityInfoVC> list =
            pushList(new QNChooseIdentityInfoVC("700123", "", "", "", 2, true), 2);
        QVERIFY(list);
        QNAddIdentityInfoVC *add = openAddPage(list);
        QVERIFY(add);
        QCOMPARE(add->idCardPhotoTitleLabel()->text(), QStringLiteral("身份证正反面照片（必填）"));
        // Read before the album is opened: the page asks for one picture at a time, and this limit
        // belongs to a service other pages share.
        const int serviceLimit = PZCameraAlbumService::service().maxSelectedCount();

        // The back side first; the album lets one picture be chosen, and says so.
        QN_TAP(add->idCardBackBtn());
        PZAlertController *sheet = shownSheet();
        QVERIFY(sheet);
        QN_TAP(sheet->actionButtons().at(1));
        PZAlbumChooser *chooser = nullptr;
        QTRY_VERIFY((chooser = PZAlbumChooser::presented()) && chooser->cells().size() == 2);
        QN_SETTLE(chooser->cells().at(0));
        QN_TAP(chooser->cells().at(0));
        // The second tap has to be refused while the first choice stands; the message checked
        // below tells the user why.
        QN_TAP(chooser->cells().at(1));
        QCOMPARE(chooser->chosen().size(), 1);
        QVERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("最多只能选择1项")));
        QN_TAP(chooser->doneButton());
        // The delete button appears once the upload is through, so it serves as the sign that the
        // address has been stored.
        QTRY_VERIFY_WITH_TIMEOUT(add->deleteIdCardBackBtn()->isVisible(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!add->isLoadingShown());
        const QString backUrl = list->viewModel()->addIdentityInfoMode()->idCardBackUrl;
        QVERIFY(backUrl.startsWith(m_stage.gateway()->baseUrl()));
        // A filled slot shows the picture as its background and loses its caption; the delete
        // further down has to bring the caption back.
        QVERIFY(add->idCardBackBtn()->title().isEmpty());
        QVERIFY(!add->idCardBackBtn()->backgroundImage(UIControlState::normal).isNull());
        // The shared service keeps its own limit for other pages.
        QCOMPARE(PZCameraAlbumService::service().maxSelectedCount(), serviceLimit);

        // Choosing nothing leaves the front slot as it was and uploads nothing.
        const int uploads = m_stage.gateway()->count(kIdPagesPreUpload);
        QVERIFY(pickFromAlbum(add->idCardFrontBtn(), {}));
        // Gives a wrongly started upload time to reach the gateway before the count is compared.
        QTest::qWait(50);
        QCOMPARE(m_stage.gateway()->count(kIdPagesPreUpload), uploads);
        QVERIFY(!add->deleteIdCardFrontBtn()->isVisible());

        QVERIFY(pickFromAlbum(add->idCardFrontBtn(), {"front.png"}));
        QTRY_VERIFY_WITH_TIMEOUT(add->deleteIdCardFrontBtn()->isVisible(), QNTestRunner::kPatienceMs);
        const QString frontUrl = list->viewModel()->addIdentityInfoMode()->idCardFrontUrl;
        QVERIFY(!frontUrl.isEmpty());

        // Deleting the front photo: the slot is empty again and the save asks for it.
        QN_TYPE(add->idCardNameTextField(), QStringLiteral("赵六"));
        QN_TYPE(add->idCardNumberTextField(), QStringLiteral("330106199202021236"));
        QN_TAP(add->deleteIdCardFrontBtn());
        QVERIFY(!add->deleteIdCardFrontBtn()->isVisible());
        QCOMPARE(add->idCardFrontBtn()->title(), QStringLiteral("点击拍摄/上传人像面"));
        QVERIFY(add->idCardFrontBtn()->backgroundImage(UIControlState::normal).isNull());
        auto *save = add->bottomView()->findChild<PZButton *>();
        // Name, number and back picture are in place, so the missing front picture is the one
        // thing left to complain about.
        QN_TAP(save);
        QVERIFY(QNTestToast::consume(QStringLiteral("请上传身份证人像面")));
        QCOMPARE(m_stage.gateway()->count(kIdPagesSaveApi), 0);

        // A failed upload keeps the slot as it was and says why.
        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("40001");
        refused.errmsg = QStringLiteral("文件过大");
        m_stage.gateway()->setBehaviour(kIdPagesPreUpload, refused);
        // Tries to replace a back picture that is already there, so the checks below can show that
        // a failed upload loses neither the old address nor the delete button.
        QVERIFY(pickFromAlbum(add->idCardBackBtn(), {"front.png"}));
        QVERIFY(QNTestToast::consume(QStringLiteral("文件过大")));
        QTRY_VERIFY(!add->isLoadingShown());
        QCOMPARE(list->viewModel()->addIdentityInfoMode()->idCardBackUrl, backUrl);
        QVERIFY(add->deleteIdCardBackBtn()->isVisible());
        // The refusal stays in the gateway until it is cleared, and the next upload would fail
        // with it.
        m_stage.gateway()->clearBehaviours();

        // Both photos again: the save sends both addresses.
        QVERIFY(pickFromAlbum(add->idCardFrontBtn(), {"front.png"}));
        QTRY_VERIFY_WITH_TIMEOUT(add->deleteIdCardFrontBtn()->isVisible(), QNTestRunner::kPatienceMs);
        // The loading display has to be gone before the save button is tapped.
        QTRY_VERIFY(!add->isLoadingShown());
        QN_TAP(save);
        QTRY_COMPARE(m_stage.gateway()->count(kIdPagesSaveApi), 1);
        const QJsonObject sent = m_stage.gateway()->lastParam(kIdPagesSaveApi);
        // The address of the first upload is sent, not one from the refused attempt.
        QCOMPARE(sent.value("idCardBackUrl").toString(), backUrl);
        QVERIFY(!sent.value("idCardFrontUrl").toString().isEmpty());
        QCOMPARE(sent.value("needPicture").toBool(), true);
        QVERIFY(QNTestToast::consume(QStringLiteral("新增身份信息成功")));
    }

    // Both sides open the same camera panel and differ in the caption alone, which has to name the
    // side whose slot was tapped.
    void cameraShowsTheCardGuide_data()
    {
        QTest::addColumn<bool>("front");
        QTest::addColumn<QString>("side");
        QTest::newRow("portrait side") << true << "人像面";
        QTest::newRow("emblem side") << false << "国徽面";
    }

    void cameraShowsTheCardGuide()
    {
        QFETCH(bool, front);
        QFETCH(QString, side);
        QPointer<QNChooseIdentityInfoVC> list = pushList(new QNChooseIdentityInfoVC("700123", "", "", ""), 2);
        QVERIFY(list);
        QNAddIdentityInfoVC *add = openAddPage(list);
        QVERIFY(add);
        QN_TAP(front ? add->idCardFrontBtn() : add->idCardBackBtn());
        PZAlertController *sheet = shownSheet();
        QVERIFY(sheet);
        // Row 0 of the sheet is the camera, row 1 the album.
        QN_TAP(sheet->actionButtons().at(0));
        PZCameraPanel *camera = nullptr;
        QTRY_VERIFY((camera = PZCameraPanel::presented()) != nullptr);
        auto *label = camera->findChild<QLabel *>(QStringLiteral("identitySide"));
        auto *guide = camera->findChild<QLabel *>(QStringLiteral("identityGuide"));
        QVERIFY(label && guide);
        QVERIFY(label->isVisible() && guide->isVisible());
        QCOMPARE(label->text(), side);
        QCOMPARE(guide->size(), QSize(291, 183));
        // The guide is centred across the panel, and the caption's top edge lies 50 above the
        // guide's.
        QCOMPARE(guide->geometry().center().x(), camera->rect().center().x());
        QCOMPARE(label->geometry().top(), guide->geometry().top() - 50);
        // The picker's settings are shared, so the page has to have turned video off by the time
        // the camera is up.
        QVERIFY(!PZPickerConfiguration::shared().allowRecordVideo);
        // Leaving the camera without a photo changes nothing.
        QN_TAP(camera->cancelButton());
        QTRY_VERIFY(!PZCameraPanel::presented());
        QVERIFY(!add->deleteIdCardFrontBtn()->isVisible() && !add->deleteIdCardBackBtn()->isVisible());
        // With no photo taken, neither slot is filled and no upload is begun.
        QCOMPARE(m_stage.gateway()->count(kIdPagesPreUpload), 0);
    }
};

QN_TEST_MAIN(tst_QNIdentityPages)
#include "tst_QNIdentityPages.moc"
