#pragma once
// The media-centre SDK's own registry of server addresses: per business key an ordered list of
// domain records, one per environment, and the current environment index that picks the entry
// of every list. Filled once at launch by the configuration; GUI thread only.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct MCNetworkDomainModel
{
    QString networkTitle;
    QString networkDomain; // ends with "/"; request paths are appended directly
    QString securedDomain;
    QString netWorkH5Domain;
    QString securedH5Domain;

    static MCNetworkDomainModel modelTitle(const QString &title, const QString &domain);
    bool operator==(const MCNetworkDomainModel &other) const;
};

class MCNetworkDomainManager
{
public:
    static constexpr const char *kMainBusiness = "mainBusiness";
    static constexpr const char *kIndexKey = "currentNetworkDomainIndex";

    static MCNetworkDomainManager &sharedManager();

    // An empty list changes nothing; an empty key stands for "mainBusiness".
    void setNetworkBusiness(const QString &business, const QList<MCNetworkDomainModel> &domains);
    // Outside 0...4 becomes 3 (release); written to the user defaults as well.
    void setCurrentNetworkEnvironment(qint64 environment);
    qint64 currentNetworkEnvironment() const { return m_current; }
    // The key's list, else the first registered list; nothing when the registry is empty.
    std::optional<QList<MCNetworkDomainModel>> getDomainsForBusiness(const QString &business) const;
    // A copy of the current environment's entry (the last entry when the list is shorter);
    // nothing, after the developer warning, when no list is found.
    std::optional<MCNetworkDomainModel> currentDomainForBusiness(const QString &business) const;
    // The "mainBusiness" domain, computed on its first read and kept.
    std::optional<MCNetworkDomainModel> currentDomain();
    // The environment-switch choice: choosing entry `index` of the main list selects it;
    // -1 (cancel) changes nothing.
    QStringList switchNetworkDomainTitles() const;
    void chooseNetworkDomain(int index);
    // Opens the environment-switch sheet through the installed presenter.
    void switchNetworkDomain();

    // The developer message shown when a lookup finds no list.
    static QString missingDomainsMessage();
    // The interface installs these (the registry itself shows nothing): the developer alert and
    // the switch sheet (title, entry titles, choice callback taking the chosen index or -1).
    using AlertPresenter = std::function<void(const QString &message)>;
    using SheetPresenter =
        std::function<void(const QString &title, const QStringList &actions, std::function<void(int index)> chosen)>;
    void setPresenters(AlertPresenter alert, SheetPresenter sheet);

    // Tests: back to an empty registry at index 0.
    void reset();

private:
    MCNetworkDomainManager() = default;
    qint64 m_current = 0;
    AlertPresenter m_alert;
    SheetPresenter m_sheet;
    std::optional<std::optional<MCNetworkDomainModel>> m_currentDomain;
    QList<QPair<QString, QList<MCNetworkDomainModel>>> m_domainsGroup; // in registration order
};
