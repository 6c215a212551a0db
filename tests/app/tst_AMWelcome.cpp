// The first-run welcome pages driven like a merchant drives them: the seven slides and their
// texts, swiping that moves title, subtitle and dot together, the two buttons (what each
// stores, reports and hands to the callback), the frames of the page, the router target's two
// actions, and the start-up flow through the scene switcher: welcome first until a button was
// tapped once, even with a stored session.

#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "AMOneKeyLoginVC.h"
#include "AMStatisticsPoint.h"
#include "AMWelcomePageControl.h"
#include "AMWelcomeVC.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_QNAccountManage.h"
#include "PZStorageNotice.h"
#include "PZToastPresenter.h"
#include "QNAccountManageModule.h"
#include "QNClassRegistry.h"
#include "QNImageAsset.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNPageHarness.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "QNTestStorage.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
const QString kFlag = QString::fromLatin1(AMWelcomeVC::NeedShowWelcomeKey);

struct ProductModule
{
    static inline int tabBarsBuilt = 0;
};

// The product module the stored session belongs to, with a real tab bar.
class Target_WelcomeProduct : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_WelcomeProduct() = default;
    Q_INVOKABLE QVariant Action_MainTabBarController(const QVariantMap &)
    {
        ++ProductModule::tabBarsBuilt;
        auto *tabBar = new QNTabBarViewController;
        tabBar->setObjectName(QStringLiteral("main"));
        return QVariant::fromValue<QObject *>(tabBar);
    }
};
} // namespace

