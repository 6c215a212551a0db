// The remark input bar on its own, as a user works it: the 200-character limit with the edit
// kept where it went in and never a character split (pairs outside the basic plane, letters
// with combining marks), the add button's two looks, the send key, pictures from the album
// chooser (what is left of 5, the sixth refused, a delete keeping the others in order, their
// places in the strip), the add while editing and after it, the layout of the input area and
// the line pitch of the text box.

#include "QNTestMain.h"
#include "ECTestCustomerDetail.h"
#include "ECTextInputView.h"
#include "ECTextLinePositionModifier.h"
#include "PZAlbumChooser.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZThemeManager.h"
#include "PhotoAlbum.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNLine.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {
// What the bar told its delegate, in order.
class RemarkBarTestDelegate : public ECTextInputViewDelegate
{
public:
    QStringList calls;
    QList<QImage> handed;
    void inputTextViewWillBeginEditing(QTextEdit *) override { calls << QStringLiteral("begin"); }
    void didSendText(const QString &text) override { calls << QStringLiteral("text:") + text; }
    void inputView(ECTextInputView *, int buttonType, QPushButton *, const QVariant &params) override
    {
        calls << QStringLiteral("button:%1").arg(buttonType);
        if (buttonType == 1)
            handed = params.value<QList<QImage>>();
    }
};

// A page with another field at its top and the bar at its bottom, as the remarks page holds it.
class RemarkBarTestPage : public QNBaseViewController
{
public:
    QLineEdit *other = new QLineEdit(this);
    ECTextInputView *bar = new ECTextInputView(this);
    RemarkBarTestPage()
    {
        other->setObjectName(QStringLiteral("otherField"));
        connect(bar, &ECTextInputView::heightChanged, this, [this] { layoutBar(); });
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        layoutBar();
    }

private:
    void layoutBar()
    {
        other->setGeometry(15, 20, width() - 30, 36);
        bar->setGeometry(0, height() - bar->height(), width(), bar->height());
    }
};

void remarkBarPicture(const QString &path, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// No unit of the text is half of a pair.
bool remarkBarWhole(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()))
            return false;
        if (text.at(i).isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()))
            return false;
    }
    return true;
}
} // namespace

class tst_ECCustomerRemarkInputBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_albumDir;
    QNPageHarness m_stage;
    RemarkBarTestDelegate m_delegate;

    ECTextInputView *openBar()
    {
        auto *page = m_stage.push(new RemarkBarTestPage);
        if (!page || !QNTestRunner::waitFor([&] { return page->bar->isVisible() && page->bar->width() == page->width(); }))
            return nullptr;
        page->bar->setDelegate(&m_delegate);
        return page->bar;
    }

    // What an input method commits at the caret: how a paste or a picked character goes in.
    static void commit(QTextEdit *text, const QString &what)
    {
        QInputMethodEvent event;
        event.setCommitString(what);
        QCoreApplication::sendEvent(text, &event);
    }

    static QColor addColour(ECTextInputView *bar)
    {
        // Above the title, in the middle: the button's own background.
        return bar->addBtn()->grab().toImage().pixelColor(bar->addBtn()->width() / 2, 3);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_albumDir.isValid());
        remarkBarPicture(QDir(m_albumDir.path()).filePath("red.png"), Qt::red);
        remarkBarPicture(QDir(m_albumDir.path()).filePath("green.png"), Qt::green);
        remarkBarPicture(QDir(m_albumDir.path()).filePath("blue.png"), Qt::blue);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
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
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
        // The chooser's shared "完成" guard lets each case's first tap through.
        QNClock::advance(5'000);
        m_delegate = RemarkBarTestDelegate();
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
        QNTestToast::clearAll();
    }

    // An edit past 200 units keeps what fits of what it brought in, at its place, cut only
    // between characters; 200 exactly is allowed.
    void lengthLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("toast");
        const QString a199(199, QLatin1Char('a'));
        const QString a198(198, QLatin1Char('a'));
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("the 200th character is allowed") << a199 << 199 << "b" << a199 + "b" << false;
        QTest::newRow("the 201st character is refused") << QString(200, QLatin1Char('a')) << 200 << "b"
                                                       << QString(200, QLatin1Char('a')) << true;
        QTest::newRow("a paste of 300 keeps the first 200") << QString() << 0 << QString(300, QLatin1Char('x'))
                                                            << QString(200, QLatin1Char('x')) << true;
        QTest::newRow("a pair that would end past 200 is left out whole") << a199 << 199 << smile + smile << a199 << true;
        QTest::newRow("a pair that ends at 200 goes in") << a198 << 198 << smile + smile << a198 + smile << true;
        QTest::newRow("a letter whose mark would pass 200 is left out") << a199 << 199 << QStringLiteral("e\u0301x") << a199 << true;
        QTest::newRow("a letter with its mark that fits goes in") << a198 << 198 << QStringLiteral("e\u0301x")
                                                                  << a198 + QStringLiteral("e\u0301") << true;
        QTest::newRow("a flag of two pairs is never halved") << QString(197, QLatin1Char('a')) << 197
                                                             << QStringLiteral("\U0001F1E8\U0001F1F3")
                                                             << QString(197, QLatin1Char('a')) << true;
        QTest::newRow("in the middle the tail stays") << QStringLiteral("甲") + QString(196, QChar(u'乙')) + QStringLiteral("尾") << 1
                                                      << smile + QStringLiteral("丙")
                                                      << QStringLiteral("甲") + smile + QString(196, QChar(u'乙')) + QStringLiteral("尾")
                                                      << true;
    }
    void lengthLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        QFETCH(bool, toast);
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QTextEdit *text = bar->textView();
        QN_TAP(text);
        if (!before.isEmpty())
            commit(text, before);
        QCOMPARE(text->toPlainText(), before);
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(caret);
        text->setTextCursor(cursor);
        commit(text, inserted);
        const QString now = text->toPlainText();
        QVERIFY(now.size() <= 200);
        QVERIFY(remarkBarWhole(now));
        QCOMPARE(now, expected);
        if (toast)
            QVERIFY(QNTestToast::appears(QStringLiteral("输入不能超过200字")));
        QVERIFY(bar->isAddBtnSelected());
    }

    // Typed one by one on the keyboard, the 201st character is cut back with the toast.
    void typingTheCharacterPastTheLimit()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QN_TYPE(bar->textView(), QString(200, QLatin1Char('k')));
        QCOMPARE(bar->textView()->toPlainText().size(), 200);
        QN_TYPE(bar->textView(), QStringLiteral("z"), false);
        QVERIFY(QNTestToast::appears(QStringLiteral("输入不能超过200字")));
        QCOMPARE(bar->textView()->toPlainText(), QString(200, QLatin1Char('k')));
    }

    // Blue and taking taps exactly with a picture or a character that is no blank or line break.
    void addButtonLooks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<bool>("selected");
        QTest::newRow("empty") << QString() << 0 << false;
        QTest::newRow("blanks and line breaks") << QStringLiteral("  \n \t\n  ") << 0 << false;
        QTest::newRow("blanks and a picture") << QStringLiteral("   ") << 1 << true;
        QTest::newRow("one character") << QStringLiteral(" 好 ") << 0 << true;
        QTest::newRow("a picture alone") << QString() << 1 << true;
    }
    void addButtonLooks()
    {
        QFETCH(QString, text);
        QFETCH(int, pictures);
        QFETCH(bool, selected);
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QVERIFY(!bar->isAddBtnSelected());
        QCOMPARE(addColour(bar), QColor(0x8A, 0x8A, 0x8F));
        if (pictures > 0)
            QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png"}));
        if (!text.isEmpty()) {
            QN_TAP(bar->textView());
            commit(bar->textView(), text);
        }
        QCOMPARE(bar->isAddBtnSelected(), selected);
        QCOMPARE(bar->addBtn()->isEnabled(), selected);
        QCOMPARE(bar->addBtn()->text(), QStringLiteral("添加"));
        QCOMPARE(addColour(bar), selected ? QColor(0x25, 0x89, 0xFF) : QColor(0x8A, 0x8A, 0x8F));
    }

    // The send key puts no line break in and hands the text over; on an empty text it is off.
    void sendKey()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QN_TAP(bar->textView());
        QN_KEY(bar->textView(), Qt::Key_Return);
        QVERIFY(bar->textView()->toPlainText().isEmpty());
        QCOMPARE(m_delegate.calls, QStringList({"begin"}));
        QN_TYPE(bar->textView(), QStringLiteral("到店试穿"), false);
        QN_KEY(bar->textView(), Qt::Key_Return);
        QCOMPARE(bar->textView()->toPlainText(), QStringLiteral("到店试穿"));
        QCOMPARE(m_delegate.calls, QStringList({"begin", "text:到店试穿"}));
        // A paste may bring line breaks in.
        commit(bar->textView(), QStringLiteral("\n下周"));
        QCOMPARE(bar->textView()->toPlainText(), QStringLiteral("到店试穿\n下周"));
    }

    // What is left of 5 in the chooser, the sixth refused, a delete keeping the others in order
    // with their tags renumbered.
    void picturesAndTheirLimit()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png", "blue.png"}));
        QCOMPARE(bar->currentIndex(), 3);
        QCOMPARE(m_delegate.calls, QStringList({"button:0"}));
        // With three chosen, the chooser takes two more of the three offered.
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png", "blue.png"}, 2));
        QCOMPARE(bar->imageMArr().size(), 5);
        QCOMPARE(bar->currentIndex(), 5);
        QN_TAP(bar->photoAlbumBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("最多只能选择5张照片")));
        QVERIFY(!PZAlbumChooser::presented());
        QCOMPARE(m_delegate.calls.count(QStringLiteral("button:0")), 2);

        // Of red, green, blue, red, green: the second goes.
        QN_TAP(bar->pictureDeleteButtons().at(1));
        QCOMPARE(bar->imageMArr().size(), 4);
        QCOMPARE(bar->currentIndex(), 4);
        QCOMPARE(bar->imageMArr().at(0).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(bar->imageMArr().at(1).pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(bar->imageMArr().at(2).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(bar->imageMArr().at(3).pixelColor(0, 0), QColor(Qt::green));
        QList<int> tags;
        for (QPushButton *button : bar->pictureDeleteButtons())
            tags << ECTextInputView::tagOf(button);
        QCOMPARE(tags, QList<int>({1024, 1025, 1026, 1027}));
    }

    // Deleting the second of three keeps the first and the third, tagged 1024 and 1025.
    void deleteSecondOfThree()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png", "blue.png"}));
        QN_TAP(bar->pictureDeleteButtons().at(1));
        QCOMPARE(bar->imageMArr().size(), 2);
        QCOMPARE(bar->imageMArr().at(0).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(bar->imageMArr().at(1).pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(bar->pictureDeleteButtons().size(), 2);
        QCOMPARE(ECTextInputView::tagOf(bar->pictureDeleteButtons().at(0)), 1024);
        QCOMPARE(ECTextInputView::tagOf(bar->pictureDeleteButtons().at(1)), 1025);
        QN_TAP(bar->pictureDeleteButtons().at(0));
        QN_TAP(bar->pictureDeleteButtons().at(0));
        QVERIFY(bar->imageMArr().isEmpty());
        QVERIFY(!bar->isAddBtnSelected());
        QCOMPARE(bar->bgImgView()->height(), 10);
    }

    // The strip on a screen 375 wide: columns 11.25 apart, the fifth picture at 300 with its
    // delete button ending at the screen's edge; 75 a row plus 15, 10 without pictures.
    void stripPlaces()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QCOMPARE(bar->width(), 375);
        QCOMPARE(bar->bgImgView()->height(), 10);
        QCOMPARE(bar->bgInputView()->y(), 10);
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png", "blue.png"}));
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "green.png"}));
        const QList<int> lefts{15, 86, 158, 229, 300}; // 15 + 71.25 × c, to whole points
        QCOMPARE(bar->pictureViews().size(), 5);
        for (int i = 0; i < 5; ++i) {
            const QRect picture = bar->pictureViews().at(i)->geometry();
            QVERIFY2(qAbs(picture.x() - lefts.at(i)) <= 1, qPrintable(QString::number(picture.x())));
            QCOMPARE(picture.y(), 15);
            QCOMPARE(picture.size(), QSize(60, 60));
            const QRect remove = bar->pictureDeleteButtons().at(i)->geometry();
            QCOMPARE(remove.size(), QSize(30, 30));
            QCOMPARE(remove.topLeft(), picture.topLeft() + QPoint(45, -15));
        }
        QCOMPARE(bar->pictureViews().at(4)->x(), 300);
        QCOMPARE(bar->pictureDeleteButtons().at(4)->geometry().right() + 1, 375);
        QCOMPARE(bar->bgImgView()->height(), 90);
        QCOMPARE(bar->bgInputView()->y(), 90);
        QCOMPARE(bar->height(), 90 + bar->bgInputView()->height());
    }

    // The input area's parts, placed from its edges.
    void inputAreaLayout()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QN_TYPE(bar->textView(), QStringLiteral("量一下"));
        const QRect area = bar->bgInputView()->rect();
        const QRect add = bar->addBtn()->geometry();
        QCOMPARE(add.size(), QSize(45, 30));
        QCOMPARE(area.right() - add.right(), 5);
        QCOMPARE(area.bottom() - add.bottom(), 15);
        const QRect album = bar->photoAlbumBtn()->geometry();
        QCOMPARE(album.size(), QSize(44, 44));
        QVERIFY(qAbs(album.center().y() - add.center().y()) <= 1);
        QCOMPARE(add.left() - (album.right() + 1), 10);
        const QRect text = bar->textView()->geometry();
        QCOMPARE(text.left(), 15);
        QCOMPARE(text.top(), 5);
        QCOMPARE(album.left() - (text.right() + 1), 10);
        QCOMPARE(area.bottom() - text.bottom(), 10);
        QCOMPARE(text.height(), bar->textViewHeight());
        const QRect line = bar->line()->geometry();
        QCOMPARE(line.left(), 15);
        QCOMPARE(line.right(), text.right());
        QCOMPARE(area.bottom() - line.bottom(), 5);
        // The line is half a point high, grey "8A8A8F".
        auto *hairline = qobject_cast<QNLineView *>(bar->line());
        QVERIFY(hairline);
        QCOMPARE(hairline->points(), 0.5);
        QCOMPARE(hairline->color(), QColor(QStringLiteral("#8A8A8F")));
        QCOMPARE(bar->textView()->placeholderText(), QStringLiteral("请输入备注内容"));
    }

    // Add while the text is edited, with two pictures: the text first, then the pictures; the
    // bar is empty and grey afterwards.
    void addWhileEditing()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QVERIFY(ECTestCustomerDetail::pickPictures(bar, {"red.png", "blue.png"}));
        QN_TYPE(bar->textView(), QStringLiteral("喜欢蓝色"));
        QVERIFY(bar->textView()->hasFocus());
        m_delegate.calls.clear();
        QN_TAP(bar->addBtn());
        QCOMPARE(m_delegate.calls, QStringList({"text:喜欢蓝色", "button:1"}));
        QCOMPARE(m_delegate.handed.size(), 2);
        QCOMPARE(m_delegate.handed.at(0).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(m_delegate.handed.at(1).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(bar->textView()->toPlainText().isEmpty());
        QVERIFY(bar->imageMArr().isEmpty());
        QVERIFY(bar->pictureViews().isEmpty());
        QCOMPARE(bar->currentIndex(), 0);
        QCOMPARE(bar->bgImgView()->height(), 10);
        QVERIFY(!bar->isAddBtnSelected());
        QVERIFY(!bar->addBtn()->isEnabled());
    }

    // When the editing ended before (another field took the keyboard), the text was handed over
    // then and is not again; an add of pictures alone hands an empty text over nowhere.
    void addAfterEditingEnded()
    {
        auto *page = m_stage.push(new RemarkBarTestPage);
        QVERIFY(page);
        ECTextInputView *bar = page->bar;
        bar->setDelegate(&m_delegate);
        QN_TYPE(bar->textView(), QStringLiteral("周末回访"));
        QN_TAP(page->other);
        QCOMPARE(m_delegate.calls, QStringList({"begin", "text:周末回访"}));
        QN_TAP(bar->addBtn());
        QCOMPARE(m_delegate.calls, QStringList({"begin", "text:周末回访", "button:1"}));
        QVERIFY(m_delegate.handed.isEmpty());
        QVERIFY(bar->textView()->toPlainText().isEmpty());
    }

    // The line pitch: baselines at paddingTop + 0.86 × size + row × size × multiple.
    void linePositions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("baseline");
        QTest::newRow("first row") << 0 << 20.76;
        QTest::newRow("second row") << 1 << 44.76;
        QTest::newRow("fourth row") << 3 << 92.76;
    }
    void linePositions()
    {
        QFETCH(int, row);
        QFETCH(double, baseline);
        const ECTextLinePositionModifier modifier;
        QCOMPARE(modifier.font.pointSizeF(), 16.0);
        QCOMPARE(modifier.paddingTop, 7.0);
        QCOMPARE(modifier.paddingBottom, 7.0);
        QCOMPARE(modifier.lineHeightMultiple, 1.5);
        QVERIFY(qAbs(modifier.baselineForRow(row) - baseline) < 1e-9);
        const QList<QPointF> moved = modifier.modifyLines({QPointF(3, 0), QPointF(5, 0), QPointF(7, 0), QPointF(9, 0)});
        QCOMPARE(moved.at(row).x(), 3.0 + 2 * row);
        QVERIFY(qAbs(moved.at(row).y() - baseline) < 1e-9);
    }
    void linePositionCopy()
    {
        ECTextLinePositionModifier modifier;
        modifier.font.setPointSizeF(20);
        modifier.paddingTop = 3;
        modifier.paddingBottom = 9;
        modifier.lineHeightMultiple = 2;
        const ECTextLinePositionModifier copy = modifier.copy();
        QCOMPARE(copy.font.pointSizeF(), 20.0);
        QCOMPARE(copy.paddingTop, 3.0);
        QCOMPARE(copy.paddingBottom, 9.0);
        QCOMPARE(copy.lineHeightMultiple, 2.0);
        // paddingBottom places no line.
        QVERIFY(qAbs(copy.baselineForRow(1) - (3 + 0.86 * 20 + 40)) < 1e-9);
    }

    // The text box lays its lines out on those baselines: typed text that wraps and a line
    // break put back by restore() alike, 20.76 for the first row and 24 further for each next.
    void textBoxRowsOnTheBaselines()
    {
        ECTextInputView *bar = openBar();
        QVERIFY(bar);
        QN_TYPE(bar->textView(), QString(60, QChar(u'记')));
        bar->restore(bar->textView()->toPlainText() + QStringLiteral("\n下周回访"), {});
        QTextDocument *document = bar->textView()->document();
        QList<double> baselines;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QRectF box = document->documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QTextLine line = block.layout()->lineAt(i);
                baselines << box.top() + line.y() + line.ascent();
            }
        }
        QVERIFY2(baselines.size() >= 3, "the long text wraps and the break adds a row");
        for (int row = 0; row < baselines.size(); ++row)
            QVERIFY2(qAbs(baselines.at(row) - (20.76 + 24 * row)) < 0.5,
                     qPrintable(QStringLiteral("row %1 at %2").arg(row).arg(baselines.at(row))));
    }
};

QN_TEST_MAIN(tst_ECCustomerRemarkInputBar)
#include "tst_ECCustomerRemarkInputBar.moc"
