// The invitation cards against the sandbox gateway: the cards and their order by the code the
// server puts first, the page as the router opens it (cards with the guide and store, the hint,
// the pager turning by swipes), a merchant without bound accounts (the alert, then the page
// closes), and saving a card by a long press (one prompt per press, the album written, a refused
// album answered with "保存失败").

#include "QNTestMain.h"
#include "PZImageView.h"
#include "CTMediator.h"
#include "ECInviteCustomerCollectionViewCell.h"
#include "ECInviteCustomerPromptView.h"
#include "ECInviteCustomerViewController.h"
#include "ECInviteCustomerViewModel.h"
#include "ECTestCustomerPages.h"
#include "ECTestStore.h"
#include "PhotoAlbum.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The query that nothingBoundClosesThePage answers with its own fixture. The other page cases set
// none and take the answer the sandbox gives.
const QString kIcInvite = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerInviteInfo");
const QString kIcGzh = QStringLiteral("http://127.0.0.1:9/gzh.png");
const QString kIcXcx = QStringLiteral("http://127.0.0.1:9/xcx.png");

// Builds the "data" object of the invitation answer. Passing Undefined as first leaves the order
// key out altogether, which is a different input from the number 0, so both can be tried.
QJsonObject icData(const QJsonValue &first, bool gzh, bool xcx)
{
    QJsonObject data{{"guiderName", "导购小王"}, {"avatarUrl", "http://127.0.0.1:9/a.png"},
                     {"storeInfo", QJsonObject{{"storeName", "城西导购门店"}, {"merchantName", "青禾生活"}}}};
    if (!first.isUndefined())
        data.insert(QStringLiteral("qrCodeFirst"), first);
    // The two codes are missing in different ways on purpose of coverage: an unbound official
    // account is a key holding null, an unbound mini program is no key at all. Neither may yield a
    // card.
    data.insert(QStringLiteral("gzhQrCodePicUrl"), gzh ? QJsonValue(kIcGzh) : QJsonValue(QJsonValue::Null));
    if (xcx)
        data.insert(QStringLiteral("xcxQrCodePicUrl"), kIcXcx);
    return data;
}
} // namespace

