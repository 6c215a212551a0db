/*
 * Checks the QNCommonTool helpers and the QNCallManagerVC dialler through their static calls, plus
 * one direct policy query. init shows a new FakeWindow before a test function or data row runs,
 * and cleanup undoes replaced probes and the URL opener, which are static state that would
 * otherwise reach the next test. The fake containers form the chain that the page walk follows,
 * while wav builds the audio files for the duration test. Dialling is posted to the event loop and
 * shows up after flush, so that test checks on both sides of it.
 */
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include <QDialog>
#include <QLabel>
#include <QMediaDevices>
#include <QCameraDevice>
#include <QNetworkCookie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "QNSharedCookieJar.h"
#include "QNTestInput.h"

namespace {
using QNTestEvents::flush;

// Containers that answer the page-walk questions the way the navigation, tab bar and
// presenting pages do.
class FakeNavigation : public QWidget
{
    Q_OBJECT
public:
    // Not owned: the test sets the widget's parent separately. Null means an empty container.
    QWidget *top = nullptr;
    // Q_INVOKABLE puts the method in the meta-object, so code that cannot see this file-local
    // class can still call it by name. Renaming it would break that lookup.
    Q_INVOKABLE QWidget *topViewController() const { return top; }
};

class FakeTabBar : public QWidget
{
    Q_OBJECT
public:
    QWidget *selected = nullptr;
    Q_INVOKABLE QWidget *selectedViewController() const { return selected; }
};

class FakePage : public QWidget
{
    Q_OBJECT
public:
    QWidget *presented = nullptr;
    Q_INVOKABLE QWidget *presentedViewController() const { return presented; }
};

class FakeWindow : public QWidget
{
    Q_OBJECT
public:
    QWidget *root = nullptr;
    Q_INVOKABLE QWidget *rootViewController() const { return root; }
};

// Builds a silent PCM file in memory. The length in seconds is data bytes divided by byte rate:
// 12000 mono 16-bit frames at 8000 Hz give 24000 / 16000 = 1.5.
QByteArray wav(int sampleRate, int channels, int bits, int frames)
{
    QByteArray data(frames * channels * bits / 8, '\0');
    const quint32 byteRate = quint32(sampleRate * channels * bits / 8);
    QByteArray out;
    // RIFF numbers are little-endian, so both helpers append the lowest byte first, whatever the
    // byte order of the host.
    auto u32 = [&out](quint32 v) { for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&out](quint16 v) { out.append(char(v & 0xff)); out.append(char(v >> 8)); };
    out.append("RIFF");
    // The RIFF size leaves out its own 8-byte header: 36 covers "WAVE", the format chunk and the
    // data header, and 12 covers the extra LIST chunk. Change it along with the chunks below.
    u32(quint32(36 + data.size() + 12));
    out.append("WAVE");
    out.append("LIST"); // an unrelated chunk before the format must be skipped
    // The chunk size counts just the 4 bytes of "INFO". A reader adds it to the 8-byte chunk
    // header to land on "fmt ".
    u32(4);
    out.append("INFO");
    out.append("fmt ");
    u32(16);
    u16(1);
    u16(quint16(channels));
    u32(quint32(sampleRate));
    u32(byteRate);
    // Bytes per frame over all channels, for example 2 * 16 / 8 = 4 for 16-bit stereo.
    u16(quint16(channels * bits / 8));
    u16(quint16(bits));
    out.append("data");
    u32(quint32(data.size()));
    out.append(data);
    return out;
}
} // namespace

class tst_QNKitCommonTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileSizeText_data();
    void fileSizeText();
    void pageOnScreenWalksContainers();
    void pageOnScreenWithoutContainers();
    void capabilityChecks_data();
    void capabilityChecks();
    void settingsPromptReportsTap_data();
    void settingsPromptReportsTap();
    void cameraDefaultFollowsVideoInputs();
    void clearCookieEmptiesSharedStore();
    void voiceFileDuration();

    void telAddress_data();
    void telAddress();
    void callAddsInvisiblePageAndDials();
    void refusedNumberReachesOnlyFailBlock();

private:
    // Parent of the widgets the tests create on the heap, so deleting it frees them too.
    FakeWindow *m_window = nullptr;
};

