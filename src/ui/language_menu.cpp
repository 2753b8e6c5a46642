/*
 * Builds a submenu with one checkable item for each language and puts it into a menu it is given.
 * Triggering an item passes its code to UseWindowLanguage, and a LanguageChange event makes the
 * submenu redo its title and check marks. The marks follow CurrentLanguage, not the click.
 */
#include "ui/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "runtime/translation.h"
#include "ui/window_language.h"
#include "ui/window_text.h"

namespace robotsim {

namespace {

class LanguageMenu final : public QMenu {
  public:
    explicit LanguageMenu(QWidget* parent) : QMenu(parent) {}
    void Translate();

  protected:
    void changeEvent(QEvent* event) override {
        QMenu::changeEvent(event);
        if (event->type() == QEvent::LanguageChange)
            Translate();
    }
};

void LanguageMenu::Translate() {
    // The English word stays beside the caption, so that a learner who chose a language by
    // mistake finds the way back.
    const QString caption = Window::Tr("Language");
    setTitle(caption == QLatin1String("Language") ? caption
                                                  : caption + QStringLiteral(" (Language)"));
    const std::string_view used = CurrentLanguage();
    // setChecked does not emit triggered, so moving the mark here does not switch the language
    // again.
    for (QAction* item : actions())
        item->setChecked(item->data().toString().toStdString() == used);
}

}  // namespace

void AddLanguageMenu(QMenu& owner, QAction* before) {
    auto* menu = new LanguageMenu(&owner);
    menu->menuAction()->setObjectName(QStringLiteral("mitLanguage"));
    auto* group = new QActionGroup(menu);
    for (const Language& language : Languages()) {
        const QString code =
            QString::fromLatin1(language.Code.data(), static_cast<qsizetype>(language.Code.size()));
        auto* item = menu->addAction(QString::fromUtf8(
            language.NativeName.data(), static_cast<qsizetype>(language.NativeName.size())));
        item->setObjectName(QStringLiteral("mitLanguage_") + code);
        item->setData(code);
        item->setCheckable(true);
        group->addAction(item);
        // The handler keeps a view, not a copy, so the characters behind Code must outlive the
        // menu.
        const std::string_view chosen = language.Code;
        QObject::connect(item, &QAction::triggered, menu, [chosen] { UseWindowLanguage(chosen); });
    }
    menu->Translate();
    // Both go in before the same item, so the separator lands between the submenu and that item.
    owner.insertMenu(before, menu);
    owner.insertSeparator(before);
}

}  // namespace robotsim
