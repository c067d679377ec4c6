// Closing stop combinations of a dated service for sale: the text of a
// closed cell both ways, the save batch split past its length, the final
// call's answer, and two combinations stored on the demo server.
#include "Pruebas.h"

#include <QComboBox>
#include <QPushButton>

#include "AplicacionGuionada.h"
#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "services/tools/frmServiciosInhabilitarPNuevo.h"

namespace {

using HerramientasDePrueba::Llamador;

// The dialog's answer for a journey of n stops (101, 102, ...), one agency
// group and the closures given as "origen|destino|grupo|cantidad|unidad".
Pruebas::RespuestaGuion DisenoInhabilitar(int n, const QStringList& cerradas = {})
{
    Pruebas::ConjuntoGuion paradas;
    paradas.columnas = {Col("ParadaCodigo"), Col("ParadaDescripcion")};
    // Stop i gets code 100 + i and grid position i, so with n = 4 the codes run from 101 to 104,
    // and a closure from 101 to 103 belongs in row 1, column 3.
    for (int i = 1; i <= n; ++i)
        paradas.filas << QVariantList{QString::number(100 + i), QString("Parada %1").arg(i)};
    Pruebas::ConjuntoGuion grupos;
    grupos.columnas = {Col("Codigo"), Col("Descripcion"), Col("Color")};
    grupos.filas << QVariantList{"1", "Agencias del Norte", "65280"};
    Pruebas::ConjuntoGuion inhabilitadas;
    inhabilitadas.columnas = {Col("CodOrigen"), Col("CodDestino"), Col("CodigoGrupo"), Col("TiempoCantidad"), Col("TiempoTipo")};
    for (const QString& c : cerradas) {
        QVariantList fila;
        for (const QString& v : c.split(u'|'))
            fila << v;
        inhabilitadas.filas << fila;
    }
    Pruebas::RespuestaGuion r;
    // The sets go in the order stops, agency groups, closures, and they answer the dialog's single
    // design call.
    r.conjuntos = {paradas, grupos, inhabilitadas};
    return r;
}

// A row with Error 0 and an empty message is the server's acceptance. Without conFila the columns
// come with no row, which the window must treat as a failure and not as silence meaning success.
Pruebas::ConjuntoGuion RespuestaFinal(bool conFila)
{
    Pruebas::ConjuntoGuion c;
    c.columnas = {Col("Error", Db::SqlTipo::INTEGER), Col("Mensaje")};
    if (conFila)
        c.filas << QVariantList{0, ""};
    return c;
}

std::unique_ptr<Ventana> Inhabilitar(Llamador& tablero, const QString& servicio, const QString& fecha)
{
    // The properties are set before the window is loaded or shown, because its design call is
    // built from them. The window gets the address of tablero and reports back through its Exito,
    // so tablero has to outlive it.
    auto v = RegistroVentanas::Crear("frmServiciosInhabilitarPNuevo", &tablero);
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", servicio).Fijar("Fecha", fecha);
    return v;
}

// Closes the cells of a block with the group of the list index given.
void Cerrar(frmServiciosInhabilitarPNuevo& v, int col, int fila, int col2, int fila2, int grupo, int cantidad, int unidad)
{
    // Group, time and unit are set first because pressing cmdMarcar applies them to the selected
    // block. Grid positions count from 1 and come column first: the column is the destination stop
    // and the row the origin. Group 0 is the entry for all agencies; unit 0 is days and unit 1
    // hours.
    v.cmbAgenciasGrupos->SetListIndex(grupo);
    v.fpHorasAntes->SetValor(cantidad);
    v.cmbTipoTiempo->SetListIndex(unidad);
    v.grdParadas->SetSelection(col, fila, col2, fila2);
    v.cmdMarcar->click();
}

// The same, as the user does it: the group, the time and its unit chosen
// and typed, the cell clicked, "Marcar" pressed.
[[nodiscard]] bool CerrarComoUsuario(frmServiciosInhabilitarPNuevo& v, int col, int fila, int grupo, const QString& cantidad,
                                     int unidad)
{
    // The && chain stops at the first step that fails, so later keys aren't sent to the wrong
    // field, and the caller must check the result. Tab leaves a field after it is filled, as a
    // user would, before the next one is used.
    return Usuario::Elegir(v.cmbAgenciasGrupos, v.cmbAgenciasGrupos->itemText(grupo)) && Usuario::Tab()
        && Usuario::EscribirSobre(v.fpHorasAntes, cantidad) && Usuario::Tab()
        && Usuario::Elegir(v.cmbTipoTiempo, v.cmbTipoTiempo->itemText(unidad)) && Usuario::Tab()
        && Usuario::ClicCelda(v.grdParadas, col, fila) && Usuario::Pulsar(v.cmdMarcar);
}

// A ZOL 1001 departure without closed stops nor combinations, and its next day's.
QString SinCerradas(SesionTablero& s)
{
    // Picks the earliest departure that meets the conditions. The next day's departure just has to
    // exist: it may have closures of its own, so a test that saves two days must allow for that
    // day being closed already. The result is empty if nothing matches, and the tests check for it
    // before building on the id.
    return s.Valor("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' "
                   "AND s.Estado = 'AC' AND s.Fecha > " + Pruebas::AhoraSql(1) + " AND NOT EXISTS (SELECT 1 FROM "
                   "ServiciosCombinacionesInhab c WHERE c.ServicioId = s.ServicioId) AND NOT EXISTS (SELECT 1 FROM "
                   "ServiciosParadasInhabilitadas i WHERE i.ServicioId = s.ServicioId) AND EXISTS (SELECT 1 FROM Servicios n "
                   "WHERE n.Empresa = 'ZOL' AND n.Servicio = '1001' AND date(n.Fecha) = date(s.Fecha, '+1 day')) "
                   "ORDER BY s.Fecha LIMIT 1");
}

// The days of the 1001 departures with closed combinations.
QString DiasCerrados(SesionTablero& s)
{
    // The days come as ISO dates, sorted and separated by blanks, so two snapshots can be compared
    // as plain strings. coalesce turns the NULL that group_concat gives for no rows into an empty
    // string.
    return s.Valor("SELECT coalesce(group_concat(d, ' '), '') FROM (SELECT DISTINCT date(v.Fecha) AS d FROM "
                   "ServiciosCombinacionesInhab c JOIN Servicios v ON v.ServicioId = c.ServicioId WHERE v.Empresa = 'ZOL' "
                   "AND v.Servicio = '1001' ORDER BY 1)");
}

int Veces(const QString& texto, const QString& parte) { return int(texto.count(parte)); }

} // namespace

