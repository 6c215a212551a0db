#pragma once
// The task record centre's door to its filter page, kept apart so the filter page can be built
// on its own. The centre makes the filter once (it keeps it, and its selections, for its own
// lifetime), shows it with the criteria in force before each opening and gets the chosen task
// type and creation-time range (ms since 1970) back through `result`. GUI thread.

#include <QtGlobal>

#include <functional>

class QWidget;

class ECTaskRecordFilterHook
{
public:
    using Result = std::function<void(qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp)>;

    // A new filter page with `result` installed as its handler, or nullptr when this build has
    // no filter page. The centre keeps it and deletes it when the centre goes (a child of the
    // centre goes with it anyway), so it may be an overlay of the centre's window.
    static QWidget *createFilter(QWidget *centre, Result result);
    // Shows `filter` with these criteria.
    static void showFilter(QWidget *filter, qint64 taskType, qint64 startTimeStamp, qint64 endTimeStamp);
};
