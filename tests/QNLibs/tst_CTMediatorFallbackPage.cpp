#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

class tst_CTMediatorFallbackPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CTMediatorFallbackPage::install(); }
    void cleanupTestCase() { CTMediator::setFallbackFactory({}); }

    void absentModuleGivesTheSafeModePage()
    {
        const QVariant result = CTMediator::sharedInstance()->performTarget("AbsentModule", "AnyAction", {}, false);
        auto *page = qobject_cast<CTMediatorFallbackPage *>(result.value<QObject *>());
        QVERIFY(page);
        QWidget host;
        host.resize(375, 812);
        page->setParent(&host); // adopted: survives the event loop
        page->resize(host.size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(page->label()->text(), CTMediator::kFallbackMessage);
        QCOMPARE(page->label()->geometry(), page->rect()); // the label covers the page
        QVERIFY(page->label()->alignment() & Qt::AlignHCenter);
        QCOMPARE(page->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(page->autoFillBackground());

        const QVariant second = CTMediator::sharedInstance()->performTarget("AbsentModule", "AnyAction", {}, false);
        QPointer<QObject> dropped = second.value<QObject *>();
        QVERIFY(dropped && dropped != page);
        QTRY_VERIFY(dropped.isNull()); // nobody took it
        QCoreApplication::processEvents();
        QCOMPARE(host.findChildren<CTMediatorFallbackPage *>().size(), 1);
    }
};

QN_TEST_MAIN(tst_CTMediatorFallbackPage)
#include "tst_CTMediatorFallbackPage.moc"