class tst_AMWelcome : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QNMainWindow *m_window = nullptr;
    QStringList m_events;
    QList<qint64> m_clicks;

    // A fresh welcome stack as the window's root; the page has loaded and reported its view.
    AMWelcomeVC *openPage(bool withCallback = true)
    {
        AMWelcomeVC::CallBlock block;
        if (withCallback)
            block = [this](qint64 type) { m_clicks.append(type); };
        QNNavigationViewController *nav = AMWelcomeVC::welcomeWithCallBlock(block);
        m_window->setRootPage(nav);
        auto *page = qobject_cast<AMWelcomeVC *>(nav->topViewController());
        if (page)
            page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

    // Drags across the slide band by `dx` (negative: towards the next slide).
    static bool swipe(AMWelcomeVC *page, int dx)
    {
        return QNTestInput::swipe(page->scrollView()->viewport(), QPoint(dx, 0));
    }

    // What the window shows: "welcome", "main", or the top page's class.
    QString scene() const
    {
        QWidget *root = m_window->rootPage();
        if (auto *nav = qobject_cast<QNNavigationViewController *>(root)) {
            QWidget *top = nav->topViewController();
            if (qobject_cast<AMWelcomeVC *>(top))
                return QStringLiteral("welcome");
            return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
        }
        return root ? (root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                    : root->objectName())
                    : QString();
    }

    static void storeSession()
    {
        QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("9")}}, QStringLiteral("AMUserInfoModel"));
        platform::SecureStorage::instance().write(QStringLiteral("QNTokenKey"), QStringLiteral("t"));
        QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("77")}}, QStringLiteral("AMSelAccountModel"));
        QNUserDefaults::setStr(QStringLiteral("WelcomeProduct"), QStringLiteral("QNStaticLibraryName"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        CTMediatorFallbackPage::install();
        QNAccountManageModule::registerModule();
        QNClassRegistry::instance().registerClass<Target_WelcomeProduct>();
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        m_window = m_stage.window();
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) {
            if (event.value(QStringLiteral("pagename")) == QStringLiteral("GuidePage"))
                m_events.append(event.value(QStringLiteral("elementid")).toString() + QLatin1Char(':')
                                + event.value(QStringLiteral("eventtype")).toString());
        });
    }

    void cleanupTestCase()
    {
        AMStatisticsPoint::setEventObserverForTesting({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        QNUserDefaults::removeObjectForKey(kFlag);
        for (const char *key : {"AMUserInfoModel", "AMSelAccountModel", "QNStaticLibraryName"})
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(key));
        platform::SecureStorage::instance().remove(QStringLiteral("QNTokenKey"));
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo();
        ProductModule::tabBarsBuilt = 0;
        m_events.clear();
        m_clicks.clear();
    }

    // Every slide's texts exactly (the first title's doubled character included) and a picture.
    void slides_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("1") << 0 << "300万商家的的不二之选" << "助力商家数字化转型，促进生意增长";
        QTest::newRow("2") << 1 << "多平台开店销量倍增" << "多平台曝光引流，一键生成统一管理";
        QTest::newRow("3") << 2 << "丰富社交营销促进转化" << "拉新、转化、复购多种营销玩法面面俱到";
        QTest::newRow("4") << 3 << "智能导购高效管理客户" << "智能导购工具，赋能业务能力和效率提升";
        QTest::newRow("5") << 4 << "分销裂变提升业绩" << "构建完整分销体系，激发全员营销提升业绩";
        QTest::newRow("6") << 5 << "门店上云卖货更轻松" << "门店数字化升级，打通线上线下销售渠道";
        QTest::newRow("7") << 6 << "会员管理让用户持续复购" << "数字化会员营销，提升客户资产留存";
    }
    void slides()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->titleArray().size(), 7);
        QCOMPARE(page->subTitleArray().size(), 7);
        QCOMPARE(page->contentImageArray().size(), 7);
        QVERIFY(!page->contentImageArray().at(index).isNull());
        for (int i = 0; i < index; ++i)
            QVERIFY(swipe(page, -200));
        QCOMPARE(page->titleLabel()->text(), title);
        QCOMPARE(page->subTitleLabel()->text(), subtitle);
        QCOMPARE(page->pageControl()->currentPage(), index);
        // The slide in view shows its picture.
        const auto pictures = page->scrollView()->widget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(pictures.size(), 7);
        const int offset = page->scrollView()->horizontalScrollBar()->value();
        int shown = 0;
        for (QLabel *picture : pictures) {
            if (picture->x() != offset)
                continue;
            ++shown;
            QVERIFY(!picture->pixmap().isNull());
            QVERIFY(picture->pixmap().width() > 0);
        }
        QCOMPARE(shown, 1);
    }

    // The texts are set in the platform's CJK face (title semibold 28, subtitle regular 14,
    // buttons medium 18): every slide's title and subtitle and both buttons draw exactly as the
    // installed face draws them, at the device's ratio and twice it, though the page sets them in
    // its own cuts of that face; a character the texts lack still draws, from the installed face.
    void textsDrawAsTheInstalledFace_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("slide");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("cut");
        const QString title = QStringLiteral("QN First Scene Title");
        const QString text = QStringLiteral("QN First Scene Text");
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("title %d", i + 1) << "titleLabel" << i << QString() << qreal(1) << 28 << int(QFont::DemiBold) << title;
            QTest::addRow("subtitle %d", i + 1) << "subTitleLabel" << i << QString() << qreal(1) << 14 << int(QFont::Normal) << text;
        }
        QTest::newRow("title 1 at ratio 2") << "titleLabel" << 0 << QString() << qreal(2) << 28 << int(QFont::DemiBold) << title;
        QTest::newRow("subtitle 3 at ratio 2") << "subTitleLabel" << 2 << QString() << qreal(2) << 14 << int(QFont::Normal) << text;
        QTest::newRow("登录") << "loginButton" << 0 << QString() << qreal(1) << 18 << int(QFont::Medium) << text;
        QTest::newRow("快速注册 at ratio 2") << "registButton" << 0 << QString() << qreal(2) << 18 << int(QFont::Medium) << text;
        QTest::newRow("a character the titles lack") << "titleLabel" << 0 << QStringLiteral("欢迎使用") << qreal(1) << 28
                                                    << int(QFont::DemiBold) << title;
        QTest::newRow("a character the subtitles lack") << "subTitleLabel" << 0 << QStringLiteral("欢迎使用") << qreal(1)
                                                       << 14 << int(QFont::Normal) << text;
    }
    void textsDrawAsTheInstalledFace()
    {
        QFETCH(QString, widget);
        QFETCH(int, slide);
        QFETCH(QString, text);
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        QFETCH(int, weight);
        QFETCH(QString, cut);
        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        for (int i = 0; i < slide; ++i)
            QVERIFY(swipe(page, -200));
        QTRY_COMPARE(page->currentSlide(), slide);
        auto *shownWidget = page->findChild<QWidget *>(widget);
        QVERIFY(shownWidget && shownWidget->isVisible());
        if (text.isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(shownWidget))
                text = label->text();
            else if (auto *button = qobject_cast<QPushButton *>(shownWidget))
                text = button->text();
        }
        QVERIFY(!text.isEmpty());
        const QFont font = shownWidget->font();
        QFont installed(QStringLiteral("Noto Sans CJK SC"));
        installed.setPixelSize(pixels);
        installed.setWeight(QFont::Weight(weight));
        QCOMPARE(QFontInfo(installed).family(), QStringLiteral("Noto Sans CJK SC"));
        QCOMPARE(QFontInfo(font).pixelSize(), pixels);
        QCOMPARE(font.weight(), QFont::Weight(weight));
        // Set in the page's cut, not the whole face.
        QCOMPARE(QFontInfo(font).family(), cut);
        const QSize size = shownWidget->size();
        auto draw = [&](const QFont &f) {
            QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(f);
            painter.setPen(QColor(0x33, 0x33, 0x33));
            painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, text);
            return image;
        };
        const QImage shown = draw(font);
        QFont otherWeight = installed;
        otherWeight.setWeight(weight >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        QVERIFY(shown != draw(otherWeight));
        QCOMPARE(QFontMetricsF(font).height(), QFontMetricsF(installed).height());
        QCOMPARE(QFontMetricsF(font).horizontalAdvance(text), QFontMetricsF(installed).horizontalAdvance(text));
        QCOMPARE(shown, draw(installed));
    }

    // Dragging the band: a short drag springs back, a long one turns one slide; the ends hold.
    void swiping_data()
    {
        QTest::addColumn<QList<int>>("drags");
        QTest::addColumn<int>("slide");
        QTest::newRow("next") << QList<int>{-200} << 1;
        QTest::newRow("short drag springs back") << QList<int>{-40} << 0;
        QTest::newRow("forth and back") << QList<int>{-200, -200, -200, 200} << 2;
        QTest::newRow("before the first") << QList<int>{200} << 0;
        QTest::newRow("past the last") << QList<int>(9, -200) << 6;
    }
    void swiping()
    {
        QFETCH(QList<int>, drags);
        QFETCH(int, slide);
        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        QCOMPARE(page->pageControl()->numberOfPages(), 7);
        QCOMPARE(page->pageControl()->currentPage(), 0);
        for (int dx : drags)
            QVERIFY(swipe(page, dx));
        QCOMPARE(page->currentSlide(), slide);
        QCOMPARE(page->scrollView()->horizontalScrollBar()->value(), slide * page->width());
        QCOMPARE(page->pageControl()->currentPage(), slide);
        QCOMPARE(page->titleLabel()->text(), page->titleArray().at(slide));
        QCOMPARE(page->subTitleLabel()->text(), page->subTitleArray().at(slide));
        // Swiping is not choosing: nothing stored, no callback.
        QVERIFY(AMWelcomeVC::needShowWelcome());
        QVERIFY(m_clicks.isEmpty());
    }

    // Each slide's picture is made for the slide: as many pixels as the slide is drawn with on
    // this screen, the picture's proportions kept, and the picture a full decode scaled down
    // gives (resampled while decoding, a soft edge may differ by a few levels).
    void picturesAreDecodedAtTheirDrawnSize_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 0;
        QTest::newRow("second, after a swipe") << 1;
    }
    void picturesAreDecodedAtTheirDrawnSize()
    {
        QFETCH(int, index);
        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        for (int i = 0; i < index; ++i)
            QVERIFY(swipe(page, -200));
        QTRY_COMPARE(page->currentSlide(), index);
        const int offset = page->scrollView()->horizontalScrollBar()->value();
        QLabel *slide = nullptr;
        for (QLabel *picture : page->scrollView()->widget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (picture->x() == offset)
                slide = picture;
        }
        QVERIFY(slide);
        const QString name = QStringLiteral("am_image_welcome_%1").arg(index + 1);
        const QSize picture = QImageReader(QStringLiteral(":/images/%1@2x.png").arg(name)).size();
        // Shipped at the size the phone window draws the slide (375 wide, 17:20), not larger: the
        // first scene decodes it at launch.
        QCOMPARE(picture, QSize(375, 441));
        const qreal ratio = slide->devicePixelRatioF();
        const QPixmap shown = slide->pixmap();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        QCOMPARE(shown.size(), picture.scaled(slide->size() * ratio, Qt::KeepAspectRatio));
        QImage scaledDown = QNImageAsset::imageNamed(name).scaled(slide->size() * ratio, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation);
        scaledDown.setDevicePixelRatio(ratio);
        const QImage a = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = scaledDown.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(a.size(), b.size());
        double difference = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                              + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            }
        }
        // On average less than one level in 255 per channel.
        QVERIFY2(difference / (4.0 * a.width() * a.height()) < 1.0, qPrintable(QString::number(difference)));
        // Drawn at its own size (the phone window at ratio 1), the slide shows the PNG's pixels
        // exactly, whether it came as ready pixels (the first) or decoded (the others).
        if (shown.size() == picture) {
            QImage decoded = QImage(QStringLiteral(":/images/%1@2x.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
            decoded.setDevicePixelRatio(a.devicePixelRatio());
            QCOMPARE(a, decoded);
        }
    }

    // The frames follow the window: band 17:20 below the middle, two equal buttons 30 apart
    // above the home indicator, the dots 50 above them.
    void frames()
    {
        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        QVERIFY(!QNNavigationViewController::navigationControllerOf(page)->navigationBar()->isVisible());
        const int W = page->width();
        const int H = page->height();
        QCOMPARE(W, 375);
        const double status = UIScreen_PZ::statusBarFrameHeight();
        QCOMPARE(page->titleLabel()->geometry(), QRectF(0, status + 64, W, 40).toRect());
        QCOMPARE(page->subTitleLabel()->y(), page->titleLabel()->geometry().bottom() + 1 + 5);
        const double band = W / 17.0 * 20.0;
        QCOMPARE(page->scrollView()->geometry(), QRectF(0, (H - band) / 2 + 30, W, band).toRect());
        QCOMPARE(page->scrollView()->widget()->width(), 7 * W);
        const QRect login = page->loginButton()->geometry();
        const QRect regist = page->registButton()->geometry();
        QCOMPARE(login.y(), qRound(H - UIScreen_PZ::homeIndicatorHeight() - 70));
        QCOMPARE(login.x(), 30);
        QCOMPARE(login.size(), regist.size());
        QCOMPARE(regist.y(), login.y());
        QCOMPARE(regist.x() - login.right() - 1, 30);
        QCOMPARE(login.width(), (W - 90) / 2);
        QCOMPARE(page->pageControl()->y(), login.y() - 50);
        QCOMPARE(page->loginButton()->text(), QStringLiteral("登录"));
        QCOMPARE(page->registButton()->text(), QStringLiteral("快速注册"));
    }

    // Either button stores the choice for good and hands its type over; only "登录" reports.
    void buttons_data()
    {
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("withCallback");
        QTest::addColumn<QList<qint64>>("clicks");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("登录") << true << true << QList<qint64>{0} << QStringList{"pv:view", "next:tap"};
        QTest::newRow("快速注册") << false << true << QList<qint64>{1} << QStringList{"pv:view"};
        QTest::newRow("登录 without callback") << true << false << QList<qint64>{} << QStringList{"pv:view", "next:tap"};
        QTest::newRow("快速注册 without callback") << false << false << QList<qint64>{} << QStringList{"pv:view"};
    }
    void buttons()
    {
        QFETCH(bool, login);
        QFETCH(bool, withCallback);
        QFETCH(QList<qint64>, clicks);
        QFETCH(QStringList, events);
        QVERIFY(AMWelcomeVC::needShowWelcome());
        AMWelcomeVC *page = openPage(withCallback);
        QVERIFY(page);
        QN_TAP(login ? page->loginButton() : page->registButton());
        QCOMPARE(m_clicks, clicks);
        QCOMPARE(m_events, events);
        QVERIFY(!AMWelcomeVC::needShowWelcome());
        QCOMPARE(QNUserDefaults::boolForKey(kFlag), true);
    }

    // A data folder that cannot be written: either button still leads on, and the merchant reads
    // once (not once per failed write) that the app's data could not be saved. With the folder
    // writable again, the next tap is kept.
    void unwritableDataFolderIsToldOnce()
    {
        const QString notice = QStringLiteral("数据未能保存，请检查存储空间或数据目录权限");
        PZStorageNotice::install(); // as the app's launch does
        QNTestStorage::UnwritableDefaults unwritable;
        QVERIFY(!unwritable.path().isEmpty());

        AMWelcomeVC *page = openPage();
        QVERIFY(page);
        QN_TAP(page->loginButton());
        QCOMPARE(m_clicks, QList<qint64>{0});
        QVERIFY(QNTestToast::appears(notice));
        QVERIFY(AMWelcomeVC::needShowWelcome());
        page = openPage();
        QVERIFY(page);
        QN_TAP(page->registButton());
        QCOMPARE(m_clicks, (QList<qint64>{0, 1}));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(PZToastPresenter::recentMessages().count(notice), 1);

        unwritable.restore();
        QNTestToast::clearAll();
        page = openPage();
        QVERIFY(page);
        QN_TAP(page->loginButton());
        QVERIFY(!AMWelcomeVC::needShowWelcome());
        QCOMPARE(QNUserDefaults::boolForKey(kFlag), true);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(notice));
    }

    // The router target's actions: the flag decides; the mediator's block gets the click type.
    void targetActions()
    {
        QVERIFY(CTMediator_QNAccountManage::canShowNewFeature());
        QList<qint64> received;
        const QVariant answer = CTMediator_QNAccountManage::welcomeControllerWithCallBack(
            [&received](const QVariant &type) { received.append(type.toLongLong()); });
        auto *nav = qobject_cast<QNNavigationViewController *>(answer.value<QObject *>());
        QVERIFY(nav);
        m_window->setRootPage(nav);
        auto *page = qobject_cast<AMWelcomeVC *>(nav->topViewController());
        QVERIFY(page);
        page->loadViewIfNeeded();
        QN_TAP(page->registButton());
        QCOMPARE(received, QList<qint64>{1});
        QVERIFY(!CTMediator_QNAccountManage::canShowNewFeature());

        // Without a block the page still works (and stores the choice).
        QNUserDefaults::removeObjectForKey(kFlag);
        const QVariant bare = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("AMAccountManage"), QStringLiteral("InitWelcomeControllerCallBack"), {}, false);
        auto *bareNav = qobject_cast<QNNavigationViewController *>(bare.value<QObject *>());
        QVERIFY(bareNav);
        m_window->setRootPage(bareNav);
        auto *barePage = qobject_cast<AMWelcomeVC *>(bareNav->topViewController());
        QVERIFY(barePage);
        barePage->loadViewIfNeeded();
        QN_TAP(barePage->loginButton());
        QVERIFY(!CTMediator_QNAccountManage::canShowNewFeature());
    }

    // A first-time start-up as the merchant sees it: the page the scene switcher shows has every
    // part on screen, and either button leads on to the way in it names.
    void firstStartUpShowsThePageAndLeadsOn_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("登录") << true;
        QTest::newRow("快速注册") << false;
    }
    void firstStartUpShowsThePageAndLeadsOn()
    {
        QFETCH(bool, login);
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
        QCOMPARE(scene(), QStringLiteral("welcome"));
        auto *nav = qobject_cast<QNNavigationViewController *>(m_window->rootPage());
        auto *page = qobject_cast<AMWelcomeVC *>(nav->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        const QList<QWidget *> parts{page->titleLabel(), page->subTitleLabel(), page->scrollView(),
                                     page->pageControl(), page->loginButton(), page->registButton()};
        for (QWidget *part : parts) {
            QVERIFY(part);
            QVERIFY2(part->isVisible(), qPrintable(part->objectName() + QStringLiteral(" is not shown")));
        }
        // What is painted: the registration button's brand-coloured pill, not a white page.
        const QImage shot = m_window->grab().toImage();
        const QPoint inPill = page->registButton()->mapTo(m_window, QPoint(page->registButton()->width() / 2, 4));
        QCOMPARE(shot.pixelColor(inPill * shot.devicePixelRatio()).name(), UIColor_PZ::brandColor().name());

        QN_TAP(login ? page->loginButton() : page->registButton());
        QCoreApplication::processEvents();
        QCOMPARE(scene(), QStringLiteral("AMOneKeyLoginVC"));
        auto *entry = qobject_cast<AMOneKeyLoginVC *>(
            qobject_cast<QNNavigationViewController *>(m_window->rootPage())->topViewController());
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(entry->isLogin(), login);
        QVERIFY(!AMWelcomeVC::needShowWelcome());
    }

    // Start-up: welcome first even with a session; quitting before a tap shows it again;
    // "登录" with a session goes straight to the main scene, and later start-ups skip welcome.
    void startUpFlow()
    {
        storeSession();
        auto &scenes = QNMainSceneViewModer::sharedQNMainSceneViewModer();
        scenes.into(m_window);
        QCOMPARE(scene(), QStringLiteral("welcome"));
        QCOMPARE(ProductModule::tabBarsBuilt, 0);

        // Killed before a tap: the next start-up shows the welcome pages again.
        scenes.into(m_window);
        QCOMPARE(scene(), QStringLiteral("welcome"));

        auto *nav = qobject_cast<QNNavigationViewController *>(m_window->rootPage());
        auto *page = qobject_cast<AMWelcomeVC *>(nav->topViewController());
        page->loadViewIfNeeded();
        QN_TAP(page->loginButton());
        QCoreApplication::processEvents();
        QCOMPARE(ProductModule::tabBarsBuilt, 1);
        QCOMPARE(scene(), QStringLiteral("main"));

        scenes.into(m_window);
        QCOMPARE(scene(), QStringLiteral("main"));
        QCOMPARE(ProductModule::tabBarsBuilt, 2);
    }
};

QN_TEST_MAIN(tst_AMWelcome)
#include "tst_AMWelcome.moc"
