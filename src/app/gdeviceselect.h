#pragma once

#include "csDeviceSelect.h"

class GEthernetPropertyEdit;

// Lists the CPU cards of every project with their network address; Select
// writes the chosen card's address and port into the network page.
class GDeviceSelect : public CSDeviceSelect
{
    Q_OBJECT

public:
    explicit GDeviceSelect(GEthernetPropertyEdit *page, const char *name = nullptr, bool modal = false);

    void fillTable();

public Q_SLOTS:
    void dealOnBtnSelect();
    void dealOnBtnClose();

private:
    GEthernetPropertyEdit *m_page;
};
