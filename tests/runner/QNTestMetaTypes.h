#pragma once
// Column types of data-driven tests that are not Qt's own. Declared once here, because a
// module's test files build as one translation unit.

#include <QMetaType>

#include <functional>

Q_DECLARE_METATYPE(std::function<void()>)
