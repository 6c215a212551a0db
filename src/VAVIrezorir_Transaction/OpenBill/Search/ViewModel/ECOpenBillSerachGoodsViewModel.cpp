/*
 * Keeps the search chips as a list of text lists, rebuilt from the saved history and a server
 * answer, and edited in place when a search is made or the history is cleared. Each rebuild or
 * update reads the history from disk again, so the file, not the section on screen, is what the
 * next list is built from. No signal tells of a change here: a request ends in its completion
 * callback, while updating and clearing return with the sections already changed.
 */
#include "ECOpenBillSerachGoodsViewModel.h"

#include "KeptFile.h"

#include "ECService.h"
#include "QNSVP.h"
#include "QNModelShape.h"
#include "QNPlistUtil.h"
#include "QNStorageFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace {
bool serachGoodsIsBlank(const QString &text) { return text.trimmed().isEmpty(); }
} // namespace

ECOpenBillSerachGoodsViewModel::ECOpenBillSerachGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

bool ECOpenBillSerachGoodsViewModel::isHotWordSection(qsizetype section) const
{
    // A lone section could be either kind, so the flag decides: with one section and the flag set,
    // index 0 counts as hot words; with two sections index 0 is the history.
    return section == 1 || (section == 0 && sections.size() == 1 && hasHotWordSection);
}

void ECOpenBillSerachGoodsViewModel::requestQueryHotSearchKeysWithCompletionBlock(std::function<void()> completion)
{
    // The answer can arrive after the model is gone; then nothing is touched and the completion is
    // not called either.
    QPointer<ECOpenBillSerachGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(HotWordApi), requestVCName(), {},
        [self, completion](const QNResponse &response) {
            if (!self)
                return;
            QStringList hotWords;
            // The words are texts, each tapped to be searched as written: one of another kind, or
            // with markup in it, is no word. Each is a tag of its own, so past kMaxHotWords the
            // first are offered.
            static const QNModelShape::Needs plainWord{{}, {}, {QStringLiteral("word")}};
            // A missing or null list is readable and gives no hot words; a value of another kind,
            // or an answer that is no object, is reported as bad data.
            const QJsonValue words = response.data.toObject().value(QStringLiteral("searchHotWordVoList"));
            bool readable = response.data.isObject() && (words.isUndefined() || words.isNull() || words.isArray());
            // One bad entry spoils the whole list, since the flag never turns back to true. Each
            // word is wrapped in a one-key object because the shape check works on objects.
            for (const QJsonValue &word : words.toArray())
                readable = readable && word.isString() && QNModelShape::meets(QJsonObject{{QStringLiteral("word"), word}}, plainWord);
            if (!readable)
                QNSVP::showSVPWithType(2, QStringLiteral("热门搜索数据有误，请稍后重试"), 2, true, nullptr);
            // Empty texts are skipped without using up a place: 25 entries with 3 empty ones leave
            // 22, of which the first 20 are kept.
            for (const QJsonValue &word : readable ? words.toArray() : QJsonArray()) {
                if (!word.toString().isEmpty() && hotWords.size() < kMaxHotWords)
                    hotWords.append(word.toString());
            }
            // Cleared only once the answer is here, so the old chips stay up during the request.
            // The history is read now, which takes in a search made meanwhile.
            self->sections.clear();
            const QStringList recent = readLocalRecentSearchKeys();
            if (!recent.isEmpty())
                self->sections.append(recent);
            if (!hotWords.isEmpty()) {
                self->sections.append(hotWords);
                self->hasHotWordSection = true;
            }
            if (completion)
                completion();
        },
        [self, completion](const QNResponse &, const PZNetworkError &) {
            if (!self)
                return;
            // The completion gets no result, so the caller cannot tell this path from an answer
            // without hot words.
            self->sections.clear();
            const QStringList recent = readLocalRecentSearchKeys();
            if (!recent.isEmpty())
                self->sections.append(recent);
            if (completion)
                completion();
        });
}

void ECOpenBillSerachGoodsViewModel::updateRecentSearchKeys(const QString &text)
{
    // The test trims but the stored text is not trimmed, so "tea" and " tea" are two entries.
    if (serachGoodsIsBlank(text))
        return;
    QStringList keys = readLocalRecentSearchKeys();
    // Removing before prepending moves a repeated search to the front: [a, b, c] and then c gives
    // [c, a, b]. An eleventh different text pushes out the oldest.
    keys.removeAll(text);
    keys.prepend(text);
    if (keys.size() > kMaxRecentCount)
        keys = keys.mid(0, kMaxRecentCount);
    // Section 0 is overwritten only when it is the history; when it holds the hot words, the
    // history is inserted before them.
    const bool hasRecentSection = !sections.isEmpty() && !isHotWordSection(0);
    if (hasRecentSection)
        sections[0] = keys;
    else
        sections.prepend(keys);
    saveRecentSearchKeysToLocal(keys);
}

void ECOpenBillSerachGoodsViewModel::clearRecentSearchKeys()
{
    saveRecentSearchKeysToLocal({});
    if (!sections.isEmpty() && !isHotWordSection(0))
        sections.removeFirst();
}

QString ECOpenBillSerachGoodsViewModel::recentSearchFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/QNMainApp/openbill_search_recent.data");
}

QStringList ECOpenBillSerachGoodsViewModel::readLocalRecentSearchKeys()
{
    // Only an XML property list is read: a binary or foreign file is no history.
    const QVariant root = QNPlistUtil::readPlistWithPath(recentSearchFilePath());
    if (root.typeId() != QMetaType::QVariantList)
        return {};
    QStringList keys;
    for (const QVariant &entry : root.toList()) {
        // A single entry that is no string discards the whole history instead of being skipped.
        if (entry.typeId() != QMetaType::QString)
            return {};
        // The first of two equal entries stays, which is the newer one because the file is ordered
        // newest first: [a, b, a] reads as [a, b].
        if (!keys.contains(entry.toString()))
            keys.append(entry.toString());
    }
    return keys.mid(0, kMaxRecentCount);
}

void ECOpenBillSerachGoodsViewModel::saveRecentSearchKeysToLocal(const QStringList &keys)
{
    const QString path = recentSearchFilePath();
    if (keys.isEmpty()) {
        QFile::remove(path);
        return;
    }
    // The folder may not exist yet on a fresh install: the write would fail without it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The document is built in memory first, so the file is written in one step from finished
    // bytes.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("array"));
    // The writer escapes characters such as & and <, so a search text holding them still gives
    // well-formed XML.
    for (const QString &key : keys)
        xml.writeTextElement(QStringLiteral("string"), key);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // A write that cannot finish keeps the keys saved before, and is told.
    if (!xml.hasError() && !platform::KeptFile::write(path, bytes))
        QNStorageFailure::report(QNStorageFailure::kCache, path);
}

#include "moc_ECOpenBillSerachGoodsViewModel.cpp"
