// The order detail's hand-off from the openers that still name it (the mediator's "orderDetail"
// and the order-operation table): its declared keys are read into typed fields, numbers given as
// text and text given as numbers convert, keys it does not declare are ignored, and a value of
// the wrong type leaves the field's default without harm. The by-name path reads through the
// same function.

#include "QNTestMain.h"
#include "ECOrderDetailController.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"

#include <QTest>

// Runs a table of parameter maps through two paths: ECOrderDetailController::fromVariantMap
// directly, then QNJumpVCViewModel::applyParameters on a freshly built page. Each table row holds
// the input map, the expected Args and the list of keys that should be reported as read, and both
// paths are held to the same row. Declaring Args as a metatype lets it travel as a test column.
// Expected values come from odhArgs, which takes all five fields, so a row cannot leave one out
// unnoticed.
Q_DECLARE_METATYPE(ECOrderDetailController::Args)

namespace {
ECOrderDetailController::Args odhArgs(const QString &orderNo, QNIndexPath indexPath, const QVariant &filterType,
                                      bool showOpBtns, bool isEnterRightsDetail)
{
    ECOrderDetailController::Args args;
    args.orderNo = orderNo;
    args.indexPath = indexPath;
    args.filterType = filterType;
    args.showOpBtns = showOpBtns;
    args.isEnterRightsDetail = isEnterRightsDetail;
    return args;
}
} // namespace

class tst_ECOrderDetailHandOff : public QObject
{
    Q_OBJECT

private slots:
    void fromVariantMap_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<ECOrderDetailController::Args>("expected");
        QTest::addColumn<QStringList>("taken");

        // The index path expected whenever the map gives no usable one. Rows that supply a path
        // use (0, 4), so a read value cannot be mistaken for this default.
        const QNIndexPath origin = QNIndexPath::indexPathForRow(0, 0);
        QTest::newRow("nothing") << QVariantMap() << odhArgs(QString(), origin, qint64(0), true, false) << QStringList();
        // Every value here differs from the default, including both switches. The taken list is
        // compared in order, and this order is not the alphabetical one in which a QVariantMap
        // iterates.
        QTest::newRow("every declared key")
            << QVariantMap{{"orderNo", "2026121800000001"},
                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 4))},
                           {"filterType", 3},
                           {"showOpBtns", false},
                           {"isEnterRightsDetail", true}}
            << odhArgs("2026121800000001", QNIndexPath::indexPathForRow(0, 4), 3, false, true)
            << QStringList{"orderNo", "indexPath", "filterType", "showOpBtns", "isEnterRightsDetail"};
        // The text "false" must become false, although it is a non-empty string, and the number 1
        // must become true. The numeric order number comes back as its digits.
        QTest::newRow("number as text, text as switch")
            << QVariantMap{{"orderNo", qint64(2026121800000002)}, {"showOpBtns", "false"}, {"isEnterRightsDetail", 1}}
            << odhArgs("2026121800000002", origin, qint64(0), false, true)
            << QStringList{"orderNo", "showOpBtns", "isEnterRightsDetail"};
        // objectName and styleSheet are real widget properties, so setting page properties blindly
        // from the map would change them. Only orderNo may be reported as read.
        QTest::newRow("undeclared keys ignored")
            << QVariantMap{{"orderNo", "D1"},
                           {"objectName", "forged"},
                           {"styleSheet", "background: red"},
                           {"viewModel.orderDetail", "forged"},
                           {"superController", QVariant::fromValue<QObject *>(nullptr)}}
            << odhArgs("D1", origin, qint64(0), true, false) << QStringList{"orderNo"};
        // A key whose value cannot be converted is also missing from the taken list, so a caller
        // can tell it from one that was read.
        QTest::newRow("wrong types keep the defaults")
            << QVariantMap{{"orderNo", QVariantMap{{"a", 1}}},
                           {"indexPath", "3-4"},
                           {"showOpBtns", QVariantList{1, 2}},
                           {"isEnterRightsDetail", QVariant::fromValue(QNIndexPath())}}
            << odhArgs(QString(), origin, qint64(0), true, false) << QStringList();
        QTest::newRow("null values are absent")
            << QVariantMap{{"orderNo", QVariant::fromValue(nullptr)}, {"indexPath", QVariant()}}
            << odhArgs(QString(), origin, qint64(0), true, false) << QStringList();
    }
    void fromVariantMap()
    {
        QFETCH(QVariantMap, params);
        QFETCH(ECOrderDetailController::Args, expected);
        QFETCH(QStringList, taken);

        QStringList read;
        const ECOrderDetailController::Args args = ECOrderDetailController::fromVariantMap(params, &read);
        QCOMPARE(args.orderNo, expected.orderNo);
        QCOMPARE(args.indexPath, expected.indexPath);
        // filterType is a QVariant, and comparing as numbers lets an int 3 equal a qint64 3.
        QCOMPARE(args.filterType.toLongLong(), expected.filterType.toLongLong());
        QCOMPARE(args.showOpBtns, expected.showOpBtns);
        QCOMPARE(args.isEnterRightsDetail, expected.isEnterRightsDetail);
        QCOMPARE(read, taken);

        // Opened by name, the page reads the same keys the same way, and nothing else.
        auto *page = new ECOrderDetailController;
        // Set before the parameters are applied, so a map carrying its own objectName would show
        // up as a changed name below.
        page->setObjectName(QStringLiteral("kept"));
        QCOMPARE(QNJumpVCViewModel::applyParameters(page, params), taken);
        QCOMPARE(page->orderNo, expected.orderNo);
        QCOMPARE(page->indexPath, expected.indexPath);
        QCOMPARE(page->showOpBtns, expected.showOpBtns);
        QCOMPARE(page->isEnterRightsDetail, expected.isEnterRightsDetail);
        QCOMPARE(page->objectName(), QStringLiteral("kept"));
        QVERIFY(page->styleSheet().isEmpty());
        delete page;
    }
};

QN_TEST_MAIN(tst_ECOrderDetailHandOff)
#include "tst_ECOrderDetailHandOff.moc"
