/*
 * Copies three monitor settings between the text fields of gGlobal and this page's widgets, one
 * method for each direction.
 */
#include "grealtimepropertyedit.h"

#include "gglobal.h"

#include <QCheckBox>
#include <QSpinBox>

#include <algorithm>

GRealTimePropertyEdit::GRealTimePropertyEdit(QWidget *parent, const char *name, Qt::WindowFlags fl)
    : CSRealTimePropertyEdit(parent, name, fl)
{
}

void GRealTimePropertyEdit::loadSettings()
{
    // Text that is no number reads as 0, so "abc", "0" and "-5" all become 1.
    spinBox_refreshInterval->setValue(std::max(1, gGlobal->refreshInterval.trimmed().toInt()));
    check_log->setChecked(gGlobal->saveSoeLog.trimmed().toInt() == 1);
    check_syslog->setChecked(gGlobal->saveSystemLog.trimmed().toInt() == 1);
}

void GRealTimePropertyEdit::saveSettings() const
{
    gGlobal->refreshInterval = spinBox_refreshInterval->text();
    // Stored as "1" or "0", since loadSettings ticks a box only for the number 1.
    gGlobal->saveSoeLog = check_log->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    gGlobal->saveSystemLog = check_syslog->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}
