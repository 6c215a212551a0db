#pragma once
// Test support: server strings that try to make a label load something, and a way to see
// whether it did. A red picture is written to a temporary folder; each case names it in one of
// the ways a text document could reach a local file (picture address or path, table
// background, style background), or carries a script link. A label "loaded
// nothing" when its grab has no red pixel, no markup label asked for a resource meanwhile, and
// it shows the case's text literally. GUI thread; lives as long as the test that made it.

#include <QList>
#include <QString>
#include <QTemporaryDir>

class QImage;
class QLabel;

class QNHostileMarkup
{
public:
    struct Case
    {
        QString name;
        QString text;
    };

    QNHostileMarkup();

    bool isValid() const { return m_valid; }
    QList<Case> cases() const;

    static int redPixels(const QImage &image);
    // Empty when `label` (shown) drew none of `text`'s pictures and asked for no resource since
    // `refusedBefore` (QNSafeTextDocument::refusedLoads()) and its visible text holds
    // `expectedText`; otherwise what went wrong.
    static QString checkShownLiterally(QLabel *label, int refusedBefore, const QString &expectedText);

private:
    QTemporaryDir m_dir;
    QString m_address;
    QString m_path;
    bool m_valid = false;
};
