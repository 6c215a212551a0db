#include "QNTestMain.h"

#include "QNKeptDrawing.h"
#include "QNMarkupLabel.h"
#include "QNTestFrames.h"
#include "QNTextLabel.h"
#include "QNTextWidths.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <functional>
#include <memory>

// Labels whose drawings are kept for all labels paint what QLabel (or the markup label's own
// drawing) paints: the first label of a text, a new label taking the kept drawing, and either
// after its text, width, font, colour or backdrop changed. Each window as last painted is
// compared with the same window painted whole into a fresh pixmap, which never takes a kept
// drawing, and a plain text label with a QLabel of the same settings in a window of its own.
class tst_QNKeptDrawing : public QObject
{
    Q_OBJECT

    // A window of one backdrop (a gradient when `graded`) with one label at (12, 9).
    struct Stage
    {
        std::unique_ptr<QWidget> window;
        QLabel *label = nullptr;
    };

    static void setBackdrop(QWidget *window, const QColor &colour, bool graded)
    {
        QPalette palette = window->palette();
        if (graded) {
            QLinearGradient gradient(0, 0, 300, 0);
            gradient.setColorAt(0, colour);
            gradient.setColorAt(1, colour.darker(160));
            palette.setBrush(QPalette::Window, gradient);
        } else {
            palette.setColor(QPalette::Window, colour);
        }
        window->setPalette(palette);
    }

    static Stage stage(const QString &kind, const QString &text, int pixels, const QColor &colour,
                       Qt::Alignment alignment, const QColor &backdrop, bool graded)
    {
        Stage made;
        made.window = std::make_unique<QWidget>();
        made.window->resize(300, 70);
        made.window->setAutoFillBackground(true);
        setBackdrop(made.window.get(), backdrop, graded);
        if (kind == QLatin1String("markup"))
            made.label = new QNMarkupLabel(made.window.get());
        else if (kind == QLatin1String("kept"))
            made.label = new QNTextLabel(made.window.get());
        else
            made.label = new QLabel(made.window.get());
        if (kind != QLatin1String("markup"))
            made.label->setTextFormat(Qt::PlainText);
        QFont font = made.label->font();
        font.setPixelSize(pixels);
        made.label->setFont(font);
        QPalette palette = made.label->palette();
        palette.setColor(QPalette::WindowText, colour);
        made.label->setPalette(palette);
        made.label->setAlignment(alignment);
        made.label->setText(text);
        made.label->setGeometry(12, 9, 230, 44);
        return made;
    }

    static bool shown(QWidget *window)
    {
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    static QImage onScreen(QWidget *window)
    {
        return QNTestFrames::shown(window).convertToFormat(QImage::Format_RGB32);
    }

    static void change(QLabel *label, QWidget *window, const QString &what)
    {
        if (what == QLatin1String("text")) {
            label->setText(label->text() + QStringLiteral(" 已改"));
        } else if (what == QLatin1String("width")) {
            label->resize(label->width() - 61, label->height());
        } else if (what == QLatin1String("font")) {
            QFont font = label->font();
            font.setPixelSize(font.pixelSize() + 3);
            label->setFont(font);
        } else if (what == QLatin1String("colour")) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor("#FF6600"));
            label->setPalette(palette);
        } else if (what == QLatin1String("backdrop")) {
            setBackdrop(window, QColor("#161922"), false);
        } else if (what == QLatin1String("disabled")) {
            label->setEnabled(false);
        }
    }

