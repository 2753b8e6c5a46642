#pragma once

#include <QCoreApplication>
#include <QString>

#include "runtime/bidi_isolates.h"

// The window's texts in the learner's language. They share one translation context, "Window",
// so that a translator sees every text of the window together and keeps its words alike; the
// struct stands outside the namespace so that lupdate names the context the same wherever it is
// called. Tables mark their texts with QT_TRANSLATE_NOOP("Window", ...) and translate at use.
struct Window {
    static QString Tr(const char* english) {
        return QCoreApplication::translate("Window", english);
    }
    // A text about a count n, in the language's form for it (Qt's numerus forms, its %n the
    // count); the English has two, for one (the second argument, the text's comment for
    // lupdate) and for any other count.
    static QString Tr(const char* english, const char* englishForOne, int n) {
        const QString translated = QCoreApplication::translate("Window", english, englishForOne, n);
        // Untranslated, Qt gives the first English text whatever the count.
        if (n == 1 && translated == QString::fromUtf8(english).replace(QLatin1String("%n"),
                                                                       QString::number(n)))
            return QString::fromUtf8(englishForOne)
                .replace(QLatin1String("%n"), QString::number(n));
        return translated;
    }
};

namespace robotsim {

// A task, a hint or a message as the window shows it: in a right-to-left language each line
// lays out right to left, with the code and the paths in it as left-to-right runs.
inline QString InLanguageDirection(const QString& text) {
    return QString::fromStdString(ShownInLanguageDirection(text.toStdString()));
}

}  // namespace robotsim
