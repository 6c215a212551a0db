// A custom order field as the cashier sees it in the delivery module: each kind draws its own
// control (input field with its keyboard, thumbnail, value with arrow, tick box), the required
// mark follows the flag alone, the title is measured once per field; a tap on a value row, a
// tick and the end of typing reach the module with the row and the text, and the box itself
// does not change until the module redraws it.

#include "QNTestMain.h"
#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementDeliveryExtensionModel.h"
#include "ECSettlementSingleCustomFieldCell.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stands in for the delivery module: shows the rows it is given and keeps what its cells send.
class tstCfHostModule : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit tstCfHostModule(QWidget *parent = nullptr)
        : ECSettlementBaseSubViewController(parent)
    {
    }
    QList<QVariantMap> received;
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { received.append(params); }

    std::shared_ptr<ECOBCustomFieldDeliveryModel> addField(int kind, const QString &value, bool required = false,
                                                           int keyboardType = 0)
    {
        auto field = std::make_shared<ECOBCustomFieldDeliveryModel>();
        field->name = QStringLiteral("字段%1").arg(kind);
        field->customFieldType = kind;
        field->keyboardType = keyboardType;
        field->required = required;
        if (!value.isEmpty()) // nothing from the server: the value stays unset
            field->setValue(value);
        ECSettlementDeliveryExtensionModel row;
        row.cellType = ECSettlementDeliveryExtensionModel::CustomFieldCell;
        row.cellClassName = QStringLiteral("ECSettlementSingleCustomFieldCell");
        row.cellHeight = 50;
        row.customField = field;
        viewModel()->appendRow(row);
        tableView()->reloadData();
        return field;
    }
    ECSettlementSingleCustomFieldCell *cellAt(int row)
    {
        return qobject_cast<ECSettlementSingleCustomFieldCell *>(
            tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)));
    }
};
} // namespace

class tst_ECSettlementSingleCustomFieldCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    tstCfHostModule *openHost()
    {
        auto *host = new tstCfHostModule;
        m_stage.push(host);
        return host;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    // Kinds: 0 text, 1 phone, 2 ID card, 3 number, 4 e-mail, 5 image, 6 time, 7 date,
    // 8 date and time, 9 choice, 10 tick box.
    void kindsDrawTheirControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("keyboardType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown"); // input, thumbnail, text or tick
        QTest::addColumn<int>("hints");
        QTest::newRow("0 text") << 0 << 0 << "备注内容" << "input" << int(Qt::ImhNone);
        QTest::newRow("1 phone, number pad") << 1 << 4 << "13800000001" << "input" << int(Qt::ImhDigitsOnly);
        QTest::newRow("2 ID card, name-and-phone pad")
            << 2 << 6 << "11010519491231002X" << "input" << int(Qt::ImhPreferNumbers | Qt::ImhNoPredictiveText);
        QTest::newRow("3 number, phone pad") << 3 << 5 << "42" << "input" << int(Qt::ImhDialableCharactersOnly);
        QTest::newRow("4 e-mail") << 4 << 7 << "a@b.cn" << "input" << int(Qt::ImhEmailCharactersOnly);
        QTest::newRow("5 image") << 5 << 0 << "" << "thumbnail" << 0;
        QTest::newRow("6 time") << 6 << 0 << "09:30" << "text" << 0;
        QTest::newRow("7 date") << 7 << 0 << "2026-12-20" << "text" << 0;
        QTest::newRow("8 date and time") << 8 << 0 << "2026-12-20 09:30" << "text" << 0;
        QTest::newRow("9 choice") << 9 << 0 << "浙江/杭州/西湖" << "text" << 0;
        QTest::newRow("10 tick box, ticked") << 10 << 0 << "1" << "tick" << 0;
        QTest::newRow("10 tick box, unset") << 10 << 0 << "" << "tick" << 0;
    }
    void kindsDrawTheirControl()
    {
        QFETCH(int, kind);
        QFETCH(int, keyboardType);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(int, hints);
        tstCfHostModule *host = openHost();
        host->addField(kind, value, false, keyboardType);
        ECSettlementSingleCustomFieldCell *cell = host->cellAt(0);
        QVERIFY(cell);
        QTRY_VERIFY(cell->isVisible());
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("字段%1").arg(kind));
        QVERIFY(!cell->separatedLIne()->isVisible());
        QCOMPARE(cell->inputView()->isVisible(), shown == QLatin1String("input"));
        QCOMPARE(cell->icon()->isVisible(), shown == QLatin1String("thumbnail"));
        QCOMPARE(cell->valueLabel()->isVisible(), shown == QLatin1String("text"));
        QCOMPARE(cell->arrowIcon()->isVisible(), shown == QLatin1String("thumbnail") || shown == QLatin1String("text"));
        QCOMPARE(cell->checkBoxIfMade() && cell->checkBoxIfMade()->isVisible(), shown == QLatin1String("tick"));
        if (shown == QLatin1String("input")) {
            QCOMPARE(cell->inputView()->text(), value);
            QCOMPARE(int(cell->inputView()->inputMethodHints()), hints);
        }
        if (shown == QLatin1String("text"))
            QCOMPARE(cell->valueLabel()->text(), value);
        if (shown == QLatin1String("tick"))
            // An unset tick field reads "0".
            QCOMPARE(cell->checkBox()->isChecked(), value == QLatin1String("1"));
    }

    // The mark shows for a required field whatever its value; the title is measured once.
    void requiredMarkAndTitleWidth()
    {
        tstCfHostModule *host = openHost();
        auto required = host->addField(0, QString(), true);
        host->addField(6, QStringLiteral("10:00"), false);
        auto filled = host->addField(1, QStringLiteral("13800000001"), true);
        QTRY_VERIFY(host->cellAt(2) && host->cellAt(2)->isVisible());
        QVERIFY(host->cellAt(0)->redDot()->isVisible());
        QVERIFY(!host->cellAt(1)->redDot()->isVisible());
        QVERIFY(host->cellAt(2)->redDot()->isVisible());
        // Natural width plus 15, stored in the field and kept when the row is drawn again.
        const int natural = host->cellAt(0)->titleLabel()->sizeHint().width();
        QCOMPARE(required->cellTitleWidth, double(natural + 15));
        QCOMPARE(host->cellAt(0)->titleLabelWidthConstraint(), natural + 15);
        filled->cellTitleWidth = 120;
        host->tableView()->reloadData();
        QTRY_VERIFY(host->cellAt(2) && host->cellAt(2)->isVisible());
        QCOMPARE(host->cellAt(2)->titleLabelWidthConstraint(), 120);
        QCOMPARE(filled->cellTitleWidth, 120.0);
    }

    // A value row's tap sends the row alone; an input row's tap only starts typing.
    void tapsOnValueRowsReachTheModule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sends");
        QTest::newRow("5 image") << 5 << true;
        QTest::newRow("6 time") << 6 << true;
        QTest::newRow("7 date") << 7 << true;
        QTest::newRow("8 date and time") << 8 << true;
        QTest::newRow("9 choice") << 9 << true;
        QTest::newRow("0 text") << 0 << false;
        QTest::newRow("4 e-mail") << 4 << false;
    }
    void tapsOnValueRowsReachTheModule()
    {
        QFETCH(int, kind);
        QFETCH(bool, sends);
        tstCfHostModule *host = openHost();
        auto field = host->addField(kind, QString());
        ECSettlementSingleCustomFieldCell *cell = host->cellAt(0);
        QTRY_VERIFY(cell && cell->isVisible());
        // The middle of the row: the value (or the input field of a typed kind).
        QN_TAP(cell->contentView());
        if (!sends) {
            QCOMPARE(host->received.size(), 0);
            return;
        }
        QTRY_COMPARE(host->received.size(), 1);
        const QVariantMap sent = host->received.first();
        QVERIFY(!sent.contains(QStringLiteral("type")));
        QVERIFY(!sent.contains(QStringLiteral("text")));
        const auto row = sent.value(QStringLiteral("model")).value<ECSettlementDeliveryExtensionModel>();
        QCOMPARE(row.cellType, qint64(5));
        QCOMPARE(row.customField.get(), field.get());
    }

    // "1" when unticked, "0" when ticked; the box waits for the module's redraw.
    void tickSendsTheOtherValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("sent");
        QTest::newRow("unset") << "" << "1";
        QTest::newRow("unticked") << "0" << "1";
        QTest::newRow("ticked") << "1" << "0";
    }
    void tickSendsTheOtherValue()
    {
        QFETCH(QString, value);
        QFETCH(QString, sent);
        tstCfHostModule *host = openHost();
        auto field = host->addField(10, value);
        ECSettlementSingleCustomFieldCell *cell = host->cellAt(0);
        QTRY_VERIFY(cell && cell->checkBox()->isVisible());
        const bool before = cell->checkBox()->isChecked();
        QN_TAP(cell->checkBox());
        QTRY_COMPARE(host->received.size(), 1);
        QCOMPARE(host->received.first().value(QStringLiteral("text")).toString(), sent);
        QCOMPARE(host->received.first().value(QStringLiteral("model")).value<ECSettlementDeliveryExtensionModel>()
                     .customField.get(),
                 field.get());
        QCOMPARE(cell->checkBox()->isChecked(), before);
        QCOMPARE(field->value(), value.isEmpty() ? QStringLiteral("0") : value);
    }

    // Typing ends with Return: the text goes up as typed, spaces included.
    void typedTextGoesUpUntrimmed()
    {
        tstCfHostModule *host = openHost();
        auto field = host->addField(0, QString());
        ECSettlementSingleCustomFieldCell *cell = host->cellAt(0);
        QTRY_VERIFY(cell && cell->inputView()->isVisible());
        QN_TYPE(cell->inputView(), QStringLiteral(" 门口放 "));
        QCOMPARE(host->received.size(), 0);
        QN_KEY(cell->inputView(), Qt::Key_Return);
        QTRY_COMPARE(host->received.size(), 1);
        QCOMPARE(host->received.first().value(QStringLiteral("text")).toString(), QStringLiteral(" 门口放 "));
        // The field keeps its value until the module writes it.
        QCOMPARE(field->value(), QString());
    }
};

QN_TEST_MAIN(tst_ECSettlementSingleCustomFieldCell)
#include "tst_ECSettlementSingleCustomFieldCell.moc"
