#pragma once
// Whether a permission text holds a right code, through the house matcher (QNPermissionCodes)
// with sub-scopes: a whole stored code, or one scoped below it, so "zoDud#work.order" is held by
// "zoDud#work.order#all" but not by "zoDud#work.orders".
// These checks only decide what the interface offers; the server judges every operation itself.
// Stateless; any thread.

#include <QString>

namespace ECGuideRightCode {
bool holds(const QString &rights, const QString &code);
// The signed-in user's permission text (the enciphered "AMJurisdictionKeys"), empty when none.
QString storedRights();
} // namespace ECGuideRightCode
