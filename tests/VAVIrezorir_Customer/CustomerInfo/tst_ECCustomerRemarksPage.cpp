// The remarks page as the user sees it against the sandbox: the remarks with their pictures in
// grid rows of five, a delete that removes exactly its row, a remark typed and added, a remark
// with pictures from the album chooser, the 200-character limit and the 5-picture limit of the
// bar, and an add whose upload or save fails, which is reported and puts the text and pictures
// back into the bar. An add or delete whose answer is lost is judged by the list read again: done
// once on the server, told "网络异常，已刷新最新状态", the bar empty; a resend carries the same
// request id.

#include "QNTestMain.h"
#include "ECCustomerRemarksCell.h"
#include "ECCustomerRemarksViewController.h"
#include "ECImagePickerController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "ECTSPhotoBrowser.h"
#include "ECTextInputView.h"
#include "MCNetworkDomainManager.h"
#include "PZAlbumChooser.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"
#include "PZMediaCenterConfig.h"
#include "PhotoAlbum.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNString.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCustomerInfo.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRemarksAddRoute = QStringLiteral("/zodud/ec/guideCustomer/addCustomerRemark");
const QString kRemarksDeleteRoute = QStringLiteral("/zodud/ec/guideCustomer/deleteCustomerRemark");

void remarksPicture(const QString &path, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}
} // namespace

