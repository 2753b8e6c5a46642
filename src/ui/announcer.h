#pragma once

#include <QString>
#include <QWidget>

namespace robotsim {

// Says a text to a screen reader now, once: the one route of the window's announcements, so
// that a later Qt's own announcement event can take its place here alone.
//
// It is a child of the window without a size, whose accessible role is a notification and
// whose name is the text: Orca speaks a notification as soon as it is shown, whatever has the
// focus, which Qt 6.4 lets a widget say by the "object shown" event. A change of a
// description, the older route, Orca reads only for the focused object.
class Announcer final : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget& window);

    // The window's announcer, made at its first use.
    static Announcer& Of(QWidget& window);

    void Say(const QString& text);
    // The last text said, "" before the first.
    const QString& Text() const { return text_; }

  signals:
    // Each text as it is said, for the window's tests, since the offscreen platform passes no
    // accessibility events on.
    void Said(const QString& text);

  private:
    QString text_;
};

}  // namespace robotsim
