// Program entry.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardel32"));
    QLabel ventana(QStringLiteral("Zolm - Tráfico"));
    ventana.setWindowTitle(QStringLiteral("Zolm - Tráfico"));
    ventana.resize(400, 120);
    ventana.show();
    return app.exec();
}
