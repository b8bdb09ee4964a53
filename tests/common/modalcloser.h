#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// Answers the modal dialogs and message boxes that code under test opens.
// Every few milliseconds it looks at the active modal widget; a message box
// is recorded (caption and text) and answered with the button whose text is
// next in the list of answers (or its first button; the answer "<Escape>"
// presses Escape); any other dialog is handed to the handler, if one is set.
class ModalCloser : public QObject
{
public:
    explicit ModalCloser(QStringList answers = {}) : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    std::function<void(QDialog *)> dialogHandler;
    // A handler that answers a text-input dialog with the value, a file
    // dialog with the value as the file, and rejects any other dialog.
    static std::function<void(QDialog *)> answering(const QString &value)
    {
        return [value](QDialog *dialog) {
            if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                input->setTextValue(value);
                input->accept();
            } else if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                files->selectFile(value);
                static_cast<QDialog *>(files)->accept();   // QFileDialog::accept checks the name
            } else {
                dialog->reject();
            }
        };
    }
    // Called with a message box's text when it has been shown answerAfterMs.
    std::function<void(const QString &)> beforeAnswer;
    int answerAfterMs = 0;
    QStringList captions;
    QStringList texts;
    QList<Qt::TextFormat> formats;   // each box's text format, beside its text
    QList<QMessageBox::Icon> icons;
    int dialogsSeen = 0;

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w == m_last)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (w != m_waiting) {
                m_waiting = w;
                m_shown.start();
            }
            if (m_shown.elapsed() < answerAfterMs)
                return;
            if (beforeAnswer)
                beforeAnswer(box->text());
            m_last = w;
            captions << box->windowTitle();
            texts << box->text();
            formats << box->textFormat();
            icons << box->icon();
            QAbstractButton *chosen = box->buttons().isEmpty() ? nullptr : box->buttons().first();
            if (!m_answers.isEmpty() && m_answers.first() == QLatin1String("<Escape>")) {
                m_answers.removeFirst();
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            if (!m_answers.isEmpty()) {
                const QString answer = m_answers.takeFirst();
                for (QAbstractButton *b : box->buttons())
                    if (b->text() == answer)
                        chosen = b;
            }
            if (chosen)
                chosen->click();
            else
                box->close();
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w)) {
            m_last = w;
            ++dialogsSeen;
            if (dialogHandler)
                dialogHandler(dialog);
            else
                dialog->reject();
        }
    }

    QStringList m_answers;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_waiting;
    QElapsedTimer m_shown;
};
