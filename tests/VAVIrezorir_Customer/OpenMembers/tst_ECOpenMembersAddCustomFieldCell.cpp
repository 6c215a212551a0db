// The add-data form's field row on a shown page, through real input: the keystroke filter of
// number fields (as a table and as typed), what each field kind shows (input box, value line
// with its hint, thumbnail), the measured height, the separator of a section's first row, and
// what a tap or the end of typing hands to the page.

#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECOpenMembersAddCustomFieldCell.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Hosts one field row and notes what the row hands up.
class ECAddFieldTestPage : public QNBaseViewController
{
    Q_OBJECT
public:
    // Holds one map per callback, in arrival order. page() pushes a new page for each case, so the
    // list starts empty and its size is the number of reports that case caused.
    QList<QVariantMap> received;
    // The cases never call this themselves. Q_INVOKABLE enters it in the meta-object, which lets
    // it be run by name, so the name and the parameter type have to stay as they are.
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { received << params; }

    // Builds a shown row in a fixed order: parent, index path, model, geometry. The page becomes
    // the cell's Qt parent and deletes it, so the returned pointer is good while the page lives.
    // The default path {1, 1} is not a section's first row.
    ECOpenMembersAddCustomFieldCell *hold(const ECOpenMemeberCardFieldsModel &field, QNIndexPath indexPath = {1, 1})
    {
        auto *cell = new ECOpenMembersAddCustomFieldCell;
        cell->setParent(this);
        cell->setIndexPath(indexPath);
        // The cell gets its own copy, so the caller must set things such as required or canModify
        // before calling hold(); later changes to its field don't reach the row.
        cell->setFieldModel(std::make_shared<ECOpenMemeberCardFieldsModel>(field));
        // The height is read back from the cell's model, so this has to follow setFieldModel().
        // addFieldOf() sets no cellHeight itself.
        cell->setGeometry(0, 100, width(), int(cell->fieldModel()->cellHeight));
        // A child added to a page that is already on screen stays hidden until it is shown, and
        // the isVisible() checks would then fail.
        cell->show();
        return cell;
    }
};

// A modifiable field with known contents: ID 7 is what the tap test looks for in the reported
// model, and the placeholder is the hint that empty picked rows must show. required keeps the
// model's default.
ECOpenMemeberCardFieldsModel addFieldOf(const QString &optionType, const QString &value = QString(),
                                        const QString &key = QString())
{
    ECOpenMemeberCardFieldsModel field;
    field.ID = 7;
    field.name = QStringLiteral("字段");
    field.setKey(key);
    field.setOptionType(optionType);
    field.value = value;
    field.canModify = true;
    field.placeholder = QStringLiteral("请选择");
    return field;
}
} // namespace

class tst_ECOpenMembersAddCustomFieldCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory handed to start() outlives
    // the stage.
    QNPageHarness m_stage;

    // Each call pushes another page, so a test that needs both the page and its cell keeps the
    // returned pointer instead of calling twice.
    ECAddFieldTestPage *page() { return m_stage.push(new ECAddFieldTestPage); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // A failure in initTestCase() makes Qt Test skip the test functions, so a missing
        // temporary directory shows up here and not as a string of odd failures later.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // kindsShowTheirViews() compares text colours with literal hex values, so the theme is
        // fixed before any row is built.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Runs before each data row, not just once per function, so pages pushed for one row are not
    // carried into the next.
    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The filter of number fields, one edit at a time: the box's text, the edited range, the
    // typed text; whether it goes in and what the box shows instead.
    void fieldCellFilters_data()
    {
        // location and length mark the part of current that typed replaces. For "12.34", 4, 1 and
        // an empty text, the "4" goes and "12.3" is left.
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("replacedBy");
        // The one refusal that also supplies a text: the edit itself is turned down and the box is
        // to show "0." instead.
        QTest::newRow("a point into an empty box") << "" << 0 << 0 << "." << false << "0.";
        QTest::newRow("a second point") << "0." << 2 << 0 << "." << false << "";
        QTest::newRow("a third decimal") << "12.34" << 5 << 0 << "5" << false << "";
        QTest::newRow("a deletion with two decimals") << "12.34" << 4 << 1 << "" << true << "";
        QTest::newRow("a second decimal") << "12.3" << 4 << 0 << "4" << true << "";
        QTest::newRow("past the upper limit") << "99999999" << 8 << 0 << "9" << false << "";
        // The limits themselves are allowed: this edit makes 100000000 and passes, while the row
        // above makes 999999999 and is refused.
        QTest::newRow("the upper limit itself") << "10000000" << 8 << 0 << "0" << true << "";
        QTest::newRow("minus two hundred million pasted") << "" << 0 << 0 << "-200000000" << false << "";
        QTest::newRow("the lower limit pasted") << "" << 0 << 0 << "-100000000" << true << "";
        // A lone minus is not yet a number but has to pass, or a negative amount could not be
        // typed key by key.
        QTest::newRow("a minus sign first") << "" << 0 << 0 << "-" << true << "";
        QTest::newRow("a letter") << "12" << 2 << 0 << "a" << false << "";
        // Two decimals close the box to any input, wherever it goes; only deleting is taken.
        QTest::newRow("a digit in front of two decimals") << "12.34" << 0 << 0 << "9" << false << "";
        // The result would be "12.5", with a single decimal, yet it is refused because the text
        // before the edit already has two.
        QTest::newRow("a selection replaced") << "12.34" << 3 << 2 << "5" << false << "";
        QTest::newRow("a digit in front of one decimal") << "12.3" << 0 << 0 << "9" << true << "";
        // Judged on the text the edit makes where it happens, as a double: a point put inside a
        // long number would leave more than two decimals, and 100000001 is above the limit
        // (read as a 32-bit float it would pass as 100000000).
        QTest::newRow("a point inside a long number") << "12345678" << 1 << 0 << "." << false << "";
        QTest::newRow("just above the upper limit") << "10000000" << 8 << 0 << "1" << false << "";
    }
    void fieldCellFilters()
    {
        QFETCH(QString, current);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, replacedBy);
        // Starts null for each row. A null QString compares equal to an empty one, so rows with an
        // empty replacedBy check that no substitute text was given.
        QString replaceWith;
        QCOMPARE(ECOpenMembersAddCustomFieldCell::numberEditAllowed(current, location, length, typed, &replaceWith),
                 accepted);
        QCOMPARE(replaceWith, replacedBy);
    }

    // The same rules as a user types them into a shown box.
    void typingIntoNumberAndTextBoxes_data()
    {
        QTest::addColumn<QString>("optionType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number: a point first") << "number" << "." << "0.";
        // Traced by key: "." becomes "0.", "5" makes "0.5", and the second point is refused. It
        // also shows that typing goes on behind the substituted text.
        QTest::newRow("number: two points") << "number" << ".5." << "0.5";
        QTest::newRow("number: three decimals") << "number" << "12.345" << "12.34";
        // Eight nines stay below the limit; the ninth would make 999999999 and is dropped, leaving
        // the box as it was.
        QTest::newRow("number: past the limit") << "number" << "999999999" << "99999999";
        QTest::newRow("number: the limit") << "number" << "100000000" << "100000000";
        QTest::newRow("text: anything") << "text" << "a.b..c1.234" << "a.b..c1.234";
    }
    void typingIntoNumberAndTextBoxes()
    {
        QFETCH(QString, optionType);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ECAddFieldTestPage *host = page();
        ECOpenMembersAddCustomFieldCell *cell = host->hold(addFieldOf(optionType));
        QVERIFY(cell->inputView()->isVisible());
        QN_TYPE(cell->inputView(), typed, false);
        QCOMPARE(cell->inputView()->text(), shown);
    }

    // The option type alone does not decide the views: the key "address" turns a text field into a
    // picked row, and an image field swaps its hint line for the thumbnail once it has a value.
    void kindsShowTheirViews_data()
    {
        QTest::addColumn<QString>("optionType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("input");
        QTest::addColumn<bool>("valueLine");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<bool>("thumbnail");
        QTest::addColumn<QString>("lineText");
        QTest::addColumn<QString>("lineColour");
        QTest::newRow("text") << "text" << "" << "张三" << true << false << false << false << "" << "";
        QTest::newRow("option, empty") << "select" << "" << "" << false << true << true << false << "请选择" << "#caccd1";
        QTest::newRow("option, chosen") << "checkbox" << "" << "A,B" << false << true << true << false << "A,B" << "#191919";
        QTest::newRow("date, chosen") << "date" << "" << "2001-02-03" << false << true << true << false << "2001-02-03"
                                      << "#191919";
        QTest::newRow("region, empty") << "text" << "address" << "" << false << true << true << false << "请选择"
                                       << "#caccd1";
        QTest::newRow("image, empty") << "image" << "" << "" << false << true << true << false << "请选择" << "#caccd1";
        QTest::newRow("image, held") << "image" << "" << "https://127.0.0.1/a.png" << false << false << true << true << ""
                                     << "";
    }
    void kindsShowTheirViews()
    {
        QFETCH(QString, optionType);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, input);
        QFETCH(bool, valueLine);
        QFETCH(bool, arrow);
        QFETCH(bool, thumbnail);
        QFETCH(QString, lineText);
        QFETCH(QString, lineColour);
        ECOpenMemeberCardFieldsModel field = addFieldOf(optionType, value, key);
        // Set before hold() copies the field; the red mark checked below depends on it.
        field.required = true;
        ECOpenMembersAddCustomFieldCell *cell = page()->hold(field);
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("字段"));
        QVERIFY(cell->redDot()->isVisible());
        // isVisible() is true only if the parents are visible too, so these checks need the page
        // really on screen.
        QCOMPARE(cell->inputView()->isVisible(), input);
        QCOMPARE(cell->valueLabel()->isVisible(), valueLine);
        QCOMPARE(cell->arrowIcon()->isVisible(), arrow);
        QCOMPARE(cell->icon()->isVisible(), thumbnail);
        // Rows without a value line leave lineText and lineColour empty, and those blanks are not
        // expectations to compare.
        if (valueLine) {
            QCOMPARE(cell->valueLabel()->text(), lineText);
            // QColor::name() gives lower-case "#rrggbb", so the expected colours must be written
            // that way.
            QCOMPARE(cell->valueLabel()->palette().color(QPalette::WindowText).name(), lineColour);
        }
        if (input)
            QCOMPARE(cell->inputView()->text(), value);
    }

    // Relies on required being false by default, since addFieldOf() does not set it. A locked
    // field still shows its box, but disabled.
    void optionalFieldHasNoMarkAndLockedBoxIsDisabled()
    {
        ECOpenMemeberCardFieldsModel field = addFieldOf(QStringLiteral("text"), QStringLiteral("固定"));
        field.canModify = false;
        ECOpenMembersAddCustomFieldCell *cell = page()->hold(field);
        QVERIFY(!cell->redDot()->isVisible());
        QVERIFY(!cell->inputView()->isEnabled());
    }

    void heightFollowsTheValue()
    {
        ECOpenMemeberCardFieldsModel one = addFieldOf(QStringLiteral("select"), QStringLiteral("篮球"));
        // measure() is static and writes height and title width into the model passed in, so no
        // cell or page is needed.
        ECOpenMembersAddCustomFieldCell::measure(one);
        QCOMPARE(one.cellHeight, 50.0);
        QVERIFY(one.cellTitleWidth > 5);
        // Three lines of about 18 points each.
        ECOpenMemeberCardFieldsModel three = addFieldOf(QStringLiteral("select"), QString(60, QChar(0x7403)));
        ECOpenMembersAddCustomFieldCell::measure(three);
        // A range and not an exact height, because text metrics differ between fonts and
        // platforms.
        QVERIFY2(three.cellHeight > 70 && three.cellHeight < 110, qPrintable(QString::number(three.cellHeight)));
        // The same 60 characters as above, but an image row does not show its value as text, so
        // the height stays at one line's 50.
        ECOpenMemeberCardFieldsModel image = addFieldOf(QStringLiteral("image"), QString(60, QChar(0x7403)));
        ECOpenMembersAddCustomFieldCell::measure(image);
        QCOMPARE(image.cellHeight, 50.0);
        // A measured width stays.
        ECOpenMemeberCardFieldsModel fixed = addFieldOf(QStringLiteral("text"));
        fixed.cellTitleWidth = 120;
        ECOpenMembersAddCustomFieldCell::measure(fixed);
        QCOMPARE(fixed.cellTitleWidth, 120.0);
    }

    void firstRowOfASectionHasNoSeparator()
    {
        ECAddFieldTestPage *host = page();
        ECOpenMembersAddCustomFieldCell *first = host->hold(addFieldOf(QStringLiteral("text")), {2, 0});
        QVERIFY(!first->separatedLIne()->isVisible());
        // Changing the index path alone must bring the separator back, without setting the model
        // again.
        first->setIndexPath({2, 1});
        QVERIFY(first->separatedLIne()->isVisible());
    }

    // A tap on a picked or image row hands the field and its row; a typed row's tap sends
    // nothing, the end of its typing sends the text.
    void tapsAndTypingReachThePage_data()
    {
        QTest::addColumn<QString>("optionType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("tapSends");
        QTest::newRow("option") << "select" << "" << true;
        QTest::newRow("region") << "text" << "address" << true;
        QTest::newRow("date") << "date" << "" << true;
        QTest::newRow("image") << "image" << "" << true;
        // Same option type as the region row; only the key differs, and that decides whether a tap
        // reports.
        QTest::newRow("typed") << "text" << "name" << false;
    }
    void tapsAndTypingReachThePage()
    {
        QFETCH(QString, optionType);
        QFETCH(QString, key);
        QFETCH(bool, tapSends);
        ECAddFieldTestPage *host = page();
        // The path {3, 2} differs from hold()'s default, so finding it in the report shows that it
        // came from this row.
        ECOpenMembersAddCustomFieldCell *cell = host->hold(addFieldOf(optionType, QString(), key), {3, 2});
        QN_TAP(cell, QPoint(20, 20));
        if (!tapSends) {
            QVERIFY(host->received.isEmpty());
            QN_TYPE(cell->inputView(), QStringLiteral("李雷"));
            // Losing the focus ends the typing. Two characters were typed but a single report is
            // expected, so the text is sent once as a whole and not per key.
            cell->inputView()->clearFocus();
            QTRY_COMPARE(host->received.size(), 1);
            QCOMPARE(host->received.first().value(QStringLiteral("text")).toString(), QStringLiteral("李雷"));
        } else {
            QCOMPARE(host->received.size(), 1);
            // The "text" entry must be absent, not just empty: its presence is what tells a
            // finished typing from a tap.
            QVERIFY(!host->received.first().contains(QStringLiteral("text")));
        }
        // Both branches have established one report by now, and a failed check returns early, so
        // first() is never called on an empty list.
        const QVariantMap sent = host->received.first();
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(sent.value(QStringLiteral("indexPath")).value<QNIndexPath>(), (QNIndexPath{3, 2}));
        // The field travels by value. value<T>() returns a default-made object when the entry is
        // missing or of another type, so the ID 7 proves that the real field arrived.
        QCOMPARE(sent.value(QStringLiteral("model")).value<ECOpenMemeberCardFieldsModel>().ID, qint64(7));
        QCOMPARE(cell->backActionVcName(), QStringLiteral("ECOpenMembersAddDataController"));
    }
};

// The Q_OBJECT classes are defined in this .cpp, so the .moc include has to stay, and has to come
// after them.
QN_TEST_MAIN(tst_ECOpenMembersAddCustomFieldCell)
#include "tst_ECOpenMembersAddCustomFieldCell.moc"
