// The sandbox's guide workbench services on their own: the common apps a guide saves (refused
// lists change nothing, lists are per account) and the figures a guide follows (only the guide's
// own, only known codes within one to six, only the current setting id), both kept in the state.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxGuideApps.h"
#include "SandboxGuideFigures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The route names come from the service classes, so the tests ask under the same names the
// services declare.
const QString kSgwEdit = QString::fromLatin1(SandboxGuideApps::EditUserAppApi);
const QString kSgwUserList = QString::fromLatin1(SandboxGuideApps::QueryUserAppListApi);
const QString kSgwUpdate = QString::fromLatin1(SandboxGuideFigures::UpdateApi);
const QString kSgwQuery = QString::fromLatin1(SandboxGuideFigures::QueryApi);

// Body for saving common apps, always for store 7002. savedApps sends the same body to the list
// route afterwards, since the store in it is what that request needs.
QJsonObject sgwApps(const QList<std::pair<qint64, QString>> &apps)
{
    QJsonArray list;
    for (const auto &[id, code] : apps)
        list.append(QJsonObject{{"privilegeId", id}, {"privilegeCode", code}});
    return QJsonObject{{"param", QJsonObject{{"bizSceneType", 1}, {"storeId", "7002"}, {"appInfoList", list}}}};
}

// The guide in the body is separate from the account passed to answerFor, so a test can make the
// two differ.
QJsonObject sgwFigures(const QString &guide, qint64 settingId, const QStringList &codes)
{
    QJsonArray list;
    for (const QString &code : codes)
        list.append(QJsonObject{{"code", code}});
    return QJsonObject{{"param", QJsonObject{{"guiderWid", guide}, {"settingId", settingId}, {"dataCodeList", list}}}};
}
} // namespace

// There is no shared service and no init(): every data row builds its own from the fixtures, so a
// saved list cannot leak into the next row.
class tst_SandboxGuideWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void savedApps_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("errcode");
        // Number of apps saved after the request. Account 20002 starts with four at store 7002, so
        // 4 in a refused row means the old list was left alone.
        QTest::addColumn<int>("saved");
        QTest::newRow("two apps") << sgwApps({{2001, "zoDud#work.rights"}, {2003, "zoDud#work.prescription"}}) << "0" << 2;
        // An empty list is refused; it does not clear the saved apps.
        QTest::newRow("none") << sgwApps({}) << "40002" << 4;
        QTest::newRow("an unknown id") << sgwApps({{9999, "zoDud#work.rights"}}) << "40002" << 4;
        // The id is known, but the code belongs to another app. Both have to match for the app to
        // be saved.
        QTest::newRow("a code that is not the id's") << sgwApps({{2001, "zoDud#work.order#all"}}) << "40002" << 4;
        QTest::newRow("an app twice") << sgwApps({{2001, "zoDud#work.rights"}, {2001, "zoDud#work.rights"}}) << "40002" << 4;
        QList<std::pair<qint64, QString>> ten;
        for (qint64 id : {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010})
            ten.append({id, QString()});
        QTest::newRow("ten apps") << sgwApps(ten) << "40002" << 4;
    }
    void savedApps()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, errcode);
        QFETCH(int, saved);
        SandboxGuideApps apps(SandboxGateway::defaultFixturesDir());
        QCOMPARE(apps.answerFor(kSgwEdit, body, QStringLiteral("20002")).value("errcode").toString(), errcode);
        QCOMPARE(apps.savedIds(QStringLiteral("20002"), QStringLiteral("7002")).size(), saved);
        // Another account's list is its own; store 7021's guides have saved twelve.
        QCOMPARE(apps.savedIds(QStringLiteral("20003"), QStringLiteral("7002")).size(), 4);
        // The same account has four apps at 7002 and twelve at 7021, so saved lists go by account
        // and store together.
        QCOMPARE(apps.savedIds(QStringLiteral("20003"), QStringLiteral("7021")).size(), 12);
        // The next list answer and the state file show it.
        const QJsonArray listed = apps.answerFor(kSgwUserList, body, QStringLiteral("20002"))
                                      .value("data").toObject().value("userAppInfoList").toArray();
        QCOMPARE(listed.size(), saved);
        SandboxGuideApps restored(SandboxGateway::defaultFixturesDir());
        // A second service takes over the state and must give the same ids in the same order, not
        // just the same number.
        restored.restoreState(apps.state());
        QCOMPARE(restored.savedIds(QStringLiteral("20002"), QStringLiteral("7002")), apps.savedIds(QStringLiteral("20002"), QStringLiteral("7002")));
    }

    void followedFigures_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QStringList>("followed");
        // What guide 20002 follows before any change. Each refused row expects exactly this list
        // again.
        const QStringList fixture{"c10001", "c10010", "c10002", "c10003", "c10004"};
        // The codes are kept in the order sent, c10004 before c10001, because the guide chooses
        // the order of the figures as well.
        QTest::newRow("a new order") << sgwFigures("20002", 5001, {"c10004", "c10001"}) << "0" << QStringList{"c10004", "c10001"};
        // The session is 20002 while the body names 20001. This gets the code for a missing right,
        // 40301, where the faulty lists below get 40002.
        QTest::newRow("another guide's") << sgwFigures("20001", 5001, {"c10001"}) << "40301" << fixture;
        // The current setting id is 5001. An update that names another one is refused, even with a
        // good list of codes.
        QTest::newRow("an old setting") << sgwFigures("20002", 4000, {"c10001"}) << "40002" << fixture;
        QTest::newRow("none") << sgwFigures("20002", 5001, {}) << "40002" << fixture;
        // One more than the six allowed.
        QTest::newRow("seven") << sgwFigures("20002", 5001, {"c10001", "c10002", "c10003", "c10004", "c10005", "c10010", "c10011"})
                               << "40002" << fixture;
        QTest::newRow("an unknown code") << sgwFigures("20002", 5001, {"c99999"}) << "40002" << fixture;
    }
    void followedFigures()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, errcode);
        QFETCH(QStringList, followed);
        SandboxGuideFigures figures(SandboxGateway::defaultFixturesDir());
        QCOMPARE(figures.answerFor(kSgwUpdate, body, QStringLiteral("20002")).value("errcode").toString(), errcode);
        QCOMPARE(figures.followedCodes(QStringLiteral("20002")), followed);
        // Reading needs neither a current setting id nor codes, so the same helper is used with 0
        // and an empty list.
        const QJsonObject data = figures.answerFor(kSgwQuery, sgwFigures("20002", 0, {}), QStringLiteral("20002")).value("data").toObject();
        QCOMPARE(data.value("settingList").toArray().size(), followed.size());
        // Every catalogue figure is marked as followed or not.
        for (const QJsonValue &group : data.value("dictList").toArray()) {
            // Compares the mark in both directions: a followed figure must be selected, and any
            // other must not be.
            for (const QJsonValue &item : group.toObject().value("itemList").toArray())
                QCOMPARE(item.toObject().value("isSelected").toBool(), followed.contains(item.toObject().value("code").toString()));
        }
    }
};

QN_TEST_MAIN(tst_SandboxGuideWorkbench)
#include "tst_SandboxGuideWorkbench.moc"
