#pragma once

#include <QMessageBox>

// Every message box the program shows. Its text and informative text are
// plain text: a name from a project or a device shows as it is written and
// never formats the box or loads a file. A box meant to carry markup says so
// where it is made: the static forms take GMessageBox::markup(text), a
// constructed box calls setTextFormat(Qt::RichText).
//
// The static forms take the parameters of QMessageBox's and give the same
// answers; inform and confirm show the program's own button texts.
class GMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit GMessageBox(QWidget *parent = nullptr);
    GMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons = NoButton,
                QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // A text written as markup, for the static forms.
    struct Markup {
        QString text;
    };
    static Markup markup(const QString &text) { return Markup{text}; }

    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton information(QWidget *parent, const QString &title, const Markup &text,
                                      StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton defaultButton = NoButton);
    static StandardButton question(QWidget *parent, const QString &title, const Markup &text,
                                   StandardButtons buttons = StandardButtons(Yes | No),
                                   StandardButton defaultButton = NoButton);
    static StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                  StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton warning(QWidget *parent, const QString &title, const Markup &text,
                                  StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                   StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    static StandardButton critical(QWidget *parent, const QString &title, const Markup &text,
                                   StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
    // The program's icon beside the text, and an "OK" button.
    static void about(QWidget *parent, const QString &title, const QString &text);

    // Shows the text with an "Ok" button and waits until the user closes it.
    static void inform(QWidget *parent, const QString &caption, const QString &text);
    // Asks with "Ok" (the default) and "Cancel" (also Escape); true on "Ok".
    static bool confirm(QWidget *parent, const QString &caption, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static StandardButton showStandard(QWidget *parent, Icon icon, const QString &title, const QString &text,
                                       Qt::TextFormat format, StandardButtons buttons, StandardButton defaultButton);
};
