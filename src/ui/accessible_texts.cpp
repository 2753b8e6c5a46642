/*
 * Supplies the names, descriptions and spoken messages that assistive technology gets from the
 * window. Controls are looked up by object name and filled from a table of English texts, each
 * passed through Window::Tr when it is applied. The program box's description is built separately,
 * because it can also tell which line and slot run next. Messages to be spoken at once go to the
 * window's Announcer instead of into a description.
 */
#include "ui/accessible_texts.h"

#include "ui/announcer.h"
#include "ui/window_text.h"

#include <QLabel>

namespace robotsim {
namespace {

// Pads to two digits with a zero: 7 gives "07" and 12 gives "12".
QString SlotText(int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

}  // namespace

void DescribeWindowControls(QWidget& window) {
    // QT_TRANSLATE_NOOP only marks a literal for lupdate and leaves it in English, so the table
    // needs Window::Tr in the loop below. A control without a fixed description has nullptr.
    const struct {
        const char* Control;
        const char* Name;
        const char* Description;
    } controls[] = {
        {"btnStart", QT_TRANSLATE_NOOP("Window", "Start"),
         QT_TRANSLATE_NOOP("Window", "Loads the program text and runs it from slot 00")},
        {"btnReset", QT_TRANSLATE_NOOP("Window", "Reset"),
         QT_TRANSLATE_NOOP("Window", "Stops the run and makes every cell white again")},
        {"btnIncSpeed", QT_TRANSLATE_NOOP("Window", "Faster"),
         QT_TRANSLATE_NOOP("Window", "Shortens the pause after each move or turn by 10 ms")},
        {"btnDecSpeed", QT_TRANSLATE_NOOP("Window", "Slower"),
         QT_TRANSLATE_NOOP("Window", "Lengthens the pause after each move or turn by 10 ms")},
        {"btnProg1", QT_TRANSLATE_NOOP("Window", "Prog 1"),
         QT_TRANSLATE_NOOP("Window", "Loads the shipped program prog1.txt")},
        {"btnProg2", QT_TRANSLATE_NOOP("Window", "Prog 2"),
         QT_TRANSLATE_NOOP("Window", "Loads the shipped program prog2.txt")},
        {"btnProg3", QT_TRANSLATE_NOOP("Window", "Prog 3"),
         QT_TRANSLATE_NOOP("Window", "Loads the shipped program prog3.txt")},
        {"btnLoad", QT_TRANSLATE_NOOP("Window", "Load From File"),
         QT_TRANSLATE_NOOP("Window", "Loads a program file of your choice")},
        {"spinCols", QT_TRANSLATE_NOOP("Window", "Columns"),
         QT_TRANSLATE_NOOP("Window", "Columns of the next board")},
        {"spinRows", QT_TRANSLATE_NOOP("Window", "Rows"),
         QT_TRANSLATE_NOOP("Window", "Rows of the next board")},
        {"spinBorders", QT_TRANSLATE_NOOP("Window", "Max borders"),
         QT_TRANSLATE_NOOP("Window", "Wall segments drawn on the next board")},
        {"btnGenerate", QT_TRANSLATE_NOOP("Window", "Generate Grid"),
         QT_TRANSLATE_NOOP("Window", "Makes a new board of the chosen size")},
        {"memProg", QT_TRANSLATE_NOOP("Window", "Program"), nullptr},
        {"imgMain", QT_TRANSLATE_NOOP("Window", "Board"), nullptr},
    };
    for (const auto& c : controls) {
        // A name that matches no widget is passed over silently, so renaming a control in the
        // window means renaming it here too.
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.Control))) {
            control->setAccessibleName(Window::Tr(c.Name));
            // The board's description is left untouched here, while the program box gets its own
            // after the loop.
            if (c.Description != nullptr)
                control->setAccessibleDescription(Window::Tr(c.Description));
        }
    }
    // The running line's part comes back with the next refresh of the run's view.
    if (auto* program = window.findChild<QWidget*>(QStringLiteral("memProg")))
        program->setAccessibleDescription(ProgramDescriptionText({}, {}));
    // Each size label names its box.
    const struct {
        const char* Label;
        const char* Box;
    } buddies[] = {{"Label2", "spinCols"}, {"Label3", "spinRows"}, {"Label4", "spinBorders"}};
    for (const auto& b : buddies) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(b.Label));
        auto* box = window.findChild<QWidget*>(QString::fromLatin1(b.Box));
        // A buddy ties the label to its box for accessibility and for a shortcut key in the
        // label's text. A pair with either part absent is skipped.
        if (label && box)
            label->setBuddy(box);
    }
}

QString ProgramDescriptionText(std::optional<int> runningLine, std::optional<int> runningSlot) {
    if (runningLine && runningSlot) {
        return Window::Tr("The program, one instruction a line; next runs line %1, slot %2")
            .arg(*runningLine + 1)
            .arg(SlotText(*runningSlot));
    }
    return Window::Tr("The program, one instruction a line");
}

void Announce(QWidget& window, const QString& text) {
    Announcer::Of(window).Say(text);
}

// The string is taken as UTF-8, as QString::fromStdString does.
void Announce(QWidget& window, const std::string& text) {
    Announce(window, QString::fromStdString(text));
}

void SetDescription(QWidget& widget, const QString& text) {
    if (widget.accessibleDescription() != text)
        widget.setAccessibleDescription(text);
}

}  // namespace robotsim
