// The sale-state changes: one service through its dialog and the server's
// answers, and many at once with their marks, outcomes and colours.
#include "Pruebas.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "RechazoServidor.h"
#include "SalidasConCambios.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/RelojSistema.h"
#include "services/board/frmServiciosEstadoCambiar.h"
#include "services/board/frmServiciosEstadosModificarMasivo.h"
#include "ui/ConjuntoPermisos.h"
#include "ui/VentanaPendiente.h"

namespace {

// Keeps only the id, so both methods query the database again on each call. A test can hold one
// object across the dialog and read the state as it stands afterwards. The id goes into the SQL as
// plain text, without quotes.
struct ServicioDePrueba {
    QString Id;
    QString Estado(SesionTablero& s) const { return s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = " + Id); }
    QString Historia(SesionTablero& s) const
    {
        // The inner query sorts by HistoriaId before the types are joined, so two changes would
        // read in the order they were recorded, such as "IN,AC". With no rows group_concat gives
        // null, and coalesce turns it into the empty string the tests expect for "no history".
        // HistoriaNueva() adds its text to the WHERE clause, so it must stay between the id and
        // the ORDER BY.
        return s.Valor("SELECT coalesce(group_concat(Tipo, ','), '') FROM (SELECT Tipo FROM ServiciosHistoria WHERE ServicioId = " + Id
                       + s.HistoriaNueva() + " ORDER BY HistoriaId)");
    }
};

// The board on service 1003 of tomorrow, with that state, sold seats and lock by another session.
ServicioDePrueba Preparar(SesionTablero& s, frmServiciosEnVenta& t, const QString& estado, int vendidos, bool bloqueado)
{
    // The search comes first because the id is taken from the row it leaves focused. With no
    // focused row, value() throws here, before any SQL is built with an empty id.
    BuscarServicioTablero(t, "1003", RelojSistema::Hoy().addDays(1));
    ServicioDePrueba p{t.dxDBGrid1->ValorEnfocado("ID").value()};
    // Clears the seats on sale and the locks of every service but the stock of this one only, then
    // writes the state and the sold count. What the server finds against a change is then just
    // what the parameters ask for. The state is stored exactly as given, blanks and case included.
    s.Sql("DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosStock WHERE ServicioId = " + p.Id
          + "; DELETE FROM ServiciosBloqueos; UPDATE Servicios SET Estado = '" + estado + "', Vendidos = " + QString::number(vendidos)
          + " WHERE ServicioId = " + p.Id);
    // The user name 'OTRO' is part of the contract: the expected lock messages quote it.
    if (bloqueado)
        s.Sql("INSERT INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta) VALUES (" + p.Id
              + ", 'ASI', 'OTRO', 'otra', " + Pruebas::AhoraSql() + ")");
    // The first search read the row before the UPDATE, so the board must search again to show the
    // prepared state. This also renews ConexionBusqueda, so callers take their copy of it after
    // Preparar, not before.
    t.BuscarServicios();
    return p;
}

} // namespace

// Qt runs each _data function first and then its test once per row, so the names and types in
// QFETCH must match the columns added there. Each test builds its own session and board. QVERIFY
// and QCOMPARE return only from the function they stand in, so inside a lambda a failure ends the
// lambda and not the test.
class PruebaTableroEstados : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt calls this before every test function, and before each data row too, so pending windows
    // left by one row do not reach the next.
    void init() { VentanaPendiente::Limpiar(); }

