// GGlobal's exchange-file functions: the files, the wait cursor, the name-clash
// question and the progress of group files around the widget-free writer,
// reader and importers of gexchangefile.
#include "gglobal.h"

#include "gexchangefile.h"
#include "gfilenames.h"
#include "glog.h"
#include "gmessagebox.h"
#include "gsettingranges.h"
#include "gtextdirection.h"

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The whole file as UTF-8 text. 1 when it is empty or cannot be read,
// -1 when it is no UTF-8 text, -2 when it is larger than any exchange file
// (then it is not read), else 0.
int readTextFile(const QString &fileName, QString &text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    if (file.size() > GExchange::kMaxFileSize)
        return -2;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return 1;
    QStringDecoder decoder(QStringConverter::Utf8);
    text = decoder(bytes);
    return decoder.hasError() ? -1 : 0;
}

// The text to import: the file's, or the last export's when no file is named.
// 0 when it is there; else the code given for a file that cannot be read or
// one that is no exchange file, with why set where the user needs the reason.
int readImportText(const QString &fileName, QString &text, int unreadable, int malformed, QString *why)
{
    if (fileName.isEmpty())
        return 0;
    const int read = readTextFile(fileName, text);
    if (read == 1)
        return unreadable;
    if (read == -2) {
        *why = GGlobal::tr("The file is larger than %1 MB, far larger than any project; it was not read.")
                       .arg(isolated(GExchange::kMaxFileSize / (1024 * 1024)));
        return malformed;
    }
    if (read < 0) {
        *why = GGlobal::tr("The file is not UTF-8 text.");
        return malformed;
    }
    return 0;
}

// Empty when the file was written; else why not, in the user's words.
QString writeTextFile(const QString &fileName, const QString &text)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, text.toUtf8()) && file.commit())
        return QString();
    return writeFailureCause(fileName, file.errorString());
}

// Keeps the exported text for the next import when no file is named, else
// writes it to the file. 0 when done; else writeFailed, with the reason in
// exchangeError.
int storeExportText(GGlobal &global, const QString &fileName, const QString &text, int writeFailed)
{
    if (fileName.isEmpty()) {
        global.exportedProjectText = text;
        return 0;
    }
    const QString cause = writeTextFile(fileName, text);
    if (!cause.isEmpty()) {
        global.exchangeError = GGlobal::tr("The file %1 could not be written: %2.").arg(shownPath(fileName), cause);
        return writeFailed;
    }
    return 0;
}

// The wait cursor for as long as it lives.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

