// The off-line service editors against a fresh demo database: the order of
// the checks of "Aceptar", creation with one and with several copies, the
// priced items' batch, a modification that moves the departure, and the
// copy of a service to several days.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <optional>
#include <type_traits>

#include "ClientePasajeros.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "Usuario.h"
#include "passengers/offline/frmServiciosFueraLinea.h"
#include "passengers/offline/frmServiciosFueraLinea2.h"
#include "passengers/offline/frmServiciosFueraLineaCopiar.h"
#include "server/engine/Sesion.h"
#include "ui/CalendarioMeses.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

namespace {

// The day of the trips the editor makes, three weeks ahead.
QDate Dia() { return RelojSistema::Hoy().addDays(20); }

std::unique_ptr<frmServiciosFueraLinea2> NuevoEditor()
{
    // The editor reads these fields when it loads, so they are set before Cargar. "A" opens it to
    // create a service, where AbrirGuardado uses "M", and the date goes with 00:00 because
    // Completar sets the hour of departure later.
    auto e = std::make_unique<frmServiciosFueraLinea2>();
    e->Empresa = QStringLiteral("ZOL");
    e->Fecha = Dia().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00");
    e->TipoOperacion = QStringLiteral("A");
    e->PermisoModificarClase = true;
    e->Cargar();
    return e;
}

void Elegir(CuadroCombo* c, int indice)
{
    c->setCurrentIndex(indice);
}

// A complete outbound and return, 08:00 to 14:00 and 16:00 to 22:00.
void Completar(frmServiciosFueraLinea2& e)
{
    // The return runs between the same two stops in reverse: from stop 1 to stop 2, then from 2
    // back to 1.
    Elegir(e.cmbOrigenIda, 1);
    Elegir(e.cmbDestinoIda, 2);
    Elegir(e.cmbOrigenVta, 2);
    Elegir(e.cmbDestinoVta, 1);
    // The four dates are the same day, so the order of the trip rests on the hours alone. Changing
    // one hour is then enough to break one rule: 07:00 as the arrival falls before the departure
    // at 08:00.
    for (fpDateTime* f : {e.fpFechaOrigen, e.fpFechaIdaDestino, e.fpFechaVueltaOrigen, e.fpFechaVueltaDestino})
        f->SetFecha(Dia());
    e.fpHoraOrigen->SetValue(QStringLiteral("08:00"));
    e.fpHoraIdaDestino->SetValue(QStringLiteral("14:00"));
    e.fpHoraVueltaOrigen->SetValue(QStringLiteral("16:00"));
    e.fpHoraVueltaDestino->SetValue(QStringLiteral("22:00"));
    e.fpDistanciaIda->SetValor(400);
    e.fpDistanciaVuelta->SetValor(400);
    // Takes the first plan that has a text, since the list may contain blank entries, and a blank
    // one would count as no plan chosen.
    for (int i = 0; i < e.cmbPlanoMicro->count(); ++i)
        if (!e.cmbPlanoMicro->itemText(i).trimmed().isEmpty()) {
            Elegir(e.cmbPlanoMicro, i);
            break;
        }
    // This code satisfies the check on the service class, and it is also what singles out the
    // created services in the database afterwards.
    e.txtCodigoAutorizacion->setText(QStringLiteral("AUT-77"));
}

void Vaciar(CuadroCombo* c)
{
    // Clears both the chosen entry and the typed text, the state of a combo left blank. The checks
    // read what the combo shows, so no text may remain.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
}

// A demo off-line service of the new format (or of the old one) some days ahead, with a return leg.
QString ServicioGuardado(const ClientePasajeros& c, bool formatoNuevo)
{
    // A service without a row in ServiciosFueraLineaFormatos counts as the old format, which is
    // why that table is joined with LEFT JOIN and coalesce. The date must be after the day two
    // days ahead, so three days or more, and the trip needs a return origin. The earliest match is
    // taken; callers check that the id is not empty.
    return c.Valor(QStringLiteral(
                       "SELECT s.ServicioId FROM Servicios s JOIN ServiciosFueraLinea f USING (ServicioId) LEFT JOIN "
                       "ServiciosFueraLineaFormatos x USING (ServicioId) WHERE s.Estado = 'FL' AND s.Empresa = 'ZOL' AND "
                       "coalesce(x.FormatoNuevo, '0') = '%1' AND trim(f.VueltaOrigen) <> '' AND "
                       "date(s.Fecha) > %2 ORDER BY s.Fecha LIMIT 1")
                       .arg(formatoNuevo ? 1 : 0)
                       .arg(Pruebas::HoySql(2)));
}

// The editor of a stored service, opened to modify it as the services window opens it, and shown.
template <class Editor>
std::unique_ptr<Editor> AbrirGuardado(const ClientePasajeros& c, const QString& id)
{
    // Works for both editor classes, which share these field names. The service is identified by
    // company, number and departure, the departure written as day/month/year and hour as in
    // NuevoEditor. Returns null when the editor cannot load, so callers check the pointer before
    // using it.
    auto e = std::make_unique<Editor>();
    e->Empresa = QStringLiteral("ZOL");
    e->Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
    e->Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
    e->ServicioFueraLinea = true;
    // The type of operation is set on the newer editor alone. With if constexpr the assignment is
    // not compiled for the other class.
    if constexpr (std::is_same_v<Editor, frmServiciosFueraLinea2>)
        e->TipoOperacion = QStringLiteral("M");
    e->PermisoModificarClase = true;
    if (!e->Cargar())
        return nullptr;
    return e;
}

// A tab of the editor chosen with a click on its title.
bool Pestania(QTabWidget* pestanas, int indice)
{
    // True only if the click was delivered and the tab did become the current one. The point is
    // the centre of the title, in the coordinates of the tab bar that receives the click.
    return Usuario::Clic(pestanas->tabBar(), pestanas->tabBar()->tabRect(indice).center()) && pestanas->currentIndex() == indice;
}

// A demo off-line service of the old format some days ahead.
QString ServicioViejo(const ClientePasajeros& c)
{
    // Looser than ServicioGuardado with the old format: the service does not need a return leg.
    return c.Valor(QString("SELECT s.ServicioId FROM Servicios s LEFT JOIN ServiciosFueraLineaFormatos f USING (ServicioId) WHERE "
                           "s.Estado = 'FL' AND s.Empresa = 'ZOL' AND coalesce(f.FormatoNuevo, '0') = '0' AND date(s.Fecha) > "
                           + Pruebas::HoySql(2) + " ORDER BY s.Fecha LIMIT 1"));
}

int ServiciosFL(const ClientePasajeros& c)
{
    return c.Valor(QStringLiteral("SELECT count(*) FROM Servicios WHERE Estado = 'FL' AND Empresa = 'ZOL'")).toInt();
}

}  // namespace

