#include "QNWalk.h"

#include "CTMediator.h"
#include "QNAlertController.h"
#include "PZAppConfigClass.h"
#include "PZRemoteLogConfig.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNUserDefaults.h"
#include "QNUserInput.h"
#include "QNWidgetLookCheck.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kWalkPollMs = 100;
constexpr int kWalkAttempts = 150; // 15 s per stop
constexpr int kWalkSettleMs = 500;
constexpr int kWalkWidgetLookMs = 2000;
// Far above any page of the walk (the most a page holds is told at the end).
constexpr qsizetype kWalkWidgetCeiling = 20000;

// Words of a toast that tells the user something failed.
const QStringList &errorWords()
{
    static const QStringList words = {
        QStringLiteral("失败"), QStringLiteral("异常"), QStringLiteral("错误"), QStringLiteral("无法"),
        QStringLiteral("无权"), QStringLiteral("不是该门店"), QStringLiteral("请重新"), QStringLiteral("超时"),
        QStringLiteral("服务出错"), QStringLiteral("无法连接")};
    return words;
}

bool readsAsError(const QString &text)
{
    return std::any_of(errorWords().cbegin(), errorWords().cend(), [&](const QString &word) { return text.contains(word); });
}

// A text that tells the user why a page shows nothing: an error, an answer it could not read
// ("…数据有误", "…过大"), a later try asked for, a right the store lacks.
bool readsAsTelling(const QString &text)
{
    static const QStringList words = {QStringLiteral("有误"), QStringLiteral("过大"), QStringLiteral("稍后重试"),
                                      QStringLiteral("暂未开通")};
    return readsAsError(text) || std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); });
}

// A page's word for an answer it refused to read.
bool readsAsRefusal(const QString &text)
{
    static const QStringList words = {QStringLiteral("数据有误"), QStringLiteral("格式有误"), QStringLiteral("格式错误"),
                                      QStringLiteral("数据异常"), QStringLiteral("条件有误"), QStringLiteral("结果异常")};
    return std::any_of(words.cbegin(), words.cend(), [&](const QString &word) { return text.contains(word); });
}

// The toasts the walk provokes on purpose: the first field of each line that is not a comment;
// a text ending in "*" stands for every toast that starts with what comes before it.
QStringList expectedToasts()
{
    QStringList texts;
    QFile file(QStringLiteral(QN_WALK_EXPECTED_TOASTS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString text = line.section(QLatin1Char('\t'), 0, 0).trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('#')))
            texts.append(text);
    }
    return texts;
}

// The stops a bad answer kind makes with nothing told, by the page's own text: "kind\tstep" of
// each line that is not a comment, with its reason.
QHash<QString, QString> expectedStops()
{
    QHash<QString, QString> stops;
    QFile file(QStringLiteral(QN_WALK_EXPECTED_STOPS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return stops;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && !line.startsWith(QLatin1Char('#')))
            stops.insert(fields.at(0).trimmed() + QLatin1Char('\t') + fields.at(1).trimmed(), fields.at(2).trimmed());
    }
    return stops;
}

bool listed(const QStringList &expected, const QString &text)
{
    for (const QString &e : expected) {
        if (e == text || (e.endsWith(QLatin1Char('*')) && text.startsWith(e.chopped(1))))
            return true;
    }
    return false;
}
} // namespace

