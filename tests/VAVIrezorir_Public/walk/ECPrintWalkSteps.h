#pragma once
// Receipt printing's part of the screens walk, from a page with a print entry: the first print
// meets Bluetooth before its first state report (the notice), the next asks to go to the print
// settings; the settings page (with a receipt preview where the account's business line offers
// one), the printer devices with the sandbox's printer found, and then connected.

#include <QString>

#include <functional>

class QNWalk;
class QWidget;

namespace ECPrintWalkSteps {
// `printEntry` finds the page's print entry when a user can reach it (null otherwise); the
// steps end back on that page.
void addPrinting(QNWalk &walk, std::function<QWidget *()> printEntry);
} // namespace ECPrintWalkSteps
