#pragma once

#include <QDialog>

// The protocol list dialog.
class GProtocolDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GProtocolDlg(QWidget *parent = nullptr, const char *name = nullptr,
                          bool modal = false, Qt::WindowFlags fl = {});
};