QNWalk::QNWalk(QWidget *window, QString directory, bool requestLog, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(std::move(directory))
    , m_requestLog(requestLog)
{
    // Before the first page is painted: from then on, what the platform style draws is seen.
    QNWidgetLookCheck::install();
}

void QNWalk::add(QString name, std::function<bool()> ready, std::function<void()> act)
{
    m_steps.append({std::move(name), std::move(ready), std::move(act)});
}

void QNWalk::addInterruption(std::function<bool()> pass)
{
    m_interruptions.append(std::move(pass));
}

void QNWalk::start()
{
    quietRequestLog();
    // Toasts come and go between steps: look for new ones often (the presenters keep twenty).
    auto *toasts = new QTimer(this);
    connect(toasts, &QTimer::timeout, this, &QNWalk::collectToasts);
    toasts->start(kWalkPollMs);
    // A page that builds a widget per row of a huge list stalls every paint: told with the parent
    // that holds them, and the walk stops.
    auto *widgets = new QTimer(this);
    connect(widgets, &QTimer::timeout, this, &QNWalk::countWidgets);
    widgets->start(kWalkWidgetLookMs);
    QTimer::singleShot(kWalkSettleMs, this, [this] { runStep(0, 0); });
}

bool QNWalk::passInterruptions()
{
    for (const auto &pass : std::as_const(m_interruptions)) {
        if (pass())
            return true;
    }
    return false;
}

void QNWalk::restart()
{
    if (m_restart)
        m_restart();
    else
        fail(QStringLiteral("the walk cannot start the app again"));
}

bool QNWalk::storeRightsHold(const QString &key)
{
    return QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()).contains(key);
}

QString QNWalk::foreignWindow() const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != m_window && top->isVisible() && top->windowType() != Qt::ToolTip)
            return QNUserInput::describe(top) + (top->windowTitle().isEmpty() ? QString() : QStringLiteral(" «%1»").arg(top->windowTitle()));
    }
    return {};
}

QString QNWalk::fallbackShown() const
{
    // The mediator's answer for a name no module registers: its page, or its toast where no
    // page could be pushed. A toast that came and went between two looks still counts.
    if (QWidget *page = visibleNamed("CTMediatorFallbackPage")) {
        const QString missing = page->property("missingName").toString();
        return QStringLiteral("the page for a name no module registers%1")
            .arg(missing.isEmpty() ? QString() : QStringLiteral(" («%1»)").arg(missing));
    }
    if (QNSVP::recentMessages().contains(CTMediator::kFallbackMessage))
        return QStringLiteral("the toast for a name no module registers «%1»").arg(CTMediator::kFallbackMessage);
    return {};
}

void QNWalk::countWidgets()
{
    if (m_finished)
        return;
    const QList<QWidget *> all = m_window->findChildren<QWidget *>();
    if (all.size() > m_mostWidgets) {
        m_mostWidgets = all.size();
        m_mostWidgetsAt = m_saved.isEmpty() ? QStringLiteral("the start") : m_saved.last();
    }
    if (all.size() <= kWalkWidgetCeiling)
        return;
    QHash<QWidget *, int> children;
    for (QWidget *widget : all)
        ++children[widget->parentWidget()];
    QWidget *crowded = nullptr;
    for (auto it = children.cbegin(); it != children.cend(); ++it) {
        if (!crowded || it.value() > children.value(crowded))
            crowded = it.key();
    }
    QString path;
    for (QWidget *w = crowded; w && w != m_window; w = w->parentWidget())
        path.prepend(QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className()));
    stop(QStringLiteral("the window holds %1 widgets, %2 of them children of %3: a page built a widget per row of a list")
             .arg(all.size())
             .arg(children.value(crowded))
             .arg(path),
         false);
}

void QNWalk::collectToasts()
{
    // The presenters' lists are emptied as each feature begins: what they hold was shown in it.
    // A page's own toast is an overlay on the window; those up before the feature began are not its.
    QStringList shown = QNSVP::recentMessages() + PZToastPresenter::recentMessages();
    for (PZToastOverlay *overlay : PZToastOverlay::overlaysOn(m_window)) {
        if (!m_overlaysBefore.contains(overlay))
            shown.append(overlay->message());
    }
    for (const QString &text : std::as_const(shown)) {
        if (text.trimmed().isEmpty())
            continue;
        if (readsAsTelling(text) && !m_toldInFeature.contains(QStringLiteral("«%1»").arg(text)))
            m_toldInFeature.append(QStringLiteral("«%1»").arg(text));
        const bool known = std::any_of(m_toasts.cbegin(), m_toasts.cend(), [&](const Toast &t) { return t.text == text; });
        if (!known)
            m_toasts.append({text, QString()});
    }
}

