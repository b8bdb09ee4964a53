#pragma once

#include <QString>

#include <type_traits>

// Texts that read left to right in either language: numbers, paths, slot
// and terminal texts, protocol cells. Inside a right-to-left screen the bidi
// rules would move their signs and separators to the far end ("-2e-05" as
// "2e-05-", "./tmp" as "tmp/."); these keep them in order.

// The text as a left-to-right embedding while the program lays out right to
// left; unchanged otherwise. For a number or a path placed into a sentence of
// the language.
QString leftToRight(const QString &text);

// The text as a left-to-right embedding, whatever the program's direction
// (once: an embedded text is returned as it is). For a widget that is laid
// out right to left.
QString embeddedLeftToRight(const QString &text);

// An insert into a sentence shown on screen (a path, a file name, a project
// or device name, a number) set apart from the sentence as a first-strong
// isolate while the program lays out right to left: it reads in the
// direction of its own first letter, its signs stay at its ends ("/tmp" never
// "tmp/", "<New RTU>" never ">New RTU<") and the sentence around it keeps its
// order. Unchanged otherwise, and once: an isolated text is returned as it
// is. A text holding a direction control of its own (a name an earlier
// build stored with one) is isolated in either direction, so that it turns
// no text beside it around. For texts on screen only; what goes to a file, a
// log or the database takes the value itself (withoutDirectionMarks for a
// message that is also logged).
QString isolated(const QString &text);
template<typename Number, typename = std::enable_if_t<std::is_arithmetic_v<Number>>>
QString isolated(Number number)
{
    return isolated(QString::number(number));
}

// Whether the text holds an embedding, override or isolate (U+202A to
// U+202E, U+2066 to U+2069).
bool holdsDirectionControl(const QString &text);

// The text without the embeddings, overrides and isolates that lay out
// inserts on screen.
QString withoutDirectionMarks(QString text);

// Whether the text holds no letter of a right-to-left script, so that it
// reads left to right as a whole.
bool readsLeftToRight(const QString &text);

// The text as a right-to-left widget shows it, for the widget's painting
// only (the text itself, as stored and searched, stays as in English): a
// text that reads left to right as a whole ("304@305@0", "6 : ACI4") is
// embedded as left-to-right text, and so is the left-to-right part a text
// begins with ("6 : ACI4" of "6 : ACI4 (Reserve)" in Persian, "Holding
// Register (03)" with its closing bracket) and every further left-to-right
// part with signs or brackets ("(*.db)" of a file filter, "(M_SP_NA)").
// Other texts are returned as they are.
QString shownRightToLeft(const QString &text);
