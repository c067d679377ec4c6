// The board's bus commands against the embedded server: the "ASI" locks of a
// service and its return taken and released in order on every path, a bus
// assigned end to end through the assignment dialog, the de-assignment of a
// pair with its questions, and an off-line row's departure sent as the calls
// take it.
#include "Pruebas.h"

#include <QKeyEvent>

#include "../services/OperacionesDePrueba.h"
#include "fleet/frmMicrosAsignar.h"
#include "platform/Modal.h"
#include "ui/ConjuntoPermisos.h"

namespace {

// A dated service of the demo and, when it has one, its return.
struct Par {
    // Ids are kept as text because they are only ever joined into SQL strings. Both return fields
    // stay empty when ServicioLibre is asked for a service without a return.
    QString id, codigo, vueltaId, vuelta;
    // salidaVuelta stays an invalid date when there is no return, so formatting it means something
    // only for a pair.
    QDateTime salida, salidaVuelta;
};

// The text must match this pattern exactly, seconds included. Any other shape gives an invalid
// QDateTime instead of an error.
QDateTime Iso(const QString& texto) { return QDateTime::fromString(texto, "yyyy-MM-dd HH:mm:ss"); }

// A ZOL service on sale four days ahead or later, with no bus, no seat in sale
// and no lock, with a return (in the same state) or without one, and a bus
// that fits it waiting at its first stop.
Par ServicioLibre(const SesionOperaciones& s, bool conVuelta)
{
    // This fragment is pasted into both queries below, so each of them must alias the outer table
    // as "s". The lock and seat filters matter because a leftover row would make the first lock
    // attempt fail for a reason the test did not set up.
    const QString libre = "s.Estado = 'AC' AND s.Interno IS NULL AND s.VinculacionEstado = '' AND s.Refuerzo = 0 "
                          "AND s.Fecha >= datetime(" + Pruebas::HoySql(4) + ", '+8 hours') "
                          "AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
                          "AND s.ServicioId NOT IN (SELECT ServicioId FROM ServiciosButacasEnVenta) AND " + SesionOperaciones::OrigenEnCabecera("s");
    // The paired query joins Servicios to itself and asks of the return the same state, bus, lock
    // and seat conditions, but not the date or first-stop ones. The single query demands a null
    // VueltaId, so just one lock is expected. Ordering by date and code before LIMIT 1 makes the
    // choice repeatable for the same data.
    const QString sql = conVuelta
                            ? "SELECT s.ServicioId FROM Servicios s JOIN Servicios v ON v.ServicioId = s.VueltaId WHERE s.Empresa = 'ZOL' AND "
                                  + libre + " AND v.Estado = 'AC' AND v.Interno IS NULL AND v.VinculacionEstado = '' "
                                  "AND v.ServicioId NOT IN (SELECT ServicioId FROM ServiciosBloqueos) "
                                  "AND v.ServicioId NOT IN (SELECT ServicioId FROM ServiciosButacasEnVenta) ORDER BY s.Fecha, s.Servicio LIMIT 1"
                            : "SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.VueltaId IS NULL AND s.Recorrido IS NOT NULL AND "
                                  + libre + " ORDER BY s.Fecha, s.Servicio LIMIT 1";
    Par p;
    p.id = s.Valor(sql);
    // The bus is placed only once a service was found, as there is no first stop to put it at
    // otherwise.
    if (!p.id.isEmpty())
        s.UnidadEnOrigen(p.id);
    // The code is not a key: dated services can share it. That is why the departure is read too,
    // and why the tests search the board by code and day together.
    p.codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + p.id);
    p.salida = Iso(s.Valor("SELECT Fecha FROM Servicios WHERE ServicioId = " + p.id));
    if (conVuelta) {
        p.vueltaId = s.Valor("SELECT VueltaId FROM Servicios WHERE ServicioId = " + p.id);
        p.vuelta = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + p.vueltaId);
        p.salidaVuelta = Iso(s.Valor("SELECT Fecha FROM Servicios WHERE ServicioId = " + p.vueltaId));
    }
    return p;
}

