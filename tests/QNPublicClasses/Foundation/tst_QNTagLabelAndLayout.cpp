// Tags as rows show them: the tag label's one text of bordered tags and a title (its order,
// styles, borders and line limit), and the tagging layout's left-aligned rows in a collection.

#include "QNTestMain.h"
#include "PZCollectionView.h"
#include "QNLabelView.h"
#include "QNModelMapper.h"
#include "QNTaggingFlowLayout.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {
QNLabelModel tagLabelTag(const QString &text, const QString &textColor = QString(), const QString &border = QString())
{
    QNLabelModel tag;
    tag.tagText = text;
    tag.textColor = textColor;
    tag.borderColor = border;
    return tag;
}

// The character format at `position` of the shown text.
QTextCharFormat tagLabelFormatAt(const QNLabelView &view, int position)
{
    QTextCursor cursor(const_cast<QTextDocument *>(view.attributedText()));
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

struct TagLayoutDelegate final : UICollectionViewCategoryLayoutDelegate
{
    QList<QSizeF> sizes;
    QSizeF header;
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &indexPath) override
    {
        return sizes.value(indexPath.item);
    }
    QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int section) override
    {
        return section == 1 ? header : QSizeF();
    }
};
} // namespace

class tst_QNTagLabelAndLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

    QNLabelView *makeLabelView(int width)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 300);
        auto *view = new QNLabelView(m_window.get());
        view->setGeometry(15, 10, width, 60);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return view;
    }

