/*
 * Runs a dialog with two pages in one rectangle: the group list and the project tiles of one
 * group. A double-click on a group leads through slotDoubleClicked to the tiles and onBtnUp leads
 * back; both change pages by hiding and showing widgets and the buttons that belong to them.
 * Selection signals from the two views decide which buttons are enabled. The export and import
 * slots share one course: ask for a file, let the screen repaint, call the application object,
 * then turn its result code into a message. Opening goes through GOpenProject, and only its
 * success accepts the dialog.
 */
#include "gprojectframe.h"

#include "gchangenotice.h"
#include "gexchangefile.h"
#include "gfilenames.h"
#include "gglobal.h"
#include "gmessagebox.h"
#include "gprogrouplistview.h"
#include "gprojectservices.h"
#include "gprojectview.h"
#include "gprojectviewitem.h"
#include "gfiledialog.h"
#include "gsqllog.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QStyle>

namespace {

// A null icon gives a button with text only, as for Open and Exit. Auto-default is turned off
// because a push button in a QDialog has it on, and Enter could then press a button the user did
// not choose.
QPushButton *makeButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    if (icon)
        button->setIcon(QIcon(QLatin1String(icon)));
    return button;
}

// A failure's message with its reason, when there is one, on the next line.
QString withReason(const QString &message, const QString &reason)
{
    // With an empty reason the message stands alone, without a trailing line break.
    return reason.isEmpty() ? message : message + QLatin1String("\r\n") + reason;
}

// A success, with the names and descriptions the file's texts changed in.
QString withChanges(const QString &message)
{
    // The text belongs to the last exchange, so it has to be fetched right after the export or
    // import it reports on.
    const QString &changes = GExchange::lastChanges();
    return changes.isEmpty() ? message : message + QLatin1String("\r\n\r\n") + changes;
}

} // namespace

GProjectFrame::GProjectFrame(QWidget *parent, const char *name)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name ? name : "GProjectFrame"));
    setWindowIcon(QIcon(QStringLiteral("./images/system/project.png")));
    setFixedSize(450, 400);

    // All children have to exist before languageChange() is called below, since it sets their
    // texts and then places every one of them.
    upButton = makeButton(this, "upButton", "./images/system/folder.png");
    exportButton = makeButton(this, "exportButton", "./images/system/export.png");
    importButton = makeButton(this, "importButton", "./images/system/import.png");
    groupExportButton = makeButton(this, "groupExportButton", "./images/system/export.png");
    groupImportButton = makeButton(this, "groupImportButton", "./images/system/import.png");
    openButton = makeButton(this, "openButton", nullptr);
    exitButton = makeButton(this, "exitButton", nullptr);
    tileHost = new GProjectScrollView(this);
    tileHost->setObjectName(QStringLiteral("tileHost"));
    projectView = new GProjectView(tileHost);
    groupList = new GProGroupListView(this);
    languageChange();

    // The starting state is that of the group page, matching what onBtnUp restores. The tiles
    // themselves are hidden by resizeEvent, which Qt delivers before the dialog is first shown.
    upButton->hide();
    exportButton->hide();
    importButton->hide();
    openButton->hide();
    openButton->setEnabled(false);
    // Stays disabled until slotChanged reports a real group.
    groupExportButton->setEnabled(false);

    connect(groupList, &GProGroupListView::sigDoubleClicked, this, &GProjectFrame::slotDoubleClicked);
    connect(groupList, &GProGroupListView::sigChanged, this, &GProjectFrame::slotChanged);
    connect(upButton, &QPushButton::clicked, this, &GProjectFrame::onBtnUp);
    connect(exportButton, &QPushButton::clicked, this, &GProjectFrame::onBtnExport);
    connect(importButton, &QPushButton::clicked, this, &GProjectFrame::onBtnImport);
    connect(groupExportButton, &QPushButton::clicked, this, &GProjectFrame::onBtnProjectGroupExport);
    connect(groupImportButton, &QPushButton::clicked, this, &GProjectFrame::onBtnProjectGroupImport);
    connect(openButton, &QPushButton::clicked, this, &GProjectFrame::onBtnConfirm);
    connect(exitButton, &QPushButton::clicked, this, &GProjectFrame::onBtnExit);
    // A double-click on a tile takes the same path as the Open button, including its check for the
    // project that is already open.
    connect(projectView, &GProjectView::sigDoubleClickEvent, this, &GProjectFrame::onBtnConfirm);
    connect(projectView, &GProjectView::sigSelected, this, &GProjectFrame::onSelect);
}

