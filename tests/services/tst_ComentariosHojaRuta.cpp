// The texts of a service's route sheet as the user writes them: the header
// comment (its two button bars, when it saves, what the table keeps, its
// refusals), the messages of the service (the list, adding over a range of
// days on both sides of its bounds, changing the route-sheet mark, Exito,
// the refusals), and a route sheet printed to PDF with both from the demo
// database.
#include "Pruebas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/tools/frmServiciosComentarios.h"
#include "services/tools/frmServiciosComentariosAlta.h"
#include "services/tools/frmServiciosHojaRutaCabecera.h"
#include "ui/FuncionesVarias_HojaDeRuta.h"

namespace {
namespace HojaRutaPrueba {

using HerramientasDePrueba::Llamador;

// A dated service of the demo: its id, code, and departure day first.
struct Servicio {
    // The id goes into later SQL unquoted, as a number. An empty id means the search found
    // nothing, so the callers check it before building a query with it.
    QString id, codigo;
    QDateTime salida;
};

// Takes the earliest match, by date and then by code, so a run picks the same service while the
// data stays the same. condicion is raw SQL over the alias v. When nothing matches, it warns with
// falta and returns an empty Servicio instead of failing, which leaves the QVERIFY to the test.
Servicio Buscar(SesionTablero& s, const QString& condicion, const char* falta)
{
    // The three values travel as one string, such as "57|9001|05/01/2027 08:30", because Valor
    // yields a single value. Seconds are dropped, so salida is exact to the minute.
    const QString fila = s.Valor("SELECT v.ServicioId || '|' || v.Servicio || '|' || strftime('%d/%m/%Y %H:%M', v.Fecha) "
                                 "FROM Servicios v WHERE " + condicion + " ORDER BY v.Fecha, v.Servicio LIMIT 1");
    const QStringList d = fila.split('|');
    // Splitting an empty answer gives one empty piece, not zero, so the check is for exactly
    // three.
    if (d.size() != 3) {
        qWarning("la demo no tiene %s", falta);
        return {};
    }
    return {d[0], d[1], QDateTime::fromString(d[2], "dd/MM/yyyy HH:mm")};
}

// RPA's 9001 of a day ahead, with the demo's header comment.
Servicio ConCabecera(SesionTablero& s)
{
    return Buscar(s, "v.Empresa = 'RPA' AND v.Servicio = '9001' AND v.Estado = 'AC' AND v.Fecha > " + Pruebas::AhoraSql(1)
                         + " AND v.ServicioId IN (SELECT ServicioId FROM ServiciosHojaRutaCabecera)",
                  "un 9001 de RPA con comentario de cabecera");
}

// The header comment and who wrote it, as the table keeps them.
QString Cabecera(SesionTablero& s, const Servicio& v)
{
    // The coalesce sits outside the subquery, so a service with no row gives "" instead of NULL. A
    // row with an empty comment would still read "|SUPERV", which lets a test tell a removed
    // comment from a blank one.
    return s.Valor("SELECT coalesce((SELECT Comentario || '|' || AltaUsuario FROM ServiciosHojaRutaCabecera WHERE ServicioId = "
                   + v.id + "), '')");
}

// Only fills in the properties; it neither loads nor shows the window. The pointer returned is the
// caller's own object, so ownership does not move.
frmServiciosHojaRutaCabecera* AbrirCabecera(frmServiciosHojaRutaCabecera& c, const QString& empresa, const Servicio& v,
                                            const QString& llama)
{
    c.Empresa = empresa;
    c.Servicio = v.codigo;
    c.Fecha = v.salida.toString("dd/MM/yyyy HH:mm");
    c.Llama = llama;
    return &c;
}

// Builds the list window by its registered name and hands it over before Design, which the caller
// must run before using its widgets. The window receives a pointer to app and has tablero as its
// caller, so both have to outlive it: the tests declare them before the result, and it is
// destroyed first.
std::unique_ptr<Ventana> ListaComentarios(Llamador& tablero, ClsAplicacion& app, const QString& empresa, const Servicio& v)
{
    auto l = RegistroVentanas::Crear("frmServiciosComentarios", &tablero);
    // This window takes its date month first, unlike the header window above: 5 January 2027 goes
    // in as "01/05/2027" here and as "05/01/2027" there. Swapping the patterns would still parse
    // for days up to 12 and point at another day.
    l->Fijar("apl", QVariant::fromValue<QObject*>(&app))
        .Fijar("Empresa", empresa)
        .Fijar("Servicio", v.codigo)
        .Fijar("Agencia", app.Agencia)
        .Fijar("AgenciaDescripcion", app.Agencia)
        .Fijar("Fecha", v.salida.toString("MM/dd/yyyy HH:mm"));
    return l;
}

// The messages of the code's services with this text, by day ("2027-01-05 2027-01-06").
QString ConMensaje(SesionTablero& s, const QString& empresa, const QString& codigo, const QString& texto)
{
    // The inner query sorts before group_concat joins the days. A day appears once for each
    // matching message, so a message stored twice would show as a repeated day. texto is placed
    // between single quotes and must not contain one itself.
    return s.Valor("SELECT coalesce(group_concat(d, ' '), '') FROM (SELECT date(v.Fecha) AS d FROM ServiciosComentarios c "
                   "JOIN Servicios v ON v.ServicioId = c.ServicioId WHERE v.Empresa = '" + empresa + "' AND v.Servicio = '"
                   + codigo + "' AND c.Comentario = '" + texto + "' ORDER BY v.Fecha)");
}

} // namespace HojaRutaPrueba
} // namespace

