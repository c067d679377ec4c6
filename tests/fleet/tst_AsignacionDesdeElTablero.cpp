// The road of one request, end to end on the running program: the board's
// row of a service and its return, the "ASI" locks the board takes, the
// assignment dialog opened by class name with the board's properties, a
// suitable bus accepted, the board told to search again, the bus on both
// rows of the board's grid, and the locks released.
#include <QCheckBox>
#include <QPushButton>

#include "../planning/Capturas.h"
#include "Pruebas.h"
#include "SesionPrograma.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "fleet/frmMicrosAsignar.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "shell/Fr_Login.h"
#include "shell/frmMenuPrincipal.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {

// The board's grid rows of some services, read as the board reads them.
QList<QVariantMap> FilasDelTablero(SesionPrograma& s, const QList<int>& servicios)
{
    // Builds a search of its own under connection 9001, holding just the given services, for the
    // board's read to find.
    s.Sql("INSERT INTO ServiciosGrillaBusquedas (Conexion, Alta, Agencia) VALUES (9001, getdate(), 'RET001')");
    for (int id : servicios)
        s.Sql(QString("INSERT INTO ServiciosGrillaTmp (Conexion, ServicioId) VALUES (9001, %1)").arg(id));
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    QList<QVariantMap> filas;
    if (app.ConsultarSQL(Llamada(QStringLiteral("Servicios_Grilla_TmpLeer8")).Texto(QStringLiteral("9001")))) {
        // The counter and the result's cursor must advance together. The fields are copied into a
        // map, so the rows outlast the result and can be compared after later queries.
        for (int i = 1; i <= app.cantidad(); ++i, app.MoveNext()) {
            QVariantMap fila;
            for (const QString& columna : app.VectorNombres())
                fila.insert(columna, app.Campo(columna));
            filas << fila;
        }
    }
    // Removes both parts of the search, so that the second call, after the assignment, starts from
    // nothing instead of finding the first call's rows.
    s.Sql("DELETE FROM ServiciosGrillaTmp WHERE Conexion = 9001; DELETE FROM ServiciosGrillaBusquedas WHERE Conexion = "
          "9001");
    return filas;
}

// Serves both locking and unlocking, which take the same five arguments: company, code, departure,
// lock type and user. Passing the same row to both therefore names the same lock. The result is
// the procedure's return value, which the test expects to be 0.
int Bloqueo(const QString& procedimiento, const QVariantMap& fila)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    // The row carries the departure as text with the day first; it is parsed here so that the call
    // gets a real date and time.
    const QDateTime salida = QDateTime::fromString(fila.value("HD_Fecha").toString(), "dd/MM/yyyy HH:mm");
    app.EjecutarSQL(Llamada::ConRetorno(procedimiento)
                        .Texto(fila.value("HD_Empresa").toString())
                        .Texto(fila.value("Codigo").toString())
                        .FechaHora(salida)
                        .Texto(QStringLiteral("ASI"))
                        .Texto(app.Usuario));
    return app.SQLParamOut().toInt();
}

} // namespace

