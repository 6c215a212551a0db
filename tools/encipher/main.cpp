// qn-encipher-table <input.json> <output_plist.pz>
// Checks that the input is a JSON object or array, writes it compactly and enciphers it with
// the string cipher under the local key, the form the app's table reader expects.

#include "QNBuildSettings.h"
#include "WBAESUtil.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qn-encipher-table <input.json> <output_plist.pz>\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qn-encipher-table: cannot read %s\n", argv[1]);
        return 1;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        std::fprintf(stderr, "qn-encipher-table: %s is not JSON: %s (offset %d)\n", argv[1],
                     qPrintable(error.errorString()), int(error.offset));
        return 1;
    }
    const QString json = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
    const QString cipher = WBAESUtil::encrypt(json, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey));
    if (cipher.isEmpty()) {
        std::fprintf(stderr, "qn-encipher-table: enciphering %s failed\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(cipher.toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "qn-encipher-table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
