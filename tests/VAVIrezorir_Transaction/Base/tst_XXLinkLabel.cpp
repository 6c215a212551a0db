// The link label: which ranges each pattern kind finds (and that outside text stays plain
// text), pieces with images and replaced web addresses, and taps, moves and long presses
// through real mouse input, with the delegate told before the block.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "XXLinkLabel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QImage>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>

// Records the delegate calls, in order, and the blocks' calls into the same list.
class LinkLabelRecorder : public QObject
{
    Q_OBJECT
public:
    // Delegate and block entries share this list, so comparing it whole catches a missing, an
    // extra or a swapped call. The prefix tells which of the two channels made the entry.
    QStringList calls;
    // Q_INVOKABLE puts a method into the meta-object, where it can be found by name. This class
    // and LinkLabelPartialDelegate share no base but QObject, so no override check guards the
    // spelling or the parameter types.
    Q_INVOKABLE void labelImageClickLinkInfo(XXLinkLabelModel *piece) { calls << "delegate:image:" + piece->message; }
    Q_INVOKABLE void labelLinkClickLinkInfo(XXLinkLabelModel *piece, const QString &url)
    {
        calls << "delegate:link:" + piece->message + "|" + url;
    }
    Q_INVOKABLE void labelLinkLongPressLinkInfo(XXLinkLabelModel *piece, const QString &url)
    {
        calls << "delegate:long:" + piece->message + "|" + url;
    }
    Q_INVOKABLE void labelRegularLinkClickWithclickedString(const QString &text) { calls << "delegate:regular:" + text; }
    // An unset extend turns into empty text, so the entry is then just "delegate:label:", as
    // movingFingerNeverLongPresses expects.
    Q_INVOKABLE void labelClickedWithExtend(const QVariant &extend) { calls << "delegate:label:" + extend.toString(); }

    // Hooks up both channels at once. The blocks capture this recorder by pointer, so it has to
    // live as long as touches can reach the label; the tests keep it on the stack and cleanup()
    // deletes the label after the body.
    void attach(XXLinkLabel *label)
    {
        label->setDelegate(this);
        label->imageClickBlock = [this](XXLinkLabelModel *piece) { calls << "block:image:" + piece->message; };
        label->linkClickBlock = [this](XXLinkLabelModel *piece, const QString &url) {
            calls << "block:link:" + piece->message + "|" + url;
        };
        label->linkLongPressBlock = [this](XXLinkLabelModel *piece, const QString &url) {
            calls << "block:long:" + piece->message + "|" + url;
        };
        label->regularLinkClickBlock = [this](const QString &text) { calls << "block:regular:" + text; };
        label->labelClickedBlock = [this](const QVariant &extend) { calls << "block:label:" + extend.toString(); };
    }
};

// Only a tap beside the links: every other method is missing.
class LinkLabelPartialDelegate : public QObject
{
    Q_OBJECT
public:
    // Counts taps beside the links; a tap on a link must leave it unchanged.
    int labelClicks = 0;
    Q_INVOKABLE void labelClickedWithExtend(const QVariant &) { ++labelClicks; }
};

