#pragma once

#include <QWidget>

class GModelView;

// The component-library frame: the manufacturer list above the tile view.
class GModelFrame : public QWidget
{
    Q_OBJECT

public:
    explicit GModelFrame(QWidget *parent = nullptr, const char *name = nullptr);

    GModelView *modelView;

    // Refills the manufacturer list from the database and reloads its tiles.
    void refreshManuCombo();
};