class PruebaAsignacionDesdeElTablero : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unaUnidadParaElServicioYSuVuelta()
    {
        SesionPrograma s;
        QVERIFY(s.Ingresar());
        // Comes after the login, so that any box shown there is not counted when exactly one text
        // is expected below.
        Pruebas::LimpiarGanchos();
        // Takes the earliest active service whose return is active too, with neither leg holding a
        // bus or a lock. Starting that way, a bus or a leftover lock found at the end can only
        // come from this run.
        const int ida =
            s.Valor("SELECT s.ServicioId FROM Servicios s JOIN Servicios v ON v.ServicioId = s.VueltaId "
                    "WHERE s.Empresa = 'ZOL' AND s.Servicio = '2005' AND s.Estado = 'AC' AND v.Estado = 'AC' "
                    "AND s.VinculacionEstado = '' AND s.Interno IS NULL AND v.Interno IS NULL "
                    "AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
                    "AND v.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) ORDER BY s.Fecha LIMIT 1")
                .toInt();
        const int vuelta = s.Valor(QString("SELECT VueltaId FROM Servicios WHERE ServicioId = %1").arg(ida)).toInt();
        // A query without a result converts to 0, so the test stops here when the demo data offers
        // no such pair.
        QVERIFY(ida > 0 && vuelta > 0);
        const QList<QVariantMap> antes = FilasDelTablero(s, {ida, vuelta});
        QCOMPARE(antes.size(), 2);
        const QVariantMap& fila = antes[0];

        // The board: its locks, then the dialog by name with its properties.
        std::unique_ptr<Ventana> tablero = RegistroVentanas::Crear("frmServiciosEnVenta");
        // Both legs are locked before the dialog exists, since one acceptance will write to both.
        QCOMPARE(Bloqueo("Servicios_Bloquear_Asignacion2", antes[0]), 0);
        QCOMPARE(Bloqueo("Servicios_Bloquear_Asignacion2", antes[1]), 0);
        std::unique_ptr<Ventana> dialogo = RegistroVentanas::Crear("frmMicrosAsignar", tablero.get());
        QVERIFY(RegistroVentanas::Construida("frmMicrosAsignar"));
        // Everything comes from the board's row, including the return's departure, code and class.
        // A linked code that is not empty makes it a round trip, and the text "True" in "Ida"
        // marks the outbound leg. All of it is set before Design runs.
        dialogo->Fijar("Set_ServicioFecha", fila.value("HD_Fecha"))
            .Fijar("Calidad", fila.value("Cal"))
            .Fijar("EmpresaServicio", fila.value("HD_Empresa"))
            .Fijar("EmpresaDistribucionAnterior", fila.value("HD_EmpresaDist"))
            .Fijar("FormLlamador", 0)
            .Fijar("CodigoDistribucion", fila.value("HD_CodDist"))
            .Fijar("CodigoServicio", fila.value("Codigo"))
            .Fijar("ServicioOrigen", fila.value("Ori"))
            .Fijar("ServicioDestino", fila.value("Des"))
            .Fijar("CodigoCamino", fila.value("HD_Camino"))
            .Fijar("CantidadAsientos", fila.value("Tot"))
            .Fijar("KmPactadosServicio", fila.value("HD_KmsPactados"))
            .Fijar("PermisoKmExcedidos", false)
            .Fijar("FechaSalidaVinculado", fila.value("ServicioVinculadoFecha"))
            .Fijar("CodigoServicioVinculado", fila.value("ServicioVinculadoCodigo"))
            .Fijar("CalidadServicioVinculado", fila.value("ServicioVinculadoCalidad"))
            .Fijar("EsIdaVuelta", !fila.value("ServicioVinculadoCodigo").toString().isEmpty())
            .Fijar("EsIda", fila.value("Ida").toString() == "True")
            .Fijar("AgenciaTrafico", QStringLiteral("RET001 Tráfico Retiro"));
        QVERIFY(dialogo->Design());

        QString interno;
        int candidatas = 0;
        // The answer and the script must be in place before MostrarModal, which returns only once
        // the dialog has closed.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
            auto* d = static_cast<frmMicrosAsignar*>(w);
            vaSpread* g = d->Gr_MaeMic;
            // Kept in outer variables and checked after the dialog closes, because a failed
            // QVERIFY in here would leave only the lambda.
            candidatas = g->MaxRows();
            // A suitable bus of the service's own seat plan: the yellow rows come first.
            for (int f = 1; f <= g->MaxRows() && interno.isEmpty(); ++f) {
                // The loop ends as soon as a bus is found, before another row is activated, so the
                // chosen row is still the active one when B_Agregar is clicked.
                g->SetActiveCell(1, f);
                // The row must have the yellow background, and column 5 must start with the
                // service's seat plan padded to three digits: plan 7 is looked for as "007".
                // Column 1 gives the bus number.
                if (g->Efectivo(1, f).fondo == QColor(255, 255, 128) &&
                    g->GetText(5, f).startsWith(fila.value("HD_CodDist").toString().rightJustified(3, u'0')))
                    interno = g->GetText(1, f).trimmed();
            }
            Capturas::Guardar(d, "asignacion-desde-el-tablero");
            // Asks for the confirmation that was answered "Yes" in advance, then closes the
            // dialog.
            d->B_Agregar->click();
        });
        Plataforma::MostrarModal(dialogo.get());
        QVERIFY(candidatas > 0);
        QVERIFY(!interno.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // The plural "a los servicios" shows that the question covers the return as well as the
        // outbound leg.
        QVERIFY(Pruebas::TextosMostrados().first().startsWith("Ud. ha seleccionado el Interno Nº: " + interno +
                                                              ". ¿Confirma la Asignación a los servicios "));
        QVERIFY(!dialogo->isVisible());
        // The dialog reports its success by writing this property on the window that opened it.
        QCOMPARE(tablero->Leer("Exito"), QVariant(true));
        dialogo.reset();

        // The board unlocks both and searches again: the bus is on both rows.
        QCOMPARE(Bloqueo("Servicios_DesBloquear2", antes[0]), 0);
        QCOMPARE(Bloqueo("Servicios_DesBloquear2", antes[1]), 0);
        QCOMPARE(
            s.Valor(
                QString("SELECT count(*) FROM ServiciosBloqueos WHERE ServicioId IN (%1, %2)").arg(ida).arg(vuelta)),
            QString("0"));
        // Both legs must hold the same bus: number 120 gives "ZOL120,ZOL120". The order of the
        // rows does not matter, and a leg left without a bus would be missing from the list,
        // because group_concat skips NULL.
        QCOMPARE(
            s.Valor(
                QString(
                    "SELECT group_concat(EmpresaInterno || Interno, ',') FROM Servicios WHERE ServicioId IN (%1, %2)")
                    .arg(ida)
                    .arg(vuelta)),
            "ZOL" + interno + ",ZOL" + interno);
        // Repeats the board's own read, to prove that the grid shows the bus and not just that the
        // table stores it.
        const QList<QVariantMap> despues = FilasDelTablero(s, {ida, vuelta});
        QCOMPARE(despues.size(), 2);
        for (const QVariantMap& f : despues) {
            QCOMPARE(f.value("Int").toString(), interno);
            QCOMPARE(f.value("Emp Int").toString(), QString("ZOL"));
        }
    }
};

ZOLM_PRUEBA(PruebaAsignacionDesdeElTablero)
#include "tst_AsignacionDesdeElTablero.moc"
