// The sale-attributes page against the sandbox gateway, through real taps and typing: the rows
// and their heights (folded, shown in full), the chips' chosen look flipped without a request,
// the input limits, adding and deleting the merchant's own attributes and values, a refused
// addition keeping the typed name, and the choice handed back on "完成" and on going back.

#include "QNTestMain.h"
#include "ECGSSpecificationsAddCell.h"
#include "ECGSSpecificationsAddInputCell.h"
#include "ECGSSpecificationsCell.h"
#include "ECGSSpecificationsController.h"
#include "ECGSSpecificationsValueAddView.h"
#include "ECGSSpecificationsValueView.h"
#include "ECGSSpecificationsViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestSession.h"
#include "QNStyleKit.h"
#include "QNTestToast.h"
#include "SandboxGoodsAttributes.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a choice as one string so a test can compare it in one step: values joined by commas
// after the attribute's name, attributes joined by semicolons. Red and yellow under 颜色 and M under
// 尺码 give "颜色=红色,黄色;尺码=M". Order is kept as received, so a wrong order fails the comparison too,
// and an empty list gives an empty string.
QString specPageChoice(const QList<ECGSSpecificationsModel> &choice)
{
    QStringList parts;
    for (const ECGSSpecificationsModel &attribute : choice) {
        QStringList values;
        for (const ECGSSpecificationsValueModel &value : attribute.attrValueList)
            values << value.value;
        parts << attribute.name + u'=' + values.join(u',');
    }
    return parts.join(u';');
}

} // namespace

