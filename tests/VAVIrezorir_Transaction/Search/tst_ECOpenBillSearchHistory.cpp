// The goods search's chips: the recent-search file (order, duplicates, the limit of ten, blank
// texts, broken or foreign files, a missing folder), the hot words from the gateway and their
// failure, and the chip area worked by taps: a chip searches, the clear button drops the recent
// section at once and the hot words move up.

#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "QNTestToast.h"
#include "QNTestBadAnswers.h"
#include "PZThemeManager.h"
#include "QNLine.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillSearchGoodsTitleHeader.h"
#include "ECOpenBillSearchGoodsTitleItem.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "ECOpenBillSerachGoodsViewModel.h"
#include "PZAnimationClock.h"
#include "QNButton.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestStorage.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kHistoryHotApi = QStringLiteral("ZODud.billing.querySearchHotSetting");

// Stands in for the page behind the search: it keeps the queries in the order they arrive, so a
// test can count the searches and read the text and type of each one. It has to outlive the
// searches made on the opened page, which is handed a pointer to it.
class ECHistoryTestResultPage : public QWidget, public ECOpenBillSearchResultHandler
{
public:
    QList<ECOpenBillSearchQuery> received;
    void handleSearchResult(const ECOpenBillSearchQuery &query) override { received.append(query); }
};

// Puts raw bytes in the history file without going through the model, which makes it possible to
// start from content the model would not write. The folder is made first because init() has
// removed it, and WriteOnly truncates, so nothing of an earlier file stays behind the new bytes. A
// failed QVERIFY marks the test as failed but returns only from this helper.
void historyWrite(const QByteArray &bytes)
{
    const QString path = ECOpenBillSerachGoodsViewModel::recentSearchFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The section number counts the sections on show, not their kinds: with a history section 0 is the
// recent one and the hot words are section 1, without a history the hot words are section 0.
QStringList historyChipTexts(ECOpenBillSerachGoodsViewController *page, qsizetype section)
{
    QStringList texts;
    for (ECOpenBillSearchGoodsTitleItem *chip : page->items(section))
        texts << chip->text();
    return texts;
}
} // namespace

// One harness serves all the tests here. What they share is the history file and the gateway's
// behaviours, so the model tests compare the file with the model's sections, and the page tests
// prepare both before they call open(), because the page asks for its hot words on opening.
class tst_ECOpenBillSearchHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Opens the search by its class name and a parameter map, and gives back the page once it can
    // be tapped. It returns null when another kind of page comes up or when the page does not come
    // to rest in time, so callers check the pointer before using it.
    ECOpenBillSerachGoodsViewController *open(ECHistoryTestResultPage *result)
    {
        // The result page travels as a plain QObject pointer, since the explicit type keeps the
        // test's own class out of the variant. The second entry names the method of that object
        // which receives a query.
        QVariantMap params{{QStringLiteral("resultViewController"), QVariant::fromValue<QObject *>(result)},
                           {QStringLiteral("handleSearchAction"), QStringLiteral("handleSearchResult:")}};
        QWidget *page = QNJumpVCViewModel::viewController(
            m_harness.navigation(), QStringLiteral("ECOpenBillSerachGoodsViewController"), false, params);
        auto *search = qobject_cast<ECOpenBillSerachGoodsViewController *>(page);
        if (!search)
            return nullptr;
        // Both conditions are needed: a page can already be visible while the push is still moving
        // it, and a tap aimed at a chip then would not land where the chip ends up.
        if (!QNTestRunner::waitFor([&] { return !m_harness.navigation()->isTransitionRunning() && search->isVisible(); }))
            return nullptr;
        return search;
    }

