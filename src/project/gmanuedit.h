#pragma once

#include "csManuEdit.h"

class GManuItem;

// The manufacturer page of the manufacturer dialog: shows one manufacturer
// item's record and writes the page back into it when the dialog commits.
class GManuEdit : public CSManuEdit
{
    Q_OBJECT

public:
    explicit GManuEdit(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags fl = {});

    void loadFromItem(GManuItem *item);
    void saveToItem(GManuItem *item);
    // The seven fields and the picture button (the picture stays enabled).
    void setEditable(bool editable);

    // The shown manufacturer's picture, relative to the images folder.
    QString imagePath;

public Q_SLOTS:
    void onDealBtnImage();
};
