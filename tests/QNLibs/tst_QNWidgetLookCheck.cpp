/*
 * Builds small sample pages in code and compares the fault lists that QNWidgetLookCheck returns
 * for them with what each page must yield. The _data methods register rows made of a builder
 * function and an expected fault text, where an empty text asks for an empty list. The matching
 * test method fetches one row and hands the builder, with one of three inspection functions, to
 * check(), which fills a page, shows it, waits until it is active and returns the faults found.
 * Widgets belong to the page, so they last for one row, while the effect of install() is set up
 * once, before the first row.
 */
#include "QNTestMain.h"
#include "QNWidgetLookCheck.h"

#include "QNMarkupLabel.h"
#include "QNRoundedBox.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The phone-styled button of the samples: its own border and background, no platform bevel.
constexpr auto kPhoneButtonSheet = "QPushButton { border: none; border-radius: 4px; background: #ff6a00; color: white; }";

using Sample = std::function<void(QWidget *page)>;

// Gives the rows a button that is sound by default, so that a row shows one deviation at a time.
// The page passed in owns the button, and the geometry is relative to that parent.
QPushButton *phoneButton(QWidget *page, const QString &title, QRect geometry)
{
    auto *button = new QPushButton(title, page);
    button->setStyleSheet(QString::fromLatin1(kPhoneButtonSheet));
    // Keeps the button out of the focus loop in check(), which picks push buttons with
    // Qt::StrongFocus. A row that wants a focused button has to set the policy again.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

// A label that paints its own text in a colour of its own (as a page's custom drawing does), so
// the check reads the glyphs as painted: its palette's colour is shown nowhere on it.
class QNLookCheckPaintedLabel : public QLabel
{
public:
    QNLookCheckPaintedLabel(const QString &text, const QColor &ink, QWidget *parent)
        : QLabel(text, parent)
        , m_ink(ink)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The base class's paintEvent is not called, so the text appears only in m_ink. A
        // background still shows if the label fills itself, since Qt does that before this event.
        // Wrapping is forced here, whatever wordWrap() says.
        QPainter painter(this);
        painter.setPen(m_ink);
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
    }

private:
    QColor m_ink;
};

} // namespace

// Lets a std::function travel through QTest::addColumn and QFETCH as a meta type. The macro has to
// stand at global scope, hence its place after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Sample)