class tst_ECCustomerRemarksPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_albumDir;
    QNPageHarness m_stage;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    ECCustomerRemarksViewController *openPage(qint64 wid, int rows)
    {
        QWidget *page = QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(),
                                                          QStringLiteral("ECCustomerRemarksViewController"), false,
                                                          {{QStringLiteral("queryWid"), wid}});
        auto *remarks = qobject_cast<ECCustomerRemarksViewController *>(page);
        if (!remarks || !QNTestRunner::waitFor([&] { return remarks->isVisible() && !remarks->isLoadingShown()
                                                           && remarks->tableView()->numberOfRowsInSection(0) == rows; }))
            return nullptr;
        return remarks;
    }

    ECCustomerRemarksCell *cellAt(ECCustomerRemarksViewController *page, int row)
    {
        page->tableView()->scrollToRowAtIndexPath({0, row});
        return qobject_cast<ECCustomerRemarksCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_albumDir.isValid());
        remarksPicture(QDir(m_albumDir.path()).filePath("red.png"), Qt::red);
        remarksPicture(QDir(m_albumDir.path()).filePath("green.png"), Qt::green);
        remarksPicture(QDir(m_albumDir.path()).filePath("blue.png"), Qt::blue);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway()->baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
        VAVIrezorir_CustomerModule::registerModule();
        QNClock::setFixed(QDateTime::currentMSecsSinceEpoch());
    }
    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*gateway());
        gateway()->service<SandboxCustomerInfo>().reset();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
        // The chooser's shared "完成" guard lets each case's first tap through.
        QNClock::advance(5'000);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
        if (auto *browser = m_stage.window()->findChild<ECTSPhotoBrowser *>())
            browser->close();
        platform::SoftKeyboard::setShared(nullptr);
    }

    // The seven-picture remark shows its pictures in two rows, 5 and 2, at the grid's places;
    // a remark without pictures has no grid; times in seconds and in milliseconds read alike.
    void picturesInGridRows()
    {
        ECCustomerRemarksViewController *page = openPage(SandboxCustomerInfo::FullCustomer, 10);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("客户备注"));
        ECCustomerRemarksCell *seven = cellAt(page, 0);
        QVERIFY(seven);
        QCOMPARE(seven->detailLabel()->text(), QStringLiteral("七张图片的备注"));
        QCOMPARE(seven->pictureViews().size(), 7);
        const double gap = (375.0 - 5 * 60 - 2 * 15) / 4;
        for (int i = 0; i < 7; ++i) {
            const QRect expected = QRectF(15 + (60 + gap) * (i % 5), 15 + (15 + 60) * (i / 5), 60, 60).toRect();
            QCOMPARE(seven->pictureViews().at(i)->geometry(), expected);
            // Each picture is asked for at its stored address as it is, with nothing in its place
            // until it comes.
            QCOMPARE(UIImageView_QNExtension::currentURLString(seven->pictureViews().at(i)),
                     page->viewModel()->rowAt(0)->pictureRemark.at(i));
        }
        QCOMPARE(seven->bgImgView()->height(), 15 + 2 * 75);
        ECCustomerRemarksCell *plain = cellAt(page, 3);
        QVERIFY(plain);
        QVERIFY(plain->pictureViews().isEmpty());
        QCOMPARE(plain->bgImgView()->height(), 0);
        QCOMPARE(cellAt(page, 1)->timeLabel()->text(),
                 QNString::dateWithTimeInterval(1765000000000, QStringLiteral("yyyy.MM.dd HH:mm:ss")));
        QCOMPARE(QNString::dateWithTimeInterval(1765000000, QStringLiteral("yyyy.MM.dd HH:mm:ss")),
                 QNString::dateWithTimeInterval(1765000000000, QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    }

    // A remark's picture opens the photo browser on that picture of the remark's pictures.
    void pictureOpensThePhotoBrowser()
    {
        ECCustomerRemarksViewController *page = openPage(SandboxCustomerInfo::FullCustomer, 10);
        QVERIFY(page);
        ECCustomerRemarksCell *seven = cellAt(page, 0);
        QVERIFY(seven);
        QN_TAP(seven->bgImgView(), seven->pictureViews().at(6)->geometry().center());
        ECTSPhotoBrowser *browser = nullptr;
        QTRY_VERIFY((browser = m_stage.window()->findChild<ECTSPhotoBrowser *>()) && browser->isVisible());
        QCOMPARE(browser->urls().size(), 7);
        QCOMPARE(browser->currentIndex(), 6);
        QCOMPARE(browser->urls(), page->viewModel()->rowAt(0)->pictureRemark);
        QN_TAP(browser);
        QTRY_VERIFY(!m_stage.window()->findChild<ECTSPhotoBrowser *>());
    }

    // With the keyboard up the bar sits on it and the list is dimmed; a tap on the dimming ends
    // the editing, which hands the text over; with the keyboard down all is back.
    void keyboardMovesTheBar()
    {
        auto keyboard = std::make_unique<platform::ScriptedSoftKeyboard>();
        platform::ScriptedSoftKeyboard *scripted = keyboard.get();
        platform::SoftKeyboard::setShared(std::move(keyboard));
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        const int bottom = page->height();
        QCOMPARE(bar->geometry().bottom() + 1, bottom);
        QN_TYPE(bar->textView(), QStringLiteral("记下来"));
        scripted->show(300, 0.25);
        QCOMPARE(page->keyBoradHeight(), 300.0);
        QCOMPARE(bar->geometry().bottom() + 1, bottom - 300);
        QVERIFY(page->bgGrayView()->isVisible());
        QCOMPARE(page->bgGrayView()->geometry().bottom() + 1, bar->y());
        QN_TAP(page->bgGrayView());
        QTRY_COMPARE(page->viewModel()->wordRemark, QStringLiteral("记下来"));
        scripted->hide(0.25);
        QCOMPARE(page->keyBoradHeight(), 0.0);
        QVERIFY(!page->bgGrayView()->isVisible());
        QCOMPARE(bar->geometry().bottom() + 1, bottom);
        platform::SoftKeyboard::setShared(nullptr);
    }

    // A delete removes exactly that row and says so; the list is not asked again.
    void deleteRemovesThatRow()
    {
        ECCustomerRemarksViewController *page = openPage(SandboxCustomerInfo::FullCustomer, 10);
        QVERIFY(page);
        ECCustomerRemarksCell *third = cellAt(page, 2);
        const qint64 id = page->viewModel()->rowAt(2)->ID;
        const int lists = gateway()->count(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList"));
        QN_TAP(third->deleteBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("删除成功")));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 9);
        QCOMPARE(gateway()->lastParam(kRemarksDeleteRoute).value("remarkId"), QJsonValue(id));
        for (int row = 0; row < 9; ++row)
            QVERIFY(page->viewModel()->rowAt(row)->ID != id);
        QCOMPARE(gateway()->count(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList")), lists);
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1001).size(), 11);
    }

    // The loading indicator comes a tenth of a second after the page asks for it, and goes a
    // tenth of a second after the answer: with the delete's answer held, it shows no sooner than
    // 0.1 s after the tap, and it leaves no sooner than 0.1 s after the answer was let go.
    void loadingFollowsATenthOfASecondLate()
    {
        ECCustomerRemarksViewController *page = openPage(SandboxCustomerInfo::FullCustomer, 10);
        QVERIFY(page);
        ECCustomerRemarksCell *first = cellAt(page, 0);
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway()->setBehaviour(kRemarksDeleteRoute, held);
        auto waitUntil = [](const std::function<bool()> &done) {
            QElapsedTimer limit;
            limit.start();
            while (!done() && limit.elapsed() < 10'000)
                QTest::qWait(1);
            return done();
        };
        QElapsedTimer sinceTap;
        sinceTap.start();
        QN_TAP(first->deleteBtn());
        QVERIFY(waitUntil([&] { return page->isLoadingShown(); }));
        QVERIFY2(sinceTap.elapsed() >= 100, qPrintable(QString::number(sinceTap.elapsed())));
        QVERIFY(waitUntil([&] { return gateway()->heldCount(kRemarksDeleteRoute) == 1; }));
        QElapsedTimer sinceAnswer;
        sinceAnswer.start();
        gateway()->release(kRemarksDeleteRoute);
        QVERIFY(waitUntil([&] { return !page->isLoadingShown(); }));
        QVERIFY2(sinceAnswer.elapsed() >= 100, qPrintable(QString::number(sinceAnswer.elapsed())));
        QVERIFY(QNTestToast::appears(QStringLiteral("删除成功")));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 9);
    }

    // Typed text added with "添加": the request carries the text and no pictures, the bar empties
    // and the list comes back with the new remark first.
    void typedRemarkIsAdded()
    {
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QVERIFY(!bar->addButton()->isEnabled());
        QN_TYPE(bar->textView(), QStringLiteral("喜欢蓝色"));
        QVERIFY(bar->addButton()->isEnabled());
        QN_TAP(bar->addButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        const QJsonObject sent = gateway()->lastParam(kRemarksAddRoute);
        QCOMPARE(sent.value("wordRemark").toString(), QStringLiteral("喜欢蓝色"));
        QVERIFY(!sent.contains("pictureRemark"));
        QVERIFY(bar->textView()->toPlainText().isEmpty());
        QTRY_COMPARE(cellAt(page, 0)->detailLabel()->text(), QStringLiteral("喜欢蓝色"));
    }

    // Pictures picked in the album go up first, then the remark is saved with their addresses.
    void remarkWithPictures()
    {
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "blue.png"}));
        QCOMPARE(bar->pictureDeleteButtons().size(), 2);
        QN_TYPE(bar->textView(), QStringLiteral("两张图"));
        QN_TAP(bar->addButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        const QJsonObject sent = gateway()->lastParam(kRemarksAddRoute);
        QCOMPARE(sent.value("wordRemark").toString(), QStringLiteral("两张图"));
        QCOMPARE(sent.value("pictureRemark").toArray().size(), 2);
        QTRY_COMPARE(cellAt(page, 0)->pictureViews().size(), 2);
        QVERIFY(bar->pictures().isEmpty());
    }

    // An upload that fails or a save the server refuses: reported, nothing saved, and the bar
    // holds the text and the pictures again, in their order.
    void failedAddRestoresTheBar_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("toast");
        QTest::newRow("an upload fails") << QStringLiteral("/media/fileupload/preUpload")
                                         << QStringLiteral("图片上传失败，请重新添加");
        QTest::newRow("the save is refused") << kRemarksAddRoute << QStringLiteral("服务繁忙");
    }
    void failedAddRestoresTheBar()
    {
        QFETCH(QString, route);
        QFETCH(QString, toast);
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"green.png", "red.png"}));
        const QList<QImage> picked = bar->pictures();
        QN_TYPE(bar->textView(), QStringLiteral("不要丢"));
        SandboxGateway::Behaviour refused;
        if (route.startsWith(QLatin1String("/media")))
            refused.httpStatus = 500;
        refused.errcode = route.startsWith(QLatin1String("/media")) ? QString() : QStringLiteral("50001");
        refused.errmsg = QStringLiteral("服务繁忙");
        refused.times = 1;
        gateway()->setBehaviour(route, refused);
        QN_TAP(bar->addButton());
        QVERIFY(QNTestToast::appears(toast));
        QTRY_COMPARE(bar->pictures().size(), 2);
        QCOMPARE(bar->pictures().first().pixelColor(0, 0), picked.first().pixelColor(0, 0));
        QCOMPARE(bar->pictures().last().pixelColor(0, 0), picked.last().pixelColor(0, 0));
        QCOMPARE(bar->textView()->toPlainText(), QStringLiteral("不要丢"));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1003).size(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
    }

    // The answer of an add is lost after the server stored the remark: the list is read again,
    // the remark shows once, the bar is empty, and no failure is told.
    void lostAnswerOfAnAdd_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8().constData()) << kind;
    }
    void lostAnswerOfAnAdd()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QN_TYPE(bar->textView(), QStringLiteral("只记一次"));
        gateway()->setBehaviour(kRemarksAddRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(bar->addButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kRemarksAddRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QTRY_VERIFY(!page->isLoadingShown());
        const QJsonArray stored = gateway()->service<SandboxCustomerInfo>().remarks(1003);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).toObject().value("wordRemark").toString(), QStringLiteral("只记一次"));
        QTRY_COMPARE(cellAt(page, 0)->detailLabel()->text(), QStringLiteral("只记一次"));
        QVERIFY(bar->textView()->toPlainText().isEmpty());
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // A lost answer whose re-read fails too: the failure is told and the bar holds the remark
    // again; "添加" once more resends under the same request id, and the server, which stored
    // the remark the first time, stores nothing again.
    void resendAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QN_TYPE(bar->textView(), QStringLiteral("再点一次"));
        gateway()->setBehaviour(kRemarksAddRoute, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        listDown.times = 1;
        gateway()->setBehaviour(QStringLiteral("/zodud/ec/guideCustomer/queryCustomerRemarkList"), listDown);
        QN_TAP(bar->addButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("服务出错，请稍后重试")));
        QTRY_COMPARE(bar->textView()->toPlainText(), QStringLiteral("再点一次"));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1003).size(), 2);

        QN_TAP(bar->addButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1003).size(), 2);
        QStringList ids = QNTestRequests::requestIds(*gateway(), kRemarksAddRoute);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QVERIFY(bar->textView()->toPlainText().isEmpty());

        // A new remark is a new action with its own id.
        QN_TYPE(bar->textView(), QStringLiteral("另一条"));
        QN_TAP(bar->addButton());
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 3);
        QStringList all = QNTestRequests::requestIds(*gateway(), kRemarksAddRoute);
        QCOMPARE(all.size(), 3);
        QVERIFY(all.last() != ids.first());
    }

    // The answer of a delete is lost after the server removed the remark: the list read again
    // no longer shows it, the toast says so; removed once.
    void lostAnswerOfADelete_data() { lostAnswerOfAnAdd_data(); }
    void lostAnswerOfADelete()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*gateway(), 0);
        ECCustomerRemarksViewController *page = openPage(SandboxCustomerInfo::FullCustomer, 10);
        QVERIFY(page);
        ECCustomerRemarksCell *second = cellAt(page, 1);
        const qint64 id = page->viewModel()->rowAt(1)->ID;
        gateway()->setBehaviour(kRemarksDeleteRoute, ECTestLostAnswer::behaviour(kind));
        QN_TAP(second->deleteBtn());
        QVERIFY(ECTestLostAnswer::loseAnswer(*gateway(), kRemarksDeleteRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway()->service<SandboxCustomerInfo>().remarks(1001).size(), 11);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        for (int row = 0; row < page->tableView()->numberOfRowsInSection(0); ++row)
            QVERIFY(page->viewModel()->rowAt(row)->ID != id);
        QVERIFY(!QNTestToast::shown(QStringLiteral("删除成功")));
        QCOMPARE(gateway()->count(kRemarksDeleteRoute), 1);
    }

    // The bar's limits: a paste past 200 characters keeps what fits where it went in; a sixth
    // picture is refused with its message.
    void barLimits()
    {
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QN_TYPE(bar->textView(), QString(198, QChar(u'甲')) + QStringLiteral("尾"));
        QTextEdit *text = bar->textView();
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(1);
        text->setTextCursor(cursor);
        // What an input method commits at the caret (a paste of three characters).
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("乙丙丁"));
        QCoreApplication::sendEvent(text, &commit);
        QVERIFY(QNTestToast::appears(QStringLiteral("输入不能超过200字")));
        const QString now = text->toPlainText();
        QCOMPARE(now.size(), 200);
        QCOMPARE(now.left(2), QStringLiteral("甲乙"));
        QVERIFY(now.endsWith(QStringLiteral("尾")));

        bar->restore(QString(), {});
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png", "blue.png"}));
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png"}));
        QCOMPARE(bar->pictures().size(), 5);
        QN_TAP(bar->photoButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("最多只能选择5张照片")));
        QVERIFY(!PZAlbumChooser::presented());
        QN_TAP(bar->pictureDeleteButtons().at(1));
        QCOMPARE(bar->pictures().size(), 4);
    }

    // The text box grows with its lines from 36 to 100 points and the bar with it; Return adds
    // no line but hands the text over.
    // A remark's words (a phone number, an address) never reach the log when the bar hands
    // them to the page.
    void remarkWordsStayOutOfTheLog()
    {
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        const QString words = QStringLiteral("住在幸福路8号");
        QN_TYPE(page->textInputView()->textView(), words);
        QN_KEY(page->textInputView()->textView(), Qt::Key_Return);
        QNLogging::setSink({});
        QCOMPARE(page->viewModel()->wordRemark, words);
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QStringLiteral("幸福路")), qPrintable(line));
    }

    void textBoxGrowsWithItsLines()
    {
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        ECTextInputView *bar = page->textInputView();
        QN_TYPE(bar->textView(), QStringLiteral("一行"));
        QCOMPARE(bar->textViewHeight(), 36);
        const int oneLineBar = bar->height();
        QN_KEY(bar->textView(), Qt::Key_Return);
        QCOMPARE(bar->textView()->toPlainText(), QStringLiteral("一行"));
        QCOMPARE(page->viewModel()->wordRemark, QStringLiteral("一行"));
        bar->restore(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"), {});
        QCOMPARE(bar->textViewHeight(), 100);
        QVERIFY(bar->height() > oneLineBar);
        QCOMPARE(bar->geometry().bottom() + 1, page->height());
        QCOMPARE(page->tableView()->geometry().bottom() + 1, bar->y());
    }

    // The remark's album offers still pictures only: a GIF in the album is neither listed nor
    // handed back, while the pictures beside it are; other choosers still offer GIFs.
    void albumOffersNoGif()
    {
        const QString gifPath = QDir(m_albumDir.path()).filePath(QStringLiteral("moving.gif"));
        {
            QFile gif(gifPath);
            QVERIFY(gif.open(QIODevice::WriteOnly));
            // A 1 x 1 GIF.
            gif.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw=="));
        }
        const auto removeGif = qScopeGuard([gifPath] { QFile::remove(gifPath); });
        ECCustomerRemarksViewController *page = openPage(1003, 1);
        QVERIFY(page);
        QN_TAP(page->textInputView()->photoButton());
        PZAlbumChooser *chooser = nullptr;
        QTRY_VERIFY((chooser = PZAlbumChooser::presented()) && !chooser->cells().isEmpty());
        QStringList listed;
        for (PZAlbumCell *cell : chooser->cells())
            listed << QFileInfo(cell->asset().filePath).fileName();
        listed.sort();
        QCOMPARE(listed, (QStringList{"blue.png", "green.png", "red.png"}));
        QVERIFY(PZPickerConfiguration::shared().allowSelectGif);
        QN_TAP(chooser->cancelButton());
        QTRY_VERIFY(!PZAlbumChooser::presented());
    }

    // The album preset allows what is left of five.
    void pickerAllowsWhatIsLeft_data()
    {
        QTest::addColumn<qint64>("collected");
        QTest::addColumn<int>("allowed");
        QTest::newRow("none collected") << qint64(0) << 5;
        QTest::newRow("three collected") << qint64(3) << 2;
        QTest::newRow("four collected") << qint64(4) << 1;
    }
    void pickerAllowsWhatIsLeft()
    {
        QFETCH(qint64, collected);
        QFETCH(int, allowed);
        auto picker = ECImagePickerController::imagePickerSelectPhotoWithDelegate(nullptr);
        QCOMPARE(picker->maxImagesCount(), 5);
        QCOMPARE(picker->columnNumber(), 4);
        picker->setCurrentIndex(collected);
        QCOMPARE(picker->maxImagesCount(), allowed);
    }
};

QN_TEST_MAIN(tst_ECCustomerRemarksPage)
#include "tst_ECCustomerRemarksPage.moc"
