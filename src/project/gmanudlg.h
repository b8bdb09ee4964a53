#pragma once

#include <QDialog>
#include <QObject>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <memory>

class GManuEdit;
class GManuListView;
class GRtuTypeEdit;
class QAction;
class QFrame;
class QMenu;
class QPushButton;
struct CsElementRecord;
struct CsManuRecord;

// One manufacturer of the catalogue tree, with its record. Deleting only
// marks it (and hides it); the database changes when the dialog saves.
class GManuItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT

public:
    // Loads the record and the elements of a stored manufacturer (id not 0);
    // id 0 makes a new one with the record's defaults.
    GManuItem(GManuListView *tree, QTreeWidgetItem *after, int id);
    ~GManuItem() override;

    void loadElements(int manuId);
    bool isValid() const;
    // Icon and text from the record.
    void refreshFromRecord();

    std::unique_ptr<CsManuRecord> record;
    // The name the manufacturer had when the dialog read it (empty for a new
    // one): protection goes by it, never by a name being typed.
    QString storedName;
    QString storedDescription;
    QTreeWidgetItem *lastChild = nullptr;
    bool deleted = false;
    bool isNew = false;
};

// One element (a device model of a manufacturer) under its manufacturer.
class GRtuTypeItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT

public:
    GRtuTypeItem(GManuItem *manu, QTreeWidgetItem *after, int id);
    ~GRtuTypeItem() override;

    bool isValid() const;
    void refreshFromRecord();

    std::unique_ptr<CsElementRecord> record;
    // The name and description the element had when the dialog read it
    // (empty for a new one).
    QString storedName;
    QString storedDescription;
    GManuItem *manuItem;
    bool deleted = false;
    bool isNew = false;
};

// The tree of manufacturers and their elements, with the context menu that
// adds and deletes them. Manufacturers named in the database-connection file
// (and their elements) are shown read-only and have no menu.
class GManuListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit GManuListView(QWidget *parent = nullptr, const char *name = nullptr);

    // The protected manufacturer names: line 9 of the database-connection
    // file, the names separated by "@" (or ",").
    void loadProtectedNames();
    bool isProtected(const QString &manuName) const;
    // A manufacturer read from the database under a protected name; a new one
    // never is, whatever it is called.
    bool isProtected(const GManuItem *manu) const;
    // Whether the element may be deleted: no library model and no device of
    // a project uses it (the user is told otherwise).
    bool dealDelOK(int elementId);
    // The same for a manufacturer itself (its elements are asked separately).
    bool manufacturerDeletable(int manuId);

    QList<GManuItem *> manufacturers() const;

    QMenu *popupMenu;
    QAction *addManuAction;
    QAction *delManuAction;
    QAction *addRtuTypeAction;
    QAction *delRtuTypeAction;
    GManuItem *lastManuItem = nullptr;
    QStringList protectedNames;

public Q_SLOTS:
    void dealContextMenuRequested(QTreeWidgetItem *item, const QPoint &globalPos, int column);
    void dealAddManuAction();
    void dealDelManuAction();
    void dealAddRtuTypeAction();
    void dealDelRtuTypeAction();
    // Builds the menu of the item as dealContextMenuRequested shows it.
    void fillPopupMenu(QTreeWidgetItem *item);
    void languageChange();

private:
    bool confirmDelete();
};

// "Edit manufacturers and devices": the catalogue behind the component
// library, a tree of manufacturers and their elements with an edit page for
// the selected one. Edits stay in memory until "Save" writes the whole tree
// as one change. In change mode (a library model whose element is missing)
// the user picks an element and "Change Device" moves the open project's
// devices of the missing element to it.
class GManuDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GManuDlg(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags fl = {});
    ~GManuDlg() override;

    void loadTree();
    bool validateAll() const;
    QString refusedName() const;
    // Writes the tree to the database as one change. False, with nothing
    // written and the user told, when the database refused it.
    bool saveTree();

    QPushButton *btnChange;
    QPushButton *btnSave;
    QPushButton *btnExit;
    GManuListView *listView1;
    QFrame *frame3;
    GManuEdit *manuEdit;
    GRtuTypeEdit *rtuTypeEdit;
    bool changeMode = false;
    int currentElementId = 0;
    QTreeWidgetItem *currentItem = nullptr;

public Q_SLOTS:
    void dealSelectChanged(QTreeWidgetItem *item);
    void dealBtnChange();
    void dealBtnSave();
    void dealBtnExit();
    void dealTextChanged(const QString &text);
    virtual void languageChange();

protected:
    void changeEvent(QEvent *event) override;

private:
    void commitPage();
    bool commitAndSave();
    void moveDevicesToElement(int elementId, int manuId);
};