// The tests reach the editor in two ways. Some fill the controls from code and call ValidarDatos
// or GrabarServicio, which isolates those methods; the others show the window and type, press Tab
// and click "Aceptar", which also runs what happens when a field loses the focus. Answers to the
// questions are set before the action that asks them, because the question appears inside that
// call.
class PruebaEditorFueraLinea : public QObject {
    Q_OBJECT
private slots:
    // In the simple mode a stop left in the outbound leg fills its mirror in the return: the origin becomes the
    // return's destination and the destination its origin; a stop emptied empties its mirror.
    void laIdaSeReflejaEnLaVuelta()
    {
        ClientePasajeros c;
        auto e = NuevoEditor();
        // The mirroring exists in the simple mode with a return. If the demo design does not open
        // so, the test stops here and names the cause.
        QVERIFY2(e->ModoAltaSiple && !e->VueltaNOObligatoria, "the demo design lacks the simple mode with a return");
        QVERIFY2(e->cmbOrigenIda->count() > 2 && e->cmbDestinoIda->count() > 2, "the demo lacks two stops");
        QVERIFY(Usuario::Mostrar(e.get()));
        const QString origen = e->cmbOrigenIda->itemText(1), destino = e->cmbDestinoIda->itemText(2);
        // The mirror must start blank, or the comparison after the choice could pass on a value
        // that was already there.
        QVERIFY(e->cmbDestinoVta->currentText().trimmed().isEmpty());
        // The return is filled when the focus leaves the combo, so Tab follows each choice.
        QVERIFY(Usuario::Elegir(e->cmbOrigenIda, origen));
        QVERIFY(Usuario::Tab());
        QCOMPARE(e->cmbOrigenIda->currentText(), origen);
        QCOMPARE(e->cmbDestinoVta->currentText(), origen);
        QVERIFY(Usuario::Elegir(e->cmbDestinoIda, destino));
        QVERIFY(Usuario::Tab());
        // The second stop fills its own mirror, and the next line makes sure that it did not
        // disturb the one filled first.
        QCOMPARE(e->cmbOrigenVta->currentText(), destino);
        QCOMPARE(e->cmbDestinoVta->currentText(), origen);
        // The stop is erased as a user would do it: a click into the combo, all the text selected
        // and deleted. The Tab then has to carry the empty value over to the mirror.
        QVERIFY(Usuario::Clic(e->cmbOrigenIda));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Ctrl+A"))));
        QVERIFY(Usuario::Tecla(QKeySequence(QStringLiteral("Del"))));
        QVERIFY(Usuario::Tab());
        QVERIFY(e->cmbDestinoVta->currentText().trimmed().isEmpty());
        // Emptying the origin clears only the return's destination; the other mirror keeps its
        // stop.
        QCOMPARE(e->cmbOrigenVta->currentText(), destino);
    }

