#pragma once

#include <QDialog>

class GProGroupListView;
class GProjectScrollView;
class GProjectView;
class QPushButton;

// The "Project Management" dialog in which the user chooses the project to
// work on. Its group page lists the project groups and exports and imports
// group files; its project page shows one group's projects as tiles and
// exports, imports and opens them. It is accepted only when the user opened a
// project other than the open one, which it has then made the application
// object's current project; every other way out rejects it.
class GProjectFrame : public QDialog
{
    Q_OBJECT

public:
    explicit GProjectFrame(QWidget *parent = nullptr, const char *name = nullptr);

    QPushButton *upButton;
    QPushButton *exportButton;
    QPushButton *importButton;
    QPushButton *groupExportButton;
    QPushButton *groupImportButton;
    QPushButton *openButton;
    QPushButton *exitButton;
    GProjectScrollView *tileHost;
    GProjectView *projectView;
    GProGroupListView *groupList;

public Q_SLOTS:
    void onBtnUp();
    void onBtnExport();
    void onBtnImport();
    void onBtnProjectGroupExport();
    void onBtnProjectGroupImport();
    void onBtnConfirm();
    void onBtnExit();
    void onSelect(bool selected);
    void slotDoubleClicked(int groupId);
    void slotChanged(int groupId);
    virtual void languageChange();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeChildren();
    // Asks for the export file until the user takes a name or cancels; the
    // empty text when cancelled.
    QString askExportFile(const QString &caption, const QString &filter, const QString &suggestedName);
    void tellResult(const QString &title, const QString &text, bool critical = false);
};
