/*
 * Builds the about form and keeps picture, release text and dialog size consistent whenever the
 * language changes. The constructor and changeEvent() both go through languageChange(), which ends
 * up in setReleaseText().
 */
#include "csAboutDlg.h"

#include <QEvent>

void initCoreResources();

// The comma operator runs initCoreResources() before the resource path reaches the QPixmap, so the
// call comes before the picture is looked up.
CSAboutDlg::CSAboutDlg(QWidget *parent, const char *name, bool modal, Qt::WindowFlags fl)
    : QDialog(parent, fl)
    , image0((initCoreResources(), QStringLiteral(":/app/about_builtin.png")))
{
    if (name)
        setObjectName(QLatin1String(name));
    setupUi(this);
    setModal(modal);
    textRelease->raise();   // over the logo
    // A virtual call in a constructor runs this class's version, so a subclass has to call its own
    // override again.
    languageChange();
}

void CSAboutDlg::languageChange()
{
    retranslateUi(this);
    textLabel_img->setPixmap(image0);
    setReleaseText(textRelease->text());
    // 428 x 307 is a lower limit: a size hint of 500 x 200 gives 500 x 307.
    resize(minimumSizeHint().expandedTo(QSize(428, 307)));
}

void CSAboutDlg::setReleaseText(const QString &text)
{
    const int right = textRelease->geometry().right();
    textRelease->setText(text);
    // The label grows to the left. QRect::right() is x + width - 1, so with x 300 and width 100 it
    // is 399; a text needing 140 moves x to 399 + 1 - 140 = 260. A shorter text keeps the present
    // width.
    const int width = qMax(textRelease->width(), textRelease->sizeHint().width());
    textRelease->setGeometry(right + 1 - width, textRelease->y(), width, textRelease->height());
}

void CSAboutDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        languageChange();
    QDialog::changeEvent(event);
}
