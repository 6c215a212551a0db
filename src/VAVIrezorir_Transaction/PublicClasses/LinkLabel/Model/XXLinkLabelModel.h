#pragma once
// One message piece of the link label: its text, an optional inline image shown before it,
// and the web addresses of the text that were replaced by a display text (replaceUrlWithString),
// each remembered by its range. The label builds its text from pieces and records where each
// piece's image and replaced addresses landed in that text. Ranges count UTF-16 units and
// are kept as the platform's range text "{location, length}". Plain data; GUI thread.

#include <QHash>
#include <QImage>
#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// A range of text: its first unit and its length. Location 0 with length 0 is "none".
struct XXLinkRange
{
    qint64 location = 0;
    qint64 length = 0;

    bool isNone() const { return location == 0 && length == 0; }
    bool contains(qint64 index) const { return location <= index && index < location + length; }
    // "{location, length}", as the platform writes a range.
    QString toString() const;
    // The range a range text stands for; "none" for a text that is no range.
    static XXLinkRange fromString(const QString &text);
    friend bool operator==(const XXLinkRange &, const XXLinkRange &) = default;
};

class XXLinkLabelModel
{
public:
    QString message;
    QImage image;
    // Zero width or height: a square of the label font's size.
    QSizeF imageShowSize;
    // Set by the label: the image character plus the message.
    XXLinkRange imageRange;
    // Replaced addresses, relative to the message.
    QStringList inRangeStrings;
    QHash<QString, QString> inRangeLinkUrls;
    // The same ranges in positions of the label's text, set by the label.
    QStringList outRangeStrings;
    QHash<QString, QString> outRangeLinkUrls;
    // Carried for the receivers of the label's reports; the label does not read them.
    QString imageClickBackStr;
    QString imageLinkUrl;
    QVariant extend;

    QString imageName() const { return m_imageName; }
    // Loads the named picture of the application into `image`.
    void setImageName(const QString &imageName);
    // A piece is a link when it shows an image or has at least one replaced address.
    bool isLink() const { return !image.isNull() || !inRangeStrings.isEmpty(); }
    // Replaces every web address of the message by `displayText`, remembering each address
    // under the range its display text takes; an empty display text changes nothing.
    void replaceUrlWithString(const QString &displayText);

private:
    QString m_imageName;
};

using XXLinkLabelModelPtr = std::shared_ptr<XXLinkLabelModel>;

Q_DECLARE_METATYPE(XXLinkLabelModel *)
