// The dialog's closing actions: the modified division, the execution of the
// link (the passengers' moves and the link in one batch) and the
// cancellation of the pre-link.
#include <QInputDialog>
#include <QSet>

#include "FechasVinculo.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmServiciosVincularModCon.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmServiciosVincularModCon_AccionesInterno {

using Estado = DivisionButacas::Estado;

// A field of a move row at its fixed width: cut, or padded with blanks.
QString Ancho(const QString& texto, int ancho) { return texto.left(ancho).leftJustified(ancho, u' '); }

// Builds the set of seat names that ListaA and ListaB test against. Names are stored trimmed, so "
// 12" goes in as "12", and a seat listed twice counts once.
QSet<QString> Asientos(const QList<DivisionButacas::Tomada>& lista)
{
    QSet<QString> asientos;
    for (const DivisionButacas::Tomada& e : lista)
        asientos.insert(e.Asiento.trimmed());
    return asientos;
}

} // namespace frmServiciosVincularModCon_AccionesInterno
} // namespace

// Walks the board, not the list: a listed seat that is not in state Seleccionada is left out. With
// seats 1, 2 and 3 listed, 1, 2 and 7 assigned and 3 selected, this gives seat 3 while ListaB
// gives seat 7; seats 1 and 2 appear in neither, so the two lists together carry just the
// differences from what was listed.
QString frmServiciosVincularModCon::ListaA(int lado) const
{
    namespace I = frmServiciosVincularModCon_AccionesInterno;
    const QSet<QString> listados = I::Asientos(lado == 0 ? Lista1 : Lista2);
    return Tablero.Lista(lado, I::Estado::Seleccionada, [&listados](const QString& n) { return listados.contains(n); });
}

// The negated test is what separates a newly assigned seat from one that was already listed for
// the service.
QString frmServiciosVincularModCon::ListaB(int lado) const
{
    namespace I = frmServiciosVincularModCon_AccionesInterno;
    const QSet<QString> listados = I::Asientos(lado == 0 ? Lista1 : Lista2);
    return Tablero.Lista(lado, I::Estado::Asignada, [&listados](const QString& n) { return !listados.contains(n); });
}

// Takes no filter, unlike ListaA and ListaB: linking and cancelling send the whole assignment of a
// side, not its differences.
QString frmServiciosVincularModCon::ListaAsignadas(int lado) const
{
    return Tablero.Lista(lado, frmServiciosVincularModCon_AccionesInterno::Estado::Asignada);
}

// Parameters go by position, so the order of this chain is part of the call: both services, then
// agency and user, then A and B of service 1 followed by A and B of service 2. Side 0 of the board
// is service 1 and side 1 is service 2.
Llamada frmServiciosVincularModCon::LlamadaModificar() const
{
    const ClsAplicacion& app = *Aplicacion();
    return std::move(Llamada(QStringLiteral("Servicios_Vinculacion_Modifica"))
                         .Texto(Empresa1)
                         .Texto(Servicio1)
                         .FechaHora(m_salida1)
                         .Texto(Servicio2)
                         .FechaHora(m_salida2)
                         .Texto(app.Agencia)
                         .Texto(app.Usuario)
                         .Texto(ListaA(0))
                         .Texto(ListaB(0))
                         .Texto(ListaA(1))
                         .Texto(ListaB(1)));
}

// Shared by the cancellation and by the last call of LoteVincular, so a change to its parameters
// reaches both procedures. The seat lists are read from the board at the moment of the call.
Llamada frmServiciosVincularModCon::LlamadaVinculacion(const QString& procedimiento) const
{
    const ClsAplicacion& app = *Aplicacion();
    // The id is held as text and converted here; the default "0", an empty text or one that is not
    // a number is sent as 0.
    return std::move(Llamada(procedimiento)
                         .Entero(ServicioVinculacionId.trimmed().toLongLong())
                         .Texto(Empresa1)
                         .Texto(Servicio1)
                         .FechaHora(m_salida1)
                         .Texto(Servicio2)
                         .FechaHora(m_salida2)
                         .Texto(app.Agencia)
                         .Texto(app.Usuario)
                         .Texto(ListaAsignadas(0))
                         .Texto(ListaAsignadas(1)));
}

