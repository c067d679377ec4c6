// The ticket comments: by boarding stop (250 characters, the counter, the
// 40-character warning blinking where only 40 are printed, the question on
// leaving a row, a refused save kept), on all tickets of a range (the
// server's overlap refusal named, removal asked), and by stop and carrier
// (one batch, the question when the carrier changes or is cleared, a stored
// comment cleared sent empty, a refused batch keeping the window open).
#include "Pruebas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "services/texts/CuadroTexto.h"
#include "services/texts/frmBoletoComentario.h"
#include "services/texts/frmBoletoComentarioAlta.h"
#include "services/texts/frmParadasBoletosComentarios.h"
#include "services/texts/frmParadasTranspComentBoletos.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace ComentariosPrueba {

QString Dato(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

// Columns are looked up by title, so the tests keep working if the grid's columns change places.
int Columna(const vaSpread* g, const char* nombre)
{
    QString titulo = QLatin1String(nombre);
    return FuncionesVarias::GrillaBuscarColumna(g, titulo);
}

// The company is a bare code here, while the window by carrier receives code and name. It has to
// be set before Design, which loads the stops of that company.
std::unique_ptr<frmParadasBoletosComentarios> AbrirParadas(const QString& empresa = "ZOL")
{
    auto v = std::make_unique<frmParadasBoletosComentarios>();
    v->Fijar("Empresa", empresa);
    v->Design();
    return v;
}

// The first row whose stop has no comment.
int FilaSinComentario(const vaSpread* g)
{
    // Rows count from 1 and row 0 is the header, so 0 can be returned for "none". The caller
    // checks for it before using the row.
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Dato(g, "Comentario", f).trimmed().isEmpty())
            return f;
    return 0;
}

QString ComentarioParada(const SesionTablero& s, const QString& empresa, const QString& parada)
{
    return s.Valor("SELECT Comentario FROM ParadasComentarios WHERE Empresa = '" + empresa + "' AND Parada = " + parada);
}

std::unique_ptr<frmParadasTranspComentBoletos> AbrirTransportista()
{
    auto v = std::make_unique<frmParadasTranspComentBoletos>();
    v->Fijar("Empresa", "ZOL Zolm Bus");
    v->Cargar();
    return v;
}

// Chooses a carrier from the combo's list, as a click does.
void Elegir(frmParadasTranspComentBoletos& v, const QString& codigo)
{
    // QComboBox does not emit activated when the index is set from code, so the signal is sent by
    // hand after the new index is in place. An unknown carrier fails the QVERIFY, which leaves
    // this helper but not the test that called it.
    const int i = CuadroCombo::BuscarCodigo(v.cmbEmpresaTransportista, codigo);
    QVERIFY(i >= 0);
    v.cmbEmpresaTransportista->setCurrentIndex(i);
    Q_EMIT v.cmbEmpresaTransportista->activated(i);
}

// Types a comment in a grid cell, as the user's edit leaves it.
void Escribir(vaSpread* g, int fila, const QString& texto)
{
    // The text goes into the cell before Change is emitted, so whatever answers the signal reads
    // the new comment and not the old one.
    const int col = Columna(g, "Comentario");
    g->SetText(col, fila, texto);
    Q_EMIT g->Change(col, fila);
}

QString ComentarioTransp(const SesionTablero& s, const QString& transp, const QString& parada)
{
    // The tests expect an empty string both for a comment that was cleared and for a stop that has
    // none under that carrier.
    return s.Valor("SELECT Comentario FROM ParadasTranspComentarios WHERE Empresa = 'ZOL' AND EmpTransp = '" + transp +
                   "' AND Parada = " + parada);
}

} // namespace ComentariosPrueba
} // namespace

namespace Cm = ComentariosPrueba;

