#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;
class QWidget;

// The picture chooser of the catalogue editor's pages. A stored picture path
// is relative to the program's images folder and must show there: a file
// chosen inside that folder is taken where it is, any other picture file is
// copied into it first.
class GPictureChooser
{
    Q_DECLARE_TR_FUNCTIONS(GPictureChooser)

public:
    enum Outcome {
        Unchanged,  // no file chosen
        Chosen,     // relativePath holds the picture's path below images/
        Refused,    // no picture, or it could not be copied; reason says why
    };

    // Takes the chosen file (a path anywhere) into the images folder of the
    // working directory.
    static Outcome takePicture(const QString &chosenFile, QString *relativePath, QString *reason = nullptr);

    // Asks for the file, takes it and tells the user when it was refused.
    static Outcome choose(QWidget *parent, QString *relativePath);

    // Shows "images/" followed by the path in the label (an empty picture
    // when the file is missing or outside the images folder).
    static void show(QLabel *label, const QString &relativePath);
};