    // In the simple mode the outbound arrival typed proposes the return's
    // departure a minute later (the return must leave after the arrival),
    // across midnight too; so proposed, the trip passes the checks.
    void laVueltaPropuestaSaleDespuesDeLaLlegada_data()
    {
        QTest::addColumn<QString>("llegada");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<int>("diasDespues");
        QTest::newRow("de tarde") << "14:00" << "14:01" << 0;
        // A minute after 23:59 is 00:00 of the next day, so the date of the return has to move as
        // well as its hour.
        QTest::newRow("el último minuto del día") << "23:59" << "00:00" << 1;
    }
    void laVueltaPropuestaSaleDespuesDeLaLlegada()
    {
        QFETCH(QString, llegada);
        QFETCH(QString, salida);
        QFETCH(int, diasDespues);
        ClientePasajeros c;
        auto e = NuevoEditor();
        QVERIFY2(e->ModoAltaSiple && !e->VueltaNOObligatoria, "the demo design lacks the simple mode with a return");
        QVERIFY(Usuario::Mostrar(e.get()));
        // Leaves the return departing at 16:00. That hour has to give way to the proposal, 14:01
        // in the first case, when the arrival is typed.
        Completar(*e);
        QVERIFY(e->chkModoAltaSimple->isChecked());
        QVERIFY(Usuario::EscribirSobre(e->fpHoraIdaDestino, llegada));
        QVERIFY(Usuario::Tab());
        QCOMPARE(e->fpFechaVueltaOrigen->Fecha(), Dia().addDays(diasDespues));
        QCOMPARE(e->fpHoraVueltaOrigen->Value(), salida);
        // The end of the return moves to 06:00 of the next day, later than both proposals, 14:01
        // on the day itself and 00:00 on the next. With the 22:00 set by Completar the second case
        // would end before it starts.
        e->fpFechaVueltaDestino->SetFecha(Dia().addDays(1));
        e->fpHoraVueltaDestino->SetValue(QStringLiteral("06:00"));
        // Drops the texts recorded so far, so that a failure of the next check prints just the
        // messages of ValidarDatos.
        Pruebas::LimpiarGanchos();
        QVERIFY2(e->ValidarDatos(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
    }

    void validacion_data()
    {
        // The number selects the branch of the switch that spoils a complete trip. The message is
        // the single one expected, since the checks stop at the first failure, and an empty
        // message means that the trip must pass.
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("mensaje");
        const QString origen = QStringLiteral("Debe ingresar un origen válido");
        QTest::newRow("sin origen ni destino: el origen primero") << 0 << origen;
        QTest::newRow("sin destino") << 1 << QStringLiteral("Debe ingresar un Destino válido");
        QTest::newRow("sin origen de la vuelta") << 2 << origen;
        QTest::newRow("sin destino de la vuelta") << 3 << QStringLiteral("Debe ingresar un destino válido");
        // Both departure hours are missing and the return's is reported first, with a text that
        // speaks of a destination hour.
        QTest::newRow("vuelta sin hora, antes que la ida sin hora") << 4 << QStringLiteral("Debe ingresar una hora de destino válida");
        QTest::newRow("sin hora de origen") << 5 << QStringLiteral("Debe ingresar una hora de origen válida");
        QTest::newRow("sin plano") << 6 << QStringLiteral("Debe seleccionar un plano de micro válido");
        QTest::newRow("llegada antes de salir")
            << 7 << QStringLiteral("La fecha y hora de origen debe ser menor que la fecha y hora destino");
        QTest::newRow("vuelta antes de llegar")
            << 8 << QStringLiteral("La fecha y hora de destino de la ida debe ser menor que la fecha y hora origen de la vuelta");
        QTest::newRow("sin distancia de ida") << 9 << QStringLiteral("Debe ingresar la Distancia de Ida");
        QTest::newRow("sin distancia de vuelta") << 10 << QStringLiteral("Debe ingresar la Distancia de Vuelta");
        QTest::newRow("clase sin autorización") << 11 << QStringLiteral("Debe ingresar un Código de Autorización");
        QTest::newRow("completo") << 12 << QString();
    }
    void validacion()
    {
        QFETCH(int, caso);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        auto e = NuevoEditor();
        Completar(*e);
        // The editor must open with a class already chosen: the case without an authorization code
        // relies on it, because that code is asked for on account of the class.
        QVERIFY(!e->cmbServicioClase->currentText().trimmed().isEmpty());
        // Some cases spoil two things at once, and that fixes the order of the checks: a missing
        // destination comes before a missing hour, the return's hour before the outbound's, the
        // hour before the plan, and the distance before the authorization code. Moving a check in
        // the editor shows up here as a different message.
        switch (caso) {
        case 0:
            Vaciar(e->cmbOrigenIda);
            Vaciar(e->cmbDestinoIda);
            break;
        case 1:
            Vaciar(e->cmbDestinoIda);
            e->fpHoraOrigen->SetValue(QString());
            break;
        case 2:
            Vaciar(e->cmbOrigenVta);
            break;
        case 3:
            Vaciar(e->cmbDestinoVta);
            break;
        case 4:
            e->fpHoraVueltaOrigen->SetValue(QString());
            e->fpHoraOrigen->SetValue(QString());
            break;
        case 5:
            e->fpHoraOrigen->SetValue(QString());
            Vaciar(e->cmbPlanoMicro);
            break;
        case 6:
            Vaciar(e->cmbPlanoMicro);
            break;
        case 7:
            // Arrival at 07:00 with a departure at 08:00 on the same day.
            e->fpHoraIdaDestino->SetValue(QStringLiteral("07:00"));
            break;
        case 8:
            // The return would leave at 13:00 while the outbound arrives at 14:00.
            e->fpHoraVueltaOrigen->SetValue(QStringLiteral("13:00"));
            break;
        case 9:
            e->fpDistanciaIda->SetValor(0);
            e->txtCodigoAutorizacion->clear();
            break;
        case 10:
            e->fpDistanciaVuelta->SetValor(0);
            break;
        case 11:
            e->txtCodigoAutorizacion->clear();
            break;
        default:
            break;
        }
        // The answer has to agree with the message: true without one, false with exactly one.
        QCOMPARE(e->ValidarDatos(), mensaje.isEmpty());
        QCOMPARE(Pruebas::TextosMostrados(), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
    }

    // The observations frame is titled as the user reads it.
    void elMarcoDeObservaciones()
    {
        ClientePasajeros c;
        auto e = NuevoEditor();
        QCOMPARE(e->SSFrame3->title(), QStringLiteral("Observaciones"));
        // Ties the title to the box, since a frame with the right title could stand elsewhere in
        // the window.
        QVERIFY(e->SSFrame3->isAncestorOf(e->txtObservaciones));
    }

    // Without the right to set the class its combo is disabled and empty.
    void claseSinPermiso()
    {
        ClientePasajeros c;
        // Built by hand because NuevoEditor grants the right. The right has to be set before
        // Cargar, which leaves the combo disabled or not according to it.
        auto e = std::make_unique<frmServiciosFueraLinea2>();
        e->Empresa = QStringLiteral("ZOL");
        e->Fecha = Dia().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00");
        e->PermisoModificarClase = false;
        QVERIFY(e->Cargar());
        QVERIFY(!e->cmbServicioClase->isEnabled());
        QVERIFY(e->cmbServicioClase->currentText().trimmed().isEmpty());
    }

    void crearConCopias_data()
    {
        QTest::addColumn<int>("copias");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("una") << 1 << QStringLiteral("¿Desea crear un servicio fuera de línea con la información ingresada?")
                             << QStringLiteral("Se ha creado el servicio fuera de línea con código: ");
        QTest::newRow("tres") << 3 << QStringLiteral("¿Desea crear 3 servicios fuera de línea con la información ingresada?")
                              << QStringLiteral("Se han creado los servicios fuera de línea códigos: ");
    }
    void crearConCopias()
    {
        QFETCH(int, copias);
        QFETCH(QString, pregunta);
        QFETCH(QString, aviso);
        ClientePasajeros c;
        // The demo has off-line services and items of its own, so the test compares the growth and
        // not the totals.
        const int antes = ServiciosFL(c);
        const int itemsAntes = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems")).toInt();
        auto e = NuevoEditor();
        Completar(*e);
        e->fpCantCopias->SetValor(copias);
        // The row must exist before its cells are written. The item's text starts with its number,
        // and ElegirItem is called after it to do what choosing it in the grid would do; the
        // quantity is written last so that it is the value that stands.
        e->AgregarFilasItems(1);
        e->grItems->SetText(e->ColumnaItem("Adicional"), 1, QStringLiteral("2 Servicio de catering"));
        e->ElegirItem(1);
        e->grItems->SetText(e->ColumnaItem("Cantidad"), 1, QStringLiteral("2"));
        // The window is not shown and no button is pressed: the test calls the check and then the
        // save. GrabarServicio takes false to create a service and true to modify one.
        QVERIFY(e->ValidarDatos());
        // Set before the save, which asks its question and waits for the answer within the call.
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(e->GrabarServicio(false));
        const QStringList textos = Pruebas::TextosMostrados();
        QCOMPARE(textos.size(), 2);
        // The first text is the question, in the singular for one copy and with the number for
        // several. The second is the notice, compared by its beginning because the codes given to
        // the new services follow it.
        QCOMPARE(textos[0], pregunta);
        QVERIFY2(textos[1].startsWith(aviso), qPrintable(textos[1]));
        QCOMPARE(ServiciosFL(c), antes + copias);
        // Every copy carries the item and the record of its legs.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems")).toInt(), itemsAntes + copias);
        // Finds the new services by their day and by the code typed in Completar. The join with
        // ServiciosFueraLinea makes the count fall short if a copy lacks its record of the legs.
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLinea f JOIN Servicios s USING (ServicioId) "
                                        "WHERE s.Estado = 'FL' AND date(s.Fecha) = '%1' AND f.CodigoAutorizacion = 'AUT-77'")
                             .arg(Dia().toString(Qt::ISODate)))
                     .toInt(),
                 copias);
        QVERIFY(e->Exito);
    }

    void crearRechazadoNoGraba()
    {
        ClientePasajeros c;
        const int antes = ServiciosFL(c);
        auto e = NuevoEditor();
        Completar(*e);
        // Answering no must stop the save before anything is created, and the method reports it
        // with false.
        Plataforma::GanchoMensajes::Responder(vb::vbNo);
        QVERIFY(!e->GrabarServicio(false));
        QCOMPARE(ServiciosFL(c), antes);
    }