QStringList QNWalk::unexpectedErrorToasts() const
{
    const QStringList expected = expectedToasts();
    QStringList lines;
    for (const Toast &toast : m_toasts) {
        if (readsAsError(toast.text) && !listed(expected, toast.text))
            lines.append(QStringLiteral("«%1» (before %2)").arg(toast.text, toast.beforePicture.isEmpty() ? QStringLiteral("the end") : toast.beforePicture));
    }
    return lines;
}

bool QNWalk::stopsHere()
{
    if (const QString other = foreignWindow(); !other.isEmpty()) {
        stop(QStringLiteral("a window other than the main window appeared: %1").arg(other), false);
        return true;
    }
    if (const QString fallback = fallbackShown(); !fallback.isEmpty()) {
        stop(QStringLiteral("the app showed %1").arg(fallback), false);
        return true;
    }
    return false;
}

void QNWalk::quietRequestLog() const
{
    if (m_requestLog)
        return;
    // The SDKs turn their debug printing on each time they start (after consent, on an
    // environment change): keep it off while walking.
    PZAppConfigClass::sharedInstance().isDebug = false;
    PZRemoteLogConfig::sharedInstance()->isDebug = false;
    PZRemoteLogConfig::sharedInstance()->isPrintInsideLog = false;
}

void QNWalk::runStep(int index, int attempt)
{
    if (m_finished)
        return;
    quietRequestLog();
    if (stopsHere())
        return;
    if (index >= m_steps.size()) {
        finish(0);
        return;
    }
    const bool featureStart = nextFeature(index) == index;
    if (attempt == 0 && featureStart) {
        // A feature begins: what is told from here on is its pages' telling.
        beginTelling();
        // Reached by its steps, not by a jump after a stop: the walk stands where its steps put it.
        if (index != m_resumedAt)
            m_afterToldStop.clear();
        m_resumedAt = -1;
    }
    m_current = index;
    m_recovering = false;
    const int generation = m_generation;
    const Step &step = m_steps.at(index);
    if (!step.ready()) {
        if (m_finished || generation != m_generation)
            return;
        if (attempt >= kWalkAttempts) {
            fail(QStringLiteral("the walk did not reach the %1").arg(step.name));
            return;
        }
        QTimer::singleShot(kWalkPollMs, this, [this, index, attempt, generation] {
            if (generation == m_generation)
                runStep(index, attempt + 1);
        });
        return;
    }
    // Let the page settle (push transition, layout) before it is saved or acted on.
    QTimer::singleShot(kWalkSettleMs, this, [this, index, generation] {
        if (m_finished || generation != m_generation || stopsHere())
            return;
        m_steps.at(index).act();
        if (generation != m_generation)
            return;
        // The feature's page is opened: what comes from here on is its telling, not the telling
        // of the page it was opened from.
        if (nextFeature(index) == index)
            beginTelling();
        QTimer::singleShot(kWalkSettleMs, this, [this, index, generation] {
            if (generation == m_generation)
                runStep(index + 1, 0);
        });
    });
}

int QNWalk::nextFeature(int from) const
{
    for (int i = std::max(0, from); i < m_steps.size(); ++i) {
        const QString &name = m_steps.at(i).name;
        // A store chosen from a workbench's title starts one too: what follows is that store's.
        if (name.startsWith(QLatin1String("workbench tile ")) || name == QLatin1String("sign-out")
            || name.startsWith(QLatin1String("login page for ")) || name == QLatin1String("workbench title to change the store"))
            return i;
    }
    return -1;
}

bool QNWalk::tap(QWidget *target, QPoint pos)
{
    if (m_finished || m_recovering)
        return false;
    const QString why = QNUserInput::tap(target, pos);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot tap: %1").arg(why));
    return why.isEmpty();
}

bool QNWalk::scroll(QWidget *target, QPoint angleDelta)
{
    if (m_finished || m_recovering)
        return false;
    const QString why = QNUserInput::scroll(target, angleDelta);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot scroll: %1").arg(why));
    return why.isEmpty();
}