// QTest calls this before each test function and again for each data row. If the check here fails,
// the test function is skipped.
void tst_QNKitCommonTool::init()
{
    m_window = new FakeWindow;
    m_window->resize(375, 812);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// Runs after a failed test as well, so a QVERIFY that returns early cannot leak state into the
// next one.
void tst_QNKitCommonTool::cleanup()
{
    QNCommonTool::resetCapabilities();
    // The openers installed by the tests capture a local list by reference. One left in place
    // would write to a list that no longer exists.
    QNCallManagerVC::setUrlOpener(nullptr);
    delete m_window;
    m_window = nullptr;
    flush();
}

// Rows sit on both sides of each unit limit. B and K are whole numbers with the remainder dropped,
// while M and G are printed with one rounded decimal.
void tst_QNKitCommonTool::fileSizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0B";
    QTest::newRow("1023") << qint64(1023) << "1023B";
    QTest::newRow("1024") << qint64(1024) << "1K";
    QTest::newRow("2047 drops the remainder") << qint64(2047) << "1K";
    QTest::newRow("1048575") << qint64(1048575) << "1023K";
    QTest::newRow("1048576") << qint64(1048576) << "1.0M";
    QTest::newRow("1572864") << qint64(1572864) << "1.5M";
    // The unit is chosen from the byte count before rounding: 1073741823 / 1048576 is just below
    // 1024, so it stays M although the text rounds up to 1024.0.
    QTest::newRow("just under 1G rounds up in text") << qint64(1073741823) << "1024.0M";
    QTest::newRow("1073741824") << qint64(1073741824) << "1.0G";
    // 5637144576 / 1073741824 is exactly 5.25, a true tie, so the even digit 2 wins. The value
    // also needs more than 32 bits.
    QTest::newRow("5.25G rounds half to even like printf") << qint64(5637144576) << "5.2G";
}

void tst_QNKitCommonTool::fileSizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(QNCommonTool::fileSizeWithInterge(size), text);
}

void tst_QNKitCommonTool::pageOnScreenWalksContainers()
{
    // root tab bar -> selected navigation -> its top page -> that page's presented page
    auto *tab = new FakeTabBar;
    auto *nav = new FakeNavigation;
    auto *page = new FakePage;
    auto *presented = new QWidget;
    // The fakes have no constructor that takes a parent, so they are parented here. This gives
    // ownership; the fields set below are the links that the fakes report.
    tab->setParent(m_window);
    nav->setParent(tab);
    page->setParent(nav);
    presented->setParent(page);
    m_window->root = tab;
    tab->selected = nav;
    nav->top = page;
    // page->presented is still null at this point, so the walk ends at the top page.
    QCOMPARE(QNCommonTool::getCurrentVC(), page);
    page->presented = presented;
    QCOMPARE(QNCommonTool::getCurrentVC(), presented);
    // Starting in the middle of the chain must lead to the same end as starting from the window.
    QCOMPARE(QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(nav), presented);
}

void tst_QNKitCommonTool::pageOnScreenWithoutContainers()
{
    auto *plain = new QWidget(m_window);
    // A plain QWidget has none of the invokable questions, so the walk has to return its starting
    // point.
    QCOMPARE(QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(plain), plain);
    QCOMPARE(QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(nullptr), nullptr);
    // No declared root: the window itself.
    QCOMPARE(QNCommonTool::getCurrentVC(), m_window);
    // An empty navigation container answers itself rather than nothing.
    auto *nav = new FakeNavigation;
    nav->setParent(m_window);
    QCOMPARE(QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(nav), nav);
}

// The which column picks the case in capabilityChecks, 3 being its default branch. An empty prompt
// means that no alert may appear.
void tst_QNKitCommonTool::capabilityChecks_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("prompt");
    const QString camera = QStringLiteral("请您设置允许APP访问您的相机\n设置>隐私>相机");
    const QString album = QStringLiteral("请您设置允许APP访问您的相册\n设置>隐私>照片");
    const QString location = QStringLiteral("请您设置允许APP使用定位服务\n设置>隐私>位置");
    const QString mic = QStringLiteral("请您设置允许APP访问您的麦克风\n设置>隐私>麦克风");
    QTest::newRow("no camera prompts") << 0 << false << camera;
    QTest::newRow("camera allowed") << 0 << true << QString();
    QTest::newRow("album refused prompts") << 1 << false << album;
    QTest::newRow("album allowed") << 1 << true << QString();
    QTest::newRow("location refused prompts") << 2 << false << location;
    QTest::newRow("location allowed") << 2 << true << QString();
    QTest::newRow("microphone refused prompts later") << 3 << false << mic;
    QTest::newRow("microphone allowed") << 3 << true << QString();
}

