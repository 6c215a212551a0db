/*
 * Builds the fixed list of search keys on first use, keeps track of the chosen one and trims the
 * text typed for a search. Whatever needs the keys goes through searchTypeArray(), so the titles,
 * the index check and the default choice all work from one list, whichever method is called first.
 */
#include "ECPrescriptionsSearchViewModel.h"

ECPrescriptionsSearchViewModel::ECPrescriptionsSearchViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECPrescriptionsSearchTypeModelPtr ECPrescriptionsSearchViewModel::typeMode(const QString &title, bool linkage,
                                                                          const QString &placeholder, qint64 searchType)
{
    auto model = std::make_shared<ECPrescriptionsSearchTypeModel>();
    model->title = title;
    model->linkage = linkage;
    model->placeholder = placeholder;
    model->searchType = searchType;
    return model;
}

const QList<ECPrescriptionsSearchTypeModelPtr> &ECPrescriptionsSearchViewModel::searchTypeArray()
{
    if (m_searchTypeArray.isEmpty()) {
        // The search types run one ahead of the list positions: setSelectedIndex(1) chooses
        // "订单编号", whose searchType is 2.
        m_searchTypeArray = {typeMode(QStringLiteral("处方单号"), false, QStringLiteral("请输入处方单号"), 1),
                             typeMode(QStringLiteral("订单编号"), false, QStringLiteral("请输入订单编号"), 2),
                             typeMode(QStringLiteral("审核人名称"), false, QStringLiteral("请输入审核人名称"), 3)};
    }
    return m_searchTypeArray;
}

const QStringList &ECPrescriptionsSearchViewModel::fillerTitleArray()
{
    if (m_fillerTitleArray.isEmpty()) {
        for (const ECPrescriptionsSearchTypeModelPtr &type : searchTypeArray())
            m_fillerTitleArray.append(type->title);
    }
    return m_fillerTitleArray;
}

void ECPrescriptionsSearchViewModel::setSelectedIndex(qint64 selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= searchTypeArray().size())
        return;
    m_selectedIndex = selectedIndex;
    m_selectedTypeModel = searchTypeArray().at(selectedIndex);
}

ECPrescriptionsSearchTypeModelPtr ECPrescriptionsSearchViewModel::selectedTypeModel()
{
    // Before any choice the first key stands in, which agrees with m_selectedIndex starting at 0.
    // searchTypeArray() fills the list before returning it, so constFirst() has an element to
    // take.
    if (!m_selectedTypeModel)
        m_selectedTypeModel = searchTypeArray().constFirst();
    return m_selectedTypeModel;
}

QString ECPrescriptionsSearchViewModel::validationSearchStr(const QString &text)
{
    if (text.isEmpty())
        return QString(QLatin1String(""));
    QString withoutSpaces = text;
    withoutSpaces.remove(QLatin1Char(' '));
    if (withoutSpaces.isEmpty())
        return QString(QLatin1String(""));
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (first <= last && blank(text.at(first)))
        ++first;
    while (last >= first && blank(text.at(last)))
        --last;
    // For " a b" followed by a tab, first stops at 1 and last at 3, so mid(1, 3) gives "a b". A
    // text of tabs only passes the check for spaces above, but first then ends one past last and
    // the length is 0.
    return text.mid(first, last - first + 1);
}

#include "moc_ECPrescriptionsSearchViewModel.cpp"