GProjectImporter::ClashAnswer askClash(const GProjectImporter::Clash &clash)
{
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    GMessageBox box(GMessageBox::Warning, GGlobal::tr("Importing Project..."),
                    GGlobal::tr("The same Project name is exist on your project management group.\r\n"
                                "Please select if you want to Overwrite to existing database or not.\r\n\r\n")
                            + GGlobal::tr("Current  Project Version: %1,  %2")
                                      .arg(leftToRight(clash.currentVersion), leftToRight(clash.currentBuildDate))
                            + QLatin1String("\r\n")
                            + GGlobal::tr("Uploaded Project Version: %1,  %2")
                                      .arg(leftToRight(clash.importedVersion), leftToRight(clash.importedBuildDate))
                            + QLatin1String("\r\n"),
                    GMessageBox::NoButton, nullptr);
    QPushButton *overwrite = box.addButton(GGlobal::tr("Overwrite"), GMessageBox::AcceptRole);
    QPushButton *createNew = box.addButton(GGlobal::tr("Create New"), GMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(GGlobal::tr("Cancel"), GMessageBox::RejectRole);
    box.setDefaultButton(overwrite);
    box.setEscapeButton(cancel);
    box.exec();
    QApplication::restoreOverrideCursor();
    if (box.clickedButton() == overwrite)
        return GProjectImporter::Overwrite;
    if (box.clickedButton() == createNew)
        return GProjectImporter::CreateNew;
    return GProjectImporter::Cancel;
}

// The group files' modal progress, shown once the work lasts long enough.
class GroupProgress
{
public:
    explicit GroupProgress(const QString &label)
        : m_dialog(label, QString(), 0, 1)
    {
        m_dialog.setObjectName(QStringLiteral("progress"));
        m_dialog.setWindowTitle(GGlobal::tr("Project Group"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setCancelButton(nullptr);
        m_dialog.setValue(0);
        QCoreApplication::processEvents();
    }
    ~GroupProgress() { m_dialog.close(); }

    void set(int done, int total)
    {
        m_dialog.setMaximum(qMax(total, 1));
        m_dialog.setValue(qMin(done, m_dialog.maximum()));
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

QString &GExchange::lastChanges()
{
    static QString changes;
    return changes;
}

void GExchange::tellChanges(const QList<GNameRule::Change> &changes, bool exported, const QString &fileName)
{
    lastChanges().clear();
    if (changes.isEmpty())
        return;
    const QString heading = exported
            ? GGlobal::tr("These stored names and descriptions hold control or direction characters. The file "
                          "keeps them as they are; an import of it takes them without these characters:")
            : GGlobal::tr("These names and descriptions of the file held control or direction characters, which "
                          "were taken out:");
    lastChanges() = heading + QLatin1Char('\n') + GNameRule::changesText(changes);
    writeLog(withoutDirectionMarks(QStringLiteral("%1: %2\n%3")
                                           .arg(fileName, heading, GNameRule::changesText(changes, changes.size()))));
}

int GGlobal::exportProject(const QString &fileName, int projectId)
{
    exchangeError.clear();
    GExchange::lastChanges().clear();
    QString text;
    QList<GNameRule::Change> changes;
    {
        WaitCursor wait;
        if (!GExchange::buildProjectText(*this, projectId, text, &exchangeError, &changes))
            return 2;
    }
    const int result = storeExportText(*this, fileName, text, 1);
    if (result == 0 && !fileName.isEmpty())
        GExchange::tellChanges(changes, true, fileName);
    return result;
}

int GGlobal::exportProjectGroup(const QString &fileName, int groupId)
{
    exchangeError.clear();
    GExchange::lastChanges().clear();
    if (groupId == 0)
        return 1;
    QString text;
    QList<GNameRule::Change> changes;
    {
        WaitCursor wait;
        GroupProgress progress(tr("Exporting..."));
        if (!GExchange::buildGroupText(*this, groupId, text, &exchangeError,
                                       [&progress](int done, int total) { progress.set(done, total); }, &changes))
            return 2;
    }
    const int result = storeExportText(*this, fileName, text, 3);
    if (result == 0 && !fileName.isEmpty())
        GExchange::tellChanges(changes, true, fileName);
    return result;
}

int GGlobal::importProject(const QString &fileName, int *newProjectId, int groupId, const QString &namePrefix)
{
    exchangeError.clear();
    QString text = exportedProjectText;
    if (const int failed = readImportText(fileName, text, GProjectText::Unreadable, GProjectText::Malformed,
                                          &exchangeError))
        return failed;
    WaitCursor wait;
    GProjectImporter importer(*this);
    importer.setClashQuestion(askClash);
    importer.setNamePrefix(namePrefix);
    // A file brings a name and settings from elsewhere: they are held to the
    // project dialogs' name rule and to the ranges of their configuration
    // rows. The exchange text (a copy, the upload of an image this program
    // built) holds what a database of this program already keeps.
    importer.holdNameToRule = !fileName.isEmpty();
    const GSettingRanges ranges;
    const GProjectText::Result result = importer.import(text, groupId, newProjectId, &exchangeError,
                                                        fileName.isEmpty() ? nullptr : &ranges);
    if (result == GProjectText::WriteFailed)
        exchangeError = GProjectText::notWrittenReason();
    if (result == GProjectText::OutcomeUnknown)
        exchangeError = GProjectText::tr("The connection to the database server was lost while the import was "
                                         "being committed; it is not known whether it was made.");
    importedProjectIds = importer.projectIds;
    importedDeviceIds = importer.deviceIds;
    GExchange::lastChanges().clear();
    if (result == GProjectText::Ok && !fileName.isEmpty())
        GExchange::tellChanges(importer.changes, false, fileName);
    return result;
}

int GGlobal::importFile(const QString &fileName)
{
    exchangeError.clear();
    QString text = exportedProjectText;
    if (const int failed = readImportText(fileName, text, GExchange::GroupUnreadable, GExchange::GroupMalformed,
                                          &exchangeError))
        return failed;
    WaitCursor wait;
    GroupProgress progress(tr("Importing..."));
    const GSettingRanges ranges;
    QList<GNameRule::Change> changes;
    const int result = GExchange::importGroupText(*this, text, nullptr, &exchangeError,
                                                  [&progress](int done, int total) { progress.set(done, total); },
                                                  fileName.isEmpty() ? nullptr : &ranges, &changes);
    GExchange::lastChanges().clear();
    if (result == GExchange::GroupOk)
        GExchange::tellChanges(changes, false, fileName);
    return result;
}
