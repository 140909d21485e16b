/*
 * Takes the tooltip background colour from Qt's current tooltip palette.
 */
#include "colors.h"

#include <QPalette>
#include <QToolTip>

QColor clInfoBk() { return QToolTip::palette().color(QPalette::ToolTipBase); }