void GProjectFrame::languageChange()
{
    setWindowTitle(tr("Project Management"));
    exportButton->setText(tr("  Export"));
    importButton->setText(tr("  Import"));
    groupExportButton->setText(tr(" Project Group Export"));
    groupImportButton->setText(tr(" Project Group Import"));
    openButton->setText(tr("Open"));
    exitButton->setText(tr("Exit"));
    // Comes after the texts, because the button widths are computed from size hints that depend on
    // them.
    placeChildren();
}

void GProjectFrame::changeEvent(QEvent *event)
{
    // A new language changes texts and therefore widths; a new direction changes only the side
    // each child stands on, so placing them again is enough.
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    else if (event->type() == QEvent::LayoutDirectionChange)
        placeChildren();
    QDialog::changeEvent(event);
}

// The dialog always opens on the group page.
void GProjectFrame::resizeEvent(QResizeEvent *event)
{
    // The size is fixed in the constructor, so this is expected when the dialog is first shown,
    // not while the user works on the project page. Only the two pages are switched here; the
    // buttons already have their group page state.
    QDialog::resizeEvent(event);
    placeChildren();
    tileHost->hide();
    groupList->show();
}

// The buttons keep their places and widths, widened where a text needs more
// room (in either language); in a right-to-left language the places are
// mirrored.
void GProjectFrame::placeChildren()
{
    // At the fixed 450 by 400 the button row starts at y = 368, and the pages cover 434 by 353
    // from (8, 8). They end at y = 361, which leaves 7 pixels above the buttons.
    const int w = width();
    const int h = height();
    const int top = h - 32;
    // Rectangles are given as for left-to-right and mirrored within the dialog when needed: the
    // Exit button at x = 360 with width 82 goes to 450 - 360 - 82 = 8.
    const auto place = [this](QWidget *child, const QRect &r) {
        child->setGeometry(QStyle::visualRect(layoutDirection(), rect(), r));
    };
    const auto wide = [](QPushButton *button, int least) { return qMax(least, button->sizeHint().width()); };
    const QRect pages(8, 8, w - 16, h - 47);
    place(groupList, pages);
    place(tileHost, pages);
    place(exitButton, QRect(w - 90, top, 82, 25));
    const int openWidth = wide(openButton, 82);
    // The right edge is held at w - 92, 2 pixels before Exit, so a longer text makes the button
    // grow to the left. At the least width of 82 it starts at x = 276.
    place(openButton, QRect(w - 92 - openWidth, top, openWidth, 25));
    place(upButton, QRect(8, top, 25, 25));
    const int exportWidth = wide(exportButton, 82);
    place(exportButton, QRect(40, top, exportWidth, 25));
    // Starts where the export button ends, so a wider export text pushes it along: x = 122 at the
    // least width.
    place(importButton, QRect(40 + exportWidth, top, wide(importButton, 82), 25));
    const int groupExportWidth = wide(groupExportButton, 132);
    // The group buttons overlap the up, export and import buttons. This works because the two sets
    // are shown on different pages; a change to either page's set has to keep them apart.
    place(groupExportButton, QRect(10, top, groupExportWidth, 25));
    place(groupImportButton, QRect(20 + groupExportWidth, top, wide(groupImportButton, 132), 25));
}

void GProjectFrame::slotDoubleClicked(int groupId)
{
    // Swaps the page and its buttons first, then fills the tiles with the group's projects. Import
    // stays enabled, as it needs a group but no selected tile.
    tileHost->show();
    groupList->hide();
    upButton->show();
    exportButton->show();
    importButton->show();
    openButton->show();
    groupExportButton->hide();
    groupImportButton->hide();
    projectView->loadGroup(groupId);
    // Set after the load, so a selection from the group shown before cannot leave these enabled.
    // They wait for onSelect to report a tile.
    openButton->setEnabled(false);
    exportButton->setEnabled(false);
    projectView->refresh();
}

