#include "ui/window_language.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include "runtime/translation.h"

namespace robotsim {
namespace {

// The translators this program installed, found again by their names to be taken away.
constexpr const char* kOwnTranslator = "robotsimTranslator";
constexpr const char* kQtTranslator = "qtTranslator";

void Install(const char* name, const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(name));
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

class LanguageChangeWatch final : public QObject {
  public:
    LanguageChangeWatch(QWidget& widget, std::function<void()> translate)
        : QObject(&widget), translate_(std::move(translate)) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            translate_();
        return false;
    }

  private:
    std::function<void()> translate_;
};

}  // namespace

void OnLanguageChange(QWidget& widget, std::function<void()> translate) {
    new LanguageChangeWatch(widget, std::move(translate));
}

void UseWindowLanguage(std::string_view code) {
    //: Write RTL when your language is written right to left, and LTR otherwise; Qt lays out
    //: the windows by it.
    static_cast<void>(QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION"));
    UseLanguage(code);
    const std::string_view used = CurrentLanguage();
    for (QTranslator* old : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        if (old->objectName() == QLatin1String(kOwnTranslator) ||
            old->objectName() == QLatin1String(kQtTranslator)) {
            QCoreApplication::removeTranslator(old);
            delete old;
        }
    }
    bool rightToLeft = false;
    for (const Language& language : Languages()) {
        if (language.Code == used)
            rightToLeft = language.RightToLeft;
    }
    if (used != "en") {
        const QString name = QString::fromLatin1(used.data(), static_cast<qsizetype>(used.size()));
        Install(kQtTranslator, QStringLiteral("qtbase_") + name,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Install(kOwnTranslator, QStringLiteral("robotsim_") + name, QStringLiteral(":/i18n"));
    }
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt posts the change to the application, which posts it on to each window: both are
    // delivered now, so that the windows speak the language when this returns.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

std::string_view SystemWindowLanguage() {
    for (const QString& name : QLocale().uiLanguages()) {
        const std::string tag = name.toStdString();
        const std::string_view code = LanguageOfLocale(tag);
        if (code != "en" || tag.starts_with("en"))
            return code;
    }
    return "en";
}

}  // namespace robotsim
