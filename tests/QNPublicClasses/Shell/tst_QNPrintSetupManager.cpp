// The print set-up registry the account centre offers under "打印设置": one list for the
// process, in order of registration, each item running its own action.

#include "QNTestMain.h"
#include "QNPrintSetupManager.h"

#include <QTest>

class tst_QNPrintSetupManager : public QObject
{
    Q_OBJECT

private slots:
    void itemsKeepTheirOrderAndActions()
    {
        QVERIFY(QNPrintSetupManager::sharedManager().items().isEmpty());
        QStringList ran;
        QNPrintSetupManager::addPrintSetupItemWithTitle(QStringLiteral("小票打印"), [&ran] { ran << "receipt"; });
        QNPrintSetupManager::addPrintSetupItemWithTitle(QStringLiteral("标签打印"), [&ran] { ran << "label"; });
        const QList<QNPrintSetupItem> &items = QNPrintSetupManager::sharedManager().items();
        QCOMPARE(&items, &QNPrintSetupManager::sharedManager().items());
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].title, QStringLiteral("小票打印"));
        QCOMPARE(items[1].title, QStringLiteral("标签打印"));
        items[1].actionBlock();
        items[0].actionBlock();
        QCOMPARE(ran, (QStringList{"label", "receipt"}));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNPrintSetupManager)
#include "tst_QNPrintSetupManager.moc"
