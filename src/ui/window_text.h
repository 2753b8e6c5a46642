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
};

namespace robotsim {

// A task, a hint or a message as the window shows it: in a right-to-left language each line
// lays out right to left, with the code and the paths in it as left-to-right runs.
inline QString InLanguageDirection(const QString& text) {
    return QString::fromStdString(ShownInLanguageDirection(text.toStdString()));
}

}  // namespace robotsim