private slots:
    void initTestCase()
    {
        // Test mode redirects what QStandardPaths answers from here on, so it comes before the
        // harness starts and before a path is asked for. The user's own folders are then left
        // alone.
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test calls this before each data row as well as before each plain test, so the history
    // one row leaves cannot turn up in the next.
    void init()
    {
        QVERIFY(m_harness.reset());
        // No folder at all: the first save has to make it.
        QDir(QFileInfo(ECOpenBillSerachGoodsViewModel::recentSearchFilePath()).absolutePath()).removeRecursively();
    }

    // Searches in order and the history they leave, newest first.
    void recording_data()
    {
        QTest::addColumn<QStringList>("searches");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("newest first") << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
        // After "a" and "b" the list is b, a. The second "a" takes the old entry out and goes in
        // front, which gives a, b and not a, b, a.
        QTest::newRow("same word twice: one entry, at the front")
            << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
        // Spaces, a newline with a tab, and the empty text all count as blank. None of them is
        // stored, and none of them disturbs the "a" that is already there.
        QTest::newRow("blank texts are not kept") << QStringList{"a", "   ", "\n\t", ""} << QStringList{"a"};
        // Trimming serves only to find out whether a text is blank. What is stored and compared is
        // the exact text, so " a", "a" and "A" are three entries.
        QTest::newRow("untrimmed and exact") << QStringList{" a", "a", "A"} << QStringList{"A", "a", " a"};
        QStringList eleven;
        // Ten searches fill the list as w10 down to w1. The eleventh puts w11 in front and pushes
        // w1 out, so the expected list counts down from w11 and stops at w2.
        for (int i = 1; i <= 11; ++i)
            eleven << QStringLiteral("w%1").arg(i);
        QStringList lastTen;
        for (int i = 11; i >= 2; --i)
            lastTen << QStringLiteral("w%1").arg(i);
        QTest::newRow("the eleventh drops the oldest") << eleven << lastTen;
        QTest::newRow("<, & and quotes survive the file")
            << QStringList{"a<b>&\"c\"", "中文 词"} << QStringList{"中文 词", "a<b>&\"c\""};
    }
    // Compares the history twice, once as the live model holds it and once as the static reader
    // gets it back from disk, so a save that loses or reorders entries is noticed even when the
    // model itself is right.
    void recording()
    {
        QFETCH(QStringList, searches);
        QFETCH(QStringList, history);
        {
            // The model lives in a block of its own and is gone before the file is read, so the
            // later checks cannot lean on its state.
            ECOpenBillSerachGoodsViewModel model;
            for (const QString &text : searches)
                model.updateRecentSearchKeys(text);
            // No hot words have been loaded into this model, so the first section is the history.
            // value(0) gives an empty list instead of asserting if there is no section.
            QCOMPARE(model.sections.value(0), history);
        }
        // A new model (a restart) reads the same from the file, which is an XML property list.
        QCOMPARE(ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys(), history);
        QFile file(ECOpenBillSerachGoodsViewModel::recentSearchFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reading back through the app's own reader would succeed with any format that reader and
        // writer agree on. These checks on the raw bytes pin the format itself.
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("<plist version=\"1.0\">"));
        QVERIFY(bytes.contains("<array>"));
    }

    // Anything but an XML array of texts is no history, and the next search replaces it.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The length is given because the data begins with a zero byte: built from a plain C
        // string the array would end there and repeat the empty-file row. Two control bytes and
        // ten characters of text make 12.
        QTest::newRow("garbage") << QByteArray("\x00\x01not a list", 12);
        QTest::newRow("binary property list") << QByteArray("bplist00\xa1\x01\x51\x61\x08\x0a", 14);
        QTest::newRow("JSON array") << QByteArray("[\"a\",\"b\"]");
        // This is a well-formed property list, so the parser has nothing to object to; it is the
        // type of the root that rules it out.
        QTest::newRow("dictionary root")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
        // One wrong element discards the whole list. The valid "a" in front of the number is not
        // rescued.
        QTest::newRow("a number among the texts")
            << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string><integer>3</integer></array></plist>");
        // The text breaks off inside its closing tag. What was read up to there is not used as a
        // partial history either.
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</str");
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        historyWrite(bytes);
        QCOMPARE(ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys(), QStringList());
        // The model is made while the unreadable file is still in place, so the save has to
        // replace existing content. Reading back just the new word shows that nothing of the old
        // bytes was carried over.
        ECOpenBillSerachGoodsViewModel model;
        model.updateRecentSearchKeys(QStringLiteral("新"));
        QCOMPARE(ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys(), QStringList{QStringLiteral("新")});
    }

    // A disk with no room for the longer history: the file keeps the searches saved before, and
    // the failed save is told as the cache's.
    void fullDiskKeepsTheHistory()
    {
        ECOpenBillSerachGoodsViewModel model;
        model.updateRecentSearchKeys(QStringLiteral("a"));
        QFile file(ECOpenBillSerachGoodsViewModel::recentSearchFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exact bytes are kept for the comparison at the end. The file is then closed, as an
        // already open QFile cannot be opened a second time.
        const QByteArray before = file.readAll();
        file.close();
        QNTestStorage::NoticeSpy spy;
        {
            // The limit leaves ten bytes above the present size, while the next search alone is
            // 200 letters long, so the longer history cannot be written in full. The block ends
            // the limit before the file is read again.
            const QNTestStorage::FileSizeLimit limit(before.size() + 10);
            QVERIFY(limit.isSet());
            model.updateRecentSearchKeys(QString(200, u'b'));
        }
        // The notice may arrive after the call that failed to save, hence the waiting form.
        // Exactly one is expected.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("cache"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys(), QStringList{QStringLiteral("a")});
    }

    // Clearing removes the file instead of saving an empty list, and takes the whole section out
    // of the model so that no empty recent section remains. The check before it makes sure there
    // was a file to delete.
    void clearingDeletesTheFile()
    {
        ECOpenBillSerachGoodsViewModel model;
        model.updateRecentSearchKeys(QStringLiteral("a"));
        QVERIFY(QFile::exists(ECOpenBillSerachGoodsViewModel::recentSearchFilePath()));
        model.clearRecentSearchKeys();
        QVERIFY(!QFile::exists(ECOpenBillSerachGoodsViewModel::recentSearchFilePath()));
        QVERIFY(model.sections.isEmpty());
    }

    // Which sections the page offers on opening, from the history and the hot-word answer.
    void sectionsOnOpening_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<bool>("hotWordsFail");
        QTest::addColumn<QStringList>("titles");
        // The last two columns run parallel to the titles, with one flag per section: in the row
        // with both sections, index 0 is the recent one with its clear button and no line, and
        // index 1 is the hot one with a line and no button.
        QTest::addColumn<QList<bool>>("clearShown");
        QTest::addColumn<QList<bool>>("lineShown");
        const QStringList hot{"热门搜索"};
        QTest::newRow("hot words only") << QStringList() << false << hot << QList<bool>{false} << QList<bool>{false};
        QTest::newRow("history and hot words")
            << QStringList{"x"} << false << QStringList{"最近搜索", "热门搜索"} << QList<bool>{true, false}
            << QList<bool>{false, true};
        QTest::newRow("hot words fail: history alone")
            << QStringList{"x"} << true << QStringList{"最近搜索"} << QList<bool>{true} << QList<bool>{false};
        QTest::newRow("nothing at all") << QStringList() << true << QStringList() << QList<bool>() << QList<bool>();
    }
    void sectionsOnOpening()
    {
        QFETCH(QStringList, history);
        QFETCH(bool, hotWordsFail);
        QFETCH(QStringList, titles);
        QFETCH(QList<bool>, clearShown);
        QFETCH(QList<bool>, lineShown);
        {
            // The history is saved by a separate model that is gone before the page opens, so the
            // page can know these words only from the file.
            ECOpenBillSerachGoodsViewModel seed;
            for (const QString &text : history)
                seed.updateRecentSearchKeys(text);
        }
        if (hotWordsFail) {
            SandboxGateway::Behaviour fail;
            fail.errcode = QStringLiteral("50001");
            fail.errmsg = QStringLiteral("服务繁忙");
            gateway()->setBehaviour(kHistoryHotApi, fail);
        }
        ECHistoryTestResultPage result;
        ECOpenBillSerachGoodsViewController *page = open(&result);
        QVERIFY(page);
        // The row with history alone has its final number of headers even before the hot words are
        // asked for. Waiting for the request as well keeps the checks from running ahead of it.
        QTRY_COMPARE(gateway()->count(kHistoryHotApi), 1);
        QTRY_COMPARE(page->headers().size(), titles.size());
        for (qsizetype s = 0; s < titles.size(); ++s) {
            ECOpenBillSearchGoodsTitleHeader *header = page->headers().at(s);
            QCOMPARE(header->leftTitleLabel()->text(), titles.at(s));
            QCOMPARE(header->rightClearButton()->isVisible(), clearShown.at(s));
            QCOMPARE(header->topSeparatorLine()->isVisible(), lineShown.at(s));
            // A half-point line in "kAssist_seven" along the top, 15 in from either side.
            QCOMPARE(header->topSeparatorLine()->points(), 0.5);
            QCOMPARE(header->topSeparatorLine()->color(), PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_seven")));
            QCOMPARE(header->topSeparatorLine()->geometry().left(), 15);
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a
            // header 375 wide, a line from 15 with a width of 345 has its right() at 359, and 375
            // - 359 - 1 gives 15.
            QCOMPARE(header->width() - header->topSeparatorLine()->geometry().right() - 1, 15);
            QCOMPARE(header->topSeparatorLine()->geometry().top(), 0);
            const bool hot = titles.at(s) == QStringLiteral("热门搜索");
            // Highlighting is what sets hot words apart from recent ones, so each chip of a
            // section must agree with the section's title.
            for (ECOpenBillSearchGoodsTitleItem *chip : page->items(s))
                QCOMPARE(chip->isHighlighted(), hot);
            if (hot)
                QCOMPARE(historyChipTexts(page, s), (QStringList{"连衣裙", "T恤", "牛仔裤"}));
        }
        // The chip area is on show after opening even when it has no section to offer.
        QVERIFY(page->collectionView()->isVisible());
    }

    // Tapping a hot word searches it with the chosen type, uncovers the results and records it in
    // front of the hot words; clearing drops the recent section at once and the hot words move up.
    void chipSearchAndClear()
    {
        ECHistoryTestResultPage result;
        ECOpenBillSerachGoodsViewController *page = open(&result);
        QVERIFY(page);
        QTRY_COMPARE(page->headers().size(), 1);
        // There is no history yet, so section 0 holds the hot words and index 1 is the second of
        // them. value() turns a missing chip into a null pointer, which the next check catches.
        ECOpenBillSearchGoodsTitleItem *chip = page->items(0).value(1);
        QVERIFY(chip);
        QN_TAP(chip);
        QCOMPARE(result.received.size(), 1);
        QCOMPARE(result.received.at(0).searchText, QStringLiteral("T恤"));
        // The type has to be present and equal to 0; an unset optional would not compare equal.
        QCOMPARE(result.received.at(0).type, std::optional<qint64>(0));
        QCOMPARE(page->inputView()->text(), QStringLiteral("T恤"));
        QVERIFY(!page->collectionView()->isVisible());
        QCOMPARE(ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys(), QStringList{QStringLiteral("T恤")});

        // Blank input shows the chips again: recent first, hot second.
        QN_TYPE(page->inputView(), QStringLiteral("   "));
        QN_TAP(page->searchButton());
        // A blank search still reaches the result page, with its spaces untouched. It leaves no
        // trace in the history, as the recent section below holds only the word tapped earlier.
        QCOMPARE(result.received.size(), 2);
        QCOMPARE(result.received.at(1).searchText, QStringLiteral("   "));
        QVERIFY(page->collectionView()->isVisible());
        QCOMPARE(page->headers().size(), 2);
        QCOMPARE(historyChipTexts(page, 0), QStringList{QStringLiteral("T恤")});
        QVERIFY(!page->items(0).at(0)->isHighlighted());

        QNButton *clear = page->headers().at(0)->rightClearButton();
        QN_SETTLE(clear);
        QN_TAP(clear);
        // Checked without waiting: the section has to be gone when the tap returns. Headers and
        // chips are fetched anew from here on, because the hot words have moved from section 1 to
        // section 0.
        QCOMPARE(page->headers().size(), 1);
        QCOMPARE(page->headers().at(0)->leftTitleLabel()->text(), QStringLiteral("热门搜索"));
        QVERIFY(page->items(0).at(0)->isHighlighted());
        QVERIFY(!QFile::exists(ECOpenBillSerachGoodsViewModel::recentSearchFilePath()));

        // The next search makes a new recent section in front of the hot words.
        QN_TYPE(page->inputView(), QStringLiteral("裙"));
        // The return key has to start a search just as the button does.
        QN_KEY(page->inputView(), Qt::Key_Return);
        QCOMPARE(page->headers().size(), 2);
        QCOMPARE(historyChipTexts(page, 0), QStringList{QStringLiteral("裙")});
        QVERIFY(page->items(1).at(0)->isHighlighted());
    }

    void longWordChipIsCut()
    {
        const QString word(200, QChar(u'长'));
        {
            ECOpenBillSerachGoodsViewModel seed;
            seed.updateRecentSearchKeys(word);
        }
        ECHistoryTestResultPage result;
        ECOpenBillSerachGoodsViewController *page = open(&result);
        QVERIFY(page);
        QTRY_COMPARE(page->headers().size(), 2);
        ECOpenBillSearchGoodsTitleItem *chip = page->items(0).value(0);
        QVERIFY(chip);
        // However long the word, the chip is no wider than the visible area less 30, so a viewport
        // of 375 gives a chip of 345. The label must also hold a shortened text, not the full word
        // clipped at the edge.
        QCOMPARE(chip->width(), page->collectionView()->viewport()->width() - 30);
        QVERIFY(chip->titleLabel()->text() != word);
    }
    // A hot-word answer the page cannot read is told and offers no hot word; a huge one offers
    // its first twenty.
    void unreadableHotWordsAreTold_data()
    {
        // The row carries an index into kinds(), and the test looks the fault up again by it, so
        // both calls have to return the kinds in the same order.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("chips"); // -1: no hot section
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        QNTestBadAnswers::Telling telling;
        telling.huge = QString();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            const QString message = QNTestBadAnswers::toldFor(fault, QStringLiteral("热门搜索数据有误，请稍后重试"), telling);
            const int chips = fault == SandboxGateway::DataFault::HugeRows       ? 20
                              : fault == SandboxGateway::DataFault::FirstKeyOnly ? 3
                                                                                 : -1;
            // Rows that do offer chips get an empty message: a huge answer becomes 20 chips
            // without a toast, and the answer with only its first key still gives the usual 3. The
            // other kinds keep their message and -1.
            QTest::newRow(kinds.at(k).name) << k << (chips >= 0 ? QString() : message) << chips;
        }
    }
    void unreadableHotWordsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, chips);
        gateway()->setBehaviour(kHistoryHotApi, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECHistoryTestResultPage result;
        ECOpenBillSerachGoodsViewController *page = open(&result);
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kHistoryHotApi), 1);
        if (chips < 0) {
            // A kind for which no message is expected is checked only for the missing hot section.
            if (!message.isEmpty())
                QVERIFY(QNTestToast::consume(message));
            // With no transfer left running, the missing section is the final result and not just
            // an answer that has yet to arrive.
            QTRY_VERIFY(QNTestTransfers::running() == 0);
            QVERIFY(page->headers().isEmpty());
            return;
        }
        QTRY_COMPARE(page->headers().size(), 1);
        QCOMPARE(int(page->items(0).size()), chips);
        QVERIFY(!QNTestToast::shown());
    }
};

QN_TEST_MAIN(tst_ECOpenBillSearchHistory)
#include "tst_ECOpenBillSearchHistory.moc"