bool QNWalk::type(QWidget *target, const QString &text)
{
    if (m_finished || m_recovering)
        return false;
    // As a user types over what a field holds: select it all first.
    QString why = QNUserInput::key(target, Qt::Key_A, Qt::ControlModifier);
    if (why.isEmpty())
        why = QNUserInput::type(target, text);
    if (!why.isEmpty())
        fail(QStringLiteral("cannot type: %1").arg(why));
    return why.isEmpty();
}

bool QNWalk::tapRow(QNTableView *table, int row, int section)
{
    if (!table)
        return tap(nullptr);
    const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(row, section));
    return tap(table->viewport(), QPoint(int(rect.center().x()), int(rect.center().y()) - table->contentOffsetY()));
}

void QNWalk::save(const QString &name)
{
    // The whole window: pages, bars and every overlay inside it (toasts, cards, dim layers).
    keep(name, m_window->grab(), m_window);
}

void QNWalk::savePage(const QString &name, QWidget *page)
{
    if (!page)
        return fail(QStringLiteral("no page to save as %1").arg(name));
    keep(name, page->grab(), page);
}

void QNWalk::keep(const QString &name, const QPixmap &picture, QWidget *root)
{
    QDir().mkpath(m_directory);
    // Numbered as taken: the files sort in the walk's order, one number each.
    const QString file = QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(name);
    collectToasts();
    for (Toast &toast : m_toasts) {
        if (toast.beforePicture.isEmpty())
            toast.beforePicture = file;
    }
    if (picture.save(QDir(m_directory).filePath(file)))
        m_saved.append(file);
    // Error texts on the page itself (an unreadable answer told in place, not by a toast), told
    // at the end with their picture: under the sandbox's answer modes, the pages that refused.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QString text = label->text();
        if (!label->isVisible() || text.size() > 60)
            continue;
        if (!readsAsTelling(text))
            continue;
        if (!m_toldInFeature.contains(QStringLiteral("«%1» on the page").arg(text)))
            m_toldInFeature.append(QStringLiteral("«%1» on the page").arg(text));
        if (!m_pageErrors.contains(file + QStringLiteral(": ") + text))
            m_pageErrors.append(file + QStringLiteral(": ") + text);
    }
    // What the picture shows is checked on the widgets: every page of the walk, told together
    // at the end so one run names them all.
    for (const QString &fault : QNWidgetLookCheck::faults(root))
        m_lookFaults.append(QStringLiteral("%1: %2").arg(file, fault));
}

bool QNWalk::saveAndGoBack(const QString &name, QWidget *page)
{
    save(name);
    return tap(backButtonOf(page));
}

QString QNWalk::alertShown() const
{
    // Its texts are read from the alert itself: while it shows it may draw them from a picture.
    for (QNAlertController *alert : m_window->findChildren<QNAlertController *>()) {
        if (!alert->isVisible())
            continue;
        const QString text = QStringList{alert->title(), alert->message()}.join(QLatin1Char(' ')).trimmed();
        if (readsAsTelling(text))
            return QStringLiteral("«%1» in an alert").arg(text);
    }
    return {};
}

void QNWalk::beginTelling()
{
    collectToasts();
    m_overlaysBefore.clear();
    for (PZToastOverlay *overlay : PZToastOverlay::overlaysOn(m_window))
        m_overlaysBefore.insert(overlay);
    QNSVP::clearRecentMessages();
    PZToastPresenter::clearRecentMessages();
    m_toldInFeature.clear();
}

void QNWalk::fail(const QString &message)
{
    stop(message, true);
}

