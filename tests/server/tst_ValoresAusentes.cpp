// A column the client shows empty when its value is absent answers the
// empty text, not "0" nor NULL: each procedure is called on a demo row whose
// value a fixture takes away.
#include "Pruebas.h"

#include "BaseDePrueba.h"
#include "ClientePrueba.h"

namespace {

// %1...%9 of a text: the '|'-separated parts of the demo row's key.
QString ConClave(QString texto, const QStringList& partes)
{
    // Counts down so that a two-digit mark is filled before its prefix: going up, the %1 inside
    // %10 would be taken first. Each replace changes all occurrences, so a text may use a part
    // several times, and a mark beyond the number of parts stays as written. With the parts A and
    // 7, "('%1', '%2', '%1')" becomes "('A', '7', 'A')".
    for (int i = partes.size(); i >= 1; --i)
        texto.replace(QStringLiteral("%") + QString::number(i), partes.at(i - 1));
    return texto;
}

} // namespace

// Table-driven test: Qt Test runs columnaVaciaSinValor once for each row that
// columnaVaciaSinValor_data adds, and each run builds its own ServidorPrueba. A new case needs
// only a new row, whose key query must return its parts in the order its other texts number them.
class PruebaValoresAusentes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columnaVaciaSinValor_data()
    {
        QTest::addColumn<QString>("demo");      // what the demo must hold
        QTest::addColumn<QString>("clave");     // the demo row: its key's parts joined by '|'
        QTest::addColumn<QString>("preparar");  // takes the value away
        // The call in ODBC form; its %n marks are filled from the key just before it runs.
        QTest::addColumn<QString>("llamada");
        QTest::addColumn<QString>("columna");   // a result column, or a query of what was written
        // Also goes through ConClave, so the expected text may quote a part of the key.
        QTest::addColumn<QString>("esperado");

        // The EXISTS picks a model that has rows in ModelosViandas, since a grid without rows
        // fails the test. ORDER BY with LIMIT 1 makes the choice repeatable.
        const QString modeloConViandas =
            "SELECT m.ModeloId FROM Modelos m WHERE EXISTS (SELECT 1 FROM ModelosViandas v"
            " WHERE v.Empresa = m.Empresa AND v.Modelo = m.Modelo) ORDER BY m.ModeloId LIMIT 1";
        const QString sinRecorrido = "UPDATE Modelos SET Recorrido = NULL WHERE ModeloId = %1";
        const QString viandas = "{Call Modelos_Tramos_Calidades_Viandas_Grilla ('%1')}";
        QTest::newRow("viandas: origen sin recorrido")
            << "un modelo con viandas" << modeloConViandas << sinRecorrido << viandas << "Origen" << "";
        QTest::newRow("viandas: destino sin recorrido")
            << "un modelo con viandas" << modeloConViandas << sinRecorrido << viandas << "Destino" << "";

        const QString empresaConModelos = "SELECT Empresa FROM Modelos WHERE Anulado = 0 ORDER BY Empresa, Modelo LIMIT 1";
        // The fixture is two statements: one clears Recorrido in all the company's models, the
        // other adds an active simulation of the chosen model for the grid to list.
        QTest::newRow("simulación: recorrido")
            << "un modelo vigente"
            << "SELECT Empresa || '|' || Modelo FROM Modelos WHERE Anulado = 0 ORDER BY Empresa, Modelo LIMIT 1"
            << "UPDATE Modelos SET Recorrido = NULL WHERE Empresa = '%1';"
               " INSERT INTO ModelosSimulacion (Empresa, Modelo, Fecha, Activa, AltaFecha)"
               " VALUES ('%1', '%2', '2030-01-02 10:00:00', 1, '2030-01-01 00:00:00')"
            << "{Call MODELOS_SIMULACION_GRILLA2 ('%1')}" << "Reco" << "";
        // Clears the whole company and not one model, because the check looks at every row the
        // listing returns.
        QTest::newRow("listado de modelos: recorrido")
            << "un modelo vigente" << empresaConModelos << "UPDATE Modelos SET Recorrido = NULL WHERE Empresa = '%1'"
            << "{Call Modelos_Reporte ('%1', '0', '', '')}" << "Reco" << "";

        // The voucher is tied to its services through its items, so the UPDATE finds them with the
        // same three-column match as the key query. Both the unit and its company are cleared.
        QTest::newRow("rendición de un vale: unidad")
            << "un vale con servicios"
            << "SELECT r.Empresa || '|' || r.Numero FROM PersonalReintegros r WHERE EXISTS (SELECT 1 FROM PersonalReintegrosItems i"
               " JOIN Servicios s ON s.Empresa = i.EmpresaServicio AND s.Servicio = i.Servicio AND s.Fecha = i.FechaServicio"
               " WHERE i.Empresa = r.Empresa AND i.Numero = r.Numero) AND EXISTS (SELECT 1 FROM Personal p WHERE p.Legajo = r.Legajo)"
               " ORDER BY r.Empresa, r.Numero LIMIT 1"
            << "UPDATE Servicios SET Interno = NULL, EmpresaInterno = NULL WHERE EXISTS (SELECT 1 FROM PersonalReintegrosItems i"
               " WHERE i.Empresa = '%1' AND i.Numero = %2 AND i.EmpresaServicio = Servicios.Empresa"
               " AND i.Servicio = Servicios.Servicio AND i.FechaServicio = Servicios.Fecha)"
            << "{Call frmRendicionDeReintegrosMultiple_Design ('%1', '%2')}" << "HD_UnidadNro" << "";

        // The call identifies the service by company, number and a date written to the minute; the
        // fourth part, ServicioId, lets the UPDATE hit exactly that row without converting the
        // date back. The %m and %d of strftime are not at risk, as the key query never goes
        // through ConClave.
        QTest::newRow("fuera de línea: plano")
            << "un servicio fuera de línea"
            << "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.ServicioId"
               " FROM Servicios s JOIN ServiciosFueraLinea f ON f.ServicioId = s.ServicioId ORDER BY s.ServicioId LIMIT 1"
            << "UPDATE Servicios SET Distribucion = NULL WHERE ServicioId = %4"
            << "{Call Servicios_FueraLinea_Consulta2 ('%1', '%2', '%3')}" << "PlanoMicro" << "";

        // The date travels twice: %2 is the month-first form the call receives in both date
        // arguments, %3 the stored form that the UPDATE compares with Fecha.
        QTest::newRow("asignación múltiple: plano del servicio")
            << "un servicio activo"
            << "SELECT Empresa || '|' || strftime('%m/%d/%Y %H:%M', Fecha) || '|' || Fecha FROM Servicios"
               " WHERE Estado IN ('AC', 'IN') ORDER BY ServicioId LIMIT 1"
            << "UPDATE Servicios SET Distribucion = NULL WHERE Empresa = '%1' AND Fecha = '%3'"
            << "{Call Servicios_Asignacion_Multiple_Grilla ('%1', '', '%2', '%2', '', '', '', '', '', '', '', '', '', '', '', '',"
               " '', '', '', '', '', '')}"
            << "PL" << "";

        const QString empresaConUnidades = "SELECT i.Empresa FROM Internos i JOIN MicrosEstados e ON e.Descripcion = i.Estado"
                                           " AND e.Disponible = 1 ORDER BY i.Empresa, i.Interno LIMIT 1";
        // Uses only %1, so it serves any key whose first part is the company, whether the key has
        // one part or three.
        const QString unidadesSinPlano = "UPDATE Internos SET Distribucion = NULL WHERE Empresa = '%1'";
        QTest::newRow("asignación múltiple: plano de la unidad")
            << "una unidad disponible" << empresaConUnidades << unidadesSinPlano
            << "{Call Unidades_Asignacion_Multiple_Grilla ('%1', '')}" << "Distribucion" << "";
        QTest::newRow("asignación fuera de línea: plano de la unidad")
            << "una unidad disponible" << empresaConUnidades << unidadesSinPlano
            << "{Call Unidades_Asignacion_Grilla_FL2 ('%1', '')}" << "Distribucion" << "";
        QTest::newRow("padrón de unidades: plano")
            << "una unidad disponible" << empresaConUnidades << unidadesSinPlano
            << "{Call Micros_Interno_Grilla3 ('%1', 'T', '')}" << "Plano" << "";
        // The available unit must belong to the service's own company, because unidadesSinPlano
        // clears the units of %1 and the call receives that same company twice.
        QTest::newRow("asignación de un servicio: plano de la unidad")
            << "un servicio activo de una empresa con unidades disponibles"
            << "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) FROM Servicios s"
               " WHERE s.Estado IN ('AC', 'IN') AND EXISTS (SELECT 1 FROM Internos i JOIN MicrosEstados e"
               " ON e.Descripcion = i.Estado AND e.Disponible = 1 WHERE i.Empresa = s.Empresa) ORDER BY s.ServicioId LIMIT 1"
            << unidadesSinPlano << "{Call Unidades_Asignacion_Grilla5 ('%1', '0', '%2', '%3', '%1', '')}" << "Distribucion"
            << "";

        QTest::newRow("viaje especial: plano")
            << "un contrato de viaje especial con servicios"
            << "SELECT ContratoId FROM ViajesEspecialesContratosServicios ORDER BY ContratoId LIMIT 1"
            << "UPDATE ViajesEspecialesContratosServicios SET Distribucion = NULL WHERE ContratoId = %1"
            << "{Call Viajes_Especiales_Contrato_Servicios_Generar_Grilla ('%1')}" << "Plano Micro" << "";
        // Checks what the procedure wrote, not what it returned, so its column is a query. Two
        // empty texts joined by '|' give "|", while zeros would give "0|0"; DISTINCT folds equal
        // services into one, and 'ninguno' makes the case fail when no service was generated.
        QTest::newRow("viaje especial generado: vuelta de venta")
            << "un contrato autorizado con servicios por generar"
            << "SELECT c.ContratoId || '|' || c.Empresa FROM ViajesEspecialesContratos c WHERE c.Estado IN ('Z', 'F')"
               " AND EXISTS (SELECT 1 FROM ViajesEspecialesContratosServicios cs WHERE cs.ContratoId = c.ContratoId"
               " AND cs.ServicioId IS NULL) ORDER BY (SELECT min(cs.IdaSale) FROM ViajesEspecialesContratosServicios cs"
               " WHERE cs.ContratoId = c.ContratoId AND cs.ServicioId IS NULL) DESC LIMIT 1"
            << "UPDATE ViajesEspecialesContratosServicios SET VtaOrigen = NULL, VtaDestino = NULL WHERE ContratoId = %1"
            << "{Call Viajes_Especiales_Contrato_Servicios_Generar ('%1', '%2', '', 'SUPERV')}"
            << "SELECT CASE WHEN count(*) = 0 THEN 'ninguno' ELSE group_concat(DISTINCT f.VueltaOrigen || '|' || f.VueltaDestino)"
               " END FROM ServiciosFueraLinea f JOIN ViajesEspecialesContratosServicios cs ON cs.ServicioId = f.ServicioId"
               " WHERE cs.ContratoId = %1"
            << "|";

        // Here the expected text is not empty: with the promotion's TarifasPromociones rows
        // deleted, the name must still appear. For a promotion X, "Formato anterior: %4" becomes
        // "Formato anterior: X".
        QTest::newRow("promociones: formato anterior sin porcentaje")
            << "un servicio con promoción del formato anterior y sin plantillas"
            << "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.Promocion"
               " FROM Servicios s WHERE s.Promocion <> '' AND NOT EXISTS (SELECT 1 FROM PromocionesPlantillasServicios p"
               " WHERE p.ServicioId = s.ServicioId) ORDER BY s.ServicioId LIMIT 1"
            << "DELETE FROM TarifasPromociones WHERE Promocion = '%4'"
            << "{Call Servicios_Promos_Grilla ('%1', '%2', '%3', '')}" << "Nombre" << "Formato anterior: %4";
        QTest::newRow("tarifarios especiales: formato anterior sin porcentaje")
            << "un servicio con promoción del formato anterior y sin tarifario especial"
            << "SELECT s.ServicioId || '|' || s.Promocion FROM Servicios s WHERE s.Promocion <> '' AND NOT EXISTS"
               " (SELECT 1 FROM ServiciosTarifariosEspeciales t WHERE t.ServicioId = s.ServicioId) ORDER BY s.ServicioId LIMIT 1"
            << "DELETE FROM TarifasPromociones WHERE Promocion = '%2'"
            << "{Call Servicios_TarifariosEspeciales_Obtener ('%1')}" << "Descuento" << "";

        QTest::newRow("vales de un servicio: ajuste de")
            << "un servicio con vales"
            << "SELECT s.Empresa || '|' || s.Servicio || '|' || strftime('%m/%d/%Y %H:%M', s.Fecha) || '|' || s.ServicioId"
               " FROM Servicios s WHERE EXISTS (SELECT 1 FROM PersonalReintegros r WHERE r.ServicioId = s.ServicioId)"
               " ORDER BY s.ServicioId LIMIT 1"
            << "UPDATE PersonalReintegros SET AjusteDe = NULL WHERE ServicioId = %4"
            << "{Call Personal_Reintegros_Servicio_Gri5 ('%1', '%2', '%3', '1', '1', '', '0')}" << "Ajuste De" << "";
        // The date arguments span 2000 to 2099 so that the period does not leave out the chosen
        // movement.
        QTest::newRow("cuenta corriente: reintegro de un movimiento manual")
            << "un movimiento de cuenta corriente del personal"
            << "SELECT Empresa || '|' || EmpresaLegajo || '|' || Legajo FROM Personal_CtaCte ORDER BY Id LIMIT 1"
            << "UPDATE Personal_CtaCte SET Reintegro = NULL WHERE Empresa = '%1' AND Legajo = %3"
            << "{Call Personal_CtaCte2_Gri2 ('%1', '%2', '%3', '01/01/2000', '12/31/2099 23:59', '')}" << "Reintegro" << "";
    }
    void columnaVaciaSinValor()
    {
        QFETCH(QString, demo);
        QFETCH(QString, clave);
        QFETCH(QString, preparar);
        QFETCH(QString, llamada);
        QFETCH(QString, columna);
        QFETCH(QString, esperado);
        ServidorPrueba servidor;
        const QString fila = servidor.ConsultarSql(clave);
        // A key joined with || is NULL as soon as one part is NULL, so that answer is refused like
        // an empty one. The failure then names what the demo lacks, instead of a call run with
        // wrong arguments.
        QVERIFY2(!fila.isEmpty() && fila != u"NULL", qPrintable("La demo no tiene " + demo));
        // Empty parts are kept, so the numbering holds: "A||7" leaves %2 empty and %3 as 7.
        const QStringList partes = fila.split(u'|');
        QCOMPARE(servidor.EjecutarSql(ConClave(preparar, partes)), QString());
        esperado = ConClave(esperado, partes);

        ClientePrueba cliente(servidor.Odbc());
        QVERIFY(cliente.Ingresar(servidor, QStringLiteral("SUPERV")));
        const short rc = cliente.Ejecutar(ConClave(llamada, partes));
        QVERIFY2(Db::Exito(rc), qPrintable(cliente.Diagnosticos().join(u' ')));
        // The column text itself selects the mode: one starting with SELECT is a query on the
        // database, anything else the name of a result column.
        if (columna.startsWith(QLatin1String("SELECT"))) {
            const QList<QStringList> respuesta = cliente.Filas();
            // value() gives an empty default when there is no row or cell, so an empty answer
            // fails the comparison instead of indexing out of range.
            QCOMPARE(respuesta.value(0).value(0), QStringLiteral("0"));
            QCOMPARE(servidor.ConsultarSql(ConClave(columna, partes)), esperado);
            return;
        }
        QStringList vistas;
        // A call may return several results; they are walked until one has the column. The
        // continue jumps to the loop's condition, which is what moves on to the next result.
        do {
            const QStringList columnas = cliente.Columnas();
            const QList<QStringList> filas = cliente.Filas();
            // The name must match exactly, case and spaces included, as in "Plano Micro".
            const qsizetype c = columnas.indexOf(columna);
            if (c < 0) {
                vistas << columnas;
                continue;
            }
            // Without this, a result with no rows would pass with nothing compared.
            QVERIFY2(!filas.isEmpty(), qPrintable("No hay filas para mirar " + columna));
            // Values are trimmed first, so a cell holding only spaces counts as empty.
            for (const QStringList& f : filas)
                QCOMPARE(f.at(c).trimmed(), esperado);
            // The first result that has the column decides; later ones are not read.
            return;
        } while (Db::Exito(cliente.MasResultados()));
        // Reached when no further result succeeds; the message lists the columns seen, which helps
        // to spot a renamed one.
        QFAIL(qPrintable("Ningún resultado trae la columna " + columna + ": " + vistas.join(u',')));
    }
};
ZOLM_PRUEBA(PruebaValoresAusentes)
#include "tst_ValoresAusentes.moc"
