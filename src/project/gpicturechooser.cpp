/*
 * Brings a picture file picked by the user under the images folder and draws a stored picture path
 * in a label. choose() runs the file dialog and hands the selection to takePicture(), which keeps
 * a file already in the folder, reuses an identical copy or makes a new one. The path it yields is
 * the one show() later puts behind "images/". No state is kept between calls, and the relative
 * folder names resolve against the working directory.
 */
#include "gpicturechooser.h"

#include "gfiledialog.h"
#include "gfilenames.h"
#include "gmessagebox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

const QString kImages = QStringLiteral("images");

// An empty result means the file could not be opened, so it must not be compared as if it were a
// digest.
QByteArray digest(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

} // namespace

GPictureChooser::Outcome GPictureChooser::takePicture(const QString &chosenFile, QString *relativePath,
                                                      QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return Refused;
    };
    if (chosenFile.isEmpty())
        return Unchanged;
    const QFileInfo info(chosenFile);
    if (!info.isFile() || !QImageReader(info.absoluteFilePath()).canRead())
        return refuse(tr("The file is no picture."));

    // Already inside the program's images folder: taken where it is.
    const QString confined = confinedImagePath(info.absoluteFilePath());
    // An empty confined path means the file lies elsewhere. Otherwise the prefix is cut off, so
    // "./images/system/a.png" is stored as "system/a.png".
    if (!confined.isEmpty()) {
        *relativePath = confined.mid(QStringLiteral("./images/").size());
        return Chosen;
    }

    // Anywhere else: copied into images/ under its own (safe) name, or a
    // numbered variant of it when another picture has that name already.
    QDir images(kImages);
    if (!images.exists())
        return refuse(tr("The program's images folder is missing."));
    const QString name = safeFileName(info.fileName());
    const QFileInfo named(name);
    // Only the last suffix is split off: "plan.v2.png" gives "plan.v2" and ".png", so its first
    // variant is "plan.v2_1.png".
    const QString base = named.completeBaseName();
    const QString suffix = named.suffix().isEmpty() ? QString() : QLatin1Char('.') + named.suffix();
    const QByteArray source = digest(info.absoluteFilePath());
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = n == 0 ? name : base + QLatin1Char('_') + QString::number(n) + suffix;
        const QString target = images.filePath(candidate);
        if (QFileInfo::exists(target)) {
            // Equal content under a taken name is reused, so choosing the same picture twice adds
            // no second file. Without the emptiness test, two unreadable files would count as
            // equal.
            if (!source.isEmpty() && digest(target) == source) {
                *relativePath = candidate;
                return Chosen;
            }
            continue;
        }
        // QFile::copy never overwrites, so a target that appears after the exists() test ends in a
        // refusal, not a lost picture.
        if (!QFile::copy(info.absoluteFilePath(), target))
            return refuse(tr("The picture could not be copied into the program's images folder."));
        *relativePath = candidate;
        return Chosen;
    }
    return refuse(tr("The picture could not be copied into the program's images folder."));
}

GPictureChooser::Outcome GPictureChooser::choose(QWidget *parent, QString *relativePath)
{
    GFileDialog::startIn(QStringLiteral("./images"));
    QFileDialog dialog(parent, tr("Open the image file"), QStringLiteral("./images"),
                       tr("image-Files (*.bmp *.jpg *.png)"));
    dialog.setObjectName(QStringLiteral("ss"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return Unchanged;
    QString reason;
    const Outcome outcome = takePicture(dialog.selectedFiles().first(), relativePath, &reason);
    if (outcome == Refused)
        GMessageBox::warning(parent, tr("Warning"), reason);
    return outcome;
}

void GPictureChooser::show(QLabel *label, const QString &relativePath)
{
    const QString file = confinedImagePath(QStringLiteral("images/") + relativePath);
    // Stays null when the path is refused or loading fails; setting it then clears the picture
    // shown before.
    QPixmap picture;
    if (!file.isEmpty())
        picture.load(file);
    label->setPixmap(picture);
}
