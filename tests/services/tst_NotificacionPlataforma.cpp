// The platform notice of a service: recorded the first time without the
// "Notificado" box, its fields compulsory once the box is ticked, the
// request day sent month first (an empty day as the empty date), the notice
// found again on reopening, and a notice the server refuses kept in the
// window.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/texts/frmServiciosPlataformaNotificacion.h"

namespace {
namespace NotificacionPrueba {

// A ZOL departure still to leave without a notice: its id, code and
// departure as the board's grid holds it.
QStringList SinNotificacion(const SesionTablero& s)
{
    // The time limit comes from RelojSistema and not from the database's own clock. Its format
    // sorts as text in time order, which the > comparison needs. No match gives an empty list
    // after the split, so callers check for three parts before using any.
    return s.Valor("SELECT x.ServicioId || '|' || x.Servicio || '|' || strftime('%d/%m/%Y %H:%M', x.Fecha) FROM Servicios x "
                "WHERE x.Empresa = 'ZOL' AND x.Estado = 'AC' AND x.Fecha > '"
                + RelojSistema::Ahora().toString("yyyy-MM-dd HH:mm:ss") + "' "
                "AND NOT EXISTS (SELECT 1 FROM ServiciosNotificacionPedidos n WHERE n.ServicioId = x.ServicioId) "
                "ORDER BY x.Fecha LIMIT 1")
        .split(u'|', Qt::SkipEmptyParts);
}
// A plain C string because QVERIFY2 takes its message as const char*.
constexpr const char* kSinServicio = "The demo has no ZOL service on sale still to leave without a platform notice";

// Returns null when the window cannot be shown, so each caller verifies the pointer first. Fecha
// and FechaDMA get the same day-first text, as SinNotificacion formats it.
std::unique_ptr<frmServiciosPlataformaNotificacion> Abrir(const QString& servicio, const QString& fecha)
{
    auto v = std::make_unique<frmServiciosPlataformaNotificacion>();
    v->Fijar("Empresa", "ZOL").Fijar("Servicio", servicio).Fijar("Fecha", fecha).Fijar("FechaDMA", fecha);
    v->Cargar();
    if (!Usuario::Mostrar(v.get()))
        return nullptr;
    return v;
}

// A field emptied as a user does: clicked, all of it selected, deleted.
[[nodiscard]] bool Vaciar(QWidget* campo)
{
    return Usuario::Clic(campo) && Usuario::Tecla(QKeySequence::SelectAll) && Usuario::Tecla(QKeySequence::Delete);
}

// The fields are joined with bars so that one comparison covers the row. NULL joined with || would
// make the whole text NULL, hence the coalesce on the date. Without a row the result is an empty
// text, which no stored notice can give because the bars are always there.
QString Pedido(const SesionTablero& s, const QString& id)
{
    return s.Valor("SELECT Solicitante || '|' || NroOrden || '|' || coalesce(FechaPedido, '') || '|' || Notificado || '|' || Agencia "
                   "FROM ServiciosNotificacionPedidos WHERE ServicioId = " + id);
}

} // namespace NotificacionPrueba
} // namespace

namespace Np = NotificacionPrueba;

