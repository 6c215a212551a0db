// The customer picker's customer row on its own: the name falling back to the customer's name,
// the guide line with the name placed higher, the two button looks with their widths, a refilled
// row hiding its button again, and a tap on the button calling back.

#include "QNTestMain.h"
#include "ECSettlementSelectCustomerCell.h"
#include "ECSettlementSelectCustomerModel.h"
#include "PZThemeManager.h"
#include "QNRoundedBox.h"
#include "QNTestInput.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

class tst_ECSettlementSelectCustomerRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<ECSettlementSelectCustomerCell> m_cell;

    static QColor hex(const char *rgb) { return QColor(QStringLiteral("#") + QLatin1String(rgb)); }
    static QColor mainOne() { return PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")); }

    // The button's fill, read a few points inside its left edge at mid height (clear of the text).
    QColor buttonFill() const
    {
        const QImage shot = m_cell->selectButton->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        return shot.pixelColor(int(6 * dpr), int(shot.height() / 2));
    }

private slots:
    void initTestCase()
    {
        // The app's colours, so "kMain_one" is the theme's and not a fallback.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(!PZThemeManager::colorStringWithID(QStringLiteral("kMain_one")).isEmpty());
    }
    void init()
    {
        m_cell = std::make_unique<ECSettlementSelectCustomerCell>();
        m_cell->resize(375, 90);
        m_cell->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_cell.get()));
    }
    void cleanup() { m_cell.reset(); }

    void fillShowsNameAndGuide_data()
    {
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("bindGuide");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guideLine");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("nickname, bound guide") << "王芳" << "王小芳" << true << "王芳" << "专属导购：导购小王" << 0 << 3;
        QTest::newRow("no nickname: the name") << "" << "王小芳" << true << "王小芳" << "专属导购：导购小王" << 0 << 3;
        QTest::newRow("no guide: name lower") << "王芳" << "" << false << "王芳" << "" << 9 << 5;
    }
    void fillShowsNameAndGuide()
    {
        QFETCH(QString, nickname);
        QFETCH(QString, userName);
        QFETCH(bool, bindGuide);
        QFETCH(QString, name);
        QFETCH(QString, guideLine);
        QFETCH(int, top);
        QFETCH(int, bottom);
        auto customer = std::make_shared<ECSettlementSelectCustomerModel>();
        customer->setNickname(nickname);
        customer->userName = userName;
        customer->mobileNo = QStringLiteral("13900001001");
        customer->bindGuide = bindGuide;
        customer->guideName = QStringLiteral("导购小王");
        m_cell->setBaseModel(customer);
        QCOMPARE(m_cell->nameLabel->text(), name);
        QCOMPARE(m_cell->phoneLabel->text(), QStringLiteral("13900001001"));
        QCOMPARE(m_cell->descLabel->text(), guideLine);
        QCOMPARE(m_cell->nameLabelTopConstraint, top);
        QCOMPARE(m_cell->nameLabelBottomConstraint, bottom);
        QCOMPARE(m_cell->phoneLabel->palette().color(QPalette::WindowText), hex("8A8A8F"));
        QCOMPARE(m_cell->descLabel->palette().color(QPalette::WindowText), hex("8A8A8F"));
        QVERIFY(!m_cell->selectButton->isVisible());
    }

    // Each look the picker can ask for, on a row that showed the other look before.
    void buttonLooks_data()
    {
        QTest::addColumn<QString>("title"); // empty: the cancel look
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("选择") << "选择" << "选择" << 60 << mainOne() << mainOne();
        QTest::newRow("开通会员") << "开通会员" << "开通会员" << 76 << mainOne() << mainOne();
        QTest::newRow("取消 keeps the width") << "" << "取消" << 76 << hex("CACCD1") << hex("F7F7FA");
    }
    void buttonLooks()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QColor, border);
        QFETCH(QColor, fill);
        auto customer = std::make_shared<ECSettlementSelectCustomerModel>();
        customer->setNickname(QStringLiteral("王芳"));
        m_cell->setBaseModel(customer);
        if (title.isEmpty()) {
            m_cell->buildOperationButtonWithTitle(QStringLiteral("开通会员"));
            m_cell->buildCancelButton();
        } else {
            m_cell->buildCancelButton();
            m_cell->buildOperationButtonWithTitle(title);
        }
        QVERIFY(m_cell->selectButton->isVisible());
        QCOMPARE(m_cell->selectButton->text(), text);
        QCOMPARE(m_cell->selectButton->width(), width);
        const QNRoundedBox *box = QNRoundedBox::of(m_cell->selectButton);
        QVERIFY(box);
        QCOMPARE(box->look().borderColor, border);
        QCOMPARE(box->look().borderWidth, 0.5);
        QCOMPARE(box->look().radius, 15.0);
        QCOMPARE(buttonFill(), fill);

        // Filled again for a customer whose status offers nothing: no button is left over.
        m_cell->setBaseModel(customer);
        QVERIFY(!m_cell->selectButton->isVisible());
    }

    void tapOnButtonCallsBack()
    {
        int taps = 0;
        m_cell->didClickButtonBlock = [&taps] { ++taps; };
        m_cell->setBaseModel(std::make_shared<ECSettlementSelectCustomerModel>());
        m_cell->buildOperationButtonWithTitle(QStringLiteral("选择"));
        QVERIFY(QNTestInput::tap(m_cell->selectButton));
        QCOMPARE(taps, 1);
    }
};

QN_TEST_MAIN(tst_ECSettlementSelectCustomerRows)
#include "tst_ECSettlementSelectCustomerRows.moc"