// The stage, the gateway and the album live as long as the whole run, so init puts each of them
// back before every case and every data row. Cases that need the real page go through open(); the
// others build records or a single cell directly.
class tst_ECInviteCustomer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Not owned here. PhotoAlbum takes the object over in initTestCase, and this pointer stays
    // usable while that instance is the installed one.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    // Is not set back between cases, so the fixed time of a case lies after that of the case
    // before.
    qint64 m_clockStep = 0;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Opens the page through the mediator and returns it once it is at rest with the expected
    // number of cards. The result is null when that state is not reached in time, so callers
    // verify it before use. With zero cards isLinear() is not asked, as there is no row of cards
    // to be laid out.
    ECInviteCustomerViewController *open(int cards)
    {
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("InviteCustomer"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}, false);
        ECInviteCustomerViewController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            // During a transition the pointer is set to null, so the condition fails and a page
            // that is still sliding in is not handed to the case.
            page = nav()->isTransitionRunning() ? nullptr : qobject_cast<ECInviteCustomerViewController *>(nav()->topViewController());
            return page && page->isVisible() && page->cards().size() == cards && QNTestTransfers::running() == 0
                && (cards == 0 || page->isLinear());
        });
        return shown ? page : nullptr;
    }

    // Waits for a visible alert with exactly this title and returns null when none comes.
    // Comparing the title keeps an alert raised for another reason from being taken for the
    // expected one.
    static QNAlertController *alertTitled(const QString &title)
    {
        QNAlertController *alert = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            alert = QNAlertView::lastPresented();
            return alert && alert->title() == title && alert->isVisible();
        });
        return shown ? alert : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerPages::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The raw pointer has to be taken before the move on the next line, which leaves the local
        // unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
    }

    void cleanupTestCase()
    {
        m_stage.finish();
        // Every init fixes the clock, so it is released once at the end.
        QNClock::reset();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        // The session is fetched as a copy. Changing its wid has no effect until setSession hands
        // it back.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QString::fromLatin1(ECTestStore::kWid);
        m_gateway->setSession(session);
        // A case may have refused the album or saved into it. Starting from Authorized and an
        // empty list lets the saving case count its own pictures only.
        m_album->status = platform::PhotoAlbum::Authorized;
        m_album->written.clear();
        // Later in every case: the one-a-second save guard is the whole process's.
        m_clockStep += 60000;
        // The first case runs at the base plus 60000, the second at the base plus 120000, and so
        // on. Between advances the time stands still, however long a case really takes.
        QNClock::setFixed(1797732000000 + m_clockStep);
        // open() takes zero running transfers as a sign that the page has loaded, so transfers of
        // the case before must have ended first.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The value 2 puts the official account first and 1 the mini program. Any card also needs its
    // own address, so the order value alone brings up nothing.
    void cardsByTheCodeFirst_data()
    {
        QTest::addColumn<QJsonValue>("first");
        QTest::addColumn<bool>("gzh");
        QTest::addColumn<bool>("xcx");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("official account first, both") << QJsonValue(2) << true << true << QStringList{kIcGzh, kIcXcx};
        QTest::newRow("mini program first, both") << QJsonValue(1) << true << true << QStringList{kIcXcx, kIcGzh};
        // The mini program is named first but has no address, so the list starts with the official
        // account instead of holding a gap.
        QTest::newRow("mini program first, official only") << QJsonValue(1) << true << false << QStringList{kIcGzh};
        // The order value may come as text: "2" counts like the number 2. The official account is
        // null here, which leaves the mini program alone.
        QTest::newRow("official first as text, mini only") << QJsonValue("2") << false << true << QStringList{kIcXcx};
        // Both addresses are present and still no card is made, because 0 names neither of the two
        // as first.
        QTest::newRow("neither first") << QJsonValue(0) << true << true << QStringList{};
        QTest::newRow("no order given") << QJsonValue(QJsonValue::Undefined) << true << true << QStringList{};
    }
    // Calls the view model's static function on the built answer, without page or gateway. The
    // collected addresses stand for the cards, since guide and store are the same on each.
    void cardsByTheCodeFirst()
    {
        QFETCH(QJsonValue, first);
        QFETCH(bool, gzh);
        QFETCH(bool, xcx);
        QFETCH(QStringList, codes);
        QStringList shown;
        for (const ECInviteCustomerDataModel &card : ECInviteCustomerViewModel::cardsOfData(icData(first, gzh, xcx))) {
            shown << card.qrcodeUrl;
            QCOMPARE(card.guiderName, QStringLiteral("导购小王"));
            QCOMPARE(card.storeInfo.storeName, QStringLiteral("城西导购门店"));
        }
        // Comparing the whole list checks number and order at once. It is also the check that
        // counts for the rows expecting no cards, where the loop body does not run.
        QCOMPARE(shown, codes);
    }

    // The sandbox's guide store: the official-account card first, then the mini program's.
    void pageShowsTheCards()
    {
        // Two cards are expected because the answer of the sandbox has both codes.
        ECInviteCustomerViewController *page = open(2);
        QVERIFY(page);
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(page));
        const QList<ECInviteCustomerCollectionViewCell *> cards = page->cards();
        // Only the end of the address is compared, as the part before it depends on where the
        // sandbox is served.
        QVERIFY(cards.at(0)->model().qrcodeUrl.endsWith(QStringLiteral("/download/invite_gzh_qr.png")));
        QVERIFY(cards.at(1)->model().qrcodeUrl.endsWith(QStringLiteral("/download/invite_xcx_qr.png")));
        for (ECInviteCustomerCollectionViewCell *card : cards) {
            QCOMPARE(card->nameLabel()->text(), QStringLiteral("导购小王"));
            QCOMPARE(card->addressLabel()->text(), QStringLiteral("城西导购门店"));
        }
        QVERIFY(page->promptView()->isVisible());
        // The name and the store stand on the white card: their lines are not painted over
        // with the page's black (a name drawn black on black would not be read).
        for (QLabel *line : {cards.at(0)->nameLabel(), cards.at(0)->addressLabel()}) {
            // Grabs the label as it is really painted. Comparing the palette would not show
            // whether the background hides the text.
            const QImage drawn = line->grab().toImage();
            qsizetype dark = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    dark += qGray(drawn.pixel(x, y)) < 60 ? 1 : 0;
            // Less than half of the pixels may be dark, below a grey of 60. A label of 100 by 20
            // has 2000 pixels, so 999 dark ones pass and 1000 fail. Doubling the count avoids the
            // rounding of an integer division.
            QVERIFY2(dark * 2 < qsizetype(drawn.width()) * drawn.height(), qPrintable(line->text()));
        }
        QCOMPARE(page->promptView()->promptLabel()->text(), QStringLiteral("扫码关注，专享导购一对一服务"));
        QCOMPARE(page->pageView()->width(), page->width());
        // The card in front is 50 narrower than the pager. The same width is expected of the
        // second card once the swipe has brought it to the front.
        QCOMPARE(cards.at(0)->width(), page->pageView()->width() - 50);
        QCOMPARE(page->currentIndex(), 0);
        QN_SWIPE(page->pageView(), QPoint(-150, 0));
        QTRY_COMPARE(page->currentIndex(), 1);
        QCOMPARE(cards.at(1)->width(), page->pageView()->width() - 50);
        // The card left behind is drawn smaller than the one in front, so the sizes have changed
        // over with the index.
        QVERIFY(cards.at(0)->width() < cards.at(1)->width());
        // The pager does not loop.
        QN_SWIPE(page->pageView(), QPoint(-150, 0));
        QCOMPARE(page->currentIndex(), 1);
        QN_TAP(page->navBackBtn());
        // The page pointer is only compared with the entries of the stack here, not followed, as
        // the page may be gone by now.
        QTRY_VERIFY(!nav()->viewControllers().contains(page));
    }

    void nothingBoundClosesThePage()
    {
        // The order value is 0, the official account is null and the mini program key is absent,
        // so no card can be made of this answer.
        m_gateway->setFixture(kIcInvite, QJsonObject{{"errcode", "0"}, {"data", icData(0, false, false)}});
        ECInviteCustomerViewController *page = open(0);
        QVERIFY(page);
        QNAlertController *alert = alertTitled(ECInviteCustomerViewController::kNothingBound);
        QVERIFY(alert);
        // alertTitled was given the page's own constant, so the wording is compared with a literal
        // as well. Otherwise a changed constant would go unnoticed.
        QCOMPARE(alert->title(), QStringLiteral("商户暂未绑定公众号和小程序账号，无法生产二维码"));
        QVERIFY(!page->promptView()->isVisible());
        // Closing may delete the page. The QPointer turns null then, and the last check accepts
        // either a deleted page or one that has left the stack.
        QPointer<ECInviteCustomerViewController> closing(page);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_VERIFY(!closing || !nav()->viewControllers().contains(closing.data()));
    }

    // No store: an empty store line. No avatar: nothing in its place, the pictures of a card
    // have no placeholder.
    void aStoreLineMissing()
    {
        // A cell on its own, filled by hand, is enough here: the case is about how dataFill treats
        // missing values, not about loading.
        ECInviteCustomerCollectionViewCell card;
        QJsonObject data = icData(2, true, false);
        data.remove(QStringLiteral("storeInfo"));
        data.remove(QStringLiteral("avatarUrl"));
        // first() needs a list that is not empty. Order value 2 with an official account address
        // gives exactly one card.
        card.dataFill(ECInviteCustomerViewModel::cardsOfData(data).first());
        QVERIFY(card.addressLabel()->text().isEmpty());
        QCOMPARE(card.nameLabel()->text(), QStringLiteral("导购小王"));
        QVERIFY(card.avatarImgView()->image().isNull());
        QVERIFY(card.qrcodeimgView()->image().isNull());
    }

    // One prompt for one press, whether it is let go early or late; "保存" writes the card.
    void longPressSavesTheCard_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("written");
        // The string literals go into a QString column; QTest turns a const char pointer into a
        // QString when it is streamed into a row.
        QTest::newRow("saved") << int(platform::PhotoAlbum::Authorized) << "邀请码已保存至手机相册" << 1;
        QTest::newRow("album refused") << int(platform::PhotoAlbum::Denied) << "保存失败" << 0;
    }
    // Holds the button down until the prompt appears, releases it, and expects the same prompt to
    // be the last one presented. Then it saves, and finally tries a short press on the same card.
    void longPressSavesTheCard()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        QFETCH(int, written);
        // Set after init has allowed access and before the page opens, so the whole case sees one
        // status.
        m_album->status = status;
        ECInviteCustomerViewController *page = open(2);
        QVERIFY(page);
        QWidget *body = page->cards().at(0)->bgView();
        // QTest delivers a press straight to the widget it is given, even if another one covers
        // it. This check comes first so that the press stands for one a user could make.
        QN_REACHABLE(body);
        // No release follows yet. The wait for the prompt runs with the button held, so the prompt
        // has to come from the holding and not from letting go.
        QTest::mousePress(body, Qt::LeftButton, Qt::NoModifier, body->rect().center());
        QNAlertController *prompt = alertTitled(QStringLiteral("是否保存邀请码？"));
        QVERIFY(prompt);
        QTest::mouseRelease(body, Qt::LeftButton, Qt::NoModifier, body->rect().center());
        // The release must not raise a second prompt, which would show up as another object here.
        QCOMPARE(QNAlertView::lastPresented(), prompt);
        QN_TAP(prompt->buttonWithTitle(QStringLiteral("保存")));
        QVERIFY(QNTestToast::appears(toast));
        QCOMPARE(m_album->written.size(), written);
        // The picture is taken in device pixels: a card of 300 by 400 at a ratio of 2 is written
        // as 600 by 800. With a refused album the list is empty and first() must not be called.
        if (written)
            QCOMPARE(m_album->written.first().size(), body->size() * body->devicePixelRatioF());
        // A press let go before a second raises nothing.
        QNClock::advance(5000);
        // The first prompt has to be gone before the short press, or the last check would find
        // that one.
        QTRY_VERIFY(!QNAlertView::lastPresented());
        QTest::mousePress(body, Qt::LeftButton, Qt::NoModifier, body->rect().center());
        QTest::mouseRelease(body, Qt::LeftButton, Qt::NoModifier, body->rect().center());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!QNAlertView::lastPresented());
    }
};

// The generated moc file is included at the end because the class with Q_OBJECT stands in this
// source file and not in a header.
QN_TEST_MAIN(tst_ECInviteCustomer)
#include "tst_ECInviteCustomer.moc"
