#pragma once
// Registers the Announcements feature's pages, cells and entries: what the mediator, the router and
// pages of other features reach by name or through a hand-down. Called once by the module's
// registration, before launch.

namespace VAVIrezorir_GroupBuy {
void registerAnnouncements();
}
