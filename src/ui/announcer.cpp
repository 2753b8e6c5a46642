/*
 * Gives a widget without size an accessible interface whose name is the last text said. Say stores
 * the text and then raises accessibility events, in answer to which a screen reader can ask that
 * interface for the name.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace robotsim {
namespace {

class AnnouncerAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

// Qt calls a factory with class names of many objects; nullptr leaves the others to their usual
// interfaces.
QAccessibleInterface* AnnouncerInterface(const QString& key, QObject* object) {
    if (key == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    // The static runs the installation once, however many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("lblAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    show();
}

Announcer& Announcer::Of(QWidget& window) {
    if (auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcer;
    // The window is the parent and so deletes the announcer; later calls find it among the direct
    // children.
    return *new Announcer(window);
}

void Announcer::Say(const QString& text) {
    // The text must be stored before the events, since their handlers may read the name at once.
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit Said(text);
}

}  // namespace robotsim
