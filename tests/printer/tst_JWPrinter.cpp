#include "JWPrinter.h"

#include "QNTestMain.h"
#include <QObject>
#include <QTest>

class tst_JWPrinter : public QObject
{
    Q_OBJECT
private slots:
    void newBuilderHoldsTheInitialisation()
    {
        JWPrinter printer;
        Q_UNUSED(printer);
    }
};

QN_TEST_MAIN(tst_JWPrinter)
#include "tst_JWPrinter.moc"