void tst_QNKitCommonTool::capabilityChecks()
{
    QFETCH(int, which);
    QFETCH(bool, allowed);
    QFETCH(QString, prompt);
    QNDeviceCapabilities caps;
    // Replaces the device probe with a fixed answer, so the result does not depend on the machine
    // or its permissions.
    auto fixed = [allowed] { return allowed; };
    bool answer = false;
    switch (which) {
    // The probe must be installed before the check is called, since the check reads it to form its
    // answer.
    case 0: caps.camera = fixed; QNCommonTool::setCapabilities(caps); answer = QNCommonTool::checkIsCanUseCamera(); break;
    case 1: caps.photoAlbum = fixed; QNCommonTool::setCapabilities(caps); answer = QNCommonTool::checkIsCanUsePhotoAlbum(); break;
    case 2: caps.location = fixed; QNCommonTool::setCapabilities(caps); answer = QNCommonTool::checkIsCanUseLocationServices(); break;
    default: caps.record = fixed; QNCommonTool::setCapabilities(caps); answer = QNCommonTool::checkIsCanUseRecord(); break;
    }
    // The answer is compared before flush because it is the direct return value; a prompt may
    // follow later, as for the microphone.
    QCOMPARE(answer, allowed);
    flush();
    QNAlertController *alert = QNAlertView::lastPresented();
    if (prompt.isEmpty()) {
        QVERIFY(!alert);
        return;
    }
    QVERIFY(alert);
    QCOMPARE(alert->title(), QStringLiteral("温馨提示"));
    QCOMPARE(alert->message(), prompt);
    // Dismisses the alert before the row ends, since the next row expects lastPresented to return
    // null.
    QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
}

void tst_QNKitCommonTool::settingsPromptReportsTap_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::newRow("open") << QStringLiteral("立即开启") << 1;
    QTest::newRow("cancel") << QStringLiteral("取消") << 0;
}

// Comparing the whole list proves that the callback ran exactly once and with the right index; a
// plain int would hide a second call.
void tst_QNKitCommonTool::settingsPromptReportsTap()
{
    QFETCH(QString, button);
    QFETCH(int, index);
    QList<int> taps;
    QNCommonTool::showAlertWithmessage(QStringLiteral("m"), [&taps](int i) { taps.append(i); });
    QNAlertController *alert = QNAlertView::lastPresented();
    QVERIFY(alert);
    QN_TAP(alert->buttonWithTitle(button));
    QCOMPARE(taps, QList<int>{index});
    // An absent callback is fine too.
    QNCommonTool::showAlertWithmessage(QStringLiteral("m"), nullptr);
    QN_TAP(QNAlertView::lastPresented()->buttonWithTitle(button));
}

void tst_QNKitCommonTool::cameraDefaultFollowsVideoInputs()
{
    QNCommonTool::primeCapabilities(); // off the GUI thread; a check before it answers probes itself
    // The expectation comes from the machine itself, so the test holds with or without a camera.
    const bool hasCamera = !QMediaDevices::videoInputs().isEmpty();
    QCOMPARE(QNCommonTool::checkIsCanUseCamera(), hasCamera);
    // There is no flush before this check, so a missing camera must raise its alert before
    // checkIsCanUseCamera returns.
    QCOMPARE(QNAlertView::lastPresented() != nullptr, !hasCamera);
    if (QNAlertController *alert = QNAlertView::lastPresented())
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
    QVERIFY(QNCommonTool::checkIsCanUsePhotoAlbum());
    QVERIFY(QNCommonTool::isAllowedNotification());
}

void tst_QNKitCommonTool::clearCookieEmptiesSharedStore()
{
    QNSharedCookieJar *jar = QNSharedCookieJar::shared();
    QVERIFY(jar->setCookiesFromUrl({QNetworkCookie("sid", "1"), QNetworkCookie("u", "2")},
                                   QUrl(QStringLiteral("http://127.0.0.1/"))));
    // Holds only while nothing earlier in this process has put cookies into the shared jar.
    QCOMPARE(jar->cookies().size(), 2);
    QNCommonTool::clearCookie();
    QVERIFY(jar->cookies().isEmpty());
    // The jar is emptied in place and not replaced, so pointers to it that are held elsewhere stay
    // valid.
    QCOMPARE(QNSharedCookieJar::shared(), jar);
}

void tst_QNKitCommonTool::voiceFileDuration()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("voice.wav"));
    {
        // The inner scope destroys the QFile, which flushes and closes it before the duration is
        // read from disk.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(8000, 1, 16, 12000)); // 1.5 s
    }
    QCOMPARE(QNCommonTool::durationOfVoiceFilePath(path), 1.5);
    const QString stereo = dir.filePath(QStringLiteral("stereo.wav"));
    {
        QFile f(stereo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(44100, 2, 16, 22050)); // 0.5 s
    }
    // 22050 frames of 4 bytes are 88200 bytes, and at 176400 bytes per second that is 0.5. A
    // reader that ignored the channel count would be off by a factor of two.
    QCOMPARE(QNCommonTool::durationOfVoiceFilePath(stereo), 0.5);
    // Missing, unreadable and empty paths all give zero. QCOMPARE is fuzzy for doubles, but
    // against 0.0 it accepts nothing except zero.
    QCOMPARE(QNCommonTool::durationOfVoiceFilePath(dir.filePath(QStringLiteral("missing.wav"))), 0.0);
    const QString garbage = dir.filePath(QStringLiteral("note.amr"));
    {
        QFile f(garbage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not audio at all");
    }
    QCOMPARE(QNCommonTool::durationOfVoiceFilePath(garbage), 0.0);
    QCOMPARE(QNCommonTool::durationOfVoiceFilePath(QString()), 0.0);
}