class PruebaComentariosBoletos : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // By boarding stop.
    void elComentarioDeUnaParadaSeGuardaYVuelveAVerse()
    {
        SesionTablero s;
        auto v = Cm::AbrirParadas();
        QVERIFY(v->griParadas->MaxRows() > 5);
        // The row must start without a comment, so that the text found later can have come from
        // this save and nowhere else.
        const int fila = Cm::FilaSinComentario(v->griParadas);
        QVERIFY(fila > 0);
        const QString parada = Cm::Dato(v->griParadas, "Codigo", fila).trimmed();
        Q_EMIT v->griParadas->Click(2, fila);
        QCOMPARE(v->FilaActual(), fila);
        QCOMPARE(v->lblCaracteres->text(), "0 de 250 caracteres");
        // The text ends in a blank and a slash on purpose. The counter shows its full 61
        // characters, but the save drops that ending, so 59 are stored and shown in the grid,
        // which is what chopped(2) stands for.
        const QString texto = "Presentarse con el DNI en la boletería del andén 3, gracias /";
        v->txtComentario->SetTexto(texto);
        QCOMPARE(v->lblCaracteres->text(), QString::number(texto.size()) + " de 250 caracteres");
        QVERIFY(v->GrabarComentario(false));
        QCOMPARE(Cm::ComentarioParada(s, "ZOL", parada), texto.chopped(2));
        QCOMPARE(Cm::Dato(v->griParadas, "Comentario", fila), texto.chopped(2));
        // After a successful save the editor is emptied, while the grid row already shows the
        // stored text.
        QVERIFY(v->txtComentario->Texto().isEmpty());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // The first window is destroyed before the second opens, so what the second shows has been
        // read from the server and is not left over from the edit.
        v.reset();
        auto otra = Cm::AbrirParadas();
        QCOMPARE(Cm::Dato(otra->griParadas, "Comentario", fila), texto.chopped(2));
        Q_EMIT otra->griParadas->Click(2, fila);
        QCOMPARE(otra->txtComentario->Texto(), texto.chopped(2));
    }

    void elContadorYElLimiteDe250()
    {
        SesionTablero s;
        auto v = Cm::AbrirParadas();
        Q_EMIT v->griParadas->Click(2, 1);
        // Text made of blanks counts as nothing, but blanks before other characters do count: five
        // blanks give 0, while two blanks and "ab" give 4.
        v->txtComentario->SetTexto("     ");
        QCOMPARE(v->lblCaracteres->text(), "0 de 250 caracteres");
        v->txtComentario->SetTexto("  ab");
        QCOMPARE(v->lblCaracteres->text(), "4 de 250 caracteres");
        // 248 characters are set and four more are typed. The first two reach the limit of 250,
        // and the "f" and "g" are dropped.
        v->txtComentario->SetTexto(QString(248, u'c'));
        v->txtComentario->setFocus();
        QTest::keyClicks(v->txtComentario, "defg");
        QCOMPARE(v->txtComentario->Texto().size(), 250);
        QCOMPARE(v->lblCaracteres->text(), "250 de 250 caracteres");
        // The quote and the tilde are not taken.
        v->txtComentario->SetTexto("a");
        // Three keys are typed and one gets in, so the text goes from "a" to "ab".
        QTest::keyClicks(v->txtComentario, "'~b");
        QCOMPARE(v->txtComentario->Texto(), "ab");
    }

    void elAvisoDe40CaracteresParpadeaDondeSoloSeImprimen40()
    {
        SesionTablero s;
        auto v = Cm::AbrirParadas("ZOL");
        v->show();
        // SwitchSCMA is 0 for the company that prints 40 characters and 1 for RPA, which prints
        // the whole comment. The blinking depends on it.
        QCOMPARE(v->SwitchSCMA(), 0);
        QVERIFY(v->tmrCaracteres->isActive());
        QStringList vistos;
        for (int i = 0; i < 10; ++i) {
            // The timer's handler is called directly, so the test does not wait for real intervals
            // and the number of ticks is exact.
            v->tmrCaracteres_Timer();
            vistos << v->lblMensajeCaracteres->text();
        }
        // The odd ticks blank the label and the even ones show the warning, which makes four
        // appearances in eight ticks. The texts of the last two ticks are not compared: by then
        // the timer must have stopped.
        QCOMPARE(vistos.mid(0, 8), (QStringList{"", "Sólo se imprimirán los primeros 40 caracteres", "",
                                                "Sólo se imprimirán los primeros 40 caracteres", "",
                                                "Sólo se imprimirán los primeros 40 caracteres", "",
                                                "Sólo se imprimirán los primeros 40 caracteres"}));
        QVERIFY(!v->tmrCaracteres->isActive());
        v->close();
        // RPA prints the whole comment: the warning does not blink.
        auto r = Cm::AbrirParadas("RPA");
        r->show();
        QCOMPARE(r->SwitchSCMA(), 1);
        // A single tick is enough here: the handler stops the timer at once and leaves the label
        // empty.
        r->tmrCaracteres_Timer();
        QVERIFY(!r->tmrCaracteres->isActive());
        QVERIFY(r->lblMensajeCaracteres->text().isEmpty());
        r->close();
    }

    void dejarLaFilaPreguntaYUnaGrabacionRechazadaSeConserva()
    {
        SesionTablero s;
        auto v = Cm::AbrirParadas();
        v->show();
        const QString primera = Cm::Dato(v->griParadas, "Codigo", 1).trimmed();
        // The stored comment is kept aside because answering No must leave it exactly as it was,
        // whatever the demo had for that stop.
        const QString antes = Cm::ComentarioParada(s, "ZOL", primera);
        v->griParadas->SetActiveCell(1, 1);
        Q_EMIT v->griParadas->Click(1, 1);
        v->txtComentario->SetTexto("Se pierde");
        // The reply is queued before the row changes, because the question comes up inside
        // SetActiveCell.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        v->griParadas->SetActiveCell(1, 2);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea guardar los cambios realizados?"});
        QCOMPARE(v->FilaActual(), 2);
        // The editor now holds the comment of row 2, so the text typed for row 1 is gone and has
        // not been carried over to the next stop.
        QCOMPARE(v->txtComentario->Texto(), Cm::Dato(v->griParadas, "Comentario", 2));
        QCOMPARE(Cm::ComentarioParada(s, "ZOL", primera), antes);
        // A comment the server refuses (longer than it takes) stays, with its mark.
        Pruebas::LimpiarGanchos();
        // One character more than the limit. Typing stops at 250, but SetTexto accepts 251, which
        // is how the refusal by the server can be reached.
        const QString largo(251, u'z');
        v->txtComentario->SetTexto(largo);
        // A refused save returns false and leaves both the text and the modified mark, so the user
        // can shorten the comment and try again.
        QVERIFY(!v->GrabarComentario(false));
        QVERIFY(v->Modificado());
        QCOMPARE(v->txtComentario->Texto(), largo);
        QVERIFY(Pruebas::TextosMostrados().join('\n').contains("El comentario no puede tener más de 250 caracteres"));
        // The header click asks before the search column changes.
        Pruebas::LimpiarGanchos();
        v->txtComentario->SetTexto("Ascenso por la calle lateral");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // Row 0 is the header. The current row is still 2, so answering Yes saves the comment
        // under the stop of that row.
        Q_EMIT v->griParadas->Click(3, 0);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Desea guardar los cambios realizados?"});
        QCOMPARE(Cm::ComentarioParada(s, "ZOL", Cm::Dato(v->griParadas, "Codigo", 2).trimmed()), "Ascenso por la calle lateral");
        v->close();
    }

    // On all tickets of a range: the days typed on both sides of the
    // comments in force (today to 14 days on, 30 to 33 days on): an overlap
    // is refused naming the comment it meets; an inverted range or a comment
    // of blanks are refused before the server.
    void unComentarioEnLosBordesDeLosVigentes_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        // The refusal ends with the text of the comment it meets, so each overlapping case also
        // proves which of the two was found.
        const QString superpuesto = "El período se superpone con el de otro comentario vigente\nMensaje superpuesto : ";
        const QString dni = "Viaje con su DNI: se controla en el embarque", largo = "Fin de semana largo: llegue a la terminal con tiempo";
        // Both ends of a stored range belong to it: day 14 still meets the first comment, and day
        // 15 is free. In the same way, days 30 and 33 meet the second comment, and day 34 is free.
        QTest::newRow("el último día del vigente") << 14 << 14 << "Control de equipaje" << superpuesto + dni;
        // The two leading blanks are part of the case. The row is later looked up by this exact
        // text, so they must be stored as typed. A range of one day, from 15 to 15, is valid.
        QTest::newRow("el día siguiente") << 15 << 15 << "  Paro de transporte: consulte antes de viajar" << "";
        QTest::newRow("entre los dos") << 16 << 29 << "Control de equipaje" << "";
        QTest::newRow("hasta el primer día del otro") << 16 << 30 << "Control de equipaje" << superpuesto + largo;
        QTest::newRow("desde el último día del otro") << 33 << 40 << "Control de equipaje" << superpuesto + largo;
        QTest::newRow("el día después del otro") << 34 << 34 << "Control de equipaje" << "";
        // The start is one day after the end. The dates lie in the gap between the two comments,
        // so an overlap cannot be the cause of the refusal.
        QTest::newRow("al revés") << 20 << 19 << "Control de equipaje" << "La Fecha desde debe ser menor a la Fecha hasta";
        // The dates are free and in order, which leaves the blank text as the reason to refuse.
        QTest::newRow("sólo blancos") << 20 << 20 << "   " << "Debe ingresar un comentario";
    }
    void unComentarioEnLosBordesDeLosVigentes()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto v = std::make_unique<frmBoletoComentario>();
        v->Fijar("Empresa", "ZOL");
        v->Design();
        QVERIFY(Usuario::Mostrar(v.get()));
        const int antes = v->griComentarios->MaxRows();
        // The cases count on the two comments in force, so the grid must hold at least those.
        QVERIFY(antes >= 2);
        const QDate hoy = RelojSistema::Hoy();
        bool abierta = true;
        QString escrito;
        // The script fills in the entry window, which opens and closes inside the press of cmdAlta
        // further down. Results are kept in variables outside it, because the checks on the grid
        // and the table follow once that press returns.
        Plataforma::GanchoModal::Guionar("frmBoletoComentarioAlta", [&](QWidget* w) {
            auto* a = static_cast<frmBoletoComentarioAlta*>(w);
            QVERIFY(Usuario::Mostrar(a));
            // Both dates start as today, so a date that failed to be typed would leave today in
            // place and not the day of the case.
            QCOMPARE(a->txtDesde->Fecha(), hoy);
            QCOMPARE(a->txtHasta->Fecha(), hoy);
            QVERIFY(TeclearFecha(a->txtDesde, hoy.addDays(desde)));
            QVERIFY(TeclearFecha(a->txtHasta, hoy.addDays(hasta)));
            QVERIFY(TeclearTexto(a->txtComentario, texto));
            QVERIFY(Usuario::Pulsar(a->cmdAceptar));
            // An accepted comment closes the window, so whether it is still visible tells a
            // refusal from a save.
            abierta = a->isVisible();
            escrito = a->txtComentario->Texto();
            // A refused one is still unsaved: "Cancelar" asks before it is lost.
            if (abierta) {
                // The reply is queued before "Cancelar" is pressed, since the question comes up
                // during the press. Without closing here, the modal window would keep the test
                // from going on.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(a->cmdCancelar));
                QVERIFY(!a->isVisible());
            }
        });
        QVERIFY(Usuario::Pulsar(v->cmdAlta));
        const QString guardado = "SELECT count(*) FROM BoletosComentarios WHERE Comentario = '" + texto + "'";
        if (!mensaje.isEmpty()) {
            QVERIFY(abierta);
            QCOMPARE(escrito, texto);
            // The order matters: first the refusal, then the question about losing the changes,
            // and no other message between or after them.
            QCOMPARE(Pruebas::TextosMostrados(), (QStringList{mensaje, Pruebas::kPerderCambios}));
            QCOMPARE(v->griComentarios->MaxRows(), antes);
            QCOMPARE(s.Valor(guardado), "0");
            return;
        }
        QVERIFY(!abierta);
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(v->griComentarios->MaxRows(), antes + 1);
        // The days are typed without a time. The start is stored at 00:00:00 and the end at
        // 23:59:00, so the last day is covered whole.
        QCOMPARE(s.Valor("SELECT Desde || '|' || Hasta FROM BoletosComentarios WHERE Comentario = '" + texto + "'"),
                 hoy.addDays(desde).toString(Qt::ISODate) + " 00:00:00|" + hoy.addDays(hasta).toString(Qt::ISODate) + " 23:59:00");
    }

    // Each save of the ticket texts the server refuses (a driver error; for
    // the range comment also another user's overlapping comment stored
    // meanwhile): its message alone, what the user typed kept, the table as
    // it was.
    void cadaGrabacionRechazadaConservaLoTecleado_data()
    {
        // "ventana" chooses the window and with it the branch of the test. "como" tells a driver
        // error from a refusal caused by another user's comment.
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("como");
        QTest::newRow("por parada") << "parada" << "error";
        QTest::newRow("en todos los boletos") << "rango" << "error";
        QTest::newRow("en todos los boletos, otro usuario se superpuso") << "rango" << "otro";
        QTest::newRow("la baja") << "baja" << "error";
        QTest::newRow("por parada y transportista") << "transportista" << "error";
    }
    void cadaGrabacionRechazadaConservaLoTecleado()
    {
        QFETCH(QString, ventana);
        QFETCH(QString, como);
        SesionTablero s;
        // The same text is given to the scripted error and expected on the screen, so a message
        // that was reworded or had something added would fail.
        const QString mensaje = "Se perdió la conexión con el servidor";
        const QString texto = "Ascenso por la calle lateral";
        QStringList mostrados;
        QString queda;
        bool abierta = false;
        if (ventana == "parada") {
            auto v = Cm::AbrirParadas();
            QVERIFY(Usuario::Mostrar(v.get()));
            const QString parada = Cm::Dato(v->griParadas, "Codigo", 1).trimmed();
            const QString antes = Cm::ComentarioParada(s, "ZOL", parada);
            QVERIFY(Usuario::ClicCelda(v->griParadas, 2, 1));
            QVERIFY(TeclearTexto(v->txtComentario, texto));
            // The refusal is set up after the window has loaded and the text has been typed, so
            // the save is the call that meets it. It is tied to the name of one procedure.
            RechazoServidor r("Paradas_Comentarios_Bol_Alta", mensaje, RechazoServidor::Forma::Error);
            Pruebas::LimpiarGanchos();
            QVERIFY(Usuario::Pulsar(v->cmdGrabar));
            // One refused call means that the window did not try again on its own after the error.
            QCOMPARE(r.Rechazadas(), 1);
            QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
            QCOMPARE(v->txtComentario->Texto(), texto);
            QVERIFY(v->Modificado());
            QCOMPARE(Cm::ComentarioParada(s, "ZOL", parada), antes);
            return;
        }
        if (ventana == "rango" || ventana == "baja") {
            auto v = std::make_unique<frmBoletoComentario>();
            v->Fijar("Empresa", "ZOL");
            v->Design();
            QVERIFY(Usuario::Mostrar(v.get()));
            const int filas = v->griComentarios->MaxRows();
            // The order number, the removal flag and the text of every comment are joined into one
            // string. Comparing it before and after shows a change in any row, not just in the one
            // chosen.
            const QString todos = s.Valor("SELECT group_concat(Orden || Anulado || Comentario, ';') FROM BoletosComentarios");
            if (ventana == "baja") {
                QVERIFY(Usuario::ClicCelda(v->griComentarios, 2, 1));
                RechazoServidor r("Boletos_Comentarios_Baja2", mensaje, RechazoServidor::Forma::Error);
                Pruebas::LimpiarGanchos();
                // The removal asks first, so Yes has to be ready for the call to reach the server
                // at all. The error then follows as the second message.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(v->cmdBaja));
                QCOMPARE(r.Rechazadas(), 1);
                QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿ Está seguro que desea eliminar el comentario ?", mensaje}));
                QCOMPARE(v->griComentarios->MaxRows(), filas);
                QCOMPARE(s.Valor("SELECT group_concat(Orden || Anulado || Comentario, ';') FROM BoletosComentarios"), todos);
                return;
            }
            // Day 20 lies between the comments in force, which end on day 14 and begin on day 30.
            // The range is therefore free when the entry window opens, and a refusal has to come
            // from what this test sets up.
            const QDate dia = RelojSistema::Hoy().addDays(20);
            // One of the two is filled, according to the case. They are declared outside the
            // choice so that they are still alive when the entry window saves.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            // In this case the other user's comment is inserted when the save is called, after the
            // dates have been typed. The window cannot have seen it beforehand, so the overlap has
            // to be found by the server.
            if (como == "otro")
                otro.emplace("Boletos_Comentarios_Alta", [&] {
                    // EjecutarSql is expected to return an empty string, which is checked so that
                    // a failed INSERT is not taken for a missing refusal.
                    QCOMPARE(s.servidor.EjecutarSql("INSERT INTO BoletosComentarios (Empresa, Desde, Hasta, Comentario, Anulado, "
                                                    "AltaUsuario, AltaFecha, BajaUsuario) VALUES ('ZOL', '" + dia.toString(Qt::ISODate)
                                                    + " 00:00:00', '" + dia.toString(Qt::ISODate) + " 23:59:00', 'Paro', 0, "
                                                    "'DESPACH', " + Pruebas::AhoraSql() + ", '')"),
                             QString());
                });
            else
                r.emplace("Boletos_Comentarios_Alta", mensaje, RechazoServidor::Forma::Error);
            Plataforma::GanchoModal::Guionar("frmBoletoComentarioAlta", [&](QWidget* w) {
                auto* a = static_cast<frmBoletoComentarioAlta*>(w);
                QVERIFY(Usuario::Mostrar(a));
                QVERIFY(TeclearFecha(a->txtDesde, dia) && TeclearFecha(a->txtHasta, dia));
                QVERIFY(TeclearTexto(a->txtComentario, texto));
                // Earlier messages are cleared just before "Aceptar", so the list copied below
                // holds what the save alone produced.
                Pruebas::LimpiarGanchos();
                QVERIFY(Usuario::Pulsar(a->cmdAceptar));
                mostrados = Pruebas::TextosMostrados();
                abierta = a->isVisible();
                // The text and both dates are joined into one string, so a single comparison after
                // the window has closed covers everything the user typed.
                queda = a->txtComentario->Texto() + '|' + a->txtDesde->Value() + '|' + a->txtHasta->Value();
                Pruebas::LimpiarGanchos();
                // The refused entry still counts as unsaved, so leaving it brings up the question,
                // which is answered here in advance. The list was emptied on the line before, so
                // that question must be its single message.
                Plataforma::GanchoMensajes::Responder(vb::vbYes);
                QVERIFY(Usuario::Pulsar(a->cmdCancelar));
                QCOMPARE(Pruebas::TextosMostrados(), QStringList{Pruebas::kPerderCambios});
            });
            QVERIFY(Usuario::Pulsar(v->cmdAlta));
            // Whichever of the two was set up, the save must have called the procedure exactly
            // once.
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
            // The overlap message ends in "Paro", the comment inserted during the call, and not in
            // either of the demo's two.
            QCOMPARE(mostrados, QStringList{como == "otro" ? "El período se superpone con el de otro comentario vigente\nMensaje "
                                                             "superpuesto : Paro"
                                                           : mensaje});
            QVERIFY(abierta);
            QCOMPARE(queda, texto + '|' + dia.toString("dd/MM/yyyy") + '|' + dia.toString("dd/MM/yyyy"));
            QCOMPARE(s.Valor("SELECT count(*) FROM BoletosComentarios WHERE Comentario = '" + texto + "'"), "0");
            return;
        }
        auto v = Cm::AbrirTransportista();
        QVERIFY(Usuario::Mostrar(v.get()));
        // The carrier is chosen by the visible text of its entry, which is looked up by code so
        // that the test does not depend on the name.
        QVERIFY(Usuario::Elegir(v->cmbEmpresaTransportista,
                                v->cmbEmpresaTransportista->itemText(CuadroCombo::BuscarCodigo(v->cmbEmpresaTransportista, "ZOL"))));
        // Tab leaves the combo as a user would, and the grid is expected to be loaded after it.
        QVERIFY(Usuario::Tab());
        QVERIFY(v->griParadas->MaxRows() > 0);
        const QString todos = s.Valor("SELECT group_concat(EmpTransp || Parada || Comentario, ';') FROM ParadasTranspComentarios");
        // The comment is typed into the cell through the keyboard helper, so the window learns of
        // the edit by its usual way and not by a signal sent from the test.
        QVERIFY(Usuario::EscribirEnCelda(v->griParadas, Cm::Columna(v->griParadas, "Comentario"), 1, texto));
        RechazoServidor r("Paradas_Transp_Comentarios_Boletos_Insert", mensaje, RechazoServidor::Forma::Error);
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(v->cmdAlta));
        QCOMPARE(r.Rechazadas(), 1);
        // The first message is the question before saving and the second is the server's error.
        // The second is compared, since it is the one this case is about.
        QCOMPARE(Pruebas::TextosMostrados().size(), 2);
        QCOMPARE(Pruebas::TextosMostrados().last(), mensaje);
        QVERIFY(v->isVisible());
        // The edit must still count as unsaved after the refusal, because that is what makes the
        // window ask again before the text is lost.
        QVERIFY(v->HayCambiosSinGuardar());
        QCOMPARE(Cm::Dato(v->griParadas, "Comentario", 1), texto);
        QCOMPARE(s.Valor("SELECT group_concat(EmpTransp || Parada || Comentario, ';') FROM ParadasTranspComentarios"), todos);
    }

    void quitarUnComentarioPreguntaYLosAnuladosSoloSeVen()
    {
        SesionTablero s;
        auto v = std::make_unique<frmBoletoComentario>();
        v->Fijar("Empresa", "ZOL");
        v->Design();
        const int antes = v->griComentarios->MaxRows();
        v->griComentarios->SetActiveCell(1, 1);
        // The order number is read before the removal, because the row leaves the grid and the
        // number is needed to find it in the table.
        const QString orden = Cm::Dato(v->griComentarios, "Orden", 1).trimmed();
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        // The same click is made twice, first answered No and then Yes, so the loss of one row can
        // be put down to the answer.
        QTest::mouseClick(v->cmdBaja, Qt::LeftButton);
        QCOMPARE(v->griComentarios->MaxRows(), antes);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QTest::mouseClick(v->cmdBaja, Qt::LeftButton);
        QCOMPARE(Pruebas::TextosMostrados(), (QStringList{"¿ Está seguro que desea eliminar el comentario ?",
                                                          "¿ Está seguro que desea eliminar el comentario ?"}));
        QCOMPARE(v->griComentarios->MaxRows(), antes - 1);
        // The comment is not deleted from the table: its flag becomes 1 and the user who removed
        // it is noted. The two columns joined read "1SUPERV".
        QCOMPARE(s.Valor("SELECT Anulado || BajaUsuario FROM BoletosComentarios WHERE Orden = " + orden), "1SUPERV");
        // With the box ticked the grid lists more rows than before the removal, and adding and
        // removing are disabled. Unticking it enables both buttons again.
        QTest::mouseClick(v->chkAnulados, Qt::LeftButton);
        QVERIFY(v->griComentarios->MaxRows() > antes);
        QVERIFY(!v->cmdAlta->isEnabled() && !v->cmdBaja->isEnabled());
        QTest::mouseClick(v->chkAnulados, Qt::LeftButton);
        QVERIFY(v->cmdAlta->isEnabled() && v->cmdBaja->isEnabled());
    }

    // By stop and carrier.
    void otroTransportistaPreguntaYGrabaBajoElAnterior()
    {
        SesionTablero s;
        auto v = Cm::AbrirTransportista();
        QVERIFY(Usuario::Mostrar(v.get()));
        QCOMPARE(v->txtEmpresa->text(), "ZOL Zolm Bus");
        // Until a carrier is chosen there is nothing to edit, so the grid starts with no rows.
        QCOMPARE(v->griParadas->MaxRows(), 0);
        QVERIFY(v->cmbEmpresaTransportista->count() >= 2);
        Cm::Elegir(*v, "ZOL");
        vaSpread* g = v->griParadas;
        QVERIFY(g->MaxRows() > 3);
        QCOMPARE(v->TransportistaCargado(), "ZOL");
        QVERIFY(!v->HayCambiosSinGuardar());
        // A stop without comment gets one; a stop with one loses it.
        int nueva = 0, guardada = 0;
        // UsuarioAlta is filled where a comment is stored, so it tells the two kinds of stop
        // apart. The loop keeps the first row of each kind, and 0 means that none was found.
        for (int f = 1; f <= g->MaxRows(); ++f) {
            const bool tiene = !Cm::Dato(g, "UsuarioAlta", f).trimmed().isEmpty();
            if (tiene && !guardada)
                guardada = f;
            if (!tiene && !nueva)
                nueva = f;
        }
        QVERIFY(nueva && guardada);
        const QString paradaNueva = Cm::Dato(g, "Codigo", nueva).trimmed();
        const QString paradaGuardada = Cm::Dato(g, "Codigo", guardada).trimmed();
        // Just the comment may be edited; the stop's description is there to be read.
        QVERIFY(!g->Editable(Cm::Columna(g, "Descripcion"), 1));
        QVERIFY(g->Editable(Cm::Columna(g, "Comentario"), 1));
        Cm::Escribir(g, nueva, "Ascenso por la plataforma 5");
        Cm::Escribir(g, guardada, QString());
        QVERIFY(v->HayCambiosSinGuardar());
        // The reply is queued before the choice, because choosing another carrier with edits
        // pending brings up the question within Elegir.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        Cm::Elegir(*v, "RPA");
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Confirma modificación de comentarios para la empresa seleccionada?"});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().last().titulo, "Atención");
        // The combo already shows RPA when the save runs, but the edits belong to the carrier that
        // was loaded. They have to be stored under ZOL, and nothing may appear under RPA for that
        // stop.
        QCOMPARE(Cm::ComentarioTransp(s, "ZOL", paradaNueva), "Ascenso por la plataforma 5");
        QCOMPARE(Cm::ComentarioTransp(s, "ZOL", paradaGuardada), "");
        QCOMPARE(Cm::ComentarioTransp(s, "RPA", paradaNueva), "");
        QCOMPARE(v->TransportistaCargado(), "RPA");
        QVERIFY(!v->HayCambiosSinGuardar());
        // No drops the edits and loads the new carrier.
        Pruebas::LimpiarGanchos();
        // The edit is made under RPA. The count below looks through the whole table, so it would
        // also catch the text being saved under the carrier chosen next.
        Cm::Escribir(v->griParadas, 1, "No se guarda");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Cm::Elegir(*v, "ZOL");
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QCOMPARE(s.Valor("SELECT count(*) FROM ParadasTranspComentarios WHERE Comentario = 'No se guarda'"), "0");
        // Found again on reopening.
        v.reset();
        // A new window on the same server shows that the comment came from the table, along with
        // the user who wrote it.
        auto otra = Cm::AbrirTransportista();
        Cm::Elegir(*otra, "ZOL");
        bool visto = false;
        // The stop is found by its code and not by its earlier row number, so the test does not
        // depend on the order of the rows.
        for (int f = 1; f <= otra->griParadas->MaxRows(); ++f)
            if (Cm::Dato(otra->griParadas, "Codigo", f).trimmed() == paradaNueva)
                visto = Cm::Dato(otra->griParadas, "Comentario", f) == u"Ascenso por la plataforma 5" &&
                        Cm::Dato(otra->griParadas, "UsuarioAlta", f).trimmed() == u"SUPERV";
        QVERIFY(visto);
    }

    void vaciarElTransportistaPreguntaAntesDeRecargar()
    {
        SesionTablero s;
        auto v = Cm::AbrirTransportista();
        QVERIFY(Usuario::Mostrar(v.get()));
        Cm::Elegir(*v, "ZOL");
        const QString parada = Cm::Dato(v->griParadas, "Codigo", 1).trimmed();
        Cm::Escribir(v->griParadas, 1, "Guardado al vaciar");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // Clearing the text is enough to bring up the question; the field does not have to be
        // left. Yes saves under ZOL, although the combo is empty by then, and the grid is emptied
        // afterwards.
        v->cmbEmpresaTransportista->setEditText(QString());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"¿Confirma modificación de comentarios para la empresa seleccionada?"});
        QCOMPARE(Cm::ComentarioTransp(s, "ZOL", parada), "Guardado al vaciar");
        QCOMPARE(v->griParadas->MaxRows(), 0);
        // Typing a valid code selects it and loads it.
        v->cmbEmpresaTransportista->setEditText("RPA");
        QCOMPARE(v->TransportistaCargado(), "RPA");
        // The code alone was typed, and the combo completes it to the entry's full text, hence the
        // blank after "RPA".
        QVERIFY(v->cmbEmpresaTransportista->currentText().startsWith("RPA "));
        QVERIFY(v->griParadas->MaxRows() > 0);
        // Choosing the same carrier again after an edit asks once, and reloads it.
        Pruebas::LimpiarGanchos();
        // The choice by text ends in a zero timer, which this runs.
        QCoreApplication::processEvents();
        Cm::Escribir(v->griParadas, 1, "Se descarta");
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        Cm::Elegir(*v, "RPA");
        // Setting the index and sending the signal must not ask twice, so a single message is
        // expected for the one choice.
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        QVERIFY(!v->HayCambiosSinGuardar());
        // The reload has put back what the server holds, even though the carrier is the same as
        // before.
        QVERIFY(Cm::Dato(v->griParadas, "Comentario", 1) != u"Se descarta");
    }

    void aceptarGrabaYUnLoteRechazadoNoCierra()
    {
        SesionTablero s;
        auto v = Cm::AbrirTransportista();
        v->show();
        Cm::Elegir(*v, "ZOL");
        // Longer than the server takes: the batch is refused whole.
        Cm::Escribir(v->griParadas, 1, QString(101, u'w'));
        // This comment would be valid by itself. It is there to show that the batch goes in whole
        // or not at all: the 101 characters of the first row, one over the limit of 100, also keep
        // this one out.
        Cm::Escribir(v->griParadas, 2, "Este tampoco se guarda");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QTest::mouseClick(v->cmdAlta, Qt::LeftButton);
        QVERIFY(v->isVisible());
        QVERIFY(v->HayCambiosSinGuardar());
        // The first message is the question asked by "Aceptar". Its title is "Atencion", without
        // the accent that the question on changing carrier has.
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, "Atencion");
        QVERIFY(Pruebas::TextosMostrados().join('\n').contains("El comentario no puede tener más de 100 caracteres"));
        QCOMPARE(s.Valor("SELECT count(*) FROM ParadasTranspComentarios WHERE Comentario = 'Este tampoco se guarda'"), "0");
        // Mended, it saves and closes.
        Pruebas::LimpiarGanchos();
        // The first row alone is corrected. The text of the second is still in the grid from the
        // refused attempt, so both are saved now, and the count below has to be 2.
        Cm::Escribir(v->griParadas, 1, "Corto");
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QTest::mouseClick(v->cmdAlta, Qt::LeftButton);
        QVERIFY(!v->isVisible());
        QCOMPARE(s.Valor("SELECT count(*) FROM ParadasTranspComentarios WHERE Comentario IN ('Corto', 'Este tampoco se guarda')"), "2");
        // Without changes it closes without a question.
        Pruebas::LimpiarGanchos();
        auto otra = Cm::AbrirTransportista();
        otra->show();
        Cm::Elegir(*otra, "ZOL");
        // Nothing was edited after loading, so there is nothing to confirm and the window closes
        // without a message.
        QTest::mouseClick(otra->cmdAlta, Qt::LeftButton);
        QVERIFY(!otra->isVisible());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    void dejarElComboConUnCodigoInvalidoLoVacia()
    {
        SesionTablero s;
        auto v = Cm::AbrirTransportista();
        v->show();
        // What this test checks happens when the combo loses the focus, and Qt moves the focus
        // properly in an active window, so the test waits for that first.
        QApplication::setActiveWindow(v.get());
        QVERIFY(QTest::qWaitForWindowActive(v.get()));
        v->cmbEmpresaTransportista->setFocus();
        // No carrier is expected to match "XX", so leaving the field for the grid has to empty it.
        v->cmbEmpresaTransportista->setEditText("XX");
        v->griParadas->setFocus();
        // The check is repeated until it holds or times out, so it does not matter if the combo is
        // emptied a little after the focus has moved.
        QTRY_VERIFY(v->cmbEmpresaTransportista->currentText().isEmpty());
        // Towards "Cancelar" the text stays.
        v->cmbEmpresaTransportista->setFocus();
        v->cmbEmpresaTransportista->setEditText("YY");
        // The way out makes the difference: "YY" is no more valid than "XX", but a user on the way
        // to "Cancelar" is giving up the entry, so the text is left alone.
        v->cmdCancelar->setFocus();
        // The field has been left: whatever it decides on leaving has run.
        QVERIFY(v->cmdCancelar->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(v->cmbEmpresaTransportista->currentText(), "YY");
        v->close();
    }
};

ZOLM_PRUEBA(PruebaComentariosBoletos)

#include "tst_ComentariosBoletos.moc"
