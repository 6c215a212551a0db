// The link text view and the agreement line: links marked at their first occurrence (or
// appended), tap hit-testing from the laid-out text and after a text change, the emoji test,
// the input rules of the editable view (edits land where they are made; only the inserted
// text is cut), and a tapped agreement link opening the web page by name with its address.

#include "QNTestMain.h"
#include "AMAgreeOptionView.h"
#include "AMConfig.h"
#include "AMConfiGurableTextView.h"
#include "PZButton.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNTestInput.h"
#include "UIColor_PZ.h"
#include "QNTestHandOff.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

namespace {
// Stands in for the web page so the test needs no browser engine: the line opens it by name.
class WebPageStub : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString webPath READ webPath WRITE setWebPath)
public:
    // Q_INVOKABLE exposes this to calls by name through the meta object. The parameters are passed
    // on together with this object, whose declared webPath property is where the test later reads
    // the address.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return QNTestHandOff::byProperties(this, params); }
    // The invokable constructor lets the meta object create the page. The agreement test registers
    // a factory beside the meta object, and that factory builds it without a parent.
    Q_INVOKABLE explicit WebPageStub(QWidget *parent = nullptr)
        : QNBaseViewController(parent)
    {
    }
    QString webPath() const { return m_webPath; }
    void setWebPath(const QString &path) { m_webPath = path; }

private:
    QString m_webPath;
};

// Keeps the reported taps in order as text and address pairs, so a test can check both how many
// arrived and what the last one was.
struct Recorder : AMConfiGurableTextViewDelegate
{
    QList<QPair<QString, QString>> clicks;
    void titleDidClickedString(const QString &text, const QString &url) override { clicks.append({text, url}); }
};

// Builds a shown, link-style view. The recorder is passed as a bare pointer and used on later
// taps, so it must outlive the view; the tests declare it first, which destroys it last. Font and
// links are set before the text, so they are known when the text is marked.
std::unique_ptr<AMConfiGurableTextView> linkView(const AMConfiGurableTextView::LinkMap &links, const QString &text,
                                                 Recorder *recorder)
{
    auto view = std::make_unique<AMConfiGurableTextView>(QRectF(0, 0, 300, 60), true);
    view->setConfiDelegate(recorder);
    AMTextAttributes body;
    QFont font = view->font();
    font.setPixelSize(14);
    body.font = font;
    view->setAttributeDic(body);
    view->setSelectedStrUrlDic(links);
    view->setAttributedString(text);
    view->show();
    return view;
}

// Gives the centre of the first piece of the named link, in the coordinates of its rectangles. A
// link that is absent or has no rectangle gives (-1, -1), which is why callers can check x >= 0
// before tapping.
QPoint centreOf(AMConfiGurableTextView *view, const QString &link)
{
    for (const AMConfiGurableLinkVO &vo : view->linksArray())
        if (vo.text == link && !vo.rectsArray.isEmpty())
            return vo.rectsArray.first().center().toPoint();
    return QPoint(-1, -1);
}

// The tap goes to the viewport, whose origin may be offset inside the view, so that offset is
// subtracted first. With a viewport at (4, 4), point (50, 20) becomes (46, 16).
void click(AMConfiGurableTextView *view, const QPoint &point)
{
    QN_TAP(view->viewport(), point - view->viewport()->pos());
}

// The limit is in place before the starting text is set. A maxLength of -1 stands for no limit.
std::unique_ptr<AMConfiGurableTextView> editableView(qint64 maxLength, const QString &text)
{
    auto view = std::make_unique<AMConfiGurableTextView>(QRectF(0, 0, 300, 40));
    view->setEditable(true);
    view->setMaxLength(maxLength);
    view->setPlainText(text);
    view->show();
    return view;
}
} // namespace