// Turns the tags of an expected text into the chosen service's values. The text comes by value
// because replace edits it in place. Upper-case tags give code and departure together, as the lock
// record writes them: "+ASI <S>" for code 1234 becomes "+ASI 1234 " and the departure. Lower-case
// tags give one part each, for messages. QString::replace is case-sensitive by default, so <S>
// never touches <s>. The return's tags make sense only for a pair.
QString Placeholders(QString texto, const Par& p)
{
    return texto.replace("<S>", p.codigo + " " + EnLlamada(p.salida)).replace("<V>", p.vuelta + " " + EnLlamada(p.salidaVuelta))
        .replace("<s>", p.codigo)
        .replace("<fs>", EnLlamada(p.salida))
        .replace("<v>", p.vuelta)
        .replace("<fv>", EnLlamada(p.salidaVuelta));
}

} // namespace

// The tests that compare messages or recorded calls clear both after the search and just before
// the command. What they assert therefore comes from the command and not from opening or searching
// the board.
class PruebaTableroAsignaciones : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lasUnidadesBloqueanYLiberanEnOrden_data()
    {
        QTest::addColumn<bool>("conVuelta");
        QTest::addColumn<QString>("fixture");  // %1 the service's id, %2 its return's
        QTest::addColumn<QStringList>("bloqueos");
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<QStringList>("mensajes");
        // The values go in by position, so their order must follow the table's columns. The lock
        // has the same "ASI" type as the board's own but belongs to another session, which makes
        // the board's attempt on that service fail.
        const QString otraSesion = "INSERT INTO ServiciosBloqueos VALUES (%1, 'ASI', 'DESPACH', 'OTRA', " + Pruebas::AhoraSql() + ")";
        const QString enVenta = "INSERT INTO ServiciosButacasEnVenta VALUES (%1, 7, " + Pruebas::AhoraSql() + ")";
        // In these lists "+" is an attempt to lock and "-" a release, in the order the calls were
        // made.
        QTest::newRow("sin vuelta: uno y su liberacion") << false << "" << QStringList{"+ASI <S>", "-ASI <S>"} << true
                                                         << QStringList{};
        QTest::newRow("con vuelta: el servicio primero, liberados en el mismo orden")
            << true << "" << QStringList{"+ASI <S>", "+ASI <V>", "-ASI <S>", "-ASI <V>"} << true << QStringList{};
        // A refused attempt is still recorded as "+ASI" but has no "-ASI" after it, since nothing
        // was obtained that could be released.
        QTest::newRow("sin vuelta, tomado por otra sesion") << false << otraSesion << QStringList{"+ASI <S>"} << false
                                                            << QStringList{"Error al bloquear el servicio"};
        QTest::newRow("con vuelta, el primero tomado: no pide el segundo ni abre nada")
            << true << otraSesion << QStringList{"+ASI <S>"} << false
            << QStringList{"Error al bloquear alguno de los servicios.\r\n\r\nServicio IDA:\t<s> - <fs>\r\nServicio VUELTA:\t<v> - <fv>"};
        // The refusal comes with the lock attempt itself: there is no release after it, and the
        // check at the end of the test still expects no lock left behind.
        QTest::newRow("una butaca del servicio en venta") << true << enVenta << QStringList{"+ASI <S>"} << false
                                                          << QStringList{"El servicio tiene alguna butaca en proceso de venta"};
        // Passing "%2" to arg turns the marker %1 into a literal %2, so the foreign lock lands on
        // the return. Here the first lock was obtained and has to be given back, hence the "-ASI
        // <S>". The wording differs from the row where the first is taken ("ServicioIDA: " against
        // "Servicio IDA:" and a tab), so the text also tells which of the two attempts failed.
        QTest::newRow("la vuelta tomada por otra sesion libera el primero")
            << true << otraSesion.arg("%2") << QStringList{"+ASI <S>", "+ASI <V>", "-ASI <S>"} << false
            << QStringList{"Error al bloquear alguno de los servicios.\r\n\r\nServicioIDA: <s> - <fs>\r\nServicioVuelta: <v> - <fv>"};
        QTest::newRow("una butaca de la vuelta en venta libera el primero")
            << true << enVenta.arg("%2") << QStringList{"+ASI <S>", "+ASI <V>", "-ASI <S>"} << false
            << QStringList{"El servicio vinculado tiene alguna butaca en proceso de venta"};
    }
    void lasUnidadesBloqueanYLiberanEnOrden()
    {
        QFETCH(bool, conVuelta);
        QFETCH(QString, fixture);
        QFETCH(QStringList, bloqueos);
        QFETCH(bool, dialogo);
        QFETCH(QStringList, mensajes);
        SesionOperaciones s;
        const Par p = ServicioLibre(s, conVuelta);
        QVERIFY(!p.id.isEmpty());
        // The fixture goes in after the service is chosen, because ServicioLibre skips services
        // with locks or seats in sale. A text with %2 gets the return's id, any other the
        // service's own; an empty fixture runs no SQL.
        if (!fixture.isEmpty())
            s.Sql(fixture.contains("%2") ? QString(fixture).replace("%2", p.vueltaId) : fixture.arg(p.id));
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        // The command acts on the focused row, so a failed focus must stop the test here.
        QVERIFY(EnfocarServicio(*t, p.codigo));
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        // Read from inside the dialog, because by the time AsignarUnidades returns the locks have
        // been released and the count would say nothing.
        QString retenidosDuranteElDialogo;
        bool abierto = false;
        // The script runs while AsignarUnidades waits on the dialog and writes to these locals by
        // reference. In the rows where a lock is refused it must not run at all, and abierto
        // staying false is what shows it.
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
            abierto = true;
            retenidosDuranteElDialogo = s.BloqueosRetenidos();
            static_cast<frmMicrosAsignar*>(w)->B_Cancelar->click();
        });
        t->AsignarUnidades();
        QStringList esperados;
        for (const QString& b : std::as_const(bloqueos))
            esperados << Placeholders(b, p);
        // Compares the whole list, so a missing, repeated or reordered lock call fails as well.
        QCOMPARE(s.Bloqueos(), esperados);
        QCOMPARE(abierto, dialogo);
        // While the dialog is open a pair holds two locks and a lone service one. With no dialog
        // there is no reading to compare.
        if (dialogo)
            QCOMPARE(retenidosDuranteElDialogo, QString::number(conVuelta ? 2 : 1));
        QStringList textos;
        for (const QString& m : std::as_const(mensajes))
            textos << Placeholders(m, p);
        QCOMPARE(Pruebas::TextosMostrados(), textos);
        // The other session's lock must survive the command. With the return taken, "+S", "+V"
        // refused and "-S" leave 1 row, the foreign one. The seat fixtures insert no lock, so they
        // expect 0 like the plain rows.
        QCOMPARE(s.BloqueosRetenidos(), QString(fixture.startsWith("INSERT INTO ServiciosBloqueos") ? "1" : "0"));
        // A cancelled dialog leaves the board's Exito false: no new search.
        QVERIFY(s.Llamadas("Servicios_Grilla_TmpGrabar12").isEmpty());
    }

    void unServicioConUnidadPreguntaAntesDeBloquear()
    {
        SesionOperaciones s;
        const Par p = ServicioLibre(s, false);
        // Set before the board searches, so that the focused row already carries the bus when the
        // command looks at it.
        s.Sql("UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = 40 WHERE ServicioId = " + p.id);
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        QVERIFY(EnfocarServicio(*t, p.codigo));
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        t->AsignarUnidades();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El servicio ya tiene asignado una unidad, ¿Desea cambiarla? "});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        // No lock attempt and no window: the question comes before both, and a "No" leaves nothing
        // to undo.
        QVERIFY(s.Bloqueos().isEmpty());
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        // Without the right nothing is asked at all.
        Pruebas::LimpiarGanchos();
        // The service still has its bus, so with the right the same question would appear again.
        // No message at all shows that the right is checked before the question.
        t->Derechos->Fijar("cmdAsignarUnidades", false);
        t->AsignarUnidades();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void asignarUnidadesDeFinAFin()
    {
        SesionOperaciones s;
        const Par p = ServicioLibre(s, true);
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        QVERIFY(EnfocarServicio(*t, p.codigo));
        // The seat plan of the focused service, used inside the dialog to recognise a bus that
        // fits.
        const QString plano = t->dxDBGrid1->ValorEnfocado("HD_CodDist").value();
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        QString interno, servicioDelDialogo, vueltaDelDialogo, retenidos;
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
            auto* d = static_cast<frmMicrosAsignar*>(w);
            servicioDelDialogo = d->CodigoServicio + " " + d->Set_ServicioFecha;
            vueltaDelDialogo = d->CodigoServicioVinculado + " " + d->FechaSalidaVinculado;
            retenidos = s.BloqueosRetenidos();
            vaSpread* g = d->Gr_MaeMic;
            // Rows count from 1. Each row is made active before it is examined, and the loop ends
            // as soon as interno is filled, so the matching row is still the active one when
            // B_Agregar is clicked. A match in row 3, for example, leaves row 3 active although f
            // has moved on to 4.
            for (int f = 1; f <= g->MaxRows() && interno.isEmpty(); ++f) {
                g->SetActiveCell(1, f);
                // A row qualifies by its background colour and by a fifth column that starts with
                // the plan padded to three digits: plan "7" is looked for as "007" and "12" as
                // "012".
                if (g->Efectivo(1, f).fondo == QColor(255, 255, 128) && g->GetText(5, f).startsWith(plano.rightJustified(3, u'0')))
                    interno = g->GetText(1, f).trimmed();
            }
            d->B_Agregar->click();
        });
        t->AsignarUnidades();
        // If no row matched, the dialog was confirmed with no bus noted, and the test must stop
        // here before comparing against an empty number.
        QVERIFY(!interno.isEmpty());
        // The dialog receives its dates as day/month/year text, not in the form the calls use, so
        // they are compared in that format.
        QCOMPARE(servicioDelDialogo, p.codigo + " " + p.salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(vueltaDelDialogo, p.vuelta + " " + p.salidaVuelta.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(retenidos, QString("2"));
        QVERIFY(t->Exito);
        // Unlocked both, then searched again: the grid shows the bus.
        QCOMPARE(s.Bloqueos(), (QStringList{Placeholders("+ASI <S>", p), Placeholders("+ASI <V>", p), Placeholders("-ASI <S>", p),
                                            Placeholders("-ASI <V>", p)}));
        QCOMPARE(s.BloqueosRetenidos(), QString("0"));
        // Positions in the recorded list give the order of the calls: the last unlock must precede
        // the first search. If no search was made, value(0) is an empty text that is not found,
        // and the resulting -1 fails the comparison.
        const int desbloqueo = s.odbc.Textos.indexOf(s.Llamadas("Servicios_DesBloquear2").last());
        QVERIFY(desbloqueo < s.odbc.Textos.indexOf(s.Llamadas("Servicios_Grilla_TmpGrabar12").value(0)));
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("Int"), interno);
        // Both rows must hold the same bus, so the order in which group_concat joins them does not
        // matter: bus 25 gives "ZOL25,ZOL25".
        QCOMPARE(s.Valor("SELECT group_concat(EmpresaInterno || Interno) FROM Servicios WHERE ServicioId IN (" + p.id + ", "
                         + p.vueltaId + ")"),
                 "ZOL" + interno + ",ZOL" + interno);
    }

    void ctrlUAbreLaAsignacionCadaVezAunqueElEventoReuseSuDireccion()
    {
        SesionOperaciones s;
        const Par p = ServicioLibre(s, false);
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        QVERIFY(EnfocarServicio(*t, p.codigo));
        int abiertos = 0;
        // One script is queued for each expected opening of the dialog.
        for (int i = 0; i < 2; ++i)
            Plataforma::GanchoModal::Guionar("frmMicrosAsignar", [&](QWidget* w) {
                ++abiertos;
                static_cast<frmMicrosAsignar*>(w)->B_Cancelar->click();
            });
        // The platform delivers each release in the same place: two presses of the key are two commands.
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_U, Qt::ControlModifier);
        for (int i = 1; i <= 2; ++i) {
            // Both sends use the same event object and so the same address. Only the timestamps,
            // 1000 and 2000, tell the second release from the first; a board that recognised
            // repeats by address alone would drop it and open one dialog.
            suelta.setTimestamp(1000 * i);
            // sendEvent delivers the event before returning, so the command started by one release
            // has run before the next is sent.
            QApplication::sendEvent(t->dxDBGrid1, &suelta);
        }
        QCOMPARE(abiertos, 2);
        QCOMPARE(s.BloqueosRetenidos(), QString("0"));
    }

    void unServicioSinUnidadMuestraLaColumnaVacia()
    {
        SesionOperaciones s;
        const Par p = ServicioLibre(s, false);
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        QVERIFY(EnfocarServicio(*t, p.codigo));
        // The row's Interno is null in the database. The grid must show it as empty text, not as a
        // zero or the word NULL, and the selected service read from that row must agree.
        QCOMPARE(t->dxDBGrid1->ValorEnfocado("Int"), QString());
        QCOMPARE(t->LeerServicioSeleccionado().Interno, QString());
    }

    void desasignarUnParConSuPregunta_data()
    {
        QTest::addColumn<bool>("primeroFalla");
        // The answers are used in the order the boxes appear: the confirmation, the question about
        // the return, the notice that the service is locked, and whether to go on.
        QTest::addColumn<QList<int>>("respuestas");
        QTest::addColumn<int>("llamadas");
        QTest::addColumn<QString>("quedan");  // who keeps a bus: S the service, V its return
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<bool>("busca");
        const int si = vb::vbYes, no = vb::vbNo, ok = vb::vbOK, cancelar = vb::vbCancel;
        QTest::newRow("si: los dos") << false << QList<int>{si, si} << 2 << "" << 2 << true;
        // "No" to the second question still de-assigns the focused service, so one call is made
        // and only the return keeps its bus.
        QTest::newRow("no: solo el servicio") << false << QList<int>{si, no} << 1 << "V" << 2 << true;
        // "Cancel" differs from "No": it also drops the de-assignment already confirmed, so no
        // call is made and the board does not search.
        QTest::newRow("cancelar: nada y sin buscar") << false << QList<int>{si, cancelar} << 0 << "SV" << 2 << false;
        QTest::newRow("no a la confirmacion") << false << QList<int>{no} << 0 << "SV" << 1 << false;
        // The refused call counts as made, so there is one call though both keep their bus. The
        // board searches again all the same.
        QTest::newRow("falla el primero y el usuario no sigue") << true << QList<int>{si, si, ok, no} << 1 << "SV" << 4 << true;
        // Going on after the refusal makes the second call, which frees the return while the
        // locked service keeps its bus.
        QTest::newRow("falla el primero y el usuario sigue") << true << QList<int>{si, si, ok, si} << 2 << "S" << 4 << true;
    }
    void desasignarUnParConSuPregunta()
    {
        QFETCH(bool, primeroFalla);
        QFETCH(QList<int>, respuestas);
        QFETCH(int, llamadas);
        QFETCH(QString, quedan);
        QFETCH(int, preguntas);
        QFETCH(bool, busca);
        SesionOperaciones s;
        const Par p = ServicioLibre(s, true);
        s.Sql("UPDATE Servicios SET EmpresaInterno = 'ZOL', Interno = 41 WHERE ServicioId IN (" + p.id + ", " + p.vueltaId + ")");
        // Another session's lock on the service itself makes its de-assignment fail, while the
        // return stays free and can still succeed.
        if (primeroFalla)
            s.Sql("INSERT INTO ServiciosBloqueos VALUES (" + p.id + ", 'ASI', 'DESPACH', 'OTRA', " + Pruebas::AhoraSql() + ")");
        auto t = s.Tablero();
        BuscarServicioTablero(*t, p.codigo, p.salida.date());
        QVERIFY(EnfocarServicio(*t, p.codigo));
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        for (int r : std::as_const(respuestas))
            Plataforma::GanchoMensajes::Responder(r);
        t->DesasignarUnidad();
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), preguntas);
        QCOMPARE(textos.value(0), QString("¿Está seguro de desasignar la unidad asignada al servicio seleccionado?\r\n\r\n"
                                          "NOTA: El servicio quedará con la distribución de asientos de la unidad a desasignar"));
        if (preguntas >= 2) {
            // The two dates are formatted differently in this message: the service's as
            // day/month/year, the return's in the form the calls use.
            QCOMPARE(textos.value(1), "El servicio ''" + p.codigo + "'' con fecha ''" + p.salida.toString("dd/MM/yyyy HH:mm")
                                          + "'' tiene el servicio \r\n''" + p.vuelta + "'' con fecha ''" + EnLlamada(p.salidaVuelta)
                                          + "'' vinculado.\r\n¿ Desea desasignar la unidad para el servicio vinculado también ?          ");
            QCOMPARE(Plataforma::GanchoMensajes::Mostrados().at(1).titulo, QString("Desasignación de unidad de vuelta"));
        }
        if (primeroFalla)
            QCOMPARE(textos.value(2), "El servicio " + p.codigo + " está bloqueado por otro usuario");
        QCOMPARE(s.Llamadas("Servicios_Micros_Desasignar").size(), llamadas);
        if (llamadas > 0)
            QVERIFY(s.Llamadas("Servicios_Micros_Desasignar").first().contains("'" + EnLlamada(p.salida) + "', 'SUPERV'"));
        // Built in the order S, V to match the letters in quedan. Valor gives a null column as the
        // text "NULL", which is why that word is compared.
        QString conUnidad;
        if (s.Valor("SELECT Interno FROM Servicios WHERE ServicioId = " + p.id) != "NULL")
            conUnidad += "S";
        if (s.Valor("SELECT Interno FROM Servicios WHERE ServicioId = " + p.vueltaId) != "NULL")
            conUnidad += "V";
        QCOMPARE(conUnidad, quedan);
        QCOMPARE(s.Llamadas("Servicios_Grilla_TmpGrabar12").size(), busca ? 1 : 0);
    }

    void laSalidaDeUnaFilaFueraDeLineaSinCruzarDiaYMes()
    {
        SesionOperaciones s;
        // A day of 12 or less that is not its own month reads differently day first and month first.
        QDate dia = RelojSistema::Hoy().addDays(1);
        // Starts tomorrow and moves forward until the two readings differ. From 13 March it runs
        // on to 1 April; 4 April is skipped for 5 April, which read month first would be 4 May.
        while (dia.day() > 12 || dia.day() == dia.month())
            dia = dia.addDays(1);
        const QString id = s.Valor("SELECT ServicioId FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'FL' ORDER BY Fecha DESC LIMIT 1");
        const QString codigo = s.Valor("SELECT Servicio FROM Servicios WHERE ServicioId = " + id);
        const QDateTime salida(dia, QTime(6, 0));
        // Other services with this code are deleted so that the search by code and day can find
        // just the moved row. The new departure and the bus must be in place before the board
        // loads it.
        s.Sql("DELETE FROM Servicios WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND ServicioId <> " + id
              + "; UPDATE Servicios SET Fecha = '" + salida.toString("yyyy-MM-dd HH:mm:ss")
              + "', EmpresaInterno = 'ZOL', Interno = 42 WHERE ServicioId = " + id);
        auto t = s.Tablero();
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY(EnfocarServicio(*t, codigo));
        QCOMPARE(t->LeerServicioSeleccionado().FechaHora, salida);
        Pruebas::LimpiarGanchos();
        s.LimpiarRegistro();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        t->DesasignarUnidad();
        // One box means only the confirmation was shown: no question about a return followed it.
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // value(0) gives an empty text when no call was made, so the check fails cleanly instead
        // of reading past the end of the list.
        QVERIFY(s.Llamadas("Servicios_Micros_Desasignar").value(0).contains("'" + EnLlamada(salida) + "'"));
        QCOMPARE(s.Valor("SELECT Interno FROM Servicios WHERE ServicioId = " + id), QString("NULL"));
        QVERIFY(t->EsFueraLineaFormatoNuevo("ZOL", codigo, t->ValorColumnaFila("HD_FechaServicio"))
                || s.Valor("SELECT count(*) FROM ServiciosFueraLineaFormatos WHERE ServicioId = " + id) == "0");
        // The format check must have received the same departure, with day and month in their
        // places, as the de-assignment did.
        QVERIFY(s.Llamadas("Servicios_FueraLinea_Valida_NuevoFormato").value(0).contains("'" + EnLlamada(salida) + "'"));
    }
};

ZOLM_PRUEBA(PruebaTableroAsignaciones)
#include "tst_TableroAsignaciones.moc"