    void unCambioSimpleSigueLaRespuestaDelServidor_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<int>("vendidos");
        QTest::addColumn<bool>("bloqueado");
        QTest::addColumn<bool>("extraordinario");
        // The answers to the yes/no boxes, in the order they are asked; empty when the row expects
        // no question. An empty "historia" means that no history row may have been added.
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<QString>("final");
        QTest::addColumn<QString>("historia");
        QTest::addColumn<QStringList>("mensajes");
        const QString vendido = "El servicio tiene boletos vendidos, reservas o butacas stockeadas.";
        const QString bloqueo = "El servicio está siendo operado por el usuario OTRO.";
        QTest::newRow("activo sale de la venta") << "AC" << 0 << false << true << QList<int>{} << "IN" << "IN" << QStringList{};
        QTest::newRow("inactivo vuelve a la venta") << "IN" << 0 << false << true << QList<int>{} << "AC" << "AC" << QStringList{};
        QTest::newRow("con ventas y sin el derecho no cambia")
            << "AC" << 3 << false << false << QList<int>{} << "AC" << "" << QStringList{vendido};
        // Same sold seats as the row before, but the right turns the plain refusal into a
        // question: the same sentence, a carriage return and the offer to go on. Yes ends in IN
        // with one history row, No leaves AC and none.
        QTest::newRow("con ventas y el derecho se fuerza")
            << "AC" << 3 << false << true << QList<int>{vb::vbYes} << "IN" << "IN"
            << QStringList{vendido + "\r¿Desea desactivar el servicio de todas maneras?"};
        QTest::newRow("con ventas y el derecho que no confirma")
            << "AC" << 3 << false << true << QList<int>{vb::vbNo} << "AC" << ""
            << QStringList{vendido + "\r¿Desea desactivar el servicio de todas maneras?"};
        // The lock question needs no special right, which is why this row sets "extraordinario" to
        // false and still ends in AC after a Yes.
        QTest::newRow("bloqueado pide confirmar la activacion sin derecho alguno")
            << "IN" << 0 << true << false << QList<int>{vb::vbYes} << "AC" << "AC"
            << QStringList{bloqueo + " ¿Desea activarlo de todas maneras?"};
        QTest::newRow("bloqueado sin confirmar queda inactivo")
            << "IN" << 0 << true << false << QList<int>{vb::vbNo} << "IN" << ""
            << QStringList{bloqueo + " ¿Desea activarlo de todas maneras?"};
    }
    void unCambioSimpleSigueLaRespuestaDelServidor()
    {
        QFETCH(QString, estado);
        QFETCH(int, vendidos);
        QFETCH(bool, bloqueado);
        QFETCH(bool, extraordinario);
        QFETCH(QList<int>, respuestas);
        QFETCH(QString, final);
        QFETCH(QString, historia);
        QFETCH(QStringList, mensajes);
        SesionTablero s;
        if (!extraordinario) {
            s.Sql("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion = "
                  "(SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = 'Modificar Estado Extraordinario')");
            // The permissions are held in collections loaded earlier, so deleting the row is not
            // enough: they are reloaded, and before the board is created.
            s.seguridad.CargarColleccionesPermisos();
        }
        auto t = s.TableroVisible();
        const ServicioDePrueba p = Preparar(s, *t, estado, vendidos, bloqueado);
        // Taken after Preparar, which searches by itself; a copy taken earlier would differ at the
        // end even if accepting the dialog had not searched.
        const QString conexion = t->ConexionBusqueda;
        // The hooks are cleared before the answers are queued, so that the messages compared below
        // come from this change alone.
        Pruebas::LimpiarGanchos();
        for (int r : respuestas)
            Plataforma::GanchoMensajes::Responder(r);
        QString mostrado;
        // The script must be registered before the menu item runs, because the dialog is modal and
        // the call returns only once it is closed. The texts are copied before the click, while
        // the dialog still shows the state it opened with.
        Plataforma::GanchoModal::Guionar("frmServiciosEstadoCambiar", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosEstadoCambiar*>(w);
            mostrado = d->Tx_SerCod->text() + " " + d->Tx_EstAct->text() + " " + d->lblMensaje->text();
            d->B_Aceptar->click();
        });
        t->EjecutarItem("dxItemModificarEstado");
        // For an active service the text begins "1003 AC Atención: VA A "; what follows in the
        // warning is not compared.
        QVERIFY(mostrado.startsWith("1003 " + estado + " Atención: VA A "));
        QCOMPARE(p.Estado(s), final);
        QCOMPARE(p.Historia(s), historia);
        // Compares the whole list, so an extra message fails the row just as a missing or reworded
        // one does.
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        // Every accept searches again.
        QVERIFY(t->ConexionBusqueda != conexion);
    }

    // A state change reads the board again while another service above the
    // chosen one left the board: the service changed stays focused wherever
    // it lands, and the next change opens on it. With the board showing only
    // active services it leaves the board: no row is focused, taking the
    // focus focuses none, and the next change refuses instead of opening on
    // the service now at its row.
    void elTableroReleidoConservaElServicioElegido_data()
    {
        QTest::addColumn<bool>("soloActivos");
        QTest::newRow("todos: sigue enfocado") << false;
        QTest::newRow("solo activos: sale del tablero") << true;
    }
    void elTableroReleidoConservaElServicioElegido()
    {
        QFETCH(bool, soloActivos);
        SesionTablero s;
        const QDate manana = RelojSistema::Hoy().addDays(1);
        // Every service of that day that was AC or IN starts as AC with nothing sold, stocked or
        // locked. No change here can raise a question, and the count of IN services at the end can
        // be exact.
        s.Sql("DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosStock; DELETE FROM ServiciosBloqueos; "
              "UPDATE Servicios SET Estado = 'AC', Vendidos = 0 WHERE Estado IN ('AC', 'IN') AND date(Fecha) = "
              + Pruebas::HoySql(1));
        auto t = s.TableroVisible();
        t->Te_fec_desde->SetFecha(manana);
        t->TE_fec_hasta->SetFecha(manana);
        (soloActivos ? t->chkActivos : t->chkTodos)->setChecked(true);
        t->BuscarServicios(true);
        GrillaDatos* g = t->dxDBGrid1;
        QVERIFY2(g->CantidadFilas() >= 3, "the demo has no three services tomorrow");
        QTreeView* vista = g->Vista();
        // The services in the order shown: the third one is clicked.
        const auto mostrado = [g](int posicion) {
            // Valor takes a row of the data, not a place on the screen, so the shown position is
            // translated first. Past the end it gives an empty string: with only active services
            // the board shrinks after the change, and the position asked for may no longer exist.
            const QList<int> filas = g->FilasMostradas();
            return posicion < filas.size() ? g->Valor(filas.at(posicion), "ID").value_or(QString()).trimmed() : QString();
        };
        // An active service below the second row (the list holds removed ones too).
        int posicion = 2;
        // Starting at position 2 guarantees a row above the chosen one, which the test needs to
        // take away later.
        while (posicion < g->CantidadFilas()
               && g->Valor(g->FilasMostradas().at(posicion), "HD_Est").value_or(QString()).trimmed() != QLatin1String("AC"))
            ++posicion;
        QVERIFY(posicion < g->CantidadFilas());
        // The proxy turns the data row into the index the view knows. The column is the one drawn
        // 40 pixels from the left edge of the header, so the click falls on a visible cell
        // whatever the column order. visualRect answers in viewport coordinates, which is why the
        // click goes to the viewport.
        const QRect fila = vista->visualRect(
            g->Proxy()->IndiceDeFila(g->FilasMostradas().at(posicion)).siblingAtColumn(vista->header()->logicalIndexAt(40)));
        QVERIFY(Usuario::Clic(vista->viewport(), fila.center()));
        const QString elegido = g->ValorEnfocado("ID").value_or(QString()).trimmed();
        const QString codigo = g->ValorEnfocado("Codigo").value_or(QString()).trimmed();
        // Proves that the click focused the intended service before anything else is built on it.
        QCOMPARE(elegido, mostrado(posicion));
        const QString arriba = mostrado(posicion - 1);
        // Just before this procedure is called, the service above moves nine days on and out of
        // the searched day. With the chosen service at position 2, the new reading puts it at
        // position 1, and position 2 holds its former neighbour or nothing. Focus restored by row
        // number would therefore land on the wrong service. It is created after the first search
        // so that it cannot act on that one.
        AntesDeLlamada otro("Servicios_Grilla_TmpGrabar12", [&] {
            s.Sql("UPDATE Servicios SET Fecha = datetime(Fecha, '+9 days', '+13 minutes') WHERE ServicioId = " + arriba);
        });
        QStringList abiertos;
        // Clears the hooks on every call, so the messages read afterwards belong to the latest
        // change, while "abiertos" keeps one entry per dialog opened over both calls.
        const auto cambiar = [&] {
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoModal::Guionar("frmServiciosEstadoCambiar", [&](QWidget* w) {
                auto* d = static_cast<frmServiciosEstadoCambiar*>(w);
                abiertos << d->Tx_SerCod->text().trimmed() + " " + d->Tx_EstAct->text().trimmed();
                d->B_Aceptar->click();
            });
            t->EjecutarItem("dxItemModificarEstado");
        };
        cambiar();
        // The move must have happened exactly once by now; otherwise the row above never left and
        // the checks below would prove nothing. On failure it prints the dialogs opened and the
        // messages shown.
        QVERIFY2(otro.Veces() == 1, qPrintable(abiertos.join(u',') + u'|' + Pruebas::TextosMostrados().join(u'|')));
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = " + elegido), QString("IN"));
        // Confirms that the chosen service is no longer at its old position, so a focus that
        // merely kept the row number cannot pass.
        QVERIFY(mostrado(posicion) != elegido);
        // The focus goes away and comes back because a Qt item view without a current index may
        // choose one itself on receiving the focus. The focused service, or the lack of one, has
        // to survive that.
        t->TE_Sercod->setFocus();
        vista->setFocus();
        if (!soloActivos) {
            QCOMPARE(g->ValorEnfocado("ID").value_or(QString()).trimmed(), elegido);
            QVERIFY(vista->selectionModel()->isRowSelected(vista->currentIndex().row(), vista->currentIndex().parent()));
            cambiar();
            // The second dialog opens on the same code with the state the first one left: "AC" and
            // then "IN". Accepting both brings the service back to AC.
            QCOMPARE(abiertos, QStringList({codigo + " AC", codigo + " IN"}));
            QCOMPARE(s.Valor("SELECT Estado FROM Servicios WHERE ServicioId = " + elegido), QString("AC"));
        } else {
            QVERIFY(!g->HayFilaEnfocada());
            QVERIFY(vista->selectionModel()->selectedIndexes().isEmpty());
            cambiar();
            // Still a single entry: the second attempt opened no dialog and only showed the
            // message.
            QCOMPARE(abiertos, QStringList({codigo + " AC"}));
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar una fila válida"});
        }
        // Guards the neighbours: with only active services, the chosen one alone stays IN; with
        // all shown, it went to IN and back, so none does. A change applied to the wrong row would
        // alter this count.
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Estado = 'IN' AND date(Fecha) = " + Pruebas::HoySql(1)),
                 QString(soloActivos ? "1" : "0"));
    }

    // The user accepts the change of one service and the server refuses it
    // (its answer, a driver error, its own check once another user sold a
    // seat meanwhile, or the confirmed activation refused): its message
    // alone, the state and the history as they were.
    void unCambioSimpleRechazadoLoDice_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("bloqueado");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QString>("como");
        // The last text has two uses: it is the expected final message and also what the simulated
        // refusal returns. In the rows with a lock the question comes before it.
        QTest::addColumn<QStringList>("mensajes");
        const QString bloqueo = "El servicio está siendo operado por el usuario OTRO. ¿Desea activarlo de todas maneras?";
        QTest::newRow("su respuesta") << "AC" << false << "Servicios_Estado_Modificar2" << "respuesta"
                                      << QStringList{"El servicio no existe"};
        QTest::newRow("un error del servidor") << "AC" << false << "Servicios_Estado_Modificar2" << "error"
                                               << QStringList{"Se perdió la conexión con el servidor"};
        QTest::newRow("otro usuario vendió") << "AC" << false << "Servicios_Estado_Modificar2" << "otro"
                                             << QStringList{"El servicio tiene boletos vendidos, reservas o butacas stockeadas."};
        QTest::newRow("la activación confirmada, su respuesta")
            << "IN" << true << "Servicios_Estado_Activar" << "respuesta" << QStringList{bloqueo, "El servicio no existe"};
        QTest::newRow("la activación confirmada, un error")
            << "IN" << true << "Servicios_Estado_Activar" << "error" << QStringList{bloqueo, "Se perdió la conexión con el servidor"};
    }
    void unCambioSimpleRechazadoLoDice()
    {
        QFETCH(QString, estado);
        QFETCH(bool, bloqueado);
        QFETCH(QString, procedimiento);
        QFETCH(QString, como);
        QFETCH(QStringList, mensajes);
        SesionTablero s;
        // Without this right, sold seats give a plain refusal. With it the "otro" row would get a
        // question instead of the single message it expects.
        s.Sql("DELETE FROM Seguridad_PermisosPersonal WHERE Legajo = 1001 AND Accion = "
              "(SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = 'Modificar Estado Extraordinario')");
        s.seguridad.CargarColleccionesPermisos();
        auto t = s.TableroVisible();
        const ServicioDePrueba p = Preparar(s, *t, estado, 0, bloqueado);
        // Only one of the two is filled, depending on "como". They live outside the if because
        // they must still exist when the menu item runs and when their calls are counted.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "otro")
            otro.emplace(procedimiento, [&] {
                // The seats are sold after the dialog has opened on a service with none, just
                // before the procedure runs. The refusal then comes from the server's own check
                // and not from a simulated answer.
                QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Vendidos = 2 WHERE ServicioId = " + p.Id), QString());
            });
        else
            r.emplace(procedimiento, mensajes.last(), como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta,
                      3);
        Pruebas::LimpiarGanchos();
        // Only the locked rows ask a question before the refusal, so only they need an answer
        // queued.
        if (bloqueado)
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
        bool abierto = false;
        Plataforma::GanchoModal::Guionar("frmServiciosEstadoCambiar", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosEstadoCambiar*>(w);
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Pulsar(d->B_Aceptar));
            // Read right after the press, while the dialog object still exists: a refused change
            // must close it too.
            abierto = d->isVisible();
        });
        // The board's menu item, as its menu and its toolbar run it.
        t->EjecutarItem("dxItemModificarEstado");
        // Requires that the refusal or the sale took part exactly once, so the message cannot have
        // come from another path.
        QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QVERIFY(!abierto);
        QCOMPARE(p.Estado(s), estado);
        QCOMPARE(p.Historia(s), QString());
    }

    void unCambioSimpleRechazaLosEstadosQueNoCambian_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        // The state is stored with a leading blank and in lower case, and must still be recognised
        // as an empty run.
        QTest::newRow("vacio de linea") << " vl" << "No se puede modificar el estado de un servicio vacío de línea";
        QTest::newRow("fuera de linea") << "FL" << "No se puede modificar el estado de un servicio fuera de línea";
        QTest::newRow("eliminado") << "SE" << "No se puede realizar esta operación con servicios eliminados";
    }
    void unCambioSimpleRechazaLosEstadosQueNoCambian()
    {
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto t = s.TableroVisible();
        Preparar(s, *t, estado, 0, false);
        Pruebas::LimpiarGanchos();
        // No dialog is scripted, because the refusal has to come before one opens; the empty list
        // of opened modals checks that.
        t->CambiarEstadoServicio();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }

    void cancelarYAltF4NoBuscanDeNuevo()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        const ServicioDePrueba p = Preparar(s, *t, "AC", 0, false);
        const QString conexion = t->ConexionBusqueda;
        Plataforma::GanchoModal::Guionar("frmServiciosEstadoCambiar",
                                         [](QWidget* w) { static_cast<frmServiciosEstadoCambiar*>(w)->B_Cancelar->click(); });
        t->CambiarEstadoServicio();
        // Exito is set by hand before the close, so the board must treat a dialog closed without
        // accepting as cancelled even though the flag was raised.
        Plataforma::GanchoModal::Guionar("frmServiciosEstadoCambiar", [](QWidget* w) {
            static_cast<frmServiciosEstadoCambiar*>(w)->Exito = true;
            w->close();
        });
        t->CambiarEstadoServicio();
        QCOMPARE(p.Estado(s), QString("AC"));
        // Each search changes ConexionBusqueda, so an equal value shows that neither way out
        // searched again.
        QCOMPARE(t->ConexionBusqueda, conexion);
    }

    // Bulk: the rows of a search, marked and applied, with and without "Cambio Especial".
    // A row the server refuses (its answer or a driver error) says why in
    // the grid and keeps its state; the others change.
    void unCambioMasivoDejaElResultadoDeCadaFila_data()
    {
        QTest::addColumn<bool>("especial");
        QTest::addColumn<QString>("rechazo");
        // Each entry is the service code, the text of its message cell and the background colour
        // as six hex digits without the '#', joined by blanks.
        QTest::addColumn<QStringList>("resultado");
        const QString cambiado = "b9ffb9", noCambiado = "f2aebd", sinCambios = "f4f7aa";
        QTest::newRow("el servidor rechaza una fila")
            << false << "respuesta"
            << QStringList{"1001 Estado NO Modificado: Otro usuario eliminó el servicio " + noCambiado,
                           "1003 Estado NO Modificado: Servicio con boletos vendidos. " + noCambiado,
                           "1005 Estado NO Modificado: Servicio afectado por otro usuario. " + noCambiado,
                           "1007 Sin Cambios. " + sinCambios, "1009 Sin Cambios. " + sinCambios};
        // The grid must end the same as with a refusal by answer; the difference is an extra
        // message box, added to the expected list in the test.
        QTest::newRow("un error del servidor en una fila")
            << false << "error"
            << QStringList{"1001 Estado NO Modificado: Otro usuario eliminó el servicio " + noCambiado,
                           "1003 Estado NO Modificado: Servicio con boletos vendidos. " + noCambiado,
                           "1005 Estado NO Modificado: Servicio afectado por otro usuario. " + noCambiado,
                           "1007 Sin Cambios. " + sinCambios, "1009 Sin Cambios. " + sinCambios};
        QTest::newRow("sin cambio especial")
            << false << ""
            << QStringList{"1001 Estado Modificado. " + cambiado, "1003 Estado NO Modificado: Servicio con boletos vendidos. " + noCambiado,
                           "1005 Estado NO Modificado: Servicio afectado por otro usuario. " + noCambiado,
                           "1007 Sin Cambios. " + sinCambios, "1009 Sin Cambios. " + sinCambios};
        // For 1003 the reason stays the same and only the verdict and the colour change, so the
        // colour is what tells an applied warning from a refusal.
        QTest::newRow("con cambio especial")
            << true << ""
            << QStringList{"1001 Estado Modificado. " + cambiado, "1003 Estado Modificado: Servicio con boletos vendidos. " + cambiado,
                           "1005 Estado Modificado: Servicio afectado por otro usuario (especial) " + cambiado,
                           "1007 Sin Cambios. " + sinCambios, "1009 Sin Cambios. " + sinCambios};
    }
    void unCambioMasivoDejaElResultadoDeCadaFila()
    {
        QFETCH(bool, especial);
        QFETCH(QString, rechazo);
        QFETCH(QStringList, resultado);
        SesionTablero s;
        auto t = s.TableroVisible();
        const QDate manana = RelojSistema::Hoy().addDays(1);
        t->TE_Sercod->setText(QString());
        t->Te_fec_desde->SetFecha(manana);
        t->TE_fec_hasta->SetFecha(manana);
        const QString dia = manana.toString("yyyy-MM-dd");
        // Ends right after "Servicio = " so that each use adds its own quoted code.
        const QString donde = " WHERE Empresa = 'ZOL' AND date(Fecha) = '" + dia + "' AND Servicio = ";
        s.Sql("DELETE FROM ServiciosButacasEnVenta; DELETE FROM ServiciosBloqueos; DELETE FROM ServiciosStock");
        // 1001 can change freely, 1003 has four seats sold and 1005 is off sale and, further down,
        // locked by another user. 1007 will be marked with the state it already has and 1009 will
        // not be marked.
        s.Sql("UPDATE Servicios SET Estado = 'AC', Vendidos = 0" + donde + "'1001'");
        s.Sql("UPDATE Servicios SET Estado = 'AC', Vendidos = 4" + donde + "'1003'");
        s.Sql("UPDATE Servicios SET Estado = 'IN', Vendidos = 0" + donde + "'1005'");
        s.Sql("UPDATE Servicios SET Estado = 'AC', Vendidos = 0" + donde + "'1007'");
        s.Sql("UPDATE Servicios SET Estado = 'AC', Vendidos = 0" + donde + "'1009'");
        s.Sql("INSERT INTO ServiciosBloqueos (ServicioId, Operacion, Usuario, Sesion, Alta) SELECT ServicioId, 'ASI', 'OTRO', 'otra', "
              + Pruebas::AhoraSql() + " FROM Servicios" + donde + "'1005'");
        // The dialog is given the connection of the latest search, so the search must come after
        // all the updates.
        t->BuscarServicios();

        frmServiciosEstadosModificarMasivo d;
        // The properties are set before Design(), which prepares the dialog from them. The rights
        // are given directly here, without going through the user's permissions.
        d.Fijar("Empresa", t->cmbEmpresa->currentText()).Fijar("Conexion", t->ConexionBusqueda)
            .Fijar("PermisoModificarEstadosMasivo", true).Fijar("PermisoExtraordinario", true);
        QVERIFY(d.Design());
        QVERIFY(Usuario::Mostrar(&d));
        vaSpread* g = d.grdServicios;
        // Rows count from 1, so 0 is free to mean "not found" and reads as false in the check
        // below.
        const auto fila = [&](const QString& codigo) {
            for (int f = 1; f <= g->MaxRows(); ++f)
                if (g->GetText(d.Columna("Código"), f) == codigo)
                    return f;
            return 0;
        };
        QVERIFY(fila("1001") && fila("1003") && fila("1005") && fila("1007") && fila("1009"));
        QVERIFY(g->ColHidden(d.Columna("Mensajes")));
        QVERIFY(d.chkCambioEspecial->isEnabled());
        // 1001 and 1003 off sale, 1005 on sale, 1007 marked as it is; 1009 not marked; each row clicked and marked.
        const int codigo = d.Columna("Código");
        // The buttons mark the selected rows, so each row is clicked before its button is pressed.
        for (const auto& [servicio, boton] : {std::pair{"1001", d.cmdInactivar}, {"1003", d.cmdInactivar}, {"1005", d.cmdActivar},
                                             {"1007", d.cmdActivar}}) {
            QVERIFY(Usuario::ClicCelda(g, codigo, fila(servicio)));
            QVERIFY(Usuario::Pulsar(boton));
        }
        QVERIFY(d.HayCambiosPendientes());
        if (especial)
            QVERIFY(Usuario::Pulsar(d.chkCambioEspecial));
        // Only the call whose second argument is 1001 is refused; the other rows reach the real
        // procedure. value(1) gives an empty string if the argument is absent, so a shorter call
        // simply does not match.
        std::optional<RechazoServidor> r;
        if (!rechazo.isEmpty())
            r.emplace("Servicios_Estado_Modificar2", "Otro usuario eliminó el servicio",
                      rechazo == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 3)
                .Cuando([](const QStringList& a) { return a.value(1).trimmed() == "1001"; });
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(d.cmdGuardar));
        QStringList avisos{"¿Desea confirmar la Activación/Inactivación de los servicios seleccionados?",
                           "Proceso finalizado. En la grilla se detalla el resultado por cada servicio."};
        // A driver error also shows its own box, between the confirmation and the closing message;
        // a refusal by answer appears only in the grid.
        if (rechazo == "error")
            avisos.insert(1, "Otro usuario eliminó el servicio");
        QCOMPARE(Pruebas::TextosMostrados(), avisos);
        if (r)
            QCOMPARE(r->Rechazadas(), 1);
        QStringList visto;
        // The row is looked up again for each code, so the check does not depend on the order
        // after saving. name() gives "#b9ffb9" and mid(1) leaves "b9ffb9".
        for (const QString codigo : {"1001", "1003", "1005", "1007", "1009"}) {
            const int f = fila(codigo);
            visto << codigo + " " + g->GetText(d.Columna("Mensajes"), f) + " "
                         + g->Efectivo(d.Columna("Mensajes"), f).fondo.name().mid(1);
        }
        QCOMPARE(visto, resultado);
        QVERIFY(!g->ColHidden(d.Columna("Mensajes")));
        QVERIFY(d.Exito);
        // Once applied, the buttons no longer allow the same marks to be sent a second time.
        QVERIFY(!d.cmdGuardar->isEnabled() && !d.chkCambioEspecial->isEnabled());
        // The grid is only what the user is told, so the table is checked too: 1003 and 1005
        // change only with "Cambio Especial", and 1001 changes unless its call was refused.
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios" + donde + "'1003'"), QString(especial ? "IN" : "AC"));
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios" + donde + "'1005'"), QString(especial ? "AC" : "IN"));
        QCOMPARE(s.Valor("SELECT Estado FROM Servicios" + donde + "'1001'"), QString(rechazo.isEmpty() ? "IN" : "AC"));
        // The join repeats column names, so the shared condition gets the "v." prefix. "Servicio
        // =" is replaced with its equals sign to touch only the column, and a copy is edited
        // because replace() works in place. An applied change leaves one new history row and a
        // refused one leaves none.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosHistoria h JOIN Servicios v ON v.ServicioId = h.ServicioId" + QString(donde).replace("Empresa", "v.Empresa").replace("Fecha", "v.Fecha").replace("Servicio =", "v.Servicio =") + "'1001'" + s.HistoriaNueva("h")),
                 QString(rechazo.isEmpty() ? "1" : "0"));
    }

    // States marked and not applied: every way out (Escape and "Volver"
    // alike) asks once before the marks are lost; No keeps them, Sí closes
    // and nothing changes.
    void salirConEstadosMarcadosPregunta_data() { SalidasConCambios::Filas(); }
    void salirConEstadosMarcadosPregunta()
    {
        QFETCH(SalidasConCambios::Forma, forma);
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "", RelojSistema::Hoy().addDays(1));
        // Joins every id with its state into one text, so a change in any service, not just the
        // marked one, shows up in the final comparison.
        const QString estados = "SELECT group_concat(ServicioId || Estado, ',') FROM Servicios";
        const QString antes = s.Valor(estados);
        frmServiciosEstadosModificarMasivo d;
        d.Fijar("Empresa", t->cmbEmpresa->currentText()).Fijar("Conexion", t->ConexionBusqueda)
            .Fijar("PermisoModificarEstadosMasivo", true).Fijar("PermisoExtraordinario", true);
        QVERIFY(d.Design());
        QVERIFY(Usuario::Mostrar(&d));
        vaSpread* g = d.grdServicios;
        QVERIFY(g->MaxRows() > 0);
        QVERIFY(Usuario::ClicCelda(g, d.Columna("Código"), 1));
        QVERIFY(Usuario::Pulsar(d.cmdInactivar));
        QVERIFY(d.HayCambiosPendientes());
        // The callback returns all the cells of the marked row as one string, so that losing the
        // mark after answering No can be noticed. Columns count from 1.
        SalidasConCambios::PreguntaUnaVez(&d, forma, d.cmdVolver, "Hay cambios sin aplicar.¿Desea volver de todos modos?", [&] {
            QStringList fila;
            for (int c = 1; c <= g->MaxCols(); ++c)
                fila << g->GetText(c, 1);
            return fila.join(u'|');
        });
        QVERIFY(!d.Exito);
        QCOMPARE(s.Valor(estados), antes);
    }

    void elMasivoSinElDerechoEsUnaListaYSinSeleccionNoMarca()
    {
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "", RelojSistema::Hoy().addDays(1));
        frmServiciosEstadosModificarMasivo d;
        d.Fijar("Empresa", t->cmbEmpresa->currentText()).Fijar("Conexion", t->ConexionBusqueda)
            .Fijar("PermisoModificarEstadosMasivo", false).Fijar("PermisoExtraordinario", false);
        // Without the right the dialog still loads the rows and can be copied or left; only
        // marking and saving are closed.
        d.Design();
        QVERIFY(d.grdServicios->MaxRows() > 0);
        for (QPushButton* b : {d.cmdActivar, d.cmdInactivar, d.cmdGuardar, d.cmdCancelar})
            QVERIFY(!b->isEnabled());
        QVERIFY(!d.chkCambioEspecial->isEnabled());
        QVERIFY(d.cmdVolver->isEnabled() && d.cmdCopiarAlPortapapeles->isEnabled());

        // Marking works on the selected rows, so every row is deselected first to reach the
        // "nothing selected" message.
        for (int f = 1; f <= d.grdServicios->MaxRows(); ++f)
            d.grdServicios->SetFilaSeleccionada(f, false);
        Pruebas::LimpiarGanchos();
        // Called directly because the buttons are disabled here; the methods themselves must
        // refuse when nothing is selected or, below, when nothing is pending.
        d.MarcarSeleccionados("AC");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe seleccionar algún servicio para poder Activar / Inactivar."});
        QVERIFY(!d.HayCambiosPendientes());
        Pruebas::LimpiarGanchos();
        d.cmdGuardar_Click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No hay cambios por confirmar."});
    }

    void elMasivoDelTableroPideEmpresaYPasaLaBusqueda()
    {
        SesionTablero s("DESPACH", "1003");
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        VentanaPendiente::Limpiar();
        QString recibido;
        Plataforma::GanchoModal::Guionar("frmServiciosEstadosModificarMasivo", [&](QWidget* w) {
            auto* d = static_cast<frmServiciosEstadosModificarMasivo*>(w);
            // Records what the board passed: the connection, then " con" or " sin" for the bulk
            // right, and " ext" only with the special one. This user is expected to give " sin"
            // and nothing more.
            recibido = d->Conexion + (d->PermisoModificarEstadosMasivo ? " con" : " sin") + (d->PermisoExtraordinario ? " ext" : "");
            d->cmdVolver->click();
        });
        t->CambiarEstadosMasivo();
        // The board's connection is read after the dialog has closed, so this also shows that
        // leaving with "Volver" did not search again.
        QCOMPARE(recibido, t->ConexionBusqueda + " sin");
        // With the company emptied the board must refuse with a message; no dialog is scripted for
        // this second call.
        t->cmbEmpresa->setEditText(QString());
        Pruebas::LimpiarGanchos();
        t->CambiarEstadosMasivo();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se debe seleccionar una empresa"});
    }
};
// The class with Q_OBJECT is declared in this .cpp, so its generated moc code has to be included
// below, after the class.
ZOLM_PRUEBA(PruebaTableroEstados)
#include "tst_TableroEstados.moc"