    // A new service the server refuses: the question, then its message alone; the editor keeps what was typed and no
    // service nor item is stored.
    void crearRechazadoPorElServidor_data()
    {
        // Tells the test how to make the call fail: an answer of refusal, a failed call, or the
        // right removed just before the call.
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazado") << "rechazo" << "El cupo de servicios del día está completo";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("le quitaron el permiso") << "permiso" << "No posee permisos para crear servicios fuera de línea";
    }
    void crearRechazadoPorElServidor()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const int antes = ServiciosFL(c);
        const QString items = c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems"));
        auto e = NuevoEditor();
        QVERIFY(Usuario::Mostrar(e.get()));
        Completar(*e);
        // Replaces the 400 of Completar with 450, so that finding 450 after the refusal shows that
        // what the user typed was kept.
        QVERIFY(Usuario::EscribirSobre(e->fpDistanciaIda, QStringLiteral("450")));
        QVERIFY(Usuario::Tab());
        // One of the two is built, according to the cause. They are declared outside the branches
        // because they must still be alive when "Aceptar" makes the call.
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        const QString alta = QStringLiteral("Servicios_FueraLinea_Alta6");
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(alta, mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(alta, mensaje, RechazoServidor::Forma::Error);
        else
            otro.emplace(alta, [&] {
                // Runs at the moment of the call, when the editor has already opened with the
                // right, so the refusal has to come from the server. EjecutarSql returns the error
                // text, empty if it worked. A QCOMPARE that fails here leaves the lambda and not
                // the test, but the test is still marked as failed.
                QCOMPARE(c.servidor.EjecutarSql(QStringLiteral(
                             "DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo IN (SELECT Legajo FROM Usuarios "
                             "WHERE Usuario = 'SUPERV')")),
                         QString());
            });
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        const QStringList mostrados = Pruebas::TextosMostrados();
        QCOMPARE(mostrados.size(), 2);  // the question, and the refusal
        // The server's message is shown as it came, and there is no notice of a created service.
        QCOMPARE(mostrados.last(), mensaje);
        QVERIFY(e->isVisible());
        QVERIFY(!e->Exito);
        QCOMPARE(e->fpDistanciaIda->Valor(), 450.0);
        QCOMPARE(ServiciosFL(c), antes);
        QCOMPARE(c.Valor(QStringLiteral("SELECT count(*) FROM ServiciosFueraLineaItems")), items);
    }

    // The clearing call goes first, always; amounts go without thousands.
    void loteDeItems()
    {
        ClientePasajeros c;
        auto e = NuevoEditor();
        // Without a single item the batch still has the clearing call, which empties the temporary
        // list of what an earlier save may have left there. The date goes with the month first.
        const LoteLlamadas vacio = e->ArmarLoteItems(QStringLiteral("12/30/2026 08:00"));
        QCOMPARE(vacio.Cantidad(), 1);
        QVERIFY(vacio.Sql().contains(QLatin1String("Servicios_FueraLinea_Items_TmpDel")));
        // Two rows are added and one is filled. The blank row sends nothing, so the batch below
        // has two calls: the clearing one and one insertion.
        e->AgregarFilasItems(2);
        e->grItems->SetText(e->ColumnaItem("Adicional"), 1, QStringLiteral("3 Guía turístico"));
        e->ElegirItem(1);
        // The amount has a thousands comma and a final zero. It must travel as '1234.5', since a
        // comma inside it would not read as a number on the server.
        e->grItems->SetText(e->ColumnaItem("Importe"), 1, QStringLiteral("1,234.50"));
        e->grItems->SetText(e->ColumnaItem("Cantidad"), 1, QStringLiteral("1"));
        const LoteLlamadas lote = e->ArmarLoteItems(QStringLiteral("12/30/2026 08:00"));
        QCOMPARE(lote.Cantidad(), 2);
        const QString sql = lote.Sql();
        // Were the insertion placed before the clearing call, the item would be deleted before the
        // service is saved.
        QVERIFY(sql.indexOf(QLatin1String("Items_TmpDel")) < sql.indexOf(QLatin1String("Items_TmpIns")));
        // Of the text "3 Guía turístico" the number in front is what identifies the item in the
        // call.
        QVERIFY2(sql.contains(QLatin1String("'3'")), qPrintable(sql));
        QVERIFY2(sql.contains(QLatin1String("'1234.5'")), qPrintable(sql));
        QVERIFY2(!sql.contains(QLatin1String("1,234")), qPrintable(sql));
    }

