#pragma once
// The user defaults' file text. The store reads and writes its INI files itself, in the text
// QSettings' INI format uses (its sections, key escapes, value escapes and quoting), so files
// written before read the same and QSettings reads these. Not through QSettings: its sync()
// writes through QSaveFile, whose commit() answers true after its buffered flush failed and
// moves the cut file over the old one, and what it failed to write stays in its memory of the
// file, where later reads find it.
// Keeps no state; any thread.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace QNUserDefaultsIni {
// Full keys ("section/key", a key of [General] without a section) to a text or a list of texts,
// as QSettings reads them.
using Values = QMap<QString, QVariant>;

// The file's values; lines it cannot read are skipped.
Values read(const QByteArray &bytes);
// The file's text: [General] first, then the other sections.
QByteArray write(const Values &values);
// A key as QSettings keeps it: '\' read as '/', no empty parts, no '/' at either end.
QString normalizedKey(const QString &key);
// Removes a key and every key below it, as QSettings does.
void removeKey(Values &values, const QString &key);
} // namespace QNUserDefaultsIni