// Each test opens the page through openPage, acts on it by taps and keys, then checks three
// places: the widgets, the requests the gateway counted and the choice recorded by the page's
// callback. The gateway and the stage live for the whole run, so init must bring them back to a
// known state before each test.
class tst_ECGSSpecificationsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Empty until the page calls back. Being optional, it tells "not handed back yet" from "handed
    // back with nothing chosen", which is an engaged but empty string.
    std::optional<QString> m_handedBack;
    int m_handBacks = 0;

    // Builds the page, gives it its arguments, then pushes it and returns once its loading sign is
    // gone. `before` is the choice made earlier and `ids` narrows which attributes are listed;
    // both are empty by default. The callback writes into this test object, turning the choice
    // into text at once, so no model has to outlive the call.
    ECGSSpecificationsController *openPage(const QString &category, const QList<ECGSSpecificationsModel> &before = {},
                                           const QVariantList &ids = {})
    {
        auto *page = new ECGSSpecificationsController;
        page->setArgs({category, before, ids, [this](const QList<ECGSSpecificationsModel> &choice) {
                           m_handedBack = specPageChoice(choice);
                           ++m_handBacks;
                       }});
        m_stage.push(page);
        // QTRY_VERIFY leaves its function with a plain `return`, which a function returning a
        // pointer can't have, hence the lambda around it. A time-out therefore marks the test
        // failed but still returns the page, and the caller goes on.
        [&] { QTRY_VERIFY(!page->isLoadingShown()); }();
        return page;
    }

    // The row's tiles mix the add tile with the value tiles; the cast keeps the latter in display
    // order. The result covers only the tiles the row has now, so a folded row of eight values
    // gives five.
    static QList<ECGSSpecificationsValueView *> chips(ECGSSpecificationsCell *cell)
    {
        QList<ECGSSpecificationsValueView *> list;
        for (QWidget *tile : cell->tiles()) {
            if (auto *chip = qobject_cast<ECGSSpecificationsValueView *>(tile))
                list << chip;
        }
        return list;
    }
    static ECGSSpecificationsValueAddView *addChip(ECGSSpecificationsCell *cell)
    {
        // The add tile is expected first in the row. With no tiles, or another kind of tile in
        // front, the result is null.
        const QList<QWidget *> tiles = cell->tiles();
        return tiles.isEmpty() ? nullptr : qobject_cast<ECGSSpecificationsValueAddView *>(tiles.first());
    }
    static ECGSSpecificationsValueView *chipOf(ECGSSpecificationsCell *cell, const QString &text)
    {
        // Matches the whole title and returns the first hit. A value hidden because its row is
        // folded is not found, so the row has to be shown in full before such a value is looked
        // up.
        for (ECGSSpecificationsValueView *chip : chips(cell)) {
            if (chip->valueBtn()->text() == text)
                return chip;
        }
        return nullptr;
    }
    // What a value chip draws over white: the fill just inside its corner and whether its title
    // is written in `title` (exact pixels of the colour).
    static std::pair<QColor, bool> chipLook(ECGSSpecificationsValueView *chip, const QColor &title)
    {
        // Drawn at two pixels a point: the fill is read at a position in points, while the title
        // search below works in pixels and so doubles its bounds. It scans 32 pixel rows of 80
        // pixels each and stops at the first match.
        const QImage image = QNTestLines::drawn(chip, 2, Qt::white);
        const QRect box = chip->valueBtn()->geometry();
        const QColor fill = QNTestLines::at(image, QPointF(box.left() + 3, box.top() + 3));
        // The middle 40 by 16 points: the title, clear of the chosen mark in the corner.
        bool written = false;
        const QPoint mid = box.center();
        for (int y = (mid.y() - 8) * 2; y < (mid.y() + 8) * 2 && !written; ++y)
            for (int x = (mid.x() - 20) * 2; x < (mid.x() + 20) * 2 && !written; ++x)
                written = image.pixelColor(x, y) == title;
        return {fill, written};
    }
    static bool near(const QColor &a, const QColor &b)
    {
        // Allows two steps of 255 on each channel, for the rounding of a translucent fill blended
        // over white. Alpha is not compared.
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    }

    QWidget *doneButton(ECGSSpecificationsController *page) const
    {
        // Null when the page has no right bar item, which callers either check or leave to the tap
        // to report.
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        return item ? item->customView() : nullptr;
    }

    // The category's attributes as the gateway holds them for the acting store.
    QJsonArray heldAttributes(const QString &category) const
    {
        // Asks the gateway's service object directly, past the page, so the result shows what was
        // really stored and not what the page believes. Missing keys turn into an empty array,
        // which means a refused query looks the same as a category without attributes.
        return m_gateway->service<SandboxGoodsAttributes>()
            .answer(QStringLiteral("VAVIrezorir.goods.queryCategoryAttrInfo"),
                    QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"categoryId", category}}}})
            .value("data").toObject().value("saleAttrList").toArray();
    }
    // Types an attribute's name into the input row and adds it; the row it made.
    // Types an attribute's name into the add row and sends it, without waiting for its answer.
    static bool enterAttribute(ECGSSpecificationsController *page, const QString &name)
    {
        // The chain stops at the first step that fails. The field must have the focus before
        // typing starts, and the input row must already be on show: the page shows it by itself
        // for an empty category, otherwise the add button has to be tapped first.
        ECGSSpecificationsAddInputCell *input = page->addInputCell();
        return QTest::qWaitFor([input] { return input->isVisible() && input->cellTextField()->hasFocus(); },
                               QNTestRunner::kPatienceMs)
            && QNTestInput::type(input->cellTextField(), name, false)
            && QNTestInput::key(input->cellTextField(), Qt::Key_Return);
    }
    // Waits for a row at index 0, so it only proves an addition when the category had no rows
    // before. In a category with attributes the wait could end on an old row. Null means that the
    // typing failed or that no row came in time.
    ECGSSpecificationsCell *typeAttribute(ECGSSpecificationsController *page, const QString &name)
    {
        if (!enterAttribute(page, name))
            return nullptr;
        return QTest::qWaitFor([page] { return page->specificationsCellAt(0) && !page->isLoadingShown(); },
                               QNTestRunner::kPatienceMs)
                   ? page->specificationsCellAt(0)
                   : nullptr;
    }
    // Types a value into the row's add chip and adds it.
    static bool typeValue(ECGSSpecificationsCell *row, const QString &value)
    {
        // True means that Return was pressed, not that the value was added: the caller still has
        // to wait for the new chip. Tapping the add button comes first because it is what brings
        // the text field into focus.
        ECGSSpecificationsValueAddView *add = addChip(row);
        if (!add || !QNTestInput::tap(add->addBtn())
            || !QTest::qWaitFor([add] { return add->textFieldView()->hasFocus(); }, QNTestRunner::kPatienceMs)
            || !QNTestInput::type(add->textFieldView(), value, false) || !QNTestInput::key(add->textFieldView(), Qt::Key_Return))
            return false;
        return true;
    }

