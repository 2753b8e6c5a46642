#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/dialogs.h"

namespace robotsim::testing {

// Records what the window would show, and answers the open dialog as a test tells it.
class FakeDialogs final : public Dialogs {
  public:
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    void ShowError(QWidget*, const QString& text) override { errors << text; }
    std::optional<QString> ChooseProgramFile(QWidget*, const QString& directory,
                                             const QString& preset) override {
        dialogDirectories << directory;
        dialogPresets << preset;
        return nextChoice;
    }

    QStringList messages;
    QStringList errors;
    QStringList dialogDirectories;
    QStringList dialogPresets;
    std::optional<QString> nextChoice;
};

}  // namespace robotsim::testing
