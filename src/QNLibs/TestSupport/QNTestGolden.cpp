/*
 * Compares a test's output with a stored golden file and reports a mismatch as a test failure with
 * a line diff. Both compares first read the golden, then decide whether it holds, and leave the
 * rest to one shared ending that writes or removes the ".actual" file beside it. When
 * QN_UPDATE_GOLDEN is 1, the golden is rewritten from the actual text before it is read, so the
 * comparison runs against the new file.
 */
#include "QNTestGolden.h"

#include "KeptFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QList>
#include <QTest>

#include <algorithm>
#include <vector>

namespace QNTestGolden {
namespace {

bool goldenUpdateAsked()
{
    return qEnvironmentVariableIntValue("QN_UPDATE_GOLDEN") == 1;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return platform::KeptFile::write(path, bytes);
}

// Returns false so that callers can report and leave in one statement. qFail() only records the
// failure; the test function goes on unless its caller acts on the false result.
bool fail(const QString &message, const char *file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
    return false;
}

// Shared ending of both compares: `same` tells whether the golden holds.
bool finish(bool same, const QByteArray &goldenText, const QByteArray &actualText, const QString &goldenPath,
            const char *file, int line)
{
    const QString actualPath = goldenPath + QStringLiteral(".actual");
    if (same) {
        QFile::remove(actualPath); // a stale one from an earlier failure would mislead
        return true;
    }
    if (!writeFile(actualPath, actualText))
        return fail(QStringLiteral("golden %1 differs, and %2 could not be written").arg(goldenPath, actualPath), file, line);
    return fail(QStringLiteral("golden %1 differs; the actual output is in %2 (QN_UPDATE_GOLDEN=1 takes it over):\n%3")
                    .arg(goldenPath, actualPath, lineDiff(goldenText, actualText)),
                file, line);
}

// Reads the golden, or rewrites it first when an update is asked for.
bool readGolden(const QString &path, const QByteArray &actualText, QByteArray &golden, const char *file, int line)
{
    if (goldenUpdateAsked() && !writeFile(path, actualText))
        return fail(QStringLiteral("golden %1 could not be rewritten").arg(path), file, line);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        writeFile(path + QStringLiteral(".actual"), actualText);
        return fail(QStringLiteral("missing golden file %1 (the actual output is in %1.actual)").arg(path), file, line);
    }
    golden = in.readAll();
    return true;
}

} // namespace

// Walks both texts from the top and prints only the lines outside their common part, with '+' for
// actual and '-' for golden. Golden a, b, c against actual a, x, c gives "+    2: x" and then "-
// 2: b", since a tie takes the added line first.
QString lineDiff(const QByteArray &golden, const QByteArray &actual, int maxLines)
{
    const QList<QByteArray> a = golden.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    // Longest common subsequence of lines, from the end, so the walk below goes forward.
    std::vector<std::vector<int>> lcs(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    // Each cell holds the length of the common part of the lines from i and from j on. The extra
    // row and column of zeros stand for the end of a text. The table takes (n + 1) * (m + 1) ints,
    // so its size grows with the product of both line counts.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j)
            lcs[size_t(i)][size_t(j)] = a[i] == b[j] ? lcs[size_t(i + 1)][size_t(j + 1)] + 1
                                                     : std::max(lcs[size_t(i + 1)][size_t(j)], lcs[size_t(i)][size_t(j + 1)]);
    }
    QStringList out;
    int shown = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    const auto add = [&](QChar sign, qsizetype lineNo, const QByteArray &text) {
        // The line's text is filled in last, so a "%1" inside it is not taken for a place to fill.
        if (shown < maxLines)
            out << QStringLiteral("%1%2: %3").arg(sign).arg(lineNo + 1, 5).arg(QString::fromUtf8(text));
        // Counts past the limit too, so the closing note can tell how many lines were left out.
        ++shown;
    };
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            ++i;
            ++j;
        } else if (j < m && (i == n || lcs[size_t(i)][size_t(j + 1)] >= lcs[size_t(i + 1)][size_t(j)])) {
            add(QLatin1Char('+'), j, b[j]);
            ++j;
        } else {
            add(QLatin1Char('-'), i, a[i]);
            ++i;
        }
    }
    if (shown > maxLines)
        out << QStringLiteral("… %1 more changed lines").arg(shown - maxLines);
    return out.join(QLatin1Char('\n'));
}

bool compare(const QByteArray &actual, const QString &goldenPath, const char *file, int line)
{
    QByteArray golden;
    if (!readGolden(goldenPath, actual, golden, file, line))
        return false;
    return finish(golden == actual, golden, actual, goldenPath, file, line);
}

// Compares parsed objects, so a golden with other spacing or key order still matches.
bool compare(const QJsonObject &actual, const QString &goldenPath, const char *file, int line)
{
    const QByteArray actualText = QJsonDocument(actual).toJson(QJsonDocument::Indented);
    QByteArray golden;
    if (!readGolden(goldenPath, actualText, golden, file, line))
        return false;
    QJsonParseError error{};
    const QJsonDocument expected = QJsonDocument::fromJson(golden, &error);
    // A golden that is not a JSON object fails, and its raw bytes go into the diff, as there is no
    // object to lay out again.
    if (error.error != QJsonParseError::NoError || !expected.isObject())
        return finish(false, golden, actualText, goldenPath, file, line);
    // The golden re-laid out the way the actual text is, so the diff shows only real changes.
    return finish(expected.object() == actual, QJsonDocument(expected.object()).toJson(QJsonDocument::Indented),
                  actualText, goldenPath, file, line);
}

} // namespace QNTestGolden