    // After a save that moved the departure the new one is the key.
    void modificarMueveLaSalida()
    {
        ClientePasajeros c;
        // The row is followed by ServicioId, which stays the same when the departure changes. The
        // editor itself finds the service by number and date, and that date is what this test
        // moves.
        const QString id = c.Valor(QString(
            "SELECT s.ServicioId FROM Servicios s JOIN ServiciosFueraLineaFormatos f USING (ServicioId) WHERE s.Estado = 'FL' "
            "AND s.Empresa = 'ZOL' AND f.FormatoNuevo = '1' AND date(s.Fecha) > " + Pruebas::HoySql(2) + " ORDER BY s.Fecha LIMIT 1"));
        QVERIFY2(!id.isEmpty(), "The demo has no ZOL service off line in the new format after two days");
        auto e = std::make_unique<frmServiciosFueraLinea2>();
        e->Empresa = QStringLiteral("ZOL");
        e->Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        e->Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        e->ServicioFueraLinea = true;
        e->TipoOperacion = QStringLiteral("M");
        e->PermisoModificarClase = true;
        QVERIFY(e->Cargar());
        QVERIFY(!e->cmbOrigenIda->currentText().trimmed().isEmpty());
        // Leaving an hour earlier keeps the departure before the arrival, so the checks still
        // pass: 08:00 becomes 07:00. QTime wraps at midnight, so the demo service has to leave at
        // 01:00 or later; 00:30 would become 23:30 of the same day.
        const QTime hora = e->fpHoraOrigen->Hora();
        e->fpHoraOrigen->SetValue(hora.addSecs(-3600).toString(QStringLiteral("HH:mm")));
        QVERIFY2(e->ValidarDatos(), qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QVERIFY(e->GrabarServicio(true));
        const QString salida = c.Valor(QStringLiteral("SELECT strftime('%H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        QCOMPARE(salida, hora.addSecs(-3600).toString(QStringLiteral("HH:mm")));
        // A second save finds the service by its new departure.
        e->txtContratante->setText(QStringLiteral("Club O'Higgins"));
        // The editor must have taken the new departure as its key after the first save. With the
        // old one this call would look for a service that no longer leaves at that hour.
        QVERIFY(e->GrabarServicio(true));
        // The apostrophe has to reach the database as part of the name, without ending the text of
        // the call.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("Club O'Higgins"));
        // GrabarServicio(true) shows nothing when it succeeds. The question and the notice that
        // other tests see come with "Aceptar".
        QCOMPARE(Pruebas::TextosMostrados(), QStringList());
    }

    // A stored service keeps its trip's total alone: it opens with that
    // total and its legs empty (no split is made up), and once a leg is
    // typed the total is the legs' sum (an empty leg counts 0), stored so.
    void lasDistanciasDeUnServicioGuardado_data()
    {
        QTest::addColumn<bool>("formatoNuevo");
        QTest::addColumn<QString>("tramo");
        QTest::addColumn<bool>("simple");  // "Modo Alta Simple" left ticked: the return follows the outbound
        QTest::addColumn<QString>("total");
        // With 650 typed in one leg the total is 650 + 0 = 650, as the other leg is empty. In the
        // simple mode an outbound of 650 is copied to the return, 650 + 650 = 1300, but a return
        // typed there does not go back to the outbound, so the total stays 650.
        QTest::newRow("la ida") << true << "ida" << false << "650";
        QTest::newRow("la ida, la vuelta la sigue") << true << "ida" << true << "1300";
        QTest::newRow("la vuelta") << true << "vuelta" << true << "650";
        QTest::newRow("formato viejo, la ida") << false << "ida" << false << "650";
    }
    void lasDistanciasDeUnServicioGuardado()
    {
        QFETCH(bool, formatoNuevo);
        QFETCH(QString, tramo);
        QFETCH(bool, simple);
        QFETCH(QString, total);
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, formatoNuevo);
        QVERIFY2(!id.isEmpty(), "The demo has no off-line service with a return leg three days or more ahead");
        // Fixes a total that is not among the expected results, 650 and 1300, so a total left over
        // from opening cannot be mistaken for a new sum.
        QCOMPARE(c.servidor.EjecutarSql(QStringLiteral("UPDATE ServiciosFueraLinea SET Distancia = 1400 WHERE ServicioId = ") + id),
                 QString());
        // Both editors derive from EditorFueraLinea, and the rest of the test works through that
        // base without knowing which one is open.
        std::unique_ptr<EditorFueraLinea> e;
        if (formatoNuevo)
            e = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        else
            e = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        // Only the total is stored, so the legs open blank. A 0 or a half of 1400 here would be a
        // split that nobody entered.
        QVERIFY(e->fpDistanciaIda->text().trimmed().isEmpty());
        QVERIFY(e->fpDistanciaVuelta->text().trimmed().isEmpty());
        QCOMPARE(e->lblDistanciaTotal->text(), QStringLiteral("1400"));
        // 650 typed over one leg: the total is the legs' sum, stored so.
        if (e->chkModoAltaSimple->isChecked() != simple)
            QVERIFY(Usuario::Clic(e->chkModoAltaSimple, QPoint(8, e->chkModoAltaSimple->height() / 2)));
        // Confirms that the click near the left edge of the box reached the tick. It is made only
        // when the box is not yet as the case wants it.
        QCOMPARE(e->chkModoAltaSimple->isChecked(), simple);
        QVERIFY(Usuario::EscribirSobre(tramo == QLatin1String("ida") ? e->fpDistanciaIda : e->fpDistanciaVuelta,
                                       QStringLiteral("650")));
        QVERIFY(Usuario::Tab());
        // The sum is shown as soon as the field is left, before saving.
        QCOMPARE(e->lblDistanciaTotal->text(), total);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        // The question was recorded first, so the notice is the last text.
        QCOMPARE(Pruebas::TextosMostrados().last(), QStringLiteral("Se ha modificado el servicio "));
        // The cast drops the decimals, so a stored 650.0 reads "650" and can be compared with the
        // label's text.
        QCOMPARE(c.Valor(QStringLiteral("SELECT CAST(Distancia AS INT) FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 total);
        // Reopened, it shows the stored total, and saved untouched it keeps it.
        std::unique_ptr<EditorFueraLinea> otra;
        if (formatoNuevo)
            otra = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        else
            otra = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(otra);
        QVERIFY(Usuario::Mostrar(otra.get()));
        QVERIFY(otra->fpDistanciaIda->text().trimmed().isEmpty() && otra->fpDistanciaVuelta->text().trimmed().isEmpty());
        // The legs are blank again although 650 was typed before: what survives a save is their
        // sum.
        QCOMPARE(otra->lblDistanciaTotal->text(), total);
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(otra->cmdAceptar));
        // Saved with both legs blank, the service must keep its total. Storing the sum of the legs
        // at this point would replace it with 0.
        QCOMPARE(c.Valor(QStringLiteral("SELECT CAST(Distancia AS INT) FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 total);
    }

    // The observations box takes its whole frame, under the frame's title, at the editor's own size.
    void lasObservacionesLlenanSuMarco_data()
    {
        QTest::addColumn<bool>("formatoNuevo");
        QTest::newRow("formato nuevo") << true;
        QTest::newRow("formato viejo") << false;
    }
    void lasObservacionesLlenanSuMarco()
    {
        QFETCH(bool, formatoNuevo);
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, formatoNuevo);
        QVERIFY2(!id.isEmpty(), "The demo has no off-line service with a return leg three days or more ahead");
        std::unique_ptr<EditorFueraLinea> e;
        if (formatoNuevo)
            e = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        else
            e = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        // The frame's contents and the box's geometry can be compared because both are in the
        // frame's coordinates, which holds while the box is a direct child of the frame.
        const QRect marco = e->SSFrame3->contentsRect();
        const QRect cuadro = e->txtObservaciones->geometry();
        const int titulo = e->SSFrame3->fontMetrics().height();
        // Above the box there may be the height of the title's line plus 16 pixels, and below it
        // 16. The failure texts give the measured gap.
        QVERIFY2(cuadro.top() - marco.top() <= titulo + 16,
                 qPrintable(QStringLiteral("arriba del cuadro quedan %1 px").arg(cuadro.top() - marco.top())));
        QVERIFY2(marco.bottom() - cuadro.bottom() <= 16,
                 qPrintable(QStringLiteral("debajo del cuadro quedan %1 px").arg(marco.bottom() - cuadro.bottom())));
        // The width allows 32 pixels for both sides together.
        QVERIFY(marco.width() - cuadro.width() <= 32);
    }

    // A modification the server refuses: its message alone, the editor open with what the user typed, nothing stored.
    void unaModificacionRechazadaDejaElEditor_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "El servicio está bloqueado por otro usuario";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        // The %1 stands for the service's number, which is known once the editor is open and is
        // filled in by the test.
        QTest::newRow("ya no es fuera de línea") << "estado" << "El servicio %1 no es un servicio fuera de línea";
    }
    void unaModificacionRechazadaDejaElEditor()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, true);
        QVERIFY2(!id.isEmpty(), "The demo has no off-line service with a return leg three days or more ahead");
        auto e = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        // The two values the test is about to type over, read as one text, so that a single
        // comparison shows that neither was stored.
        const QString guardado = QStringLiteral("SELECT Contratante || '|' || CAST(Distancia AS INT) FROM ServiciosFueraLinea "
                                                "WHERE ServicioId = ") + id;
        const QString antes = c.Valor(guardado);
        QVERIFY(Usuario::EscribirSobre(e->fpDistanciaIda, QStringLiteral("650")));
        QVERIFY(Usuario::Tab());
        // Read after the distance is typed, so it is the new sum and not the stored total. After
        // the refusal the label must still show it.
        const QString total = e->lblDistanciaTotal->text();
        // The contracting party is on the second tab, and the box has to be visible to be typed
        // into.
        e->SSTab1->setCurrentIndex(1);
        QVERIFY(Usuario::EscribirSobre(e->txtContratante, QStringLiteral("Club Atlético Ñandú")));
        std::optional<RechazoServidor> rechazo;
        std::optional<AntesDeLlamada> otro;
        if (causa == QLatin1String("rechazo"))
            rechazo.emplace(QStringLiteral("Servicios_FueraLinea_Alta6"), mensaje);
        else if (causa == QLatin1String("error"))
            rechazo.emplace(QStringLiteral("Servicios_FueraLinea_Alta6"), mensaje, RechazoServidor::Forma::Error);
        else
            otro.emplace(QStringLiteral("Servicios_FueraLinea_Alta6"), [&] {
                // The service stops being off-line between the opening of the editor and the save,
                // as if another user had changed it, so the server has to find out when the call
                // arrives.
                QCOMPARE(c.servidor.EjecutarSql(QStringLiteral("UPDATE Servicios SET Estado = 'AC' WHERE ServicioId = ") + id),
                         QString());
            });
        // The other two messages have no %1 and stay as they are, so the text already handed to
        // the simulated refusal still matches.
        mensaje.replace(QStringLiteral("%1"), e->Servicio.trimmed());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        const QStringList mostrados = Pruebas::TextosMostrados();
        QCOMPARE(mostrados.size(), 2);  // the question, and the refusal
        QCOMPARE(mostrados.last(), mensaje);
        QVERIFY(e->isVisible());
        QVERIFY(!e->Exito);
        QCOMPARE(e->txtContratante->text(), QStringLiteral("Club Atlético Ñandú"));
        QCOMPARE(e->fpDistanciaIda->Valor(), 650.0);
        QCOMPARE(e->lblDistanciaTotal->text(), total);
        QCOMPARE(c.Valor(guardado), antes);
    }

    // A save that meets another program's write waits for it; when the other
    // outlasts the wait (cut short here), the program's own message says
    // nothing was saved, the editor keeps what was typed, and once the other
    // program is done the same "Aceptar" saves it.
    void unaGrabacionQueEsperaDemasiadoSeReintenta()
    {
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, true);
        QVERIFY2(!id.isEmpty(), "The demo has no off-line service with a return leg three days or more ahead");
        auto e = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Pestania(e->SSTab1, 1));
        QVERIFY(Usuario::EscribirSobre(e->txtContratante, QStringLiteral("Club Atlético Ñandú")));
        // The limits are global to the program, so the current ones are kept and put back by the
        // guard. It acts also when a failed check returns early, which keeps a short wait from
        // reaching the tests that follow.
        const Servidor::Limites limites = Servidor::LimitesVigentes();
        Servidor::FijarLimites({200, limites.tiempoTextoMs});
        const auto volver = qScopeGuard([limites] { Servidor::FijarLimites(limites); });
        {
            // Sets a column to its own value: the data does not change, but the transaction holds
            // the database's write lock until Terminar. SQLite has one such lock for the whole
            // file, so a write to Paradas also stops the save of a service.
            EscrituraEnCurso otra(c.servidor.Archivo(), QStringLiteral("UPDATE Paradas SET Descripcion = Descripcion WHERE Parada = 101"));
            QCOMPARE(otra.Error(), QString());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            // The first text is the question, so it is skipped. What remains must be this one
            // message, without a second one from the failed call.
            QCOMPARE(Pruebas::TextosMostrados().mid(1),
                     QStringList{QStringLiteral("Otro usuario está grabando en la base de datos y no terminó a tiempo: no se grabó "
                                                "nada. Vuelva a intentarlo.")});
            QVERIFY(e->isVisible());
            QVERIFY(!e->Exito);
            QCOMPARE(e->txtContratante->text(), QStringLiteral("Club Atlético Ñandú"));
            // Ends the other write, which frees the lock for the second attempt.
            otra.Terminar();
        }
        // Checked once the other write is over and before the retry, so that the final value can
        // only come from the second "Aceptar".
        QVERIFY(c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id)
                != QStringLiteral("Club Atlético Ñandú"));
        // Removes the messages of the first attempt, and the next line sets a new answer because
        // the question will be asked again.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        // Nothing is typed again: the same open editor has to save what it kept.
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QVERIFY2(e->Exito, qPrintable(Pruebas::TextosMostrados().join(u'\n')));
        QCOMPARE(c.Valor(QStringLiteral("SELECT Contratante FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("Club Atlético Ñandú"));
    }

    // The old format: free-text places and the old save, typed on the shown
    // editor; stored and shown again when the editor is opened anew.
    void formatoViejo()
    {
        ClientePasajeros c;
        const QString id = ServicioViejo(c);
        QVERIFY2(!id.isEmpty(), "the demo has no off-line service of the old format three days or more ahead");
        auto e = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        QVERIFY(Usuario::Completar(e->fpValorKM, QStringLiteral("1234.5")));
        // The tolls box is on the second tab, so that tab is opened before typing. The Tab key
        // afterwards leaves the box, as a user would before pressing "Aceptar".
        QVERIFY(Pestania(e->SSTab1, 1));
        QVERIFY(Usuario::EscribirSobre(e->txtPeajes, QStringLiteral("A cargo del contratante")) && Usuario::Tab());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QVERIFY2(e->Exito, qPrintable(Pruebas::TextosMostrados().join(u'|')));
        // Formatted with two decimals, so 1234.5 is compared as "1234.50" and not by the way the
        // database prints a number.
        QCOMPARE(c.Valor(QStringLiteral("SELECT Peajes || '|' || printf('%.2f', ValorKM) FROM ServiciosFueraLinea WHERE ServicioId = ") + id),
                 QStringLiteral("A cargo del contratante|1234.50"));
        // A new editor reads the values from the database. The one that saved them would show the
        // typed text whether or not it was stored.
        auto otra = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(otra);
        QCOMPARE(otra->txtPeajes->text(), QStringLiteral("A cargo del contratante"));
        QCOMPARE(otra->fpValorKM->Valor(), 1234.5);
    }

    // The old editor's save refused by the server: its answer for any
    // reason, a failed call, or the service no longer off-line meanwhile.
    // The question, then the refusal alone; the editor keeps what was typed
    // and the stored record stays as it was.
    void elFormatoViejoRechazado_data()
    {
        QTest::addColumn<QString>("causa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("rechazada") << "rechazo" << "El servicio está bloqueado por otro usuario";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("ya no es fuera de línea") << "estado" << "El servicio %1 no es un servicio fuera de línea";
    }
    void elFormatoViejoRechazado()
    {
        QFETCH(QString, causa);
        QFETCH(QString, mensaje);
        ClientePasajeros c;
        const QString id = ServicioViejo(c);
        QVERIFY2(!id.isEmpty(), "the demo has no off-line service of the old format three days or more ahead");
        auto e = AbrirGuardado<frmServiciosFueraLinea>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        // The two fields this test types over, joined so that one comparison covers both.
        const QString guardado = QStringLiteral("SELECT Peajes || '|' || printf('%.2f', ValorKM) FROM ServiciosFueraLinea WHERE ServicioId = ") + id;
        const QString antes = c.Valor(guardado);
        QVERIFY(Usuario::Completar(e->fpValorKM, QStringLiteral("777")));
        QVERIFY(Pestania(e->SSTab1, 1));
        QVERIFY(Usuario::EscribirSobre(e->txtPeajes, QStringLiteral("Compartidos")) && Usuario::Tab());
        // Holds an SQL change in the "estado" case alone. It is empty in the other two, where the
        // call itself is answered with a refusal or an error.
        const QString cambio = causa == QLatin1String("estado") ? QStringLiteral("UPDATE Servicios SET Estado = 'AC' WHERE ServicioId = ") + id
                                                                : QString();
        // The old editor saves through Servicios_FueraLinea_Alta5, not the Alta6 of the new one,
        // so a refusal set on the other name would never be met. The object must outlive the press
        // of "Aceptar", and it is asked afterwards whether the call arrived.
        const RechazoOCambio rechazo(c.servidor, QStringLiteral("Servicios_FueraLinea_Alta5"), cambio, mensaje,
                                     causa == QLatin1String("rechazo") ? RechazoServidor::Forma::Respuesta : RechazoServidor::Forma::Error);
        mensaje.replace(QStringLiteral("%1"), e->Servicio.trimmed());
        // Whatever was shown while typing is dropped, so that the count of two below covers the
        // question and the refusal.
        Pruebas::LimpiarGanchos();
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        // Shows that the save got as far as the server. Without it, a message from the editor's
        // own checks could pass for the refusal.
        QVERIFY(rechazo.Alcanzado());
        const QStringList mostrados = Pruebas::TextosMostrados();
        QVERIFY2(mostrados.size() == 2 && mostrados.last() == mensaje, qPrintable(mostrados.join(u'|')));
        QVERIFY(e->isVisible());
        QVERIFY(!e->Exito);
        QCOMPARE(e->txtPeajes->text(), QStringLiteral("Compartidos"));
        QCOMPARE(e->fpValorKM->Valor(), 777.0);
        QCOMPARE(c.Valor(guardado), antes);
    }

    // The value per kilometre typed on both sides of its bounds: up to
    // 99,999,999.99 stored exact; one more refused as the field is left,
    // with the bound named, the field keeping the focus.
    void elValorPorKilometroEnSusLimites_data()
    {
        QTest::addColumn<QString>("tecleado");
        // The text expected from the database, with two decimals: "0" typed is stored as "0.00".
        QTest::addColumn<QString>("guardado");   // empty: refused
        QTest::newRow("cero") << "0" << "0.00";
        QTest::newRow("un centavo") << "0.01" << "0.01";
        QTest::newRow("con decimales") << "1234.56" << "1234.56";
        // The bound itself is accepted. The next row is the first whole number above it and is
        // refused.
        QTest::newRow("el mayor") << "99999999.99" << "99999999.99";
        QTest::newRow("uno más que el mayor") << "100000000" << "";
    }
    void elValorPorKilometroEnSusLimites()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, guardado);
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, true);
        QVERIFY2(!id.isEmpty(), "the demo has no off-line service with a return leg three days or more ahead");
        auto e = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        QVERIFY(e);
        QVERIFY(Usuario::Mostrar(e.get()));
        // Two fixed decimals make the comparison exact as text, up to 99999999.99.
        const QString valor = QStringLiteral("SELECT printf('%.2f', ValorKM) FROM ServiciosFueraLinea WHERE ServicioId = ") + id;
        const QString antes = c.Valor(valor);
        QVERIFY(Usuario::Escribir(e->fpValorKM, tecleado));
        QVERIFY(Usuario::Tab());
        if (guardado.isEmpty()) {
            // Read after the Tab and before "Aceptar", so the message is known to come from
            // leaving the field. The bound is written in it with thousands separators.
            const QStringList textos = Pruebas::TomarTextosMostrados();
            QVERIFY2(textos.size() == 1 && textos.first().contains(QStringLiteral("99,999,999.99")), qPrintable(textos.join(u'|')));
            // The focus stays in the field, so the user cannot go on with a value that was
            // refused.
            QVERIFY(e->fpValorKM->hasFocus());
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            // "Aceptar" is pressed all the same: the editor must stay open and the stored value
            // must not change. The prepared answer is there so that a question, if one were asked,
            // would not be what stops the save.
            QVERIFY(Usuario::Pulsar(e->cmdAceptar));
            QVERIFY(e->isVisible());
            QCOMPARE(c.Valor(valor), antes);
            return;
        }
        // A value within the bounds is accepted without a message when the field is left.
        QVERIFY(Pruebas::TomarTextosMostrados().isEmpty());
        Plataforma::GanchoMensajes::Responder(vb::vbYes);
        QVERIFY(Usuario::Pulsar(e->cmdAceptar));
        QVERIFY2(e->Exito, qPrintable(Pruebas::TextosMostrados().join(u'|')));
        QCOMPARE(c.Valor(valor), guardado);
        auto otra = AbrirGuardado<frmServiciosFueraLinea2>(c, id);
        QVERIFY(otra);
        // QCOMPARE allows doubles a tiny relative difference, so this checks what the reopened
        // editor shows; the exact check is the one on the text from the database.
        QCOMPARE(otra->fpValorKM->Valor(), guardado.toDouble());
    }
};
ZOLM_PRUEBA(PruebaEditorFueraLinea)

class PruebaCopiaFueraLinea : public QObject {
    Q_OBJECT

