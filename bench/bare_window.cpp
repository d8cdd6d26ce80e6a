// The yardstick for a program's memory: one white QWidget full screen and nothing else. It runs
// until it is ended; bench/screen_changes.py reads its memory from /proc.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    QPalette white = w.palette();
    white.setColor(QPalette::Window, Qt::white);
    w.setPalette(white);
    w.setAutoFillBackground(true);
    // Sized by hand as the program's window is: without a window manager full screen alone
    // leaves it at its default size.
    w.setGeometry(QGuiApplication::primaryScreen()->geometry());
    w.showFullScreen();
    // What the window's backing store is scaled by.
    std::printf("device pixel ratio %g\n", w.devicePixelRatio());
    std::fflush(stdout);
    return app.exec();
}