private slots:
    void cleanup() { m_window.reset(); }

    void textOfTagsAndTitle_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("one tag") << QStringList{"新品"} << "保温杯" << "  新品   保温杯";
        QTest::newRow("two tags, the last first") << QStringList{"A", "B"} << "T" << "  B    A   T";
        QTest::newRow("no tags") << QStringList{} << "保温杯 500ml" << "保温杯 500ml";
        QTest::newRow("markup shows as written") << QStringList{"<b>x</b>"} << "<i>T</i> &amp;"
                                                 << "  <b>x</b>   <i>T</i> &amp;";
    }
    void textOfTagsAndTitle()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QNLabelView *view = makeLabelView(300);
        QVERIFY(view);
        QList<QNLabelModel> list;
        for (const QString &tag : tags)
            list << tagLabelTag(tag);
        view->setUpTagList(list, title);
        QCOMPARE(view->text(), text);
        QCOMPARE(view->tagBorderRects().size(), tags.size());
        QVERIFY(view->label()->isVisible());
    }

    void tagsAreStyledAndBordered()
    {
        QNLabelView *view = makeLabelView(340);
        QVERIFY(view);
        view->setTitleColor(QColor(Qt::darkGray));
        view->setUpTagList({tagLabelTag("满减", "#FF5050", "FF5050"), tagLabelTag("包邮", "", "")}, "保温杯");
        const QString text = view->text();
        QCOMPARE(text, QStringLiteral("  包邮    满减   保温杯"));
        const int second = int(text.indexOf(QStringLiteral("满减")));
        const int first = int(text.indexOf(QStringLiteral("包邮")));
        const int title = int(text.indexOf(QStringLiteral("保温杯")));
        QCOMPARE(tagLabelFormatAt(*view, second).font().pixelSize(), 12);
        QCOMPARE(tagLabelFormatAt(*view, second).foreground().color(), QColor(0xFF, 0x50, 0x50));
        // Empty colours are black.
        QCOMPARE(tagLabelFormatAt(*view, first).foreground().color(), QColor(Qt::black));
        QCOMPARE(tagLabelFormatAt(*view, title).font().pixelSize(), 13);
        QCOMPARE(tagLabelFormatAt(*view, title).foreground().color(), QColor(Qt::darkGray));
        // The blanks are in the label's own font, the system font of 17 points.
        QCOMPARE(tagLabelFormatAt(*view, 0).font().pixelSize(), 17);

        // Borders in list order: 4 points beyond the text at each side, the first drawn tag
        // (the last in the list) leftmost, with the blanks keeping them apart.
        const QList<QRectF> borders = view->tagBorderRects();
        QCOMPARE(borders.size(), 2);
        const double tagWidth = QFontMetricsF(tagLabelFormatAt(*view, second).font()).horizontalAdvance(QStringLiteral("满减"));
        QVERIFY(qAbs(borders.at(0).width() - (tagWidth + 8)) < 0.5);
        QVERIFY(borders.at(1).right() < borders.at(0).left());
        QVERIFY(borders.at(1).left() > 0);
        QVERIFY(view->label()->rect().toRectF().contains(borders.at(0)));
    }

    void aRepeatedTagStylesOnlyTheFirstPlace()
    {
        QNLabelView *view = makeLabelView(340);
        QVERIFY(view);
        view->setUpTagList({tagLabelTag("热卖", "00AA00"), tagLabelTag("热卖", "0000AA")}, "茶");
        const QString text = view->text();
        QCOMPARE(text, QStringLiteral("  热卖    热卖   茶"));
        const int firstPlace = int(text.indexOf(QStringLiteral("热卖")));
        const int secondPlace = int(text.lastIndexOf(QStringLiteral("热卖")));
        QCOMPARE(tagLabelFormatAt(*view, firstPlace).font().pixelSize(), 12);
        QCOMPARE(tagLabelFormatAt(*view, secondPlace).font().pixelSize(), 17); // plain: the label's own font
        QCOMPARE(view->tagBorderRects().size(), 1);
    }

    void noTagsAndNoTitleKeepsTheText()
    {
        QNLabelView *view = makeLabelView(300);
        QVERIFY(view);
        view->setTitleFontSize(15);
        view->setUpTagList({}, QStringLiteral("标题"));
        QCOMPARE(view->text(), QStringLiteral("标题"));
        QCOMPARE(tagLabelFormatAt(*view, 0).font().pixelSize(), 15);
        view->setUpTagList({}, QString());
        QCOMPARE(view->text(), QStringLiteral("标题"));
        // A title alone also gave the label its font, which the blanks of later tags take.
        view->setUpTagList({tagLabelTag("新")}, QStringLiteral("标题"));
        QCOMPARE(tagLabelFormatAt(*view, 0).font().pixelSize(), 15);
    }

    void atMostTwoLinesUnlessTold()
    {
        QNLabelView *view = makeLabelView(200);
        QVERIFY(view);
        const QString title(60, QChar(0x5B57));
        view->setUpTagList({tagLabelTag("新品")}, title);
        QCOMPARE(view->shownLineCount(), 2);
        const int twoLines = view->label()->height();
        QVERIFY(twoLines > 0);
        // Pinned to the top, left and right; its height follows the text.
        QCOMPARE(view->label()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(view->label()->width(), 200);
        view->setNumberOfLines(0);
        QVERIFY(view->shownLineCount() > 2);
        QVERIFY(view->label()->height() > twoLines);
        view->setNumberOfLines(1);
        view->setUpTagList({}, QStringLiteral("短"));
        QCOMPARE(view->shownLineCount(), 1);
    }

    void tagsFromTheServerMapLeniently()
    {
        const QJsonArray json = QJsonDocument::fromJson(
            R"([{"text":"秒杀","textColor":"FF5050","borderColor":"FF5050"},{"text":12,"textColor":null},"x"])")
                                    .array();
        const QList<QNLabelModel> tags = QNModelMapper::mapList<QNLabelModel>(json);
        QCOMPARE(tags.size(), 2);
        QCOMPARE(tags.at(0).tagText, QStringLiteral("秒杀"));
        QCOMPARE(tags.at(1).tagText, QStringLiteral("12"));
        QCOMPARE(tags.at(1).textColor, QString());
    }

    // ---- tagging layout ----------------------------------------------------------------

    void layoutDefaults()
    {
        QNTaggingFlowLayout layout;
        QCOMPARE(layout.minimumLineSpacing, 10.0);
        QCOMPARE(layout.minimumInteritemSpacing, 10.0);
        QCOMPARE(layout.sectionInset.left, 10.0);
        QCOMPARE(layout.sectionInset.right, 10.0);
        QCOMPARE(layout.sectionInset.top, 0.0);
        QCOMPARE(layout.betweenOfCell(), 10.0);
        QCOMPARE(layout.cellType, qint64(0));
        QCOMPARE(QNTaggingFlowLayout::initWthType(3)->cellType, qint64(3));
        layout.setBetweenOfCell(6);
        QCOMPARE(layout.minimumInteritemSpacing, 6.0);
    }

    void tagsFlowIntoLeftAlignedRows_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<double>("gap");
        QTest::addColumn<QList<QPoint>>("positions");
        // A 300-wide collection: rows run from x 10 to 290.
        QTest::newRow("one row") << QList<int>{60, 40, 80} << 10.0 << QList<QPoint>{{10, 0}, {80, 0}, {130, 0}};
        QTest::newRow("wraps at the width")
            << QList<int>{100, 100, 100, 50} << 10.0 << QList<QPoint>{{10, 0}, {120, 0}, {10, 40}, {120, 40}};
        QTest::newRow("a wider gap") << QList<int>{100, 100, 60} << 20.0
                                     << QList<QPoint>{{10, 0}, {130, 0}, {10, 40}};
        QTest::newRow("a tag wider than the row has it alone")
            << QList<int>{40, 400, 40} << 10.0 << QList<QPoint>{{10, 0}, {10, 40}, {10, 80}};
    }
    void tagsFlowIntoLeftAlignedRows()
    {
        QFETCH(QList<int>, widths);
        QFETCH(double, gap);
        QFETCH(QList<QPoint>, positions);
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 400);
        auto layout = std::make_unique<QNTaggingFlowLayout>();
        layout->setBetweenOfCell(gap);
        TagLayoutDelegate delegate;
        for (int w : widths)
            delegate.sizes << QSizeF(w, 30);
        layout->setDeleagte(&delegate);
        auto *collection = new PZCollectionView(std::move(layout), m_window.get());
        collection->setGeometry(0, 0, 300, 300);
        collection->numberOfItemsBlock = [&](int) { return int(widths.size()); };
        collection->cellForItemBlock = [&](const PZIndexPath &p) {
            return new QLabel(QStringLiteral("标签%1").arg(p.item));
        };
        collection->reloadData();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (int i = 0; i < widths.size(); ++i) {
            QWidget *cell = collection->cellForItem({i, 0});
            QVERIFY(cell && cell->isVisible());
            QCOMPARE(cell->geometry(), QRect(positions.at(i), QSize(widths.at(i), 30)));
        }
        collection->collectionViewLayout()->setDeleagte(nullptr);
    }

    void rowsAreToldApartByTheirBottoms()
    {
        // Elements as a flow layout could give them: a justified first row, a taller element
        // in the second, a header, and a row after it.
        QNTaggingFlowLayout layout;
        // The flow over a collection 300 wide: two sections, the second with a header.
        struct Collection : UICollectionViewLayoutCollection
        {
            int numberOfSections() const override { return 2; }
            int numberOfItemsInSection(int section) const override { return section == 0 ? 6 : 2; }
            QRectF frame() const override { return QRectF(0, 0, 300, 400); }
        } collection;
        TagLayoutDelegate delegate;
        delegate.sizes = {{90, 30}, {90, 30}, {60, 30}, {60, 30}, {60, 30}, {60, 50}};
        delegate.header = QSizeF(300, 20);
        layout.setDeleagte(&delegate);
        layout.setCollectionView(&collection);
        layout.prepareLayout();
        const QList<UICollectionViewLayoutAttributes> flow = layout.attriArray();
        const QList<UICollectionViewLayoutAttributes> left = layout.layoutAttributesForElementsInRect({});
        QCOMPARE(left.size(), flow.size());
        // The flow layout spread the first row; the tagging layout packs it from the left.
        QVERIFY(flow.at(1).frame.x() > 110);
        QCOMPARE(left.at(0).frame.x(), 10.0);
        QCOMPARE(left.at(1).frame.x(), 110.0);
        QCOMPARE(left.at(2).frame.x(), 210.0);
        // Second row: two 30-high tags and a taller one centred on the row; the taller one's
        // bottom differs, so it is a run of its own and starts at the left again.
        QCOMPARE(flow.at(5).frame.x(), 150.0);
        QCOMPARE(left.at(3).frame.x(), 10.0);
        QCOMPARE(left.at(4).frame.x(), 80.0);
        QCOMPARE(left.at(5).frame.x(), 10.0);
        // The header stays where the flow layout put it; the next section's row starts at the left.
        QCOMPARE(left.at(6).representedElementKind, UICollectionElementKindSectionHeader);
        QCOMPARE(left.at(6).frame, flow.at(6).frame);
        QCOMPARE(left.at(7).frame.x(), 10.0);
        QCOMPARE(left.at(8).frame.x(), 110.0);
        // The flow layout's own elements are untouched; y, width and height never change.
        QCOMPARE(layout.attriArray().at(1).frame, flow.at(1).frame);
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(left.at(i).frame.y(), flow.at(i).frame.y());
            QCOMPARE(left.at(i).frame.size(), flow.at(i).frame.size());
        }
        // Any other type keeps the flow layout's places.
        layout.cellType = 1;
        const QList<UICollectionViewLayoutAttributes> asFlow = layout.layoutAttributesForElementsInRect({});
        for (int i = 0; i < asFlow.size(); ++i)
            QCOMPARE(asFlow.at(i).frame, flow.at(i).frame);
        layout.setCollectionView(nullptr);
    }
};

QN_TEST_MAIN(tst_QNTagLabelAndLayout)
#include "tst_QNTagLabelAndLayout.moc"
