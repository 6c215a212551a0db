// The share manager's album half against the permission and album doubles and the sandbox
// gateway's files: the permission check and its settings prompt, saving pictures by address,
// single video downloads under names of our own and the address rule, and bulk downloads with their progress,
// errors and stop-on-error.

#include "QNTestMain.h"
#include "QNSVP.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"
#include "QNPageHarness.h"
#include "QNShareManager.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {
// What a bulk download reported, in order.
struct ShareAlbumBulkRecord
{
    // Pairs of (saved so far, total).
    QList<QPair<int, int>> progress;
    QStringList errors;
    // A list and not a flag, so that a missing or a repeated completion shows up in its size.
    QList<bool> completions;
    // The separate lists cannot tell how the three kinds of callback were interleaved; this one
    // can.
    QStringList order; // "p", "e", "c"
};
} // namespace

// The manager, the image loader and both doubles are reached through process-wide instances, so
// state would carry over from case to case. init() therefore puts in new doubles, resets the
// manager and empties the picture caches, while cleanup() closes alerts and empties the download
// folder. Within a case the manager fetches from the gateway of m_harness, and the result is read
// from the callbacks, from the lists the album double keeps and, for videos, from the files in
// m_downloads.
class tst_QNShareAlbum : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Kept apart from m_dir, which the harness works in, so that downloadedFiles() sees only what
    // the manager's downloads left.
    QTemporaryDir m_downloads;
    QNPageHarness m_harness;
    // Borrowed, like m_permissions: the installed instance owns the object. init() sets both anew
    // for each case, and neither may be used once cleanupTestCase() has taken the doubles out.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    platform::MemorySystemPermissions *m_permissions = nullptr;

    QNShareManager &manager() { return QNShareManager::sharedQNShareManager(); }
    QString file(const QString &name) const
    {
        return m_harness.gateway()->baseUrl() + QStringLiteral("/download/") + name;
    }
    // Hidden files are listed too, so a leftover under a dotted name would also be noticed.
    QStringList downloadedFiles() const { return QDir(m_downloads.path()).entryList(QDir::Files | QDir::Hidden); }

    // The returned callback keeps the bare pointer, so the record must outlive every call of it.
    // The same holds for completionInto() and errorInto().
    QNShareManager::BulkProgress progressInto(ShareAlbumBulkRecord *record)
    {
        return [record](int saved, int total) {
            record->progress.append({saved, total});
            record->order.append(QStringLiteral("p"));
        };
    }
    QNShareManager::BulkCompletion completionInto(ShareAlbumBulkRecord *record)
    {
        return [record](bool all) {
            record->completions.append(all);
            record->order.append(QStringLiteral("c"));
        };
    }
    QNShareManager::BulkError errorInto(ShareAlbumBulkRecord *record)
    {
        return [record](const QString &error) {
            record->errors.append(error);
            record->order.append(QStringLiteral("e"));
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_downloads.isValid());
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::SignedIn));
        QVERIFY(m_harness.gateway());
    }

    void cleanupTestCase()
    {
        // The instances belong to the process and not to this object, so the doubles are taken out
        // explicitly.
        platform::PhotoAlbum::setInstance(nullptr);
        platform::SystemPermissions::setInstance(nullptr);
        manager().resetForTesting();
        m_harness.finish();
    }

    void init()
    {
        QVERIFY(m_harness.reset());
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards. The
        // same goes for the permissions below.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        manager().resetForTesting();
        // Set after the reset, so that the reset cannot undo it. Without it the videos would not
        // land in the folder that the cases inspect.
        manager().setDownloadFolder(m_downloads.path());
        // Both caches go, or a picture loaded by an earlier case could be answered without asking
        // the gateway, and a held or failing address would prove nothing.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
    }

    void cleanup()
    {
        // An alert left open would be counted by the next case, which expects exactly none or one.
        // Closing may take a while, hence the wait that follows.
        for (PZAlertController *alert : PZAlertController::presentedSheets())
            alert->dismissAlertView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QDir(m_downloads.path()).removeRecursively();
        // removeRecursively() deletes the folder itself along with its contents, so it is made
        // again for the next case.
        QDir().mkpath(m_downloads.path());
    }

    // Authorised: yes at once. Restricted or denied: the settings prompt and no. Undecided:
    // the user is asked and the answer follows theirs, without a prompt.
    void albumPermission_data()
    {
        QTest::addColumn<int>("status");
        // The answer the double gives when the user is asked; -1 means that none is set up,
        // because the row must be decided without asking.
        QTest::addColumn<int>("userAnswer");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("asked");
        const int authorised = platform::SystemPermissions::Authorized;
        const int denied = platform::SystemPermissions::Denied;
        QTest::newRow("authorised") << authorised << -1 << true << false << false;
        QTest::newRow("restricted") << int(platform::SystemPermissions::Restricted) << -1 << false << true << false;
        QTest::newRow("denied") << denied << -1 << false << true << false;
        // A refusal given just now yields a plain no. The settings prompt is kept for a refusal
        // that already stood before the call.
        QTest::newRow("asked, refused") << int(platform::SystemPermissions::NotDetermined) << denied << false << false
                                        << true;
        QTest::newRow("asked, granted") << int(platform::SystemPermissions::NotDetermined) << authorised << true
                                        << false << true;
    }
    void albumPermission()
    {
        QFETCH(int, status);
        QFETCH(int, userAnswer);
        QFETCH(bool, allowed);
        QFETCH(bool, prompt);
        QFETCH(bool, asked);
        const int album = int(platform::SystemPermissions::Kind::Album);
        // The double looks up its statuses and answers by the number of the permission kind, so
        // the enum is converted once and used for both and for the check of requested.
        m_permissions->statuses.insert(album, status);
        if (userAnswer >= 0)
            m_permissions->answers.insert(album, userAnswer);
        QList<bool> answers;
        manager().isCanVisitPhotoLibrary([&](bool ok) { answers.append(ok); });
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), allowed);
        // Tells whether the user was really asked: an already decided status must be answered
        // without a request.
        QCOMPARE(m_permissions->requested.contains(album), asked);
        if (!prompt)
            QCOMPARE(PZAlertController::presentedSheets().size(), 0);
        if (prompt) {
            // The answer may arrive before the alert is up, so the alert is awaited separately.
            QTRY_COMPARE(PZAlertController::presentedSheets().size(), 1);
            PZAlertController *alert = PZAlertController::presentedSheets().first();
            QCOMPARE(alert->titleLabel()->text(), QStringLiteral("温馨提示"));
            QCOMPARE(alert->messageView()->toPlainText(), QStringLiteral("请您设置允许APP使用相册服务\n设置>隐私>相册"));
            QCOMPARE(alert->cancelButton()->title(), QStringLiteral("取消"));
            QCOMPARE(alert->sureButton()->title(), QStringLiteral("立即开启"));
        }
    }

    // "立即开启" reports 1 and opens the settings page; "取消" only reports 0.
    void promptButtons_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("index");
        QTest::newRow("立即开启") << true << 1;
        QTest::newRow("取消") << false << 0;
    }
    void promptButtons()
    {
        QFETCH(bool, open);
        QFETCH(int, index);
        QList<int> indexes;
        manager().showAlertWithmessage(QStringLiteral("请开启相册"), [&](int i) { indexes.append(i); });
        QTRY_COMPARE(PZAlertController::presentedSheets().size(), 1);
        PZAlertController *alert = PZAlertController::presentedSheets().first();
        // The two buttons are brought to one type for the conditional expression; the cast on one
        // side is enough, as the other converts to QWidget *.
        QWidget *button = open ? static_cast<QWidget *>(alert->sureButton()) : alert->cancelButton();
        QN_SETTLE(button);
        QN_TAP(button);
        // The list must hold exactly one index, so a button that reported twice would fail. For
        // the cancel row the next check expects the settings counter to stay at 0.
        QTRY_COMPARE(indexes, QList<int>{index});
        QTRY_COMPARE(m_permissions->settingsOpened, open ? 1 : 0);
    }

    // Two saves by address at once: each hears its own outcome.
    void savesByAddressAnswerTheirOwnCallbacks()
    {
        QList<bool> first;
        QList<bool> second;
        // The second save starts before the first can have answered through the event loop. If the
        // manager kept a single callback for all saves, one list would stay empty or receive the
        // other's outcome.
        manager().saveToPhotoWithUrl(file(QStringLiteral("album_red.png")), [&](bool ok) { first.append(ok); });
        manager().saveToPhotoWithUrl(file(QStringLiteral("missing.png")), [&](bool ok) { second.append(ok); });
        QTRY_VERIFY(!first.isEmpty() && !second.isEmpty());
        QCOMPARE(first, QList<bool>{true});
        QCOMPARE(second, QList<bool>{false});
        QCOMPARE(m_album->written.size(), 1);

        QList<bool> list;
        // A list of addresses gives one answer for the whole, not one per picture: two pictures, a
        // single true.
        manager().saveToPhotosWithUrl({file(QStringLiteral("album_green.png")), file(QStringLiteral("album_blue.png"))},
                                      [&](bool ok) { list.append(ok); });
        QTRY_COMPARE(list, QList<bool>{true});
        manager().saveToPhotosWithUrl({}, [&](bool ok) { list.append(ok); });
        // Checked without waiting: an empty list is answered with false inside the call itself.
        QCOMPARE(list, (QList<bool>{true, false}));
    }

    // One picture: its bytes reported while they arrive, then saved; a missing one fails with
    // a reason and saves nothing.
    // The album's toasts are text below the centre, a sixth of the window down, for 2 s.
    void saveToastBelowTheCentre()
    {
        QList<bool> saved;
        manager().saveToPhoto(QImage(), [&](bool ok) { saved.append(ok); });
        // A null image fails inside the call, so the answer is compared without waiting; only the
        // toast is awaited.
        QCOMPARE(saved, QList<bool>{false});
        QTRY_VERIFY(QNSVP::isShowing());
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("保存失败"));
        QWidget *hud = QNSVP::hud();
        QVERIFY(hud && hud->window());
        QVERIFY(QNSVP::currentOffsetY() > 0);
        // A window 812 high gives 135.33, rounded to 135. The check above makes sure that the
        // offset is not simply zero.
        QCOMPARE(QNSVP::currentOffsetY(), qRound(hud->window()->height() / 6.0));
        // Taken down here so that the toast does not stay up into the next case.
        QNSVP::dismissAll();
    }

    void singleImageDownload()
    {
        QList<QPair<qint64, qint64>> progress;
        QList<QPair<bool, QString>> outcomes;
        manager().downloadImageToAlbumWithUrl(
            file(QStringLiteral("album_red.png")),
            [&](qint64 received, qint64 expected) { progress.append({received, expected}); },
            [&](bool ok, const QString &error) { outcomes.append({ok, error}); });
        QTRY_COMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.first().first);
        QCOMPARE(m_album->written.size(), 1);
        // The expected size comes from the fixture itself and not from a written number, so the
        // picture can be replaced without touching this case.
        const qint64 size = QFileInfo(QFINDTESTDATA("../../fixtures/gateway/files/album_red.png")).size();
        QVERIFY(size > 0);
        QVERIFY(!progress.isEmpty());
        // The last report must have all bytes received and the same number expected, which also
        // shows that the total was known.
        QCOMPARE(progress.last(), (QPair<qint64, qint64>{size, size}));

        // The variant taking a QUrl, here without a progress callback, which is optional.
        manager().downloadImageToAlbumWithURL(QUrl(file(QStringLiteral("missing.png"))), nullptr,
                                              [&](bool ok, const QString &error) { outcomes.append({ok, error}); });
        QTRY_COMPARE(outcomes.size(), 2);
        QVERIFY(!outcomes.last().first);
        QVERIFY(!outcomes.last().second.isEmpty());
        // Still the one picture from the first download; the failed one added nothing.
        QCOMPARE(m_album->written.size(), 1);
    }

    // Every video gets a new name of our own inside the download folder; of the server's
    // suggested name only a known video extension survives (it may send nothing else), any
    // other suggestion gives "mp4". The album gets that file.
    void videoGetsOurOwnUniqueName_data()
    {
        // What the gateway is asked to suggest as file name, and the extension our own name must
        // end in. An upper case extension comes out in lower case, and a bare "m4v" without a dot
        // counts as an extension too.
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << QStringLiteral("clip.mp4") << QStringLiteral("mp4");
        QTest::newRow("upper case") << QStringLiteral("Clip.MOV") << QStringLiteral("mov");
        QTest::newRow("only the extension") << QStringLiteral("m4v") << QStringLiteral("m4v");
        QTest::newRow("only a dotted extension") << QStringLiteral(".mov") << QStringLiteral("mov");
        QTest::newRow("climbing out") << QStringLiteral("../../evil.mp4") << QStringLiteral("mp4");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\x.mov") << QStringLiteral("mov");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("mp4");
        QTest::newRow("not a video") << QStringLiteral("run.sh") << QStringLiteral("mp4");
        // The text after the last dot is "/b" and no video extension, so the "mp4" inside the path
        // does not matter; the name falls back to "mp4".
        QTest::newRow("extension with a path") << QStringLiteral("a.mp4/../../b") << QStringLiteral("mp4");
        QTest::newRow("hidden") << QStringLiteral(".profile") << QStringLiteral("mp4");
    }
    void videoGetsOurOwnUniqueName()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, extension);
        // Percent-encoding turns slashes, backslashes and dots-and-slashes paths into one plain
        // query value, so the suggestion reaches the gateway whole instead of changing the
        // address. For "../../evil.mp4" each slash travels as %2F.
        const QString address = file(QStringLiteral("report.txt")) + QStringLiteral("?filename=")
            + QString::fromLatin1(QUrl::toPercentEncoding(suggested));
        QList<QPair<qint64, qint64>> progress;
        QList<bool> outcomes;
        // The same address is fetched twice, one after the other, because a name built from the
        // address or the suggestion would collide on the second round.
        for (int k = 0; k < 2; ++k) {
            manager().downloadVideoToAlbumWithUrl(
                address, [&](qint64 received, qint64 expected) { progress.append({received, expected}); },
                [&](bool ok, const QString &) { outcomes.append(ok); });
            QTRY_COMPARE(outcomes.size(), k + 1);
        }
        QCOMPARE(outcomes, (QList<bool>{true, true}));
        QCOMPARE(m_album->writtenVideos.size(), 2);
        // The temporary folder may be reached through a symbolic link, so both sides are compared
        // in canonical form.
        const QString folder = QFileInfo(m_downloads.path()).canonicalFilePath();
        // Anchored at both ends, so nothing of the suggestion can remain. For "Clip.MOV" the name
        // has to be "video-", 32 lower case hex digits and ".mov".
        const QRegularExpression form(QStringLiteral("^video-[0-9a-f]{32}\\.") + extension + QLatin1Char('$'));
        for (const QString &path : m_album->writtenVideos) {
            QVERIFY2(form.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
            QCOMPARE(QFileInfo(path).canonicalPath(), folder);
        }
        QVERIFY(m_album->writtenVideos.at(0) != m_album->writtenVideos.at(1));
        QVERIFY(!progress.isEmpty());
        // The last report belongs to the second download, yet it can be compared with the first
        // file because both hold the same content.
        QCOMPARE(progress.last().first, QFileInfo(m_album->writtenVideos.first()).size());
        // Two downloads, two files: no partial or temporary file may remain beside them.
        QCOMPARE(downloadedFiles().size(), 2);
    }

    // Only https, or http to this machine, is fetched, also where a redirect leads; anything
    // else fails with the address message and leaves nothing behind.
    void videoAddressesOutsideTheRuleAreRefused_data()
    {
        // Each row fills one column only. With a redirect the case makes up the address itself,
        // one that is allowed and then leads to the forbidden target.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("redirect");
        QTest::newRow("plain http elsewhere") << QStringLiteral("http://video.example.com/a.mp4") << QString();
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QString();
        // The host is this machine, but that excuses only http and no other scheme.
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/a.mp4") << QString();
        QTest::newRow("no scheme") << QStringLiteral("video.example.com/a.mp4") << QString();
        QTest::newRow("redirect to plain http") << QString() << QStringLiteral("http://video.example.com/a.mp4");
    }
    void videoAddressesOutsideTheRuleAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(QString, redirect);
        if (!redirect.isEmpty()) {
            SandboxGateway::Behaviour moved;
            moved.redirectTo = redirect;
            // The first request is permitted and really goes to the gateway, so only a check of
            // the redirect target can refuse this row.
            m_harness.gateway()->setBehaviour(QStringLiteral("/download/moved.mp4"), moved);
            address = file(QStringLiteral("moved.mp4"));
        }
        QList<QPair<bool, QString>> outcomes;
        manager().downloadVideoToAlbumWithUrl(address, nullptr,
                                              [&](bool ok, const QString &error) { outcomes.append({ok, error}); });
        QTRY_COMPARE(outcomes.size(), 1);
        // A refused redirect has to give the same text as a refused address, not a general network
        // error.
        QCOMPARE(outcomes.first(), (QPair<bool, QString>{false, QStringLiteral("视频地址无效")}));
        QVERIFY(m_album->writtenVideos.isEmpty());
        QVERIFY(downloadedFiles().isEmpty());
        m_harness.gateway()->clearBehaviours();
    }

    // A redirect that stays within the rule is followed.
    void videoFollowsAnAllowedRedirect()
    {
        SandboxGateway::Behaviour moved;
        // The address asked for ends in ".mp4" while the target suggests "b.mov", so the check for
        // ".mov" below shows that the extension comes from the final answer.
        moved.redirectTo = file(QStringLiteral("report.txt")) + QStringLiteral("?filename=b.mov");
        m_harness.gateway()->setBehaviour(QStringLiteral("/download/moved.mp4"), moved);
        QList<bool> outcomes;
        manager().downloadVideoToAlbumWithUrl(file(QStringLiteral("moved.mp4")), nullptr,
                                              [&](bool ok, const QString &) { outcomes.append(ok); });
        QTRY_COMPARE(outcomes, QList<bool>{true});
        QCOMPARE(m_album->writtenVideos.size(), 1);
        QVERIFY(m_album->writtenVideos.first().endsWith(QStringLiteral(".mov")));
        m_harness.gateway()->clearBehaviours();
    }

    void failedVideoLeavesNothing()
    {
        QList<QPair<bool, QString>> outcomes;
        manager().downloadVideoToAlbumWithUrl(file(QStringLiteral("missing.mp4")), nullptr,
                                              [&](bool ok, const QString &error) { outcomes.append({ok, error}); });
        QTRY_COMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().first);
        // Only the presence of a reason is checked, as the wording for a missing file is not fixed
        // here.
        QVERIFY(!outcomes.first().second.isEmpty());
        QVERIFY(m_album->writtenVideos.isEmpty());
        QVERIFY(downloadedFiles().isEmpty());
    }

    void bulkOfNothing()
    {
        ShareAlbumBulkRecord record;
        manager().downloadMultipleImagesToAlbumWithUrls({}, false, progressInto(&record), completionInto(&record),
                                                        errorInto(&record));
        QTRY_COMPARE(record.completions.size(), 1);
        QCOMPARE(record.progress, (QList<QPair<int, int>>{{0, 0}}));
        // Nothing to do counts as all done. That differs from saveToPhotosWithUrl(), which answers
        // an empty list with false.
        QCOMPARE(record.completions.first(), true);
        QCOMPARE(record.order, (QStringList{QStringLiteral("p"), QStringLiteral("c")}));
    }

    // Four items, one missing, without stop-on-error: (0, 4), one progress per success up to
    // (3, 4), one error, then completion(false).
    void bulkWithOneFailure_data()
    {
        QTest::addColumn<bool>("videos");
        QTest::newRow("images") << false;
        QTest::newRow("videos") << true;
    }
    void bulkWithOneFailure()
    {
        QFETCH(bool, videos);
        // The video row uses the same picture addresses; only the download path and the album list
        // that receives the files differ.
        const QStringList urls{file(QStringLiteral("album_red.png")), file(QStringLiteral("missing.png")),
                               file(QStringLiteral("album_green.png")), file(QStringLiteral("album_blue.png"))};
        ShareAlbumBulkRecord record;
        auto table = videos ? manager().downloadMultipleVideosToAlbumWithUrls(urls, false, progressInto(&record),
                                                                              completionInto(&record), errorInto(&record))
                            : manager().downloadMultipleImagesToAlbumWithUrls(urls, false, progressInto(&record),
                                                                              completionInto(&record), errorInto(&record));
        QVERIFY(table);
        // Read before the event loop runs again: all four tasks are in the table when the call
        // returns, so none can have finished and left yet.
        QCOMPARE(table->tasks.size(), 4);
        QTRY_COMPARE(record.completions.size(), 1);
        QCOMPARE(record.completions.first(), false);
        // The number counts successes and is not the position in the list, so it climbs to 4 - 1 =
        // 3 whichever order the answers come in. The failure makes no progress report.
        QCOMPARE(record.progress, (QList<QPair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
        QCOMPARE(record.errors.size(), 1);
        // Only the first and last places are fixed. The error may fall anywhere between the
        // successes, depending on which answer arrives first.
        QCOMPARE(record.order.first(), QStringLiteral("p"));
        QCOMPARE(record.order.last(), QStringLiteral("c"));
        // Finished tasks leave the table, the failed one included.
        QVERIFY(table->tasks.isEmpty());
        QCOMPARE(videos ? m_album->writtenVideos.size() : m_album->written.size(), 3);
    }

    // With stop-on-error the first failure reports its error, cancels the rest and no
    // completion follows.
    void bulkStopsAtTheFirstError()
    {
        const QStringList urls{file(QStringLiteral("missing.png")), file(QStringLiteral("album_red.png"))};
        // The picture that would succeed is held back, so the failure comes first.
        SandboxGateway::Behaviour held;
        // The gateway holds the answer back, so this download is still open when the missing
        // picture fails.
        held.hold = true;
        m_harness.gateway()->setBehaviour(QStringLiteral("/download/album_red.png"), held);
        ShareAlbumBulkRecord record;
        auto table = manager().downloadMultipleImagesToAlbumWithUrls(urls, true, progressInto(&record),
                                                                     completionInto(&record), errorInto(&record));
        QTRY_COMPARE(record.errors.size(), 1);
        // The cancelled tasks must be gone by the time the error has been reported, so no further
        // wait is made.
        QVERIFY(table->tasks.isEmpty());
        // A later save going all the way shows the cancelled item had its chance to answer.
        bool later = false;
        manager().saveToPhotoWithUrl(file(QStringLiteral("album_blue.png")), [&](bool) { later = true; });
        QTRY_VERIFY(later);
        // One more pass delivers anything still queued before the absence of a completion is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(record.completions.isEmpty());
        // Just the opening report; the cancelled picture must not count as saved.
        QCOMPARE(record.progress, (QList<QPair<int, int>>{{0, 2}}));
        // The later save may have written its one picture. A second one would be the cancelled
        // picture.
        QVERIFY(m_album->written.size() <= 1);
        m_harness.gateway()->clearBehaviours();
    }

    void cancellingTables()
    {
        // A null table has to be accepted; coming back from the call is the whole check.
        manager().cancelAllDownloadRequestQueues(nullptr);
        ShareAlbumBulkRecord record;
        SandboxGateway::Behaviour held;
        // Held so that the task is surely still running when it is cancelled; otherwise the table
        // might empty itself by finishing.
        held.hold = true;
        m_harness.gateway()->setBehaviour(QStringLiteral("/download/album_green.png"), held);
        auto table = manager().downloadMultipleImagesToAlbumWithUrls({file(QStringLiteral("album_green.png"))}, false,
                                                                     progressInto(&record), completionInto(&record),
                                                                     errorInto(&record));
        QCOMPARE(table->tasks.size(), 1);
        manager().cancelAllDownloadRequestQueues(table);
        // Checked without waiting: cancelling empties the table within the call.
        QVERIFY(table->tasks.isEmpty());
        m_harness.gateway()->clearBehaviours();
    }
};

QN_TEST_MAIN(tst_QNShareAlbum)
#include "tst_QNShareAlbum.moc"
