#pragma once

#include <QFrame>

#include <memory>

class GLibraryServices;
class GManuComboBox;
class GModelView;
class QPushButton;

// The sunken frame that hosts the tile view and keeps it on its contents
// rectangle.
class GModelViewFrame : public QFrame
{
    Q_OBJECT

public:
    explicit GModelViewFrame(QWidget *parent = nullptr);

    void setView(QWidget *view);
    QWidget *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_view = nullptr;
};

// The component library, the widget of the main window's "Device Component
// Library" dock: a combo box of manufacturers and their device types, the
// buttons that add and delete a model, and the tile view of the models the
// combo's entry selects. One frame exists for the whole run; the device
// objects' "Save As Model" and "Find Model" reach it through the diagram
// services it installs.
class GModelFrame : public QFrame
{
    Q_OBJECT

public:
    explicit GModelFrame(QWidget *parent = nullptr, const char *name = nullptr);
    ~GModelFrame() override;

    // The frame of the run (the last one made), or null.
    static GModelFrame *instance();

    // Refills the combo box, keeps the shown entry where it still exists
    // (else the first) and reloads the view.
    void refreshManuCombo();
    // Shows the model selected in the view, among the models of the
    // manufacturer and device type; "Model not Found!" for a model that no
    // longer exists. The combo box keeps its entry.
    void findModel(int modelId, int elementId, int manuId);
    // Refills the combo box, shows the models of the manufacturer (its entry
    // chosen in the combo box) and makes the model the current tile.
    void showSavedModel(int modelId, int manuId);
    // Puts the library's services (current tile, "Save As Model", "Find
    // Model") over the diagram services installed now, for the frame's
    // lifetime.
    void installServices();

    GManuComboBox *manuCombo;
    QPushButton *btnAdd;
    QPushButton *btnDel;
    GModelViewFrame *viewFrame;
    GModelView *modelView;

public Q_SLOTS:
    void dealManuComboActive(int index);
    void onBtnAdd();
    void onBtnDel();
    bool isCurRtuType(int id);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Refills the combo box; false when the database could not be read
    // (the pane then says so and refills once it answers).
    bool refillCombo();
    void placeChildren();
    void clearLibraryProperties();

    std::unique_ptr<GLibraryServices> m_services;
};
