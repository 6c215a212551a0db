/*
 * Exact string comparisons check what QNMarkup returns for given markup, and pixel counts check
 * what documents and labels really paint. One red picture is written to disk before the tests, and
 * its address is put into the markup, so red in a rendered image means the local file was read.
 * Documents are painted through render and labels through grab, and redPixels counts the result.
 * Refused loads come from a static counter, so the tests compare it with an earlier reading and
 * not with zero.
 */
#include "QNTestMain.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "QNSafeTextDocument.h"

#include <memory>

// Server text is text: markup reaches the screen only through the sanitiser's allow-list and a
// document that loads nothing; any other label shows tags literally.
class tst_QNMarkupGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sanitised_data();
    void sanitised();
    void composedRulesKeepTheAppsOwnStyles();

    void hostileMarkupLoadsNothing_data();
    void hostileMarkupLoadsNothing();
    void markupLabelDrawsNoLinkAndNoFile_data();
    void markupLabelDrawsNoLinkAndNoFile();
    void markupLabelMeasuresAndAligns();

    void plainLabelShowsServerTagsLiterally();

private:
    // Markup naming the red picture in each way a document could reach a local file.
    QString withPicture(QString markup) const { return markup.replace(QStringLiteral("PIC"), m_picture); }
    static int redPixels(const QImage &image);
    static QImage render(QTextDocument &document);

    // Owns the folder holding the picture and deletes it when the test object is destroyed, so the
    // file stays available to each test.
    QTemporaryDir m_dir;
    QString m_picture; // file:// address of a 24×24 red PNG
    QString m_path;    // the same file as a plain path
};

void tst_QNMarkupGate::initTestCase()
{
    // Qt Test runs this slot first, and a failed check here stops the test functions from running,
    // so they can rely on both address fields being set.
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("red.png"));
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_path));
    m_picture = QUrl::fromLocalFile(m_path).toString();
}

// The limits accept pure red (255,0,0) and reject white, whose green is 255, and black, whose red
// is 0. An edge pixel blended halfway with white, about (255,128,128), is not counted either.
int tst_QNMarkupGate::redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++count;
        }
    }
    return count;
}

QImage tst_QNMarkupGate::render(QTextDocument &document)
{
    // The width must be set before the size is read, because wrapping decides the height. A
    // document 20 high gets the minimum image of 40, and one 60 high gets 70.
    document.setTextWidth(200);
    QImage image(220, qMax(40, int(document.size().height()) + 10), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    // The painter has to let go of the image before it is handed back.
    painter.end();
    return image;
}

void tst_QNMarkupGate::sanitised_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("shown");

    QTest::newRow("font colour kept") << "已延长<font color=\"#FF5B45\">1</font>次" << "已延长<font color=\"#FF5B45\">1</font>次";
    // An accepted tag is written anew and not copied: the break gains its slash here, and single
    // quotes become double in the next row.
    QTest::newRow("bold and break kept") << "<b>3</b>天<br>后" << "<b>3</b>天<br/>后";
    QTest::newRow("span colour kept, quotes rebuilt") << "<span style='color:#333'>x</span>"
                                                     << "<span style=\"color:#333\">x</span>";
    QTest::newRow("picture from a file shows as text")
        << "<img src=\"file:///tmp/x.png\">" << "&lt;img src=&quot;file:///tmp/x.png&quot;&gt;";
    QTest::newRow("table background shows as text")
        << "<table background=\"file:///etc/x.png\"><tr><td>a</td></tr></table>"
        << "&lt;table background=&quot;file:///etc/x.png&quot;&gt;&lt;tr&gt;&lt;td&gt;a&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;";
    QTest::newRow("background picture in a style")
        << "<span style=\"background-image:url(file:///tmp/x.png)\">z</span>"
        << "&lt;span style=&quot;background-image:url(file:///tmp/x.png)&quot;&gt;z&lt;/span&gt;";
    // An allowed property name is not enough, as its value is checked too: color:#333 passes
    // above, while color:url(x) turns the opening and closing tags into text.
    QTest::newRow("url hidden in an allowed property") << "<span style=\"color:url(x)\">z</span>"
                                                       << "&lt;span style=&quot;color:url(x)&quot;&gt;z&lt;/span&gt;";
    QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">go</a>"
                                 << "&lt;a href=&quot;javascript:alert(1)&quot;&gt;go&lt;/a&gt;";
    QTest::newRow("style sheet link") << "<link rel=stylesheet href=\"file:///tmp/x.css\">"
                                      << "&lt;link rel=stylesheet href=&quot;file:///tmp/x.css&quot;&gt;";
    // A refused tag becomes text as a whole; it does not merely lose the offending attribute.
    QTest::newRow("event attribute") << "<font color=red onclick=x>t</font>" << "&lt;font color=red onclick=x&gt;t&lt;/font&gt;";
    // The first closing tag has nothing open to match and is escaped, while the later pair
    // survives, so the result depends on which tags are open at that point.
    QTest::newRow("closing tag without its opening") << "a</b>c<b>d</b>" << "a&lt;/b&gt;c<b>d</b>";
    QTest::newRow("nested tags close in order") << "<b><font color=\"red\">x</font></b>"
                                                << "<b><font color=\"red\">x</font></b>";
    QTest::newRow("comment") << "a<!-- b -->c" << "a&lt;!-- b --&gt;c";
    QTest::newRow("stray brackets") << "1 < 2 > 0" << "1 &lt; 2 &gt; 0";
    // Existing entities pass through without a second escape, which would turn &lt; into &amp;lt;
    // and show the entity itself on screen.
    QTest::newRow("entities kept, bare ampersand escaped") << "&lt;&amp; A&B" << "&lt;&amp; A&amp;B";
    // The same kind of div is accepted under composedRules in the next test, so the outcome
    // depends on the rule set passed in.
    QTest::newRow("block tag not in the simple rules") << "<div style=\"line-height:20px\">x</div>"
                                                       << "&lt;div style=&quot;line-height:20px&quot;&gt;x&lt;/div&gt;";
}

