#pragma once

#include <QLoggingCategory>

// Trace lines of the engine; silent unless enabled with QT_LOGGING_RULES="orvex.engine.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