// Small sample pages, each either sound or broken in one way, shown in a phone-sized window:
// the check must refuse every broken one (naming the widget) and pass every sound one.
class tst_QNWidgetLookCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once, ahead of the first data row, so every sample page is built
    // with the check already installed.
    void initTestCase() { QNWidgetLookCheck::install(); }

    // Qt Test pairs this with phoneWidgets() by the _data suffix. The lambdas are only stored here
    // and run later in check(), so no widget exists while the table is filled.
    void phoneWidgets_data()
    {
        // Values streamed into a row must follow the column order and match the column types
        // exactly. That is why every lambda is wrapped in Sample(...): a bare lambda has a type of
        // its own and would not fit the column.
        QTest::addColumn<Sample>("sample");
        QTest::addColumn<QString>("fault"); // what the fault names; empty: the page is sound

        QTest::newRow("styled button, frameless field") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("确定"), {20, 20, 120, 40});
            auto *field = new QLineEdit(page);
            // The missing frame is what separates this field from the one in "framed line edit"
            // below, which keeps the default frame and must be refused.
            field->setFrame(false);
            field->setPlaceholderText(QStringLiteral("搜索商品"));
            field->setGeometry(20, 80, 200, 32);
        }) << QString();
        QTest::newRow("platform push button") << Sample([](QWidget *page) {
            (new QPushButton(QStringLiteral("减价"), page))->setGeometry(20, 20, 80, 32);
        }) << QStringLiteral("QPushButton '减价' is drawn as the platform's grey push button");
        QTest::newRow("platform button under a colour-only sheet") << Sample([](QWidget *page) {
            auto *button = new QPushButton(QStringLiteral("加价"), page);
            // A sheet is set, but it names neither border nor background, so the platform still
            // draws the bevel. The row keeps the check from accepting a button merely because its
            // styleSheet() is not empty.
            button->setStyleSheet(QStringLiteral("color: red;"));
            button->setGeometry(20, 20, 80, 32);
        }) << QStringLiteral("QPushButton '加价' is drawn as the platform's grey push button");
        QTest::newRow("square check box") << Sample([](QWidget *page) {
            (new QCheckBox(QStringLiteral("全选"), page))->setGeometry(20, 20, 100, 30);
        }) << QStringLiteral("QCheckBox '全选' is drawn as the platform's square check box");
        QTest::newRow("desktop radio button") << Sample([](QWidget *page) {
            (new QRadioButton(QStringLiteral("增加"), page))->setGeometry(20, 20, 100, 30);
        }) << QStringLiteral("QRadioButton '增加' is drawn as the platform's radio button");
        QTest::newRow("framed line edit") << Sample([](QWidget *page) {
            auto *field = new QLineEdit(page);
            // The field holds no text, so the expected fault names it by its placeholder.
            field->setPlaceholderText(QStringLiteral("请输入手机号"));
            field->setGeometry(20, 20, 200, 32);
        }) << QStringLiteral("QLineEdit '请输入手机号' is drawn as the platform's framed line edit");
        QTest::newRow("focus frame on a styled button") << Sample([](QWidget *page) {
            auto *button = phoneButton(page, QStringLiteral("查看公告"), {20, 20, 120, 40});
            // Undoes the Qt::NoFocus of phoneButton(), otherwise the loop in check() would skip
            // this button and no focus frame would be drawn.
            button->setFocusPolicy(Qt::StrongFocus);
            // The page is not shown yet, so the focus can only take effect later. check() asks for
            // it again once the window is active.
            button->setFocus(Qt::TabFocusReason);
        }) << QStringLiteral("QPushButton '查看公告' is drawn as a focus frame");
        QTest::newRow("platform frame line") << Sample([](QWidget *page) {
            auto *box = new QFrame(page);
            // A frame has no text to be named by, so the object name is what the expected fault
            // shows after the class, as QFrame#tabPanel.
            box->setObjectName(QStringLiteral("tabPanel"));
            box->setFrameShape(QFrame::Box);
            box->setGeometry(20, 20, 200, 120);
        }) << QStringLiteral("QFrame#tabPanel is drawn as the platform's frame line");
        QTest::newRow("frameless panel") << Sample([](QWidget *page) {
            auto *box = new QFrame(page);
            box->setFrameShape(QFrame::NoFrame);
            box->setGeometry(20, 20, 200, 120);
        }) << QString();
        QTest::newRow("system control allowed") << Sample([](QWidget *page) {
            auto *button = new QPushButton(QStringLiteral("系统"), page);
            // Exempts the button from the check. Without the property it would be the same case as
            // "platform push button", which is refused.
            button->setProperty("qnSystemControl", true);
            button->setGeometry(20, 20, 80, 32);
        }) << QString();
        QTest::newRow("hidden platform button") << Sample([](QWidget *page) {
            auto *button = new QPushButton(QStringLiteral("隐藏"), page);
            button->setGeometry(20, 20, 80, 32);
            // An explicit hide() survives the page's later show(), which reveals only children
            // that were not hidden on purpose. The button therefore stays out of sight and must
            // not be reported.
            button->hide();
        }) << QString();
    }
    void phoneWidgets()
    {
        QFETCH(Sample, sample);
        QFETCH(QString, fault);
        // This comparison is looser and stricter at once than in the other two tests: the list may
        // hold further faults, but contains() on a string list compares whole entries, so the
        // expected text must be the complete fault.
        const QStringList faults = check(sample, &QNWidgetLookCheck::phoneWidgetFaults);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Covers text that is cut and widgets that lie over one another. Where a fault quotes measured
    // sizes, which depend on the font, the expected piece stops before the number.
    void textAndCover_data()
    {
        QTest::addColumn<Sample>("sample");
        QTest::addColumn<QString>("fault"); // a piece of the one fault; empty: the page is sound

        QTest::newRow("text that fits, elided text, side-by-side buttons") << Sample([](QWidget *page) {
            auto *fits = new QLabel(QStringLiteral("物流公司："), page);
            fits->setGeometry(20, 20, 200, 20);
            auto *elided = new QLabel(page);
            elided->setGeometry(20, 50, 60, 20);
            // Elided with the label's own font to 60 pixels, the width the label was given just
            // above, so the shortened text fits and an ellipsis alone must not count as a cut.
            elided->setText(QFontMetrics(elided->font()).elidedText(QStringLiteral("一位名字很长很长的客户"), Qt::ElideRight, 60));
            auto *wrapped = new QLabel(QStringLiteral("2026-12-01 10:00 至 2026-12-31 22:00"), page);
            wrapped->setWordWrap(true);
            // Word wrap has to be on before heightForWidth() is asked, so that the height counts
            // the broken lines. The row "wrapped label cut below" uses the same text and width
            // with the height of a single line.
            wrapped->setGeometry(20, 80, 120, wrapped->heightForWidth(120));
            phoneButton(page, QStringLiteral("编辑"), {20, 200, 80, 32});
            // The neighbours touch without sharing a pixel: the first covers x 20 to 99 and this
            // one starts at 100. Edges that meet are no overlap.
            phoneButton(page, QStringLiteral("删除"), {100, 200, 80, 32});
            auto *markup = new QNMarkupLabel(page);
            markup->setText(QStringLiteral("<font color='#ff0000'>￥18.00</font>"));
            markup->setGeometry(20, 250, 200, 24);
            auto *wrappedMarkup = new QNMarkupLabel(page);
            wrappedMarkup->setWordWrap(true);
            wrappedMarkup->setText(QStringLiteral("<b>活动规则：</b>每满100元减10元，上不封顶，与其他优惠不同享"));
            wrappedMarkup->setGeometry(20, 290, 120, wrappedMarkup->heightForWidth(120));
        }) << QString();
        QTest::newRow("cut markup label") << Sample([](QWidget *page) {
            auto *label = new QNMarkupLabel(page);
            // Eleven characters in a label 60 pixels wide leave less than 6 pixels for each, so
            // the text is cut at any ordinary font size. The plain "cut label" row uses the same
            // text and width.
            label->setText(QStringLiteral("<font color='#ff0000'>一位名字很长很长的客户</font>"));
            label->setGeometry(20, 20, 60, 20);
        }) << QStringLiteral("its text needs");
        QTest::newRow("wrapped markup label cut below") << Sample([](QWidget *page) {
            auto *label = new QNMarkupLabel(page);
            label->setWordWrap(true);
            label->setText(QStringLiteral("<b>活动规则：</b>每满100元减10元，上不封顶，与其他优惠不同享"));
            // Room for one line only, while the text needs several at a width of 120. The width is
            // no problem once the text wraps, so the fault has to speak of the height.
            label->setGeometry(20, 20, 120, QFontMetrics(label->font()).height());
        }) << QStringLiteral("of height");
        QTest::newRow("cut rich-text label") << Sample([](QWidget *page) {
            auto *label = new QLabel(page);
            label->setTextFormat(Qt::RichText);
            label->setText(QStringLiteral("排名 <b>第12名</b> 本月销售额12345.00元"));
            label->setGeometry(20, 20, 80, 20);
        }) << QStringLiteral("its text needs");
        QTest::newRow("cut label") << Sample([](QWidget *page) {
            (new QLabel(QStringLiteral("一位名字很长很长的客户"), page))->setGeometry(20, 20, 60, 20);
        }) << QStringLiteral("QLabel '一位名字很长很长的客户': its text needs");
        QTest::newRow("wrapped label cut below") << Sample([](QWidget *page) {
            auto *label = new QLabel(QStringLiteral("2026-12-01 10:00 至 2026-12-31 22:00"), page);
            label->setWordWrap(true);
            label->setGeometry(20, 20, 120, QFontMetrics(label->font()).height());
        }) << QStringLiteral("of height");
        QTest::newRow("vertical tab cut top and bottom") << Sample([](QWidget *page) {
            // Four one-character lines share 40 pixels, which is 10 for each. The next row keeps
            // the title and the width of 22 and gives 120 pixels, or 30 for each line, and must
            // pass.
            phoneButton(page, QStringLiteral("活\n动\n规\n则"), {340, 100, 22, 40});
        }) << QStringLiteral("its title needs");
        QTest::newRow("vertical tab that fits") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("活\n动\n规\n则"), {340, 100, 22, 120});
        }) << QString();
        QTest::newRow("overlapping buttons") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("…"), {260, 600, 40, 40});
            // The first button covers x 260 to 299 and y 600 to 639, this one starts at 280, 620.
            // They share a square of 20 by 20 pixels, so neither hides the other completely.
            phoneButton(page, QStringLiteral("+"), {280, 620, 56, 56});
        }) << QStringLiteral("QPushButton '…' and QPushButton '+' overlap");
        // A developer build's floating tab over the pages.
        auto floatingTool = [](QWidget *page, const QRect &frame) {
            // The property marks the widget as a tool for the check. The filled background makes
            // it opaque, so whatever lies under its frame is really hidden, and the label fills
            // the frame to give it text of its own.
            auto *tool = new QWidget(page);
            tool->setProperty("qnFloatingTool", true);
            tool->setGeometry(frame);
            tool->setAutoFillBackground(true);
            (new QLabel(QStringLiteral("25.00"), tool))->setGeometry(0, 0, frame.width(), frame.height());
        };
        // The helper is captured by value because the row runs after this _data method has
        // returned, when a reference to the local lambda would be dangling. The same holds for the
        // helpers in fitAndDrawing_data().
        QTest::newRow("floating tool over a bar button's title") << Sample([floatingTool](QWidget *page) {
            phoneButton(page, QStringLiteral("客户备注"), {290, 7, 75, 30});
            // The tool spans x 250 to 314 and y 0 to 19, the button starts at 290, 7. A corner of
            // 25 by 13 pixels of the button is covered.
            floatingTool(page, {250, 0, 65, 20});
        }) << QStringLiteral("covers QPushButton '客户备注'");
        QTest::newRow("floating tool over a title") << Sample([floatingTool](QWidget *page) {
            auto *title = new QLabel(QStringLiteral("客户详情"), page);
            title->setAlignment(Qt::AlignCenter);
            title->setGeometry(60, 0, 255, 44);
            // The title is centred in a label from x 60 to 314, so its text lies around x 187, y
            // 22. The tool covers x 150 to 189 and y 10 to 29 and hits it.
            floatingTool(page, {150, 10, 40, 20});
        }) << QStringLiteral("covers QLabel '客户详情'");
        QTest::newRow("floating tool beside a title's text") << Sample([floatingTool](QWidget *page) {
            auto *title = new QLabel(QStringLiteral("客户详情"), page);
            title->setAlignment(Qt::AlignCenter);
            title->setGeometry(60, 0, 255, 44);
            phoneButton(page, QStringLiteral("客户备注"), {290, 7, 75, 30});
            // The tool starts at y 44, the first row below the title label (y 0 to 43), and the
            // button ends at y 36. It hides nothing, although it stands close to both.
            floatingTool(page, {250, 44, 65, 20});
        }) << QString();
        QTest::newRow("floating tools crossing each other") << Sample([floatingTool](QWidget *page) {
            floatingTool(page, {250, 0, 65, 20});
            // The second tool spans x 37 to 336 and y 0 to 24 and is created later, so it lies
            // over the whole first tool, label included. Tools hiding each other are not a fault
            // of the page.
            floatingTool(page, {37, 0, 300, 25});
        }) << QString();
        QTest::newRow("floating tool over a sheet's backdrop") << Sample([floatingTool](QWidget *page) {
            // The backdrop is a button of the full page size with an empty title. The tool lies
            // over it, but there is no text that it could hide.
            auto *backdrop = phoneButton(page, QString(), {0, 0, 375, 812});
            backdrop->setFlat(true);
            floatingTool(page, {250, 0, 65, 20});
        }) << QString();
        QTest::newRow("button fully under a sheet") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("…"), {260, 600, 40, 40});
            // Created after the button and filled, the sheet lies above it and hides it entirely:
            // it starts at y 400, the button at 600. Its own button sits at 250, 590 in page
            // coordinates and is 80 by 60, so the two buttons' rectangles do intersect. A widget
            // that is wholly out of view must not be reported as overlapping.
            auto *sheet = new QWidget(page);
            sheet->setGeometry(0, 400, 375, 412);
            sheet->setAutoFillBackground(true);
            phoneButton(sheet, QStringLiteral("取消"), {250, 190, 80, 60});
        }) << QString();
    }
    void textAndCover()
    {
        QFETCH(Sample, sample);
        QFETCH(QString, fault);
        const QStringList faults = check(sample, &QNWidgetLookCheck::textAndCoverFaults);
        // Exactly one fault is allowed, so a sample must be sound in every respect but the one it
        // tests. A second fault fails the row even if the expected one is present.
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void fitAndDrawing_data()
    {
        QTest::addColumn<Sample>("sample");
        QTest::addColumn<QString>("fault"); // a piece of the one fault; empty: the page is sound

        // A page painted white, as the app's pages are.
        auto white = [](QWidget *page) {
            // The colour is set through the palette, not a style sheet, because a sheet on the
            // page would reach down into the widgets under test and change how they are drawn.
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, Qt::white);
            page->setPalette(palette);
            page->setAutoFillBackground(true);
        };
        auto panel = [](QWidget *parent, const QRect &frame, const char *sheet) {
            auto *w = new QWidget(parent);
            // Asks Qt to paint the background given in the sheet. The sheets passed in have no
            // selector, so they apply to the panel's descendants too; a child that must look
            // different needs a sheet of its own, which takes precedence.
            w->setAttribute(Qt::WA_StyledBackground);
            w->setStyleSheet(QString::fromLatin1(sheet));
            w->setGeometry(frame);
            return w;
        };
        QTest::newRow("sound page") << Sample([white](QWidget *page) {
            white(page);
            (new QLabel(QStringLiteral("订单金额"), page))->setGeometry(20, 20, 200, 20);
            auto *secondary = new QLabel(QStringLiteral("2026-12-30 下单"), page);
            secondary->setStyleSheet(QStringLiteral("color: #999999;"));
            secondary->setGeometry(20, 50, 200, 20);
            auto *done = new QLabel(QStringLiteral("完成"), page);
            done->setStyleSheet(QStringLiteral("color: white; background: #ff6a00;"));
            done->setGeometry(300, 80, 60, 30);
            auto *grey = new QPushButton(QStringLiteral("取消"), page);
            // The radius of 6 keeps this grey button sound. The row "flat grey rectangle button"
            // has the same kind of sheet without a radius and is refused.
            grey->setStyleSheet(QStringLiteral("QPushButton { background: #cccccc; border: none; border-radius: 6px; color: #333333; }"));
            grey->setGeometry(20, 120, 100, 36);
            auto *bar = new QPushButton(QStringLiteral("提交"), page);
            bar->setStyleSheet(QStringLiteral("QPushButton { background: #cccccc; border: none; color: #333333; }"));
            // Square and grey like the refused button, but it spans the full width of 375 and ends
            // at 760 + 52 = 812, the bottom of the page. A bar along the edge is accepted.
            bar->setGeometry(0, 760, 375, 52);
            (new QLabel(QStringLiteral("☑ 记住密码"), page))->setGeometry(20, 170, 150, 20);
        }) << QString();
        QTest::newRow("label cut at the window's right edge") << Sample([white](QWidget *page) {
            white(page);
            (new QLabel(QStringLiteral("销售明细"), page))->setGeometry(330, 20, 120, 20);
        }) << QStringLiteral("QLabel '销售明细' is cut at the window's right edge");
        QTest::newRow("pill cut by its parent") << Sample([white, panel](QWidget *page) {
            white(page);
            // The bar ends at x 200 and the pill runs from 170 to 229, so half of its 60 pixels
            // are cut. The page is 375 wide, so the parent is what cuts it, and the fault must say
            // so instead of naming the window.
            QWidget *bar = panel(page, {0, 0, 200, 44}, "background: white;");
            (new QPushButton(QStringLiteral("完成"), bar))->setGeometry(170, 7, 60, 30);
            // Replaces the white background that the bar's sheet hands down, since a child's own
            // sheet wins over that of its parent.
            bar->findChild<QPushButton *>()->setStyleSheet(QString::fromLatin1(kPhoneButtonSheet));
        }) << QStringLiteral("QPushButton '完成' is cut at the right edge of what its parent shows");
        QTest::newRow("button out of sight is not cut") << Sample([white, panel](QWidget *page) {
            white(page);
            QWidget *bar = panel(page, {0, 0, 200, 44}, "background: white;");
            // Starts at x 210, past the bar's end at 200, so no pixel of it shows. Only a widget
            // that is partly visible counts as cut.
            phoneButton(bar, QStringLiteral("完成"), {210, 7, 60, 30});
        }) << QString();
        QTest::newRow("card peeking in from a sideways list") << Sample([white](QWidget *page) {
            white(page);
            auto *list = new QScrollArea(page);
            list->setFrameShape(QFrame::NoFrame);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            list->setGeometry(0, 20, 375, 120);
            auto *cards = new QWidget;
            cards->resize(700, 120);
            (new QLabel(QStringLiteral("回访沉睡客户"), cards))->setGeometry(20, 10, 200, 20);
            (new QLabel(QStringLiteral("推荐秋季新品 完成度 12.5%"), cards))->setGeometry(300, 10, 200, 20);
            // The scroll area takes ownership of the widget, which has no parent until here. It
            // keeps its width of 700 because the area is not set to resize it, so the second
            // label, from x 300 to 499, crosses the edge at 375 but can be scrolled into view.
            list->setWidget(cards);
        }) << QString();
        QTest::newRow("customer card peeking in from a paged strip") << Sample([white](QWidget *page) {
            white(page);
            auto *cards = new QWidget(page);
            // The strip is 10 + 960 + 55 = 1025 pixels wide and has no scroll area around it. Its
            // second label runs from 340 to 539 and is cut at 375, yet the page is sound.
            cards->setGeometry(0, 20, 10 + 320 * 3 + 55, 120);
            (new QLabel(QStringLiteral("林小雨"), cards))->setGeometry(20, 10, 100, 20);
            (new QLabel(QStringLiteral("880002 一位名字很长的客户"), cards))->setGeometry(340, 10, 200, 20);
        }) << QString();
        QTest::newRow("row laid out wider than the page") << Sample([white](QWidget *page) {
            white(page);
            auto *row = new QWidget(page);
            // The counterpart of the strip above: only 45 pixels wider than the page, with a label
            // from 340 to 419 cut at the same edge. Here the cut must be reported.
            row->setGeometry(0, 20, 420, 44);
            (new QLabel(QStringLiteral("佣金方案"), row))->setGeometry(340, 10, 80, 20);
        }) << QStringLiteral("QLabel '佣金方案' is cut at the window's right edge");
        QTest::newRow("check box as ☐") << Sample([white](QWidget *page) {
            white(page);
            (new QLabel(QStringLiteral("☐"), page))->setGeometry(20, 20, 20, 20);
        }) << QStringLiteral("draws a check box as the character «☐»");
        QTest::newRow("check box as ☑") << Sample([white](QWidget *page) {
            // The blanks around the character must not hide it, and the fault quotes it without
            // them. In the sound page the same character stands before words and is accepted.
            white(page);
            (new QLabel(QStringLiteral(" ☑ "), page))->setGeometry(20, 20, 30, 20);
        }) << QStringLiteral("draws a check box as the character «☑»");
        QTest::newRow("tick as a button's title") << Sample([white](QWidget *page) {
            white(page);
            phoneButton(page, QStringLiteral("✓"), {20, 20, 30, 30});
        }) << QStringLiteral("QPushButton '✓' draws a check box as the character «✓»");
        QTest::newRow("flat grey rectangle button") << Sample([white](QWidget *page) {
            white(page);
            auto *button = new QPushButton(QStringLiteral("领取奖励"), page);
            button->setStyleSheet(QStringLiteral("QPushButton { background: #d4d4d4; border: none; color: #333333; }"));
            button->setGeometry(20, 20, 100, 36);
        }) << QStringLiteral("QPushButton '领取奖励' is a flat grey rectangle");
        QTest::newRow("grey button on a grey band") << Sample([white, panel](QWidget *page) {
            white(page);
            QWidget *band = panel(page, {0, 0, 375, 80}, "background: #d4d4d4;");
            auto *button = new QPushButton(QStringLiteral("筛选"), band);
            // The button has the very colour of the band beneath, so no rectangle can be seen and
            // nothing is to be reported, although the sheet alone matches that of the refused
            // button.
            button->setStyleSheet(QStringLiteral("QPushButton { background: #d4d4d4; border: none; color: #333333; }"));
            button->setGeometry(20, 20, 100, 36);
        }) << QString();
        QTest::newRow("white on cyan") << Sample([white](QWidget *page) {
            white(page);
            auto *label = new QLabel(QStringLiteral("页面性能"), page);
            // By the WCAG formula this pair comes to about 2.3. The expected text ends after "2.",
            // which leaves the decimals open.
            label->setStyleSheet(QStringLiteral("color: white; background: #00bcd4;"));
            label->setGeometry(20, 20, 120, 30);
        }) << QStringLiteral("QLabel '页面性能': its text #ffffff on #00bcd4 has a contrast of 2.");
        // The group-buy strips draw white on their orange: the flat one and the gradient.
        QTest::newRow("white on the strips' orange") << Sample([white](QWidget *page) {
            white(page);
            auto *flat = new QLabel(QStringLiteral("距结束 0天23小时50分11秒"), page);
            // White on this orange comes to only about 1.8, less than the 2.3 refused on cyan. The
            // row therefore holds an exception for this pair in place, and the next rows bound it:
            // neither white on a yellow nor another pale text on the same orange may pass.
            flat->setStyleSheet(QStringLiteral("color: #ffffff; background: #ffb025;"));
            flat->setGeometry(20, 20, 240, 30);
            auto *strip = new QWidget(page);
            strip->setObjectName(QStringLiteral("strip"));
            // The #strip selector keeps the gradient on the strip itself. Without it each digit
            // label would inherit the rule and paint a whole gradient of its own behind its text.
            strip->setStyleSheet(QStringLiteral("#strip { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                                "stop:0 #ff9c25, stop:1 #ffbf00); }"));
            strip->setGeometry(0, 80, 375, 40);
            for (int i = 0; i < 4; ++i) {
                auto *digit = new QLabel(QStringLiteral("23"), strip);
                digit->setStyleSheet(QStringLiteral("color: #ffffff;"));
                // Places the digits at x 60, 140, 220 and 300, so that white is tested against
                // four different shades of the gradient.
                digit->setGeometry(60 + 80 * i, 8, 24, 24);
            }
        }) << QString();
        QTest::newRow("the leave button's blue on its light blue") << Sample([white](QWidget *page) {
            white(page);
            auto *label = new QLabel(QStringLiteral("退出越权"), page);
            // About 2.4 by the WCAG formula, and it must pass, while the paler blue below comes to
            // about 1.8 and must be the one fault of this page.
            label->setStyleSheet(QStringLiteral("color: #2589ff; background: #bddbff;"));
            label->setGeometry(20, 20, 80, 30);
            auto *other = new QLabel(QStringLiteral("越权登录"), page);
            other->setStyleSheet(QStringLiteral("color: #5aa5ff; background: #bddbff;"));
            other->setGeometry(20, 80, 80, 30);
        }) << QStringLiteral("QLabel '越权登录': its text #5aa5ff on #bddbff has a contrast of 1.");
        QTest::newRow("white on a yellow is no strip") << Sample([white](QWidget *page) {
            white(page);
            auto *label = new QLabel(QStringLiteral("距结束"), page);
            label->setStyleSheet(QStringLiteral("color: #ffffff; background: #ffd000;"));
            label->setGeometry(20, 20, 120, 30);
        }) << QStringLiteral("QLabel '距结束': its text #ffffff on #ffd000 has a contrast of 1.");
        QTest::newRow("pale text on the strips' orange") << Sample([white](QWidget *page) {
            white(page);
            auto *label = new QLabel(QStringLiteral("未达起送条件"), page);
            label->setStyleSheet(QStringLiteral("color: #ffe0b0; background: #ffb025;"));
            label->setGeometry(20, 20, 160, 30);
        }) << QStringLiteral("QLabel '未达起送条件': its text #ffe0b0 on #ffb025 has a contrast of 1.");
        QTest::newRow("faint secondary grey and a disabled button") << Sample([white](QWidget *page) {
            white(page);
            auto *time = new QLabel(QStringLiteral("2025/12/17 03:00"), page);
            // Comes to about 1.7 on white and is accepted all the same, so a neutral grey is
            // treated differently from the pale colours refused elsewhere.
            time->setStyleSheet(QStringLiteral("color: #c4c4c4;"));
            time->setGeometry(20, 20, 200, 20);
            auto *login = new QPushButton(page);
            login->setStyleSheet(QStringLiteral("QPushButton { background: #8eb9ff; border: none; border-radius: 22px; }"));
            login->setGeometry(20, 60, 335, 44);
            auto *title = new QLabel(QStringLiteral("登录"), login);
            title->setStyleSheet(QStringLiteral("color: white;"));
            title->setGeometry(150, 12, 40, 20);
            // Disabling the button disables its title label as well, so the pale text belongs to a
            // control that cannot be used and is not reported.
            login->setEnabled(false);
            // A button that takes no taps yet, faded through an opacity effect.
            auto *next = new QPushButton(page);
            next->setStyleSheet(QStringLiteral("QPushButton { background: #1e6fff; border: none; border-radius: 22px; }"));
            next->setGeometry(20, 120, 335, 44);
            auto *nextTitle = new QLabel(QStringLiteral("下一步"), next);
            nextTitle->setStyleSheet(QStringLiteral("color: white;"));
            nextTitle->setGeometry(140, 12, 60, 20);
            auto *faded = new QGraphicsOpacityEffect(next);
            // The button stays enabled; only the effect tells that it is inactive. At half opacity
            // over white its #1e6fff shows as roughly #8eb7ff, close to the disabled button above,
            // so the title's contrast as drawn is just as low.
            faded->setOpacity(0.5);
            next->setGraphicsEffect(faded);
        }) << QString();
        QTest::newRow("pale text on the colour painted beneath") << Sample([white, panel](QWidget *page) {
            white(page);
            QWidget *card = panel(page, {20, 20, 300, 60}, "background: #00ffff;");
            auto *label = new QLabel(QStringLiteral("加载耗时 120ms"), card);
            // The label's sheet gives no background, so the ground for the comparison is the
            // card's #00ffff and not the white page. White on it comes to about 1.3.
            label->setStyleSheet(QStringLiteral("color: #ffffff;"));
            label->setGeometry(10, 10, 200, 30);
        }) << QStringLiteral("has a contrast of 1.");
        // A rounded box that cuts its label: its corners show the page beneath (white here),
        // which is no colour of the label's; a pale text in such a box is still told.
        QTest::newRow("small blue figure on green, cut to corners of 5") << Sample([white](QWidget *page) {
            white(page);
            auto *tab = new QWidget(page);
            tab->setGeometry(300, 20, 40, 20);
            auto *figure = new QLabel(QStringLiteral("50.00"), tab);
            QFont font = figure->font();
            font.setPixelSize(9);
            figure->setFont(font);
            figure->setAlignment(Qt::AlignCenter);
            // Blue on green comes to about 6.3, so the pair itself gives no reason for a fault.
            // With a height of 20 and corners of 5, the corners take up half of each side edge,
            // which makes stray white pixels count for much.
            figure->setStyleSheet(QStringLiteral("color: #0000ff; background: #00ff00;"));
            figure->setGeometry(tab->rect());
            QNRoundedBox::apply(tab, {5, QColor(), 0, QColor(), true});
        }) << QString();
        // A rounded box's label that fills it to the cut corners, where the page beneath shows
        // (magenta, the label's palette colour, which its own blue drawing never shows): the
        // page there is no colour of the label's, so its text is read as its blue on its green.
        QTest::newRow("a painted figure filling a rounded box to its cut corners") << Sample([](QWidget *page) {
            QPalette magenta = page->palette();
            magenta.setColor(QPalette::Window, QColor(0xFF, 0x00, 0xFF));
            page->setPalette(magenta);
            page->setAutoFillBackground(true);
            auto *bar = new QWidget(page);
            bar->setGeometry(37, 30, 300, 25);
            auto *figure = new QNLookCheckPaintedLabel(QStringLiteral("memory: 50.00M cpu:1.00%  FPS:60\n UIViewController"),
                                                       QColor(0x00, 0x00, 0xC0), bar);
            figure->setAlignment(Qt::AlignCenter);
            figure->setWordWrap(true);
            // The label's paintEvent draws nothing but glyphs, so the green ground comes from this
            // fill with the palette's Window colour set below.
            figure->setAutoFillBackground(true);
            QPalette palette = figure->palette();
            palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0xFF));
            palette.setColor(QPalette::Window, Qt::green);
            figure->setPalette(palette);
            figure->setGeometry(bar->rect());
            QNRoundedBox::apply(bar, {5, QColor(), 0, QColor(), true});
        }) << QString();
        QTest::newRow("pale text in a rounded card") << Sample([white, panel](QWidget *page) {
            white(page);
            QWidget *card = panel(page, {20, 20, 300, 60}, "background: #00ffff;");
            QNRoundedBox::apply(card, {10, QColor(), 0, QColor(), true});
            auto *label = new QLabel(QStringLiteral("加载耗时 120ms"), card);
            label->setStyleSheet(QStringLiteral("color: #ffffff;"));
            label->setGeometry(10, 10, 200, 30);
        }) << QStringLiteral("has a contrast of 1.");
        // A border width put together at run time, which no source check reads.
        QTest::newRow("half-point border composed into a sheet") << Sample([white, panel](QWidget *page) {
            white(page);
            // The second sheet replaces the one panel() has set, so the white background is
            // repeated in it. arg(0.5) turns the width into "0.5px".
            panel(page, {20, 20, 300, 60}, "background: white;")
                ->setStyleSheet(QStringLiteral("background: white; border: %1px solid #eeeeee; border-radius: 4px;").arg(0.5));
        }) << QStringLiteral("has a fractional style-sheet border");
        QTest::newRow("half-point side border") << Sample([white, panel](QWidget *page) {
            white(page);
            // Differs from the row before in two ways: the width is written without a leading
            // zero, and it belongs to one side only.
            panel(page, {20, 20, 300, 60}, "background: white; border-bottom: .5px solid #eeeeee;");
        }) << QStringLiteral("has a fractional style-sheet border");
        QTest::newRow("whole-pixel border and a fractional radius") << Sample([white, panel](QWidget *page) {
            white(page);
            // border-radius starts with the word border but is no line width, so its 4.5 pixels
            // must not be taken for a fractional border.
            panel(page, {20, 20, 300, 60}, "background: white; border: 1px solid #eeeeee; border-radius: 4.5px;");
        }) << QString();
        // A share sheet at the bottom over the dimmed page.
        auto sheet = [white, panel](QWidget *page, int firstTop) {
            // The order of creation is the stacking order: page text first, then the translucent
            // layer over the whole page, then the sheet. The sheet reaches from y 520 to 812, the
            // bottom edge. firstTop is the free space above its first text, the only thing in
            // which the two rows using this differ.
            white(page);
            (new QLabel(QStringLiteral("商品详情"), page))->setGeometry(20, 100, 200, 20);
            panel(page, {0, 0, 375, 812}, "background: rgba(0, 0, 0, 0.6);");
            QWidget *panelView = panel(page, {0, 520, 375, 292}, "background: white;");
            panelView->setObjectName(QStringLiteral("shareSheet"));
            // Its content in a panel of its whole size: the band is told once, for the sheet.
            auto *content = new QWidget(panelView);
            content->setGeometry(0, 0, 375, 292);
            (new QLabel(QStringLiteral("分享到"), content))->setGeometry(20, firstTop, 200, 20);
            phoneButton(content, QStringLiteral("取消"), {20, 230, 335, 44});
        };
        QTest::newRow("sheet with its title at the top") << Sample([sheet](QWidget *page) { sheet(page, 14); }) << QString();
        QTest::newRow("sheet with an empty band at the top") << Sample([sheet](QWidget *page) { sheet(page, 110); })
            << QStringLiteral("QWidget#shareSheet leaves an empty band of");
        QTest::newRow("empty page area at the bottom is no sheet") << Sample([white, panel](QWidget *page) {
            white(page);
            // Like the share sheet it is white, full width and flush with the bottom, and its
            // first text is 200 pixels down. No dimmed layer lies beneath it, though, so it is
            // part of the page and its empty space is no fault.
            QWidget *empty = panel(page, {0, 300, 375, 512}, "background: white;");
            (new QLabel(QStringLiteral("暂无数据"), empty))->setGeometry(150, 200, 100, 20);
        }) << QString();
    }
    void fitAndDrawing()
    {
        QFETCH(Sample, sample);
        QFETCH(QString, fault);
        // Judged like textAndCover(): one fault at most, and the expected piece has to be in it.
        const QStringList faults = check(sample, &QNWidgetLookCheck::fitAndDrawingFaults);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // Runs one sample from building to inspection. The page and its widgets are destroyed on
    // return; the result is plain text and outlives them.
    static QStringList check(const Sample &sample, QStringList (*inspect)(QWidget *))
    {
        auto page = std::make_unique<QWidget>();
        // The coordinates in the rows assume this size: 375 is the right edge and 812 the bottom.
        page->resize(375, 812);
        // The sample has to fill the page before show(), because children added to a visible
        // parent stay hidden until they are shown themselves.
        sample(page.get());
        page->show();
        page->activateWindow();
        // On a timeout the message takes the place of the faults. It matches no expected text and
        // makes the list non-empty, so sound and broken rows alike fail with the reason instead of
        // passing unchecked.
        if (!QTest::qWaitForWindowActive(page.get()))
            return {QStringLiteral("the sample page never became active")};
        // A field or button that asked for the focus has it once the window is active.
        for (QWidget *w : page->findChildren<QWidget *>()) {
            // Only push buttons are given the focus; the cast leaves out line edits, which accept
            // strong focus too. With several such buttons the last one visited keeps it.
            // Qt::TabFocusReason stands for keyboard navigation, the case in which styles show a
            // focus frame.
            if (w->focusPolicy() == Qt::StrongFocus && qobject_cast<QPushButton *>(w))
                w->setFocus(Qt::TabFocusReason);
        }
        return inspect(page.get());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the generated .moc has to be included
// after it; without that its meta-object code would be missing at link time.
QN_TEST_MAIN(tst_QNWidgetLookCheck)
#include "tst_QNWidgetLookCheck.moc"