Llamada frmServiciosVincularModCon::LlamadaDesvincular() const
{
    return LlamadaVinculacion(QStringLiteral("Servicios_Vinculacion_Desvincular"));
}

// Builds the batch from Traspasos, which cmdVincular_Click must have filled beforehand. The order
// matters: the delete goes first so that it does not remove the rows inserted after it, and the
// link goes last, once the moves are in place. Three moves make five calls.
LoteLlamadas frmServiciosVincularModCon::LoteVincular() const
{
    namespace I = frmServiciosVincularModCon_AccionesInterno;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Revoleo_Tmp_Del"));
    // Every row names service 2 as its target, the rows loaded from service 2 included;
    // EmpresaCarga, CodigoCarga and FechaCarga tell which service the row came from. Text fields
    // go at an exact width: with a width of 4, "12" is sent as "12" and two blanks, and "12345" as
    // "1234".
    for (const FilaTraspaso& f : Traspasos)
        lote << std::move(Llamada(QStringLiteral("Servicios_Revoleo_Tmp_Ins2"))
                              .Texto(Empresa1)
                              .Entero(f.Numero)
                              .Texto(I::Ancho(f.Tipo, 1))
                              .Texto(I::Ancho(Empresa2, 3))
                              .FechaHora(m_salida2)
                              .Texto(I::Ancho(Servicio2, 4))
                              .Entero(f.Butaca)
                              .Texto(I::Ancho(f.EmpresaCarga, 3))
                              .FechaHora(f.FechaCarga)
                              .Texto(I::Ancho(f.CodigoCarga, 4))
                              .Entero(f.ButacaOriginal)
                              .Texto(I::Ancho(f.Origen, 3))
                              .Texto(I::Ancho(f.Destino, 3))
                              .Texto(I::Ancho(f.OrigenOriginal, 3))
                              .Texto(I::Ancho(f.DestinoOriginal, 3))
                              .FechaHora(f.EmbOriginal)
                              .Entero(f.Item));
    lote << LlamadaVinculacion(QStringLiteral("Servicios_Vinculacion_Vincular"));
    return lote;
}

// Checks the division from the general to the particular and stops at the first failure, so the
// user gets one message at a time. The board is left as it is, ready to be corrected.
void frmServiciosVincularModCon::cmdAceptar_Click()
{
    namespace I = frmServiciosVincularModCon_AccionesInterno;
    if (!Tablero.Hay(0, I::Estado::Asignada)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar butacas en el segundo Servicio para Pre-Vincular."));
        return;
    }
    if (!Tablero.DivisionCompleta(0)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Servicio 1."));
        return;
    }
    if (!Tablero.DivisionCompleta(1)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Servicio 2."));
        return;
    }
    // In the other modes the checks above still run, but nothing is sent and the dialog stays
    // open.
    if (TipoOperacion != QLatin1String("M"))
        return;
    // When the save is not accepted the dialog stays open with the division as the user left it,
    // and neither the success message nor Cerrar is reached.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), LlamadaModificar()).Informar())
        return;
    Plataforma::MsgBox(QStringLiteral("Modificación de Pre-Vinculación Exitosa."), vb::vbInformation);
    Cerrar(true);
}

