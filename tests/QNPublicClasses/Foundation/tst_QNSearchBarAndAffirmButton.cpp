#include "QNTestMain.h"
#include "PZThemeManager.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNCommonSearchBar.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "UISearchBar_WBAdditions.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
QColor searchAffirmCentreColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 8, image.height() / 2);
}
} // namespace

class tst_QNSearchBarAndAffirmButton : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;

private slots:
    void initTestCase()
    {
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { qDeleteAll(m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)); }

    void searchBarDefaults()
    {
        auto *bar = new QNCommonSearchBar(QRect(0, 0, 375, 44), m_window.get());
        bar->show();
        // The app-wide cancel look from the first bar on.
        QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitle(), QStringLiteral("取消"));
        QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitleColor(0), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(UISearchBar_WBAdditions::cancelButtonTitleColor(2), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        QVERIFY(!bar->searchBarIcon().isNull());
        QVERIFY(bar->searchIconAction());
        QVERIFY(bar->searchBarField()->actions().contains(bar->searchIconAction()));
        bar->setSearchBarIcon(QImage());
        QVERIFY(!bar->searchIconAction());
        QVERIFY(bar->searchBarField()->actions().isEmpty());
        QImage dot(8, 8, QImage::Format_ARGB32);
        dot.fill(Qt::red);
        bar->setSearchBarIcon(dot);
        QVERIFY(bar->searchIconAction());
        QCOMPARE(bar->searchBarIcon(), dot);
    }

    // Colour and font reach a placeholder that is there; a placeholder set later waits for the
    // next setter.
    void placeholderStyle_data()
    {
        QTest::addColumn<bool>("colourFirst");
        QTest::newRow("colour, then font") << true;
        QTest::newRow("font, then colour") << false;
    }

    void placeholderStyle()
    {
        QFETCH(bool, colourFirst);
        QNCommonSearchBar bar;
        bar.setPlaceholder(QStringLiteral("可按商品名称模糊搜索"));
        const QColor grey = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QFont font;
        font.setPixelSize(15);
        if (colourFirst) {
            bar.setPlaceholder_textColor(grey);
            bar.setPlaceholder_textFont(font);
        } else {
            bar.setPlaceholder_textFont(font);
            bar.setPlaceholder_textColor(grey);
        }
        QCOMPARE(bar.searchBarField()->placeholderColor(), std::optional<QColor>(grey));
        QCOMPARE(bar.searchBarField()->placeholderFont(), std::optional<QFont>(font));
    }

    void placeholderSetLater()
    {
        QNCommonSearchBar bar;
        bar.setPlaceholder_textColor(Qt::red);
        QVERIFY(!bar.searchBarField()->placeholderColor());
        bar.setPlaceholder(QStringLiteral("搜索标签"));
        QVERIFY(!bar.searchBarField()->placeholderColor());
        QFont font;
        font.setPixelSize(13);
        bar.setPlaceholder_textFont(font);
        QCOMPARE(bar.searchBarField()->placeholderColor(), std::optional<QColor>(QColor(Qt::red)));
        QCOMPARE(bar.searchBarField()->placeholderFont(), std::optional<QFont>(font));
    }

    void searchBarTypingClearSearchCancel()
    {
        auto *bar = new QNCommonSearchBar(QRect(0, 100, 375, 44), m_window.get());
        bar->setPlaceholder(QStringLiteral("搜索优惠券"));
        bar->setShowsCancelButton(true);
        bar->show();
        QSignalSpy changes(bar, &QNCommonSearchBar::textDidChange);
        QSignalSpy searches(bar, &QNCommonSearchBar::searchButtonClicked);
        QSignalSpy cancels(bar, &QNCommonSearchBar::cancelButtonClicked);
        QVERIFY(bar->searchBarField()->isPlaceholderShown());
        QN_TYPE(bar->searchBarField(), QStringLiteral("满减券"));
        QCOMPARE(bar->text(), QStringLiteral("满减券"));
        QVERIFY(!bar->searchBarField()->isPlaceholderShown());
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("满减券"));
        QN_KEY(bar->searchBarField(), Qt::Key_Return);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.at(0).at(0).toString(), QStringLiteral("满减券"));
        // The field's clear button (at its trailing end, the magnifier at the leading one) empties it.
        QToolButton *clear = nullptr;
        for (QToolButton *button : bar->searchBarField()->findChildren<QToolButton *>())
            if (button->isVisible() && (!clear || button->x() > clear->x()))
                clear = button;
        QVERIFY(clear);
        QN_SETTLE(clear);
        QN_TAP(clear);
        QCOMPARE(bar->text(), QString());
        QCOMPARE(changes.last().at(0).toString(), QString());
        QVERIFY(bar->searchBarField()->isPlaceholderShown());
        QCOMPARE(bar->cancelButton()->currentTitle(), QStringLiteral("取消"));
        QN_TAP(bar->cancelButton());
        QCOMPARE(cancels.size(), 1);
    }

    void affirmRounding()
    {
        auto *square = new QNCommonCircularAffirmButton(QRect(), m_window.get());
        QCOMPARE(square->cornerRadius(), 0.0);
        square->setGeometry(10, 10, 200, 44);
        QCOMPARE(square->cornerRadius(), 0.0);
        auto *round = new QNCommonCircularAffirmButton(QRect(15, 700, 345, 44), m_window.get());
        QCOMPARE(round->cornerRadius(), 22.0);
        round->resize(345, 60);
        QCOMPARE(round->cornerRadius(), 22.0);
    }

    // Made with titles and a callback only: brand colour when enabled, grey with a white title
    // when disabled; the normal title colour stays the button's default.
    void affirmFollowsEnabledState()
    {
        int taps = 0;
        auto *button = QNCommonCircularAffirmButton::circularAffirmButtonWithFrame(
            QRect(15, 700, 345, 44), QStringLiteral("确定"), QStringLiteral("确定"), std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, [&taps](QAbstractButton *) { ++taps; }, m_window.get());
        button->show();
        QCOMPARE(button->titleColorForState(QNControlState::Normal), QNButton().titleColorForState(QNControlState::Normal));
        QCOMPARE(button->titleColorForState(QNControlState::Disabled), QColor(Qt::white));
        QCOMPARE(button->currentTitle(), QStringLiteral("确定"));
        QCOMPARE(searchAffirmCentreColour(button), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QN_TAP(button);
        QCOMPARE(taps, 1);

        button->setEnabled(false);
        QCOMPARE(searchAffirmCentreColour(button), QColor(0x8A, 0x8A, 0x8F));
        QCOMPARE(button->currentTitle(), QStringLiteral("确定"));
        // A user's click on the disabled button (the test helper refuses disabled targets).
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCOMPARE(taps, 1);

        button->setEnabled(true);
        QN_TAP(button);
        QCOMPARE(taps, 2);
    }

    void affirmGivenColoursAndDefaultSetting()
    {
        auto *button = new QNCommonCircularAffirmButton(QRect(15, 640, 345, 44), QStringLiteral("发货"), QStringLiteral("请选择"),
                                                        QColor(Qt::darkGreen), QColor(Qt::lightGray), QColor(Qt::yellow),
                                                        QColor(Qt::black), nullptr, m_window.get());
        button->show();
        QCOMPARE(searchAffirmCentreColour(button), QColor(Qt::darkGreen));
        QCOMPARE(button->titleColorForState(QNControlState::Normal), QColor(Qt::yellow));
        button->setEnabled(false);
        QCOMPARE(button->currentTitle(), QStringLiteral("请选择"));
        QCOMPARE(searchAffirmCentreColour(button), QColor(Qt::lightGray));
        button->defaultSetting();
        QCOMPARE(searchAffirmCentreColour(button), QColor(0x8A, 0x8A, 0x8F));
        button->setEnabled(true);
        QCOMPARE(searchAffirmCentreColour(button), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
        QCOMPARE(button->titleColorForState(QNControlState::Normal), QColor(Qt::white));
    }
};

QN_TEST_MAIN(tst_QNSearchBarAndAffirmButton)
#include "tst_QNSearchBarAndAffirmButton.moc"
