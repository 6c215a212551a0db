#pragma once
// Extension call: a page asks to open a native page by a symbolic name, resolved through the bundled page table "PageJump-<library>" (or to go back). Web addresses the page passes ("load_url") become a page's address only when they pass the allow-list.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

class PZPageJumpApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZPageJumpApi(QObject *parent = nullptr) : QObject(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    // The bundled page table for the stored product library: every to-store edition shares the
    // to-store table.
    static QString pageTableName();
    // The table entry's page for the stored product library; empty when none.
    static QString pageNameFor(const QVariantMap &table, const QString &target, const QString &library);
    // https to a platform domain or an allowed host (http only on loopback).
    static bool isAllowedWebAddress(const QString &address);
    // Hosts (and their sub-domains) a page's web address may point to; the launch sets the
    // platform's domains.
    static void setAllowedWebHosts(const QStringList &hosts);
    static QStringList allowedWebHosts();
};
