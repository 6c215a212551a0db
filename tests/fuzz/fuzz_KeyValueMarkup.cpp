// The key/value rows: a response's "keyValues" (any JSON) become rows and sections, and each
// value is drawn through the value label's markup. Server text is shown, never interpreted:
// what the label's document holds is the text itself (no links, pictures or tags of its own).
#include "FuzzSupport.h"

#include "QNCommonCellModel.h"
#include "QNRichTextLabel.h"

#include <QApplication>
#include <QJsonDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace {

// The printable, non-space characters of a text, which markup must carry through unchanged.
QString visibleCharacters(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.isPrint() && !c.isSpace() && !c.isSurrogate())
            out.append(c);
    }
    return out;
}

void checkMarkupShowsText(const QString &markup, const QString &text)
{
    QTextDocument document;
    document.setHtml(markup);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() || format.isImageFormat())
                abort();
        }
    }
    if (visibleCharacters(document.toPlainText()) != visibleCharacters(text))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString colour = QString::fromUtf8(input.chunk(12));
    const QByteArray payload = input.rest();
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    const QList<QNCommonCellSection> sections = QNCommonCellModel::formatArrayWithData(document.toVariant());
    int rows = 0;
    for (const QNCommonCellSection &section : sections) {
        for (const QNCommonCellModelPtr &row : section) {
            if (!row || ++rows > 8)
                continue;
            (void)row->cellHeight();
            (void)row->contentVariant();
            checkMarkupShowsText(QNRichTextLabel::colouredMarkup(colour, row->value), row->value);
        }
    }
    // Any text at all, as a value.
    const QString text = QString::fromUtf8(payload.left(2048));
    checkMarkupShowsText(QNRichTextLabel::colouredMarkup(colour, text), text);
    QNRichTextLabel label;
    label.setPlainValue(text, QColor(colour));
    label.setMaximumLines(input.byte() % 4);
    label.resize(200, 60);
    (void)label.visibleText();
    (void)QNRichTextLabel::lineCount(text, label.font(), 120);
    return 0;
}