void QNWalk::stop(const QString &message, bool mayBeTold)
{
    if (m_finished || m_recovering)
        return;
    save(QStringLiteral("stopped"));
    std::fprintf(m_errors, "screens: %s\n", qPrintable(message));
    std::fflush(m_errors);
    const bool keepGoing = m_answers != Answers::Whole;
    const QString line = QStringLiteral("%1 (%2)").arg(message, m_saved.isEmpty() ? QString() : m_saved.last());
    // Under bad answers a page may stop the walk, once it told the user why. A feature that
    // cannot begin right after such a stop (its tile is another store's, the store choice having
    // stopped) stands where that told stop left the walk.
    // Every telling of the feature, the page's own among them (the page it was opened from may
    // tell of its own loads too).
    QString told = m_toldInFeature.join(QStringLiteral(", "));
    if (told.isEmpty())
        told = alertShown();
    if (told.isEmpty() && nextFeature(m_current) == m_current && !m_afterToldStop.isEmpty())
        told = QStringLiteral("nothing of its own, where the told stop at %1 left the walk").arg(m_afterToldStop);
    if (told.isEmpty() && !m_badKind.isEmpty()) {
        const QString why = expectedStops().value(m_badKind + QLatin1Char('\t') + m_steps.at(m_current).name);
        if (!why.isEmpty())
            told = QStringLiteral("nothing, and its text says so (tests/walk/expected_stops.tsv: %1)").arg(why);
    }
    if (m_answers == Answers::Bad && mayBeTold && !told.isEmpty()) {
        m_toldStops.append(QStringLiteral("%1: told %2").arg(line, told));
        if (m_afterToldStop.isEmpty())
            m_afterToldStop = m_saved.isEmpty() ? QString() : m_saved.last();
    } else if (keepGoing) {
        m_notTaken.append(line);
        m_afterToldStop.clear();
    }
    const int next = keepGoing ? nextFeature(m_current + 1) : -1;
    m_resumedAt = next;
    if (next < 0) {
        // Under an answer mode the lists kept decide the status.
        finish(keepGoing ? 0 : 1);
        return;
    }
    std::fprintf(m_errors, "screens: going on at the %s\n", qPrintable(m_steps.at(next).name));
    std::fflush(m_errors);
    // What the step was doing is dropped: its taps fail quietly, its next steps never run.
    m_recovering = true;
    ++m_generation;
    const int generation = m_generation;
    QNSVP::dismissAll();
    // Alerts, cards and sheets the step left up go, as a user closes them (by class name: the
    // modules' overlays, whose headers the runner does not see).
    for (QWidget *overlay : m_window->findChildren<QWidget *>()) {
        if (overlay->isVisible()
            && (overlay->inherits("QNAlertController") || overlay->inherits("ECAlertController")
                || overlay->inherits("ECPresentationOverlay") || overlay->inherits("QNFilterViewController")))
            overlay->deleteLater();
    }
    for (QNNavigationViewController *nav : m_window->findChildren<QNNavigationViewController *>()) {
        if (nav->isVisible())
            nav->popToRootViewControllerAnimated(false);
    }
    QTimer::singleShot(kWalkSettleMs, this, [this, next, generation] {
        if (generation == m_generation)
            runStep(next, 0);
    });
}

