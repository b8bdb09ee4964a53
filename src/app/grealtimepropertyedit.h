#pragma once

#include "csRealTimePropertyEdit.h"

// The real-time monitor's refresh interval and its SOE and system-event logs.
class GRealTimePropertyEdit : public CSRealTimePropertyEdit
{
    Q_OBJECT

public:
    explicit GRealTimePropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                   Qt::WindowFlags fl = {});

    void loadSettings();
    void saveSettings() const;
};