// An accepted notice closes its window and a refused one leaves it open, so isVisible() after
// cmdTraficoAcepta tells the two apart throughout these tests.
class PruebaNotificacionPlataforma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laPrimeraVezSeRegistraSinNotificar()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        auto v = Np::Abrir(sv[1], sv[2]);
        QVERIFY(v);
        QCOMPARE(v->txtFecha->text(), sv[2]);
        QVERIFY(v->EsNuevo());
        // A service without a notice cannot be ticked as notified yet; the box is enabled only on
        // reopening, once a record exists.
        QVERIFY(!v->chkNotificado->isEnabled());
        QVERIFY(v->txtSolicitante->text().isEmpty());
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        QVERIFY(!v->isVisible());
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        // Requester, order number and date are empty, Notificado is 0 and the agency is RET001:
        // without the tick, none of the fields is required.
        QCOMPARE(Np::Pedido(s, sv[0]), "|||0|RET001");
    }

    void notificadoExigeLosDatosYElDiaVaMesPrimero()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        // Counted back from the program's clock, so the test does not depend on the day it runs.
        const QDate pedido = RelojSistema::Hoy().addDays(-8);
        {
            // This window is gone at the end of the block, so the values checked in the next one
            // come from the stored notice.
            auto v = Np::Abrir(sv[1], sv[2]);
            QVERIFY(v);
            QVERIFY(Usuario::Completar(v->txtSolicitante, "Jefe de andenes Ruiz"));
            QVERIFY(Usuario::Completar(v->txtNroOrden, "OP-77"));
            QVERIFY(TeclearFecha(v->txtFechaPedido, pedido));
            QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        }
        // Typed day first and stored in ISO form, with Notificado still 0 because the box could
        // not be ticked the first time.
        QCOMPARE(Np::Pedido(s, sv[0]), "Jefe de andenes Ruiz|OP-77|" + pedido.toString(Qt::ISODate) + "|0|RET001");
        auto v = Np::Abrir(sv[1], sv[2]);
        QVERIFY(v);
        QVERIFY(!v->EsNuevo());
        QVERIFY(v->chkNotificado->isEnabled());
        QCOMPARE(v->txtSolicitante->text(), "Jefe de andenes Ruiz");
        QCOMPARE(v->txtNroOrden->text(), "OP-77");
        QCOMPARE(v->txtFechaPedido->Fecha(), pedido);
        QVERIFY(!v->chkNotificado->isChecked());
        // Ticked, a requester of blanks counts as none.
        QVERIFY(Usuario::Pulsar(v->chkNotificado));
        // Emptied first, so that the field holds only the three blanks; they must be refused as an
        // empty one would be.
        QVERIFY(Np::Vaciar(v->txtSolicitante) && Usuario::Teclear("   "));
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        QVERIFY(v->isVisible());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Debe ingresar el nombre del solicitante"});
        // The focus goes back to the field at fault. The next keystrokes rely on it: they are sent
        // without clicking the field again, and so is the order number after its own refusal.
        QCOMPARE(v->focusWidget(), v->txtSolicitante);
        QVERIFY(Usuario::Tecla(QKeySequence::SelectAll) && Usuario::Teclear("Jefe de andenes Ruiz"));
        QVERIFY(Np::Vaciar(v->txtNroOrden));
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        QCOMPARE(Pruebas::TextosMostrados().last(), "Debe ingresar el numero de orden");
        QVERIFY(Usuario::Teclear("OP-78"));
        // A null date leaves the field empty. Requester and order are valid by now, so the date is
        // the only thing missing.
        QVERIFY(TeclearFecha(v->txtFechaPedido, QDate()));
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        QCOMPARE(Pruebas::TextosMostrados().last(), "Debe ingresar la fecha de pedido");
        // Day and month are both below 13, so a swap would still be a valid date and pass
        // unnoticed. 5 March must be sent as "3/5/2025" and stored as 2025-03-05; read day first
        // it would become 3 May.
        QVERIFY(TeclearFecha(v->txtFechaPedido, QDate(2025, 3, 5)));
        QCOMPARE(v->FechaPedidoEnviada(), "3/5/2025");
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        QVERIFY(!v->isVisible());
        QCOMPARE(Np::Pedido(s, sv[0]), "Jefe de andenes Ruiz|OP-78|2025-03-05|1|RET001");
        // The notice and the service each keep their own Notificado, and a save has to change
        // both; the same pair is checked again once the box is unticked.
        QCOMPARE(s.Valor("SELECT Notificado FROM Servicios WHERE ServicioId = " + sv[0]), "1");
        // Unticked: updated with 0 and nothing required.
        auto otra = Np::Abrir(sv[1], sv[2]);
        QVERIFY(otra);
        QVERIFY(otra->chkNotificado->isChecked());
        QVERIFY(Usuario::Pulsar(otra->chkNotificado));
        // The same empty requester that was refused with the box ticked is accepted now, and the
        // order and the date keep their values.
        QVERIFY(Np::Vaciar(otra->txtSolicitante));
        QVERIFY(Usuario::Pulsar(otra->cmdTraficoAcepta));
        QVERIFY(!otra->isVisible());
        QCOMPARE(Np::Pedido(s, sv[0]), "|OP-78|2025-03-05|0|RET001");
        QCOMPARE(s.Valor("SELECT Notificado FROM Servicios WHERE ServicioId = " + sv[0]), "0");
    }

    void losCamposTienenSuLargoYCancelarNoGraba()
    {
        SesionTablero s;
        const QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        auto v = Np::Abrir(sv[1], sv[2]);
        QVERIFY(v);
        // The field holds 50 characters. Of the 60 letters typed the first 50 stay, and nothing
        // typed after them gets in. The order number below stops at 10 of its 12 digits in the
        // same way.
        QVERIFY(Usuario::Escribir(v->txtSolicitante, QString(60, u's') + "'~"));
        QCOMPARE(v->txtSolicitante->text(), QString(50, u's'));
        QVERIFY(Usuario::Escribir(v->txtNroOrden, "123456789012"));
        QCOMPARE(v->txtNroOrden->text(), "1234567890");
        QVERIFY(Usuario::Pulsar(v->cmdTraficoCancelar));
        QVERIFY(!v->isVisible());
        // No row at all, as opposed to the "|||0|RET001" that accepting an empty notice leaves.
        QCOMPARE(Np::Pedido(s, sv[0]), "");
    }

    // The user types the notice and accepts; the server refuses its record
    // or its change (a driver error, or its own check once another user
    // recorded the notice, or deleted it, meanwhile): its message alone, the
    // window with what was typed, the table as the other user left it.
    void unaNotificacionRechazadaQuedaEnLaVentana_data()
    {
        // existente chooses between recording and changing a notice. como says who causes the
        // refusal: a simulated error, another user acting just before the call, or the server's
        // own check on an unknown service.
        QTest::addColumn<bool>("existente");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("el registro, un error") << false << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("el registro, otro usuario lo registró") << false << "otro"
                                                               << "Ya existe la notificación del servicio para la agencia";
        QTest::newRow("el cambio, un error") << true << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("el cambio, otro usuario la borró") << true << "otro" << "El servicio no tiene notificación a la plataforma";
        QTest::newRow("un servicio que el servidor no conoce") << false << "desconocido" << "No existe el servicio Z999";
    }
    void unaNotificacionRechazadaQuedaEnLaVentana()
    {
        QFETCH(bool, existente);
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionTablero s;
        QStringList sv = Np::SinNotificacion(s);
        QVERIFY2(sv.size() == 3, Np::kSinServicio);
        // Id 0 and code Z999 stand for a service that is not in the tables, so Pedido is empty
        // before and after. The window still opens with them, and only the save is refused.
        if (como == "desconocido")
            sv = QStringList{"0", "Z999", RelojSistema::Hoy().addDays(1).toString("dd/MM/yyyy") + " 03:33"};
        // Inserted before the window opens, because the opening is what decides whether the notice
        // is new.
        if (existente)
            s.Sql("INSERT INTO ServiciosNotificacionPedidos (ServicioId, Agencia, Solicitante, NroOrden, Notificado, AltaUsuario, "
                  "AltaFecha) VALUES (" + sv[0] + ", 'RET001', 'Jefe de andenes Ruiz', 'OP-7', 0, 'DESPACH', " + Pruebas::AhoraSql() + ")");
        // The window chooses the procedure by what it found on opening, so the simulated refusal
        // has to be hooked to the matching one.
        const QString procedimiento = existente ? "Servicios_Notificacion_Plataforma_Update" : "Servicios_Notificacion_Plataforma_Insert";
        auto v = Np::Abrir(sv[1], sv[2]);
        QVERIFY(v);
        QCOMPARE(v->EsNuevo(), !existente);
        QVERIFY(Usuario::EscribirSobre(v->txtSolicitante, "Inspector Díaz") && Usuario::Tab());
        QVERIFY(Usuario::EscribirSobre(v->txtNroOrden, "OP-1") && Usuario::Tab());
        // At most one of the two is filled. Being optional they can be created inside the if and
        // still last until the end of the test; for the unknown service both stay empty.
        std::optional<RechazoServidor> r;
        std::optional<AntesDeLlamada> otro;
        if (como == "error")
            r.emplace(procedimiento, mensaje, RechazoServidor::Forma::Error);
        else if (como == "otro")
            otro.emplace(procedimiento, [&] {
                // Runs between the press and the server's procedure, once the window has already
                // settled on insert or update. A deleted notice makes the update fail and an added
                // one makes the insert fail. The empty text expected means that the statement ran
                // without error.
                QCOMPARE(s.servidor.EjecutarSql(existente ? "DELETE FROM ServiciosNotificacionPedidos WHERE ServicioId = " + sv[0]
                                                          : "INSERT INTO ServiciosNotificacionPedidos (ServicioId, Agencia, Solicitante, "
                                                            "NroOrden, Notificado, AltaUsuario, AltaFecha) VALUES (" + sv[0]
                                                            + ", 'RET001', 'Otro', 'OP-9', 0, 'DESPACH', " + Pruebas::AhoraSql() + ")"),
                         QString());
            });
        // For "otro" the table will change during the call, so the expected state is written by
        // hand: nothing after the deletion, the other user's row after the insertion. In the other
        // cases it is read now and must not change.
        const QString antes = como == "otro" ? (existente ? QString() : "Otro|OP-9||0|RET001") : Np::Pedido(s, sv[0]);
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(v->cmdTraficoAcepta));
        // Confirms that the hooked call was reached exactly once. The unknown service has no hook,
        // so there is nothing to count.
        if (r || otro)
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        QVERIFY(v->isVisible());
        QCOMPARE(v->txtSolicitante->text(), "Inspector Díaz");
        QCOMPARE(v->txtNroOrden->text(), "OP-1");
        QCOMPARE(Pruebas::TextosMostrados().size(), 1);
        // Searched and not compared whole, since a driver error may carry more text around the
        // message; the actual text is printed if the check fails.
        QVERIFY2(Pruebas::TextosMostrados().first().contains(mensaje), qPrintable(Pruebas::TextosMostrados().first()));
        QCOMPARE(Np::Pedido(s, sv[0]), antes);
        QVERIFY(Usuario::CajaDeCierre(v.get()));
    }
};

ZOLM_PRUEBA(PruebaNotificacionPlataforma)

#include "tst_NotificacionPlataforma.moc"