void GProjectFrame::onBtnUp()
{
    // Undoes the page switch of slotDoubleClicked. Hiding and showing leaves the enabled state
    // alone, so the group export button comes back as slotChanged last set it.
    tileHost->hide();
    groupList->show();
    upButton->hide();
    exportButton->hide();
    importButton->hide();
    openButton->hide();
    groupExportButton->show();
    groupImportButton->show();
}

void GProjectFrame::onBtnConfirm()
{
    GProjectViewItem *tile = projectView->selectedTile;
    // Nothing to open, or the project is already open in a window: the dialog is rejected, so the
    // caller sees no change of project. If the chosen project is the current one but has no
    // window, it is opened again and the dialog is accepted.
    if (!tile
        || (tile->projectId == gGlobal->currentProjectId && GProjectServices::instance()->hasProjectWindow())) {
        reject();
        return;
    }
    QString reason;
    // On failure GOpenProject leaves the current project record and id as they were, and the
    // dialog stays up so that the user can choose another project.
    if (!GOpenProject::open(tile->projectId, &reason)) {
        GMessageBox box(GMessageBox::Warning, tr("Open Project"),
                        tr("The project could not be opened:\n%1").arg(reason), GMessageBox::NoButton, this);
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
        box.exec();
        return;
    }
    // By now the application object already holds the new project; the caller need not set it.
    accept();
}

void GProjectFrame::onBtnExit()
{
    reject();
}

void GProjectFrame::onSelect(bool selected)
{
    openButton->setEnabled(selected);
    exportButton->setEnabled(selected);
}

void GProjectFrame::slotChanged(int groupId)
{
    // -1 stands for no group, the same value currentGroupId starts with.
    groupExportButton->setEnabled(groupId != -1);
}

void GProjectFrame::tellResult(const QString &title, const QString &text, bool critical)
{
    // Ordinary messages get their own Ok button, labelled from this dialog's translations;
    // critical ones use the standard button. The call blocks until the box is closed, so whatever
    // follows it in a slot waits for the user.
    GMessageBox box(critical ? GMessageBox::Critical : GMessageBox::Information, title, text,
                    critical ? GMessageBox::Ok : GMessageBox::NoButton, this);
    if (!critical)
        box.addButton(tr("Ok"), GMessageBox::AcceptRole);
    box.exec();
}

