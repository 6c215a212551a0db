#pragma once
// The organisation page's records: a node of the merchant's organisation, a section of one node
// type with the nodes loaded so far, and the styled texts of the node search. Records are owned
// by shared pointer by their view model's rows; main thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// A text in the search rows' styles: spans of the default colour and of the highlight colour.
// Without a style the text is shown plain.
struct QNMWBStyledText
{
    struct Span
    {
        QString text;
        QString color; // six hex digits; empty: no style at all
        bool operator==(const Span &) const = default;
    };
    QList<Span> spans;
    int fontSize = 0; // 0: no font set

    QString plainText() const;
    // Rich text for a label: every span's text escaped, so a node name cannot bring markup of
    // its own; only the spans' colours are styled.
    QString html() const;
    void append(const QNMWBStyledText &other);

    bool operator==(const QNMWBStyledText &) const = default;
};

struct QNMWBChangeOrganizationItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString vid MEMBER vid)
    Q_PROPERTY(QString vidName MEMBER vidName)
    Q_PROPERTY(QString vidType MEMBER vidType)
    Q_PROPERTY(QString vidTypeName MEMBER vidTypeName)
    Q_PROPERTY(QString parentVid MEMBER parentVid)
    Q_PROPERTY(QString parentVidName MEMBER parentVidName)
    Q_PROPERTY(QString vidPath MEMBER vidPath)
    Q_PROPERTY(bool isShowUnderLine MEMBER isShowUnderLine)
    Q_PROPERTY(bool isNoResult MEMBER isNoResult)

public:
    static constexpr double kRowHeight = 54;
    static constexpr const char *kDefaultColor = "212121";
    static constexpr const char *kHighlightColor = "1D72FF";
    static constexpr int kDefaultFontSize = 14;

    QString vid;
    QString vidName;
    QString vidType;
    QString vidTypeName;
    QString parentVid;
    QString parentVidName;
    QString vidPath;
    bool isShowUnderLine = false;
    bool isNoResult = false;
    bool isFlow = false;
    bool isSelected = false;
    QString searchKey;

    static std::shared_ptr<QNMWBChangeOrganizationItemModel> fromJson(const QJsonObject &json);

    // 0 while its section is folded, else 54.
    double rowHeight() const { return isFlow ? 0 : kRowHeight; }

    // Built on the first read, then kept.
    const QNMWBStyledText &showAttrStr();
    const QNMWBStyledText &parentsVidAttrStr();
    const QNMWBStyledText &vidAttrStr();
    const QNMWBStyledText &noResultAttrStr();

    // `text` in the default style with every match of `keyWord` (exact characters, left to
    // right, never overlapping) in the highlight colour; plain `text` when either is empty.
    static QNMWBStyledText setAttributeWithText(const QString &text, const QString &keyWord);

    bool operator==(const QNMWBChangeOrganizationItemModel &) const = default;

private:
    std::optional<QNMWBStyledText> m_showAttrStr;
    std::optional<QNMWBStyledText> m_parentsVidAttrStr;
    std::optional<QNMWBStyledText> m_vidAttrStr;
    std::optional<QNMWBStyledText> m_noResultAttrStr;
};
using QNMWBChangeOrganizationItemPtr = std::shared_ptr<QNMWBChangeOrganizationItemModel>;

struct QNMWBChangeOrganizationSectionModel : QNBaseModel
{
    static constexpr double kHeaderHeight = 54;

    QString vidType;
    QString vidTypeName;
    QString count;
    QString scrollId;
    bool more = false;
    int selectedIndex = -1;

    // Every answer key read; the current node ("vid" and "vidType" of the session) is marked.
    static std::shared_ptr<QNMWBChangeOrganizationSectionModel> fromJson(const QJsonObject &json);

    const QList<QNMWBChangeOrganizationItemPtr> &vidInfoList() const { return m_vidInfoList; }
    // Assigns the list and marks its first node that is the session's current node.
    void setVidInfoList(const QList<QNMWBChangeOrganizationItemPtr> &list);
    // Adds a later page's nodes; they are not checked against the current node.
    void appendVidInfoList(const QList<QNMWBChangeOrganizationItemPtr> &list);
    void removeAllNodes() { m_vidInfoList.clear(); }

    bool isFlow() const { return m_isFlow; }
    // Folds or opens the section with all its nodes.
    void setIsFlow(bool flow);

    // "%@ (%@)" of the type name and count, built on the first read.
    const QString &showSectionTitle();
    double headerHeight() const { return kHeaderHeight; }

private:
    QList<QNMWBChangeOrganizationItemPtr> m_vidInfoList;
    bool m_isFlow = false;
    std::optional<QString> m_showSectionTitle;
};
using QNMWBChangeOrganizationSectionPtr = std::shared_ptr<QNMWBChangeOrganizationSectionModel>;

// The data keys of a node-list answer.
struct QNMWBChangeOrganizationModel
{
    static QList<QNMWBChangeOrganizationSectionPtr> sections(const QJsonObject &data, const char *key);
};