namespace Hr = HojaRutaPrueba;

// Qt Test runs a private slot once for each row of the slot with the same name plus "_data", or
// just once when there is none. Each test builds its own SesionTablero and looks up its service by
// condition, so no test depends on a fixed id or date.
class PruebaComentariosHojaRuta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The header comment typed, then a button of its bar; the server may
    // refuse (its return code, a driver error, or its own check once another
    // user deleted the service meanwhile): its message alone, the window
    // open with the text typed, the table as it was.
    void laCabeceraGuardaSegunSuBarra_data()
    {
        // rechazo picks how the save fails: "" not at all, "codigo" by a return code of -1,
        // "error" by a driver error, "otro" by the server's own check after the service is marked
        // as deleted. abierta and guarda are what must hold after the button: the window still
        // open, the table changed.
        QTest::addColumn<QString>("llama");
        QTest::addColumn<QString>("texto");   // "-" leaves it as loaded; "" empties it
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("rechazo");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<bool>("guarda");
        // These lists serve twice. They are the exact messages expected, and for "codigo" and
        // "error" the first entry is also the text the simulated refusal sends.
        const QStringList creado{"El mensaje ha sido creado"}, rechazado{"No se pudo crear el mensaje"};
        // With nothing typed, the two accept buttons differ: the traffic one leaves the window
        // open and the common one closes it. Neither saves or says anything.
        QTest::newRow("tráfico sin cambios") << "Trafico" << "-" << "cmdTraficoAceptar" << "" << QStringList() << true << false;
        QTest::newRow("común sin cambios") << "" << "-" << "cmdAceptar" << "" << QStringList() << false << false;
        QTest::newRow("tráfico guardado") << "Trafico" << "Nuevo chofer" << "cmdTraficoAceptar" << "" << creado << false << true;
        QTest::newRow("común guardado") << "Otro" << "Nuevo chofer" << "cmdAceptar" << "" << creado << false << true;
        QTest::newRow("vaciado lo quita") << "Trafico" << "" << "cmdTraficoAceptar" << "" << creado << false << true;
        QTest::newRow("tráfico rechazado") << "Trafico" << "Nuevo chofer" << "cmdTraficoAceptar" << "codigo" << rechazado << true
                                           << false;
        QTest::newRow("común rechazado") << "Otro" << "Nuevo chofer" << "cmdAceptar" << "codigo" << rechazado << true << false;
        QTest::newRow("un error del servidor") << "Trafico" << "Nuevo chofer" << "cmdTraficoAceptar" << "error"
                                               << QStringList{"Se perdió la conexión con el servidor"} << true << false;
        QTest::newRow("otro usuario eliminó el servicio") << "Otro" << "Nuevo chofer" << "cmdAceptar" << "otro" << rechazado << true
                                                          << false;
        // The typed text is lost only once the user says so.
        QTest::newRow("cancelar con cambios") << "Trafico" << "Nuevo chofer" << "cmdTraficoCancelar" << ""
                                              << QStringList{Pruebas::kPerderCambios} << false << false;
        // Typing and putting the loaded text back still counts as a change.
        QTest::newRow("texto restituido") << "Trafico" << "=" << "cmdTraficoAceptar" << "" << creado << false << true;
    }
    void laCabeceraGuardaSegunSuBarra()
    {
        QFETCH(QString, llama);
        QFETCH(QString, texto);
        QFETCH(QString, boton);
        QFETCH(QString, rechazo);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, abierta);
        QFETCH(bool, guarda);
        SesionTablero s;
        const Hr::Servicio v = Hr::ConCabecera(s);
        QVERIFY(!v.id.isEmpty());
        const QString antes = Hr::Cabecera(s, v);
        // Cabecera gives "text|user", so the part before the first bar is what the window should
        // load. This holds while the demo's comment has no bar of its own.
        const QString cargado = antes.section('|', 0, 0);
        // The loaded text is known only after the query, so the data row carries "=" and it is
        // swapped here. From this point the row behaves like any typed text, and the expected
        // value at the end becomes the loaded text with SUPERV as its author.
        if (texto == "=")
            texto = cargado;
        frmServiciosHojaRutaCabecera c;
        Hr::AbrirCabecera(c, "RPA", v, llama);
        // Declared at this level, not inside the branches, so that the one created stays in force
        // while the window runs and its count can be read afterwards. At most one of the two is
        // set.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        // The update has to run between the window's load and its save, so it hangs on the call to
        // the save procedure. Done earlier, the window would open on a service already deleted and
        // a different path would be tested.
        if (rechazo == "otro")
            otro.emplace("Servicios_HojaRuta_Cabecera_Alta", [&] {
                QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = " + v.id), QString());
            });
        else if (!rechazo.isEmpty())
            r.emplace("Servicios_HojaRuta_Cabecera_Alta", mensajes.value(0),
                      rechazo == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Retorno, -1);
        QString visto, queda;
        // A failed QVERIFY inside this lambda returns from the lambda alone. The checks after it
        // still run, and their failures can be a consequence of the first one.
        const bool sigue = HerramientasDePrueba::Mostrar(c, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&c));
            // Read before any key is sent, so that it proves what was loaded and not what was
            // typed.
            visto = c.txtComentario->toPlainText();
            if (texto != "-") {
                QVERIFY(Usuario::Clic(c.txtComentario));
                QVERIFY(Usuario::Tecla(QKeySequence::SelectAll));
                // With everything selected, the typing replaces the old text instead of adding to
                // it. Typing an empty text would send no keys and leave the selection as it was,
                // hence the Delete key for the emptied row.
                QVERIFY(texto.isEmpty() ? Usuario::Tecla(QKeySequence::Delete) : Usuario::Teclear(texto));
            }
            // Whatever was shown while opening is discarded, so the exact comparison of messages
            // below covers the button alone. The answer to the question about losing changes is
            // set after this clearing, and only for the cancel buttons.
            Pruebas::LimpiarGanchos();
            if (boton.endsWith(QLatin1String("Cancelar")))
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(c.findChild<QPushButton*>(boton)));
            queda = c.txtComentario->toPlainText();
        });
        QCOMPARE(visto, cargado);
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        QCOMPARE(sigue, abierta);
        // Without this count a refused row could pass for the wrong reason, such as a window that
        // never called the server at all.
        if (r || otro)
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        // For "-" the value is a marker and not a text, so there is nothing to compare. When the
        // window closed, what remained in the field does not matter.
        if (abierta && texto != "-")
            QCOMPARE(queda, texto);
        // A saved "Nuevo chofer" must read "Nuevo chofer|SUPERV", an emptied one "", and a row
        // that saves nothing must match the value read before the window opened, author included.
        QCOMPARE(Hr::Cabecera(s, v), guarda ? (texto.isEmpty() ? QString() : texto + "|SUPERV") : antes);
        QCOMPARE(c.lblFecha->text(), v.salida.toString("dd/MM/yyyy HH:mm"));
        QCOMPARE(c.lblEmpresa->text(), "RPA");
        // isVisibleTo asks whether the bar would show if the window did. In several rows the
        // window is already closed here, and isVisible would then be false for both bars.
        QCOMPARE(c.fraBotones->isVisibleTo(&c), llama == "Trafico");
        QCOMPARE(c.panFondo->isVisibleTo(&c), llama != "Trafico");
    }

    // A service without a header comment opens empty; a text pasted takes no
    // more than the server keeps.
    void unServicioSinComentarioAbreVacio()
    {
        SesionTablero s;
        const Hr::Servicio v = Hr::Buscar(s, "v.Empresa = 'ZOL' AND v.Estado = 'AC' AND v.Fecha > " + Pruebas::AhoraSql(1)
                                                 + " AND v.ServicioId NOT IN (SELECT ServicioId FROM ServiciosHojaRutaCabecera)",
                                          "un servicio de ZOL sin comentario de cabecera");
        QVERIFY(!v.id.isEmpty());
        frmServiciosHojaRutaCabecera c;
        Hr::AbrirCabecera(c, "ZOL", v, "Trafico");
        // Loads directly and checks the result, so a failure to load is told apart from a window
        // that shows the wrong thing.
        QVERIFY(c.Cargar());
        QVERIFY(Usuario::Mostrar(&c));
        QCOMPARE(c.txtComentario->toPlainText(), QString());
        QCOMPARE(c.lblAltaUsuario->text(), QString());
        QCOMPARE(c.lblAltaFecha->text(), QString());
        // The pasted text has to be longer than kLargoComentario, or the cut would not be
        // exercised. The comparison of what was stored then shows that the field and the table
        // agree on the length: the full limit is kept, with no further trimming.
        QApplication::clipboard()->setText(QString(2000, u'x'));
        QVERIFY(Usuario::Clic(c.txtComentario));
        QVERIFY(Usuario::Tecla(QKeySequence::Paste));
        QCOMPARE(c.txtComentario->toPlainText().size(), frmServiciosHojaRutaCabecera::kLargoComentario);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(c.cmdTraficoAceptar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El mensaje ha sido creado"});
        QCOMPARE(Hr::Cabecera(s, v), QString(frmServiciosHojaRutaCabecera::kLargoComentario, u'x') + "|SUPERV");
    }

    void unaListaVaciaNoTieneQueModificar()
    {
        SesionTablero s;
        const Hr::Servicio v = Hr::Buscar(s, "v.Empresa = 'ZOL' AND v.Estado = 'AC' AND v.Fecha > " + Pruebas::AhoraSql(1)
                                                 + " AND v.ServicioId NOT IN (SELECT ServicioId FROM ServiciosComentarios)",
                                          "un servicio de ZOL sin mensajes");
        QVERIFY(!v.id.isEmpty());
        Hr::Llamador tablero;
        auto l = Hr::ListaComentarios(tablero, s.app, "ZOL", v);
        QVERIFY(l->Design());
        auto* w = static_cast<frmServiciosComentarios*>(l.get());
        QVERIFY(Usuario::Mostrar(w));
        QCOMPARE(w->griComentarios->MaxRows(), 0);
        // The hooks are not cleared before this press, so the expected list starts with the
        // message from the load and ends with the one from the button. No dialog is scripted
        // either: the check on Abiertas confirms that none was opened.
        QVERIFY(Usuario::Pulsar(w->cmdModificar));
        // Without a print setting the lookup says so on every load, and the header button stays hidden.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList({"No estableció ningún seteo para imprimir  Hoja de Ruta",
                                                          "No hay ningún servicio seleccionado"}));
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
        QVERIFY(!w->cmdCabecera->isVisibleTo(w));
        QCOMPARE(w->txtComentario->toPlainText(), QString());
        QCOMPARE(w->txtAgenciaDes->text(), "RET001");
        QCOMPARE(l->Leer("Exito").toBool(), false);
    }

    // Changing a message shows it as it is, lets the user change only its
    // mark, and changes the mark alone, of that service alone.
    void unCambioCambiaSoloLaMarca()
    {
        SesionTablero s;
        // Asks for a message with Orden 1 that is already marked 'S', so one press on the check
        // box has a known result, 'N'. The company is left open, which is why it is read back
        // afterwards.
        const Hr::Servicio v = Hr::Buscar(s, "v.Estado = 'AC' AND v.Fecha > " + Pruebas::AhoraSql(1) + " AND v.ServicioId IN "
                                                 "(SELECT ServicioId FROM ServiciosComentarios WHERE HojaRuta = 'S' AND Orden = 1)",
                                          "un servicio con un mensaje en la hoja de ruta");
        QVERIFY(!v.id.isEmpty());
        const QString empresa = s.Valor("SELECT Empresa FROM Servicios WHERE ServicioId = " + v.id);
        // Joins the order, mark and text of the messages on the other dates of the same service.
        // Compared before and after the change, it would reveal an update that reached the whole
        // service code instead of this one departure.
        const QString marcas = "SELECT group_concat(c.ServicioId || c.Orden || c.HojaRuta || c.Comentario, ';') FROM "
                               "ServiciosComentarios c JOIN Servicios x ON x.ServicioId = c.ServicioId WHERE x.Empresa = '"
                               + empresa + "' AND x.Servicio = '" + v.codigo + "' AND c.ServicioId <> " + v.id;
        const QString otros = s.Valor(marcas);
        const QString texto = s.Valor("SELECT Comentario FROM ServiciosComentarios WHERE Orden = 1 AND ServicioId = " + v.id);
        Hr::Llamador tablero;
        auto l = Hr::ListaComentarios(tablero, s.app, empresa, v);
        QVERIFY(l->Design());
        auto* w = static_cast<frmServiciosComentarios*>(l.get());
        QVERIFY(Usuario::Mostrar(w));
        QCOMPARE(w->txtComentario->toPlainText(), texto);
        // The arguments are column and then row, so this selects the first message, the one with
        // Orden 1 that the queries check.
        QVERIFY(Usuario::ClicCelda(w->griComentarios, 1, 1));
        Pruebas::LimpiarGanchos();
        QStringList visto;
        // The script is registered before the button is pressed because the dialog is modal: the
        // press does not return until the dialog closes, and the user's steps have to run in the
        // meantime.
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [&visto](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            QVERIFY(Usuario::Mostrar(alta));
            // The state is taken before the box is touched and compared outside, once the dialog
            // is gone. The date frame and the text must be disabled: in a change, only the mark
            // can be edited.
            visto = {alta->txtComentario->text(), alta->chkIncluir->isChecked() ? "incluido" : "no",
                     alta->fraFechas->isEnabled() ? "fechas" : "sin fechas", alta->txtComentario->isEnabled() ? "texto" : "sin texto"};
            QVERIFY(Usuario::Pulsar(alta->chkIncluir));
            QVERIFY(Usuario::Pulsar(alta->cmdAceptar));
        });
        QVERIFY(Usuario::Pulsar(w->cmdModificar));
        QCOMPARE(visto, QStringList({texto, "incluido", "sin fechas", "sin texto"}));
        // The mark and the text are read together, so a change that set 'N' but altered the text
        // would fail too.
        QCOMPARE(s.Valor("SELECT HojaRuta || Comentario FROM ServiciosComentarios WHERE Orden = 1 AND ServicioId = " + v.id),
                 "N" + texto);
        QCOMPARE(s.Valor(marcas), otros);
        // A change says nothing of the services touched.
        QVERIFY(!Pruebas::TextosMostrados().join('\n').contains("Se colocaron"));
        QCOMPARE(l->Leer("Exito").toBool(), true);
    }

    // A message added over the days typed, on both sides of their bounds:
    // one day, two, the range inverted or a date missing.
    void lasFechasDelAltaEligenLosServicios_data()
    {
        // desde and hasta are days counted from the service's own day, and -99 stands for a date
        // left empty. With a service on 5 January, 0 and 1 type the 5th and the 6th, while 1 and 0
        // type the inverted range 6th to 5th. An empty mensaje means the message is accepted.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("un solo día") << 0 << 0 << "";
        QTest::newRow("dos días") << 0 << 1 << "";
        QTest::newRow("desde el día siguiente") << 1 << 1 << "";
        QTest::newRow("hasta antes") << 1 << 0 << "La fecha hasta no puede ser menor que la fecha desde";
        QTest::newRow("desde vacía") << -99 << 0 << "No ingresó una fecha correcta";
        QTest::newRow("hasta vacía") << 0 << -99 << "No ingresó una fecha correcta";
    }
    void lasFechasDelAltaEligenLosServicios()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        SesionTablero s;
        const Hr::Servicio v = Hr::ConCabecera(s);
        QVERIFY(!v.id.isEmpty());
        const QDate dia = v.salida.date();
        // Computes the expected days straight from the services, leaving out those marked 'SE'.
        // date() drops the departure time, so a service leaving at 23:30 on the last day still
        // falls within BETWEEN.
        const auto enRango = [&](const QDate& a, const QDate& b) {
            return s.Valor("SELECT coalesce(group_concat(d, ' '), '') FROM (SELECT date(Fecha) AS d FROM Servicios WHERE Empresa = "
                           "'RPA' AND Servicio = '9001' AND Estado <> 'SE' AND date(Fecha) BETWEEN '" + a.toString(Qt::ISODate)
                           + "' AND '" + b.toString(Qt::ISODate) + "' ORDER BY Fecha)");
        };
        // Without a service on the following day, the two-day row would give the same result as
        // the one-day row. The row that starts on the following day would also expect a count of
        // 1, since splitting an empty string gives one piece.
        QVERIFY2(!enRango(dia.addDays(1), dia.addDays(1)).isEmpty(), "la demo no tiene el 9001 de RPA al día siguiente");
        const QString texto = "Cargar gasoil en Dolores";
        Hr::Llamador tablero;
        auto l = Hr::ListaComentarios(tablero, s.app, "RPA", v);
        QVERIFY(l->Design());
        auto* w = static_cast<frmServiciosComentarios*>(l.get());
        QVERIFY(Usuario::Mostrar(w));
        QStringList mostrados;
        bool abierta = false;
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [&](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            QVERIFY(Usuario::Mostrar(alta));
            // The dialog must open on the day of the service passed to the list, which also shows
            // that the month-first date was read correctly.
            QCOMPARE(alta->fpFechaDesde->Fecha(), dia);
            QVERIFY(Usuario::Completar(alta->txtComentario, texto));
            QVERIFY(TeclearFecha(alta->fpFechaDesde, desde == -99 ? QDate() : dia.addDays(desde)));
            QVERIFY(TeclearFecha(alta->fpFechaHasta, hasta == -99 ? QDate() : dia.addDays(hasta)));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(alta->cmdAceptar));
            // Copied at once, because the closing steps below clear the record of messages again.
            // The visibility read next tells whether the dialog accepted or refused.
            mostrados = Pruebas::TextosMostrados();
            abierta = alta->isVisible();
            // A refused one is still unsaved: "Volver" asks before it is lost.
            if (abierta) {
                Pruebas::LimpiarGanchos();
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(alta->cmdVolver));
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{Pruebas::kPerderCambios});
                QVERIFY(!alta->isVisible());
            }
        });
        QVERIFY(Usuario::Pulsar(w->cmdAlta));
        if (!mensaje.isEmpty()) {
            QCOMPARE(mostrados, QStringList{mensaje});
            QVERIFY(abierta);
            QCOMPARE(Hr::ConMensaje(s, "RPA", "9001", texto), QString());
            return;
        }
        const QString esperados = enRango(dia.addDays(desde), dia.addDays(hasta));
        // There is one entry for each service in the range, so the number of pieces is the number
        // of services: "2027-01-05 2027-01-06" must be announced as 2 Servicios.
        QCOMPARE(mostrados, QStringList{"Se colocaron comentarios a " + QString::number(esperados.split(' ').size()) + " Servicios"});
        QVERIFY(!abierta);
        QCOMPARE(Hr::ConMensaje(s, "RPA", "9001", texto), esperados);
        QCOMPARE(l->Leer("Exito").toBool(), true);
    }

    // The server refuses the message (its answer, a driver error, or its own
    // check once another user deleted the day's service meanwhile): its
    // message alone, the dialog with what was typed, nothing stored.
    void unRechazoDelServidorDejaElDialogo_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("su respuesta") << "respuesta" << "El comentario no puede tener más de 250 caracteres";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario eliminó el servicio") << "otro" << "No hay servicios 9001 en las fechas indicadas";
    }
    void unRechazoDelServidorDejaElDialogo()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionTablero s;
        const Hr::Servicio v = Hr::ConCabecera(s);
        QVERIFY(!v.id.isEmpty());
        const QString texto = "Control de alcoholemia en Chascomús";
        // The dialog is driven on its own, without the list. Its properties are set before Design,
        // and its dates are left as it fills them, which is why both must read as the service's
        // day further down.
        frmServiciosComentariosAlta alta;
        alta.Empresa = "RPA";
        alta.Servicio = "9001";
        alta.Agencia = "RET001";
        alta.Fecha = v.salida.date();
        alta.Accion = "1";
        QVERIFY(alta.Design());
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        // The service is marked deleted just before the call, after the dialog has accepted the
        // dates. With no 9001 left on that single day, the server's answer is the one about having
        // no services.
        if (como == "otro")
            otro.emplace("Servicios_Hojaruta_Msg_Alta4", [&] {
                QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = " + v.id), QString());
            });
        else
            r.emplace("Servicios_Hojaruta_Msg_Alta4", mensaje,
                      como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 3);
        QStringList campos;
        // The fields are read inside the lambda, right after the press, so they show what the user
        // would still have on screen to try again.
        const bool abierta = HerramientasDePrueba::Mostrar(alta, [&](QWidget*) {
            QVERIFY(Usuario::Mostrar(&alta));
            QVERIFY(Usuario::Completar(alta.txtComentario, texto));
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(alta.cmdAceptar));
            campos = {alta.txtComentario->text(), alta.fpFechaDesde->Value(), alta.fpFechaHasta->Value()};
        });
        QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        QVERIFY(abierta);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(campos, (QStringList{texto, v.salida.toString("dd/MM/yyyy"), v.salida.toString("dd/MM/yyyy")}));
        QVERIFY(!alta.Exito);
        QCOMPARE(Hr::ConMensaje(s, "RPA", "9001", texto), QString());
    }

    // The same dialog opens twice and its two scripts are used in the order they were registered:
    // the first adds a message, the second leaves by Volver with nothing changed. Exito must stay
    // true after the second, because the message from the first is already stored.
    void agregarYDespuesCancelarDejaExito()
    {
        SesionTablero s;
        const Hr::Servicio v = Hr::ConCabecera(s);
        QVERIFY(!v.id.isEmpty());
        const QString dia = v.salida.date().toString(Qt::ISODate);
        Hr::Llamador tablero;
        auto l = Hr::ListaComentarios(tablero, s.app, "RPA", v);
        QVERIFY(l->Design());
        auto* w = static_cast<frmServiciosComentarios*>(l.get());
        const int filas = w->griComentarios->MaxRows();
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            QVERIFY(Usuario::Mostrar(alta));
            QVERIFY(Usuario::Completar(alta->txtComentario, "Cargar gasoil en Dolores"));
            if (!alta->chkIncluir->isChecked())
                QVERIFY(Usuario::Pulsar(alta->chkIncluir));
            // Two days are added to the first date, which makes three days with both ends counted,
            // and so the three services announced and counted below. The demo needs a 9001 of RPA
            // on each of those days.
            QVERIFY(TeclearFecha(alta->fpFechaHasta, alta->fpFechaDesde->Fecha().addDays(2)));
            QVERIFY(Usuario::Pulsar(alta->cmdAceptar));
        });
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            QVERIFY(Usuario::Mostrar(d));
            QVERIFY(Usuario::Pulsar(static_cast<frmServiciosComentariosAlta*>(d)->cmdVolver));
        });
        const bool abierta = HerramientasDePrueba::Mostrar(*l, [w](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Pulsar(w->cmdAlta));
            // Picks the last row, where the message just added is expected, so that the change
            // button has something selected.
            QVERIFY(Usuario::ClicCelda(w->griComentarios, 1, w->griComentarios->MaxRows()));
            QVERIFY(Usuario::Pulsar(w->cmdModificar));
        });
        QVERIFY(abierta);
        QVERIFY2(Pruebas::TextosMostrados().contains("Se colocaron comentarios a 3 Servicios"),
                 qPrintable(Pruebas::TextosMostrados().join("\n")));
        // Three services received the message but the list belongs to one of them, so it grows by
        // a single row.
        QCOMPARE(w->griComentarios->MaxRows(), filas + 1);
        QCOMPARE(HerramientasDePrueba::ColumnaGrilla(w->griComentarios, "Comentario").last(), "Cargar gasoil en Dolores");
        // The message added still makes the board search again after the change was cancelled.
        QCOMPARE(l->Leer("Exito").toBool(), true);
        // Counts only messages marked 'S', so a service that got the text without the route-sheet
        // mark would leave the total short of 3.
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosComentarios c JOIN Servicios v ON v.ServicioId = c.ServicioId "
                         "WHERE v.Empresa = 'RPA' AND v.Servicio = '9001' AND c.Comentario = 'Cargar gasoil en Dolores' "
                         "AND c.HojaRuta = 'S' AND date(v.Fecha) BETWEEN '" + dia + "' AND date('" + dia + "', '+2 days')"),
                 "3");
        // The agency header is read-only and pale yellow.
        QVERIFY(w->txtAgenciaDes->isReadOnly());
        QCOMPARE(w->txtAgenciaDes->palette().color(QPalette::Base), QColor(255, 255, 192));
    }

    void laHojaConCabeceraLlevaElComentarioYElMensaje()
    {
        SesionTablero s;
        // The base name and the suffix of the settings file go together. Both are in place before
        // the list is designed, since the setting for Hoja de Ruta is what makes the header button
        // appear. The file is closed so that its content is on disk before it is read.
        s.app.Base = "Zolm";
        QFile seteo(s.programa.filePath("Reportes.Zolm"));
        QVERIFY(seteo.open(QIODevice::WriteOnly));
        seteo.write("RPA, 1, Hoja de Ruta, 0, 5, T, 0\r\n");
        seteo.close();
        const Hr::Servicio v = Hr::ConCabecera(s);
        QVERIFY(!v.id.isEmpty());
        const QDateTime salida = v.salida;
        Hr::Llamador tablero;
        auto l = Hr::ListaComentarios(tablero, s.app, "RPA", v);
        QVERIFY(l->Design());
        auto* w = static_cast<frmServiciosComentarios*>(l.get());
        QVERIFY(w->cmdCabecera->isVisibleTo(w));
        Plataforma::GanchoModal::Guionar("frmServiciosComentariosAlta", [](QWidget* d) {
            auto* alta = static_cast<frmServiciosComentariosAlta*>(d);
            QVERIFY(Usuario::Mostrar(alta));
            QVERIFY(Usuario::Completar(alta->txtComentario, "Control de alcoholemia en Chascomús"));
            if (!alta->chkIncluir->isChecked())
                QVERIFY(Usuario::Pulsar(alta->chkIncluir));
            QVERIFY(Usuario::Pulsar(alta->cmdAceptar));
        });
        QStringList cabecera;
        // Registered under its own window name, apart from the script for the message dialog. The
        // first 15 characters are taken before typing and show that the demo's comment was loaded:
        // "Parada técnica " counts its final blank.
        Plataforma::GanchoModal::Guionar("frmServiciosHojaRutaCabecera", [&cabecera](QWidget* d) {
            auto* c = static_cast<frmServiciosHojaRutaCabecera*>(d);
            QVERIFY(Usuario::Mostrar(c));
            cabecera = {c->Fecha, c->Llama, c->txtComentario->toPlainText().left(15)};
            QVERIFY(Usuario::Clic(c->txtComentario));
            QVERIFY(Usuario::Tecla(QKeySequence::SelectAll));
            // The typed text has a line break after "Retiro." and a second paragraph too long for
            // one printed line, so a single text tests both ways of breaking a line.
            QVERIFY(Usuario::Teclear("Viaja un inspector de la empresa desde Retiro.\nControlar los boletos de los "
                                     "pasajeros que suben en Chascomús y en Dolores antes de la llegada."));
            QVERIFY(Usuario::Pulsar(c->cmdTraficoAceptar));
        });
        HerramientasDePrueba::Mostrar(*l, [w](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(Usuario::Pulsar(w->cmdAlta));
            QVERIFY(Usuario::Pulsar(w->cmdCabecera));
        });
        QCOMPARE(cabecera, QStringList({salida.toString("dd/MM/yyyy HH:mm"), "Trafico", "Parada técnica "}));
        // The dates were left as the dialog proposed them, from the service's day to that same
        // day, so the message goes to one service. These checks use contains because the hooks are
        // not cleared and other messages may be present.
        QVERIFY(Pruebas::TextosMostrados().contains("Se colocaron comentarios a 1 Servicios"));
        QVERIFY(Pruebas::TextosMostrados().contains("El mensaje ha sido creado"));

        // The control keeps a pointer to this source, so the source is declared first and
        // destroyed last.
        FuenteReporteAplicacion fuente(s.app);
        Plataforma::ControlReporte control;
        control.SetFuenteDatos(&fuente);
        Plataforma::ControlReporte* reporte = &control;
        // The empty script lets the print preview open and close with no user; otherwise the modal
        // window would hold up the test.
        Plataforma::GanchoModal::Guionar("QPrintPreviewDialog", [](QWidget*) {});
        FuncionesVarias::ImprimirHojaDeRuta(reporte, "RPA", "9001", salida.toString("dd/MM/yyyy HH:mm"), "SUPERV",
                                            "RPA Rápido Atlántico", "Retiro", "Mar del Plata", "", "Trafico", false);
        QVERIFY(control.ReportFileName.endsWith("HojaRutaGenericaCabecera.rpt"));
        // The preview call has already chosen the report and set up its data. The same control is
        // then pointed at a file and run again, so the PDF comes from what ImprimirHojaDeRuta
        // prepared.
        control.Destination = Plataforma::ControlReporte::crptToFile;
        control.PrintFileName = s.programa.filePath("cabecera.pdf");
        QCOMPARE(control.SetAction(1), 0);
        // The pieces are searched for one by one, which proves that they are present but not their
        // order. Those ending in a line break also fix where the printed line was cut: "Dolores"
        // has to begin the next one.
        const QString texto = Pruebas::TextoDePdf(control.PrintFileName);
        // The comment goes in lines: at its line break and at the last blank that fits.
        for (const QString& esperado :
             {QString("Comentario"), QString("Viaja un inspector de la empresa desde Retiro.\n"),
              QString("Controlar los boletos de los pasajeros que suben en Chascomús y en\n"),
              QString("Dolores antes de la llegada."), QString("Mensajes"), QString("Mensaje 1"),
              QString("Control de alcoholemia en Chascomús"), QString("Recorrido")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + " no está en:\n" + texto.left(1500)));
    }
};
// Q_OBJECT is used in a .cpp here, so the generated .moc has to be included after the class is
// defined.
ZOLM_PRUEBA(PruebaComentariosHojaRuta)
#include "tst_ComentariosHojaRuta.moc"