QString GProjectFrame::askExportFile(const QString &caption, const QString &filter, const QString &suggestedName)
{
    // A name from the database never leaves the folder it is suggested in,
    // and fits the file system together with its extension.
    const QString extension = QStringLiteral(".db");
    // Three bytes are reserved for ".db", so the shortened name and the extension fit together.
    const QString suggestion = QStringLiteral("./tmp/") + safeFileName(suggestedName, int(extension.toUtf8().size()))
            + extension;
    for (;;) {
        // The file dialog's own overwrite question is off because the name may still change: for a
        // typed "plant" the file to check is "plant.db", not "plant".
        QString fileName = GFileDialog::getSaveFileName(this, caption, suggestion, filter,
                                                        QFileDialog::DontConfirmOverwrite);
        if (fileName.isEmpty())
            return QString();
        // Another extension is kept and added to: "plant.v2" becomes "plant.v2.db", while
        // "PLANT.DB" is left as it is.
        if (!fileName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
            fileName += QLatin1String(".db");
        if (!QFileInfo::exists(fileName))
            return fileName;
        GMessageBox box(GMessageBox::Warning, tr("Warning"),
                        tr("The file that you selected is exist.\r\nAre you sure to continue and repalce the existing "
                           "file?\r\nSelected: ")
                                + QFileInfo(fileName).fileName(),
                        GMessageBox::NoButton, this);
        QPushButton *yes = box.addButton(tr("Yes"), GMessageBox::YesRole);
        QPushButton *retry = box.addButton(tr("Retry"), GMessageBox::ActionRole);
        QPushButton *cancel = box.addButton(tr("Cancel"), GMessageBox::RejectRole);
        // Enter leads to Retry and Escape to Cancel, so neither key alone replaces an existing
        // file.
        box.setDefaultButton(retry);
        box.setEscapeButton(cancel);
        box.exec();
        // Only Yes returns the name of an existing file. Retry goes round the loop with the
        // original suggestion, and anything else counts as cancelled.
        if (box.clickedButton() == yes)
            return fileName;
        if (box.clickedButton() != retry)
            return QString();
    }
}

void GProjectFrame::onBtnExport()
{
    GProjectViewItem *tile = projectView->selectedTile;
    if (!tile)
        return;
    const QString fileName = askExportFile(tr("Export Project"), tr("Project-Files (*.db)\nAll files (*.*)"),
                                           tile->name);
    if (fileName.isEmpty())
        return;
    // Lets the closed file dialog vanish from the screen before the export keeps this thread busy.
    QCoreApplication::processEvents();
    // Zero is success; for any other result the reason is taken from exchangeError.
    if (gGlobal->exportProject(fileName, tile->projectId) == 0)
        tellResult(tr("Tips"), withChanges(tr("Export project success!")));
    else
        tellResult(tr("Tips"), withReason(tr("Export Project Failed!"), gGlobal->exchangeError));
}

void GProjectFrame::onBtnProjectGroupExport()
{
    const int groupId = groupList->currentGroupId;
    if (groupId == -1)
        return;
    // The name is read from the group's database row, and serves only as the suggested file name;
    // the export itself goes by the id.
    const QString groupName = gGlobal->selectValue(QStringLiteral("CsProjectGroup"), QStringLiteral("Name"),
                                                   QStringLiteral("Id"), groupId);
    const QString fileName = askExportFile(tr("Export Project Group"), tr("Library-Group-Files (*.db)\nAll files (*.*)"),
                                           groupName);
    if (fileName.isEmpty())
        return;
    QCoreApplication::processEvents();
    if (gGlobal->exportProjectGroup(fileName, groupId) == 0)
        tellResult(tr("Tips"), withChanges(tr("Export Project Group Success!")));
    else
        tellResult(tr("Tips"), withReason(tr("Export Project Group Failed!"), gGlobal->exchangeError));
}

void GProjectFrame::onBtnImport()
{
    const QString fileName = GFileDialog::getOpenFileName(this, tr("Import Project"), QStringLiteral("./tmp"),
                                                          tr("Project-Files (*.db)"));
    if (fileName.isEmpty())
        return;
    QCoreApplication::processEvents();
    // Filled in by the import and used only when that succeeds.
    int newId = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The new name is part of the import's one change.
    const int result = gGlobal->importProject(fileName, &newId, projectView->groupId, QStringLiteral("Imported "));
    // Restored before any message, so the user does not answer a box under the wait cursor.
    // Override cursors stack, so each set needs exactly one restore.
    QApplication::restoreOverrideCursor();

    const QString title = tr("Importing Project..");
    switch (result) {
    case GProjectText::Ok:
        // The new project gets its own tile; the rest of the group is not loaded again.
        projectView->addProjectTile(newId);
        tellResult(tr("Tips"), withChanges(tr("Import project success!")));
        break;
    // Whether the change reached the database is not known, so neither success nor failure is
    // claimed.
    case GProjectText::OutcomeUnknown:
        GChangeNotice::tell(this, title, GGlobal::ChangeOutcome::Unknown, QString());
        break;
    case GProjectText::Unreadable:
        tellResult(title, tr("Import Project Failure!\r\nThe file that you selected could not be written and return error."));
        break;
    case GProjectText::GroupKind:
        tellResult(title, tr("Import Project Failure!\r\nThe file is Project Group file not a project file, please try again."));
        break;
    case GProjectText::LibraryKind:
        tellResult(title, tr("Import Project Failure!\r\nThe file that you selected is Library file not a project file, please try again."));
        break;
    case GProjectText::UnknownKind:
        tellResult(title, tr("Import Project Failure!\r\nThe file is not compatible project file system."));
        break;
    // The one result shown as critical.
    case GProjectText::OldFormat:
        tellResult(title, tr("The project file is too old.\r\nPlease contact technical support and report it.\r\n"
                             "If you need to import this type of project, it is need to get support.\r\n"
                             "Import project will be canceled now"), true);
        break;
    case GProjectText::Cancelled:
        tellResult(tr("Tips"), tr("Import Project canceled!"));
        break;
    case GProjectText::Malformed:
        tellResult(title, tr("Import Project Failure!\r\nThe file is damaged and was not imported:\r\n%1")
                   .arg(gGlobal->exchangeError));
        break;
    case GProjectText::OutOfRange:
        tellResult(title, tr("Import Project Failure!\r\nA device setting in the file is out of its range; nothing was "
                             "imported.\r\n%1").arg(gGlobal->exchangeError));
        break;
    // failureCauseText() only chooses between the two texts. Without a known cause the database
    // itself refused the rows; with one, the words shown come from exchangeError.
    case GProjectText::WriteFailed:
        // The file's rows refused, or what kept them from the database.
        tellResult(title, failureCauseText().isEmpty()
                                  ? tr("Import Project Failure!\r\nThe database refused the project; nothing was imported.")
                                  : tr("Import Project Failure!\r\n%1").arg(gGlobal->exchangeError));
        break;
    default:
        break;
    }
}

void GProjectFrame::onBtnProjectGroupImport()
{
    const QString fileName = GFileDialog::getOpenFileName(this, tr("Import Project"), QStringLiteral("./tmp"),
                                                          tr("Project-Group-Files (*.db)"));
    if (fileName.isEmpty())
        return;
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = gGlobal->importFile(fileName);
    QApplication::restoreOverrideCursor();

    const QString title = tr("Importing Project Group..");
    // Set for the results after which the database may hold new groups or projects: success,
    // partial success and an unknown outcome. The other cases leave the list as it stands.
    bool reload = false;
    switch (result) {
    case GExchange::GroupOk:
        tellResult(tr("Tips"), withChanges(tr("Import projectes from group file success!")));
        reload = true;
        break;
    // Some projects of the file may have gone in, so this failure still reloads the list.
    case GExchange::GroupPartFailed:
        tellResult(title, tr("Project group file corrupted.\r\n.Some of project could not import!") + QLatin1String("\r\n")
                   + gGlobal->exchangeError);
        reload = true;
        break;
    case GExchange::GroupIsProject:
        tellResult(title, tr("Import Project Group Failure!\r\nThe file is Project file not a Profject Group file, please try again."));
        break;
    case GExchange::GroupIsLibrary:
        tellResult(title, tr("Import Project Group Failure!\r\nThe file that you selected is Library file not a Project Group file, please try again."));
        break;
    case GExchange::GroupUnknown:
        tellResult(title, tr("Import Project Group Failure!\r\nThe file is not compatible Project Group file system."));
        break;
    case GExchange::GroupMalformed:
        tellResult(title, tr("Import Project Group Failure!\r\nThe file is damaged and was not imported:\r\n%1")
                   .arg(gGlobal->exchangeError));
        break;
    case GExchange::GroupOutOfRange:
        tellResult(title, tr("Import Project Group Failure!\r\nA device setting in the file is out of its range; "
                             "nothing was imported.\r\n%1").arg(gGlobal->exchangeError));
        break;
    case GExchange::GroupWriteFailed:
        tellResult(title, failureCauseText().isEmpty()
                                  ? tr("Import Project Group Failure!\r\nThe database refused the project group; "
                                       "nothing was imported.")
                                  : tr("Import Project Group Failure!\r\n%1").arg(gGlobal->exchangeError));
        break;
    // The reloaded list lets the user see whether the group arrived.
    case GExchange::GroupOutcomeUnknown:
        GChangeNotice::tell(this, title, GGlobal::ChangeOutcome::Unknown, QString());
        reload = true;
        break;
    default:
        break;
    }
    // Runs after the message is closed. The list is emptied first, so it is filled afresh from the
    // database.
    if (reload) {
        groupList->clear();
        groupList->loadGroups();
    }
}
