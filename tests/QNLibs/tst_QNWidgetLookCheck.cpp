#include "QNTestMain.h"
#include "QNWidgetLookCheck.h"

#include "QNMarkupLabel.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The phone-styled button of the samples: its own border and background, no platform bevel.
constexpr auto kPhoneButtonSheet = "QPushButton { border: none; border-radius: 4px; background: #ff6a00; color: white; }";

using Sample = std::function<void(QWidget *page)>;

QPushButton *phoneButton(QWidget *page, const QString &title, QRect geometry)
{
    auto *button = new QPushButton(title, page);
    button->setStyleSheet(QString::fromLatin1(kPhoneButtonSheet));
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

Q_DECLARE_METATYPE(Sample)

// Small sample pages, each either sound or broken in one way, shown in a phone-sized window:
// the check must refuse every broken one (naming the widget) and pass every sound one.
class tst_QNWidgetLookCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QNWidgetLookCheck::install(); }

    void phoneWidgets_data()
    {
        QTest::addColumn<Sample>("sample");
        QTest::addColumn<QString>("fault"); // what the fault names; empty: the page is sound

        QTest::newRow("styled button, frameless field") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("确定"), {20, 20, 120, 40});
            auto *field = new QLineEdit(page);
            field->setFrame(false);
            field->setPlaceholderText(QStringLiteral("搜索商品"));
            field->setGeometry(20, 80, 200, 32);
        }) << QString();
        QTest::newRow("platform push button") << Sample([](QWidget *page) {
            (new QPushButton(QStringLiteral("减价"), page))->setGeometry(20, 20, 80, 32);
        }) << QStringLiteral("QPushButton '减价' is drawn as the platform's grey push button");
        QTest::newRow("platform button under a colour-only sheet") << Sample([](QWidget *page) {
            auto *button = new QPushButton(QStringLiteral("加价"), page);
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
            field->setPlaceholderText(QStringLiteral("请输入手机号"));
            field->setGeometry(20, 20, 200, 32);
        }) << QStringLiteral("QLineEdit '请输入手机号' is drawn as the platform's framed line edit");
        QTest::newRow("focus frame on a styled button") << Sample([](QWidget *page) {
            auto *button = phoneButton(page, QStringLiteral("查看公告"), {20, 20, 120, 40});
            button->setFocusPolicy(Qt::StrongFocus);
            button->setFocus(Qt::TabFocusReason);
        }) << QStringLiteral("QPushButton '查看公告' is drawn as a focus frame");
        QTest::newRow("platform frame line") << Sample([](QWidget *page) {
            auto *box = new QFrame(page);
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
            button->setProperty("qnSystemControl", true);
            button->setGeometry(20, 20, 80, 32);
        }) << QString();
        QTest::newRow("hidden platform button") << Sample([](QWidget *page) {
            auto *button = new QPushButton(QStringLiteral("隐藏"), page);
            button->setGeometry(20, 20, 80, 32);
            button->hide();
        }) << QString();
    }
    void phoneWidgets()
    {
        QFETCH(Sample, sample);
        QFETCH(QString, fault);
        const QStringList faults = check(sample, &QNWidgetLookCheck::phoneWidgetFaults);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void textAndCover_data()
    {
        QTest::addColumn<Sample>("sample");
        QTest::addColumn<QString>("fault"); // a piece of the one fault; empty: the page is sound

        QTest::newRow("text that fits, elided text, side-by-side buttons") << Sample([](QWidget *page) {
            auto *fits = new QLabel(QStringLiteral("物流公司："), page);
            fits->setGeometry(20, 20, 200, 20);
            auto *elided = new QLabel(page);
            elided->setGeometry(20, 50, 60, 20);
            elided->setText(QFontMetrics(elided->font()).elidedText(QStringLiteral("一位名字很长很长的客户"), Qt::ElideRight, 60));
            auto *wrapped = new QLabel(QStringLiteral("2026-12-01 10:00 至 2026-12-31 22:00"), page);
            wrapped->setWordWrap(true);
            wrapped->setGeometry(20, 80, 120, wrapped->heightForWidth(120));
            phoneButton(page, QStringLiteral("编辑"), {20, 200, 80, 32});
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
            label->setText(QStringLiteral("<font color='#ff0000'>一位名字很长很长的客户</font>"));
            label->setGeometry(20, 20, 60, 20);
        }) << QStringLiteral("its text needs");
        QTest::newRow("wrapped markup label cut below") << Sample([](QWidget *page) {
            auto *label = new QNMarkupLabel(page);
            label->setWordWrap(true);
            label->setText(QStringLiteral("<b>活动规则：</b>每满100元减10元，上不封顶，与其他优惠不同享"));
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
            phoneButton(page, QStringLiteral("活\n动\n规\n则"), {340, 100, 22, 40});
        }) << QStringLiteral("its title needs");
        QTest::newRow("vertical tab that fits") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("活\n动\n规\n则"), {340, 100, 22, 120});
        }) << QString();
        QTest::newRow("overlapping buttons") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("…"), {260, 600, 40, 40});
            phoneButton(page, QStringLiteral("+"), {280, 620, 56, 56});
        }) << QStringLiteral("QPushButton '…' and QPushButton '+' overlap");
        // A developer build's floating tab over the pages.
        auto floatingTool = [](QWidget *page, const QRect &frame) {
            auto *tool = new QWidget(page);
            tool->setProperty("qnFloatingTool", true);
            tool->setGeometry(frame);
            tool->setAutoFillBackground(true);
            (new QLabel(QStringLiteral("25.00"), tool))->setGeometry(0, 0, frame.width(), frame.height());
        };
        QTest::newRow("floating tool over a bar button's title") << Sample([floatingTool](QWidget *page) {
            phoneButton(page, QStringLiteral("客户备注"), {290, 7, 75, 30});
            floatingTool(page, {250, 0, 65, 20});
        }) << QStringLiteral("covers QPushButton '客户备注'");
        QTest::newRow("floating tool over a title") << Sample([floatingTool](QWidget *page) {
            auto *title = new QLabel(QStringLiteral("客户详情"), page);
            title->setAlignment(Qt::AlignCenter);
            title->setGeometry(60, 0, 255, 44);
            floatingTool(page, {150, 10, 40, 20});
        }) << QStringLiteral("covers QLabel '客户详情'");
        QTest::newRow("floating tool beside a title's text") << Sample([floatingTool](QWidget *page) {
            auto *title = new QLabel(QStringLiteral("客户详情"), page);
            title->setAlignment(Qt::AlignCenter);
            title->setGeometry(60, 0, 255, 44);
            phoneButton(page, QStringLiteral("客户备注"), {290, 7, 75, 30});
            floatingTool(page, {250, 44, 65, 20});
        }) << QString();
        QTest::newRow("floating tools crossing each other") << Sample([floatingTool](QWidget *page) {
            floatingTool(page, {250, 0, 65, 20});
            floatingTool(page, {37, 0, 300, 25});
        }) << QString();
        QTest::newRow("floating tool over a sheet's backdrop") << Sample([floatingTool](QWidget *page) {
            auto *backdrop = phoneButton(page, QString(), {0, 0, 375, 812});
            backdrop->setFlat(true);
            floatingTool(page, {250, 0, 65, 20});
        }) << QString();
        QTest::newRow("button fully under a sheet") << Sample([](QWidget *page) {
            phoneButton(page, QStringLiteral("…"), {260, 600, 40, 40});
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
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    static QStringList check(const Sample &sample, QStringList (*inspect)(QWidget *))
    {
        auto page = std::make_unique<QWidget>();
        page->resize(375, 812);
        sample(page.get());
        page->show();
        page->activateWindow();
        if (!QTest::qWaitForWindowActive(page.get()))
            return {QStringLiteral("the sample page never became active")};
        // A field or button that asked for the focus has it once the window is active.
        for (QWidget *w : page->findChildren<QWidget *>()) {
            if (w->focusPolicy() == Qt::StrongFocus && qobject_cast<QPushButton *>(w))
                w->setFocus(Qt::TabFocusReason);
        }
        return inspect(page.get());
    }
};

QN_TEST_MAIN(tst_QNWidgetLookCheck)
#include "tst_QNWidgetLookCheck.moc"
