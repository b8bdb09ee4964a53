#pragma once

#include "csEthernetPropertyEdit.h"

// The network address, port and time-out of the maintenance link; the address
// of a project's CPU card can be picked from the database.
class GEthernetPropertyEdit : public CSEthernetPropertyEdit
{
    Q_OBJECT

public:
    explicit GEthernetPropertyEdit(QWidget *parent = nullptr, const char *name = nullptr,
                                   Qt::WindowFlags fl = {});

    void loadSettings();
    bool checkValues() const;
    void saveSettings() const;

public Q_SLOTS:
    void onSelectDevice();
};