    // The copy window of a stored off-line service, shown.
    static std::unique_ptr<frmServiciosFueraLineaCopiar> Copia(const ClientePasajeros& c, const QString& id)
    {
        // The window needs the company, the number and the departure of the service to load it.
        // Null is returned if it does not load or does not appear, so callers check the pointer
        // before clicking on it.
        auto v = std::make_unique<frmServiciosFueraLineaCopiar>();
        v->Empresa = QStringLiteral("ZOL");
        v->Servicio = c.Valor(QStringLiteral("SELECT Servicio FROM Servicios WHERE ServicioId = ") + id);
        v->Fecha = c.Valor(QStringLiteral("SELECT strftime('%d/%m/%Y %H:%M', Fecha) FROM Servicios WHERE ServicioId = ") + id);
        if (!v->Cargar() || !Usuario::Mostrar(v.get()))
            return nullptr;
        return v;
    }
    // A day clicked on the calendar, Ctrl held to add it to the days chosen.
    static bool Dia(frmServiciosFueraLineaCopiar& v, const QDate& dia)
    {
        // The rectangle is empty when the day is not in the months on display. The warning names
        // the day, because the caller would otherwise report just a false.
        const QRect r = v.ssCalendario->RectanguloDia(dia);
        if (r.isEmpty()) {
            qWarning("the calendar does not show %s", qPrintable(dia.toString()));
            return false;
        }
        return Usuario::Clic(v.ssCalendario, r.center(), Qt::ControlModifier);
    }
    // The off-line services of the copied one's trip that leave that day.
    static int Copias(const ClientePasajeros& c, const QString& id, const QDate& dia)
    {
        // A copy is recognised by its company, origin, destination and day, and the copied service
        // itself is left out. Services that were there before are counted too, so callers take the
        // count before and after and compare the difference.
        return c.Valor(QStringLiteral("SELECT count(*) FROM Servicios s JOIN Servicios o ON o.ServicioId = %1 WHERE s.Estado = 'FL' AND "
                                      "s.Empresa = o.Empresa AND s.FueraLineaOrigen = o.FueraLineaOrigen AND s.FueraLineaDestino = "
                                      "o.FueraLineaDestino AND date(s.Fecha) = '%2' AND s.ServicioId <> o.ServicioId")
                           .arg(id, dia.toString(Qt::ISODate)))
            .toInt();
    }

private slots:
    // Two days clicked on the calendar, two copies typed for the second: each
    // day gets its copies, each row says what it made.
    void laCopiaADosDias()
    {
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, true);
        QVERIFY2(!id.isEmpty(), "the demo has no off-line service with a return leg three days or more ahead");
        const QDate salida = QDate::fromString(c.Valor(QStringLiteral("SELECT date(Fecha) FROM Servicios WHERE ServicioId = ") + id), Qt::ISODate);
        auto v = Copia(c, id);
        QVERIFY(v);
        QVERIFY(Dia(*v, salida.addDays(1)));
        QVERIFY(Dia(*v, salida.addDays(3)));
        // Both counts are taken before "Aplicar", since the demo may already have that trip on
        // those days.
        const int antes1 = Copias(c, id, salida.addDays(1)), antes3 = Copias(c, id, salida.addDays(3));
        vaSpread* g = v->grdFechasSeleccionadas;
        // One row for each day clicked, in the order of the dates: row 1 is the day after the
        // departure and row 2 the third day after it.
        QCOMPARE(g->MaxRows(), 2);
        // The first row is left as it came, which has to mean one copy: its day must gain 1 and
        // the other 2.
        QVERIFY(Usuario::EscribirEnCelda(g, v->colCantidad, 2, QStringLiteral("2")));
        QVERIFY(Usuario::Pulsar(v->cmdAplicar));
        // The result is told in the grid and not in a message box. Column 2 of each row starts
        // with "Creados:" when its copies were made.
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QVERIFY2(g->GetText(2, 1).startsWith(QStringLiteral("Creados:")), qPrintable(g->GetText(2, 1)));
        QVERIFY2(g->GetText(2, 2).startsWith(QStringLiteral("Creados:")), qPrintable(g->GetText(2, 2)));
        QCOMPARE(Copias(c, id, salida.addDays(1)), antes1 + 1);
        QCOMPARE(Copias(c, id, salida.addDays(3)), antes3 + 2);
        // The button is disabled once the copies are made, so a second press cannot create them
        // again.
        QVERIFY(!v->cmdAplicar->isEnabled());
    }

