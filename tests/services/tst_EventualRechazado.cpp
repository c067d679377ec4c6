// The occasional service the server refuses, as the user makes it: one
// service (its answer, a driver error, or its own check once another user
// made the same service meanwhile) and a range of days (a driver error):
// the question and the refusal alone, the window still to accept with the
// route as the user left it, no service made, the range work closed.
#include "Pruebas.h"

#include <QLabel>
#include <QPushButton>

#include "OperacionesDePrueba.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "platform/vaSpread.h"
#include "services/occasional/frmServiciosEventual.h"
#include "services/occasional/frmServiciosEventualRangoConf.h"
#include "ui/VentanaPendiente.h"

// One test body serves the four rows: it prepares the window and the refusal, presses accept once,
// and then compares the messages, the route grid and the tables with what was noted before the
// press.
class PruebaEventualRechazado : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Changes how windows are opened for the whole class, so cleanupTestCase has to restore it.
    void initTestCase() { AbrirComoPendientes(); }
    void cleanupTestCase() { RestaurarConstruidas(); }
    // Runs before each data row, not once per test function, so no row starts with pending windows
    // of the previous one.
    void init() { VentanaPendiente::Limpiar(); }

    void unEventualRechazado_data()
    {
        // "como" picks the refusal: "respuesta" and "error" are scripted on the procedure, while
        // "otro" lets the real one run after a competing insert. "dias" is the length of the
        // range, with 0 for a single service.
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("dias");
        QTest::newRow("uno, su respuesta") << "Servicios_Eventual_Generar11" << "respuesta" << 0;
        QTest::newRow("uno, un error del servidor") << "Servicios_Eventual_Generar11" << "error" << 0;
        QTest::newRow("uno, otro usuario lo hizo") << "Servicios_Eventual_Generar11" << "otro" << 0;
        QTest::newRow("un rango, un error del servidor") << "Servicios_Eventual_RangosGenerar6" << "error" << 2;
    }
    void unEventualRechazado()
    {
        QFETCH(QString, procedimiento);
        QFETCH(QString, como);
        QFETCH(int, dias);
        SesionOperaciones s;
        // No service keeps seats, stock or locks, but Servicios itself stays whole because the
        // 1003 departure is looked up next.
        s.Sql("DELETE FROM ServiciosButacasTramos; DELETE FROM ServiciosButacas; DELETE FROM ServiciosStock; "
              "DELETE FROM ServiciosBloqueos; DELETE FROM ServiciosButacasEnVenta");
        const QDateTime salida(RelojSistema::Hoy().addDays(1), QTime(13, 0));
        QVERIFY2(!s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '1003' AND Fecha = '"
                          + salida.toString("yyyy-MM-dd HH:mm:ss") + "'").isEmpty(),
                 "la demo no tiene el 1003 de ZOL de mañana a las 13:00");
        auto* v = Ventana::Instancia<frmServiciosEventual>();
        // A failed check leaves the function early, so the shared window is deleted by a guard. It
        // is declared after the session and therefore runs while the session is still alive.
        const auto cerrar = qScopeGuard([] {
            if (Ventana::HayInstancia<frmServiciosEventual>())
                delete Ventana::Instancia<frmServiciosEventual>();
        });
        v->Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Camino", "101").Fijar("Fecha", salida)
            .Fijar("ServicioClaseOriginal", "CAM").Fijar("PermisoModificarClase", false);
        v->Cargar();
        QVERIFY(Usuario::Mostrar(v));
        vaSpread* ruta = v->grdRecorridoOriginal;
        QVERIFY(ruta->MaxRows() >= 2);
        // The user moves the departure five minutes later.
        QVERIFY(Usuario::EscribirEnCelda(ruta, 4, 1, "13:05"));
        if (dias > 0)
            QVERIFY(Usuario::EscribirSobre(v->fpFechaHasta, salida.date().addDays(dias).toString("dd/MM/yyyy")) && Usuario::Tab());
        // Taken after the edit, so the later comparison proves that the user's 13:05 survives the
        // refusal, not only the loaded times.
        QStringList horas;
        for (int f = 1; f <= ruta->MaxRows(); ++f)
            horas << ruta->GetText(4, f);
        const QString mensaje = como == "otro" ? "Ya existe el servicio E003 con esa fecha y hora"
                                               : "No quedan códigos para servicios eventuales";
        // Just one of the two is filled, depending on "como"; the count after the press reads
        // whichever exists.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "otro")
            otro.emplace(procedimiento, [&] {
                QCOMPARE(s.servidor.EjecutarSql("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, AltaUsuario) VALUES ('ZOL', "
                                                "'E003', '" + salida.addSecs(300).toString("yyyy-MM-dd HH:mm:ss") + "', 'AC', 'OTRO')"),
                         QString());
            });
        else
            r.emplace(procedimiento, mensaje, como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 3);
        // Leaves out the rival's row, which would otherwise look like a service made by the
        // refused request. The coalesce matters because a NULL user compared with <> gives NULL
        // and the row would drop out of the count.
        const QString antes = s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio LIKE 'E%' AND "
                                      "coalesce(AltaUsuario, '') <> 'OTRO'");
        Plataforma::GanchoModal::Guionar("frmServicioClase", [](QWidget*) {});
        Plataforma::GanchoModal::Guionar("frmServiciosEventualRangoConf", [](QWidget* w) {
            auto* c = static_cast<frmServiciosEventualRangoConf*>(w);
            QVERIFY(Usuario::Mostrar(c));
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(c->cmdAceptar));
        });
        Pruebas::LimpiarGanchos();
        // For a single service the yes is queued here; for a range it is queued inside the
        // scripted confirmation window, just before its own accept button.
        if (dias == 0)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAceptar));
        // Exactly one call: the refusal must not be retried.
        QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        const QStringList mostrados = Pruebas::TextosMostrados();
        QVERIFY(!mostrados.isEmpty());
        QCOMPARE(mostrados.last(), mensaje);
        // Before it only the questions the user answered.
        for (const QString& m : mostrados.mid(0, mostrados.size() - 1))
            QVERIFY2(m.trimmed().endsWith('?'), qPrintable(m));
        QVERIFY(v->isVisible());
        QVERIFY(v->cmdAceptar->isVisible());
        // A blank label means no service code is presented as made.
        QCOMPARE(v->lblServicioN->text().trimmed(), QString());
        QStringList quedan;
        for (int f = 1; f <= ruta->MaxRows(); ++f)
            quedan << ruta->GetText(4, f);
        QCOMPARE(quedan, horas);
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Servicio LIKE 'E%' AND "
                         "coalesce(AltaUsuario, '') <> 'OTRO'"),
                 antes);
        // Checked for all the rows, though only the range has work to close: neither range records
        // nor held locks may remain.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosEventualRangos"), QString("0"));
        QCOMPARE(s.BloqueosRetenidos(), QString("0"));
    }
};

ZOLM_PRUEBA(PruebaEventualRechazado)
#include "tst_EventualRechazado.moc"
