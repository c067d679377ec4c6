#pragma once
// Screenshots of fixture windows: when ZOLM_CAPTURAS names a folder, the
// window is shown on the real screen (run under X) and saved there as a PNG,
// its frame included; otherwise nothing is shown.

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace Capturas {

inline bool Activas() { return !qEnvironmentVariable("ZOLM_CAPTURAS").isEmpty(); }

inline void Mostrar(QWidget* w)
{
    w->show();
    w->raise();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::qWait(400);
}

inline void Guardar(QWidget* w, const QString& nombre)
{
    if (!Activas())
        return;
    Mostrar(w);
    const QRect marco = w->frameGeometry();
    const QPixmap imagen = w->screen()->grabWindow(0, marco.x(), marco.y(), marco.width(), marco.height());
    QVERIFY(imagen.save(QDir(qEnvironmentVariable("ZOLM_CAPTURAS")).filePath(nombre + QStringLiteral(".png"))));
}

} // namespace Capturas