// An accepted number has 6 to 20 characters, both ends included. An empty url column means the
// number is refused.
void tst_QNKitCommonTool::telAddress_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("url");
    QTest::newRow("five digits too short") << "12345" << "";
    QTest::newRow("six digits") << "123456" << "tel:123456";
    QTest::newRow("mobile") << "13800138000" << "tel:13800138000";
    // The space and the hash are percent-encoded. A bare # would start a URL fragment and drop out
    // of the dialled number.
    QTest::newRow("extension and punctuation") << "+86 021-1234*5#" << "tel:+86%20021-1234*5%23";
    QTest::newRow("twenty chars") << "12345678901234567890" << "tel:12345678901234567890";
    QTest::newRow("twenty-one chars") << "123456789012345678901" << "";
    // This row and the next two are 13, 19 and 11 characters long, so it is their characters and
    // not their length that get them refused.
    QTest::newRow("query smuggled") << "123456?body=x" << "";
    QTest::newRow("other scheme") << "javascript:alert(1)" << "";
    QTest::newRow("path separator") << "123456/../x" << "";
    // Six characters that Unicode counts as digits, yet they are refused: a check based on
    // QChar::isDigit would let them through.
    QTest::newRow("full-width digits") << QStringLiteral("１２３４５６") << "";
}

void tst_QNKitCommonTool::telAddress()
{
    QFETCH(QString, phone);
    QFETCH(QString, url);
    // FullyEncoded keeps %20 visible, which the default format would show as a space. A refused
    // number yields an empty URL and so an empty string.
    QCOMPARE(QNCallManagerVC::telUrlForPhone(phone).toString(QUrl::FullyEncoded), url);
}

void tst_QNKitCommonTool::callAddsInvisiblePageAndDials()
{
    QList<QUrl> opened;
    // Records the address and reports success, so no real dialler is started.
    QNCallManagerVC::setUrlOpener([&opened](const QUrl &u) { opened.append(u); return true; });
    auto *page = new QWidget(m_window);
    bool failed = false;
    QNCallManagerVC::call(QStringLiteral("123456"), page, [&failed] { failed = true; });
    auto *vc = page->findChild<QNCallManagerVC *>();
    QVERIFY(vc);
    QVERIFY(!vc->isVisible());
    QVERIFY(opened.isEmpty()); // handed over on the next loop turn
    flush();
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("tel:123456"))});
    // The helper page has to leave its parent once the number is handed over, or repeated calls
    // would pile up children.
    QVERIFY(!page->findChild<QNCallManagerVC *>());
    QVERIFY(!failed);
    // A non-call navigation is allowed through.
    QNCallManagerVC probe;
    QVERIFY(probe.decidePolicyForNavigationAction(QUrl(QStringLiteral("about:blank"))));
}

void tst_QNKitCommonTool::refusedNumberReachesOnlyFailBlock()
{
    QList<QUrl> opened;
    QNCallManagerVC::setUrlOpener([&opened](const QUrl &u) { opened.append(u); return true; });
    auto *page = new QWidget(m_window);
    // A counter and not a flag, so that a callback run twice for one refusal would be noticed.
    int failed = 0;
    QNCallManagerVC::call(QStringLiteral("12345"), page, [&failed] { ++failed; });
    // Long enough with 9 characters, but the semicolon is not allowed. The next call has a valid
    // number and fails for its null page.
    QNCallManagerVC::call(QStringLiteral("123456;rm"), page, [&failed] { ++failed; });
    QNCallManagerVC::call(QStringLiteral("123456"), nullptr, [&failed] { ++failed; });
    QNCallManagerVC::call(QStringLiteral("1"), page, nullptr); // no callback: nothing happens
    // Lets posted work run first; without it the empty list below would prove nothing, since
    // dialling waits for the loop.
    flush();
    QCOMPARE(failed, 3);
    QVERIFY(opened.isEmpty());
    QVERIFY(!page->findChild<QNCallManagerVC *>());
}

QN_TEST_MAIN(tst_QNKitCommonTool)
#include "tst_QNKitCommonTool.moc"
