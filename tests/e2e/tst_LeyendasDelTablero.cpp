// The seat boards of two services (the transfer, the reseating onto another
// bus, the linking) opened from the running program on the 1366 x 768
// screen as their callers open them, on a double-deck map and on the widest
// one, and shrunk to their least size: every seat-state legend in sight
// ("Libre", "Parcial", "Completo") is as wide as its whole text (the
// seat-map panel scrolls rather than cut it).
#include <QLabel>
#include <QScreen>

#include "Pruebas.h"
#include "PruebaConPrograma.h"
#include "SesionPrograma.h"
#include "Usuario.h"
#include "VentanasDelRegistro.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/Ventana.h"

class PruebaLeyendasDelTablero : public PruebaConPrograma {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Ingresar();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1366, 768));
    }

    void lasLeyendasSeLeenEnteras_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<QString>("servicio");
        QTest::addColumn<bool>("minima");
        // The demo's seat maps: a double deck, and one laid out across (the widest).
        for (const char* plano : {"1", "41"})
            for (const bool minima : {false, true}) {
                const QString servicio = QStringLiteral("s.Distribucion = ") + QLatin1String(plano);
                const char* como = minima ? ", a su menor tamaño" : "";
                QTest::addRow("traspaso, plano %s%s", plano, como) << "frmServiciosRevolear2" << servicio << minima;
                QTest::addRow("reubicación en otra unidad, plano %s%s", plano, como) << "frmServiciosAsignarMenor2" << servicio << minima;
                QTest::addRow("vinculación, plano %s%s", plano, como) << "frmServiciosVincular" << servicio << minima;
            }
    }
    void lasLeyendasSeLeenEnteras()
    {
        QFETCH(QString, clase);
        QFETCH(QString, servicio);
        QString falta;
        std::unique_ptr<Ventana> v = VentanasDelRegistro::Abrir(clase, m_menu, m_sesion->Servidor, &falta, servicio);
        QVERIFY2(v, qPrintable(falta));
        QVERIFY(Usuario::Mostrar(v.get()));
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        QFETCH(bool, minima);
        if (minima) {
            v->showNormal();
            v->resize(v->minimumSizeHint().expandedTo(v->minimumSize()));
            Usuario::Asentar();
        }
        const QStringList estados = {QStringLiteral("Libre"), QStringLiteral("Parcial"), QStringLiteral("Completo")};
        QStringList vistas, cortadas;
        for (const QLabel* l : v->findChildren<QLabel*>()) {
            if (!estados.contains(l->text()) || !l->isVisible())
                continue;
            vistas << l->text();
            const int texto = l->fontMetrics().horizontalAdvance(l->text());
            if (l->contentsRect().width() < texto)
                cortadas << QStringLiteral("%1 \"%2\": %3 of %4 px").arg(l->objectName(), l->text()).arg(l->contentsRect().width()).arg(texto);
        }
        for (const QString& estado : estados)
            QVERIFY2(vistas.contains(estado), qPrintable(estado + " is not in sight"));
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(QStringLiteral("; "))));
        v->close();
    }
};
ZOLM_PRUEBA(PruebaLeyendasDelTablero)
#include "tst_LeyendasDelTablero.moc"
