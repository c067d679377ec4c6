// The division of the seats between the two models: its checks, its save as
// agency stock marked "V" of the model that gives each seat, and the
// cancellation of a stored pre-link.
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmModelosPreVincular.h"
#include "platform/Mensajes.h"
#include "ui/CursorEspera.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace frmModelosPreVincular_DivisionInterno {

using Estado = DivisionButacas::Estado;

} // namespace frmModelosPreVincular_DivisionInterno
} // namespace

// Decides whether the division may be saved, stopping at the first failure after telling the
// planner. The checks on the maps come first because they need no server call; the second model
// must be known before its map means anything.
bool frmModelosPreVincular::Verificar()
{
    using E = frmModelosPreVincular_DivisionInterno::Estado;
    if (Modelo2.trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar el segundo Modelo para Pre-Vincular."));
        cmdSeleccionar->setFocus();
        return false;
    }
    // A seat that the second model keeps shows as Asignada on the first model's map. None there
    // means that nothing was chosen for Model 2, which is why side 0 is tested while the message
    // speaks of the second model.
    if (!Tablero.Hay(0, E::Asignada)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar butacas en el segundo Modelo para Pre-Vincular."));
        return false;
    }
    if (!Tablero.DivisionCompleta(0)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Modelo 1."));
        return false;
    }
    if (!Tablero.DivisionCompleta(1)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Existen butacas sin seleccionar en el Modelo 2."));
        return false;
    }
    // The server's stock validation applies to new pre-links; a stored one is accepted on the map
    // checks alone.
    if (Modificando())
        return true;
    return RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Modelos_PreVincular_Agencias_Stock_Validar"))
                                                         .Texto(Empresa1)
                                                         .Texto(Modelo1)
                                                         .Texto(Modelo2))
        .Informar();
}

// Builds the save without sending it. The order matters: the temporary rows are emptied, the seats
// are added, and the closing call comes after them. With seat 12 Asignada on map 1 and seat 7 on
// map 2, the batch has four calls: the clearing, seat 12 under Modelo1, seat 7 under Modelo2, and
// the pre-link.
LoteLlamadas frmModelosPreVincular::LoteGrabar() const
{
    using E = frmModelosPreVincular_DivisionInterno::Estado;
    const ClsAplicacion& app = *Aplicacion();
    CursorEspera espera;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Agencias_Stock_Tmp_Limpia"));
    // Pairs each map with the model its seats are stored under. The entries are references to this
    // window's members, so the array must not outlive the method.
    const struct {
        int lado;
        const QString &empresa, &modelo, &parada;
    } lados[] = {{0, Empresa1, Modelo1, Modelo1ParadaDesde}, {1, Empresa2, Modelo2, Modelo2ParadaDesde}};
    for (const auto& l : lados)
        Tablero.ParaCadaButaca(l.lado, [&](vaSpread* g, int col, int fila, const QString& numero) {
            // Seats in any other state, such as plain stock or those the model keeps, send no row.
            // The closing "V" is the mark that PintarStock uses to tell the division from ordinary
            // stock when the pre-link is opened again.
            if (Tablero.EstadoCelda(g, col, fila) == E::Asignada)
                lote << std::move(Llamada(QStringLiteral("Agencias_Stock_Tmp_Alta4"))
                                      .Texto(l.empresa)
                                      .Texto(l.modelo)
                                      .Texto(app.Agencia)
                                      .Texto(numero)
                                      .Texto(app.Usuario)
                                      .Texto(QStringLiteral("T"))
                                      .Texto(l.parada)
                                      .Texto(QStringLiteral("V")));
        });
    // The action is "M" for a stored pre-link and "A" for a new one, whose id goes as 0.
    lote << std::move(Llamada(QStringLiteral("Modelos_PreVincular_Agencias_Stock_ABM"))
                          .Texto(Modificando() ? QStringLiteral("M") : QStringLiteral("A"))
                          .Entero(PreVinculacionId.trimmed().toLongLong())
                          .Texto(Empresa1)
                          .Texto(Modelo1)
                          .Texto(Modelo2)
                          .Texto(app.Usuario));
    return lote;
}

// The window closes only after a successful save. On a failed check or a refused batch it stays
// open with the division as the planner left it, and the next attempt builds the batch anew from
// the maps.
void frmModelosPreVincular::cmdAceptar_Click()
{
    if (!Verificar())
        return;
    // One batch: a failed row leaves nothing stored and the refusal is told.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), LoteGrabar())
             .Informar(QStringLiteral("Ha ocurrido un error durante la grabación de la Pre-Vinculación.")))
        return;
    Plataforma::MsgBox(QStringLiteral("Se guardo con éxito la Pre-Vinculación."), vb::vbInformation);
    close();
}

// Cancels the stored pre-link after a confirmation; any answer but Yes leaves it untouched.
void frmModelosPreVincular::cmdAnular_Click()
{
    if (Plataforma::MsgBox(QStringLiteral("¿ Desea anular la Pre-Vinculación de los modelos de la Empresa ") + Empresa1
                               + QStringLiteral(" ?"),
                           vb::vbYesNo | vb::vbQuestion, QStringLiteral("Anulación de Pre-Vinculación"))
        != vb::vbYes)
        return;
    const ClsAplicacion& app = *Aplicacion();
    // Uses the same procedure as the save, with action "B" and the stored id, but sends no seat
    // rows. On failure the window stays open.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Modelos_PreVincular_Agencias_Stock_ABM"))
                                                       .Texto(QStringLiteral("B"))
                                                       .Entero(PreVinculacionId.trimmed().toLongLong())
                                                       .Texto(Empresa1)
                                                       .Texto(Modelo1)
                                                       .Texto(Modelo2)
                                                       .Texto(app.Usuario))
             .Informar(QStringLiteral("Ha ocurrido un error durante la anulación de la Pre-Vinculación.")))
        return;
    Plataforma::MsgBox(QStringLiteral("Se anulo con éxito la Pre-Vinculación."), vb::vbInformation);
    close();
}
