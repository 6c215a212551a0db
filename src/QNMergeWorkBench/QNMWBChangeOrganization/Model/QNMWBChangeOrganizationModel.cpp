#include "QNMWBChangeOrganizationModel.h"

#include "QNMarkup.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"

#include <QJsonArray>

QString QNMWBStyledText::plainText() const
{
    QString text;
    for (const Span &span : spans)
        text += span.text;
    return text;
}

QString QNMWBStyledText::html() const
{
    QString html;
    for (const Span &span : spans) {
        const QString escaped = QNMarkup::escaped(span.text);
        if (span.color.isEmpty())
            html += escaped;
        else
            html += QStringLiteral("<span style=\"color:#%1\">%2</span>").arg(span.color, escaped);
    }
    if (fontSize > 0)
        html = QStringLiteral("<span style=\"font-size:%1px\">%2</span>").arg(fontSize).arg(html);
    return html;
}

void QNMWBStyledText::append(const QNMWBStyledText &other)
{
    spans += other.spans;
    if (fontSize == 0)
        fontSize = other.fontSize;
}

QNMWBChangeOrganizationItemPtr QNMWBChangeOrganizationItemModel::fromJson(const QJsonObject &json)
{
    return std::make_shared<QNMWBChangeOrganizationItemModel>(QNModelMapper::map<QNMWBChangeOrganizationItemModel>(json));
}

QNMWBStyledText QNMWBChangeOrganizationItemModel::setAttributeWithText(const QString &text, const QString &keyWord)
{
    QNMWBStyledText styled;
    if (text.isEmpty() || keyWord.isEmpty()) {
        if (!text.isEmpty())
            styled.spans.append({text, QString()});
        return styled;
    }
    styled.fontSize = kDefaultFontSize;
    const QString plain = QString::fromLatin1(kDefaultColor);
    const QString marked = QString::fromLatin1(kHighlightColor);
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(keyWord, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        if (at > from)
            styled.spans.append({text.mid(from, at - from), plain});
        styled.spans.append({text.mid(at, keyWord.size()), marked});
        from = at + keyWord.size();
    }
    if (from < text.size())
        styled.spans.append({text.mid(from), plain});
    return styled;
}

const QNMWBStyledText &QNMWBChangeOrganizationItemModel::parentsVidAttrStr()
{
    if (!m_parentsVidAttrStr)
        m_parentsVidAttrStr = setAttributeWithText(parentVidName, searchKey);
    return *m_parentsVidAttrStr;
}

const QNMWBStyledText &QNMWBChangeOrganizationItemModel::vidAttrStr()
{
    if (!m_vidAttrStr)
        m_vidAttrStr = setAttributeWithText(vidName, searchKey);
    return *m_vidAttrStr;
}

const QNMWBStyledText &QNMWBChangeOrganizationItemModel::noResultAttrStr()
{
    if (!m_noResultAttrStr)
        m_noResultAttrStr = setAttributeWithText(QStringLiteral("未搜索到：%1").arg(searchKey), searchKey);
    return *m_noResultAttrStr;
}

const QNMWBStyledText &QNMWBChangeOrganizationItemModel::showAttrStr()
{
    if (m_showAttrStr)
        return *m_showAttrStr;
    QNMWBStyledText shown;
    if (isNoResult) {
        shown = noResultAttrStr();
    } else {
        shown.append(parentsVidAttrStr());
        if (!parentVidName.isEmpty()) {
            QNMWBStyledText separator;
            separator.spans.append({QStringLiteral(" / "), QString::fromLatin1(kDefaultColor)});
            separator.fontSize = kDefaultFontSize;
            shown.append(separator);
        }
        shown.append(vidAttrStr());
    }
    m_showAttrStr = shown;
    return *m_showAttrStr;
}

QNMWBChangeOrganizationSectionPtr QNMWBChangeOrganizationSectionModel::fromJson(const QJsonObject &json)
{
    auto section = std::make_shared<QNMWBChangeOrganizationSectionModel>();
    section->vidType = QNModelMapper::textOf(json.value(QStringLiteral("vidType")));
    section->vidTypeName = QNModelMapper::textOf(json.value(QStringLiteral("vidTypeName")));
    section->count = QNModelMapper::textOf(json.value(QStringLiteral("count")));
    section->scrollId = QNModelMapper::textOf(json.value(QStringLiteral("scrollId")));
    // Read the mapper's way like the other fields: a 1 or a "true" keeps paging; absent is false.
    QVariant more = false;
    QNModelMapper::convert(json.value(QStringLiteral("more")), QMetaType::fromType<bool>(), more);
    section->more = more.toBool();
    QList<QNMWBChangeOrganizationItemPtr> nodes;
    for (const QJsonValue &node : json.value(QStringLiteral("vidInfoList")).toArray()) {
        if (node.isObject())
            nodes.append(QNMWBChangeOrganizationItemModel::fromJson(node.toObject()));
    }
    section->setVidInfoList(nodes);
    return section;
}

void QNMWBChangeOrganizationSectionModel::setVidInfoList(const QList<QNMWBChangeOrganizationItemPtr> &list)
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    const QString vid = session.vid();
    const QString vidType = session.vidType();
    for (int i = 0; i < list.size(); ++i) {
        const QNMWBChangeOrganizationItemPtr &node = list.at(i);
        if (node->vid == vid && node->vidType == vidType) {
            node->isSelected = true;
            selectedIndex = i;
            break;
        }
    }
    m_vidInfoList = list;
}

void QNMWBChangeOrganizationSectionModel::appendVidInfoList(const QList<QNMWBChangeOrganizationItemPtr> &list)
{
    for (const QNMWBChangeOrganizationItemPtr &node : list) {
        node->isFlow = m_isFlow;
        m_vidInfoList.append(node);
    }
}

void QNMWBChangeOrganizationSectionModel::setIsFlow(bool flow)
{
    m_isFlow = flow;
    for (const QNMWBChangeOrganizationItemPtr &node : m_vidInfoList)
        node->isFlow = flow;
}

const QString &QNMWBChangeOrganizationSectionModel::showSectionTitle()
{
    if (!m_showSectionTitle)
        m_showSectionTitle = QStringLiteral("%1 (%2)").arg(vidTypeName, count);
    return *m_showSectionTitle;
}

QList<QNMWBChangeOrganizationSectionPtr> QNMWBChangeOrganizationModel::sections(const QJsonObject &data, const char *key)
{
    QList<QNMWBChangeOrganizationSectionPtr> list;
    for (const QJsonValue &section : data.value(QLatin1String(key)).toArray()) {
        if (section.isObject())
            list.append(QNMWBChangeOrganizationSectionModel::fromJson(section.toObject()));
    }
    return list;
}

#include "moc_QNMWBChangeOrganizationModel.cpp"