void tst_QNMarkupGate::sanitised()
{
    QFETCH(QString, markup);
    QFETCH(QString, shown);
    // No rules are passed, so the rows describe the default set.
    QCOMPARE(QNMarkup::sanitized(markup), shown);
}

void tst_QNMarkupGate::composedRulesKeepTheAppsOwnStyles()
{
    // Coloured figures and highlighted words the pages build around escaped values.
    const QString server = QStringLiteral("<b>满100减10</b>");
    // The value is escaped before it is inserted. Its b tags are entities by the time the
    // sanitiser sees them, so they stay text while the surrounding div and span stay markup.
    const QString composed = QStringLiteral("<div style=\"line-height:17px\"><span style=\"font-size:13px; "
                                            "font-weight:bold; color:#FF5B45; font-family:'Noto Sans'; "
                                            "vertical-align:baseline; white-space:pre\">%1</span></div>")
                                 .arg(server.toHtmlEscaped());
    const QString kept = QNMarkup::sanitized(composed, QNMarkup::composedRules());
    // The declarations keep their order but lose the spaces after the semicolons.
    QCOMPARE(kept, QStringLiteral("<div style=\"line-height:17px\"><span style=\"font-size:13px;font-weight:bold;"
                                  "color:#FF5B45;font-family:'Noto Sans';vertical-align:baseline;white-space:pre\">"
                                  "&lt;b&gt;满100减10&lt;/b&gt;</span></div>"));
    // Plain text drops the wrapping tags and decodes the entities, which gives back the server
    // string with its b tags visible.
    QCOMPARE(QNMarkup::plainText(composed, QNMarkup::composedRules()), server);
    QCOMPARE(QNMarkup::escaped(QStringLiteral("a<b>\nc&")), QStringLiteral("a&lt;b&gt;<br/>c&amp;"));
}

void tst_QNMarkupGate::hostileMarkupLoadsNothing_data()
{
    QTest::addColumn<QString>("markup");

    QTest::newRow("picture by address") << "<img src=\"PIC\" width=\"24\" height=\"24\">";
    QTest::newRow("table background") << "<table background=\"PIC\" width=\"100\"><tr><td height=\"30\">x</td></tr></table>";
    QTest::newRow("style background") << "<p style=\"background-image:url(PIC)\">xxxxxxxxxxxxxxxxxxxxxxxx</p>";
}

// The fixture shows what an ordinary document does with this markup (it draws the file); the
// safe document draws none of it, sanitised or not.
void tst_QNMarkupGate::hostileMarkupLoadsNothing()
{
    QFETCH(QString, markup);
    const QString html = withPicture(markup);
    QTextDocument ordinary;
    ordinary.setHtml(html);
    // This guards against an empty pass: if the picture were missing or the markup drew nothing,
    // the zero counts below would prove nothing.
    QVERIFY2(redPixels(render(ordinary)) > 0, "an ordinary document draws the local file");

    const int refusedBefore = QNSafeTextDocument::refusedLoads();
    QNSafeTextDocument unsanitised;
    unsanitised.setHtml(html);
    QCOMPARE(redPixels(render(unsanitised)), 0);
    // The counter is read after rendering because a document may ask for a picture as late as
    // layout. A higher value shows that the file was requested and refused, not that the markup
    // was ignored.
    QVERIFY(QNSafeTextDocument::refusedLoads() > refusedBefore);

    // Through the sanitiser nothing even asks for the file, and the markup shows as text.
    const int refusedSanitised = QNSafeTextDocument::refusedLoads();
    QNSafeTextDocument sanitised;
    sanitised.setHtml(QNMarkup::sanitized(html, QNMarkup::composedRules()));
    QCOMPARE(redPixels(render(sanitised)), 0);
    QCOMPARE(QNSafeTextDocument::refusedLoads(), refusedSanitised);
    // The address must still be readable, so the markup was escaped and not silently removed.
    QVERIFY(sanitised.toPlainText().contains(m_picture));
}