class tst_AMConfiGurableTextView : public QObject
{
    Q_OBJECT

private slots:
    // Covers a link that occurs twice, one that is missing from the text and one whose text is
    // empty. The missing one is appended, while the empty one adds neither text nor an entry in
    // linksArray().
    void linksMarkedAtFirstOccurrenceOrAppended()
    {
        Recorder recorder;
        auto view = linkView({{"《A》", "https://a"}, {"《B》", "https://b"}, {"", "https://empty"}},
                             QStringLiteral("读《A》和《A》"), &recorder);
        QCOMPARE(view->toPlainText(), QStringLiteral("读《A》和《A》《B》"));
        QCOMPARE(view->selectedStrRangeDic().value("《A》").location, 1);
        // The given text has eight characters at indexes 0 to 7, so the appended link starts at 8.
        QCOMPARE(view->selectedStrRangeDic().value("《B》").location, 8);
        QCOMPARE(view->linksArray().size(), 2);
        // Default link look: #68A4DE in the body font.
        QTextCursor cursor(view->document());
        // QTextCursor::charFormat() describes the character before the position, so position 2
        // reads the opening bracket at index 1, the first character of the link.
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().foreground().color(), UIColor_PZ::shex("68A4DE"));
        QCOMPARE(cursor.charFormat().font().pixelSize(), 14);
        // The second "《A》" is plain text: a tap there reports nothing.
        const QList<QRectF> rects = view->linksArray().first().rectsArray;
        QCOMPARE(rects.size(), 1);
        click(view.get(), centreOf(view.get(), "《A》"));
        QCOMPARE(recorder.clicks, (QList<QPair<QString, QString>>{{"《A》", "https://a"}}));
        // The point is level with the link's horizontal centre but 20 pixels below its bottom
        // edge. The click count staying at 1 shows that it hit no link.
        click(view.get(), QPoint(int(rects.first().center().x()), int(rects.first().bottom()) + 20));
        QCOMPARE(recorder.clicks.size(), 1);
        click(view.get(), centreOf(view.get(), "《B》"));
        QCOMPARE(recorder.clicks.last(), (QPair<QString, QString>{"《B》", "https://b"}));
    }

    void linkWrappedOverTwoLinesHasTwoPieces()
    {
        Recorder recorder;
        // Thirty full-width characters at 14 pixels need roughly 420 pixels, more than the 300 the
        // view has, so the link must wrap.
        const QString link = QString(30, QChar(u'链'));
        auto view = linkView({{link, "u"}}, QStringLiteral("开头") + link, &recorder);
        const AMConfiGurableLinkVO vo = view->linksArray().first();
        QVERIFY2(vo.rectsArray.size() >= 2, "a link across a line break is one piece per line");
        // The last piece is tapped because centreOf() would choose the first one and leave the
        // later lines untested.
        click(view.get(), vo.rectsArray.last().center().toPoint());
        QCOMPARE(recorder.clicks.size(), 1);
    }

    // Link positions must follow the text. The second link first starts at index 11, after five
    // plain characters and a six-character link; once the text is shortened, its old point must be
    // dead while the remaining link still answers.
    void tapAfterTextChangeHitsNewPositions()
    {
        Recorder recorder;
        auto view = linkView({{"《服务协议》", "s"}, {"《注册协议》", "r"}},
                             QStringLiteral("阅读并同意《服务协议》《注册协议》"), &recorder);
        const QPoint registerPoint = centreOf(view.get(), "《注册协议》");
        QVERIFY(registerPoint.x() >= 0);
        view->linksArray();
        // The link map has to shrink along with the text. With the old map, the second link would
        // be missing from the new text, so it would be appended and become tappable again.
        view->setSelectedStrUrlDic({{"《服务协议》", "s"}});
        view->setAttributedString(QStringLiteral("阅读并同意《服务协议》"));
        click(view.get(), registerPoint);
        QVERIFY(recorder.clicks.isEmpty());
        click(view.get(), centreOf(view.get(), "《服务协议》"));
        QCOMPARE(recorder.clicks.size(), 1);
    }

    // The rows probe the edges of the accepted ranges, so neighbours in one Unicode block can
    // differ: U+2600 counts as emoji while U+263B does not.
    void emojiTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("emoji");
        QTest::newRow("plain text") << QStringLiteral("abc 中文") << false;
        QTest::newRow("face (surrogate pair)") << QStringLiteral("😀") << true;
        // U+20000 is a Chinese character that also takes two UTF-16 units. Being a surrogate pair
        // is therefore not enough; the code point has to be looked at.
        QTest::newRow("pair outside the emoji block") << QString::fromUcs4(U"\U00020000") << false;
        // The digit is ordinary text here; the combining keycap mark U+20E3 after it makes the
        // string an emoji.
        QTest::newRow("keycap") << (QStringLiteral("1") + QChar(0x20E3)) << true;
        QTest::newRow("sun (misc symbols)") << QString(QChar(0x2600)) << true;
        QTest::newRow("dingbat negative circled digit") << QString(QChar(0x278B)) << false;
        QTest::newRow("black smiling face") << QString(QChar(0x263B)) << false;
        QTest::newRow("copyright") << QString(QChar(0x00A9)) << true;
        QTest::newRow("star") << QString(QChar(0x2B50)) << true;
        QTest::newRow("wavy dash") << QString(QChar(0x3030)) << true;
        QTest::newRow("emoji then digit") << QStringLiteral("😀1") << true;
    }
    void emojiTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, emoji);
        QCOMPARE(AMConfiGurableTextView::stringContainsEmoji(text), emoji);
    }

    // A refused edit may still change the text: the rule inserts the part that fits by itself and
    // returns false so that the full replacement is not inserted as well. Location and length give
    // the range to be replaced, and length 0 means a plain insertion.
    void inputRules_data()
    {
        QTest::addColumn<qint64>("maxLength");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("after"); // the text once the rule has run (before the edit)
        QTest::newRow("no limit") << qint64(-1) << "abc" << 3 << 0 << "defghijklmnop" << true << "abc";
        QTest::newRow("fits") << qint64(10) << "abc" << 3 << 0 << "d" << true << "abc";
        // Without its spaces the paste is 123456789012, twelve characters, of which the first ten
        // fit.
        QTest::newRow("paste with spaces into empty") << qint64(10) << "" << 0 << 0 << "12 34 56 78 90 12" << false
                                                      << "1234567890";
        QTest::newRow("full: typing refused") << qint64(10) << "1234567890" << 10 << 0 << "1" << false << "1234567890";
        QTest::newRow("full: deleting allowed") << qint64(10) << "1234567890" << 9 << 1 << "" << true << "1234567890";
        // Four characters of six are used, so two of the three inserted ones fit, and they go in
        // at index 1 rather than at the end.
        QTest::newRow("insert in the middle, cut") << qint64(6) << "abcd" << 1 << 0 << "XYZ" << false << "aXYbcd";
        // The replaced range counts as free room: 6 - (6 - 2) = 2, so XY takes the place of cd.
        QTest::newRow("replace a range, counted") << qint64(6) << "abcdef" << 2 << 2 << "XYZ" << false << "abXYef";
        QTest::newRow("paste over a selection") << qint64(5) << "abcde" << 0 << 5 << "1 2 3 4 5 6" << false << "12345";
        QTest::newRow("paste into a full field keeps it") << qint64(4) << "abcd" << 4 << 0 << "123456" << false << "abcd";
        // There is room for one UTF-16 unit but the face needs two. Half a pair would be a broken
        // character, so nothing is inserted, not even the x behind it.
        QTest::newRow("cut never splits a pair") << qint64(3) << "ab" << 2 << 0 << "😀x" << false << "ab";
    }
    void inputRules()
    {
        QFETCH(qint64, maxLength);
        QFETCH(QString, before);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(bool, allowed);
        QFETCH(QString, after);
        auto view = editableView(maxLength, before);
        // The rule is called directly, with no edit following it. That is why the allowed rows
        // expect the starting text unchanged.
        QCOMPARE(view->textView(view.get(), {location, length}, replacement), allowed);
        QCOMPARE(view->toPlainText(), after);
    }

    void bansRefuseTheirInput()
    {
        auto view = editableView(-1, QString());
        view->setBanBlank(true);
        view->setBanEmoji(true);
        view->setBanLineFeed(true);
        QVERIFY(!view->textView(view.get(), {0, 0}, QStringLiteral(" ")));
        // The blank ban refuses a replacement that is a lone space, not one that merely contains a
        // space, so this call is allowed. Typing the same text below gives "ab", because there the
        // space arrives as an input of its own.
        QVERIFY(view->textView(view.get(), {0, 0}, QStringLiteral("a b")));
        QVERIFY(!view->textView(view.get(), {0, 0}, QStringLiteral("😀")));
        QVERIFY(!view->textView(view.get(), {0, 0}, QStringLiteral("\n")));
        // Typed through the keyboard the same way.
        view->setFocus();
        QN_TYPE(view.get(), QStringLiteral("a b"), false);
        QCOMPARE(view->toPlainText(), QStringLiteral("ab"));
    }

    // A tap inside the editor must keep the focus and a tap on another widget must take it away,
    // even though that widget is a plain QWidget with no focus policy of its own.
    void pressOutsideEndsEditing()
    {
        QWidget host;
        host.resize(300, 200);
        auto *view = new AMConfiGurableTextView(QRectF(0, 0, 300, 40), &host);
        view->setEditable(true);
        auto *other = new QWidget(&host);
        other->setGeometry(0, 100, 300, 50);
        host.show();
        host.activateWindow();
        // hasFocus() is true only in an active window, so the checks below would fail if they ran
        // before activation.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        view->setFocus();
        QVERIFY(view->hasFocus());
        QN_TAP(view->viewport(), QPoint(10, 10));
        QVERIFY(view->hasFocus());
        QN_TAP(other, QPoint(10, 10));
        QVERIFY(!view->hasFocus());
    }

    // Runs the limit through real key events, where the rule and the editor's own insertion work
    // together, unlike the direct calls in inputRules().
    void typingAndPastingFollowTheLimit()
    {
        auto view = editableView(10, QString());
        view->setFocus();
        QN_TYPE(view.get(), QStringLiteral("123456789012"), false);
        QCOMPARE(view->toPlainText(), QStringLiteral("1234567890"));
        QN_KEY(view.get(), Qt::Key_Backspace);
        QCOMPARE(view->toPlainText(), QStringLiteral("123456789"));
        QVERIFY(view->placeholderLabel()->isHidden());

        auto pasted = editableView(10, QStringLiteral("ab"));
        QApplication::clipboard()->setText(QStringLiteral("12 34 56 78 90 12"));
        pasted->setFocus();
        QTextCursor start = pasted->textCursor();
        // textCursor() returns a copy, so moving it has no effect on the view until it is handed
        // back with setTextCursor().
        start.setPosition(1);
        pasted->setTextCursor(start);
        // Two of ten characters are used, which leaves eight: the paste loses its spaces, is cut
        // to 12345678 and lands between a and b.
        QN_KEY(pasted.get(), Qt::Key_V, Qt::ControlModifier);
        // Pasted where the cursor stood, cut to what fits; the typed text stays.
        QCOMPARE(pasted->toPlainText(), QStringLiteral("a12345678b"));
    }

    void agreementLineOpensLinkByName_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("service agreement") << QStringLiteral("《服务协议》");
        QTest::newRow("privacy rules") << QStringLiteral("《个人信息处理规则》");
        QTest::newRow("registration agreement") << QStringLiteral("《注册协议》");
    }
    void agreementLineOpensLinkByName()
    {
        QFETCH(QString, link);
        // The page is looked up by this name when the link is tapped, so it has to be registered
        // before the tap.
        QNClassRegistry::instance().registerClass(QStringLiteral("QNBaseWebViewController"),
                                                  &WebPageStub::staticMetaObject,
                                                  [] { return static_cast<QObject *>(new WebPageStub); });
        QNMainWindow window;
        window.resize(375, 812);
        auto *root = new QNBaseViewController;
        auto *nav = new QNNavigationViewController(root);
        window.setRootPage(nav);
        auto *line = new AMAgreeOptionView(QRectF(30, 400, 315, 30), root);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The privacy rules are the fallback of this choice, so a new data row needs its own
        // branch or it will expect the privacy address.
        const QString expected = link == QStringLiteral("《服务协议》")   ? AMConfig::service_url()
                                 : link == QStringLiteral("《注册协议》") ? AMConfig::register_url()
                                                                         : AMConfig::secret_url();
        const QPoint point = centreOf(line->infoTextView(), link);
        QVERIFY(point.x() >= 0);
        click(line->infoTextView(), point);
        // The page may open after the tap returns, so this polls. Until the stub is on top the
        // cast gives null, which also keeps the next line from using a different page.
        QTRY_VERIFY(qobject_cast<WebPageStub *>(nav->topViewController()));
        QCOMPARE(qobject_cast<WebPageStub *>(nav->topViewController())->webPath(), expected);
    }

    // Switching the login type to true drops the registration agreement from both text and links,
    // and false puts it back. The links keep their order, so last() finds the restored one.
    void agreementLineTexts()
    {
        AMAgreeOptionView line(QRectF(0, 0, 315, 30));
        QVERIFY(!line.agreeBtn()->isChecked());
        QCOMPARE(line.infoTextView()->toPlainText(), QStringLiteral("阅读并同意《服务协议》《个人信息处理规则》《注册协议》"));
        line.updateLoginType(true);
        QCOMPARE(line.infoTextView()->toPlainText(), QStringLiteral("阅读并同意《服务协议》《个人信息处理规则》"));
        QCOMPARE(line.infoTextView()->selectedStrUrlDic().size(), 2);
        line.updateLoginType(false);
        QCOMPARE(line.infoTextView()->selectedStrUrlDic().last(),
                 (QPair<QString, QString>{QStringLiteral("《注册协议》"), AMConfig::register_url()}));
    }
};

QN_TEST_MAIN(tst_AMConfiGurableTextView)
#include "tst_AMConfiGurableTextView.moc"
