// The order search's types by business line and scene, kept once built, the chosen type, and
// the keyword normalisation.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECGlobalVariable.h"
#include "ECOrderSearchViewModel.h"
#include "QNUserDefaults.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Checks which search types the order search offers for an account and scene, what choosing one
// gives, and how typed text is cleaned. This helper writes the account to the user defaults and
// the scene to the shared global. Each view model then takes both through
// ECStoreContext::current() in setStore(), so the helper must run before that call. Both settings
// are shared by the whole process and outlast a test, which is why tests that build a view model
// call it first. The keyword tests call a static method and need no account.
void searchTypesAccount(const QString &bizSign, qint64 scene)
{
    QNUserDefaults::setDict({{QStringLiteral("pid"), QStringLiteral("1")}, {QStringLiteral("bizSign"), bizSign}},
                            QStringLiteral("AMSelAccountModel"));
    ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
}

// The order matters: these titles pair by position with the codes 18, 19, 1, 4, 5, 6, and they
// take up indexes 0 to 5 of every list tested here.
const QStringList kSearchTypesCommon{QStringLiteral("外部订单号"), QStringLiteral("物流单号"), QStringLiteral("商品名称"),
                                     QStringLiteral("订单编号"),   QStringLiteral("收货人姓名"), QStringLiteral("手机号")};
} // namespace

class tst_ECOrderSearchTypes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Both redirections come before any test writes an account, so the defaults land in the
        // temporary directory and not in the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
    }

    void typesByLineAndScene_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("codes");
        const QList<qint64> six{18, 19, 1, 4, 5, 6};
        const QStringList guide{QStringLiteral("导购员")};
        const QStringList stores{QStringLiteral("门店名称"), QStringLiteral("门店编号")};
        QTest::newRow("e-commerce line, scene 1") << QStringLiteral("VAVIrezorir") << qint64(1) << kSearchTypesCommon << six;
        // Scene 6 by itself adds nothing: this line gets the six common types, while the retail
        // line in the same scene gets nine.
        QTest::newRow("no line, scene 6") << QStringLiteral("KXHotel") << qint64(6) << kSearchTypesCommon << six;
        // Scene 2 drops the two store types but keeps the guide, giving 6 + 1 = 7 entries; scenes
        // 1 and 6 give 6 + 2 + 1 = 9.
        QTest::newRow("retail line, store scene 2")
            << QStringLiteral("ZIZurUruzez") << qint64(2) << kSearchTypesCommon + guide << six + QList<qint64>{11};
        QTest::newRow("retail line, scene 1") << QStringLiteral("ZIZurUruzez") << qint64(1)
                                              << kSearchTypesCommon + stores + guide
                                              << six + QList<qint64>{1001, 1002, 11};
        QTest::newRow("retail line, scene 6") << QStringLiteral("ZIZurUruzez") << qint64(6)
                                              << kSearchTypesCommon + stores + guide
                                              << six + QList<qint64>{1001, 1002, 11};
    }
    void typesByLineAndScene()
    {
        QFETCH(QString, bizSign);
        QFETCH(qint64, scene);
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, codes);
        searchTypesAccount(bizSign, scene);
        ECOrderSearchViewModel viewModel;
        viewModel.setStore(ECStoreContext::current()); // as the search page hands it
        QCOMPARE(viewModel.fillerTitleArray(), titles);
        QList<qint64> sent;
        for (const ECOrderSearchTypeModel &type : viewModel.searchTypeArray()) {
            sent << type.searchType;
            // Linkage must be true for the two store types and false for the rest, so a flag set
            // on the wrong type fails as well as a missing one.
            QCOMPARE(type.linkage, type.searchType == 1001 || type.searchType == 1002);
        }
        QCOMPARE(sent, codes);

        // Built once: a later switch of scene or account leaves an open search as it was.
        searchTypesAccount(QStringLiteral("VAVIrezorir"), 3);
        // Both lists were read before the switch, so this compares kept lists with themselves and
        // not with a first build under the new account.
        QCOMPARE(viewModel.fillerTitleArray(), titles);
        QCOMPARE(viewModel.searchTypeArray().size(), codes.size());
    }

    void placeholdersAndChoice()
    {
        searchTypesAccount(QStringLiteral("ZIZurUruzez"), 1);
        ECOrderSearchViewModel viewModel;
        viewModel.setStore(ECStoreContext::current()); // as the search page hands it
        QCOMPARE(viewModel.selectedIndex(), 0);
        QCOMPARE(viewModel.selectedTypeModel().placeholder, QStringLiteral("请输入外部订单号"));
        // The placeholder is not simply the title with a prefix: the title here is 手机号, but the
        // placeholder asks for 客户手机号.
        viewModel.setSelectedIndex(5);
        QCOMPARE(viewModel.selectedTypeModel().placeholder, QStringLiteral("请输入客户手机号"));
        // Indexes 6 to 8 exist because this account gets nine types: the store types at 6 and 7,
        // the guide at 8.
        viewModel.setSelectedIndex(7);
        QCOMPARE(viewModel.selectedTypeModel().title, QStringLiteral("门店编号"));
        QCOMPARE(viewModel.selectedTypeModel().placeholder, QStringLiteral("请输入门店编号"));
        QVERIFY(viewModel.selectedTypeModel().linkage);
        viewModel.setSelectedIndex(8);
        QCOMPARE(viewModel.selectedTypeModel().placeholder, QStringLiteral("请输入导购员姓名"));
        viewModel.setSelectedIndex(9); // past the end: the choice stays
        viewModel.setSelectedIndex(-1);
        QCOMPARE(viewModel.selectedIndex(), 8);
    }

    void normalisesKeyword_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("spaces only") << QStringLiteral("    ") << QString();
        QTest::newRow("outer spaces, inner kept") << QStringLiteral("  张 三  ") << QStringLiteral("张 三");
        QTest::newRow("tabs and ideographic space") << QStringLiteral("\t订单\u3000") << QStringLiteral("订单");
        // Mixed runs must go completely: removing outer tabs first and outer spaces second would
        // leave the tab behind.
        QTest::newRow("tab between spaces") << QStringLiteral(" \t ") << QString();
        QTest::newRow("plain") << QStringLiteral("E20240001") << QStringLiteral("E20240001");
    }
    void normalisesKeyword()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QCOMPARE(ECOrderSearchViewModel::validationSearchStr(text), keyword);
    }
};

QN_TEST_MAIN(tst_ECOrderSearchTypes)
#include "tst_ECOrderSearchTypes.moc"