void QNWalk::finish(int status)
{
    if (m_finished)
        return;
    m_finished = true;
    collectToasts();
    if (!m_toasts.isEmpty()) {
        std::printf("screens: %lld toasts shown:\n", static_cast<long long>(m_toasts.size()));
        for (const Toast &toast : std::as_const(m_toasts))
            std::printf("  %s: %s\n", qPrintable(toast.beforePicture.isEmpty() ? QStringLiteral("(after the last picture)") : toast.beforePicture),
                        qPrintable(toast.text));
        std::fflush(stdout);
    }
    if (const QStringList unexpected = unexpectedErrorToasts(); !unexpected.isEmpty()) {
        // Under bad answers the pages tell their failures by toasts: a list, not a verdict.
        const bool judged = m_answers != Answers::Bad;
        std::fprintf(judged ? m_errors : stdout, "screens: %lld error toasts that no step provokes on purpose (tests/walk/expected_toasts.tsv):\n",
                     static_cast<long long>(unexpected.size()));
        for (const QString &line : unexpected)
            std::fprintf(judged ? m_errors : stdout, "  %s\n", qPrintable(line));
        std::fflush(judged ? m_errors : stdout);
        if (judged)
            status = 1;
    }
    if (!m_lookFaults.isEmpty()) {
        std::fprintf(m_errors, "screens: %lld faults of what the pages show (phone widgets, text that fits, nothing covered):\n",
                     static_cast<long long>(m_lookFaults.size()));
        for (const QString &fault : std::as_const(m_lookFaults))
            std::fprintf(m_errors, "  %s\n", qPrintable(fault));
        std::fflush(m_errors);
        status = 1;
    }
    if (!m_pageErrors.isEmpty()) {
        std::printf("screens: %lld error texts on the pages saved:\n", static_cast<long long>(m_pageErrors.size()));
        for (const QString &line : std::as_const(m_pageErrors))
            std::printf("  %s\n", qPrintable(line));
        std::fflush(stdout);
    }
    if (m_answers == Answers::Sparse) {
        // A sparse answer is one the pages read: none may call it unreadable.
        QStringList refused;
        for (const QString &line : std::as_const(m_pageErrors)) {
            if (readsAsRefusal(line))
                refused.append(line);
        }
        for (const Toast &toast : std::as_const(m_toasts)) {
            if (readsAsRefusal(toast.text))
                refused.append(QStringLiteral("«%1» (before %2)").arg(toast.text, toast.beforePicture.isEmpty() ? QStringLiteral("the end") : toast.beforePicture));
        }
        if (!refused.isEmpty()) {
            std::fprintf(m_errors, "screens: %lld pages refused a sparse answer:\n", static_cast<long long>(refused.size()));
            for (const QString &line : std::as_const(refused))
                std::fprintf(m_errors, "  %s\n", qPrintable(line));
            std::fflush(m_errors);
            status = 1;
        }
    }
    if (!m_toldStops.isEmpty()) {
        std::printf("screens: %lld pages stopped the walk and told why (the walk went on at the next feature):\n",
                    static_cast<long long>(m_toldStops.size()));
        for (const QString &line : std::as_const(m_toldStops))
            std::printf("  %s\n", qPrintable(line));
        std::fflush(stdout);
    }
    if (!m_notTaken.isEmpty()) {
        std::fprintf(m_errors, "screens: %lld steps not taken, nothing told (the walk went on at the next feature):\n",
                     static_cast<long long>(m_notTaken.size()));
        for (const QString &line : std::as_const(m_notTaken))
            std::fprintf(m_errors, "  %s\n", qPrintable(line));
        std::fflush(m_errors);
        status = 1;
    }
    std::printf("screens: at most %lld widgets in the window (after %s)\n", static_cast<long long>(m_mostWidgets),
                qPrintable(m_mostWidgetsAt));
    std::printf("screens: %lld PNG in %s\n", static_cast<long long>(m_saved.size()),
                qPrintable(QDir(m_directory).absolutePath()));
    for (const QString &file : std::as_const(m_saved))
        std::printf("  %s\n", qPrintable(file));
    std::fflush(stdout);
    QApplication::exit(status);
}