void tst_QNMarkupGate::markupLabelDrawsNoLinkAndNoFile_data()
{
    QTest::addColumn<QString>("markup");

    QTest::newRow("picture by address") << "<img src=\"PIC\" width=\"24\" height=\"24\">";
    // A bare path without a scheme is another way to name the same file.
    QTest::newRow("picture by path") << "<img src=\"PATH\">";
    QTest::newRow("table background") << "<table background=\"PIC\"><tr><td>x</td></tr></table>";
    QTest::newRow("style background") << "<span style=\"background-image:url(PIC)\">x</span>";
    QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">go</a>";
}

void tst_QNMarkupGate::markupLabelDrawsNoLinkAndNoFile()
{
    QFETCH(QString, markup);
    const QString server = withPicture(markup).replace(QStringLiteral("PATH"), m_path);
    const int refusedBefore = QNSafeTextDocument::refusedLoads();
    QWidget window;
    window.resize(375, 200);
    // QLabel::setText is not virtual, so the call through the base pointer below runs QLabel's own
    // code, and this label must still show that text through its document. The window owns the
    // label.
    auto *label = new QNMarkupLabel(QNMarkup::composedRules(), &window);
    label->setWordWrap(true);
    label->setGeometry(0, 0, 375, 200);
    // Through a QLabel pointer, as the pages set texts.
    static_cast<QLabel *>(label)->setText(server);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(redPixels(label->grab().toImage()), 0);
    // An unchanged counter means the label did not even request the picture, which is stricter
    // than drawing no red.
    QCOMPARE(QNSafeTextDocument::refusedLoads(), refusedBefore);
    // The whole markup is on screen as text, and nothing in it is a link.
    QCOMPARE(label->shownText(), server);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // A link would leave no red pixels, so each text fragment is examined for an anchor; the
    // script row depends on this.
    for (QTextBlock block = label->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            QVERIFY(!it.fragment().charFormat().isAnchor());
    }
}

void tst_QNMarkupGate::markupLabelMeasuresAndAligns()
{
    QWidget window;
    window.resize(375, 200);
    auto *label = new QNMarkupLabel(&window);
    // Pure red is needed for redPixels to count it: #FF5B45 has a green value of 91, above the
    // limit of 60.
    label->setText(QStringLiteral("<font color=\"#FF0000\">红</font>字"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Measured before word wrap is switched on, so this is the width of the text on one line.
    const QSize natural = label->sizeHint();
    QVERIFY(natural.width() > 0 && natural.height() > 0);
    label->setGeometry(0, 0, 300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The kept colour is drawn, at the right-hand end of the label.
    const QImage shown = label->grab().toImage();
    QVERIFY(redPixels(shown) > 0);
    // With a natural width of 40, the columns from 0 to 258 must hold no red. The one pixel of
    // slack allows for a glyph edge that reaches slightly left.
    QCOMPARE(redPixels(shown.copy(0, 0, 300 - natural.width() - 1, 40)), 0);
    // Wrapped text grows with its lines.
    label->setWordWrap(true);
    label->setText(QStringLiteral("<b>一二三四五六七八九十</b>一二三四五六七八九十"));
    // Twenty characters need more lines at 60 pixels than at 400, so the narrower width must give
    // a greater height.
    QVERIFY(label->heightForWidth(60) > label->heightForWidth(400));
}

// A server string with a tag, in a label left at Qt's default, is shown as written.
void tst_QNMarkupGate::plainLabelShowsServerTagsLiterally()
{
    const QString server = QStringLiteral("<b>满100减10</b>");
    QWidget window;
    window.resize(375, 100);
    auto *label = new QLabel(&window);
    label->setText(server);
    // Both labels have the same parent and size, so their images can be compared pixel for pixel.
    auto *reference = new QLabel(&window);
    reference->setTextFormat(Qt::PlainText);
    reference->setText(server);
    label->setGeometry(0, 0, 300, 30);
    reference->setGeometry(0, 40, 300, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A stock QLabel starts as Qt::AutoText, which would read this string as rich text. No format
    // is set on this label here, so the plain default has to be in force before it is created.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->grab().toImage(), reference->grab().toImage());
    // The tags take up room, so the label must be wider than the bare words; this would fail if
    // they were hidden.
    QVERIFY(label->sizeHint().width() > QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("满100减10")));
}

// Q_OBJECT in a .cpp file needs its moc output included after the class definition, as the next
// line does.
QN_TEST_MAIN(tst_QNMarkupGate)
#include "tst_QNMarkupGate.moc"
