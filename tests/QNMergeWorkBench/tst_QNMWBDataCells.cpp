/*
 * Checks the workbench's data cards, from a figure string to the pixels, taps and bubble that come
 * of it, and the cards that host a module's own view. Small builders make a model and let the cell
 * factory turn it into a shown card, so the cases go through the same factory and layout rather
 * than constructing cards directly. Figures are followed through splitting, measuring, drawing and
 * cutting, then through a tap that either calls a handler or opens a bubble. Presented bubbles sit
 * in a list shared by all cases, so a case that opens one dismisses it and waits for the list to
 * empty. The custom view cases are about ownership: the card borrows the view and must hand it
 * back.
 */
#include "QNTestMain.h"
#include "QNStyleHelpers.h"
#include "QNMWBCustomerModulesCell.h"
#include "QNMWBDataGeneralViewCell.h"
#include "QNMWBDataPopController.h"
#include "QNMWBDataSingleCVCell.h"
#include "QNHostileMarkup.h"
#include "QNMarkupLabel.h"
#include "QNSafeTextDocument.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {
// Builds one item per value, in order. The count matters to the layout: one value gives the
// single-row cell, several give the grid.
QNMWBModelPtr dataModule(const QStringList &values)
{
    auto m = std::make_shared<QNMWBModel>();
    m->setModuleType(QNMWBModel::ModuleTypeDataGeneral);
    for (int i = 0; i < values.size(); ++i) {
        QNMWBItemBaseModel item;
        item.value = values.at(i);
        item.name = QStringLiteral("指标%1").arg(i);
        m->menuList.append(item);
    }
    return m;
}

// The view is only pointed to here, so the caller goes on owning it. The height is what the card
// is later sized from.
QNMWBModelPtr customModule(QWidget *view, double height)
{
    auto m = std::make_shared<QNMWBModel>();
    m->setModuleType(QNMWBModel::ModuleTypeCustomerModules);
    m->customView = view;
    m->viewHeight = height;
    return m;
}

// Goes through the factory, so a case also checks which card class a module type leads to. A
// different class gives a null pointer, not a wrongly typed card. The cell has no parent, so the
// returned pointer is its owner.
template<class T = QNMWBCell>
std::unique_ptr<T> dataCard(const QNMWBModelPtr &model, int section = 1)
{
    QNMWBCell *cell = QNMWBCell::MWBCellWithTableView(nullptr, model, section, {});
    cell->resize(375, int(model->cellHeight()));
    cell->show();
    return std::unique_ptr<T>(qobject_cast<T *>(cell));
}
} // namespace

class tst_QNMWBDataCells : public QObject
{
    Q_OBJECT

    QNHostileMarkup m_hostile;

private slots:
    // Runs before any data function, so the markup cases are known to be valid by the time
    // serverFigureShownLiterally_data() turns them into rows.
    void initTestCase()
    {
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        QVERIFY(m_hostile.isValid());
    }