// The tests work in two ways. Those with AplicacionGuionada queue the server's replies in the
// order they will be asked for and examine the text sent; those with SesionTablero run against the
// demo data and examine what was stored.
class PruebaInhabilitarParadas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elTextoDeLaCeldaVaYVuelve_data()
    {
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("leido");
        // Group "0" stands for all agencies and leaves no prefix in the cell, so reading "(72h)"
        // has to give the "0" back. The unit is written as a small letter and read as a capital.
        QTest::newRow("todas las agencias") << "0" << "72" << "Horas" << "(72h)" << QStringList{"0", "72", "H"};
        QTest::newRow("grupo en días") << "NOR" << "2" << "Dias" << "NOR (2d)" << QStringList{"NOR", "2", "D"};
        QTest::newRow("minutos negativos") << "NOR" << "-5" << "Minutos" << "NOR (-5m)" << QStringList{"NOR", "-5", "M"};
        // Zero loses its unit: "0" with "Dias" is written "(0h)" and read back as hours, so this
        // row doesn't return to the unit it started from.
        QTest::newRow("cero es en horas") << "0" << "0" << "Dias" << "(0h)" << QStringList{"0", "0", "H"};
        // The comparison with "0" is made on text. The code "00" is an ordinary group and keeps
        // its prefix, though as a number it would be zero.
        QTest::newRow("un código que no es exactamente 0") << "00" << "3" << "Horas" << "00 (3h)"
                                                           << QStringList{"00", "3", "H"};
    }
    void elTextoDeLaCeldaVaYVuelve()
    {
        QFETCH(QString, grupo);
        QFETCH(QString, cantidad);
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QStringList, leido);
        QCOMPARE(frmServiciosInhabilitarPNuevo::ArmarTextoCelda(grupo, cantidad, tipo), texto);
        const auto celda = frmServiciosInhabilitarPNuevo::LeerTextoCelda(texto);
        QCOMPARE((QStringList{celda.Grupo, celda.Cantidad, celda.Unidad}), leido);
    }

    void lasCerradasDelServidorSeMuestranSobreLaDiagonal()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        // The three closures cover the cases: one for all agencies, one for group 1, and one that
        // runs backwards from stop 104 to stop 102.
        g.odbc.Responder(DisenoInhabilitar(4, {"101|103|0|72|H", "102|104|1|2|D", "104|102|1|5|H"}));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        QVERIFY(v->Cargar());
        // Cleared before the checks, because a failed one returns at once and the global pointer
        // would be left aimed at g, which dies with this function.
        NEEDED1::Aplicacion = nullptr;
        // The departure is typed day first, but the call carries it month first: 17/12/2026
        // becomes 12/17/2026.
        QCOMPARE(g.odbc.Ejecutados(),
                 QStringList{"{Call frmServiciosInhabilitarPNuevo_Design ('ZOL', '1001', '12/17/2026 07:30')}"});
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        QCOMPARE(w->grdParadas->MaxRows(), 4);
        QCOMPARE(w->grdParadas->GetText(0, 2), "102 - Parada 2");
        // A closure read from the server shows its unit as the server sent it, in capitals, while
        // a cell marked by hand gets a small letter. Tests that compare both kinds have to even
        // out the case.
        QCOMPARE(w->grdParadas->GetText(3, 1), "(72H)");
        QCOMPARE(w->grdParadas->GetText(4, 2), "1 (2D)");
        // A closure from a later stop to an earlier one is no section of the journey.
        QCOMPARE(w->grdParadas->GetText(2, 4), QString());
        // The design reply brings one group; the other entry is the one for all agencies, at index
        // 0.
        QCOMPARE(w->cmbAgenciasGrupos->count(), 2);
    }

    void elLoteSeEnviaAlPasarSuLargo()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.app.Usuario = "SUPERV";
        // Fifty stops give 50 * 49 / 2 = 1225 sections, enough for the text to outgrow kLargoLote
        // once and be sent in two parts.
        const int n = 50;
        g.odbc.Responder(DisenoInhabilitar(n));
        // The empty reply answers the first part of the batch. The second part carries the final
        // call, so it is answered with the row that accepts the save.
        g.odbc.Responder(Pruebas::RespuestaGuion{});
        g.odbc.Responder(RespuestaFinal(true));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, n](QWidget*) {
            // The block covers the whole grid, diagonal and lower half included, yet only the
            // sections that run forward may be sent. The count below checks that.
            Cerrar(*w, 1, 1, n, n, 0, 0, 1);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(!abierta);
        // Drops the design call, leaving just what the save sent.
        const QStringList textos = g.odbc.Ejecutados().mid(1);
        QCOMPARE(textos.size(), 2);
        const QString tmp = "Servicios_Paradas_Inhab_TmpA2";
        // The staging calls start with a single TmpD call ahead of the rows, and the rows of both
        // parts add up to one save.
        QVERIFY(textos[0].startsWith("{Call Servicios_Paradas_Inhab_TmpD}"));
        QVERIFY(textos[0].size() > frmServiciosInhabilitarPNuevo::kLargoLote);
        // Sent as soon as it grew past the length: without its last call it did not.
        const qsizetype ultima = textos[0].lastIndexOf(" {Call " + tmp);
        // ultima is where the last row call of the first part begins, so it is also the length of
        // the text before that call was added. At or under the limit means that the text was sent
        // by the very call that took it over.
        QVERIFY(ultima > 0 && ultima <= frmServiciosInhabilitarPNuevo::kLargoLote);
        QCOMPARE(Veces(textos[0], tmp) + Veces(textos[1], tmp), n * (n - 1) / 2);
        // The departure at 07:30 is widened to its whole day, from 00:00 to 23:59. The final call
        // has to close the last part, after the staged rows it works on.
        QVERIFY(textos[1].endsWith("{Call Servicios_Paradas_Inhab_Servicios3 ('ZOL', '1001', '12/17/2026 00:00', "
                                   "'12/17/2026 23:59', '', '', '0', 'SUPERV')}"));
        // The last section, from stop 149 to stop 150, is number 1225: the numbering runs on
        // across the two parts and doesn't start again in the second.
        QVERIFY(textos[1].contains("'149', '150', '', '', 'SUPERV', 1225, '0', '0', 'H', '0')}"));
        QCOMPARE(Pruebas::TextosMostrados().last(), "Se han realizado las modificaciones con éxito");
        QCOMPARE(tablero.Exito, QVariant(true));
    }

    void unaRespuestaFinalSinFilaNoGraba()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(DisenoInhabilitar(3));
        // Three stops fit in a single text, so this one reply answers the staged rows and the
        // final call together.
        g.odbc.Responder(RespuestaFinal(false));
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            // Column 2, row 1 is the section from 101 to 102, closed for group 1 with 3 hours. It
            // is the one row sent, hence the number 1 in the call checked below.
            Cerrar(*w, 2, 1, 2, 1, 1, 3, 1);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        // With no row to confirm the save, the window stays open, so the user doesn't lose the
        // marked cells, and Exito is left unset for the caller.
        QVERIFY(abierta);
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QVERIFY(g.odbc.Ejecutados()[1].contains("'101', '102', '', '', '', 1, '3', '1', 'H', '3')}"));
        QCOMPARE(Pruebas::TextosMostrados().last(), "No se pudo realizar la actualización de paradas inhabilitadas");
        QVERIFY(!tablero.Exito.isValid());
    }

    void unEnvioFallidoNoLlegaALaLlamadaFinal()
    {
        AplicacionGuionada g;
        NEEDED1::Aplicacion = &g.app;
        g.odbc.Responder(DisenoInhabilitar(50));
        Pruebas::RespuestaGuion falla;
        falla.rc = Db::SQL_ERROR;
        falla.mensajes = {{"42000", 50000, "Tabla temporal llena"}};
        // This reply meets the first part of the batch. The 50 stops are needed so that there is a
        // second part, with the final call in it, that must not be sent after the failure.
        g.odbc.Responder(falla);
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", "17/12/2026 07:30");
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
            Cerrar(*w, 1, 1, 50, 50, 0, 1, 0);
            w->cmdAplicar->click();
        });
        NEEDED1::Aplicacion = nullptr;
        QVERIFY(abierta);
        // The design call and the failed part. A third statement would mean that the save carried
        // on with half of its rows staged.
        QCOMPARE(g.odbc.Ejecutados().size(), 2);
        QVERIFY(!g.odbc.Ejecutados().join(' ').contains("Servicios_Paradas_Inhab_Servicios3"));
        // The driver's error alone: the window adds nothing to it.
        QCOMPARE(Pruebas::TextosMostrados().mid(1), QStringList{"Tabla temporal llena"});
        QVERIFY(!tablero.Exito.isValid());
    }

    // The days typed on both sides of the departure's: one day, two, an
    // inverted range refused before the server, and a day without departures
    // refused by it; the question counts the days.
    void losDiasTecleados_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("mensaje");
        // The two numbers are days counted from the departure's own day. An empty message marks
        // the rows that must be saved.
        QTest::newRow("el día de la salida") << 0 << 0 << "";
        QTest::newRow("dos días") << 0 << 1 << "";
        QTest::newRow("al revés") << 1 << 0 << "La fecha desde debe ser menor o igual que la fecha hasta";
        // 400 days after the departure lies beyond the services of the demo. The range itself is
        // in order, so the window lets it through and the refusal comes from the server.
        QTest::newRow("un día sin salidas") << 400 << 400 << "No hay salidas del servicio 1001 entre las fechas indicadas";
    }
    void losDiasTecleados()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        SesionTablero s;
        const QString id = SinCerradas(s);
        QVERIFY2(!id.isEmpty(), "la demo no tiene dos días seguidos del 1001 de ZOL sin paradas cerradas");
        const QString fecha = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        const QDate dia = QDateTime::fromString(fecha, "dd/MM/yyyy HH:mm").date();
        // Taken before the window is opened, so the refused rows can show that nothing changed and
        // the accepted ones that just the expected days were added.
        const QString antes = DiasCerrados(s);
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", fecha);
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        QStringList mostrados;
        bool abierta = false;
        HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(CerrarComoUsuario(*w, 4, 1, 0, "2", 1));
            QVERIFY(Usuario::EscribirSobre(w->fpFechaDesde, dia.addDays(desde).toString("dd/MM/yyyy")) && Usuario::Tab());
            QVERIFY(Usuario::EscribirSobre(w->fpFechaHasta, dia.addDays(hasta).toString("dd/MM/yyyy")) && Usuario::Tab());
            // The messages so far are cleared at this point so that mostrados holds just what
            // pressing cmdAplicar brings up. The answer to the question is queued after the
            // clearing.
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            mostrados = Pruebas::TextosMostrados();
            // Visibility is read here, before the test closes the window itself; afterwards a
            // refused save would look the same as an accepted one. The close is needed because
            // Mostrar doesn't return while the window is open.
            abierta = w->isVisible();
            if (abierta)
                QVERIFY(Usuario::CajaDeCierre(w));
        });
        // Both ends count: from day 0 to day 1 is 1 + 1 = 2, shown as "2 días", and a single day
        // gives 0 + 1 = 1, shown as "1 día".
        const qint64 dias = dia.addDays(desde).daysTo(dia.addDays(hasta)) + 1;
        const QString pregunta = "Confirma la actualizacion de paradas inhabilitadas para el servicio 1001 entre el "
                                 + dia.addDays(desde).toString("dd/MM/yyyy") + " y el " + dia.addDays(hasta).toString("dd/MM/yyyy")
                                 + " (" + (dias == 1 ? QString("1 día") : QString::number(dias) + " días") + ")";
        if (desde > hasta) {
            // The message stands alone, without the question, so the range is checked before the
            // user is asked to confirm.
            QCOMPARE(mostrados, QStringList{mensaje});
            QVERIFY(abierta);
            QCOMPARE(DiasCerrados(s), antes);
            return;
        }
        if (!mensaje.isEmpty()) {
            // Here the question comes first, since the absence of departures is found out after
            // the user has confirmed.
            QCOMPARE(mostrados, (QStringList{pregunta, mensaje}));
            QVERIFY(abierta);
            QCOMPARE(DiasCerrados(s), antes);
            return;
        }
        QCOMPARE(mostrados, (QStringList{pregunta, "Se han realizado las modificaciones con éxito"}));
        QVERIFY(!abierta);
        // SkipEmptyParts keeps an empty snapshot from adding a blank day to the list.
        QStringList esperados = antes.split(' ', Qt::SkipEmptyParts);
        for (int d = desde; d <= hasta; ++d)
            esperados << dia.addDays(d).toString(Qt::ISODate);
        esperados.sort();
        // The next day may have had closures before the save and would then appear twice, whereas
        // DiasCerrados lists a day once. Sorting as text is enough because ISO dates sort in
        // calendar order.
        esperados.removeDuplicates();
        QCOMPARE(DiasCerrados(s), esperados.join(' '));
    }

    // The user closes a combination and applies; the server refuses (the
    // final call's answer or a driver error on it or on the staged rows):
    // its message alone, the window open with the cells closed, nothing
    // stored.
    void unaGrabacionRechazadaNoCierraNada_data()
    {
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        using F = RechazoServidor::Forma;
        // The final call can refuse in two ways, with a row that carries the message or with a
        // driver error, and both must look the same to the user. The form travels as an int in the
        // table and is turned back into the enum when the refusal is set up.
        QTest::newRow("la final, su respuesta") << "Servicios_Paradas_Inhab_Servicios3" << int(F::Respuesta);
        QTest::newRow("la final, un error") << "Servicios_Paradas_Inhab_Servicios3" << int(F::Error);
        QTest::newRow("las filas, un error") << "Servicios_Paradas_Inhab_TmpA2" << int(F::Error);
    }
    void unaGrabacionRechazadaNoCierraNada()
    {
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        SesionTablero s;
        const QString id = SinCerradas(s);
        QVERIFY2(!id.isEmpty(), "la demo no tiene un 1001 de ZOL sin paradas cerradas");
        const QString fecha = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        const QString antes = DiasCerrados(s);
        const QString mensaje = "Otro usuario cambió las paradas del servicio";
        Llamador tablero;
        auto v = Inhabilitar(tablero, "1001", fecha);
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
        QStringList mostrados;
        QString celda;
        bool abierta = false;
        int rechazadas = 0;
        HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(CerrarComoUsuario(*w, 4, 1, 0, "2", 1));
            // The refusal is set up after the cell is marked and just before cmdAplicar, and r
            // lives until the end of the lambda, so it is in force while the save runs. Its count
            // is read before the window is closed.
            RechazoServidor r(procedimiento, mensaje, RechazoServidor::Forma(forma), 3);
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            rechazadas = r.Rechazadas();
            mostrados = Pruebas::TextosMostrados();
            abierta = w->isVisible();
            // Column 4, row 1 is the cell marked above. It is read while the window is open, to
            // show that the refusal left the user's work in the grid.
            celda = w->grdParadas->GetText(4, 1);
            QVERIFY(Usuario::CajaDeCierre(w));
        });
        // Exactly one refusal: the window reached the procedure and didn't try again after being
        // turned down.
        QCOMPARE(rechazadas, 1);
        // The first message is the question to confirm; the refusal must be the one that follows.
        QCOMPARE(mostrados.mid(1), QStringList{mensaje});
        QVERIFY(abierta);
        // The cell was marked by hand, so its unit is a small letter; toUpper makes the check
        // independent of that.
        QCOMPARE(celda.toUpper(), "(2H)");
        QCOMPARE(DiasCerrados(s), antes);
        QVERIFY(!tablero.Exito.isValid());
    }

    void dosCombinacionesQuedanCerradasEnElServidor()
    {
        SesionTablero s;
        const QString id = s.Valor("SELECT s.ServicioId FROM Servicios s WHERE s.Empresa = 'ZOL' AND s.Servicio = '1001' "
                                   "AND s.Estado = 'AC' AND NOT EXISTS (SELECT 1 FROM ServiciosCombinacionesInhab c "
                                   "WHERE c.ServicioId = s.ServicioId) AND NOT EXISTS (SELECT 1 FROM ServiciosParadasInhabilitadas i "
                                   "WHERE i.ServicioId = s.ServicioId) ORDER BY s.Fecha LIMIT 1");
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service 1001 on sale without disabled stops or links");
        const QString fecha = s.Valor("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = " + id);
        Llamador tablero;
        {
            // The inner block destroys the window before the dialog is opened again, so what is
            // checked later was read from the server and not left over in the grid.
            auto v = Inhabilitar(tablero, "1001", fecha);
            auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(v.get());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            const bool abierta = HerramientasDePrueba::Mostrar(*v, [w](QWidget*) {
                QVERIFY(Usuario::Mostrar(w));
                // The dialog opens with both dates on the same day, so a save without touching
                // them covers that one day.
                QCOMPARE(w->fpFechaDesde->Fecha(), w->fpFechaHasta->Fecha());
                QVERIFY(CerrarComoUsuario(*w, 4, 1, 0, "2", 1));
                // Column 3, row 2, for group 1 and one day. The earlier call closed column 4, row
                // 1, for all agencies and two hours.
                QVERIFY(CerrarComoUsuario(*w, 3, 2, 1, "1", 0));
                QVERIFY(Usuario::Pulsar(w->cmdAplicar));
            });
            QVERIFY(!abierta);
        }
        QCOMPARE(Pruebas::TextosMostrados().last(), "Se han realizado las modificaciones con éxito");
        QCOMPARE(tablero.Exito, QVariant(true));
        // The codes come from the demo journey: row 1 is 101, row 2 is 117, column 3 is 116 and
        // column 4 is 137. 117-116 is therefore a forward section, since the order is that of the
        // journey and not of the codes. The inner ORDER BY fixes the order of the joined text.
        QCOMPARE(s.Valor("SELECT group_concat(ParadaOrigen || '-' || ParadaDestino || ':' || Grupo || ':' || TiempoCantidad "
                         "|| TiempoTipo, ' ') FROM (SELECT * FROM ServiciosCombinacionesInhab WHERE ServicioId = " +
                         id + " ORDER BY ParadaOrigen, ParadaDestino)"),
                 "101-137:0:2H 117-116:1:1D");
        // Two combinations saved together leave a single 'IP' entry in the service's history, not
        // one per cell.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosHistoria WHERE Tipo = 'IP' AND ServicioId = " + id + s.HistoriaNueva()),
                 "1");
        // Opened again, the dialog shows both.
        auto otra = Inhabilitar(tablero, "1001", fecha);
        // Cargar reads the design again without showing the window, which is enough to fill the
        // grid.
        QVERIFY(otra->Cargar());
        auto* w = static_cast<frmServiciosInhabilitarPNuevo*>(otra.get());
        QCOMPARE(w->grdParadas->GetText(4, 1), "(2H)");
        QCOMPARE(w->grdParadas->GetText(3, 2), "1 (1D)");
        // The board marks the service as one with closed stops.
        auto t = s.Tablero();
        const QDate dia = QDateTime::fromString(fecha, "dd/MM/yyyy HH:mm").date();
        BuscarServicioTablero(*t, "1001", dia);
        // The search has to narrow the board to this one departure, so that row 0 is surely the
        // service that was changed.
        QCOMPARE(t->dxDBGrid1->CantidadFilas(), 1);
        QCOMPARE(t->dxDBGrid1->Valor(0, "HD_Inh").value_or(QString()), "S");
    }
};
// As with the other test classes declared in a .cpp, the moc include that follows supplies the
// meta-object code that Q_OBJECT asks for.
ZOLM_PRUEBA(PruebaInhabilitarParadas)
#include "tst_InhabilitarParadas.moc"