// Each test gets a fresh page from init(), puts a label on it with makeLabel(), and fills it with
// plain text or with pieces. Taps are aimed with the label's own pointForCharacterAt(), so they
// don't depend on the widths of the installed font.
class tst_XXLinkLabel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Filled by init() for each test and each data row. makeLabel() parents its labels to it and
    // cleanup() searches it for them, so the page has to stay on the stack for the whole test.
    QPointer<QNBaseViewController> m_page;

    XXLinkLabel *makeLabel(int height = 60)
    {
        auto *label = new XXLinkLabel(m_page);
        QFont font;
        // The fixed size matters to other checks: a picture without its own size is expected to be
        // 16 high, and the line break test takes a text under 30 high for a single line.
        font.setPixelSize(16);
        label->setFont(font);
        label->setGeometry(30, 100, 320, height);
        label->show();
        return label;
    }

    // Writes pairs of start and length in the label's own text form, for example {2, 11}. The same
    // text serves as the key of the address maps, so the blank after the comma counts.
    static QStringList ranges(const QList<QPair<int, int>> &pairs)
    {
        QStringList list;
        for (const auto &p : pairs)
            list << QStringLiteral("{%1, %2}").arg(p.first).arg(p.second);
        return list;
    }

    // The pointer is shared with the label, so a test can read from its own copy the ranges that
    // setMessageModels() wrote into the piece.
    static XXLinkLabelModelPtr piece(const QString &message)
    {
        auto model = std::make_shared<XXLinkLabelModel>();
        model->message = message;
        return model;
    }

    // Waits out the short pause after a touch, as a user's next tap would.
    static void pause() { QTest::qWait(XXLinkLabel::kTouchPauseMs + 30); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // The stage is reset before the push, so every data row too starts with a new page.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_page = m_stage.push(new QNBaseViewController);
    }

    // Runs after failed rows as well. Deleting the labels here ends their timers and drops blocks
    // that still point to a recorder of the finished test.
    void cleanup()
    {
        // findChildren() returns a list of its own, so deleting a child inside the loop doesn't
        // disturb the iteration.
        for (auto *label : m_page->findChildren<XXLinkLabel *>())
            delete label;
    }

    // The mask is a sum of bits: 1 finds mentions, 2 topics, 4 web addresses, 8 phone numbers.
    // Ranges count QString units from 0, so in the first row the two characters before the number
    // put it at 2, with 11 digits. With mask 15 the phone number comes last in the list though it
    // stands first in the text, because its bit is the highest.
    void detection_data()
    {
        QTest::addColumn<quint64>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("mobile number") << quint64(8) << QStringLiteral("电话13800138000") << ranges({{2, 11}});
        // The dash belongs to the number: 4 + 1 + 8 = 13 units.
        QTest::newRow("landline with dash") << quint64(8) << QStringLiteral("tel 0571-88886666 end") << ranges({{4, 13}});
        // A blank after the area code is taken in as well: 3 + 1 + 8 = 12 units.
        QTest::newRow("area code and blank") << quint64(8) << QStringLiteral("号码 010 12345678") << ranges({{3, 12}});
        QTest::newRow("too short for a phone") << quint64(8) << QStringLiteral("订单12345号") << QStringList{};
        QTest::newRow("phone kind ignores mentions") << quint64(8) << QStringLiteral("@张三 #话题#") << QStringList{};
        // The underscore and the Latin letter still belong to the name; the blank ends it.
        QTest::newRow("mention") << quint64(1) << QStringLiteral("你好@张三_x 哈") << ranges({{2, 5}});
        // A greedy pattern would run from the first # to the last and give the single range {0,
        // 11}.
        QTest::newRow("topic, shortest") << quint64(2) << QStringLiteral("#新品# 和 #促销#") << ranges({{0, 4}, {7, 4}});
        QTest::newRow("web address") << quint64(4) << QStringLiteral("见 https://m.example.com/a?b=1 吧")
                                     << ranges({{2, 27}});
        QTest::newRow("address by number with port") << quint64(4) << QStringLiteral("http://10.0.0.1:8080/x")
                                                      << ranges({{0, 22}});
        // Kinds run in bit order, each over the whole text.
        QTest::newRow("all kinds") << quint64(15) << QStringLiteral("13800138000 @王五 #话题#")
                                   << ranges({{12, 3}, {16, 4}, {0, 11}});
        // The text holds a number that bit 8 would find, so an empty result shows that the unknown
        // bits are ignored and not taken for "all kinds".
        QTest::newRow("higher bits select nothing") << quint64(16 | 32) << QStringLiteral("13800138000") << QStringList{};
        // The line break counts as one unit: 1 + 3 + 1 + 3 + 1 = 9.
        QTest::newRow("topic across lines") << quint64(2) << QStringLiteral("#第一行\n第二行#") << ranges({{0, 9}});
    }

    // The kinds are chosen before the text is set; addedPatternsAndReset covers the other order.
    void detection()
    {
        QFETCH(quint64, mask);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        XXLinkLabel *label = makeLabel();
        label->setRegularType(mask);
        label->setText(text);
        QCOMPARE(label->linkRangeStrings(), found);
    }

    void outsideTextStaysPlain()
    {
        XXLinkLabel *label = makeLabel();
        label->setRegularType(8);
        const QString text = QStringLiteral("<b>粗体</b><img src=\"file:///etc/passwd\"> 13800138000");
        label->setText(text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Read as rich text, the tags would vanish from the stored text and the number's range
        // would move forward; both this line and the next would then fail.
        QCOMPARE(label->textStorage()->toRawText(), text);
        QCOMPARE(label->linkRangeStrings(), ranges({{int(text.size()) - 11, 11}}));
    }

    // Patterns are added after the text here, so the ranges have to be searched again on each
    // change and not only in setText().
    void addedPatternsAndReset()
    {
        XXLinkLabel *label = makeLabel();
        label->setText(QStringLiteral("单号 SO20261218 电话 13800138000"));
        label->addRegularString(QStringLiteral("SO\\d+"));
        label->addRegularString(QString()); // ignored
        // An expression that doesn't compile must not spoil the one added before it: the SO number
        // is still found at {3, 10}.
        label->addRegularString(QStringLiteral("([unclosed")); // matches nothing
        QCOMPARE(label->linkRangeStrings(), ranges({{3, 10}}));
        label->setRegularType(8);
        // Choosing kinds throws away the patterns added by hand. Only the phone pattern is left,
        // and the SO number is no longer a link.
        QCOMPARE(label->regularPatterns().size(), 1);
        QCOMPARE(label->linkRangeStrings(), ranges({{17, 11}}));
    }

    void replaceUrl_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("replaced");
        QTest::addColumn<QStringList>("inRanges");
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("one address") << QStringLiteral("查看 https://a.example.com/p 详情") << QStringLiteral("网页链接")
                                     << QStringLiteral("查看 网页链接 详情") << ranges({{3, 4}})
                                     << QStringList{QStringLiteral("https://a.example.com/p")};
        // The ranges refer to the text after replacement. The second address starts at 14 in the
        // message, but the first one shrinks from 13 units to 2, which moves it to 3.
        QTest::newRow("two addresses") << QStringLiteral("http://x.cn/1和http://y.cn/2") << QStringLiteral("链接")
                                       << QStringLiteral("链接和链接") << ranges({{0, 2}, {3, 2}})
                                       << QStringList{QStringLiteral("http://x.cn/1"), QStringLiteral("http://y.cn/2")};
        // With nothing to show in its place the address stays in the message, and no range is
        // recorded for it.
        QTest::newRow("empty display text") << QStringLiteral("看 https://a.example.com") << QString()
                                            << QStringLiteral("看 https://a.example.com") << QStringList{} << QStringList{};
        QTest::newRow("no address") << QStringLiteral("纯文本") << QStringLiteral("链接") << QStringLiteral("纯文本")
                                    << QStringList{} << QStringList{};
    }

    void replaceUrl()
    {
        QFETCH(QString, message);
        QFETCH(QString, display);
        QFETCH(QString, replaced);
        QFETCH(QStringList, inRanges);
        QFETCH(QStringList, urls);
        XXLinkLabelModel model;
        model.message = message;
        model.replaceUrlWithString(display);
        QCOMPARE(model.message, replaced);
        QCOMPARE(model.inRangeStrings, inRanges);
        // Looks the addresses up by range text, in the order of the ranges. This checks that each
        // range has its key in the map and that the addresses aren't mixed up.
        QStringList stored;
        for (const QString &range : std::as_const(model.inRangeStrings))
            stored << model.inRangeLinkUrls.value(range);
        QCOMPARE(stored, urls);
        QCOMPARE(model.isLink(), !inRanges.isEmpty());
    }

    void piecesPlaceTheirRanges()
    {
        XXLinkLabel *label = makeLabel();
        auto first = piece(QStringLiteral("订单已发货，"));
        auto second = piece(QStringLiteral("物流 https://t.example.com/123 查询"));
        // The replacement has to come before setMessageModels(), which places the ranges the piece
        // has at that moment.
        second->replaceUrlWithString(QStringLiteral("点此"));
        auto third = piece(QStringLiteral("客服"));
        third->image = QImage(8, 8, QImage::Format_ARGB32);
        // A QImage made from a size holds undefined pixels until it is filled.
        third->image.fill(Qt::red);
        label->setMessageModels({first, second, third});
        // "订单已发货，" is 6 units; "物流 点此 查询" starts at 6; the image character at 14.
        QCOMPARE(label->textStorage()->toRawText().size(), 6 + 8 + 1 + 2);
        // Inside its own piece the range is {3, 2}; the 6 units of the first piece move it to {9,
        // 2}. The address map gets the moved key too.
        QCOMPARE(second->outRangeStrings, ranges({{9, 2}}));
        QCOMPARE(second->outRangeLinkUrls.value(QStringLiteral("{9, 2}")), QStringLiteral("https://t.example.com/123"));
        // One unit for the picture and two for the message behind it, so the words are as tappable
        // as the picture.
        QCOMPARE(third->imageRange, (XXLinkRange{14, 3}));
        QCOMPARE(label->linkRangeStrings(), ranges({{9, 2}, {14, 3}}));
        // Plain text drops the pieces and their ranges.
        label->setText(QStringLiteral("物流 点此 查询"));
        // The new text repeats the words of the replaced piece, yet they are no link now: the link
        // came from the piece, not from the wording.
        QVERIFY(label->messageModels().isEmpty());
        QVERIFY(label->linkRangeStrings().isEmpty());
    }

    void tapsReportEachKind_data()
    {
        QTest::addColumn<int>("character"); // the character tapped, or -1 for beside the text
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("phone number") << 2 << QStringList{"delegate:regular:13800138000", "block:regular:13800138000"};
        QTest::newRow("replaced address")
            << 20 << QStringList{"delegate:link:物流 点此|https://t.example.com/9", "block:link:物流 点此|https://t.example.com/9"};
        // The image range covers its message and comes first.
        QTest::newRow("image piece message") << 25 << QStringList{"delegate:image:客服", "block:image:客服"};
        // Character 14 belongs to the link piece but lies before its replaced address. Only the
        // address itself is a link, so the tap counts for the label and reports its extend.
        QTest::newRow("plain text") << 14 << QStringList{"delegate:label:cell-7", "block:label:cell-7"};
        QTest::newRow("beside the text") << -1 << QStringList{"delegate:label:cell-7", "block:label:cell-7"};
        // Right of a line that ends in a link, on its height: no glyph is the nearest one taken,
        // so the empty space opens nothing.
        QTest::newRow("right of a line ending in a link") << -2 << QStringList{"delegate:label:cell-7", "block:label:cell-7"};
    }

    // The three pieces put each kind of link into one label. The phone number is found by pattern
    // inside a piece's message; the other two come from the pieces themselves.
    void tapsReportEachKind()
    {
        QFETCH(int, character);
        QFETCH(QStringList, calls);
        XXLinkLabel *label = makeLabel(120); // taller than its text: the text sits in the middle
        LinkLabelRecorder recorder;
        recorder.attach(label);
        label->extend = QStringLiteral("cell-7");
        label->setRegularType(8);
        auto phone = piece(QStringLiteral("电话13800138000，"));   // 0..13
        auto link = piece(QStringLiteral("物流 https://t.example.com/9")); // 14..18, "点此" at 17
        link->replaceUrlWithString(QStringLiteral("点此"));
        auto image = piece(QStringLiteral("客服"));
        image->image = QImage(16, 16, QImage::Format_ARGB32);
        image->image.fill(Qt::blue);
        label->setMessageModels({phone, link, image});
        // A precondition of the row: with the text drawn lower than 10, the point at y = 5 used
        // for -1 lies above it. It also makes the taps depend on the drawing offset being counted
        // in.
        QVERIFY(label->drawingOffsetY() > 10);
        // The row values 20 and 25 are only labels for the characters 17 ("点") and 20 ("客"): the
        // link piece is shorter once its address is replaced, and the picture takes unit 19. Other
        // values of 0 and above are used as they are.
        const int tapped = character == 20 ? 17 : character == 25 ? 20 : character;
        QPoint at = tapped < 0 ? QPoint(label->width() - 5, 5) : label->pointForCharacterAt(tapped).toPoint();
        if (character == -2) {
            const QPoint last = label->pointForCharacterAt(21).toPoint(); // "服" of the image piece
            // Makes sure that the tap 5 points from the right edge lands on empty space, well
            // clear of the last character.
            QVERIFY(last.x() < label->width() - 20);
            at = QPoint(label->width() - 5, last.y());
        }
        QN_TAP(label, at);
        QCOMPARE(recorder.calls, calls);
        // The choice made by the press must be gone once the tap has been reported.
        QVERIFY(label->selectedRange().isNone());
    }

    // A piece's picture hangs 0.15 of its height below the baseline of its line.
    void inlinePicturesHangBelowTheBaseline_data()
    {
        QTest::addColumn<QSize>("showSize"); // (0, 0): the font's size, 16
        QTest::newRow("font size") << QSize(0, 0);
        QTest::newRow("its own size") << QSize(20, 40);
    }
    // Works out where the baseline lies from the text layout, then draws the label into an image
    // and finds the picture's top and bottom rows by its colour.
    void inlinePicturesHangBelowTheBaseline()
    {
        QFETCH(QSize, showSize);
        XXLinkLabel *label = makeLabel(80);
        auto image = piece(QStringLiteral("客服"));
        image->image = QImage(8, 8, QImage::Format_ARGB32);
        image->image.fill(QColor(0, 0, 255));
        image->imageShowSize = showSize;
        // The first piece has three units, so the picture is the character at position 3; the line
        // is looked up by that position below.
        label->setMessageModels({piece(QStringLiteral("电话 ")), image});
        const double h = showSize.isEmpty() ? 16 : showSize.height();
        // The baseline of the picture's line.
        QTextDocument *text = label->textStorage();
        (void)text->size(); // laid out
        const QTextBlock block = text->begin();
        const QTextLine line = block.layout()->lineForTextPosition(3);
        QVERIFY(line.isValid());
        // The layout's positions are relative to the document. The drawing offset turns them into
        // label coordinates, which the rendered image uses.
        const double baseline = block.layout()->position().y() + line.y() + line.ascent() + label->drawingOffsetY();
        QImage shot(label->size(), QImage::Format_ARGB32);
        shot.fill(Qt::white);
        label->render(&shot);
        int top = -1;
        int bottom = -1;
        // One blue pixel is enough to count a row, hence the break. The first such row is the top,
        // the last one the bottom.
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) == QColor(0, 0, 255)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        QVERIFY(top >= 0);
        // bottom + 1 is the picture's lower edge. It should lie 0.15 × 16 = 2.4 below the baseline
        // at the font's size and 0.15 × 40 = 6 at its own size; one pixel is allowed for rounding.
        QVERIFY(qAbs((bottom + 1) - (baseline + 0.15 * h)) <= 1.0);
        QVERIFY(qAbs((bottom + 1 - top) - h) <= 1.0);
    }

    // No block is set and the delegate lacks the method for pattern links, so the first tap has
    // nobody to tell.
    void missingMethodsAndBlocksAreSkipped()
    {
        XXLinkLabel *label = makeLabel();
        LinkLabelPartialDelegate delegate;
        label->setDelegate(&delegate);
        label->setRegularType(8);
        label->setText(QStringLiteral("电话13800138000"));
        QN_TAP(label, label->pointForCharacterAt(5).toPoint());
        // Without the wait the label would still be ignoring touches and the second tap would be
        // lost.
        pause();
        QN_TAP(label, QPoint(label->width() - 3, 3));
        // Exactly one: the tap on the number isn't passed on as a tap beside the links just
        // because its own method is missing.
        QCOMPARE(delegate.labelClicks, 1);
    }

    void longPressOnReplacedAddress()
    {
        XXLinkLabel *label = makeLabel();
        LinkLabelRecorder recorder;
        recorder.attach(label);
        label->extend = QStringLiteral("row");
        auto link = piece(QStringLiteral("看 https://t.example.com/l"));
        link->replaceUrlWithString(QStringLiteral("网页"));
        label->setMessageModels({link});
        QN_REACHABLE(label);
        const QPoint at = label->pointForCharacterAt(2).toPoint();
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        // The link is chosen on the press already, not on the release.
        QCOMPARE(label->selectedRange(), (XXLinkRange{2, 2}));
        // Too short for a long press: nothing may be reported yet. The comparison after it then
        // waits for the calls to come.
        QTest::qWait(400);
        QVERIFY(recorder.calls.isEmpty());
        QTRY_COMPARE(recorder.calls, (QStringList{"delegate:long:看 网页|https://t.example.com/l",
                                                  "block:long:看 网页|https://t.example.com/l"}));
        QVERIFY(label->selectedRange().isNone());
        // The press went on; lifting the finger now is a tap beside the links.
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
        // mid(2) skips the two long press entries. The long press cleared the choice, so the
        // release doesn't open the link as well.
        QCOMPARE(recorder.calls.mid(2), (QStringList{"delegate:label:row", "block:label:row"}));
    }

    void movingFingerNeverLongPresses()
    {
        XXLinkLabel *label = makeLabel();
        LinkLabelRecorder recorder;
        recorder.attach(label);
        auto link = piece(QStringLiteral("看 https://t.example.com/m 啊"));
        link->replaceUrlWithString(QStringLiteral("网页"));
        label->setMessageModels({link});
        QN_REACHABLE(label);
        const QPoint at = label->pointForCharacterAt(2).toPoint();
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        QElapsedTimer clock;
        clock.start();
        int step = 0;
        // The finger is down for 1.3 s in all, but each rest of about 60 ms is far shorter than
        // the 400 ms that longPressOnReplacedAddress shows to be too little.
        while (clock.elapsed() < 1300) {
            // The position switches between the start and one pixel to its right, so the finger
            // moves without leaving the link.
            QTest::mouseMove(label, at + QPoint(step++ % 2, 0));
            QTest::qWait(60);
        }
        QVERIFY(recorder.calls.isEmpty());
        QCOMPARE(label->selectedRange(), (XXLinkRange{2, 2}));
        // Sliding off the link clears the choice: lifting there is a tap beside the links.
        QTest::mouseMove(label, label->pointForCharacterAt(0).toPoint());
        // The choice goes with the move itself, before the finger is lifted.
        QVERIFY(label->selectedRange().isNone());
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->pointForCharacterAt(0).toPoint());
        QCOMPARE(recorder.calls, (QStringList{"delegate:label:", "block:label:"}));
    }

    void pressHighlightsUnderTheFinger()
    {
        XXLinkLabel *label = makeLabel();
        label->setRegularType(8);
        label->setText(QStringLiteral("电话13800138000"));
        QN_REACHABLE(label);
        const QPoint at = label->pointForCharacterAt(4).toPoint();
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        QTextCursor cursor(label->textStorage());
        // charFormat() describes the character before the cursor, so position 5 reads character 4,
        // the one pressed.
        cursor.setPosition(5);
        QCOMPARE(cursor.charFormat().background().color(), label->selectedBackgroudColor());
        QCOMPARE(cursor.charFormat().foreground().color(), label->linkTextColor());
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
        // A cursor shifts when its document is edited, so the position is set again before
        // reading.
        cursor.setPosition(5);
        // This asks for a transparent background, not just a missing one: a format without a
        // background returns Qt's default brush, whose black colour has full alpha.
        QCOMPARE(cursor.charFormat().background().color().alpha(), 0);
    }

    void lineBreakModeAtNextRebuild_data()
    {
        QTest::addColumn<qint64>("mode");
        // Not a count: 1 expects a single line, 0 expects the text to be broken over several.
        QTest::addColumn<int>("lines");
        QTest::newRow("word wrapping keeps a long word whole") << qint64(XXLinkLabel::ByWordWrapping) << 1;
        QTest::newRow("character wrapping breaks it") << qint64(XXLinkLabel::ByCharWrapping) << 0;
    }

    void lineBreakModeAtNextRebuild()
    {
        QFETCH(qint64, mode);
        QFETCH(int, lines);
        XXLinkLabel *label = makeLabel(200);
        label->resize(120, 200);
        // 42 characters without a blank: word wrapping finds no place to break, though the text is
        // far wider than the 120 points given.
        const QString trace = QStringLiteral("SF1234567890123456789012345678901234567890");
        label->setText(trace);
        // The text stays whole before any mode is set, so the broken lines of the second row come
        // from the mode alone.
        QCOMPARE(label->textStorage()->documentLayout()->documentSize().height() < 30, true);
        label->setLabelLineBreakMode(mode);
        label->setText(trace); // the mode takes effect when the text is rebuilt
        const double height = label->textStorage()->documentLayout()->documentSize().height();
        if (lines == 1)
            QVERIFY(height < 30);
        else
            QVERIFY(height > 40);
    }

    // Asked for its height again, a label answers for the text it draws now and the width asked:
    // after a new text, after an edit of the drawn text, and at another width.
    void heightFollowsTextAndWidth_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a new text") << QStringLiteral("text");
        QTest::newRow("the drawn text edited") << QStringLiteral("edit");
        QTest::newRow("a narrower width") << QStringLiteral("width");
    }
    // The sample takes about 24 × 16 = 384 points, one line at width 600. Four copies need about
    // 1540 and so three lines, which is why more than twice the height is expected.
    void heightFollowsTextAndWidth()
    {
        QFETCH(QString, change);
        XXLinkLabel *label = makeLabel();
        const QString step = QStringLiteral("快件已到达北京顺义集散中心，正在派送途中，派件员 ");
        label->setText(step);
        const int wide = label->heightForWidth(600);
        QVERIFY(wide > 0);
        // The same question must get the same answer. A label that simply kept its first answer
        // would pass here and fail in the branches below.
        QCOMPARE(label->heightForWidth(600), wide);
        if (change == QLatin1String("text")) {
            label->setText(step.repeated(4));
            QVERIFY(label->heightForWidth(600) > 2 * wide);
        } else if (change == QLatin1String("edit")) {
            // Edits the document directly, past the label's setters, so the label has to notice
            // the change by itself.
            QTextCursor cursor(label->textStorage());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(step.repeated(3));
            QVERIFY(label->heightForWidth(600) > 2 * wide);
        } else {
            QVERIFY(label->heightForWidth(120) > 2 * wide);
            // Back at the first width the first height returns: the answer for 120 must not stick.
            QCOMPARE(label->heightForWidth(600), wide);
        }
    }

    void ignoresTouchesRightAfterATap()
    {
        XXLinkLabel *label = makeLabel();
        LinkLabelRecorder recorder;
        recorder.attach(label);
        label->setText(QStringLiteral("普通文字"));
        QN_TAP(label, QPoint(5, 5));
        // While this attribute is set, Qt passes mouse events by the label, so a quick second tap
        // can't report twice.
        QVERIFY(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTRY_VERIFY(!label->testAttribute(Qt::WA_TransparentForMouseEvents));
        QN_TAP(label, QPoint(5, 5));
        // Two taps, each told to the delegate and to the block. Fewer entries would mean that the
        // label didn't wake up after its pause.
        QCOMPARE(recorder.calls.size(), 4);
    }
};

QN_TEST_MAIN(tst_XXLinkLabel)
#include "tst_XXLinkLabel.moc"
