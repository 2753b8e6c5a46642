#include "ui/accessible_texts.h"

#include "ui/announcer.h"

#include <QLabel>

namespace robotsim {
namespace {

QString SlotText(int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

}  // namespace

void DescribeWindowControls(QWidget& window) {
    const struct {
        const char* Control;
        QString Name;
        QString Description;
    } controls[] = {
        {"btnStart", QStringLiteral("Start"),
         QStringLiteral("Loads the program text and runs it from slot 00")},
        {"btnReset", QStringLiteral("Reset"),
         QStringLiteral("Stops the run and makes every cell white again")},
        {"btnIncSpeed", QStringLiteral("Faster"),
         QStringLiteral("Shortens the pause after each move or turn by 10 ms")},
        {"btnDecSpeed", QStringLiteral("Slower"),
         QStringLiteral("Lengthens the pause after each move or turn by 10 ms")},
        {"btnProg1", QStringLiteral("Prog 1"),
         QStringLiteral("Loads the shipped program prog1.txt")},
        {"btnProg2", QStringLiteral("Prog 2"),
         QStringLiteral("Loads the shipped program prog2.txt")},
        {"btnProg3", QStringLiteral("Prog 3"),
         QStringLiteral("Loads the shipped program prog3.txt")},
        {"btnLoad", QStringLiteral("Load From File"),
         QStringLiteral("Loads a program file of your choice")},
        {"spinCols", QStringLiteral("Columns"), QStringLiteral("Columns of the next board")},
        {"spinRows", QStringLiteral("Rows"), QStringLiteral("Rows of the next board")},
        {"spinBorders", QStringLiteral("Max borders"),
         QStringLiteral("Wall segments drawn on the next board")},
        {"btnGenerate", QStringLiteral("Generate Grid"),
         QStringLiteral("Makes a new board of the chosen size")},
        {"memProg", QStringLiteral("Program"), ProgramDescriptionText({}, {})},
        {"imgMain", QStringLiteral("Board"), QString()},
    };
    for (const auto& c : controls) {
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(c.Control))) {
            control->setAccessibleName(c.Name);
            control->setAccessibleDescription(c.Description);
        }
    }
    // Each size label names its box.
    const struct {
        const char* Label;
        const char* Box;
    } buddies[] = {{"Label2", "spinCols"}, {"Label3", "spinRows"}, {"Label4", "spinBorders"}};
    for (const auto& b : buddies) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(b.Label));
        auto* box = window.findChild<QWidget*>(QString::fromLatin1(b.Box));
        if (label && box)
            label->setBuddy(box);
    }
}

QString ProgramDescriptionText(std::optional<int> runningLine, std::optional<int> runningSlot) {
    QString text = QStringLiteral("The program, one instruction a line");
    if (runningLine && runningSlot) {
        text += QStringLiteral("; next runs line %1, slot %2")
                    .arg(*runningLine + 1)
                    .arg(SlotText(*runningSlot));
    }
    return text;
}

void Announce(QWidget& window, const QString& text) {
    Announcer::Of(window).Say(text);
}

void Announce(QWidget& window, const std::string& text) {
    Announce(window, QString::fromStdString(text));
}

void SetDescription(QWidget& widget, const QString& text) {
    if (widget.accessibleDescription() != text)
        widget.setAccessibleDescription(text);
}

}  // namespace robotsim
