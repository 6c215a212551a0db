// The conditions bar above the material list, on a window of its own: a tap on the search
// icon, the placeholder or the field's ground raises the search callback with the field's
// (empty) text and never opens the keyboard; the sort button turns selected at its tap and back
// on reset; the screening button keeps its look at its tap and follows what the owner reports;
// unset callbacks are skipped; the parts sit where the bar's layout puts them.

#include "QNTestMain.h"
#include "ECMConditionsBarView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNTestInput.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class tst_ECMConditionsBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    ECMConditionsBarView *m_bar = nullptr;
    QStringList m_searches;
    int m_sorts = 0;
    int m_screenings = 0;

    static QImage shown(const QNButton *button) { return button->currentImage(); }
    static QImage picture(const char *name) { return QNImageAsset::imageNamed(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void init()
    {
        m_searches.clear();
        m_sorts = 0;
        m_screenings = 0;
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_bar = new ECMConditionsBarView(QRect(0, 0, 375, 50), m_window.get());
        m_bar->onClickSearchBtnBlock = [this](const QString &text) { m_searches.append(text); };
        m_bar->onClickSortBtnBlock = [this] { ++m_sorts; };
        m_bar->onClickScreeningBtnBlock = [this] { ++m_screenings; };
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void tapOnTheFieldSearches_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("search icon") << "icon";
        QTest::newRow("placeholder") << "placeholder";
        QTest::newRow("field ground right of the text") << "ground";
    }
    void tapOnTheFieldSearches()
    {
        QFETCH(QString, part);
        QCOMPARE(m_bar->textField()->placeholderText(), QStringLiteral("请输入素材关键字"));
        QVERIFY(m_bar->textField()->text().isEmpty());
        QWidget *field = m_bar->bgView();
        QPoint at;
        if (part == "icon")
            at = m_bar->searchIconView()->geometry().center();
        else if (part == "placeholder")
            at = m_bar->textField()->geometry().topLeft() + QPoint(20, 16);
        else
            at = QPoint(field->width() - 4, field->height() / 2);
        QN_TAP(field, at);
        QCOMPARE(m_searches, QStringList{QString()});
        // The field takes no text: no focus, so no keyboard and no caret.
        QVERIFY(!m_bar->textField()->hasFocus());
        QTest::keyClicks(m_window.get(), QStringLiteral("abc"));
        QVERIFY(m_bar->textField()->text().isEmpty());
        QCOMPARE(m_sorts, 0);
        QCOMPARE(m_screenings, 0);
    }

    void sortButtonSelectedWhileItsListIsOpen()
    {
        QNButton *sort = m_bar->sortBtn();
        QVERIFY(!picture("ec_cm_main_sort").isNull());
        QVERIFY(picture("ec_cm_main_sort") != picture("ec_cm_main_sort_select"));
        QCOMPARE(shown(sort), picture("ec_cm_main_sort"));
        QN_TAP(sort);
        QCOMPARE(m_sorts, 1);
        QVERIFY(sort->isSelected());
        QCOMPARE(shown(sort), picture("ec_cm_main_sort_select"));
        // The owner's list went away.
        m_bar->resetSortBtnStatus();
        QVERIFY(!sort->isSelected());
        QCOMPARE(shown(sort), picture("ec_cm_main_sort"));
        // Each tap turns the look over before the callback.
        QN_TAP(sort);
        QN_TAP(sort);
        QCOMPARE(m_sorts, 3);
        QVERIFY(!sort->isSelected());
        QVERIFY(m_searches.isEmpty());
        QCOMPARE(m_screenings, 0);
    }

    void screeningButtonFollowsTheOwner()
    {
        QNButton *screening = m_bar->screeningBtn();
        QVERIFY(picture("ec_cm_main_screening") != picture("ec_cm_main_screening_select"));
        QN_TAP(screening);
        QCOMPARE(m_screenings, 1);
        QVERIFY(!screening->isSelected());
        m_bar->resetScreeningBtnSelectStatus(true);
        QCOMPARE(shown(screening), picture("ec_cm_main_screening_select"));
        QN_TAP(screening);
        QCOMPARE(m_screenings, 2);
        QVERIFY(screening->isSelected());
        m_bar->resetScreeningBtnSelectStatus(false);
        QCOMPARE(shown(screening), picture("ec_cm_main_screening"));
        QCOMPARE(m_sorts, 0);
    }

    void unsetCallbacksAreSkipped()
    {
        m_bar->onClickSearchBtnBlock = nullptr;
        m_bar->onClickSortBtnBlock = nullptr;
        m_bar->onClickScreeningBtnBlock = nullptr;
        QN_TAP(m_bar->bgView());
        QN_TAP(m_bar->sortBtn());
        QN_TAP(m_bar->screeningBtn());
        QVERIFY(m_bar->sortBtn()->isSelected());
        QVERIFY(m_searches.isEmpty());
        QCOMPARE(m_sorts + m_screenings, 0);
    }

    void layout()
    {
        // Field 10 from the left, 98.5 short of the right, 32 high and centred; the icon 5 into
        // it; buttons 32 square, the screening one 10 from the right, the sort one 10 left of it.
        QCOMPARE(m_bar->bgView()->geometry(), QRect(10, 9, 266, 32));
        QCOMPARE(m_bar->searchIconView()->geometry(), QRect(5, 5, 22, 22));
        QCOMPARE(m_bar->textField()->geometry().left(), 5 + 22 + 5);
        QCOMPARE(m_bar->textField()->geometry().right() + 1, 266 - 10);
        QCOMPARE(m_bar->textField()->height(), 32);
        QCOMPARE(m_bar->screeningBtn()->geometry(), QRect(375 - 10 - 32, 9, 32, 32));
        QCOMPARE(m_bar->sortBtn()->geometry(), QRect(375 - 10 - 32 - 10 - 32, 9, 32, 32));
        QVERIFY(m_bar->sortBtn()->isVisible() && m_bar->screeningBtn()->isVisible());
    }

    // The field's ground is "F5F6F8" all along, the placeholder's text field included: the text
    // field lies over it without a base of its own.
    void fieldGroundShowsUnderTheTextField()
    {
        const QImage drawn = m_window->grab().toImage();
        const QRect field = m_bar->bgView()->geometry();
        const QRect text = m_bar->textField()->geometry().translated(field.topLeft());
        for (const int x : {text.left() + 120, text.right() - 2, field.right() - 12}) {
            QCOMPARE(QColor(drawn.pixel(QPoint(x, field.top() + 3))).name(), QStringLiteral("#f5f6f8"));
        }
    }
};

QN_TEST_MAIN(tst_ECMConditionsBar)
#include "tst_ECMConditionsBar.moc"