    // Trailing zeros go from the decimal part only, and a bare point goes with them: 12.50 gives
    // "12" and ".5", 8.00 gives "8" alone. A percent sign ends the text, so the zero in 12.30% is
    // not trailing and stays. With several points the first and last pieces count: 1.2.30 gives
    // "1" and ".3".
    void figureSplit_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("12.50") << "12.50" << "12" << ".5";
        QTest::newRow("8.00") << "8.00" << "8" << "";
        QTest::newRow("100") << "100" << "100" << "";
        QTest::newRow("empty") << "" << "0" << "";
        QTest::newRow("0.0") << "0.0" << "0" << "";
        QTest::newRow("percent keeps zeros") << "12.30%" << "12" << ".30%";
        QTest::newRow(".5") << ".5" << "" << ".5";
        QTest::newRow("3.") << "3." << "3" << "";
        QTest::newRow("several points") << "1.2.30" << "1" << ".3";
        QTest::newRow("integer zeros stay") << "1000.000" << "1000" << "";
    }

    void figureSplit()
    {
        QFETCH(QString, figure);
        QFETCH(QString, integer);
        QFETCH(QString, decimal);
        const auto [i, d] = QNMWBDataCVCell::splitNumber(figure);
        QCOMPARE(i, integer);
        QCOMPARE(d, decimal);

        QNMWBDataCVCell cell;
        cell.setUpNumStr(figure, "营业额");
        // A width of zero stands for a missing part, so each width must be zero exactly when its
        // text is empty. For ".5" the first width is zero and the second is not.
        QCOMPARE(cell.width2() == 0, decimal.isEmpty());
        QCOMPARE(cell.width1() == 0, integer.isEmpty());
        // The measured width is a whole number of pixels, rounded up, so the text is not given
        // less room than it needs.
        QCOMPARE(cell.width1(), std::ceil(cell.width1()));
        QCOMPARE(cell.titleLabel()->text(), QString("营业额"));
        // The 17px span is there for the decimal part alone; a figure without one must not carry
        // it.
        QCOMPARE(cell.attributedText().contains("font-size:17px"), !decimal.isEmpty());
        // Drawn in the "DINAlternate-Bold" face (or its stand-in) that the widths are measured in.
        QCOMPARE(cell.numberLabel()->font().family(), QNStyleHelpers::numberFont(21).family());

        // The decimal part sits 0.5 above the baseline; the integer part on it.
        cell.resize(200, 52);
        // Reads the raise back from the laid-out document instead of the markup, so it tests what
        // is drawn.
        const QTextDocument *drawn = cell.numberLabel()->document();
        const auto raiseAt = [drawn](qsizetype position) {
            // QTextCursor takes a non-const document. The cursor only reads here, so the label's
            // text is left as it was.
            QTextCursor cursor(const_cast<QTextDocument *>(drawn));
            // charFormat() describes the character before the cursor, hence the + 1: to read the
            // character at 0 the cursor stands at 1.
            cursor.setPosition(int(position) + 1);
            const QTextCharFormat format = cursor.charFormat();
            const QFont shown = format.font().resolve(drawn->defaultFont());
            // Qt keeps the baseline offset as a percentage of the font height, so it is turned
            // back into pixels: 2.5 at a height of 20 is 0.5.
            return format.baselineOffset() * QFontMetricsF(shown).height() / 100.0;
        };
        if (!integer.isEmpty())
            QCOMPARE(raiseAt(0), 0.0);
        if (!decimal.isEmpty()) {
            QCOMPARE(drawn->toPlainText(), integer + decimal);
            const double raise = raiseAt(integer.size());
            // The raise has been through a percentage and back, so it is compared with a small
            // tolerance.
            QVERIFY2(qAbs(raise - 0.5) < 0.01, qPrintable(QString::number(raise)));
            // The last decimal character must sit as high as the first, so the whole part is
            // raised and not just the point.
            QCOMPARE(raiseAt(integer.size() + decimal.size() - 1), raise);
        }
    }

    void singleFigureTakesTheWholeRow()
    {
        auto cell = dataCard<QNMWBDataGeneralViewCell>(dataModule({"12.50"}));
        QVERIFY(cell);
        QCOMPARE(cell->itemCount(), 1);
        auto *figure = qobject_cast<QNMWBDataSingleCVCell *>(cell->itemWidget(0));
        QVERIFY(figure);
        // The card is 375 wide and the figure 355, which leaves 20 for the two sides together.
        QCOMPARE(figure->size(), QSize(355, 39));
        QCOMPARE(figure->titleLabel()->x(), 15);
        // QRect::right() is x + width - 1, so the + 1 gives the true edge: 340, which is 15 inside
        // the 355 wide cell.
        QCOMPARE(figure->numberLabel()->geometry().right() + 1, 355 - 15);
        QVERIFY(figure->titleLabel()->geometry().right() < figure->numberLabel()->x() - 19);
        QVERIFY(figure->titleLabel()->alignment() & Qt::AlignLeft);
        QVERIFY(figure->numberLabel()->alignment() & Qt::AlignRight);
    }

    void severalFiguresFillTheGrid()
    {
        auto cell = dataCard<QNMWBDataGeneralViewCell>(dataModule({"1", "2.5", "3", "4"}));
        QCOMPARE(cell->itemCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QWidget *figure = cell->itemWidget(i);
            QCOMPARE(QString(figure->metaObject()->className()), QString("QNMWBDataCVCell"));
        }
        // The fourth figure starts 71 down, below the end of the first figure's title at 58.
        QCOMPARE(cell->itemWidget(3)->y(), 71);
        auto *second = qobject_cast<QNMWBDataCVCell *>(cell->itemWidget(1));
        QCOMPARE(second->numberLabel()->geometry(), QRect(0, 14, second->width(), 24));
        QCOMPARE(second->titleLabel()->geometry(), QRect(0, 44, second->width(), 14));
    }

    void cutFigureTapReportsTheWholeFigure()
    {
        auto cell = dataCard<QNMWBDataGeneralViewCell>(dataModule({"1", "2"}));
        QList<double> widths;
        QRectF rect;
        // A failed QVERIFY in here leaves only the lambda, before the width is noted, so the count
        // of widths below fails as well.
        cell->clickDataBlock = [&](const QString &text, const QRectF &r, double width) {
            QVERIFY(text.contains("123456789012345678901"));
            rect = r;
            widths << width;
        };
        QList<int> entryTaps;
        cell->clickItemBlock = [&](uint, int, int item, const QNMWBItemBaseModel &) { entryTaps << item; };
        // The long figure comes in through setModel() after the handlers are set, so this also
        // covers a reused card keeping its handlers.
        cell->setModel(dataModule({"123456789012345678901.25", "2"}));
        auto *wide = qobject_cast<QNMWBDataCVCell *>(cell->itemWidget(0));
        auto *narrow = qobject_cast<QNMWBDataCVCell *>(cell->itemWidget(1));
        QVERIFY(wide->isMoreThan());
        QVERIFY(wide->numberLabel()->text().contains(QChar(0x2026)));
        QVERIFY(!narrow->isMoreThan());

        QN_TAP(narrow);
        QVERIFY(widths.isEmpty());
        QN_TAP(wide);
        QCOMPARE(widths.size(), 1);
        // The handler gets the width of the full figure, not of the cut text on screen; the
        // rectangle is the label's, in the card's coordinates.
        QCOMPARE(widths[0], wide->width1() + wide->width2());
        QCOMPARE(rect.size(), QSizeF(wide->numberLabel()->size()));
        QCOMPARE(rect.topLeft().toPoint(), wide->numberLabel()->mapTo(cell.get(), QPoint(0, 0)));
        // Entry taps still reach the page.
        QCOMPARE(entryTaps, (QList<int>{1, 0}));
    }

    void cutFigureOpensTheBubbleByDefault()
    {
        // No clickDataBlock is set here, and that is what makes the card open its own bubble. The
        // narrow figure is tapped first to show that an uncut one opens nothing.
        auto cell = dataCard<QNMWBDataGeneralViewCell>(dataModule({"123456789012345678901.25", "2"}));
        QN_TAP(cell->itemWidget(1));
        QVERIFY(QNMWBPublicPopController::presentedPops().isEmpty());
        QN_TAP(cell->itemWidget(0));
        const QList<QNMWBPublicPopController *> pops = QNMWBPublicPopController::presentedPops();
        QCOMPARE(pops.size(), 1);
        auto *bubble = qobject_cast<QNMWBDataPopController *>(pops.first());
        QVERIFY(bubble);
        QVERIFY(bubble->attrStr().contains("123456789012345678901"));
        bubble->dismiss(nullptr);
        QTRY_VERIFY(QNMWBPublicPopController::presentedPops().isEmpty());
    }

    void serverFigureShownLiterally_data()
    {
        QTest::addColumn<QString>("server");
        // The repeated text is 7 characters, so 8 of them plus the two tags make 63.
        QTest::newRow("bold tag") << QStringLiteral("<b>满100减10</b>");
        // Long enough for the bubble to cut it, the tags at both ends kept.
        QTest::newRow("long bold tag") << QStringLiteral("<b>%1</b>").arg(QStringLiteral("满100减10").repeated(8));
        for (const QNHostileMarkup::Case &c : m_hostile.cases())
            QTest::newRow(qPrintable(c.name)) << c.text;
    }

    // A figure is the server's text set into styled spans: shown whole (a cell wide enough for
    // it), it reads as sent, and nothing is loaded. The bubble a tap on the cut figure opens
    // shows a short figure whole and cuts a long one in the middle by design: the whole one
    // reads as sent, and neither loads anything.
    void serverFigureShownLiterally()
    {
        QFETCH(QString, server);
        // Taken before anything is drawn, so the check can tell loads refused during this row from
        // earlier ones.
        const int refused = QNSafeTextDocument::refusedLoads();

        QNMWBDataCVCell figure;
        figure.resize(4000, 80);
        figure.setUpNumStr(server, QStringLiteral("营业额"));
        figure.show();
        QVERIFY(QTest::qWaitForWindowExposed(&figure));
        QString fault = QNHostileMarkup::checkShownLiterally(figure.numberLabel(), refused, server);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("figure: ") + fault));

        // Three values put the figure in a narrow grid cell, where it is cut and a tap opens the
        // bubble.
        auto cell = dataCard<QNMWBDataGeneralViewCell>(dataModule({server, "2", "3"}));
        QVERIFY(cell);
        QVERIFY(QTest::qWaitForWindowExposed(cell.get()));
        QN_TAP(cell->itemWidget(0));
        const QList<QNMWBPublicPopController *> pops = QNMWBPublicPopController::presentedPops();
        QCOMPARE(pops.size(), 1);
        QPointer<QNMWBDataPopController> bubble = qobject_cast<QNMWBDataPopController *>(pops.first());
        QVERIFY(bubble);
        QTRY_VERIFY(bubble->dataLabel()->isVisible());
        auto *bubbleText = qobject_cast<QNMarkupLabel *>(bubble->dataLabel());
        QVERIFY(bubbleText);
        const QString shown = bubbleText->shownText();
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        const bool whole = cut < 0;
        if (QByteArray(QTest::currentDataTag()) == "bold tag")
            QVERIFY2(whole, qPrintable(shown));
        // Cut, it still reads as the sent text's own start and end, tags included.
        if (!whole) {
            // For "abcdef" shown as "ab…ef" the cut is at 2: "ab" must start the sent text and
            // "ef", from 3 on, must end it.
            QVERIFY2(cut > 0 && server.startsWith(shown.left(cut)) && server.endsWith(shown.mid(cut + 1)),
                     qPrintable(shown));
        }
        // The result is kept and judged only after the bubble is gone, so a fault found here does
        // not leave a bubble for the next row to count.
        fault = QNHostileMarkup::checkShownLiterally(bubbleText, refused, whole ? server : QString());
        bubble->dismiss(nullptr);
        QTRY_VERIFY(QNMWBPublicPopController::presentedPops().isEmpty());
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("figure bubble: ") + fault));
    }

    void customModuleHostsItsView()
    {
        auto view = std::make_unique<QWidget>();
        auto model = customModule(view.get(), 120);
        auto cell = dataCard<QNMWBCustomerModulesCell>(model, 4);
        QVERIFY(cell);
        QVERIFY(!cell->containerView());
        QCOMPARE(cell->customView(), view.get());
        QCOMPARE(view->geometry(), cell->contentView()->rect());
        QCOMPARE(cell->contentView()->height(), 120);
        view.release(); // now parented to the card; taken back below
    }

    void reusedCustomCardDropsThePreviousView()
    {
        auto first = std::make_unique<QWidget>();
        auto second = std::make_unique<QWidget>();
        // The case still owns both views, so a card that deleted one would leave two owners
        // deleting it. The guard turns null if the first view is destroyed.
        QPointer<QWidget> firstGuard = first.get();
        auto cell = dataCard<QNMWBCustomerModulesCell>(customModule(first.get(), 80));
        QCOMPARE(first->parentWidget(), cell->contentView());
        cell->setModel(customModule(second.get(), 60));
        QVERIFY(first->parentWidget() != cell->contentView());
        QCOMPARE(second->parentWidget(), cell->contentView());
        QCOMPARE(cell->customView(), second.get());
        // The card gives its view back when it goes; the module's view survives it.
        cell.reset();
        QVERIFY(firstGuard);
        QVERIFY(!second->parentWidget());
    }

    void customRowWithoutViewStaysEmpty()
    {
        // No view and no height make a row of height 0, which must still build a card without a
        // crash.
        auto model = customModule(nullptr, 0);
        QCOMPARE(model->cellHeight(), 0.0);
        auto cell = dataCard<QNMWBCustomerModulesCell>(model);
        QVERIFY(!cell->customView());
        const QList<QWidget *> children = cell->contentView()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The card itself has been shown, so a visible child here would be really on screen. An
        // empty list of children passes too.
        QVERIFY(std::none_of(children.cbegin(), children.cend(), [](QWidget *w) { return w->isVisible(); }));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// that same file.
QN_TEST_MAIN(tst_QNMWBDataCells)
#include "tst_QNMWBDataCells.moc"