private slots:
    // The gateway exists only once the stage has started, so it is fetched after that and the
    // business is registered on it last. The theme is set here because the tests compare drawn
    // pixels and palette entries with its named colours.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // The service is reset because some tests add values to it, up to 50 for one attribute, and
    // row heights and chip counts elsewhere rely on the starting set. The hand-back record is
    // cleared so that a wait for it can't be met by the previous test's page.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxGoodsAttributes>().reset();
        ECTestStore::actAsStore();
        QNTestToast::clearAll();
        m_handedBack.reset();
        m_handBacks = 0;
    }

    void rowsAndHeights()
    {
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"));
        // The third row is awaited before the first two are read, since its presence means that
        // the list is complete.
        QTRY_VERIFY(page->specificationsCellAt(2));
        ECGSSpecificationsCell *colour = page->specificationsCellAt(0);
        ECGSSpecificationsCell *size = page->specificationsCellAt(1);
        ECGSSpecificationsCell *style = page->specificationsCellAt(2);
        QCOMPARE(colour->specificationsLabel()->text(), QStringLiteral("颜色"));
        // Eight values folded to five with the show-more button; three values; none.
        QCOMPARE(colour->height(), 198);
        // The heights follow from the tiles, three to a line, the add tile included. One line
        // makes 123 and each further line adds 53, so three values (four tiles, two lines) give
        // 176. The show-more button adds 22, so five shown values (six tiles, two lines) give 198.
        QCOMPARE(size->height(), 176);
        QCOMPARE(style->height(), 123);
        QCOMPARE(chips(colour).size(), 5);
        QCOMPARE(addChip(colour)->addBtn()->text(), QStringLiteral("设置颜色值"));
        QVERIFY(colour->showMoreBtn()->isVisible());
        QVERIFY(!size->showMoreBtn()->isVisible());
        // Nothing here is the merchant's: no delete buttons.
        QVERIFY(!colour->deleteBtn()->isVisible());
        for (ECGSSpecificationsValueView *chip : chips(colour))
            QVERIFY(!chip->deletebtn()->isVisible());
        // The add button shows, not the input row.
        QVERIFY(page->addCell()->isVisible());
        QVERIFY(!page->addInputCell()->isVisible());

        // Three columns of a third of the width less the margin.
        const int width = colour->width();
        // At a width of 375 the second tile would start at 15 + 360 / 3 = 135. The fourth tile
        // opens the second line, 53 points down, which is the same step as in the row heights.
        const QList<QWidget *> tiles = colour->tiles();
        QCOMPARE(tiles.at(1)->geometry().left(), qRound(15 + (width - 15) / 3.0));
        QCOMPARE(tiles.at(3)->geometry().top(), 53);

        QN_TAP(colour->showMoreBtn());
        // Eight values and the add tile make nine tiles on three lines: 123 + 2 × 53 + 22 for the
        // button = 251. The row is then fetched again, so the test doesn't depend on the same cell
        // object surviving the change.
        QTRY_COMPARE(page->specificationsCellAt(0)->height(), 251);
        colour = page->specificationsCellAt(0);
        QCOMPARE(chips(colour).size(), 8);
        QVERIFY(colour->showMoreBtn()->isChecked());
        QN_TAP(colour->showMoreBtn());
        QTRY_COMPARE(page->specificationsCellAt(0)->height(), 198);
    }

    void choosingFlipsTheLookAndSendsNothing()
    {
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"));
        QTRY_VERIFY(page->specificationsCellAt(1));
        // Taken after the page has loaded, so that the comparison after the five taps below sees
        // only what the taps themselves might send.
        const int requests = m_gateway->received().size();
        ECGSSpecificationsValueView *red = chipOf(page->specificationsCellAt(0), QStringLiteral("红色"));
        QVERIFY(red);
        QVERIFY(!red->selectImageView()->isVisible());
        // Not chosen: "kAssist_sex" under a "kMain_two" title; chosen: "kMain_one" at 5 % under
        // a "kMain_one" title.
        const QColor one = QNStyleKit::theme("kMain_one");
        // A colour at 5 % over white, channel by channel: 95 % white plus 5 % of the colour. A
        // channel of 0 comes out at 0.95, roughly 242 of 255, and a full channel stays full.
        const QColor tint = QColor::fromRgbF(0.95f + 0.05f * one.redF(), 0.95f + 0.05f * one.greenF(), 0.95f + 0.05f * one.blueF());
        auto look = chipLook(red, QNStyleKit::theme("kMain_two"));
        QVERIFY2(near(look.first, QNStyleKit::theme("kAssist_sex")), qPrintable(look.first.name()));
        QVERIFY(look.second);
        QN_TAP(red->valueBtn());
        QVERIFY(red->selectImageView()->isVisible());
        look = chipLook(red, one);
        QVERIFY2(near(look.first, tint), qPrintable(look.first.name() + u' ' + tint.name()));
        QVERIFY(look.second);
        QN_TAP(red->valueBtn());
        QVERIFY(!red->selectImageView()->isVisible());
        QVERIFY(chipLook(red, QNStyleKit::theme("kMain_two")).second);
        // The third tap leaves red chosen, as the choice handed back at the end needs it.
        QN_TAP(red->valueBtn());
        ECGSSpecificationsValueView *medium = chipOf(page->specificationsCellAt(1), QStringLiteral("M"));
        ECGSSpecificationsValueView *yellow = chipOf(page->specificationsCellAt(0), QStringLiteral("黄色"));
        QVERIFY(medium && yellow);
        QN_TAP(medium->valueBtn());
        QN_TAP(yellow->valueBtn());
        QCOMPARE(m_gateway->received().size(), requests);

        // The bar: "规格设置", and "完成" written in "kAssist_one".
        QCOMPARE(m_stage.navigation()->navigationBar()->titleLabel()->text(), QStringLiteral("规格设置"));
        QWidget *done = doneButton(page);
        QVERIFY(done);
        // One pixel of the exact colour is enough, as in chipLook; here the whole button is
        // searched because nothing else in it has to be kept out.
        const QImage drawnDone = QNTestLines::drawn(done, 2, Qt::white);
        bool doneInAssist = false;
        for (int y = 0; y < drawnDone.height() && !doneInAssist; ++y)
            for (int x = 0; x < drawnDone.width() && !doneInAssist; ++x)
                doneInAssist = drawnDone.pixelColor(x, y) == QNStyleKit::theme("kAssist_one");
        QVERIFY(doneInAssist);
        // "完成" pops the page and hands the choice back, in display and list order.
        QN_TAP(doneButton(page));
        QTRY_VERIFY(m_handedBack.has_value());
        // M was tapped before 黄色 but comes after it, because values are grouped under their
        // attribute and not kept in the order of the taps. 款式 has no chosen value and is left out
        // altogether.
        QCOMPARE(*m_handedBack, QStringLiteral("颜色=红色,黄色;尺码=M"));
        QTRY_VERIFY(m_stage.navigation()->topViewController() != page);
        // Counted after the page has left the stack, so a second call made on the way out would
        // show up as 2.
        QCOMPARE(m_handBacks, 1);
    }

    void goingBackHandsBackThePreviousChoice()
    {
        ECGSSpecificationsModel colour;
        // Only the id is filled in, not the name. The text handed back still reads "颜色=绿色", so the
        // name must come from the loaded attributes, matched by id.
        colour.attributeId = 11;
        ECGSSpecificationsValueModel green;
        green.key = QStringLiteral("c4");
        green.value = QStringLiteral("绿色");
        green.isSelect = true;
        colour.attrValueList << green;
        // The ids come as a number and as a string, and both must match. 尺码, whose id is 12, is in
        // neither, so 款式 moves up to the second row.
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"), {colour}, {11, QStringLiteral("13")});
        QTRY_VERIFY(page->specificationsCellAt(0));
        ECGSSpecificationsValueView *chosen = chipOf(page->specificationsCellAt(0), QStringLiteral("绿色"));
        QVERIFY(chosen);
        QVERIFY(chosen->selectImageView()->isVisible());
        QCOMPARE(page->specificationsCellAt(1)->specificationsLabel()->text(), QStringLiteral("款式"));
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY(m_handedBack.has_value());
        QCOMPARE(*m_handedBack, QStringLiteral("颜色=绿色"));
    }

    void nothingChosenHandsBackAnEmptyList()
    {
        // Going by the empty string alone would not do: has_value shows that the callback did run,
        // and the string then shows that it brought nothing.
        ECGSSpecificationsController *page = openPage(QStringLiteral("1003"));
        QN_TAP(doneButton(page));
        QTRY_VERIFY(m_handedBack.has_value());
        QCOMPARE(*m_handedBack, QString());
    }

    void newAttributeInAnEmptyCategory()
    {
        // This category starts without attributes, so the input row is up and focused with no tap
        // on the add button, unlike in category 1001.
        ECGSSpecificationsController *page = openPage(QStringLiteral("1002"));
        ECGSSpecificationsAddInputCell *input = page->addInputCell();
        QTRY_VERIFY(input->isVisible());
        QTRY_VERIFY(input->cellTextField()->hasFocus());
        QCOMPARE(input->cellTextField()->placeholderText(), QStringLiteral("请输入规格, 例如颜色、尺寸"));
        QCOMPARE(input->cellTextField()->palette().color(QPalette::PlaceholderText), QNStyleKit::theme("kMain_four"));
        // Eight characters typed: the first five stay.
        QN_TYPE(input->cellTextField(), QStringLiteral("面料材质成分说明"), false);
        QCOMPARE(input->inputText(), QStringLiteral("面料材质成"));
        QN_KEY(input->cellTextField(), Qt::Key_Return);
        QTRY_VERIFY(page->specificationsCellAt(0));
        QTRY_VERIFY(!page->isLoadingShown());
        ECGSSpecificationsCell *row = page->specificationsCellAt(0);
        QCOMPARE(row->specificationsLabel()->text(), QStringLiteral("面料材质成"));
        QVERIFY(row->deleteBtn()->isVisible()); // the merchant's own
        // A successful addition empties the field and puts the add button back in place of the
        // input row. A refused one keeps the text, as refusedAdditionKeepsTheName checks.
        QCOMPARE(input->inputText(), QString());
        QTRY_VERIFY(page->addCell()->isVisible());
        // The request must carry the shortened name, so the limit applies to what is sent and not
        // just to what is shown.
        QCOMPARE(m_gateway->lastParam(QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi)).value("attrName").toString(),
                 QStringLiteral("面料材质成"));

        // A value for it: 25 characters typed, 20 kept, added at the end and already chosen.
        ECGSSpecificationsValueAddView *add = addChip(row);
        QN_TAP(add->addBtn());
        QTRY_VERIFY(add->textFieldView()->hasFocus());
        QN_TYPE(add->textFieldView(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十甲乙丙丁戊"), false);
        QCOMPARE(add->textFieldView()->text().size(), 20);
        QN_KEY(add->textFieldView(), Qt::Key_Return);
        // The row is looked up again inside the wait, since adding a value may replace it; the
        // chip is likewise taken from the row found afterwards.
        QTRY_VERIFY(page->specificationsCellAt(0) && chips(page->specificationsCellAt(0)).size() == 1);
        ECGSSpecificationsValueView *chip = chips(page->specificationsCellAt(0)).first();
        QCOMPARE(chip->valueBtn()->text(), QStringLiteral("一二三四五六七八九十一二三四五六七八九十"));
        QVERIFY(chip->selectImageView()->isVisible());
        QVERIFY(chip->deletebtn()->isVisible());

        // Deleted again, value first: no confirmation asked.
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(chip->deletebtn());
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY(chips(page->specificationsCellAt(0)).isEmpty());
        QN_TAP(page->specificationsCellAt(0)->deleteBtn());
        QTRY_VERIFY(!page->isLoadingShown());
        // With its last attribute gone the page returns to the state it opened in: the input row
        // on show and no attribute rows.
        QTRY_VERIFY(page->addInputCell()->isVisible());
        QVERIFY(!page->specificationsCellAt(0));
        // The gateway agrees.
        const QJsonObject list = m_gateway->service<SandboxGoodsAttributes>().answer(
            QString::fromLatin1(SandboxGoodsAttributes::QueryApi),
            QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"categoryId", "1002"}}}});
        QCOMPARE(list.value("data").toObject().value("saleAttrList").toArray().size(), 0);
    }

    // The limit cuts what is typed where it is typed: the text around the cursor stays.
    void nameLimitKeepsTheTextAroundTheCursor()
    {
        ECGSSpecificationsController *page = openPage(QStringLiteral("1002"));
        QLineEdit *field = page->addInputCell()->cellTextField();
        QTRY_VERIFY(field->hasFocus());
        QN_TYPE(field, QStringLiteral("颜色尺码"), false);
        QN_KEY(field, Qt::Key_Home);
        QN_KEY(field, Qt::Key_Right);
        QN_TYPE(field, QStringLiteral("大小"), false);
        // With the cursor after 颜, 大 makes five characters and 小 is one too many, so 小 is dropped.
        // Keeping the first five of the full text would give 颜大小色尺 instead and lose the merchant's
        // 码.
        QCOMPARE(field->text(), QStringLiteral("颜大色尺码"));
        // Nothing is sent while the name is still being edited; it takes Return or the end of
        // editing.
        QCOMPARE(m_gateway->count(QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi)), 0);
    }

    void refusedAdditionKeepsTheName()
    {
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"));
        QTRY_VERIFY(page->addCell()->isVisible());
        // The category already has attributes, so the input row appears only after this tap.
        QN_TAP(page->addCell()->addBtn());
        ECGSSpecificationsAddInputCell *input = page->addInputCell();
        QTRY_VERIFY(input->cellTextField()->hasFocus());
        QN_TYPE(input->cellTextField(), QStringLiteral("颜色"), false);
        QN_KEY(input->cellTextField(), Qt::Key_Return);
        QVERIFY(QNTestToast::appears(QStringLiteral("规格名称已存在")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(input->inputText(), QStringLiteral("颜色"));
        // The three attributes loaded at the start are still the whole list: the refused name was
        // not added on the page either.
        QCOMPARE(page->viewModel()->dataList().size(), 3);
        // The next end of editing anywhere sends the name again.
        const int sent = m_gateway->count(QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi));
        ECGSSpecificationsValueAddView *add = addChip(page->specificationsCellAt(1));
        QN_TAP(add->addBtn());
        QTRY_VERIFY(add->textFieldView()->hasFocus());
        QN_KEY(add->textFieldView(), Qt::Key_Return); // an empty value: nothing of its own to send
        // The extra request is the refused name going out again, set off by the end of editing in
        // another row's field. The count of value requests below stays at zero, which rules out
        // the empty value as its source.
        QTRY_COMPARE(m_gateway->count(QString::fromLatin1(SandboxGoodsAttributes::AddAttributeApi)), sent + 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("规格名称已存在")));
        QCOMPARE(m_gateway->count(QString::fromLatin1(SandboxGoodsAttributes::AddValueApi)), 0);
    }

    void deletingDownToFiveFoldsTheRow()
    {
        // 尺码 with three values of the store's own: six in all.
        SandboxGoodsAttributes &attributes = m_gateway->service<SandboxGoodsAttributes>();
        // Added straight to the service before the page opens, so they arrive with its first load.
        // Each answer is checked here, because a refused value would otherwise only show up later
        // as a puzzling row height.
        for (const char *text : {"XL", "XXL", "XXXL"}) {
            const QJsonObject answer = attributes.answer(
                QString::fromLatin1(SandboxGoodsAttributes::AddValueApi),
                QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"categoryId", "1001"}, {"attrId", 12},
                                                  {"attrValueList", QJsonArray{QJsonObject{{"value", text}}}}}}});
            QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        }
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"));
        QTRY_VERIFY(page->specificationsCellAt(1));
        // Folded, six values show five and the button: two lines of tiles, 198. In full there are
        // seven tiles on three lines, 251. With five values left the button goes too, and two
        // lines alone make 176.
        QCOMPARE(page->specificationsCellAt(1)->height(), 198);
        QN_TAP(page->specificationsCellAt(1)->showMoreBtn());
        QTRY_COMPARE(page->specificationsCellAt(1)->height(), 251);
        ECGSSpecificationsValueView *xxxl = chipOf(page->specificationsCellAt(1), QStringLiteral("XXXL"));
        ECGSSpecificationsValueView *small = chipOf(page->specificationsCellAt(1), QStringLiteral("S"));
        QVERIFY(xxxl && small);
        // Only the values the store added itself can be deleted; S belongs to the category and has
        // no delete button.
        QVERIFY(xxxl->deletebtn()->isVisible());
        QVERIFY(!small->deletebtn()->isVisible());
        QN_TAP(xxxl->deletebtn());
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_COMPARE(page->specificationsCellAt(1)->height(), 176);
        QVERIFY(!page->specificationsCellAt(1)->showMoreBtn()->isVisible());
        QCOMPARE(chips(page->specificationsCellAt(1)).size(), 5);
    }

    void choiceAboveTheSkuCapIsRefused()
    {
        // 颜色 grows to 50 values and 尺码 to 21; 50 × 20 are chosen already: 1,000 SKUs.
        SandboxGoodsAttributes &attributes = m_gateway->service<SandboxGoodsAttributes>();
        // Adds `count` values named by the prefix and a number from 0, stopping at the first
        // refusal. 8 + 42 makes 50 for 颜色 and 3 + 18 makes 21 for 尺码, whose last one is 码17.
        const auto addValues = [&attributes](qint64 attribute, const QString &prefix, int count) {
            for (int i = 0; i < count; ++i) {
                const QJsonObject answer = attributes.answer(
                    QString::fromLatin1(SandboxGoodsAttributes::AddValueApi),
                    QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"categoryId", "1001"}, {"attrId", attribute},
                                                      {"attrValueList", QJsonArray{QJsonObject{{"value", prefix + QString::number(i)}}}}}}});
                if (answer.value("errcode").toString() != QLatin1String("0"))
                    return false;
            }
            return true;
        };
        QVERIFY(addValues(11, QStringLiteral("色"), 42));
        QVERIFY(addValues(12, QStringLiteral("码"), 18));
        // A view model of the test's own reads the same category, so the earlier choice given to
        // the page is made of complete models with the keys the gateway assigned.
        ECGSSpecificationsViewModel reader;
        reader.categoryId = QStringLiteral("1001");
        bool read = false;
        reader.queryCategoryAttrInfoSuccessBlock([&read] { read = true; }, {});
        QTRY_VERIFY(read);
        // Copies, so shortening the size list below leaves the reader's own data alone. The value
        // dropped is 码17, which thus starts out unchosen.
        ECGSSpecificationsModel colour = *reader.attributeAt(0);
        ECGSSpecificationsModel size = *reader.attributeAt(1);
        QCOMPARE(colour.attrValueList.size(), 50);
        QCOMPARE(size.attrValueList.size(), 21);
        size.attrValueList.removeLast();

        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"), {colour, size});
        QTRY_VERIFY(page->specificationsCellAt(1));
        // Folded, the row shows five of its 21 values, and 码17 could not be found or tapped.
        QN_TAP(page->specificationsCellAt(1)->showMoreBtn());
        QTRY_COMPARE(chips(page->specificationsCellAt(1)).size(), 21);
        // Chips are looked up again before each tap: reaching one may scroll the rows.
        const auto sizeChip = [page](const QString &text) {
            ECGSSpecificationsCell *row = page->specificationsCellAt(1);
            return row ? chipOf(row, text) : nullptr;
        };
        QVERIFY(sizeChip(QStringLiteral("码17")));
        QVERIFY(!sizeChip(QStringLiteral("码17"))->selectImageView()->isVisible());
        QN_TAP(sizeChip(QStringLiteral("码17"))->valueBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("规格组合最多1000个，请减少规格值")));
        QVERIFY(!sizeChip(QStringLiteral("码17"))->selectImageView()->isVisible());
        // One fewer size, then the new one fits.
        QN_TAP(sizeChip(QStringLiteral("S"))->valueBtn());
        // Without S there are 50 × 19 = 950 combinations, and 码17 brings them back to exactly
        // 1,000. The limit itself is therefore still allowed; only going above it is refused.
        QN_TAP(sizeChip(QStringLiteral("码17"))->valueBtn());
        QVERIFY(sizeChip(QStringLiteral("码17"))->selectImageView()->isVisible());
        QN_TAP(doneButton(page));
        QTRY_VERIFY(m_handedBack.has_value());
        // A list of n values has n - 1 commas: 49 for the 50 colours and 19 for the 20 sizes, 68
        // together. The semicolon between the two attributes is not counted.
        QCOMPARE(m_handedBack->count(u','), 49 + 19);
    }

    void failedLoadShowsTheMessage()
    {
        // Set before the page opens, since the page asks for the attributes as it comes up.
        m_gateway->setFixture(QString::fromLatin1(SandboxGoodsAttributes::QueryApi),
                              QJsonObject{{"errcode", "50001"}, {"errmsg", "类目规格加载失败"}});
        ECGSSpecificationsController *page = openPage(QStringLiteral("1001"));
        QVERIFY(QNTestToast::appears(QStringLiteral("类目规格加载失败")));
        QVERIFY(page->viewModel()->dataList().isEmpty());
        // The list is empty here as well, but after a failed load the page offers the add button,
        // whereas a category loaded without attributes goes straight to the input row.
        QTRY_VERIFY(page->addCell()->isVisible());
    }

    // Each change of the merchant's own attributes with its answer lost (held past the time-out,
    // cut short, the connection reset): the attributes are read again, the change is found made
    // once, the page shows it as after an answer and only "网络异常，已刷新最新状态" is told.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Every change is crossed with every kind of loss, and the row's name carries both, so a
        // failure says which pair broke.
        for (const char *change : {"add attribute", "add value", "delete value", "delete attribute"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // It needs a name: an unnamed object would be destroyed at the end of this statement, and
        // the scope has to last for the whole test.
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        ECGSSpecificationsController *page = openPage(QStringLiteral("1002"));
        const QString lost = QStringLiteral("网络异常，已刷新最新状态");
        // Holds the one route whose answer is lost. That behaviour is set just before the change
        // under test, so the steps leading up to it, such as adding the attribute that is then
        // deleted, are answered normally.
        QString route;
        if (change == QLatin1String("add attribute")) {
            route = QStringLiteral("VAVIrezorir.goods.addAttribute");
            m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        }
        // The added attribute's own answer is the one lost: its row comes only after the re-read.
        ECGSSpecificationsCell *row = nullptr;
        if (change == QLatin1String("add attribute"))
            QVERIFY(enterAttribute(page, QStringLiteral("面料")));
        else
            row = typeAttribute(page, QStringLiteral("面料"));
        if (change == QLatin1String("add attribute")) {
            QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
            QVERIFY(QNTestToast::appears(lost));
            QTRY_VERIFY(page->specificationsCellAt(0) && !page->isLoadingShown());
            QCOMPARE(page->specificationsCellAt(0)->specificationsLabel()->text(), QStringLiteral("面料"));
            // The re-read row must still be known as the merchant's own, or it could not be
            // deleted again.
            QVERIFY(page->specificationsCellAt(0)->deleteBtn()->isVisible());
            QTRY_VERIFY(page->addCell()->isVisible());
        } else {
            QVERIFY(row);
            if (change == QLatin1String("add value")) {
                route = QStringLiteral("VAVIrezorir.goods.addAttrValue");
                m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
            }
            QVERIFY(typeValue(row, QStringLiteral("纯棉")));
            if (change == QLatin1String("add value")) {
                QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
                QVERIFY(QNTestToast::appears(lost));
            }
            // Reached by both paths: after a normal answer, and after the re-read that follows a
            // lost one. The checks on the chip are the same for the two.
            QTRY_VERIFY(page->specificationsCellAt(0) && chips(page->specificationsCellAt(0)).size() == 1
                        && !page->isLoadingShown());
            ECGSSpecificationsValueView *chip = chips(page->specificationsCellAt(0)).first();
            QCOMPARE(chip->valueBtn()->text(), QStringLiteral("纯棉"));
            // An added value is chosen at once. That has to hold after a lost answer too, when the
            // value comes back through the re-read instead of the reply to its addition.
            QVERIFY(chip->selectImageView()->isVisible());
            if (change == QLatin1String("delete value")) {
                route = QStringLiteral("VAVIrezorir.goods.deleteAttrValue");
                m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
                QN_TAP(chip->deletebtn());
                QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
                QVERIFY(QNTestToast::appears(lost));
                QTRY_VERIFY(chips(page->specificationsCellAt(0)).isEmpty() && !page->isLoadingShown());
            } else if (change == QLatin1String("delete attribute")) {
                route = QStringLiteral("VAVIrezorir.goods.deleteAttribute");
                m_gateway->setBehaviour(route, ECTestLostAnswer::behaviour(kind));
                QN_TAP(page->specificationsCellAt(0)->deleteBtn());
                QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, route, kind));
                QVERIFY(QNTestToast::appears(lost));
                QTRY_VERIFY(page->addInputCell()->isVisible() && !page->isLoadingShown());
                QVERIFY(!page->specificationsCellAt(0));
            }
        }
        // One request only: the page must learn the outcome by reading again and not by sending
        // the change a second time, which could add or delete twice.
        QCOMPARE(m_gateway->count(route), 1);
        const QJsonArray held = heldAttributes(QStringLiteral("1002"));
        // What the gateway must hold in the end: one attribute without values after "add
        // attribute" and "delete value", one attribute with one value after "add value", and
        // nothing after "delete attribute".
        const qsizetype attributes = change == QLatin1String("delete attribute") ? 0 : 1;
        QCOMPARE(held.size(), attributes);
        if (attributes) {
            const qsizetype values = change == QLatin1String("add attribute") || change == QLatin1String("delete value") ? 0 : 1;
            QCOMPARE(held.first().toObject().value("attrValueList").toArray().size(), values);
        }
        // Gathers the messages of both the HUD and the toasts. Once the expected one is taken out
        // nothing may remain, so a raw network error shown beside it fails the test and is
        // printed.
        QStringList told = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
        told.removeAll(lost);
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('|'))));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated moc code has to be included
// after it; without that include the test would not link.
QN_TEST_MAIN(tst_ECGSSpecificationsController)
#include "tst_ECGSSpecificationsController.moc"