QWidget *QNWalk::visibleNamed(const char *className) const
{
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget *QNWalk::workbench() const
{
    QWidget *page = visibleNamed("ECWorkBenchViewController");
    return settled(page) ? page : nullptr;
}

QWidget *QNWalk::workbenchTile(QWidget *workbench, const QString &title)
{
    if (!workbench)
        return nullptr;
    for (QLabel *label : workbench->findChildren<QLabel *>()) {
        if (label->text() != title || !label->isVisible())
            continue;
        QWidget *tile = label->parentWidget();
        if (tile && QNUserInput::whyUnreachable(tile).isEmpty())
            return tile;
    }
    return nullptr;
}

void QNWalk::addOpenTile(const QString &title)
{
    // A notice may come up over the workbench as it shows: passed first, as a user closes it.
    add(QStringLiteral("workbench tile ") + title,
        [this, title] {
            if (passInterruptions())
                return false;
            QWidget *page = workbench();
            if (!page || workbenchTile(page, title))
                return page != nullptr;
            // A tile below or above the screen is scrolled to, a notch at a time, as a user would.
            for (QLabel *label : page->findChildren<QLabel *>()) {
                if (label->text() != title || !label->parentWidget())
                    continue;
                const QRect tile(label->parentWidget()->mapTo(page, QPoint()), label->parentWidget()->size());
                if (tile.bottom() > page->height())
                    scroll(page, QPoint(0, -120));
                else if (tile.top() < 0)
                    scroll(page, QPoint(0, 120));
                else if (tile.center().y() > page->height() / 2)
                    scroll(page, QPoint(0, -120)); // on screen but covered (a floating entry): moved up from under it
                else
                    scroll(page, QPoint(0, 120));
                break;
            }
            return false;
        },
        [this, title] { tap(workbenchTile(workbench(), title)); });
}

void QNWalk::addBackOnWorkbench(const QString &name, const char *pageClass)
{
    add(name, [this, pageClass] { return !visibleNamed(pageClass) && workbench(); }, [] {});
}

bool QNWalk::settled(QWidget *page)
{
    auto *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    return page && page->isVisible() && (!nav || (!nav->isTransitionRunning() && !nav->viewTransitionInProgress()));
}

QWidget *QNWalk::topOf(QWidget *page)
{
    QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    return nav ? nav->topViewController() : nullptr;
}

QWidget *QNWalk::backButtonOf(QWidget *page)
{
    QNBarButtonItem *item = page ? QNNavigationViewController::leftBarButtonItem(page) : nullptr;
    return item ? item->customView() : nullptr;
}

QWidget *QNWalk::rightBarButtonOf(QWidget *page)
{
    QNBarButtonItem *item = page ? QNNavigationViewController::rightBarButtonItem(page) : nullptr;
    return item ? item->customView() : nullptr;
}

void QNWalk::pop(QWidget *page)
{
    if (QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr)
        nav->popViewControllerAnimated(false);
}

void QNWalk::popToRoot(QWidget *page)
{
    if (QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr)
        nav->popToRootViewControllerAnimated(false);
}

QWidget *QNWalk::buttonTitled(QWidget *root, const QString &text, bool part)
{
    if (!root)
        return nullptr;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const bool named = part ? button->text().contains(text) : button->text() == text;
        if (named && QNUserInput::whyUnreachable(button).isEmpty())
            return button;
    }
    return nullptr;
}

QWidget *QNWalk::visibleButtonTitled(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}

QWidget *QNWalk::rowLabelled(QWidget *root, const QString &text, const char *rowClass)
{
    if (!root)
        return nullptr;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() != text || !label->isVisible())
            continue;
        for (QWidget *w = label->parentWidget(); w && w != root; w = w->parentWidget()) {
            if (w->inherits(rowClass))
                return QNUserInput::whyUnreachable(w).isEmpty() ? w : nullptr;
        }
    }
    return nullptr;
}

QLabel *QNWalk::labelHolding(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && label->text().contains(text))
            return label;
    }
    return nullptr;
}

bool QNWalk::showsText(QWidget *root, const QString &text)
{
    return labelHolding(root, text) != nullptr;
}

QWidget *QNWalk::itemLabelled(QWidget *root, const char *className, const QString &text)
{
    if (!root)
        return nullptr;
    for (QWidget *item : root->findChildren<QWidget *>()) {
        if (!item->inherits(className) || !QNUserInput::whyUnreachable(item).isEmpty())
            continue;
        const QList<QLabel *> labels = item->findChildren<QLabel *>();
        if (std::any_of(labels.begin(), labels.end(), [&text](const QLabel *l) { return l->isVisible() && l->text() == text; }))
            return item;
        const QList<QAbstractButton *> titles = item->findChildren<QAbstractButton *>();
        if (std::any_of(titles.begin(), titles.end(),
                        [&text](const QAbstractButton *b) { return b->isVisible() && b->text() == text; }))
            return item;
    }
    return nullptr;
}

#include "moc_QNWalk.cpp"