    // A day's copy refused by the server: the right taken away meanwhile,
    // another user's service of that trip that day meanwhile, or the call
    // fails. The refused day's row says so and gets no copy; the other day's
    // copy is made.
    void unDiaRechazado_data()
    {
        QTest::addColumn<QString>("causa");
        // The exact text for the second day. An existing service is explained, while the missing
        // right and the failed call both read "Error".
        QTest::addColumn<QString>("fila");   // what the refused day's row says
        QTest::newRow("sin el derecho") << "derecho" << "Error";
        QTest::newRow("otro usuario lo copió") << "otro" << "El servicio ya existe (1)";
        QTest::newRow("falla la sentencia") << "error" << "Error";
    }
    void unDiaRechazado()
    {
        QFETCH(QString, causa);
        QFETCH(QString, fila);
        ClientePasajeros c;
        const QString id = ServicioGuardado(c, true);
        QVERIFY2(!id.isEmpty(), "the demo has no off-line service with a return leg three days or more ahead");
        const QDate salida = QDate::fromString(c.Valor(QStringLiteral("SELECT date(Fecha) FROM Servicios WHERE ServicioId = ") + id), Qt::ISODate);
        auto v = Copia(c, id);
        QVERIFY(v);
        QVERIFY(Dia(*v, salida.addDays(1)));
        QVERIFY(Dia(*v, salida.addDays(2)));
        const int antes1 = Copias(c, id, salida.addDays(1)), antes2 = Copias(c, id, salida.addDays(2));
        // One of the two is built, according to the cause, and the pointer that is not null tells
        // the later check which one to ask.
        std::unique_ptr<RechazoServidor> rechazo;
        std::unique_ptr<AntesDeLlamada> otro;
        if (causa == QLatin1String("error")) {
            rechazo = std::make_unique<RechazoServidor>(QStringLiteral("Servicios_FueraLinea_Copiar3"),
                                                        QStringLiteral("Se perdió la conexión con el servidor"), RechazoServidor::Forma::Error);
            // The days are copied with one call each, so refusing from the second call lets the
            // first day through and hits the second.
            rechazo->DesdeLaLlamada(2);
        } else {
            // Either the right to copy is taken from the user, or another user's service is added
            // for the same company and trip. The '+2 days' must match the second day clicked
            // above, or the service would not clash with it.
            const QString sql = causa == QLatin1String("derecho")
                                    ? QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo = (SELECT Legajo FROM "
                                                     "Usuarios WHERE Usuario = 'SUPERV') AND Accion IN (SELECT Accion FROM Seguridad_Acciones "
                                                     "WHERE Descripcion = 'Servicios Fuera de Línea (Copiar)')")
                                    : QStringLiteral("INSERT INTO Servicios (Empresa, Servicio, Fecha, Estado, FueraLineaOrigen, FueraLineaDestino, "
                                                     "AltaUsuario) SELECT Empresa, 'F998', datetime(Fecha, '+2 days'), 'FL', FueraLineaOrigen, "
                                                     "FueraLineaDestino, 'OTRO' FROM Servicios WHERE ServicioId = ") + id;
            // The lambda runs later, when "Aplicar" makes the call, and by then the local sql of
            // this block is gone. It is therefore captured by copy, while c lives to the end of
            // the test and goes by reference.
            otro = std::make_unique<AntesDeLlamada>(QStringLiteral("Servicios_FueraLinea_Copiar3"), [&c, sql] {
                QCOMPARE(c.servidor.EjecutarSql(sql), QString());
            });
            // The change is made just before the second call, when the first day has already been
            // copied.
            otro->SoloLaVez(2);
        }
        QVERIFY(Usuario::Pulsar(v->cmdAplicar));
        // Makes sure that the obstacle was really met: one refused call, or two calls seen, which
        // also shows that the window went on to the second day.
        QVERIFY(rechazo ? rechazo->Rechazadas() == 1 : otro->Veces() == 2);
        vaSpread* g = v->grdFechasSeleccionadas;
        QVERIFY2(g->GetText(2, 1).startsWith(QStringLiteral("Creados:")), qPrintable(g->GetText(2, 1)));
        QCOMPARE(g->GetText(2, 2), fila);
        QCOMPARE(Copias(c, id, salida.addDays(1)), antes1 + 1);
        // In the "otro" case the count grows by one although no copy was made, because the other
        // user's service has the same trip and day and meets the conditions of Copias.
        QCOMPARE(Copias(c, id, salida.addDays(2)), antes2 + (causa == QLatin1String("otro") ? 1 : 0));
        // A failed call is said by the driver, once.
        QCOMPARE(Pruebas::TextosMostrados().size(), causa == QLatin1String("error") ? 1 : 0);
    }
};
ZOLM_PRUEBA(PruebaCopiaFueraLinea)

#include "tst_ServiciosFueraLinea.moc"
