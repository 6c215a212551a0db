#include "QNCommonCellModel.h"

#include "QNKeyValueStyle.h"
#include "QNModelMapper.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPair>
#include <QThread>
#include <QJsonObject>

void QNCommonCellModel::setKey(const QString &key)
{
    m_key = key;
    if (m_fontSize <= 0)
        m_fontSize = QNKeyValueStyle::kDefaultFontSize;
    measureKeyWidth();
}

void QNCommonCellModel::setFontSize(double size)
{
    m_fontSize = size;
    measureKeyWidth();
}

namespace {
// Answers carry the same few keys on every row ("运单号", "收货人", ...), and shaping a key is
// most of what a row costs to read: the bare widths are kept by size and key on the GUI
// thread, until the fonts change. Other threads measure each time.
double ccmKeyAdvance(double fontSize, const QString &key)
{
    const auto measure = [&] { return QFontMetricsF(QNKeyValueStyle::systemFont(fontSize)).horizontalAdvance(key); };
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return measure();
    static QHash<QPair<double, QString>, double> widths;
    static const bool watched = [] {
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { widths.clear(); });
        return true;
    }();
    Q_UNUSED(watched);
    const QPair<double, QString> place(fontSize, key);
    const auto found = widths.constFind(place);
    if (found != widths.constEnd())
        return *found;
    if (widths.size() >= 4096)
        widths.clear();
    const double width = measure();
    widths.insert(place, width);
    return width;
}
} // namespace

void QNCommonCellModel::measureKeyWidth()
{
    double width = 0;
    if (!m_key.isEmpty() && m_fontSize > 0)
        width = ccmKeyAdvance(m_fontSize, m_key);
    const double limit = QNKeyValueStyle::mainScreenWidth() / 2 - 15;
    // The limit is compared with the bare width, so a key just under it gets a column up to
    // the padding wider than the limit; pages are laid out around that.
    keyWidth = width > limit ? limit : width + QNKeyValueStyle::kKeyWidthPadding;
}

void QNCommonCellModel::setType(const QString &type)
{
    m_type = type;
    types = type.isNull() ? QStringList() : type.split(QLatin1Char(';'));
}

double QNCommonCellModel::cellHeight()
{
    if (margin_top <= 0)
        margin_top = QNKeyValueStyle::kDefaultMarginTop;
    if (moreHeight <= 0)
        moreHeight = 0;
    double height = textHeight + 2 * margin_top;
    if (isTop || isBottom)
        height += moreHeight;
    m_cellHeight = height;
    return height;
}

QVariantList QNCommonCellModel::contentVariant() const
{
    QVariantList list;
    for (const auto &row : content) {
        if (row)
            list.append(QNModelMapper::toJson(*row).toVariantMap());
    }
    return list;
}

void QNCommonCellModel::setContentVariant(const QVariantList &list)
{
    content.clear();
    for (const QVariant &element : list) {
        if (element.typeId() == QMetaType::QVariantMap || element.typeId() == QMetaType::QJsonObject)
            content.append(fromVariant(element.toMap()));
    }
}

QNCommonCellModelPtr QNCommonCellModel::fromVariant(const QVariantMap &values)
{
    auto row = std::make_shared<QNCommonCellModel>();
    QNModelMapper::mapInto(row.get(), staticMetaObject, values);
    return row;
}

QList<QNCommonCellSection> QNCommonCellModel::formatArrayWithKeyValues(const QList<QNCommonCellModelPtr> &keyValues)
{
    QList<QNCommonCellSection> sections;
    for (const auto &row : keyValues) {
        if (!row)
            continue;
        if (sections.isEmpty() || row->upSpacing > 0)
            sections.append(QNCommonCellSection());
        sections.last().append(row);
    }
    for (const auto &section : sections)
        section.last()->showUnderLine = false;
    return sections;
}

QList<QNCommonCellSection> QNCommonCellModel::formatArrayWithData(const QVariant &data)
{
    if (data.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant keyValues = data.toMap().value(QStringLiteral("keyValues"));
    if (keyValues.typeId() != QMetaType::QVariantList)
        return {};
    QList<QNCommonCellModelPtr> rows;
    for (const QVariant &element : keyValues.toList()) {
        if (element.typeId() == QMetaType::QVariantMap)
            rows.append(fromVariant(element.toMap()));
    }
    return formatArrayWithKeyValues(rows);
}

#include "moc_QNCommonCellModel.cpp"
