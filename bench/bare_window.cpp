// The baseline for start-up time and memory: a bare Qt Widgets window of a given size, built
// with the same toolchain and Qt as the program. Usage: robotsim_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <string>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::stoi(argv[1]) : 546;
    const int height = argc > 2 ? std::stoi(argv[2]) : 330;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