private slots:
    void init() { QNKeptDrawing::forget(); }

    void paintsAsDrawnWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<bool>("graded");
        QTest::addColumn<QString>("then");
        const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int right = int(Qt::AlignRight | Qt::AlignVCenter);
        const int centre = int(Qt::AlignCenter);
        const QColor white("#FFFFFF");
        const QColor grey("#F5F5F5");
        const QColor dark("#333333");
        QTest::newRow("key on white") << "kept" << "发货方式" << 15 << dark << left << white << false << "";
        QTest::newRow("value right aligned") << "kept" << "需要物流" << 15 << QColor("#999999") << right << white << false << "";
        QTest::newRow("centred latin and digits") << "kept" << "Order 2026121800000099" << 13 << dark << centre << grey << false << "";
        QTest::newRow("see-through text") << "kept" << "浙江省杭州市西湖区文三路 1 号" << 14 << QColor(0, 0, 255, 128) << left << white << false << "";
        QTest::newRow("light text on dark") << "kept" << "请选择快递公司" << 16 << white << left << QColor("#161922") << false << "";
        QTest::newRow("over a gradient") << "kept" << "服务类型" << 15 << dark << left << white << true << "";
        QTest::newRow("text changed") << "kept" << "发货地址" << 15 << dark << left << white << false << "text";
        QTest::newRow("width changed") << "kept" << "请选择" << 15 << dark << right << white << false << "width";
        QTest::newRow("font changed") << "kept" << "收货人" << 15 << dark << left << white << false << "font";
        QTest::newRow("colour changed") << "kept" << "收货地址" << 15 << dark << left << white << false << "colour";
        QTest::newRow("backdrop changed") << "kept" << "订单编号" << 15 << dark << left << white << false << "backdrop";
        QTest::newRow("disabled") << "kept" << "订单编号" << 15 << dark << left << white << false << "disabled";
        QTest::newRow("markup value") << "markup" << "2026121800000099" << 15 << dark << left << white << false << "";
        QTest::newRow("markup coloured") << "markup" << "<font color='#FF6600'>王小明</font> 先生" << 15 << dark << right << grey << false << "";
        QTest::newRow("markup over a gradient") << "markup" << "<b>浙江省</b>杭州市" << 15 << dark << left << white << true << "";
        QTest::newRow("markup text changed") << "markup" << "王小明" << 15 << dark << left << white << false << "text";
        QTest::newRow("markup width changed") << "markup" << "浙江省杭州市西湖区文三路 1 号" << 15 << dark << right << white << false << "width";
        QTest::newRow("markup font changed") << "markup" << "顺丰速运" << 15 << dark << left << white << false << "font";
        QTest::newRow("markup colour changed") << "markup" << "SF1000000000" << 15 << dark << left << white << false << "colour";
        QTest::newRow("markup backdrop changed") << "markup" << "SF1000000000" << 15 << dark << left << white << false << "backdrop";
    }
    void paintsAsDrawnWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        QFETCH(QColor, backdrop);
        QFETCH(bool, graded);
        QFETCH(QString, then);
        const Qt::Alignment align(alignment);
        // The first labels of the text: painted by themselves, and kept from the second on.
        Stage once = stage(kind, text, pixels, colour, align, backdrop, graded);
        QVERIFY(shown(once.window.get()));
        QCOMPARE(QNTestFrames::difference(once.window.get()), QString());
        Stage first = stage(kind, text, pixels, colour, align, backdrop, graded);
        QVERIFY(shown(first.window.get()));
        QCOMPARE(QNTestFrames::difference(first.window.get()), QString());
        QCOMPARE(onScreen(first.window.get()), onScreen(once.window.get()));
        // A new label of the same text, as a page built again makes it.
        const int takenBefore = QNKeptDrawing::takenCount();
        Stage again = stage(kind, text, pixels, colour, align, backdrop, graded);
        QVERIFY(shown(again.window.get()));
        QCOMPARE(QNTestFrames::difference(again.window.get()), QString());
        QCOMPARE(onScreen(again.window.get()), onScreen(first.window.get()));
        // Kept only over one colour; a gradient beneath is painted anew each time.
        QCOMPARE(QNKeptDrawing::takenCount() > takenBefore, !graded);
        std::unique_ptr<Stage> plain;
        if (kind == QLatin1String("kept")) {
            plain = std::make_unique<Stage>(stage(QStringLiteral("plain"), text, pixels, colour, align, backdrop, graded));
            QVERIFY(shown(plain->window.get()));
            QCOMPARE(onScreen(again.window.get()), onScreen(plain->window.get()));
        }
        if (then.isEmpty())
            return;
        change(again.label, again.window.get(), then);
        QTRY_COMPARE(QNTestFrames::difference(again.window.get()), QString());
        if (plain) {
            change(plain->label, plain->window.get(), then);
            QTRY_COMPARE(onScreen(again.window.get()), onScreen(plain->window.get()));
        }
        // A new label that differs from the first in the changed setting alone, while the first's
        // drawing is kept: it must not take that drawing.
        QNKeptDrawing::forget();
        for (int making = 0; making < 2; ++making) {
            Stage before = stage(kind, text, pixels, colour, align, backdrop, graded);
            QVERIFY(shown(before.window.get()));
        }
        Stage changed = stage(kind, text, pixels, colour, align, backdrop, graded);
        change(changed.label, changed.window.get(), then);
        QVERIFY(shown(changed.window.get()));
        QCOMPARE(QNTestFrames::difference(changed.window.get()), QString());
        if (plain) {
            Stage plainChanged = stage(QStringLiteral("plain"), text, pixels, colour, align, backdrop, graded);
            change(plainChanged.label, plainChanged.window.get(), then);
            QVERIFY(shown(plainChanged.window.get()));
            QCOMPARE(onScreen(changed.window.get()), onScreen(plainChanged.window.get()));
        }
        // And back: the drawing kept first stands again for the first settings.
        Stage third = stage(kind, text, pixels, colour, align, backdrop, graded);
        QVERIFY(shown(third.window.get()));
        QCOMPARE(onScreen(third.window.get()), onScreen(first.window.get()));
    }

    // A width kept for all callers is what a fresh measure gives, also for the same text in
    // another font and another text in the same font after both were measured.
    void keptWidthsAreFreshOnes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::newRow("chinese") << QStringLiteral("需要物流") << 15;
        QTest::newRow("latin and digits") << QStringLiteral("SF1000000000 顺丰速运") << 13;
        QTest::newRow("empty") << QString() << 15;
        QTest::newRow("spaces only") << QStringLiteral("   ") << 15;
        QTest::newRow("long") << QStringLiteral("浙江省杭州市西湖区文三路 1 号，靠近地铁站出口的快递柜") << 17;
    }
    void keptWidthsAreFreshOnes()
    {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        QNTextWidths::forget();
        QFont font;
        font.setPixelSize(pixels);
        QFont smaller = font;
        smaller.setPixelSize(pixels - 3);
        QFont bold = font;
        bold.setBold(true);
        for (int pass = 0; pass < 2; ++pass) {
            for (const QFont &f : {font, smaller, bold}) {
                QCOMPARE(QNTextWidths::advance(f, text), QFontMetrics(f).horizontalAdvance(text));
                QCOMPARE(QNTextWidths::advance(f, text + QStringLiteral("x")),
                         QFontMetrics(f).horizontalAdvance(text + QStringLiteral("x")));
            }
        }
    }

    // A label repainted in part (something over it changed) paints itself: the rest of what lies
    // beneath was not painted again.
    void partOfALabelRepainted()
    {
        Stage first = stage(QStringLiteral("kept"), QStringLiteral("发货方式"), 15, QColor("#333333"),
                            Qt::AlignLeft | Qt::AlignVCenter, QColor("#FFFFFF"), false);
        QVERIFY(shown(first.window.get()));
        auto *over = new QWidget(first.window.get());
        over->setAutoFillBackground(true);
        setBackdrop(over, QColor("#E03030"), false);
        over->setGeometry(20, 12, 10, 10);
        over->show();
        QTRY_COMPARE(QNTestFrames::difference(first.window.get()), QString());
        over->hide();
        QTRY_COMPARE(QNTestFrames::difference(first.window.get()), QString());
    }

    // A label uncovered strip by strip (a page sliding off it) takes the drawing of all of it for
    // each strip, as painted, instead of painting and keeping every strip; a strip seen before
    // the whole never stands in for more of the label than it covered.
    void labelUncoveredStripByStrip()
    {
        for (int making = 0; making < 2; ++making) {
            Stage before = stage(QStringLiteral("kept"), QStringLiteral("￥159.5"), 15, QColor("#333333"),
                                 Qt::AlignLeft | Qt::AlignVCenter, QColor("#FFFFFF"), false);
            QVERIFY(shown(before.window.get()));
        }
        Stage shownAgain = stage(QStringLiteral("kept"), QStringLiteral("￥159.5"), 15, QColor("#333333"),
                                 Qt::AlignLeft | Qt::AlignVCenter, QColor("#FFFFFF"), false);
        auto *page = new QWidget(shownAgain.window.get());
        page->setAutoFillBackground(true);
        setBackdrop(page, QColor("#E03030"), false);
        page->setGeometry(0, 0, 300, 70);
        QVERIFY(shown(shownAgain.window.get()));
        const int madeBefore = QNKeptDrawing::madeCount();
        const int takenBefore = QNKeptDrawing::takenCount();
        for (int x = 20; x <= 260; x += 24) {
            page->move(x, 0);
            QTRY_COMPARE(QNTestFrames::difference(shownAgain.window.get()), QString());
        }
        QCOMPARE(QNKeptDrawing::madeCount(), madeBefore);
        QVERIFY(QNKeptDrawing::takenCount() >= takenBefore + 9);

        // Kept from strips alone: the label shown whole afterwards paints itself, right.
        QNKeptDrawing::forget();
        Stage strips = stage(QStringLiteral("kept"), QStringLiteral("￥69"), 15, QColor("#333333"),
                             Qt::AlignLeft | Qt::AlignVCenter, QColor("#FFFFFF"), false);
        auto *cover = new QWidget(strips.window.get());
        cover->setAutoFillBackground(true);
        setBackdrop(cover, QColor("#E03030"), false);
        cover->setGeometry(30, 0, 270, 70);
        QVERIFY(shown(strips.window.get()));
        for (int x = 30; x <= 60; x += 10) {
            cover->move(x, 0);
            QTRY_COMPARE(QNTestFrames::difference(strips.window.get()), QString());
        }
        cover->hide();
        QTRY_COMPARE(QNTestFrames::difference(strips.window.get()), QString());
        Stage whole = stage(QStringLiteral("kept"), QStringLiteral("￥69"), 15, QColor("#333333"),
                            Qt::AlignLeft | Qt::AlignVCenter, QColor("#FFFFFF"), false);
        QVERIFY(shown(whole.window.get()));
        QCOMPARE(QNTestFrames::difference(whole.window.get()), QString());
    }
};

QN_TEST_MAIN(tst_QNKeptDrawing)
#include "tst_QNKeptDrawing.moc"