// Reads the passengers of one service and adds them to what Traspasos already holds, so the caller
// must empty it before the first of its two calls.
bool frmServiciosVincularModCon::CargarTraspasos(const QString& empresa, const QString& codigo, const QDateTime& salida)
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.ConsultarSQL(
            Llamada(QStringLiteral("Servicios_Vincular_Revoleo_Cargar")).Texto(empresa).Texto(codigo).FechaHora(salida)))
        return true;
    // Rows are gathered apart and joined to Traspasos after the last one has passed, so a bad row
    // in the middle adds none of this service's rows.
    QList<FilaTraspaso> filas;
    for (int i = 0, cantidad = app.cantidad(); i < cantidad; ++i, app.MoveNext()) {
        FilaTraspaso f;
        // The moves carry whole numbers; a row that does not is not sent.
        for (const auto& [columna, destino] : {std::pair{"Numero", &f.Numero}, std::pair{"Butaca", &f.Butaca},
                                               std::pair{"ButacaOriginal", &f.ButacaOriginal}, std::pair{"Item", &f.Item},
                                               std::pair{"Transaccion", static_cast<qint64*>(nullptr)}}) {
            // "15" passes, while an empty text or "15.5" fails and ends the load with a message
            // naming the column. Transaccion has a null destination: it must be a whole number
            // too, but its value is not kept.
            bool entero = false;
            const QString texto = app.Campo(QLatin1String(columna)).trimmed();
            const qint64 valor = texto.toLongLong(&entero);
            if (!entero) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("Los pasajeros del Servicio ") + codigo
                                                + QStringLiteral(" no se pueden traspasar: la columna ") + QLatin1String(columna)
                                                + QStringLiteral(" trae \"") + texto + QStringLiteral("\", que no es un número entero."));
                return false;
            }
            if (destino)
                *destino = valor;
        }
        f.Tipo = app.Campo(QStringLiteral("Tipo"));
        f.Origen = app.Campo(QStringLiteral("Origen"));
        f.Destino = app.Campo(QStringLiteral("Destino"));
        f.OrigenOriginal = app.Campo(QStringLiteral("OrigenOriginal"));
        f.DestinoOriginal = app.Campo(QStringLiteral("DestinoOriginal"));
        f.EmbOriginal = FechasVinculo::Leer(app.Campo(QStringLiteral("EmbOriginal")));
        // These come from the arguments, not from the row, and tell the two services' passengers
        // apart once both are in the same list.
        f.EmpresaCarga = empresa;
        f.CodigoCarga = codigo;
        f.FechaCarga = salida;
        filas.append(f);
    }
    Traspasos += filas;
    return true;
}

// Nothing is read or sent until the user confirms. The steps then run in a fixed order: load the
// moves of both services, send the batch, and ask about the departure order once the link is
// stored.
void frmServiciosVincularModCon::cmdVincular_Click()
{
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea vincular los Servicios de la Empresa ") + Empresa1 + QStringLiteral(" ?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Vinculación de Servicios"))
        != vb::vbYes)
        return;
    // CargarTraspasos appends, so without this a second try after a refused batch would send each
    // move twice: 10 rows would become 20.
    Traspasos.clear();
    // Service 1 loads first, and if it fails service 2 is not read. In either failure no call of
    // the batch is sent.
    if (!CargarTraspasos(Empresa1, Servicio1, m_salida1) || !CargarTraspasos(Empresa2, Servicio2, m_salida2))
        return;
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), LoteVincular()).Informar())
        return;
    Plataforma::MsgBox(QStringLiteral("Vinculación Exitosa."), vb::vbInformation);
    // Set before the next question because the link is already stored: whatever the user answers
    // about the departure order, Exito must report it.
    m_exito = true;
    if (!OrdenSalidaAuto)
        PedirOrdenSalida();
    Cerrar(true);
}

// Answering no, cancelling the box or leaving it empty keeps the present order. The method returns
// nothing because no outcome here changes the result of the link.
void frmServiciosVincularModCon::PedirOrdenSalida()
{
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea cambiar el Orden de Salida del Servicio ") + Servicio2 + QStringLiteral(" ?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Orden de Salida"))
        != vb::vbYes)
        return;
    QInputDialog caja(this);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(QStringLiteral("Orden de Salida"));
    caja.setLabelText(QStringLiteral("Ingrese el nuevo Orden de Salida"));
    caja.setTextValue(QString());
    // The accept result is tested as well as the text, since a cancelled box can still hold what
    // was typed.
    if (Plataforma::MostrarModal(&caja) != QDialog::Accepted || caja.textValue().isEmpty())
        return;
    // The link is done: a refused order is only told.
    RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Orden_Salida_Asi"))
                                                  .Texto(Empresa1)
                                                  .Texto(Servicio2)
                                                  .FechaHora(m_salida2)
                                                  .Texto(caja.textValue()))
        .Informar();
}

// Sends the link's id and the assigned seats of both sides through LlamadaVinculacion. A refusal
// leaves the dialog open and Exito untouched by this method.
void frmServiciosVincularModCon::cmdDesvincular_Click()
{
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea desvincular los Servicios de la Empresa ") + Empresa1 + QStringLiteral(" ?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Desvinculación de Servicios"))
        != vb::vbYes)
        return;
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), LlamadaDesvincular()).Informar())
        return;
    Plataforma::MsgBox(QStringLiteral("Desvinculación Exitosa."), vb::vbInformation);
    Cerrar(true);
}
